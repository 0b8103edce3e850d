/*
 * Runs the drawing part of a PostScript program and gathers the outlines it paints. runPostScript
 * cuts out the marked drawing and hands a scanner to PathPainting::run, which stacks operands and
 * passes each known word to execute. That takes the operands off and either extends m_pending or
 * calls paint, which turns the pending commands into a QPainterPath, charges the budget and
 * appends to result. Points keep their program coordinates until toPainterPath negates y. Once
 * m_stopped is set, result is empty and the loop ends.
 */
#include "imported/PostScriptInterpreter.h"

#include "imported/PsOperatorTable.h"
#include "imported/PostScriptTokenizer.h"
#include "imported/DecodeBudget.h"
#include "imported/ImportText.h"

#include <QHash>
#include <QLineF>

#include <cmath>
#include <vector>

namespace {

using ImportText::MinimumExtent;
// Points this close count as the same point.
constexpr double kSamePoint = 0.0001;
// A curve whose quarter points lie this close to its chord is a line.
constexpr double kStraightness = 0.01;
// Real interpreters stop far below this; a file that piles up more operands
// without using them loses its deepest ones rather than exhausting memory.
constexpr size_t kMaxOperands = size_t(1) << 20;

// What an operator of the table does beyond consuming its operands.
enum class Effect : quint8 {
    None, MoveTo, LineTo, CurveTo, CurveFromCurrent, CurveToEnd, Close, Rectangle, NewPath,
    // These five differ only in the flags execute hands to paint: close first, filled, close at
    // the end.
    Fill, CloseFill, FillOpen, Stroke, CloseStroke
};

// An entry with Effect::None still costs its operands, which is the point of listing operators
// that draw nothing.
struct OperatorEntry
{
    int arity = 0;
    Effect effect = Effect::None;
};

// Case matters: "S" strokes the path as it stands, "s" closes it first. OperatorLookup asks only
// for names in the arity table, so a name added here alone is never reached, and one added there
// alone consumes operands without acting.
Effect effectOf(const QString &name)
{
    static const QHash<QString, Effect> effects {
        {QStringLiteral("m"), Effect::MoveTo}, {QStringLiteral("moveto"), Effect::MoveTo},
        {QStringLiteral("l"), Effect::LineTo}, {QStringLiteral("L"), Effect::LineTo},
        {QStringLiteral("lineto"), Effect::LineTo},
        {QStringLiteral("c"), Effect::CurveTo}, {QStringLiteral("C"), Effect::CurveTo},
        {QStringLiteral("curveto"), Effect::CurveTo},
        {QStringLiteral("v"), Effect::CurveFromCurrent}, {QStringLiteral("V"), Effect::CurveFromCurrent},
        {QStringLiteral("y"), Effect::CurveToEnd}, {QStringLiteral("Y"), Effect::CurveToEnd},
        {QStringLiteral("h"), Effect::Close}, {QStringLiteral("closepath"), Effect::Close},
        {QStringLiteral("re"), Effect::Rectangle},
        {QStringLiteral("n"), Effect::NewPath}, {QStringLiteral("newpath"), Effect::NewPath},
        {QStringLiteral("f"), Effect::Fill}, {QStringLiteral("F"), Effect::Fill}, {QStringLiteral("f*"), Effect::Fill},
        {QStringLiteral("fill"), Effect::Fill}, {QStringLiteral("eofill"), Effect::Fill},
        {QStringLiteral("b"), Effect::CloseFill}, {QStringLiteral("b*"), Effect::CloseFill},
        {QStringLiteral("B"), Effect::FillOpen}, {QStringLiteral("B*"), Effect::FillOpen},
        {QStringLiteral("S"), Effect::Stroke}, {QStringLiteral("stroke"), Effect::Stroke},
        {QStringLiteral("s"), Effect::CloseStroke},
    };
    return effects.value(name, Effect::None);
}

// The operator table keyed by the bytes of the name, so that a token needs
// no conversion to be looked up; built once from psOperatorArity().
class OperatorLookup
{
public:
    OperatorLookup()
    {
        const PsOperatorTable &table = psOperatorArity();
        m_names.reserve(table.size());
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            // The bytes must be stored before a view of them becomes a key; a view of the
            // temporary would dangle. The list may move its QByteArray objects, but their heap
            // buffers stay where they are.
            m_names.append(it.key().toLatin1());
            m_entries.insert(QByteArrayView(m_names.last()), {it.value(), effectOf(it.key())});
        }
    }

    // Null for an unknown word. The pointer leads into the hash and stays valid because nothing is
    // inserted after construction.
    const OperatorEntry *find(QByteArrayView name) const
    {
        const auto it = m_entries.constFind(name);
        return it == m_entries.constEnd() ? nullptr : &it.value();
    }

