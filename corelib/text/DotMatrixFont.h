#pragma once

#include <QByteArray>
#include <QPainterPath>
#include <QString>

// One character of a dot-matrix bitmap font: reads the character's glyph
// from a headerless HZK, ASC or 57DOT file and draws its dots as 4 x 4
// squares, one dot pitch apart, in the y-down frame of the canvas.
class DotMatrixFont
{
public:
    // ASC fonts (cell from the file name) and 57DOT fonts (7 x 5).
    DotMatrixFont(int first, int second, const QString &character);
    DotMatrixFont() = default;

    // HZK fonts: a square cell of the given size; size 12 keeps 16 columns
    // because its rows are stored two bytes wide.
    void initForSize(int size, const QString &character);
    void setFontFile(const QString &path);

    void loadGlyph();

    QPainterPath drawRows(int xOrigin);
    QPainterPath drawGlyph(int xOrigin);
    QPainterPath emptyGlyphPath(int xOrigin) const;

    int leftEdge() const;
    void advance(int &advance, int &height) const;

    int glyphSize() const { return m_second * m_first / m_bitsPerByte; }
    const QByteArray &glyphBytes() const { return m_glyph; }

private:
    // Byte offset of the character's glyph, or -1 when it has none.
    qint64 glyphOffset(const QByteArray &gbk) const;
    qint64 hzkIndex(const QByteArray &gbk) const;
    bool bitSet(qint64 bit) const;
    void addDot(QPainterPath &path, int x, int y);

    int m_rows = 48;
    int m_first = 48;
    int m_second = 48;
    int m_bitsPerByte = 8;
    QString m_character;
    QByteArray m_glyph;
    static constexpr unsigned char m_masks[8] = {128, 64, 32, 16, 8, 4, 2, 1};
    QString m_fontPath;
    int m_pitch = 0;
    int m_minX = 65535;
    bool m_singleByte = false;
};
