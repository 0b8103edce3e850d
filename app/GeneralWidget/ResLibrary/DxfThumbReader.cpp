/*
 * Turns the text of an ASCII DXF file into one QPainterPath. LineCursor hands out trimmed lines,
 * which readDxfPathData takes in pairs of group code and value: code 0 goes to DxfState::begin,
 * any other number to feed. feed stores values in the fields of the current entity, and flush
 * draws them into out when the next entity begins, so one more flush is needed after the loop.
 * Heavy polylines differ: their points come from separate VERTEX records and are gathered until
 * SEQEND. Bulged segments of both polyline kinds go through appendBulgeArc.
 */
#include "GeneralWidget/ResLibrary/DxfThumbReader.h"

#include "GeneralWidget/ResLibrary/ThumbInput.h"

#include <QList>

#include <cmath>

namespace {

struct Vertex
{
    QPointF point;
    // Bends the segment that starts at this vertex, not the one that ends here; 0 is straight.
    double bulge = 0;
};

enum class Entity { None, Line, Circle, Arc, LwPolyline, Spline, Polyline, Vertex, Other };

Entity entityNamed(const QByteArray &name)
{
    const QByteArray upper = name.toUpper();
    if (upper == "LINE")
        return Entity::Line;
    if (upper == "CIRCLE")
        return Entity::Circle;
    if (upper == "ARC")
        return Entity::Arc;
    if (upper == "LWPOLYLINE")
        return Entity::LwPolyline;
    if (upper == "SPLINE")
        return Entity::Spline;
    if (upper == "POLYLINE")
        return Entity::Polyline;
    if (upper == "VERTEX")
        return Entity::Vertex;
    return Entity::Other;
}

// Reads first() unchecked, so points must not be empty; flush passes lists of two or more.
void appendPolyline(QPainterPath &out, const QList<QPointF> &points)
{
    out.moveTo(points.first());
    for (qsizetype i = 1; i < points.size(); ++i)
        out.lineTo(points.at(i));
}

void appendBulgePolyline(QPainterPath &out, const QList<Vertex> &vertices, bool closed)
{
    if (vertices.size() < 2)
        return;
    out.moveTo(vertices.first().point);
    for (qsizetype i = 1; i < vertices.size(); ++i)
        appendBulgeArc(out, vertices.at(i - 1).point, vertices.at(i).point, vertices.at(i - 1).bulge);
    // The closing segment starts at the last vertex and so takes that vertex's bulge.
    if (closed) {
        appendBulgeArc(out, vertices.last().point, vertices.first().point, vertices.last().bulge);
        out.closeSubpath();
    }
}

// The entity being read, drawn when the next one begins.
class DxfState
{
public:
    QPainterPath out;

    void begin(const QByteArray &name)
    {
        const Entity next = entityNamed(name);
        // No flush here: at the first VERTEX m_entity is still Polyline, and a flush would reset
        // the m_heavyClosed that code 70 of the POLYLINE record has just set.
        if (next == Entity::Vertex) {
            m_entity = Entity::Vertex;
            return;
        }
        // The current entity is Vertex by now, for which flush draws nothing, so it is set back to
        // Polyline first. None afterwards makes feed ignore the codes that belong to SEQEND
        // itself.
        if (name.toUpper() == "SEQEND") {
            m_entity = Entity::Polyline;
            flush();
            m_entity = Entity::None;
            return;
        }
        flush();
        m_entity = next;
        if (next == Entity::Polyline) {
            // Drops the vertices of an earlier polyline that no SEQEND ended; flush leaves them in
            // the list while m_entity is Vertex.
            m_heavy.clear();
            m_heavyClosed = false;
        } else if (next == Entity::LwPolyline) {
            m_lwClosed = false;
        }
    }

