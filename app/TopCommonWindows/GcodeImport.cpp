/*
 * Reads G-code into positions by pattern matching rather than by a full parser. The text and file
 * overloads only prepare a device and pass it to the device overload, whose list polyline then
 * joins.
 */
#include "TopCommonWindows/GcodeImport.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

QList<QPointF> GcodeImport::points(QIODevice &device)
{
    static const QRegularExpression coordinate(QStringLiteral("[XY](-?\\d+(?:\\.\\d+)?)"),
                                               QRegularExpression::CaseInsensitiveOption);
    QList<QPointF> result;
    // The position outlives the line, so an axis left out keeps its last value: "G1 X10 Y5" then
    // "G1 X20" gives (10,5) and (20,5).
    double x = 0;
    double y = 0;
    QTextStream in(&device);
    while (!in.atEnd()) {
        // Upper case lets the axis and G tests below take small letters too.
        const QString line = in.readLine().toUpper();
        auto matches = coordinate.globalMatch(line);
        while (matches.hasNext()) {
            const QRegularExpressionMatch m = matches.next();
            const double value = m.captured(1).toDouble();
            if (m.captured(0).startsWith(QLatin1Char('X')))
                x = value;
            else
                y = value;
        }
        // Tested after all the line's words are in, so a line gives at most one point, its final
        // position.
        if (line.contains(QLatin1String("G0")) || line.contains(QLatin1String("G1")))
            result.append(QPointF(x, y));
    }
    return result;
}

QList<QPointF> GcodeImport::points(const QString &text)
{
    // QBuffer works on this array without copying it, so the array must outlive the buffer.
    QByteArray bytes = text.toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    return points(buffer);
}

QList<QPointF> GcodeImport::filePoints(const QString &path)
{
    QList<QPointF> result;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
        result = points(file);
    else
        qDebug() << "文件打开失败";
    qDebug() << "解析到" << result.size() << "个点";
    return result;
}

QPainterPath GcodeImport::polyline(const QList<QPointF> &points)
{
    QPainterPath path;
    // first() needs a non-empty list; no points give an empty path.
    if (points.isEmpty())
        return path;
    path.moveTo(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    return path;
}
