#include "text/DotMatrixFont.h"

#include <QFile>
#include <QTextCodec>

namespace {
constexpr int DotPitch = 20; // scene units between dot centres
constexpr int DotSize = 4;
} // namespace

DotMatrixFont::DotMatrixFont(int first, int second, const QString &character)
    : m_first(first), m_second(second), m_character(character)
{
}

void DotMatrixFont::initForSize(int size, const QString &character)
{
    m_rows = size;
    m_first = size;
    m_second = size == 12 ? 16 : size;
    m_character = character;
}

void DotMatrixFont::setFontFile(const QString &path)
{
    m_fontPath = path;
}

qint64 DotMatrixFont::hzkIndex(const QByteArray &gbk) const
{
    const auto hi = static_cast<unsigned char>(gbk.at(0));
    // ASCII reads its full-width form in row 0xA3 of a file with symbol rows.
    if (hi <= 0xA0)
        return hi + 155;
    if (gbk.size() < 2)
        return -1;
    const auto lo = static_cast<unsigned char>(gbk.at(1));
    switch (m_rows) {
    case 12:
    case 16:
    case 32:
        return (hi - 0xA1) * 94 + (lo - 0xA1);
    case 24:
    case 40:
    case 48:
        // These files leave out the 15 symbol rows.
        return (hi - 0xB0) * 94 + (lo - 0xA1);
    default:
        return 0;
    }
}

qint64 DotMatrixFont::glyphOffset(const QByteArray &gbk) const
{
    if (gbk.isEmpty())
        return -1;
    qint64 index = -1;
    if (m_fontPath.contains(QLatin1String("HZK"))) {
        index = hzkIndex(gbk);
    } else if (m_fontPath.contains(QLatin1String("ASC"))) {
        // Control characters and every byte from 0x80 up have no glyph.
        const auto c = static_cast<signed char>(gbk.at(0));
        index = c < 32 ? -1 : c - 32;
    }
    return index < 0 ? -1 : index * glyphSize();
}

void DotMatrixFont::loadGlyph()
{
    QTextCodec *gbkCodec = QTextCodec::codecForName("GBK");
    const QByteArray gbk = gbkCodec ? gbkCodec->fromUnicode(m_character) : QByteArray();
    m_singleByte = gbk.size() == 1;
    m_pitch = DotPitch;
    m_glyph.clear();
    // 57DOT files are recognised but hold nothing this program draws.
    if (m_fontPath.contains(QLatin1String("57DOT")))
        return;

    // A glyph outside the file (a character before its first row, or past
    // its end) reads nothing and stays blank, like a short file.
    const qint64 offset = glyphOffset(gbk);
    const int size = glyphSize();
    if (offset < 0 || size <= 0)
        return;
    QFile file(m_fontPath);
    if (!file.open(QIODevice::ReadOnly) || offset >= file.size() || !file.seek(offset))
        return;
    m_glyph = file.read(size);
}

bool DotMatrixFont::bitSet(qint64 bit) const
{
    const qint64 byte = bit / 8;
    if (bit < 0 || byte >= m_glyph.size())
        return false;
    return static_cast<unsigned char>(m_glyph.at(byte)) & m_masks[bit % 8];
}

void DotMatrixFont::addDot(QPainterPath &path, int x, int y)
{
    path.addRect(x, y, DotSize, DotSize);
    if (x < m_minX)
        m_minX = x;
}

QPainterPath DotMatrixFont::drawRows(int xOrigin)
{
    // Each row starts on a whole byte: a 12-dot row takes two bytes and
    // draws the first 12 bits of them.
    const int rowBytes = (m_rows + 7) / 8;
    QPainterPath path;
    for (int i = 0; i < m_rows; ++i) {
        for (int column = 0; column < m_rows; ++column) {
            if (bitSet(qint64(i) * rowBytes * 8 + column))
                addDot(path, xOrigin + m_pitch * column, i * m_pitch);
        }
    }
    return path;
}

QPainterPath DotMatrixFont::drawGlyph(int xOrigin)
{
    // Files store each column of first-dimension bits together, except
    // for 12 and 48 dot cells, which are stored row by row.
    const bool rowWise = m_first == 12 || m_first == 48;
    QPainterPath path;
    for (int i = 0; i < m_first; ++i) {
        for (int j = 0; j < m_second; ++j) {
            const qint64 bit = rowWise ? qint64(i) * m_second + j : qint64(j) * m_first + i;
            if (bitSet(bit))
                addDot(path, xOrigin + m_pitch * (m_second + j), i * m_pitch);
        }
    }
    return path;
}

QPainterPath DotMatrixFont::emptyGlyphPath(int) const
{
    return {};
}

int DotMatrixFont::leftEdge() const
{
    return m_minX + 40;
}

void DotMatrixFont::advance(int &advance, int &height) const
{
    advance = m_second * m_pitch;
    if (m_singleByte)
        advance /= 3;
    height = m_rows * m_pitch;
}