    void feed(int code, const QByteArray &value)
    {
        // Codes not named under the current entity are ignored. None and Other take no codes at
        // all, which keeps header variables and table records out of the fields.
        switch (m_entity) {
        case Entity::Line:
            if (code == 10)
                m_start.setX(x(value));
            else if (code == 20)
                m_start.setY(y(value));
            else if (code == 11)
                m_end.setX(x(value));
            else if (code == 21)
                m_end.setY(y(value));
            break;
        case Entity::Circle:
        case Entity::Arc:
            if (code == 10)
                m_centre.setX(x(value));
            else if (code == 20)
                m_centre.setY(y(value));
            else if (code == 40)
                m_radius = number(value);
            else if (code == 50)
                m_startAngle = number(value);
            else if (code == 51)
                m_endAngle = number(value);
            break;
        case Entity::LwPolyline:
            // Code 10 opens a new vertex; 20 and 42 complete the last one and are ignored while
            // there is none.
            if (code == 10)
                m_lw.append({QPointF(x(value), 0), 0});
            else if (code == 20 && !m_lw.isEmpty())
                m_lw.last().point.setY(y(value));
            else if (code == 42 && !m_lw.isEmpty())
                m_lw.last().bulge = number(value);
            else if (code == 70)
                m_lwClosed = (integer(value) & 1) != 0;
            break;
        case Entity::Spline:
            // X waits in m_controlX or m_fitX until its Y arrives and completes the point.
            if (code == 10)
                m_controlX = x(value);
            else if (code == 20)
                m_control.append(QPointF(m_controlX, y(value)));
            else if (code == 11)
                m_fitX = x(value);
            else if (code == 21)
                m_fit.append(QPointF(m_fitX, y(value)));
            break;
        case Entity::Polyline:
            if (code == 70)
                m_heavyClosed = (integer(value) & 1) != 0;
            break;
        case Entity::Vertex:
            if (code == 10)
                m_vertexX = x(value);
            else if (code == 20)
                m_heavy.append({QPointF(m_vertexX, y(value)), 0});
            else if (code == 42 && !m_heavy.isEmpty())
                m_heavy.last().bulge = number(value);
            break;
        default:
            break;
        }
    }

    void flush()
    {
        switch (m_entity) {
        case Entity::Line:
            out.moveTo(m_start);
            out.lineTo(m_end);
            break;
        case Entity::Circle:
            out.addEllipse(m_centre, m_radius, m_radius);
            break;
        case Entity::Arc: {
            // An arc across the zero angle comes out negative: from 350 to 10 degrees gives -340,
            // and adding 360 yields the 20 degrees meant. The angles keep their sign although Y is
            // negated, since Qt counts them counter-clockwise as seen on the screen.
            double sweep = m_endAngle - m_startAngle;
            if (sweep < 0)
                sweep += 360;
            const QRectF square(m_centre.x() - m_radius, m_centre.y() - m_radius, 2 * m_radius, 2 * m_radius);
            out.arcMoveTo(square, m_startAngle);
            out.arcTo(square, m_startAngle, sweep);
            break;
        }
        case Entity::LwPolyline:
            appendBulgePolyline(out, m_lw, m_lwClosed);
            break;
        case Entity::Spline:
            // Fit points lie on the curve and are preferred; the control polygon merely
            // approximates it. A single fit point makes no line, so the control points get their
            // turn then too.
            if (m_fit.size() > 1)
                appendPolyline(out, m_fit);
            else if (m_control.size() > 1)
                appendPolyline(out, m_control);
            break;
        case Entity::Polyline:
            appendBulgePolyline(out, m_heavy, m_heavyClosed);
            m_heavy.clear();
            m_heavyClosed = false;
            break;
        default:
            break;
        }
        // The next entity starts from zeros, so a code it lacks does not inherit this one's value.
        m_start = m_end = m_centre = QPointF();
        m_radius = m_startAngle = m_endAngle = 0;
        m_lw.clear();
        m_lwClosed = false;
        m_control.clear();
        m_fit.clear();
        m_controlX = m_fitX = 0;
    }

private:
    static double number(const QByteArray &value)
    {
        bool ok = false;
        const double v = value.toDouble(&ok);
        return ThumbInput::finiteOrZero(v, ok);
    }
    static double x(const QByteArray &value) { return number(value); }
    // The drawing's Y axis points up, the thumbnail's down.
    static double y(const QByteArray &value) { return -number(value); }
    // Gives 0 for text that is no number, which reads as open in code 70. The lowest bit decides
    // there: 129 & 1 is 1, closed; 128 & 1 is 0, open.
    static int integer(const QByteArray &value) { return value.toInt(); }

