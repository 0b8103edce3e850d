/*
 * Turns the shape elements of an SVG stream into one QPainterPath. readSvgPath() walks the XML in
 * a single pass and keeps a stack of transforms with one entry per open g or svg element.
 * shapePath() builds an element's outline in its own coordinates, and the outline is mapped by the
 * element's transform times the top of the stack before it joins the result. Path data goes
 * through a PathDataReader made for that one string, whose position, current point and control
 * points carry over from command to command. Numbers are converted by plainNumber(), so unreadable
 * ones become 0.
 */
#include "GeneralWidget/ResLibrary/SvgThumbReader.h"

#include "GeneralWidget/ResLibrary/ThumbInput.h"

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>

namespace {

// The whole text has to be a number: "10px" does not convert and gives 0, as a missing attribute
// does, and shapePath() takes a width or radius of 0 as nothing to draw.
double plainNumber(QStringView text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ThumbInput::finiteOrZero(value, ok);
}

double attribute(const QXmlStreamAttributes &attributes, QLatin1String name)
{
    return plainNumber(attributes.value(name));
}

// Matches four spellings of white after trimming and lowering, so " #FFF " counts. An absent fill
// arrives as an empty string and the rectangle is kept.
bool isBackgroundFill(const QString &fill)
{
    const QString f = fill.trimmed().toLower();
    return f == QLatin1String("#ffffff") || f == QLatin1String("#fff") || f == QLatin1String("white")
        || f == QLatin1String("rgb(255,255,255)");
}

// Takes the numbers two by two: "0,0 10,0 10,5" gives three points, and an odd number at the end
// is dropped. Fewer than two points give an empty path, which readSvgPath() leaves out.
QPainterPath pointsPath(const QString &points, bool closed)
{
    static const QRegularExpression pair(QStringLiteral(
        "(-?\\d+(?:\\.\\d+)?(?:[eE][-+]?\\d+)?)[\\s,]+(-?\\d+(?:\\.\\d+)?(?:[eE][-+]?\\d+)?)"));
    QPolygonF polygon;
    auto matches = pair.globalMatch(points);
    while (matches.hasNext()) {
        const QRegularExpressionMatch m = matches.next();
        polygon.append(QPointF(plainNumber(m.capturedView(1)), plainNumber(m.capturedView(2))));
    }
    QPainterPath path;
    if (polygon.size() > 1) {
        path.addPolygon(polygon);
        if (closed)
            path.closeSubpath();
    }
    return path;
}

// One shape element as a path in its own coordinates; empty when it draws
// nothing.
QPainterPath shapePath(const QString &name, const QXmlStreamAttributes &a)
{
    QPainterPath path;
    if (name == QLatin1String("rect")) {
        const double w = attribute(a, QLatin1String("width"));
        const double h = attribute(a, QLatin1String("height"));
        // White rectangles are page backgrounds.
        if (w > 0 && h > 0 && !isBackgroundFill(a.value(QLatin1String("fill")).toString()))
            path.addRect(attribute(a, QLatin1String("x")), attribute(a, QLatin1String("y")), w, h);
    } else if (name == QLatin1String("polygon") || name == QLatin1String("polyline")) {
        path = pointsPath(a.value(QLatin1String("points")).toString(), name == QLatin1String("polygon"));
    } else if (name == QLatin1String("line")) {
        path.moveTo(attribute(a, QLatin1String("x1")), attribute(a, QLatin1String("y1")));
        path.lineTo(attribute(a, QLatin1String("x2")), attribute(a, QLatin1String("y2")));
    } else if (name == QLatin1String("circle")) {
        const double r = attribute(a, QLatin1String("r"));
        if (r > 0)
            path.addEllipse(QPointF(attribute(a, QLatin1String("cx")), attribute(a, QLatin1String("cy"))), r, r);
    } else if (name == QLatin1String("ellipse")) {
        const double rx = attribute(a, QLatin1String("rx"));
        const double ry = attribute(a, QLatin1String("ry"));
        if (rx > 0 && ry > 0)
            path.addEllipse(QPointF(attribute(a, QLatin1String("cx")), attribute(a, QLatin1String("cy"))), rx, ry);
    } else if (name == QLatin1String("path")) {
        const QString d = a.value(QLatin1String("d")).toString();
        if (!d.isEmpty())
            path = readSvgPathData(d);
    }
    return path;
}

// Expects the name in lower case, hence "clippath"; readSvgPath() lowers it first.
bool isSkipped(const QString &name)
{
    return name == QLatin1String("defs") || name == QLatin1String("style") || name == QLatin1String("metadata")
        || name == QLatin1String("title") || name == QLatin1String("desc") || name == QLatin1String("clippath");
}

// Path data read one token at a time.
class PathDataReader
{
public:
    explicit PathDataReader(const QString &data)
        : m_s(data)
    {
    }

