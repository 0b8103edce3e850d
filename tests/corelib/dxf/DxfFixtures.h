/*
 * Builds DXF input in two forms. On the text side group writes one pair of code and value, the
 * functions ending in Text join pairs into records, document puts these into sections, and
 * binaryDocument encodes the finished text again. The other side fills DxfEntity records directly,
 * with no parser involved. Angles differ between the two: the text holds degrees, the records
 * radians. subpaths and near then help to examine the painter paths that come out.
 */
#pragma once

#include "imported/DxfEntity.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMetaType>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <cmath>
#include <cstdlib>
#include <cstring>

// Small drawings for the DXF tests: ASCII DXF text built group by group, and
// entity records built in memory.
namespace DxfFixtures {

// A pair takes exactly two lines, so a value must not contain a line break: binaryDocument relies
// on codes and values alternating.
inline QByteArray group(int code, const QByteArray &value)
{
    return QByteArray::number(code) + '\n' + value + '\n';
}

// 17 significant digits are enough for a finite double to come back unchanged when parsed.
inline QByteArray group(int code, double value)
{
    return group(code, QByteArray::number(value, 'g', 17));
}

// A whole drawing: header variables, block definitions and entities.
inline QByteArray document(const QByteArray &entities, const QByteArray &blocks = {},
                           const QByteArray &header = {})
{
    QByteArray text;
    text += group(0, "SECTION") + group(2, "HEADER") + group(9, "$ACADVER") + group(1, "AC1015") + header
            + group(0, "ENDSEC");
    if (!blocks.isEmpty())
        text += group(0, "SECTION") + group(2, "BLOCKS") + blocks + group(0, "ENDSEC");
    text += group(0, "SECTION") + group(2, "ENTITIES") + entities + group(0, "ENDSEC");
    text += group(0, "EOF");
    return text;
}

inline QByteArray lineText(QPointF a, QPointF b)
{
    return group(0, "LINE") + group(8, "0") + group(10, a.x()) + group(20, a.y()) + group(30, 0.0)
           + group(11, b.x()) + group(21, b.y()) + group(31, 0.0);
}

inline QByteArray circleText(QPointF centre, double radius)
{
    return group(0, "CIRCLE") + group(8, "0") + group(10, centre.x()) + group(20, centre.y()) + group(40, radius);
}

// base is the point of the block that lands on the insert position.
inline QByteArray blockText(const QByteArray &name, const QByteArray &entities, QPointF base = {})
{
    return group(0, "BLOCK") + group(8, "0") + group(2, name) + group(70, "0") + group(10, base.x())
           + group(20, base.y()) + group(30, 0.0) + group(3, name) + entities + group(0, "ENDBLK");
}

inline QByteArray insertText(const QByteArray &name, QPointF at, double degrees = 0.0)
{
    return group(0, "INSERT") + group(8, "0") + group(2, name) + group(10, at.x()) + group(20, at.y())
           + group(30, 0.0) + group(50, degrees);
}

// The same drawing as binary DXF, written here from the groups of an ASCII
// one: two-byte little-endian codes (one byte as R12 writes them), then the
// value typed by its code. Only the codes the fixtures use are typed; every
// other value is written as a string.
inline QByteArray binaryDocument(const QByteArray &ascii, bool wideCodes = true)
{
    // The length is given because the signature ends in a NUL byte, which a plain C string would
    // drop: 18 characters of text, two for the line end, 0x1a and the NUL make 22.
    QByteArray out("AutoCAD Binary DXF\r\n\x1a\0", 22);
    // Writes the lowest byte first by shifting, whatever the host's byte order: 300 (0x012c) in
    // two bytes gives 2c 01.
    auto little = [&out](quint64 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.append(char((value >> (8 * i)) & 0xff));
    };
    const QList<QByteArray> lines = ascii.split('\n');
    // The text ends with a line break, so split leaves an empty last element; asking for i + 1 to
    // exist drops it.
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        const int code = lines[i].trimmed().toInt();
        const QByteArray value = lines[i + 1];
        // In the one-byte form 0xff announces a two-byte code, so code 255 itself has to take the
        // long way too.
        if (wideCodes)
            little(quint64(code), 2);
        else if (code >= 255)
            out.append(char(0xff)), little(quint64(code), 2);
        else
            out.append(char(code));
        if (code >= 10 && code <= 59) {
            const double d = std::strtod(value.constData(), nullptr);
            quint64 bits = 0;
            std::memcpy(&bits, &d, sizeof d);
            little(bits, 8);
        } else if (code >= 60 && code <= 79) {
            // Going through the signed type keeps the two's complement bits of a negative value:
            // -1 is written as ff ff.
            little(quint64(quint16(qint16(value.trimmed().toInt()))), 2);
        } else if (code >= 90 && code <= 99) {
            little(quint64(quint32(qint32(value.trimmed().toLongLong()))), 4);
        } else {
            out.append(value);
            out.append('\0');
        }
    }
    return out;
}

// Replaces an existing file. The result is false when the file cannot be opened or takes fewer
// bytes than given.
inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline DxfEntity line(QPointF a, QPointF b)
{
    DxfEntity e;
    e.kind = DxfEntity::Line;
    e.basePoint = a;
    e.secPoint = b;
    return e;
}

inline DxfEntity arc(QPointF centre, double radius, double startDegrees, double endDegrees)
{
    DxfEntity e;
    e.kind = DxfEntity::Arc;
    e.basePoint = centre;
    e.radius = radius;
    // The angles are not put in order: an arc from 350 to 10 degrees is stored with its end below
    // its start.
    e.startAngle = startDegrees * M_PI / 180.0;
    e.endAngle = endDegrees * M_PI / 180.0;
    return e;
}

inline DxfEntity polyline(DxfEntity::Kind kind, const std::vector<DxfVertex> &vertices, bool closed)
{
    DxfEntity e;
    e.kind = kind;
    e.vertices = vertices;
    e.flags = closed ? 1 : 0;
    return e;
}

inline DxfEntity insert(const QString &name, QPointF at, double degrees = 0.0)
{
    DxfEntity e;
    e.kind = DxfEntity::Insert;
    e.name = name;
    e.basePoint = at;
    e.angle = degrees * M_PI / 180.0;
    return e;
}

// One subpath of a path: its points and whether it returns to its start.
struct Subpath
{
    QList<QPointF> points;
    // Asks for more than two points because a lone point would otherwise count as closed, being
    // its own first and last.
    bool closed() const
    {
        return points.size() > 2 && std::hypot(points.first().x() - points.last().x(),
                                                points.first().y() - points.last().y()) < 1e-6;
    }
};

inline QList<Subpath> subpaths(const QPainterPath &path)
{
    QList<Subpath> list;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // A curve adds its control points as elements, so the listed points are sure to lie on the
        // outline only where it is made of straight lines. The test for an empty list makes sure
        // last() has something to return.
        if (e.isMoveTo() || list.isEmpty())
            list.append(Subpath());
        list.last().points.append(QPointF(e.x, e.y));
    }
    return list;
}

inline bool near(QPointF a, QPointF b, double tolerance = 1e-6)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y()) <= tolerance;
}

} // namespace DxfFixtures

// Lets the type be used as a QTest data column. The macro has to stand outside the namespace.
Q_DECLARE_METATYPE(std::vector<DxfEntity>)
