/*
 * Reads glyphs from a mapped SHX file and plays their drawing commands into a callback as
 * polylines. Loading recognises one of three file layouts and notes where its index starts;
 * drawing looks a code up there, skips the record's name and runs the bytes that follow, which may
 * call further glyphs. Pen position, scale and the stack of saved positions are members that carry
 * over from command to command and from glyph to glyph until the next load. A work budget and a
 * depth limit bound each outermost glyph.
 */
#include "text/ShxFont.h"

#include "text/IGlyphCallback.h"
#include "text/ShxFileMapping.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Deep enough for any real font's nested subshapes.
constexpr int MaxSubshapeDepth = 16;
// Commands and index steps one glyph may take, subshapes included.
constexpr qint64 GlyphWorkBudget = 1 << 22;

// Indexed by a vector byte's low four bits, counterclockwise from +x. The larger component is 1,
// so a diagonal is longer than an axis step of the same length.
constexpr double VectorDirections[16][2] = {
    {1, 0}, {1, 0.5}, {1, 1}, {0.5, 1}, {0, 1}, {-0.5, 1}, {-1, 1}, {-1, 0.5},
    {-1, 0}, {-1, -0.5}, {-1, -1}, {-0.5, -1}, {0, -1}, {0.5, -1}, {1, -1}, {1, -0.5},
};

// Running out of bytes leaves value as it was and returns false, which callers use to drop a
// command whose operands are cut short.
bool nextByte(const uchar *&cursor, int &remaining, int &value)
{
    if (remaining <= 0) {
        remaining = 0;
        return false;
    }
    value = *cursor++;
    --remaining;
    return true;
}

bool nextSigned(const uchar *&cursor, int &remaining, int &value)
{
    if (!nextByte(cursor, remaining, value))
        return false;
    // Operands above 127 are negative: 0xFE becomes -2.
    value = static_cast<signed char>(value);
    return true;
}

} // namespace

ShxFont::~ShxFont()
{
    unload();
}

void ShxFont::unload()
{
    if (!m_fileName.isEmpty())
        releaseShxFile(m_fileName);
    // The last release unmaps the file, so the data pointer must go with the name. With the name
    // empty, a second unload releases nothing.
    m_fileName.clear();
    m_data = nullptr;
    m_size = 0;
    m_escapeRanges.clear();
    m_positions.clear();
    m_shapeCount = 0;
}

bool ShxFont::has(qint64 offset, qint64 count) const
{
    // Comparing count with the rest of the file, instead of adding it to offset, cannot overflow.
    // The readers below return 0 for whatever fails this test.
    return offset >= 0 && count >= 0 && offset <= m_size && count <= m_size - offset;
}

int ShxFont::byteAt(qint64 offset) const
{
    return has(offset, 1) ? m_data[offset] : 0;
}

int ShxFont::u16At(qint64 offset) const
{
    // Low byte first: the bytes 34 12 (hex) read as 0x1234.
    return has(offset, 2) ? m_data[offset] | (m_data[offset + 1] << 8) : 0;
}

qint64 ShxFont::u32At(qint64 offset) const
{
    if (!has(offset, 4))
        return 0;
    return qint64(m_data[offset]) | (qint64(m_data[offset + 1]) << 8)
        | (qint64(m_data[offset + 2]) << 16) | (qint64(m_data[offset + 3]) << 24);
}

bool ShxFont::spend(qint64 work)
{
    m_budget -= work;
    return m_budget >= 0;
}

void ShxFont::load(const char *fileName)
{
    unload();
    height = 1.0;
    scale = 1.0;
    below = 0;
    above = 0;
    penDown = true;
    x = y = 0.0;
    m_indexOffset = 0;
    kind = NotLoaded;
    if (!fileName || !*fileName)
        return;

    const QByteArray name(fileName);
    ShxFileMapping *mapping = acquireShxFile(name);
    if (!mapping)
        return;
    // Set only once the mapping is held, since unload takes a non-empty name as one user to
    // release.
    m_fileName = name;
    m_data = mapping->begin;
    m_size = mapping->end - mapping->begin;

    // The kind word follows the 11-byte signature.
    const QByteArray word = QByteArray(reinterpret_cast<const char *>(m_data) + std::min<qint64>(11, m_size),
                                       std::clamp<qint64>(m_size - 11, 0, 7)).toLower();
    if (word.startsWith("unifont"))
        parseUnifont();
    else if (word.startsWith("bigfont"))
        parseBigFont();
    else if (word.startsWith("shapes"))
        parseShapes();
    // An unknown kind word or a header cut short ends here, and the mapping is given back.
    if (kind == NotLoaded)
        unload();
}

