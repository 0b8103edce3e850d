#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

#include <deque>

class IGlyphCallback;

// One compiled SHX shape font (unifont, big font or shapes file), read in
// place from its shared file mapping. Geometry is in font units, y up.
//
// The file is outside input: every read is checked against the end of the
// mapping, subshapes nest to a fixed depth only and each glyph has a bounded
// amount of work, so a damaged or self-referencing font draws less instead
// of reading past the file, overflowing the stack or never finishing.
class ShxFont
{
public:
    enum Kind { Parsing = 0, Unifont = 1, BigFont = 2, Shapes = 3, NotLoaded = 4 };

    ShxFont() = default;
    ~ShxFont();
    ShxFont(const ShxFont &) = delete;
    ShxFont &operator=(const ShxFont &) = delete;

    void load(const char *fileName);
    bool isLeadByte(uchar byte) const;

    void drawGlyph(IGlyphCallback *callback, int code);
    // Whether the font holds a glyph of that code (a shape number, or a
    // big font's two-byte code).
    bool hasGlyph(int code);
    void drawShapeBytes(IGlyphCallback *callback, const uchar *bytes, int length);
    void execShapeCode(IGlyphCallback *callback, const uchar *&cursor, int &remaining);
    void emitArc(IGlyphCallback *callback, double centreX, double centreY, double radius,
                 double startAngle, double sweep);

    // The unit-to-output factor one text height gives; 0 for a font without
    // a usable ascent, which then draws everything at its pen position.
    double baseScale() const { return above > 0 ? height / above : 0.0; }
    int shapeCount() const { return m_shapeCount; }

    double height = 1.0; // text size, set by the renderer's user
    int below = 0;
    int above = 0; // font units of one text height
    double scale = 1.0;
    int kind = NotLoaded;
    bool penDown = true;
    double x = 0.0;
    double y = 0.0;

private:
    void unload();
    void parseUnifont();
    void parseBigFont();
    void parseShapes();
    // Runs the shape bytes of the record at offset that holds a glyph name
    // and its commands, length bytes in all.
    void runRecord(IGlyphCallback *callback, qint64 offset, qint64 length);
    // The record of a glyph: where its bytes start and how many there are.
    bool findRecord(int code, qint64 &offset, qint64 &length);

    bool has(qint64 offset, qint64 count) const;
    int byteAt(qint64 offset) const;
    int u16At(qint64 offset) const;
    qint64 u32At(qint64 offset) const;
    bool spend(qint64 work);

    void lineTo(IGlyphCallback *callback);
    void emitPoint(IGlyphCallback *callback, double px, double py);
    void displace(IGlyphCallback *callback, int dx, int dy);
    void arc(IGlyphCallback *callback, double radius, double startOctants, double sweepOctants,
             double endOctants);
    void bulge(IGlyphCallback *callback, int dx, int dy, const uchar *&cursor, int &remaining);

    QList<QPair<uchar, uchar>> m_escapeRanges;
    std::deque<double> m_positions;
    const uchar *m_data = nullptr;
    qint64 m_size = 0;
    qint64 m_indexOffset = 0;
    int m_shapeCount = 0;
    QByteArray m_fileName;
    int m_depth = 0;
    qint64 m_budget = 0;
};
