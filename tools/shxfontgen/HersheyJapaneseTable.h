#pragma once

#include <QString>

// The characters a glyph of Hershey's Japanese set (japanese.jhf, in its
// file order) stands for: one character, two for the punctuation that
// serves as both the ideographic and the full-width form, or none for the
// set's unused positions. The file numbers none of its glyphs, so the
// order is the mapping.
namespace HersheyJapaneseTable {

constexpr int GlyphCount = 193;
QString charactersOf(int index);

} // namespace HersheyJapaneseTable