    Entity m_entity = Entity::None;
    QPointF m_start;
    QPointF m_end;
    QPointF m_centre;
    double m_radius = 0;
    double m_startAngle = 0;
    double m_endAngle = 0;
    QList<Vertex> m_lw;
    bool m_lwClosed = false;
    QList<Vertex> m_heavy;
    bool m_heavyClosed = false;
    double m_vertexX = 0;
    QList<QPointF> m_control;
    QList<QPointF> m_fit;
    double m_controlX = 0;
    double m_fitX = 0;
};

// Lines one after the other without holding them all: a file of line
// breaks alone would otherwise cost far more than its own size.
class LineCursor
{
public:
    explicit LineCursor(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }

    bool next(QByteArray &line)
    {
        if (m_pos >= m_bytes.size())
            return false;
        qsizetype end = m_bytes.indexOf('\n', m_pos);
        if (end < 0)
            end = m_bytes.size();
        // Trimming also removes the carriage return of CRLF files and the padding before group
        // codes.
        line = m_bytes.mid(m_pos, end - m_pos).trimmed();
        m_pos = end + 1;
        return true;
    }

private:
    // A reference, not a copy: the bytes must outlive the cursor.
    const QByteArray &m_bytes;
    qsizetype m_pos = 0;
};

} // namespace

// Worked for p0 (0, 0), p1 (2, 0) and bulge 1: theta is -pi, the centre falls on the chord's
// middle (1, 0), the radius is 1, and the angle runs from pi down to 0 in 50 chords by way of (1,
// 1), which is below the chord on the screen.
void appendBulgeArc(QPainterPath &path, const QPointF &p0, const QPointF &p1, double bulge)
{
    if (std::abs(bulge) < 1e-12) {
        path.lineTo(p1);
        return;
    }
    // Negated with the Y axis.
    const double theta = -4 * std::atan(bulge);
    const double dx = p1.x() - p0.x();
    const double dy = p1.y() - p0.y();
    const double chord = std::hypot(dx, dy);
    const double halfSin = std::sin(theta / 2);
    const double halfTan = std::tan(theta / 2);
    // The divisions below need a chord of some length and a sine and tangent away from zero.
    if (chord < 1e-12 || std::abs(halfSin) < 1e-9 || std::abs(halfTan) < 1e-9) {
        path.lineTo(p1);
        return;
    }
    // Signed distance from the chord's middle to the centre along the normal. The tangent changes
    // sign beyond half a turn, which moves the centre to the other side of the chord.
    const double h = chord / (2 * halfTan);
    const QPointF centre((p0.x() + p1.x()) / 2 - dy / chord * h, (p0.y() + p1.y()) / 2 + dx / chord * h);
    const double radius = chord / (2 * std::abs(halfSin));
    const double a0 = std::atan2(p0.y() - centre.y(), p0.x() - centre.x());
    // Sixteen chords per radian within the bounds: a quarter turn (1.57) gives 25, while nearly a
    // full turn would give 100 and is cut to 96.
    const int chords = qBound(6, int(std::abs(theta) * 16), 96);
    for (int k = 1; k <= chords; ++k) {
        const double a = a0 + theta * k / chords;
        path.lineTo(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
    }
}

QPainterPath readDxfPathData(const QByteArray &bytes)
{
    DxfState state;
    LineCursor lines(bytes);
    QByteArray codeLine;
    QByteArray value;
    // A single last line has no value and is ignored.
    while (lines.next(codeLine) && lines.next(value)) {
        bool ok = false;
        const int code = codeLine.toInt(&ok);
        // Both lines of the pair are already taken, so skipping it keeps codes and values in step.
        if (!ok)
            continue;
        if (code == 0)
            state.begin(value);
        else
            state.feed(code, value);
    }
    state.flush();
    return state.out;
}

QPainterPath readDxfPath(const QString &filePath)
{
    QByteArray bytes;
    if (!ThumbInput::readFile(filePath, bytes))
        return QPainterPath();
    return readDxfPathData(bytes);
}
