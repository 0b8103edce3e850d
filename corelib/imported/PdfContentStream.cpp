/*
 * Interprets the path operators of a PDF content stream and collects the painted outlines with the
 * Y axis pointing down. The tokenizer yields bare words; numbers go to ContentRun as operands, and
 * other words are executed as operators on them. Construction operators map their points through
 * the current matrix into m_path, and a painting operator moves that path to the result once the
 * budget has paid for it. When the budget runs out, the run stops and the result is emptied.
 * Outlines too small to matter are removed at the end.
 */
#include "imported/PdfContentStream.h"

#include "imported/PostScriptTokenizer.h"
#include "imported/DecodeBudget.h"
#include "imported/ImportText.h"

#include <QTransform>

#include <array>
#include <cmath>
#include <vector>

namespace {

using ImportText::MinimumExtent;
// Deeper "q" nesting than any real content uses; saves past it are counted
// but hold no matrix, so a stream of "q" cannot exhaust memory.
constexpr size_t kMaxSavedMatrices = 4096;

// NUL separates words here, which the helpers in ImportText do not allow for.
bool isPdfSpace(char c)
{
    return c == '\0' || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

bool isPdfDelimiter(char c)
{
    switch (c) {
    case '%': case '(': case ')': case '/': case '<': case '>': case '[': case ']': case '{': case '}':
        return true;
    default:
        return false;
    }
}

// Splits content into its regular tokens: strings, names, dictionaries'
// first ">" parts, comments and delimiters are passed over.
class PdfTokenizer
{
public:
    // Keeps a view only, and the tokens are slices of it, so the content has to outlive both.
    explicit PdfTokenizer(QByteArrayView text) : m_text(text) {}

    bool next(QByteArrayView &token)
    {
        const qsizetype n = m_text.size();
        while (m_pos < n) {
            const char c = m_text[m_pos];
            if (isPdfSpace(c)) {
                ++m_pos;
            } else if (c == '%') {
                qsizetype end = m_pos;
                while (end < n && m_text[end] != '\n' && m_text[end] != '\r')
                    ++end;
                if (end >= n)
                    return stop();
                m_pos = end;
            } else if (c == '(') {
                if (!skipString())
                    return stop();
            } else if (c == '<') {
                if (m_pos + 1 < n && m_text[m_pos + 1] == '<') {
                    // Steps over one "<" only. In "<</MCID 0>>" the second one is then taken as
                    // the start of a hex string and skipped up to the first ">", so the 0 inside
                    // never becomes an operand; the last ">" goes as a delimiter.
                    ++m_pos;
                } else {
                    const qsizetype close = m_text.indexOf('>', m_pos + 1);
                    m_pos = close < 0 ? n : close + 1;
                }
            } else if (c == '/') {
                // The whole name goes, so that "/F1" is not mistaken for an operator.
                m_pos = wordEnd(m_pos + 1);
            } else if (isPdfDelimiter(c)) {
                // Brackets vanish but their contents do not: "[3 2] 0 d" yields 3, 2, 0 and "d",
                // and executing "d" clears the three operands.
                ++m_pos;
            } else {
                const qsizetype end = wordEnd(m_pos + 1);
                token = m_text.sliced(m_pos, end - m_pos);
                m_pos = end;
                return true;
            }
        }
        return false;
    }

private:
    bool stop()
    {
        m_pos = m_text.size();
        return false;
    }

    qsizetype wordEnd(qsizetype from) const
    {
        while (from < m_text.size() && !isPdfSpace(m_text[from]) && !isPdfDelimiter(m_text[from]))
            ++from;
        return from;
    }

    // Nesting is counted, not stacked: depth is a number however deep.
    bool skipString()
    {
        // The opening "(" is counted by the loop itself: "(a(b)c)" runs through depths 1, 2, 1 and
        // 0, and the string ends at 0.
        qint64 depth = 0;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            if (c == '\\') {
                // The escaped byte is skipped unseen, so "\)" does not close the string. This may
                // step past the end of the text; the loop then ends and stop() puts the position
                // back to the size.
                m_pos += 2;
                continue;
            }
            ++m_pos;
            if (c == '(') {
                ++depth;
            } else if (c == ')' && --depth == 0) {
                return true;
            }
        }
        return false;
    }

    QByteArrayView m_text;
    qsizetype m_pos = 0;
};

struct Matrix
{
    // The defaults flip the Y axis. With f set to the page height by ContentRun, say 800, y = 0
    // maps to 800 and y = 800 to 0.
    double a = 1, b = 0, c = 0, d = -1, e = 0, f = 0;