// The name starts at byte 31 and ends with a NUL, followed by above and below; records start 7
// bytes after that NUL. With a four-byte name the NUL is at 35, above at 36, below at 37 and the
// first record at 42.
void ShxFont::parseUnifont()
{
    if (!has(25, 2))
        return;
    m_shapeCount = u16At(25);
    qint64 nul = 31;
    while (has(nul, 1) && m_data[nul] != 0)
        ++nul;
    if (!has(nul, 3))
        return;
    above = m_data[nul + 1];
    below = m_data[nul + 2];
    if (above == 0)
        above = below;
    m_indexOffset = nul + 7;
    kind = Unifont;
}

void ShxFont::parseBigFont()
{
    if (!has(27, 4))
        return;
    m_shapeCount = u16At(27);
    const int rangeCount = u16At(29);
    for (int i = 0; i < rangeCount && has(31 + 4 * i, 4); ++i)
        m_escapeRanges.append({uchar(m_data[31 + 4 * i]), uchar(m_data[33 + 4 * i])});
    // The index follows the ranges, four bytes each: two ranges put it at byte 39.
    m_indexOffset = 31 + 4 * qint64(rangeCount);
    // Set before the font information is looked for, so a font without it still draws, with above
    // and below left at 0.
    kind = BigFont;

    // The first record holds the font information: a name, zero bytes,
    // then above and below.
    if (m_shapeCount == 0 || !has(m_indexOffset, 8))
        return;
    qint64 p = u32At(m_indexOffset + 4);
    while (has(p, 1) && m_data[p] != 0)
        ++p;
    while (has(p, 1) && m_data[p] == 0)
        ++p;
    above = byteAt(p);
    below = byteAt(p + 1);
}

void ShxFont::parseShapes()
{
    if (!has(28, 2))
        return;
    kind = Parsing;
    m_shapeCount = u16At(28);
    m_indexOffset = 30;
    // Stays in force when the first index entry is not code 0, the information record.
    above = 4;
    if (m_shapeCount > 0 && has(30, 4) && u16At(30) == 0) {
        // The information record ends with zero bytes, above and below and
        // four more bytes.
        const qint64 recordEnd = 30 + 4 * qint64(m_shapeCount) + u16At(32);
        qint64 p = recordEnd - 4;
        while (has(p, 1) && m_data[p] == 0)
            ++p;
        above = byteAt(p);
        below = byteAt(p + 1);
    }
    kind = Shapes;
}

// Bounds are inclusive. Only big fonts fill the ranges, so for the other kinds no byte is a lead
// byte.
bool ShxFont::isLeadByte(uchar byte) const
{
    return std::any_of(m_escapeRanges.cbegin(), m_escapeRanges.cend(),
                       [byte](const QPair<uchar, uchar> &r) { return r.first <= byte && byte <= r.second; });
}