    static const OperatorLookup &instance()
    {
        static const OperatorLookup lookup;
        return lookup;
    }

private:
    QList<QByteArray> m_names; // the storage the keys view into
    QHash<QByteArrayView, OperatorEntry> m_entries;
};

// Only numbers keep a value. A string, array or procedure is a placeholder that fills one stack
// slot and is skipped when numbers are wanted; OpenBracket tells closeArray where to stop.
struct PsValue
{
    enum Type : quint8 { Number, Text, OpenBracket };
    double number = 0.0;
    Type type = Number;
};

// The state of one run; result is read when run has returned. The budget is held by reference and
// must outlive the object.
class PathPainting
{
public:
    explicit PathPainting(DecodeBudget &budget) : m_budget(budget) {}
    void run(PostScriptScanner &scanner);
    ImportedPathList result;

private:
    void push(PsValue value);
    void takeOperands(int count, double *operands);
    void closeArray();
    void execute(const OperatorEntry &op);
    void paint(bool closeFirst, bool filled, bool closeAtEnd);
    QPainterPath toPainterPath() const;

    std::vector<PsValue> m_stack;
    void spend(qint64 bytes);

    DecodeBudget &m_budget;
    bool m_stopped = false;
    // The path being built. moveto and re clear it before they append, so it holds at most one
    // 'M', and that one stands first.
    std::vector<PathCommand> m_pending;
    QPointF m_current;
    // Set by moveto and re, dropped by newpath and by painting. Only CurveFromCurrent reads it.
    bool m_hasCurrent = false;
};

void PathPainting::push(PsValue value)
{
    // At 1,048,576 entries the deepest 524,288 go in one step, so the costly shift of the rest
    // happens once in half a million pushes, not at each one.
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
        // The top of the stack is the last operand, so filling runs backwards: for "10 20 l", 20
        // goes to operands[1], then 10 to operands[0]. With only 20 on the stack, operands[0]
        // becomes 0.
        if (value.type == PsValue::Number)
            operands[count - 1 - found++] = value.number;
    }
    for (int k = 0; k < count - found; ++k)
        operands[k] = 0.0;
}

// An array counts as one operand, so its elements and the bracket give way to a single
// placeholder. With no bracket on the stack everything goes, and the placeholder is all that
// remains.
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
    const OperatorLookup &operators = OperatorLookup::instance();
    PostScriptScanner::Token token;
    for (qint64 count = 1; !m_stopped && scanner.next(token); ++count) {
        // Progress is reported once per 65,536 tokens, which keeps the check cheap. When the
        // budget is gone, the outlines found so far are dropped too, so no partial drawing gets
        // out.
        if (count % 65536 == 0) {
            m_budget.noteRead(scanner.position(), scanner.size());
            if (m_budget.exceeded()) {
                m_stopped = true;
                result.clear();
                break;
            }
        }
        switch (token.kind) {
        case PsToken::Number:
            push({token.number, PsValue::Number});
            break;
        case PsToken::Literal:
        case PsToken::Procedure:
            // Of the literals only a lone "[" marks the stack. A whole procedure is a mere
            // placeholder, so the operators inside it do not run.
            push({0.0, token.text == "[" ? PsValue::OpenBracket : PsValue::Text});
            break;
        case PsToken::Delimiter:
            if (token.text == "]")
                closeArray();
            else
                push({0.0, PsValue::Text});
            break;
        default:
            // A "/name" arrives here as well; the table has no names with a slash, so it clears
            // the stack like any unknown word.
            if (const OperatorEntry *op = operators.find(token.text))
                execute(*op);
            else
                m_stack.clear(); // an unknown word: its operands cannot be told
            break;
        }
    }
}

