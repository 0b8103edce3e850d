#include "imported/HpglReader.h"

#include <QDebug>
#include <QFile>

#include <limits>
#include <optional>

namespace {

// Plotters hold a number in a 24-character buffer; anything longer is no
// number the file could mean.
constexpr qsizetype maxNumberLength = 23;

bool startsNumber(QChar c)
{
    return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-');
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The C library's string-to-integer reading: an optional sign, then digits
// up to the first other character; saturates instead of overflowing.
int toInteger(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    constexpr qint64 limit = qint64(std::numeric_limits<int>::max()) + 1;
    for (; i < text.size() && isAsciiDigit(text[i]); ++i)
        value = qMin(limit, value * 10 + (text[i].unicode() - '0'));
    if (negative)
        return int(-value);
    return int(qMin<qint64>(value, std::numeric_limits<int>::max()));
}

// Next run of digits and signs from `from`; nothing when the text holds no
// further number or the run is too long to be one.
std::optional<QStringView> nextNumber(QStringView text, qsizetype &from)
{
    while (from < text.size() && !startsNumber(text[from]))
        ++from;
    if (from >= text.size())
        return std::nullopt;
    const qsizetype start = from;
    while (from < text.size() && startsNumber(text[from]))
        ++from;
    if (from - start > maxNumberLength)
        return std::nullopt;
    return text.mid(start, from - start);
}

} // namespace

bool HpglReader::readFile(const QString &fileName)
{
    m_commands.clear();
    m_drawing = QPainterPath();
    m_error.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning().noquote() << "HPGL file" << fileName << "cannot be opened:" << file.errorString();
        m_error = tr("无法读取该文件");
        return false;
    }
    if (file.size() > maxFileBytes) {
        m_error = tr("文件大于 %1 MiB").arg(maxFileBytes / (1024 * 1024));
        return false;
    }
    readText(QString::fromUtf8(file.readAll()));
    return true;
}

void HpglReader::readText(const QString &text)
{
    m_commands.clear();
    m_drawing = QPainterPath();
    m_previous = QPointF(0, 0);
    const QList<QStringView> parts = QStringView(text).split(QLatin1Char(';'));
    m_commands.reserve(parts.size());
    for (QStringView part : parts) {
        const QStringView trimmed = part.trimmed();
        m_commands.append(trimmed.toString());
        readPart(trimmed);
    }
}

void HpglReader::readPart(QStringView part)
{
    // Short parts ("IN", "SP1", a bare "PU") carry no point.
    if (part.size() < 5)
        return;
    qsizetype i = 0;
    while (i + 1 < part.size()) {
        if (part[i] != QLatin1Char('P')) {
            ++i;
            continue;
        }
        const QChar pen = part[i + 1];
        if (pen != QLatin1Char('U') && pen != QLatin1Char('D')) {
            i += 2;
            continue;
        }
        qsizetype end = part.indexOf(QLatin1Char('P'), i + 2);
        if (end < 0)
            end = part.size();
        penMove(pen, part.mid(i + 2, end - i - 2));
        i = end;
    }
}

void HpglReader::penMove(QChar pen, QStringView coordinates)
{
    qsizetype at = 0;
    const std::optional<QStringView> x = nextNumber(coordinates, at);
    if (!x)
        return;
    const std::optional<QStringView> y = nextNumber(coordinates, at);
    // A command without a whole point is ignored rather than guessed.
    if (!y)
        return;
    const QPointF point(toInteger(*x), toInteger(*y));
    // Lifting the pen where it already is does not split the outline.
    if (pen == QLatin1Char('D') || point == m_previous)
        m_drawing.lineTo(point);
    else
        m_drawing.moveTo(point);
    m_previous = point;
}
