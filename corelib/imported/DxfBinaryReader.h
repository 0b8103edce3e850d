#pragma once

#include <QByteArray>
#include <QString>

// Turns the group stream of a binary DXF drawing into the ASCII groups the
// rest of the DXF reading takes, so that both forms meet the same bounds.
//
// After the 22-byte sentinel each group is a code and a typed value, little
// endian: drawings from R13 on write the code in two bytes, older ones in
// one (255 then two bytes for extended data). The value's type follows from
// the code: doubles, 16/32/64-bit integers, one-byte booleans, length-counted
// binary chunks and NUL-ended strings, whose bytes stay in the drawing's code
// page for the text decoder.
class DxfBinaryReader
{
public:
    static constexpr char Sentinel[] = "AutoCAD Binary DXF\r\n\x1a";
    static constexpr int SentinelBytes = 22;

    // Converts up to the end-of-file group. False with a reason when the
    // stream breaks off or the text would pass maxTextBytes; text then holds
    // the groups before that point.
    bool toText(const QByteArray &binary, qint64 maxTextBytes);

    const QByteArray &text() const { return m_text; }
    QString error() const { return m_error; }
    // Entities (or header variables) left out for a non-finite number.
    int droppedEntities() const { return m_dropped; }

private:
    QByteArray m_text;
    QString m_error;
    int m_dropped = 0;
};
