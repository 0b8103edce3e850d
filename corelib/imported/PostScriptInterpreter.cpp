#include "imported/PostScriptInterpreter.h"

#include "imported/PsOperatorTable.h"
#include "imported/PostScriptTokenizer.h"

#include <QLineF>

#include <cmath>
#include <vector>

namespace {

// Outlines smaller than this in both directions are specks, not drawing.
constexpr double kMinimumExtent = 0.01;
// Points this close count as the same point.
constexpr double kSamePoint = 0.0001;
// A curve whose quarter points lie this close to its chord is a line.
constexpr double kStraightness = 0.01;
// Real interpreters stop far below this; a file that piles up more operands
// without using them loses its deepest ones rather than exhausting memory.
constexpr size_t kMaxOperands = size_t(1) << 20;

struct PsValue
{
    enum Type : quint8 { Number, Text, OpenBracket };
    double number = 0.0;
    Type type = Number;
};

class PathPainting
{
public:
    void run(PostScriptScanner &scanner);
    ImportedPathList result;

private:
    void push(PsValue value);
    void takeOperands(int count, double *operands);
    void closeArray();
    void execute(const QString &name, int arity);
    bool pathOperator(const QString &name, const double *a);
    bool paintOperator(const QString &name);
    void paint(bool closeFirst, bool filled, bool closeAtEnd);
    QPainterPath toPainterPath() const;

