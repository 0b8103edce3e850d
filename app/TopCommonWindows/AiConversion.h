#pragma once

#include <QCoreApplication>
#include <QPainterPath>
#include <QString>
#include <QStringList>

// Illustrator, PostScript or PDF files brought in through two outside
// programs: the interpreter console ("gs") renders a PNG or writes a PDF, the
// converter ("pdf2svg") turns that PDF into SVG. Both are looked for in the
// tools folder first, then on the PATH. The programs get an argument list,
// never a shell line, absolute input paths and "-dSAFER", so a drawing
// cannot read, write or delete the user's files.
class AiConversion
{
    Q_DECLARE_TR_FUNCTIONS(AiConversion)

public:
    explicit AiConversion(QString toolsFolder, bool searchPath = true);

    static QString interpreterName();
    static QString converterName();

    // The program's path; the tools-folder path when it is found nowhere, so
    // a message can name where it was expected.
    QString locate(const QString &name) const;

    static QStringList pngArguments(int dpi, const QString &pngPath, const QString &input);
    static QStringList pdfArguments(const QString &pdfPath, const QString &input);

    // Renders the file into a new PNG in the temporary folder; the PNG's
    // path, or empty (the reason is logged).
    QString toPng(const QString &aiPath, int dpi) const;
    // The file's path outlines as (x, -y); empty with *errorMsg set on
    // failure. No working file is left behind on any route.
    QPainterPath toPath(const QString &aiPath, QString *errorMsg) const;

    // Path data of the "d" attributes of the SVG's path elements; only when
    // there are none, the "points" of its polylines.
    static QPainterPath svgOutlines(const QString &svgText);

private:
    QString m_toolsFolder;
    bool m_searchPath;
};
