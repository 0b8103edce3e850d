// shxfontgen <hershey folder> <fonts folder>: writes the shipped SHX fonts
// into <fonts folder>/shxfont and <fonts folder>/shxzhfont.
#include "HersheyFont.h"
#include "ShippedShxFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QTextStream>

namespace {

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
// short write leaves an existing font as it was.
bool writeShippedFont(const QString &path, const QByteArray &bytes, QTextStream &err)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        err << path << ": " << file.errorString() << Qt::endl;
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    // The program name is the first argument, hence three. Wrong usage ends with 2, a failure in
    // the work with 1.
    if (args.size() != 3) {
        err << "usage: shxfontgen <hershey folder> <fonts folder>" << Qt::endl;
        return 2;
    }
    const QDir source(args.at(1));
    const QDir fonts(args.at(2));
    // mkpath also succeeds when the folder already exists, so the tool can be run again over its
    // own output.
    if (!fonts.mkpath(QStringLiteral("shxfont")) || !fonts.mkpath(QStringLiteral("shxzhfont"))) {
        err << fonts.path() << ": cannot make the font folders" << Qt::endl;
        return 1;
    }

    QString error;
    const QList<HersheyGlyph> roman = readHersheyFile(source.filePath(ShippedShxFonts::SmallFontSource), &error);
    // When reading fails, the builder is not called, so the reader's message is still in error
    // when it is printed below.
    const ShippedShxFonts::Font small = roman.isEmpty() ? ShippedShxFonts::Font() : ShippedShxFonts::smallFont(roman, &error);
    if (small.bytes.isEmpty()) {
        err << "small font: " << error << Qt::endl;
        return 1;
    }
    const QList<HersheyGlyph> japanese = readHersheyFile(source.filePath(ShippedShxFonts::BigFontSource), &error);
    const ShippedShxFonts::Font big = japanese.isEmpty() ? ShippedShxFonts::Font() : ShippedShxFonts::bigFont(japanese, &error);
    if (big.bytes.isEmpty()) {
        err << "big font: " << error << Qt::endl;
        return 1;
    }
    // Both fonts exist in memory before the first file is written, so a bad source replaces
    // neither. Left-out characters are only reported and do not change the exit code.
    for (const QString &note : small.notes + big.notes)
        err << "left out: " << note << Qt::endl;
    if (!writeShippedFont(fonts.filePath(QStringLiteral("shxfont/") + ShippedShxFonts::SmallFontFile), small.bytes, err)
        || !writeShippedFont(fonts.filePath(QStringLiteral("shxzhfont/") + ShippedShxFonts::BigFontFile), big.bytes, err))
        return 1;
    return 0;
}