// Finds the first record of a code by a linear search. Offset and length are set only on success,
// and the length comes straight from the file, so the reader must limit it. A spent budget looks
// the same as a missing code.
bool ShxFont::findRecord(int code, qint64 &offset, qint64 &length)
{
    const int count = m_shapeCount;
    if (kind == Unifont) {
        // Unifont records form a chain: code, length, then the data itself, so each length leads
        // to the next record.
        qint64 at = m_indexOffset;
        for (int passed = 0; passed < count && spend(1); ++passed) {
            if (!has(at, 4))
                break;
            const int recordLength = u16At(at + 2);
            if (u16At(at) == code) {
                offset = at + 4;
                length = recordLength;
                return true;
            }
            at += 4 + recordLength;
        }
    } else if (kind == BigFont) {
        // Big font entries take 8 bytes and carry the record's own file offset.
        for (int i = 0; i < count && spend(1); ++i) {
            const qint64 entry = m_indexOffset + 8 * qint64(i);
            if (!has(entry, 8))
                break;
            if (u16At(entry) == code) {
                offset = u32At(entry + 4);
                length = u16At(entry + 2);
                return true;
            }
        }
    } else if (kind != NotLoaded) {
        // Here the index holds only codes and lengths, and the data follow it in the same order,
        // so the lengths passed are summed. With three entries from byte 30 the data start at 42;
        // lengths 12 and 8 put the third record at 62.
        qint64 at = m_indexOffset + 4 * qint64(count);
        for (int i = 0; i < count && spend(1); ++i) {
            const qint64 entry = m_indexOffset + 4 * qint64(i);
            if (!has(entry, 4))
                break;
            if (u16At(entry) == code) {
                offset = at;
                length = u16At(entry + 2);
                return true;
            }
            at += u16At(entry + 2);
        }
    }
    return false;
}

// Looks only at the index; a code found here may still have no drawable bytes. It also refills the
// budget.
bool ShxFont::hasGlyph(int code)
{
    m_budget = GlyphWorkBudget;
    qint64 offset = 0;
    qint64 length = 0;
    return findRecord(code, offset, length);
}

void ShxFont::drawGlyph(IGlyphCallback *callback, int code)
{
    if (kind == NotLoaded || m_depth >= MaxSubshapeDepth)
        return;
    // Only the outermost glyph refills the budget, so nested subshapes share it. A glyph that
    // calls itself ends at the depth limit.
    if (m_depth == 0)
        m_budget = GlyphWorkBudget;
    ++m_depth;
    qint64 offset = 0;
    qint64 length = 0;
    if (findRecord(code, offset, length))
        runRecord(callback, offset, length);
    --m_depth;
}

// A record of 10 bytes with a three-letter name leaves 6 command bytes after the NUL. Without a
// NUL inside the record nothing is drawn.
void ShxFont::runRecord(IGlyphCallback *callback, qint64 offset, qint64 length)
{
    if (!has(offset, 1))
        return;
    // Only what both the record and the file hold is read.
    const qint64 end = std::min(offset + length, m_size);
    qint64 p = offset;
    while (p < end && m_data[p] != 0)
        ++p;
    if (p >= end)
        return;
    ++p; // past the name's NUL
    drawShapeBytes(callback, m_data + p, int(end - p));
}

void ShxFont::drawShapeBytes(IGlyphCallback *callback, const uchar *bytes, int length)
{
    if (m_depth == 0)
        m_budget = GlyphWorkBudget;
    // Subshapes start with the pen down too, and the pen state they end with carries on into the
    // calling glyph.
    penDown = true;
    int remaining = bytes ? length : 0;
    while (remaining > 0) {
        if (!spend(1))
            return;
        execShapeCode(callback, bytes, remaining);
    }
}

void ShxFont::emitPoint(IGlyphCallback *callback, double px, double py)
{
    // A hostile scale can overflow; such points are dropped, not drawn.
    if (std::isfinite(px) && std::isfinite(py))
        callback->addPoint(px, py);
}

// A move with the pen up starts a new polyline at its target, which becomes the first point of the
// next stroke. With the pen down the point joins the polyline already open, so the caller of a
// glyph must have one open for its first stroke.
void ShxFont::lineTo(IGlyphCallback *callback)
{
    if (!callback)
        return;
    if (!penDown) {
        callback->endPolyline();
        callback->beginPolyline(1);
    }
    emitPoint(callback, x, y);
}

void ShxFont::emitArc(IGlyphCallback *callback, double centreX, double centreY, double radius,
                      double startAngle, double sweep)
{
    if (!callback || !std::isfinite(sweep))
        return;
    // At most 15 degrees per segment.
    const int segments = int(std::ceil(std::abs(sweep) * 12.0 / M_PI));
    // An arc opens its own polyline and leaves it open, so that lines after it continue from its
    // end. A sweep of 100 degrees gives 7 segments and 8 points.
    callback->endPolyline();
    callback->beginPolyline(1);
    emitPoint(callback, centreX + radius * std::cos(startAngle), centreY + radius * std::sin(startAngle));
    for (int i = 1; i <= segments; ++i) {
        const double a = startAngle + sweep * i / segments;
        emitPoint(callback, centreX + radius * std::cos(a), centreY + radius * std::sin(a));
    }
}

