#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct HersheyGlyph;

// The two SHX fonts the program ships, made from Hershey's public-domain
// stroke fonts: the small font from Roman Simplex (rowmans.jhf: ASCII 32-126
// in file order) and the big font from the Japanese set (japanese.jhf), its
// glyphs placed at their GBK codes, the encoding texts are drawn in.
namespace ShippedShxFonts {

inline constexpr char SmallFontFile[] = "hershey_romans.shx";
inline constexpr char BigFontFile[] = "hershey_jpn.shx";
inline constexpr char SmallFontSource[] = "rowmans.jhf";
inline constexpr char BigFontSource[] = "japanese.jhf";

struct Font
{
    QByteArray bytes;   // the SHX file; empty when it cannot be made
    int above = 0;      // font units of one text height
    int baseline = 0;   // the Hershey y that becomes SHX y 0
    QStringList notes;  // characters left out, and why
};

// Baseline and height are taken from the glyphs of "H": a text's height is
// the height of its capitals.
Font smallFont(const QList<HersheyGlyph> &glyphs, QString *error);
// Baseline and height are the extent of all glyphs: each sits in the same
// square, which a text's height fills.
Font bigFont(const QList<HersheyGlyph> &glyphs, QString *error);

// The big font's code of a character: its GBK bytes as one number, or 0
// when GBK has no two-byte code for it.
int gbkCode(QChar c);

} // namespace ShippedShxFonts
