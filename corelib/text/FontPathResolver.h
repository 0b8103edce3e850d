#pragma once

#include <QString>

// Where the font files of a text, barcode or 2D code are looked for. A
// stored font path keeps only its file name (projects travel between
// machines, many of them Windows ones) and is put under the program's
// "fonts" folder, or under the fonts root folder when one is set.
class FontPathResolver
{
public:
    // An empty program folder stands for the folder of the running program.
    explicit FontPathResolver(const QString &fontsRoot, const QString &programDir = QString());

    // Rule of the parameter setters: a suffix containing "ttf" (any case)
    // is a TrueType font, anything else an SHX or dot-matrix font.
    QString fontPath(const QString &path) const;
    // Rule of a text read from a project: without a fonts root, a file that
    // is neither TrueType nor SHX (a dot-matrix font) keeps its path.
    QString loadedFontPath(const QString &path) const;
    // The SHX big font; an empty path gives the bare folder.
    QString bigFontPath(const QString &path) const;

    // The part after the last "/" or "\".
    static QString fileName(const QString &path);

private:
    QString folder(const QString &kind) const;

    QString m_fontsRoot;
    QString m_programDir;
};