void ShxFont::displace(IGlyphCallback *callback, int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return;
    x += dx * scale;
    y += dy * scale;
    lineTo(callback);
}

// The centre is placed so that the pen already stands on the circle at the start angle. From (10,
// 0) with radius 5, start 0 and two octants, the centre is (5, 0) and the pen ends at (5, 5). The
// end is passed apart from the sweep because a full circle sweeps 8 octants yet ends at its start.
void ShxFont::arc(IGlyphCallback *callback, double radius, double startOctants, double sweepOctants,
                  double endOctants)
{
    const double octant = M_PI / 4.0;
    const double a0 = startOctants * octant;
    const double a1 = endOctants * octant;
    const double r = radius * scale;
    const double cx = x - std::cos(a0) * r;
    const double cy = y - std::sin(a0) * r;
    x = cx + std::cos(a1) * r;
    y = cy + std::sin(a1) * r;
    emitArc(callback, cx, cy, r, a0, sweepOctants * octant);
}

void ShxFont::bulge(IGlyphCallback *callback, int dx, int dy, const uchar *&cursor, int &remaining)
{
    const double oldX = x;
    const double oldY = y;
    const double sdx = dx * scale;
    const double sdy = dy * scale;
    x += sdx;
    y += sdy;
    int bulgeByte = 0;
    // The byte is read before the callback is tested, so a skipped command still consumes it.
    if (!nextSigned(cursor, remaining, bulgeByte) || !callback)
        return;
    const double chord = std::sqrt(sdx * sdx + sdy * sdy);
    // Height of the arc over its chord; 127 gives half the chord, a semicircle. For a chord of 10
    // that is h = 5 and r = 100 / 40 + 2.5 = 5, with the centre on the chord's midpoint.
    const double h = bulgeByte * (chord / 2.0) / 127.0;
    const double ddx = x - oldX;
    const double ddy = y - oldY;
    if (h == 0.0 || (std::abs(ddx) <= 0.001 && std::abs(ddy) <= 0.001)) {
        emitPoint(callback, x, y);
        return;
    }
    const double a = std::sqrt(ddx * ddx + ddy * ddy);
    const double r = a * a / (8.0 * std::abs(h)) + std::abs(h) / 2.0;
    // Offset of the centre from the midpoint, as a fraction of the chord, at right angles to it. A
    // positive byte puts the centre left of the direction of travel and the arc runs
    // counterclockwise; a negative one mirrors both.
    const double u = h > 0 ? (h - r) / a : (h + r) / a;
    const double cx = (x + oldX) / 2.0 + u * ddy;
    const double cy = (y + oldY) / 2.0 - u * ddx;
    const float start = std::atan2(float(oldY - cy), float(oldX - cx));
    // Rounding can push the ratio just past 1, where asin would give NaN.
    float sweep = 2.0f * std::asin(std::min(1.0f, float((chord / 2.0) / r)));
    if (bulgeByte < 0)
        sweep = -sweep;
    emitArc(callback, cx, cy, r, start, sweep);
}

