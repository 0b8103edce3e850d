#include "correction/PointFileReader.h"

#include <QDebug>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <cmath>

namespace PointFileReader {
namespace {
const QRegularExpression &blanks()
{
    static const QRegularExpression expression(QStringLiteral("\\s+"));
    return expression;
}

bool parsePair(const QString &x, const QString &y, QPointF *point)
{
    double px = 0;
    double py = 0;
    if (!parseFinite(x.trimmed(), &px) || !parseFinite(y.trimmed(), &py))
        return false;
    *point = QPointF(px, py);
    return true;
}
} // namespace

bool parseFinite(const QString &text, double *value)
{
    bool ok = false;
    const double parsed = text.toDouble(&ok);
    // "nan" and "inf" parse, but would poison every fit they reach.
    if (!ok || !std::isfinite(parsed))
        return false;
    *value = parsed;
    return true;
}

bool parseFiniteFloat(const QString &text, float *value)
{
    bool ok = false;
    const float parsed = text.toFloat(&ok);
    if (!ok || !std::isfinite(parsed))
        return false;
    *value = parsed;
    return true;
}

QMap<int, QPointF> readNinePoints(QTextStream &in)
{
    QMap<int, QPointF> points;
    if (in.atEnd())
        return points;
    qDebug() << "跳过表头：" << in.readLine();
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(blanks(), Qt::SkipEmptyParts);
        if (fields.size() != 3) {
            qDebug() << "行格式错误，跳过：" << line;
            continue;
        }
        bool indexOk = false;
        const int index = fields.at(0).toInt(&indexOk);
        QPointF point;
        if (!indexOk || !parsePair(fields.at(1), fields.at(2), &point)) {
            qDebug() << "数值转换失败，跳过：" << line;
            continue;
        }
        if (index < 1 || index > 9) {
            qDebug() << "序号超出范围（1-9），跳过：" << line;
            continue;
        }
        points.insert(index, point);
        qDebug() << "解析成功：序号" << index << "，X=" << point.x() << "，Y=" << point.y();
    }
    return points;
}

bool parseMultiPointLine(const QString &line, QPointF *point)
{
    if (line.contains(QLatin1Char('='))) {
        const QStringList parts = line.split(QLatin1Char('='), Qt::SkipEmptyParts);
        if (parts.size() >= 2) {
            const QStringList values = parts.at(1).split(QLatin1Char(','), Qt::SkipEmptyParts);
            if (values.size() >= 2 && parsePair(values.at(0), values.at(1), point))
                return true;
        }
    }
    const QStringList fields = line.split(blanks(), Qt::SkipEmptyParts);
    return fields.size() >= 3 && parsePair(fields.at(1), fields.at(2), point);
}

QList<QPointF> readMultiPoints(QTextStream &in)
{
    QList<QPointF> points;
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNumber; // empty and header lines count too
        if (line.isEmpty())
            continue;
        if (line.contains(QStringLiteral("Pos."))
            || (line.contains(QLatin1Char('X')) && line.contains(QLatin1Char('Y'))))
            continue;
        QPointF point;
        if (parseMultiPointLine(line, &point)) {
            points << point;
            qDebug().noquote() << QStringLiteral("行%1解析成功: (X=%2, Y=%3)")
                                      .arg(lineNumber)
                                      .arg(point.x())
                                      .arg(point.y());
        } else {
            qWarning().noquote() << QStringLiteral("行%1解析失败，跳过: %2").arg(lineNumber).arg(line);
        }
    }
    return points;
}

} // namespace PointFileReader