    // Each round consumes a command letter or a number, or ends the loop, so reading stops at the
    // latest with the text. A command that fails ends the path but keeps what was drawn before it.
    QPainterPath read()
    {
        QChar command;
        QChar previous;
        while (true) {
            skipSeparators();
            if (m_i >= m_s.size())
                break;
            const QChar c = m_s.at(m_i);
            if (c.isLetter()) {
                command = c;
                ++m_i;
            } else if (!startsNumber(c) || command.isNull() || command.toUpper() == QLatin1Char('Z')) {
                // Numbers need a command that takes them.
                break;
            } else if (command == QLatin1Char('M')) {
                // Further pairs after a move are lines: "M0 0 10 0 10 10" moves to (0,0), then
                // draws to (10,0) and (10,10).
                command = QLatin1Char('L');
            } else if (command == QLatin1Char('m')) {
                command = QLatin1Char('l');
            }
            if (!apply(command, previous))
                break;
            // Kept in upper case so that S and T also recognise a relative curve before them.
            previous = command.toUpper();
        }
        return m_path;
    }

private:
    static bool startsNumber(QChar c)
    {
        return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('.');
    }

    void skipSeparators()
    {
        while (m_i < m_s.size() && (m_s.at(m_i).isSpace() || m_s.at(m_i) == QLatin1Char(',')))
            ++m_i;
    }

    // False when no number stands here.
    bool number(double &value)
    {
        // Numbers need no separator between them, as a sign or a second point starts the next one:
        // "10-5" reads as 10 and -5, "1.5.5" as 1.5 and 0.5.
        skipSeparators();
        const qsizetype start = m_i;
        auto digits = [&] {
            const qsizetype from = m_i;
            while (m_i < m_s.size() && m_s.at(m_i).isDigit() && m_s.at(m_i).unicode() < 128)
                ++m_i;
            return m_i > from;
        };
        if (m_i < m_s.size() && (m_s.at(m_i) == QLatin1Char('+') || m_s.at(m_i) == QLatin1Char('-')))
            ++m_i;
        bool any = digits();
        if (m_i < m_s.size() && m_s.at(m_i) == QLatin1Char('.')) {
            ++m_i;
            // digits() stands first because it has to run and move m_i even when digits came
            // before the point.
            any = digits() || any;
        }
        if (!any) {
            m_i = start;
            return false;
        }
        if (m_i < m_s.size() && (m_s.at(m_i) == QLatin1Char('e') || m_s.at(m_i) == QLatin1Char('E'))) {
            const qsizetype mark = m_i;
            ++m_i;
            if (m_i < m_s.size() && (m_s.at(m_i) == QLatin1Char('+') || m_s.at(m_i) == QLatin1Char('-')))
                ++m_i;
            // An e without digits behind it is no exponent; going back to it leaves the letter to
            // read() as a command.
            if (!digits())
                m_i = mark;
        }
        value = plainNumber(QStringView(m_s).mid(start, m_i - start));
        return true;
    }

    bool numbers(double *values, int count)
    {
        for (int k = 0; k < count; ++k) {
            if (!number(values[k]))
                return false;
        }
        return true;
    }

