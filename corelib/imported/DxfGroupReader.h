#pragma once

#include <QByteArray>
#include <QString>

#include <deque>
#include <string>
#include <string_view>
#include <vector>

// One group of an ASCII drawing: the code line and the value line.
struct DxfGroup
{
    int code = 0;
    std::string_view value;
};

// Splits the bytes of an ASCII DXF drawing into groups and makes them safe to
// hand to the parsing library: the library trusts the counts a drawing
// declares (vertices, knots, control points) and allocates by them, reads
// past its vertex buffer for a bulge before the first vertex, and loops
// forever on a line longer than its buffer. Here every declared count is
// bounded by the items that really follow it, such bulges are dropped and
// long values are cut, so what the library sees allocates no more than the
// file holds.
class DxfGroupReader
{
public:
    enum class Format { Ascii, Binary, Dwg, Empty, Unknown };

    // Largest drawing read; bigger files are refused before parsing.
    static constexpr qint64 MaxFileBytes = 256LL * 1024 * 1024;
    // Longest value the library's line buffer takes (1024 with its end).
    static constexpr int MaxValueBytes = 1000;

    // What the first bytes of a file say it is.
    static Format detect(const QByteArray &head);

    // Splits and bounds the groups of an ASCII or binary drawing. False with
    // a reason when the bytes stop being a sequence of groups; the groups
    // before that point are kept.
    bool parse(const QByteArray &bytes);

    const std::vector<DxfGroup> &groups() const { return m_groups; }
    // True when the last group is the end-of-file marker.
    bool complete() const { return m_complete; }
    QString error() const { return m_error; }
    // Values that were cut to MaxValueBytes.
    int cutValues() const { return m_cutValues; }
    // Whether the drawing was binary, and how many of its drawing entities
    // were left out for a real number that is not a finite one.
    bool binary() const { return m_binary; }
    int droppedEntities() const { return m_droppedEntities; }

private:
    bool parseText(const QByteArray &bytes);
    void boundCounts();
    void boundEntity(size_t begin, size_t end, std::vector<DxfGroup> &out);
    std::string_view keep(std::string text);

    QByteArray m_bytes;
    std::vector<DxfGroup> m_groups;
    // Owns the values written here (bounded counts); stable addresses.
    std::deque<std::string> m_ownValues;
    bool m_complete = false;
    int m_cutValues = 0;
    bool m_binary = false;
    int m_droppedEntities = 0;
    QString m_error;
};
