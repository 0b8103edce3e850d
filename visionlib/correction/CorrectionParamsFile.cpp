/*
 * Turns correction parameters into a sectioned text and back, and scrambles the bytes that go to
 * disk. On the way out, buildText exchanges the y terms in its own copies and the UTF-8 bytes of
 * the text pass through scramble. On the way in, scramble runs first and parseText second; the
 * caller then exchanges the y terms back and checks counts and badLine. Nothing here reads or
 * writes a file or keeps state between calls.
 */
#include "correction/CorrectionParamsFile.h"

#include "settings/VisionSettings.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QStringList>

#include <cmath>
#include <utility>

namespace CorrectionParamsFile {

namespace {
constexpr char ScrambleKey[] = "VtGlv6";
// The array also holds the terminating zero, so its size is 7; the separate length keeps that byte
// out of the cycle.
constexpr int ScrambleKeyLength = 6;

QString number(double value)
{
    return QString::number(value, 'g', 15);
}

void appendValues(QStringList &lines, const QString &header, const std::vector<double> &values)
{
    // The header is written even for an empty list; the blank line before it is skipped on
    // reading.
    lines << QString() << header;
    for (double value : values)
        lines << number(value);
}

void appendPoints(QStringList &lines, const QString &header, const std::vector<cv::Point2f> &points)
{
    // An empty point list leaves no section at all, which reads back as an empty list too.
    if (points.empty())
        return;
    // The point count is for human readers: parseText skips it like any line that starts with #.
    lines << QString() << header << QStringLiteral("# 格式: 每行一个点，x坐标和y坐标用空格分隔")
          << QStringLiteral("# 点数: ") + QString::number(points.size());
    for (const cv::Point2f &point : points)
        lines << number(point.x) + QLatin1Char(' ') + number(point.y);
}

// A value of these lists ends up in the controller: NaN and infinity are
// refused like text.
bool readFinite(const QString &text, double *value)
{
    // *value is overwritten even when the text is refused, so callers must go by the return value.
    bool ok = false;
    *value = text.toDouble(&ok);
    return ok && std::isfinite(*value);
}
} // namespace

QString folder()
{
    // Only the path is put together; the folder is not created here.
    return QDir(VisionSettings::dataFolder()).filePath(QStringLiteral("correction_params"));
}

QString proposedPath(const QDateTime &now)
{
    // MM stands for the month and mm for the minutes. The zero-padded fields run from year to
    // second, so the names sort by time.
    return QDir(folder()).filePath(QStringLiteral("correction_") + now.toString(QStringLiteral("yyyyMMdd_hhmmss"))
                                   + QStringLiteral(".txt"));
}

QByteArray scramble(QByteArray bytes)
{
    // XOR undoes itself, so the same call scrambles and restores. The key position counts from the
    // first byte passed in (byte 6 meets key character 0 again), so the content has to come in one
    // piece.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ ScrambleKey[i % ScrambleKeyLength]);
    return bytes;
}

void exchangeYTerms(std::vector<double> &list)
{
    // Position 7 is the highest one touched, hence the 8. The exchange is its own inverse: saving
    // and loading both call it once, and a second call on the same list would undo the first.
    if (list.size() < 8)
        return;
    std::swap(list[1], list[2]);
    std::swap(list[6], list[7]);
}

QString buildText(const CorrectionParams &params, const QDateTime &now)
{
    QStringList lines;
    lines << QStringLiteral("# 振镜校正参数文件")
          << QStringLiteral("# 生成时间: ") + now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
          << QStringLiteral("# 格式: 每行一个参数") << QStringLiteral("# 参数对应关系:")
          << QStringLiteral("# 0: 常数项") << QStringLiteral("# 1: x项") << QStringLiteral("# 2: y项")
          << QStringLiteral("# 3: xy项") << QStringLiteral("# 4: x^2项") << QStringLiteral("# 5: y^2项")
          << QStringLiteral("# 6: x^2*y项") << QStringLiteral("# 7: x*y^2项") << QStringLiteral("# 8: x^2*y^2项")
          << QStringLiteral("# 注: b_y参数在保存时已交换1-2,4-5,6-7位置，读取时会自动还原");

    // The exchange works on copies, so the caller's lists stay in basis order.
    std::vector<double> by1 = params.b_y1;
    std::vector<double> by2 = params.b_y2;
    exchangeYTerms(by1);
    exchangeYTerms(by2);
    appendValues(lines, QStringLiteral("[b_x1]"), params.b_x1);
    appendValues(lines, QStringLiteral("[b_y1]"), by1);
    // Without a second correction its sections are left out; the loader accepts both lists empty.
    if (!params.b_x2.empty())
        appendValues(lines, QStringLiteral("[b_x2]"), params.b_x2);
    if (!by2.empty())
        appendValues(lines, QStringLiteral("[b_y2]"), by2);
    appendValues(lines, QStringLiteral("[first_params_x]"), params.first_params_x);
    appendValues(lines, QStringLiteral("[first_params_y]"), params.first_params_y);
    appendPoints(lines, QStringLiteral("[first_actualPoints]"), params.first_actualPoints);
    appendPoints(lines, QStringLiteral("[second_actualPoints]"), params.second_actualPoints);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

CorrectionParams parseText(const QString &text)
{
    CorrectionParams params;
    const std::pair<QString, std::vector<double> *> valueSections[] = {
        {QStringLiteral("[b_x1]"), &params.b_x1},
        {QStringLiteral("[b_y1]"), &params.b_y1},
        {QStringLiteral("[b_x2]"), &params.b_x2},
        {QStringLiteral("[b_y2]"), &params.b_y2},
        {QStringLiteral("[first_params_x]"), &params.first_params_x},
        {QStringLiteral("[first_params_y]"), &params.first_params_y},
    };
    const std::pair<QString, std::vector<cv::Point2f> *> pointSections[] = {
        {QStringLiteral("[first_actualPoints]"), &params.first_actualPoints},
        {QStringLiteral("[second_actualPoints]"), &params.second_actualPoints},
    };

    // At most one of the two pointers is set, and it names the section being read. Before the
    // first header both are null, and lines there are passed over without a warning.
    std::vector<double> *values = nullptr;
    std::vector<cv::Point2f> *points = nullptr;
    const auto markBad = [&params](int lineNumber, const QString &line) {
        // Later bad lines are still logged, but do not replace the first one.
        if (params.badLine == 0) {
            params.badLine = lineNumber;
            params.badText = line;
        }
    };
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int index = 0; index < lines.size(); ++index) {
        const int lineNumber = index + 1;
        // Trimming also removes the carriage return left by Windows line ends.
        const QString line = lines.at(index).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;

        bool isHeader = false;
        for (const auto &[name, list] : valueSections) {
            if (line == name) {
                // A header that appears again selects the same list, and its values are added
                // behind those already there.
                values = list;
                points = nullptr;
                isHeader = true;
            }
        }
        for (const auto &[name, list] : pointSections) {
            if (line == name) {
                points = list;
                values = nullptr;
                isHeader = true;
            }
        }
        if (isHeader)
            continue;

        if (values) {
            double value = 0.0;
            if (readFinite(line, &value)) {
                // A refused line adds nothing, so the values after it move up one place; positions
                // in the list can be relied on only while badLine is 0.
                values->push_back(value);
            } else {
                qWarning().noquote() << QStringLiteral("警告: 第%1行无法解析为数字:").arg(lineNumber) << line;
                markBad(lineNumber, line);
            }
        } else if (points) {
            const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (parts.size() < 2) {
                qWarning().noquote() << QStringLiteral("警告: 第%1行点格式不正确:").arg(lineNumber) << line;
                markBad(lineNumber, line);
                continue;
            }
            double x = 0.0;
            double y = 0.0;
            if (!readFinite(parts.at(0), &x)) {
                qWarning().noquote() << QStringLiteral("警告: 第%1行x坐标解析失败:").arg(lineNumber) << parts.at(0);
                markBad(lineNumber, line);
                continue;
            }
            if (!readFinite(parts.at(1), &y)) {
                qWarning().noquote() << QStringLiteral("警告: 第%1行y坐标解析失败:").arg(lineNumber) << parts.at(1);
                markBad(lineNumber, line);
                continue;
            }
            const cv::Point2f point(static_cast<float>(x), static_cast<float>(y));
            // A number can be finite as double and still too large for float: 1e39 passes
            // readFinite but becomes infinity here.
            if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
                qWarning().noquote() << QStringLiteral("警告: 第%1行点格式不正确:").arg(lineNumber) << line;
                markBad(lineNumber, line);
                continue;
            }
            points->push_back(point);
        }
    }
    return params;
}

} // namespace CorrectionParamsFile