    // Carries out one command. Its numbers are read completely before the path or the current
    // point changes, so a command cut short adds nothing.
    bool apply(QChar command, QChar previous)
    {
        const bool relative = command.isLower();
        // A copy of the current point, not a reference: the curve cases set m_current while at()
        // still has to measure from where the command began. For absolute commands it is (0,0), so
        // at() serves both kinds.
        const QPointF origin = relative ? m_current : QPointF();
        auto at = [&](double x, double y) { return origin + QPointF(x, y); };
        // Seven places, as many as the longest command, A, reads.
        double v[7];
        switch (command.toUpper().unicode()) {
        case 'M':
            if (!numbers(v, 2))
                return false;
            m_current = m_start = at(v[0], v[1]);
            m_path.moveTo(m_current);
            return true;
        case 'L':
            if (!numbers(v, 2))
                return false;
            m_current = at(v[0], v[1]);
            m_path.lineTo(m_current);
            return true;
        case 'H':
            if (!numbers(v, 1))
                return false;
            // Only x changes: from (10,5), "h3" goes to (13,5) and "H3" to (3,5).
            m_current.setX(origin.x() + v[0]);
            m_path.lineTo(m_current);
            return true;
        case 'V':
            if (!numbers(v, 1))
                return false;
            m_current.setY(origin.y() + v[0]);
            m_path.lineTo(m_current);
            return true;
        case 'C':
            if (!numbers(v, 6))
                return false;
            m_cubic = at(v[2], v[3]);
            m_current = at(v[4], v[5]);
            m_path.cubicTo(at(v[0], v[1]), m_cubic, m_current);
            return true;
        case 'S': {
            if (!numbers(v, 4))
                return false;
            const bool follows = previous == QLatin1Char('C') || previous == QLatin1Char('S');
            // The first control point mirrors the last one through the current point: with the
            // current point (10,0) and the control point (8,4) it is (12,-4). It has to be
            // computed before m_cubic and m_current are overwritten.
            const QPointF first = follows ? 2 * m_current - m_cubic : m_current;
            m_cubic = at(v[0], v[1]);
            m_current = at(v[2], v[3]);
            m_path.cubicTo(first, m_cubic, m_current);
            return true;
        }
        case 'Q':
            if (!numbers(v, 4))
                return false;
            m_quad = at(v[0], v[1]);
            m_current = at(v[2], v[3]);
            m_path.quadTo(m_quad, m_current);
            return true;
        case 'T': {
            if (!numbers(v, 2))
                return false;
            const bool follows = previous == QLatin1Char('Q') || previous == QLatin1Char('T');
            // The mirrored point is stored, so a run of T commands mirrors it again each time.
            // Without a quadratic curve before it, the control point is the current point and the
            // piece is straight.
            m_quad = follows ? 2 * m_current - m_quad : m_current;
            m_current = at(v[0], v[1]);
            m_path.quadTo(m_quad, m_current);
            return true;
        }
        case 'A':
            // Radii, rotation and flags are read and not used.
            if (!numbers(v, 7))
                return false;
            m_current = at(v[5], v[6]);
            m_path.lineTo(m_current);
            return true;
        case 'Z':
            m_path.closeSubpath();
            // A relative command after Z measures from the start of the closed part, not from its
            // last drawn point.
            m_current = m_start;
            return true;
        default:
            return false;
        }
    }

    // A reference, so the text has to outlive the reader; readSvgPathData() creates and uses the
    // reader within one expression.
    const QString &m_s;
    qsizetype m_i = 0;
    QPainterPath m_path;
    QPointF m_current;
    QPointF m_start;
    // The last control point of C or S in absolute coordinates. Other commands leave it standing,
    // so the previous command decides whether it may be used; m_quad works the same way for Q and
    // T.
    QPointF m_cubic;
    QPointF m_quad;
};

} // namespace

QPainterPath readSvgPathData(const QString &data)
{
    return PathDataReader(data).read();
}

