/*
 * Turns the text of a point file into points, or into a Problem naming the first thing that did
 * not fit. Both readers walk the stream line by line, trim each line, skip blank ones and stop at
 * the first line they cannot use; the count is judged only after the last line. All coordinates
 * pass through parseFinite, so no infinite or NaN value reaches a point. On a refusal the result
 * still carries the points read so far, so problem.kind has to be looked at before the points are
 * used.
 */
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
    // The point is written only when both numbers read, so a failed line leaves the caller's value
    // as it was.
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
    // Parsed as a float from the start: 1e39 is a valid double but lies beyond the float range, so
    // it is refused here while parseFinite takes it.
    const float parsed = text.toFloat(&ok);
    if (!ok || !std::isfinite(parsed))
        return false;
    *value = parsed;
    return true;
}

NinePoints readNinePoints(QTextStream &in)
{
    NinePoints result;
    Problem &problem = result.problem;
    if (in.atEnd()) {
        problem.kind = Problem::Kind::Empty;
        return result;
    }
    const QString header = in.readLine();
    qDebug() << "跳过表头：" << header;
    int lineNumber = 1;
    // Text in the header counts as content, so a file with a header alone is refused as WrongCount
    // with 0 points, not as Empty.
    bool anyText = !header.trimmed().isEmpty();
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNumber;
        if (line.isEmpty())
            continue;
        anyText = true;
        const auto refuse = [&](Problem::Kind kind) {
            problem.kind = kind;
            problem.line = lineNumber;
            problem.text = line;
        };
        const QStringList fields = line.split(blanks(), Qt::SkipEmptyParts);
        bool indexOk = false;
        // With any other number of fields indexOk stays false, and the test below short-circuits
        // before it reaches fields.at(1) and fields.at(2). "3 1.5 -2" gives index 3 and the point
        // (1.5, -2).
        const int index = fields.size() == 3 ? fields.at(0).toInt(&indexOk) : 0;
        QPointF point;
        if (!indexOk || !parsePair(fields.at(1), fields.at(2), &point)) {
            qDebug() << "行格式错误：" << line;
            refuse(Problem::Kind::BadLine);
            return result;
        }
        if (index < 1 || index > 9) {
            qDebug() << "序号超出范围（1-9）：" << line;
            refuse(Problem::Kind::IndexOutOfRange);
            return result;
        }
        // A second line for an index is no correction of the first: which
        // of the two was measured cannot be told.
        if (result.points.contains(index)) {
            qDebug() << "序号重复：" << line;
            refuse(Problem::Kind::RepeatedIndex);
            problem.index = index;
            return result;
        }
        result.points.insert(index, point);
        qDebug() << "解析成功：序号" << index << "，X=" << point.x() << "，Y=" << point.y();
    }
    if (!anyText) {
        problem.kind = Problem::Kind::Empty;
    } else if (result.points.size() != 9) {
        // Indexes are unique and within 1 to 9 by now, so nine entries mean a full set and a wrong
        // count can only be too few.
        problem.kind = Problem::Kind::WrongCount;
        problem.count = int(result.points.size());
    }
    return result;
}

bool parseMultiPointLine(const QString &line, QPointF *point)
{
    if (line.contains(QLatin1Char('='))) {
        // "P1 = 1.5, 2.5" splits into the label and "1.5, 2.5"; values after a second comma are
        // ignored. If this form does not read, the line still gets a try as blank-separated
        // fields.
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

MultiPoints readMultiPoints(QTextStream &in)
{
    // The largest grid the correction takes; a file with more points is
    // refused by its count, so they need not be kept.
    constexpr int MostPoints = 81;
    MultiPoints result;
    Problem &problem = result.problem;
    int lineNumber = 0;
    int count = 0;
    bool anyLine = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNumber; // empty and header lines count too
        if (line.isEmpty())
            continue;
        anyLine = true;
        // Tested on every line, not just the first, and case-sensitive; it must come before
        // parsing, which would refuse a header as a bad line.
        if (line.contains(QStringLiteral("Pos."))
            || (line.contains(QLatin1Char('X')) && line.contains(QLatin1Char('Y'))))
            continue;
        QPointF point;
        if (!parseMultiPointLine(line, &point)) {
            qWarning().noquote() << QStringLiteral("行%1解析失败: %2").arg(lineNumber).arg(line);
            problem.kind = Problem::Kind::BadLine;
            problem.line = lineNumber;
            problem.text = line;
            return result;
        }
        ++count;
        // Counting goes on past the cap so the refusal can name the true total: a file of 100
        // points keeps 82 and reports 100.
        if (count <= MostPoints + 1)
            result.points << point;
        qDebug().noquote()
            << QStringLiteral("行%1解析成功: (X=%2, Y=%3)").arg(lineNumber).arg(point.x()).arg(point.y());
    }
    if (!anyLine) {
        problem.kind = Problem::Kind::Empty;
    } else if (count != 25 && count != 49 && count != MostPoints) {
        problem.kind = Problem::Kind::WrongCount;
        problem.count = count;
    }
    return result;
}

} // namespace PointFileReader