void ShxFont::execShapeCode(IGlyphCallback *callback, const uchar *&cursor, int &remaining)
{
    int code = 0;
    if (!nextByte(cursor, remaining, code))
        return;
    // The high four bits are the length, the low four the direction: 0x24 moves two units straight
    // up.
    if (code >= 16) {
        const double length = (code >> 4) * scale;
        x += length * VectorDirections[code & 15][0];
        y += length * VectorDirections[code & 15][1];
        lineTo(callback);
        return;
    }
    int a = 0;
    int b = 0;
    switch (code) {
    case 1:
        penDown = true;
        break;
    case 2:
        penDown = false;
        break;
    case 3:
        // A zero divisor would make every later coordinate infinite.
        if (nextByte(cursor, remaining, a) && a != 0)
            scale /= a;
        break;
    case 4:
        if (nextByte(cursor, remaining, a))
            scale *= a;
        break;
    case 5:
        m_positions.push_back(x);
        m_positions.push_back(y);
        break;
    case 6:
        if (m_positions.size() >= 2) {
            // Saved as x then y, so y comes off first. With nothing saved the pen stays where it
            // is.
            y = m_positions.back();
            m_positions.pop_back();
            x = m_positions.back();
            m_positions.pop_back();
            if (callback) {
                callback->endPolyline();
                callback->beginPolyline(1);
                emitPoint(callback, x, y);
            }
        }
        break;
    case 7:
        // Unifont subshape numbers take two bytes, high byte first, unlike the file's own words:
        // 01 41 calls 0x0141. Other kinds take one byte.
        if (kind == Unifont) {
            if (nextByte(cursor, remaining, a) && nextByte(cursor, remaining, b))
                drawGlyph(callback, a << 8 | b);
        } else if (nextByte(cursor, remaining, a)) {
            drawGlyph(callback, a);
        }
        break;
    case 8:
        if (nextSigned(cursor, remaining, a) && nextSigned(cursor, remaining, b))
            displace(callback, a, b);
        break;
    case 9:
        // Pairs follow one another until 0, 0 or the end of the bytes.
        while (nextSigned(cursor, remaining, a) && nextSigned(cursor, remaining, b) && (a != 0 || b != 0))
            displace(callback, a, b);
        break;
    case 10: {
        int radius = 0;
        int octants = 0;
        if (!nextByte(cursor, remaining, radius) || !nextSigned(cursor, remaining, octants))
            break;
        // Bits 4 to 6 hold the start octant, the low three the count, and the sign the direction.
        // 0x12 runs from 45 to 135 degrees; 0x92 starts there too but runs clockwise to -45.
        const int start = (octants >> 4) & 7;
        const int count = octants & 7;
        const bool clockwise = octants < 0;
        const int signedCount = clockwise ? -count : count;
        // A zero count is a full circle, ending where it began.
        arc(callback, radius, start, count == 0 ? 8.0 : signedCount, start + signedCount);
        break;
    }
    case 11: {
        int e = 0;
        int f = 0;
        int high = 0;
        int low = 0;
        int octants = 0;
        if (!nextByte(cursor, remaining, e) || !nextByte(cursor, remaining, f)
            || !nextByte(cursor, remaining, high) || !nextByte(cursor, remaining, low)
            || !nextSigned(cursor, remaining, octants))
            break;
        const double sign = octants < 0 ? -1.0 : 1.0;
        const int count = (octants & 7) == 0 ? 8 : (octants & 7);
        const double start = ((octants >> 4) & 7) + sign * e / 256.0;
        // e and f are 256ths of an octant, cut from the start and reached into the last octant.
        // With start octant 0, count 3, e = 64 and f = 128, the arc starts at 0.25, sweeps 0.25 +
        // 2 and ends at 2.5.
        const double sweep = sign * ((f - e) / 256.0 + (f != 0 ? count - 1 : count));
        arc(callback, high * 256 + low, start, sweep, start + sweep);
        break;
    }
    case 12:
    case 13:
        while (nextSigned(cursor, remaining, a) && nextSigned(cursor, remaining, b)) {
            if (a == 0 && b == 0)
                break;
            bulge(callback, a, b, cursor, remaining);
            if (code == 12)
                break;
        }
        break;
    case 14: {
        // The next command only moves an invisible pen; its scale change
        // stays. A run of 14s skips the same one command.
        const double keptX = x;
        const double keptY = y;
        const bool keptPen = penDown;
        // Looping over the run keeps it from recursing once per byte.
        while (remaining > 0 && *cursor == 14) {
            ++cursor;
            --remaining;
        }
        // Run with no callback, the command still consumes its operands, so the next read starts
        // on a command. A skipped save or restore still changes the position stack.
        execShapeCode(nullptr, cursor, remaining);
        x = keptX;
        y = keptY;
        penDown = keptPen;
        break;
    }
    // Codes 0 and 15 do nothing; drawing goes on until the record's bytes are used up.
    default:
        break;
    }
}