// Goes through the list from left to right, yet the rightmost function acts on a point first:
// "translate(10,0) scale(2)" takes (1,1) to (2,2) and then to (12,2). Unknown function names are
// passed over.
QTransform parseSvgTransform(const QString &text)
{
    static const QRegularExpression function(QStringLiteral("([a-zA-Z]+)\\s*\\(([^)]*)\\)"));
    static const QRegularExpression separator(QStringLiteral("[\\s,]+"));
    QTransform t;
    auto matches = function.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch m = matches.next();
        const QString name = m.captured(1).toLower();
        QList<double> args;
        for (const QString &part : m.captured(2).split(separator, Qt::SkipEmptyParts))
            args.append(plainNumber(part));
        // Each operation of QTransform acts on the coordinates before what
        // t already holds, as a function further right in the list does.
        if (name == QLatin1String("translate")) {
            t.translate(args.value(0, 0), args.value(1, 0));
        } else if (name == QLatin1String("scale")) {
            const double sx = args.value(0, 1);
            // A lone factor serves both axes, so "scale(2)" doubles the height too.
            t.scale(sx, args.value(1, sx));
        } else if (name == QLatin1String("rotate")) {
            const double angle = args.value(0, 0);
            if (args.size() >= 3) {
                // Turns about the given point; the last of the three calls acts first. With
                // "rotate(90 10 0)", (11,0) moves to (1,0), turns to (0,1) and moves back to
                // (10,1).
                t.translate(args.at(1), args.at(2));
                t.rotate(angle);
                t.translate(-args.at(1), -args.at(2));
            } else {
                t.rotate(angle);
            }
        } else if (name == QLatin1String("matrix")) {
            if (args.size() >= 6)
                t = QTransform(args.at(0), args.at(1), args.at(2), args.at(3), args.at(4), args.at(5)) * t;
        } else if (name == QLatin1String("skewx")) {
            // The tangent is the shift per unit of y: at 45 degrees it is 1, and (0,10) goes to
            // (10,10).
            if (!args.isEmpty())
                t.shear(std::tan(qDegreesToRadians(args.at(0))), 0);
        } else if (name == QLatin1String("skewy")) {
            if (!args.isEmpty())
                t.shear(0, std::tan(qDegreesToRadians(args.at(0))));
        }
    }
    return t;
}

QPainterPath readSvgPath(QIODevice &device)
{
    QPainterPath out;
    QList<QTransform> stack{QTransform()};
    QXmlStreamReader xml(&device);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString name = xml.name().toString().toLower();
            if (isSkipped(name)) {
                // This also consumes the end tag, so the branch for end elements does not see it
                // and the stack stays matched.
                xml.skipCurrentElement();
                continue;
            }
            const QXmlStreamAttributes attributes = xml.attributes();
            const QString transform = attributes.value(QLatin1String("transform")).toString();
            // The element's own transform stands on the left so that it acts first, followed by
            // those of the groups around it.
            const QTransform m = transform.isEmpty() ? stack.last() : parseSvgTransform(transform) * stack.last();
            if (name == QLatin1String("g") || name == QLatin1String("svg")) {
                // Pushed even when the group has no transform of its own, because its end tag
                // takes one entry off.
                stack.append(m);
                continue;
            }
            const QPainterPath shape = shapePath(name, attributes);
            if (!shape.isEmpty())
                out.addPath(m.map(shape));
        } else if (token == QXmlStreamReader::EndElement) {
            const QStringView name = xml.name();
            // The comparison ignores case as the lowered name above does, so pushes and pops
            // agree. The identity at the bottom stays, which keeps stack.last() valid.
            if ((name.compare(QLatin1String("g"), Qt::CaseInsensitive) == 0
                 || name.compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0)
                && stack.size() > 1)
                stack.removeLast();
        }
    }
    return out;
}

QPainterPath readSvgPath(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return QPainterPath();
    return readSvgPath(file);
}