    QPointF map(double x, double y) const { return {a * x + c * y + e, b * x + d * y + f}; }

    // This matrix becomes m x this.
    void prepend(const double *m)
    {
        // The copy is needed because the fields are overwritten while later lines still read them.
        // On an 800 high page, "2 0 0 2 10 20 cm" gives a = 2, d = -2, e = 10 and f = 780, so the
        // point (1, 1) lands on (12, 778).
        const Matrix old = *this;
        a = m[0] * old.a + m[1] * old.c;
        b = m[0] * old.b + m[1] * old.d;
        c = m[2] * old.a + m[3] * old.c;
        d = m[2] * old.b + m[3] * old.d;
        e = m[4] * old.a + m[5] * old.c + old.e;
        f = m[4] * old.b + m[5] * old.d + old.f;
    }
};

class ContentRun
{
public:
    ContentRun(double pageHeight, ImportedPathList &result, DecodeBudget &budget)
        : m_result(result), m_budget(budget)
    {
        m_ctm.f = pageHeight;
    }

    bool stopped() const { return m_stopped; }

    void operand(double value)
    {
        // Operators read at most six operands from the top and the stack is
        // emptied after each, so the six latest are all that can matter.
        m_operands[m_count % kKept] = value;
        ++m_count;
    }

    void execute(QByteArrayView op);

private:
    static constexpr size_t kKept = 6;

    // The last n operands in push order, or false when fewer were pushed.
    bool operands(int n, double *out) const
    {
        if (m_count < size_t(n))
            return false;
        for (int k = 0; k < n; ++k)
            out[k] = m_operands[(m_count - n + k) % kKept];
        return true;
    }

    // A path already begun is left alone, so a later "m" or "re" adds a subpath to it and an
    // outline stays in one piece with its holes.
    void start()
    {
        if (!m_started) {
            m_path = QPainterPath();
            m_started = true;
        }
    }

    void paint(bool close, bool filled)
    {
        if (!m_started)
            return;
        if (close)
            m_path.closeSubpath();
        // Paid for before the append, so that the list does not grow by a path the budget refuses.
        if (!spend(DecodeBudget::pathBytes(m_path.elementCount())))
            return;
        m_result.append({m_path, filled});
        m_path = QPainterPath();
        m_started = false;
    }

    // Besides stopping the run, a refusal empties the caller's whole list, so no partial drawing
    // is handed back.
    bool spend(qint64 bytes)
    {
        if (m_budget.exceeded() || !m_budget.take(bytes)) {
            m_stopped = true;
            m_result.clear();
        }
        return !m_stopped;
    }