void PathPainting::execute(const OperatorEntry &op)
{
    // Six is the highest count in the operator table; a larger one would write past this array.
    // Each case below reads only the elements its operators' count fills.
    double a[6];
    takeOperands(op.arity, a);
    const auto append = [this](char type, QPointF end, QPointF c1 = {}, QPointF c2 = {}) {
        m_pending.push_back({type, end, c1, c2});
        // A path that is never painted grows too: look at it now and then.
        if (m_pending.size() % 65536 == 0 && !m_budget.fits(qint64(m_pending.size() * sizeof(PathCommand))))
            spend(0);
    };
    switch (op.effect) {
    case Effect::MoveTo:
        m_pending.clear();
        m_current = {a[0], a[1]};
        m_hasCurrent = true;
        append('M', m_current);
        break;
    case Effect::LineTo:
        m_current = {a[0], a[1]};
        append('L', m_current);
        break;
    case Effect::CurveTo:
        m_current = {a[4], a[5]};
        // The program writes both control points before the end, while append takes the end first:
        // a[4] and a[5] are the end.
        append('C', m_current, {a[0], a[1]}, {a[2], a[3]});
        break;
    case Effect::CurveFromCurrent:
        // The first control point is the current point, so the curve is appended before m_current
        // moves. Without a current point no curve is added, but its end is still remembered.
        if (m_hasCurrent)
            append('C', {a[2], a[3]}, m_current, {a[0], a[1]});
        m_current = {a[2], a[3]};
        break;
    case Effect::CurveToEnd:
        // The second control point coincides with the end, so m_current is moved first and then
        // serves as both.
        m_current = {a[2], a[3]};
        append('C', m_current, {a[0], a[1]}, m_current);
        break;
    case Effect::Close:
        append('H', {});
        break;
    case Effect::Rectangle: {
        // "10 20 30 40 re" gives a move to (10, 20), lines to (40, 20), (40, 60) and (10, 60), and
        // a close. The current point returns to the first corner.
        const double x = a[0], y = a[1], w = a[2], h = a[3];
        m_pending.clear();
        append('M', {x, y});
        append('L', {x + w, y});
        append('L', {x + w, y + h});
        append('L', {x, y + h});
        append('H', {});
        m_current = {x, y};
        m_hasCurrent = true;
        break;
    }
    case Effect::NewPath:
        m_pending.clear();
        m_hasCurrent = false;
        break;
    case Effect::Fill:
        paint(false, true, true);
        break;
    case Effect::CloseFill:
        paint(true, true, true);
        break;
    case Effect::FillOpen:
        // The only painting case that leaves the path's end open.
        paint(false, true, false);
        break;
    case Effect::Stroke:
        paint(false, false, true);
        break;
    case Effect::CloseStroke:
        paint(true, false, true);
        break;
    case Effect::None:
        break;
    }
}

// Clearing result along with setting m_stopped keeps an exhausted run empty. A caller must test
// m_stopped before it appends again, as paint does.
void PathPainting::spend(qint64 bytes)
{
    if (m_budget.exceeded() || !m_budget.take(bytes)) {
        m_stopped = true;
        result.clear();
    }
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
        // One side is enough: a horizontal line has no height but is kept. A path too small both
        // ways is dropped without being charged.
        if (bounds.width() >= MinimumExtent || bounds.height() >= MinimumExtent) {
            spend(DecodeBudget::pathBytes(path.elementCount()));
            if (!m_stopped)
                result.append({path, filled});
        }
    }
    // Painting uses the path up even when nothing was kept, so the next operators start afresh.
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
    // The cubic Bézier formula. At t = 0.25 the weights of p, c1, c2 and q are 0.421875, 0.421875,
    // 0.140625 and 0.015625. The result is compared with the chord at the same t, so unevenly
    // spaced control points count as deviation even when they lie on the chord.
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
    // QPainterPath would start a line on an empty path from the origin; here the first end becomes
    // the start instead.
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
            // last advances even when the line is skipped. The next line drawn still starts at the
            // path's own last point, so no gap opens.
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
            // Two samples are needed, and not the middle: a symmetric S-shaped curve crosses its
            // chord at t = 0.5 and would pass for a line there.
            if (chordDeviation(last, c1, c2, end, 0.25) < kStraightness
                && chordDeviation(last, c1, c2, end, 0.75) < kStraightness) {
                lineOrMove(end);
            } else {
                // A curve with nothing before it starts at its first control point.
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

ImportedPathList runPostScript(QByteArrayView program, DecodeBudget *budget)
{
    DecodeBudget local;
    QByteArrayView drawing = program;
    const qsizetype setupEnd = program.indexOf("%%EndSetup");
    if (setupEnd >= 0) {
        // Searching from setupEnd ignores markers before it, so the length below cannot turn
        // negative. The first "%%PageTrailer" wins; "%%EOF" is tried only without one, and the end
        // of the program without either.
        qsizetype stop = program.indexOf("%%PageTrailer", setupEnd);
        if (stop < 0)
            stop = program.indexOf("%%EOF", setupEnd);
        // The slice begins with the marker itself, which the scanner skips as a comment.
        drawing = program.sliced(setupEnd, (stop < 0 ? program.size() : stop) - setupEnd);
    }
    PostScriptScanner scanner(drawing);
    // Both branches are lvalues, so the painting refers to the caller's budget itself and its
    // charges reach the caller.
    PathPainting painting(budget ? *budget : local);
    painting.run(scanner);
    return painting.result;
}