    std::vector<PsValue> m_stack;
    std::vector<PathCommand> m_pending;
    QPointF m_current;
    bool m_hasCurrent = false;
};

void PathPainting::push(PsValue value)
{
    if (m_stack.size() >= kMaxOperands)
        m_stack.erase(m_stack.begin(), m_stack.begin() + kMaxOperands / 2);
    m_stack.push_back(value);
}

// Pops until count numbers are found, dropping texts on the way; missing
// numbers are zeros below the ones found. operands[0] is the deepest.
void PathPainting::takeOperands(int count, double *operands)
{
    int found = 0;
    while (found < count && !m_stack.empty()) {
        const PsValue value = m_stack.back();
        m_stack.pop_back();
        if (value.type == PsValue::Number)
            operands[count - 1 - found++] = value.number;
    }
    for (int k = 0; k < count - found; ++k)
        operands[k] = 0.0;
}

void PathPainting::closeArray()
{
    while (!m_stack.empty() && m_stack.back().type != PsValue::OpenBracket)
        m_stack.pop_back();
    if (!m_stack.empty())
        m_stack.pop_back();
    push({0.0, PsValue::Text});
}

void PathPainting::run(PostScriptScanner &scanner)
{
    const PsOperatorTable &table = psOperatorArity();
    PostScriptScanner::Token token;
    while (scanner.next(token)) {
        switch (token.kind) {
        case PsToken::Number:
            push({token.number, PsValue::Number});
            break;
        case PsToken::Literal:
        case PsToken::Procedure:
            push({0.0, token.text == "[" ? PsValue::OpenBracket : PsValue::Text});
            break;
        case PsToken::Delimiter:
            if (token.text == "]")
                closeArray();
            else
                push({0.0, PsValue::Text});
            break;
        default: {
            const QString name = QString::fromLatin1(token.text);
            const auto entry = table.constFind(name);
            if (entry == table.constEnd())
                m_stack.clear(); // an unknown word: its operands cannot be told
            else
                execute(name, entry.value());
            break;
        }
        }
    }
}

void PathPainting::execute(const QString &name, int arity)
{
    double a[6];
    takeOperands(arity, a);
    if (!pathOperator(name, a))
        paintOperator(name);
}

bool PathPainting::pathOperator(const QString &name, const double *a)
{
    const auto append = [this](char type, QPointF end, QPointF c1 = {}, QPointF c2 = {}) {
        m_pending.push_back({type, end, c1, c2});
    };
    if (name == QLatin1String("m") || name == QLatin1String("moveto")) {
        m_pending.clear();
        m_current = {a[0], a[1]};
        m_hasCurrent = true;
        append('M', m_current);
    } else if (name == QLatin1String("l") || name == QLatin1String("L") || name == QLatin1String("lineto")) {
        m_current = {a[0], a[1]};
        append('L', m_current);
    } else if (name == QLatin1String("c") || name == QLatin1String("C") || name == QLatin1String("curveto")) {
        m_current = {a[4], a[5]};
        append('C', m_current, {a[0], a[1]}, {a[2], a[3]});
    } else if (name == QLatin1String("v") || name == QLatin1String("V")) {
        if (m_hasCurrent)
            append('C', {a[2], a[3]}, m_current, {a[0], a[1]});
        m_current = {a[2], a[3]};
    } else if (name == QLatin1String("y") || name == QLatin1String("Y")) {
        m_current = {a[2], a[3]};
        append('C', m_current, {a[0], a[1]}, m_current);
    } else if (name == QLatin1String("h") || name == QLatin1String("closepath")) {
        append('H', {});
    } else if (name == QLatin1String("re")) {
        const double x = a[0], y = a[1], w = a[2], h = a[3];
        m_pending.clear();
        append('M', {x, y});
        append('L', {x + w, y});
        append('L', {x + w, y + h});
        append('L', {x, y + h});
        append('H', {});
        m_current = {x, y};
        m_hasCurrent = true;
    } else if (name == QLatin1String("n") || name == QLatin1String("newpath")) {
        m_pending.clear();
        m_hasCurrent = false;
    } else {
        return false;
    }
    return true;
}

bool PathPainting::paintOperator(const QString &name)
{
    if (name == QLatin1String("f") || name == QLatin1String("F") || name == QLatin1String("f*")
        || name == QLatin1String("fill") || name == QLatin1String("eofill"))
        paint(false, true, true);
    else if (name == QLatin1String("b") || name == QLatin1String("b*"))
        paint(true, true, true);
    else if (name == QLatin1String("B") || name == QLatin1String("B*"))
        paint(false, true, false);
    else if (name == QLatin1String("S") || name == QLatin1String("stroke"))
        paint(false, false, true);
    else if (name == QLatin1String("s"))
        paint(true, false, true);
    else
        return false;
    return true;
}

void PathPainting::paint(bool closeFirst, bool filled, bool closeAtEnd)
{
    if (!m_pending.empty()) {
        if (closeFirst)
            m_pending.push_back({'H', {}, {}, {}});
        QPainterPath path = toPainterPath();
        if (closeAtEnd)
            path.closeSubpath();
        const QRectF bounds = path.boundingRect();
        if (bounds.width() >= kMinimumExtent || bounds.height() >= kMinimumExtent)
            result.append({path, filled});
    }
    m_pending.clear();
    m_hasCurrent = false;
}

bool samePoint(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < kSamePoint && std::abs(a.y() - b.y()) < kSamePoint;
}

// Distance of the curve point at t from the chord point at t.
double chordDeviation(QPointF p, QPointF c1, QPointF c2, QPointF q, double t)
{
    const double s = 1.0 - t;
    const QPointF curve = s * s * s * p + 3 * s * s * t * c1 + 3 * s * t * t * c2 + t * t * t * q;
    return QLineF(curve, p + t * (q - p)).length();
}

bool finitePoint(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

QPainterPath PathPainting::toPainterPath() const
{
    QPainterPath path;
    QPointF last(0, 0);
    bool begun = false;
    const auto lineOrMove = [&](QPointF to) {
        if (begun) {
            path.lineTo(to);
        } else {
            path.moveTo(to);
            begun = true;
        }
    };
    for (const PathCommand &command : m_pending) {
        const QPointF end(command.end.x(), -command.end.y());
        // Sums of huge operands may overflow; such a point cannot be drawn.
        if (command.type != 'H' && !finitePoint(end))
            continue;
        switch (command.type) {
        case 'M':
            path.moveTo(end);
            begun = true;
            last = end;
            break;
        case 'L':
            if (!samePoint(end, last))
                lineOrMove(end);
            last = end;
            break;
        case 'H':
            path.closeSubpath();
            break;
        case 'C': {
            if (QLineF(last, end).length() < kSamePoint)
                break;
            const QPointF c1(command.control1.x(), -command.control1.y());
            const QPointF c2(command.control2.x(), -command.control2.y());
            if (chordDeviation(last, c1, c2, end, 0.25) < kStraightness
                && chordDeviation(last, c1, c2, end, 0.75) < kStraightness) {
                lineOrMove(end);
            } else {
                if (!begun) {
                    path.moveTo(c1);
                    begun = true;
                }
                path.cubicTo(c1, c2, end);
            }
            last = end;
            break;
        }
        default:
            break;
        }
    }
    return path;
}

} // namespace

ImportedPathList runPostScript(QByteArrayView program)
{
    QByteArrayView drawing = program;
    const qsizetype setupEnd = program.indexOf("%%EndSetup");
    if (setupEnd >= 0) {
        qsizetype stop = program.indexOf("%%PageTrailer", setupEnd);
        if (stop < 0)
            stop = program.indexOf("%%EOF", setupEnd);
        drawing = program.sliced(setupEnd, (stop < 0 ? program.size() : stop) - setupEnd);
    }
    PostScriptScanner scanner(drawing);
    PathPainting painting;
    painting.run(scanner);
    return painting.result;
}