    ImportedPathList &m_result;
    DecodeBudget &m_budget;
    bool m_stopped = false;
    static constexpr int kPathCheckStep = 65536;
    int m_nextPathCheck = kPathCheckStep;
    Matrix m_ctm;
    std::vector<Matrix> m_saved;
    size_t m_unsavedDepth = 0;
    std::array<double, kKept> m_operands {};
    size_t m_count = 0;
    QPainterPath m_path;
    bool m_started = false;
};

// Maps operand pairs through the matrix; false when a point leaves the
// range of finite numbers, which no path can hold.
bool mapAll(const Matrix &ctm, const double *v, int pairs, QPointF *out)
{
    // All points are checked before the caller touches its path, so an operator with one bad point
    // adds nothing at all. On false, out may be partly filled.
    for (int k = 0; k < pairs; ++k) {
        out[k] = ctm.map(v[2 * k], v[2 * k + 1]);
        if (!std::isfinite(out[k].x()) || !std::isfinite(out[k].y()))
            return false;
    }
    return true;
}

void ContentRun::execute(QByteArrayView op)
{
    double v[8];
    QPointF p[4];
    // Gives a path that has not begun a starting point; it does nothing once one is under way.
    const auto startAt = [this](QPointF point) {
        if (!m_started) {
            start();
            m_path.moveTo(point);
        }
    };
    if (op == "m") {
        if (operands(2, v) && mapAll(m_ctm, v, 1, p)) {
            start();
            m_path.moveTo(p[0]);
        }
    } else if (op == "l") {
        if (operands(2, v) && mapAll(m_ctm, v, 1, p)) {
            if (m_started)
                m_path.lineTo(p[0]);
            else
                startAt(p[0]);
        }
    } else if (op == "c") {
        if (operands(6, v) && mapAll(m_ctm, v, 3, p)) {
            startAt(p[0]);
            m_path.cubicTo(p[0], p[1], p[2]);
        }
    } else if (op == "v") {
        if (operands(4, v) && mapAll(m_ctm, v, 2, p)) {
            // This position has already been through the matrix and must not be mapped again. It
            // is read before startAt, which may move it, and serves as the first control point.
            const QPointF from = m_path.currentPosition();
            startAt(p[1]);
            m_path.cubicTo(from, p[0], p[1]);
        }
    } else if (op == "y") {
        if (operands(4, v) && mapAll(m_ctm, v, 2, p)) {
            startAt(p[0]);
            // The end point doubles as the second control point.
            m_path.cubicTo(p[0], p[1], p[1]);
        }
    } else if (op == "re") {
        if (operands(4, v)) {
            const double x = v[0], y = v[1], w = v[2], h = v[3];
            // "10 20 30 40 re" gives the corners (10, 20), (40, 20), (40, 60) and (10, 60). They
            // are mapped one by one because a rotating or skewing matrix turns the rectangle into
            // another shape.
            const double corners[8] = {x, y, x + w, y, x + w, y + h, x, y + h};
            if (mapAll(m_ctm, corners, 4, p)) {
                start();
                m_path.moveTo(p[0]);
                m_path.lineTo(p[1]);
                m_path.lineTo(p[2]);
                m_path.lineTo(p[3]);
                m_path.closeSubpath();
            }
        }
    } else if (op == "h") {
        if (m_started)
            m_path.closeSubpath();
    } else if (op == "f" || op == "F" || op == "f*" || op == "b" || op == "b*") {
        paint(true, true);
    } else if (op == "B" || op == "B*") {
        paint(false, true);
    } else if (op == "S") {
        paint(false, false);
    } else if (op == "s") {
        paint(true, false);
    } else if (op == "n") {
        m_path = QPainterPath();
        m_started = false;
    } else if (op == "cm") {
        if (operands(6, v))
            m_ctm.prepend(v);
    } else if (op == "q") {
        // Of 4098 nested "q", the last two are only counted. The first two "Q" then lower that
        // count and leave the matrix as it is, and the third restores a saved one, so pairs stay
        // matched.
        if (m_saved.size() < kMaxSavedMatrices && m_unsavedDepth == 0)
            m_saved.push_back(m_ctm);
        else
            ++m_unsavedDepth;
    } else if (op == "Q") {
        if (m_unsavedDepth > 0) {
            --m_unsavedDepth;
        } else if (!m_saved.empty()) {
            m_ctm = m_saved.back();
            m_saved.pop_back();
        }
    }
    // Operators not handled above end here too, so their operands cannot leak into the next one.
    m_count = 0;
    // A path that is never painted grows too: look at it now and then.
    if (!m_started) {
        m_nextPathCheck = kPathCheckStep;
    } else if (m_path.elementCount() >= m_nextPathCheck) {
        // The next look comes 65536 elements later, which spares working out the size at every
        // operator: a path checked at 65536 is checked again at 131072.
        m_nextPathCheck = m_path.elementCount() + kPathCheckStep;
        if (!m_budget.fits(DecodeBudget::pathBytes(m_path.elementCount())))
            spend(0);
    }
}

} // namespace

void runPdfContentStream(QByteArrayView content, double pageHeight, ImportedPathList &result, DecodeBudget *budget)
{
    // Serves when the caller brings no budget; a budget passed in is charged directly, so what was
    // taken from it earlier counts against this run.
    DecodeBudget local;
    ContentRun run(pageHeight, result, budget ? *budget : local);
    PdfTokenizer tokenizer(content);
    QByteArrayView token;
    while (!run.stopped() && tokenizer.next(token)) {
        double value = 0.0;
        if (readPostScriptNumber(token, value))
            run.operand(value);
        else
            run.execute(token);
    }
    // A path built but never painted is dropped with the run.
    result.removeIf([](const ImportedPath &item) {
        const QRectF bounds = item.path.boundingRect();
        return bounds.width() < MinimumExtent && bounds.height() < MinimumExtent;
    });
}
