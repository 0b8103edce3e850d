#include "ObjectParamsSection.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A value that is not a finite number reads as 0, as text that is no number.
double valueOf(const QString &text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

bool setField(ItemParam &p, const QString &key, double value)
{
    const struct
    {
        const char *ending;
        double ItemParam::*field;
    } fields[] = {{"_CenterX", &ItemParam::CenterX}, {"_CenterY", &ItemParam::CenterY}, {"_L", &ItemParam::L},
                  {"_Alpha", &ItemParam::Alpha},     {"_Angle", &ItemParam::Angle},     {"_Dx", &ItemParam::Dx},
                  {"_Dy", &ItemParam::Dy}};
    for (const auto &f : fields) {
        if (key.endsWith(QLatin1String(f.ending))) {
            p.*f.field = value;
            return true;
        }
    }
    return false;
}

} // namespace

QByteArray ObjectParamsSection::text(const QList<ItemParam> &params)
{
    QByteArray out;
    // A text stream's default double form (6 significant digits, the
    // shorter of fixed and scientific) is what the file has always held.
    QTextStream stream(&out);
    stream << "[ObjectParams]\n" << "Count=" << params.size() << "\n";
    for (int i = 0; i < params.size(); ++i) {
        const ItemParam &p = params.at(i);
        const QString prefix = QStringLiteral("Object_%1").arg(i);
        stream << prefix << "_CenterX=" << p.CenterX << "\n";
        stream << prefix << "_CenterY=" << p.CenterY << "\n";
        stream << prefix << "_L=" << p.L << "\n";
        stream << prefix << "_Alpha=" << p.Alpha << "\n";
        stream << prefix << "_Angle=" << p.Angle << "\n";
        stream << prefix << "_Dx=" << p.Dx << "\n";
        stream << prefix << "_Dy=" << p.Dy << "\n";
    }
    stream << "\n";
    stream.flush();
    return out;
}

bool ObjectParamsSection::append(const QString &filePath, const QList<ItemParam> &params)
{
    QFile file(filePath);
    if (!file.open(QIODevice::Append))
        return false;
    const QByteArray bytes = text(params);
    return file.write(bytes) == bytes.size();
}

void ObjectParamsSection::read(QTextStream &stream, QList<ItemParam> &params)
{
    static const QRegularExpression numbered(QStringLiteral("Object_(\\d+)_"));
    bool inSection = false;
    std::optional<qint64> count;
    std::optional<qint64> openNumber;
    ItemParam open;

    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inSection = line.mid(1, line.size() - 2) == QLatin1String("ObjectParams");
            continue;
        }
        if (!inSection)
            continue;
        if (line.startsWith(QLatin1String("Count="))) {
            params.clear();
            bool ok = false;
            const qint64 n = line.mid(6).toLongLong(&ok);
            count = ok ? std::max<qint64>(n, 0) : 0;
            // The count is only a hint: never reserve more than a file of
            // this kind could hold.
            params.reserve(int(std::min<qint64>(*count, 4096)));
            openNumber.reset();
            continue;
        }
        if (!line.startsWith(QLatin1String("Object_")))
            continue;
        const QStringList parts = line.split(QLatin1Char('='));
        if (parts.size() != 2)
            continue;
        const QString &key = parts.at(0);
        const auto match = numbered.match(key);
        if (match.hasMatch()) {
            bool ok = false;
            const qint64 number = match.captured(1).toLongLong(&ok);
            // A number too long to read names no record at all.
            if (!ok)
                continue;
            if (number != openNumber) {
                if (openNumber)
                    params.append(open);
                open = ItemParam();
                openNumber = number;
            }
        }
        // A field before any numbered key has no record to go to.
        if (openNumber)
            setField(open, key, valueOf(parts.at(1)));
    }
    // The last record is kept unless the count says the list is full.
    if (openNumber && (!count || params.size() < *count))
        params.append(open);

    for (ItemParam &p : params) {
        if (std::abs(p.Dx) < 1e-9 && std::abs(p.Dy) < 1e-9) {
            p.Dx = std::cos(p.Alpha) * p.L;
            p.Dy = std::sin(p.Alpha) * p.L;
        }
    }
}

bool ObjectParamsSection::read(const QString &filePath, QList<ItemParam> &params)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    read(stream, params);
    return true;
}
