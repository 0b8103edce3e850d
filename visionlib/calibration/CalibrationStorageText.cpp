/*
 * Checks a calibration text against two anchored patterns, one for YAML and one for XML, built
 * from shared pieces for names, numbers and matrix types. isWellFormed tests the size first and
 * then accepts a text that fits either pattern as a whole.
 */
#include "calibration/CalibrationStorageText.h"

#include <QRegularExpression>
#include <QString>

namespace CalibrationStorageText {

namespace {

// A number as the storage writes it: decimal, exponent, ".Nan", ".Inf".
const QString Number = QStringLiteral(R"((?:[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?|[-+]?\.(?:Nan|Inf|nan|inf|NaN|INF)))");
const QString Name = QStringLiteral(R"([A-Za-z_][A-Za-z0-9_]*)");
const QString MatrixType = QStringLiteral(R"((?:[1-4]?[ucwsifd]))");

const QRegularExpression &yamlPattern()
{
    // Static, so the pattern is compiled on first use only. The anchors \A and \z make it cover
    // the entire text; stray content before or after the entries fails the match.
    static const QRegularExpression pattern(
        QStringLiteral(R"(\A%YAML[: ]1\.0[ \t]*\r?\n---[ \t]*\r?\n)"
                       R"((?:(?:%1:[ \t]+!!opencv-matrix[ \t]*\r?\n)"
                       R"([ \t]+rows:[ \t]+\d{1,6}[ \t]*\r?\n)"
                       R"([ \t]+cols:[ \t]+\d{1,6}[ \t]*\r?\n)"
                       R"([ \t]+dt:[ \t]+%3[ \t]*\r?\n)"
                       R"([ \t]+data:[ \t]+\[(?:\s*%2\s*(?:,\s*%2\s*)*,?)?\s*\][ \t]*(?:\r?\n|\z))"
                       R"(|%1:[ \t]+%2[ \t]*(?:\r?\n|\z)))*\s*\z)")
            .arg(Name, Number, MatrixType));
    return pattern;
}

const QRegularExpression &xmlPattern()
{
    // The back references \1 and \2 demand that a closing tag repeat its opening name.
    static const QRegularExpression pattern(
        QStringLiteral(R"(\A\s*<\?xml version="1\.0"\?>\s*<opencv_storage>)"
                       R"((?:\s*<(%1) type_id="opencv-matrix">\s*)"
                       R"(<rows>\d{1,6}</rows>\s*<cols>\d{1,6}</cols>\s*<dt>%3</dt>\s*)"
                       R"(<data>(?:\s*%2)*\s*</data>\s*</\1>)"
                       R"(|\s*<(%1)>\s*%2\s*</\2>)*)"
                       R"(\s*</opencv_storage>\s*\z)")
            .arg(Name, Number, MatrixType));
    return pattern;
}

} // namespace

bool isWellFormed(const std::string &text)
{
    // Tested before the conversion, so an oversized text costs neither a copy nor a match.
    if (text.size() > MaxBytes)
        return false;
    const QString content = QString::fromStdString(text);
    return yamlPattern().match(content).hasMatch() || xmlPattern().match(content).hasMatch();
}

} // namespace CalibrationStorageText
