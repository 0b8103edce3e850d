/*
 * Builds one painter path from the drawing operators in a PDF or PostScript file. readAiPathData
 * chooses the format by the marker that comes first. PDF streams are cut out, inflated under a
 * common bound and parsed one by one; PostScript is parsed as plain text. Both parsers use the
 * same tokenizer, gather numbers in Operands, and let each operator use them to drive a
 * PathBuilder, which adds to the output. The y axis is negated on the way, since it points up in
 * these formats and down in Qt. Damaged input gives whatever path could be collected, not an
 * error.
 */
#include "GeneralWidget/ResLibrary/AiThumbReader.h"

#include "GeneralWidget/ResLibrary/ThumbInput.h"

#include <QTransform>

#include <zlib.h>

#include <array>
#include <charconv>

namespace {

// Inflating stops here for one stream and for the whole file: the streams
// come from any file in the library folder, and thumbnails are made while
// the list is painted.
constexpr qint64 inflateBound = 64ll * 1024 * 1024;

// PDF allows 28 levels; deeper saves are counted but not kept.
constexpr int maxSavedMatrices = 256;

// Operands of the last operator; no operator takes more than six, so older
// ones are dropped rather than kept without bound.
class Operands
{
public:
    void push(double value)
    {
        // A full store shifts down by one place: pushing 7 onto 1 to 6 leaves 2 to 7. Copying
        // forward is valid here because the target lies before the source.
        if (m_count == int(m_values.size())) {
            std::copy(m_values.begin() + 1, m_values.end(), m_values.begin());
            --m_count;
        }
        m_values[m_count++] = value;
    }
    void clear() { m_count = 0; }
    // Must be asked before at(), which does not check its index. Counting from the end means
    // surplus operands in front are ignored: with 2 to 7 stored, at(2, 0) is 6.
    bool has(int n) const { return m_count >= n; }
    // The i-th of the last n operands, in the order they were written.
    double at(int n, int i) const { return m_values[m_count - n + i]; }

private:
    std::array<double, 6> m_values{};
    int m_count = 0;
};

// The path being built and what it adds to the output when painted.
class PathBuilder
{
public:
    // Keeps a reference to the output, which must outlive the builder.
    explicit PathBuilder(QPainterPath &out)
        : m_out(out)
    {
    }

    void moveTo(const QPointF &p)
    {
        m_path.clear(); // keeps its memory for the next path
        m_path.moveTo(p);
        m_hasPoint = true;
    }
    void lineTo(const QPointF &p)
    {
        // Without a current point QPainterPath would draw from the origin, so the line's end
        // becomes the start of a path instead.
        if (m_hasPoint)
            m_path.lineTo(p);
        else
            moveTo(p);
    }
    void curveTo(const QPointF &c1, const QPointF &c2, const QPointF &end)
    {
        // As for a line, a curve with no start leaves only its end point.
        if (m_hasPoint)
            m_path.cubicTo(c1, c2, end);
        else
            moveTo(end);
    }
    QPointF current() const { return m_path.currentPosition(); }
    bool hasPoint() const { return m_hasPoint; }
    void rectangle(const QPointF &a, const QPointF &b, const QPointF &c, const QPointF &d)
    {
        moveTo(a);
        m_path.lineTo(b);
        m_path.lineTo(c);
        m_path.lineTo(d);
        m_path.closeSubpath();
    }
    void close()
    {
        if (m_hasPoint)
            m_path.closeSubpath();
    }
    void discard()
    {
        m_path.clear(); // keeps its memory for the next path
        m_hasPoint = false;
    }
    void paint(bool closeFirst)
    {
        // A path holding just a moveTo counts as empty and adds nothing. Discarding it after
        // painting keeps finish() from adding the same path twice.
        if (m_hasPoint) {
            if (closeFirst)
                m_path.closeSubpath();
            if (!m_path.isEmpty())
                m_out.addPath(m_path);
        }
        discard();
    }
    // Called once at the end of the text, so that a last path with no painting operator still
    // reaches the output.
    void finish()
    {
        if (m_hasPoint && !m_path.isEmpty())
            m_out.addPath(m_path);
    }

private:
    QPainterPath &m_out;
    QPainterPath m_path;
    bool m_hasPoint = false;
};

// The two token grammars differ only in their sets of delimiters.
enum class Dialect { Pdf, PostScript };

bool isSpace(char c, Dialect dialect)
{
    return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ' || (c == '\0' && dialect == Dialect::Pdf);
}

bool endsOperator(char c, Dialect dialect)
{
    if (isSpace(c, dialect))
        return true;
    switch (c) {
    case '(': case ')': case '{': case '}': case '[': case ']': case '<': case '>': case '/':
        return true;
    case '%':
        return dialect == Dialect::Pdf;
    default:
        return false;
    }
}

bool endsName(char c, Dialect dialect)
{
    if (dialect == Dialect::PostScript)
        return isSpace(c, dialect) || c == '(' || c == ')';
    return endsOperator(c, dialect);
}

// Calls onNumber(double) and onOperator(QByteArray) for the tokens of text;
// every step takes at least one byte, so any input ends.
template<typename NumberFn, typename OperatorFn, typename ClearFn>
void tokenize(const QByteArray &text, Dialect dialect, NumberFn onNumber, OperatorFn onOperator, ClearFn onClear)
{
    const qsizetype n = text.size();
    const char *s = text.constData();
    qsizetype i = 0;
    auto digitsFrom = [&](qsizetype j) {
        while (j < n && s[j] >= '0' && s[j] <= '9')
            ++j;
        return j;
    };
    while (i < n) {
        const char c = s[i];
        if (isSpace(c, dialect)) {
            ++i;
        } else if (c == '%') {
            const qsizetype end = text.indexOf('\n', i);
            i = end < 0 ? n : end + 1;
        } else if (c == '(') {
            // Parentheses nest inside a string, and a backslash takes the next byte with it, so an
            // escaped bracket does not change the depth. The step may leave i one past n, which
            // the loops' i < n tests allow for.
            int depth = 0;
            for (; i < n; ++i) {
                if (s[i] == '\\') {
                    ++i;
                } else if (s[i] == '(') {
                    ++depth;
                } else if (s[i] == ')' && --depth == 0) {
                    ++i;
                    break;
                }
            }
        } else if (c == '<' && dialect == Dialect::Pdf && i + 1 < n && s[i + 1] == '<') {
            // The whole dictionary is skipped, inner ones included, so its numbers do not become
            // operands. For << /A << /B 1 >> >> the depth goes 1, 2, 1, 0. This branch must come
            // before the one for a single <, which would stop at the first >.
            int depth = 0;
            while (i < n) {
                if (i + 1 < n && s[i] == '<' && s[i + 1] == '<') {
                    ++depth;
                    i += 2;
                } else if (i + 1 < n && s[i] == '>' && s[i + 1] == '>') {
                    i += 2;
                    if (--depth == 0)
                        break;
                } else {
                    ++i;
                }
            }
        } else if (c == '<') {
            const qsizetype end = text.indexOf('>', i + 1);
            i = end < 0 ? n : end + 1;
        } else if (c == '[' || c == ']' || (dialect == Dialect::PostScript && (c == '{' || c == '}'))) {
            // Numbers inside an array must not reach the next operator: in [3 2] 0 d only the 0 is
            // left when d arrives.
            onClear();
            ++i;
        } else if (c == '/') {
            // The name is passed over without a callback; operands already gathered stay.
            ++i;
            while (i < n && !endsName(s[i], dialect))
                ++i;
        } else if (c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9')) {
            // A number ends where its form ends, with no space needed: 12-5 reads as 12 and -5,
            // and 1.2.3 as 1.2 and .3.
            const qsizetype start = i;
            if (c == '+' || c == '-')
                ++i;
            qsizetype j = digitsFrom(i);
            bool anyDigit = j > i;
            if (j < n && s[j] == '.') {
                const qsizetype k = digitsFrom(j + 1);
                anyDigit = anyDigit || k > j + 1;
                j = k;
            }
            // An exponent is taken only behind real digits. One with no digits of its own, as in
            // 1e, is swallowed with the number and then fails the full length test below.
            if (anyDigit && j < n && (s[j] == 'e' || s[j] == 'E')) {
                qsizetype k = j + 1;
                if (k < n && (s[k] == '+' || s[k] == '-'))
                    ++k;
                j = digitsFrom(k);
            }
            i = qMax(j, start + 1);
            // from_chars takes no plus sign; it is the fastest exact
            // conversion, and content streams hold millions of numbers.
            const char *first = s + start + (c == '+' ? 1 : 0);
            double value = 0;
            const auto [end, error] = std::from_chars(first, s + i, value);
            // The conversion must use up the whole token. A malformed one, such as a lone minus,
            // is still passed on as a number, so that the operands after it keep their places.
            const bool ok = error == std::errc() && end == s + i;
            onNumber(ThumbInput::finiteOrZero(value, ok));
        } else {
            const qsizetype start = i;
            while (i < n && !endsOperator(s[i], dialect))
                ++i;
            // A stray delimiter, such as a closing bracket with no opening one, is stepped over.
            // The operator is handed on without copying, so the callback must not keep it beyond
            // the life of text.
            if (i == start)
                ++i;
            else
                onOperator(QByteArray::fromRawData(s + start, i - start));
        }
    }
}

} // namespace

void parsePdfContent(const QByteArray &content, QPainterPath &out)
{
    PathBuilder path(out);
    Operands operands;
    QTransform matrix;
    QList<QTransform> saved;
    // Saves beyond the bound are counted so that each Q still meets its own q.
    int unsavedDepth = 0;
    // Reads a pair of operands, applies the current matrix and then flips y: under the identity
    // matrix, 10 20 m starts at (10, -20). The flip comes last because the matrix is given in the
    // file's own axes.
    auto point = [&](int n, int i) {
        const QPointF p = matrix.map(QPointF(operands.at(n, i), operands.at(n, i + 1)));
        return QPointF(p.x(), -p.y());
    };
    auto onOperator = [&](const QByteArray &op) {
        if (op == "q") {
            if (saved.size() < maxSavedMatrices)
                saved.append(matrix);
            else
                ++unsavedDepth;
        } else if (op == "Q") {
            // The innermost saves are the uncounted ones, so they are used up before a kept matrix
            // is taken back. A Q with no matching q is ignored.
            if (unsavedDepth > 0)
                --unsavedDepth;
            else if (!saved.isEmpty())
                matrix = saved.takeLast();
        } else if (op == "cm") {
            if (operands.has(6)) {
                const QTransform m(operands.at(6, 0), operands.at(6, 1), operands.at(6, 2), operands.at(6, 3),
                                   operands.at(6, 4), operands.at(6, 5));
                // The new matrix is applied before the old one, as Qt multiplies from the left.
                // After a scale by 2, a shift by 5 takes x = 1 to 6 and then to 12; the other
                // order would give 7.
                matrix = m * matrix;
            }
        } else if (op == "m") {
            if (operands.has(2))
                path.moveTo(point(2, 0));
        } else if (op == "l") {
            if (operands.has(2))
                path.lineTo(point(2, 0));
        } else if (op == "c") {
            if (operands.has(6))
                path.curveTo(point(6, 0), point(6, 2), point(6, 4));
        } else if (op == "v") {
            // The first control point is the current point, which is already mapped and flipped
            // and so must not go through point() again.
            if (operands.has(4))
                path.curveTo(path.current(), point(4, 0), point(4, 2));
        } else if (op == "y") {
            // Here the end point doubles as the second control point.
            if (operands.has(4))
                path.curveTo(point(4, 0), point(4, 2), point(4, 2));
        } else if (op == "re") {
            if (operands.has(4)) {
                // Each corner is mapped by itself, since a matrix that rotates or skews turns the
                // rectangle into another four-sided shape.
                const double x = operands.at(4, 0);
                const double y = operands.at(4, 1);
                const double w = operands.at(4, 2);
                const double h = operands.at(4, 3);
                auto mapped = [&](double px, double py) {
                    const QPointF p = matrix.map(QPointF(px, py));
                    return QPointF(p.x(), -p.y());
                };
                path.rectangle(mapped(x, y), mapped(x + w, y), mapped(x + w, y + h), mapped(x, y + h));
            }
        } else if (op == "h") {
            path.close();
        } else if (op == "S" || op == "s" || op == "f" || op == "F" || op == "f*" || op == "B" || op == "B*"
                   || op == "b" || op == "b*" || op == "n") {
            // Painting here never closes; an ended path still counts.
            path.paint(false);
        }
        // Cleared after unknown operators too, so that the operands of a colour or text operator
        // are not taken for coordinates later.
        operands.clear();
    };
    tokenize(
        content, Dialect::Pdf, [&](double v) { operands.push(v); }, onOperator, [&] { operands.clear(); });
    path.finish();
}

void parsePsPath(const QByteArray &text, QPainterPath &out)
{
    PathBuilder path(out);
    Operands operands;
    // Coordinates are used as written, with only y negated; this parser tracks no matrix.
    auto point = [&](int n, int i) { return QPointF(operands.at(n, i), -operands.at(n, i + 1)); };
    auto onOperator = [&](const QByteArray &op) {
        if (op == "moveto" || op == "m") {
            if (operands.has(2))
                path.moveTo(point(2, 0));
        } else if (op == "lineto" || op == "l" || op == "L") {
            if (operands.has(2))
                path.lineTo(point(2, 0));
        } else if (op == "curveto" || op == "c" || op == "C") {
            if (operands.has(6))
                path.curveTo(point(6, 0), point(6, 2), point(6, 4));
        } else if (op == "v" || op == "V") {
            if (operands.has(4))
                path.curveTo(path.current(), point(4, 0), point(4, 2));
        } else if (op == "y" || op == "Y") {
            if (operands.has(4))
                path.curveTo(point(4, 0), point(4, 2), point(4, 2));
        } else if (op == "closepath" || op == "h") {
            path.close();
        } else if (op == "newpath" || op == "n" || op == "N") {
            // Unlike the PDF parser, which adds the path at n, this one drops it.
            path.discard();
        } else if (op == "s" || op == "f" || op == "b") {
            // These three close the path before adding it, while the operators in the next branch
            // add it as it stands.
            path.paint(true);
        } else if (op == "stroke" || op == "S" || op == "fill" || op == "F" || op == "eofill" || op == "strokepath"
                   || op == "fillpath" || op == "B") {
            path.paint(false);
        }
        operands.clear();
    };
    tokenize(
        text, Dialect::PostScript, [&](double v) { operands.push(v); }, onOperator, [&] { operands.clear(); });
    path.finish();
}

QList<PdfStreamRecord> extractPdfStreams(const QByteArray &bytes)
{
    QList<PdfStreamRecord> records;
    qsizetype pos = 0;
    // The dictionary is looked for only behind the previous stream, so that
    // a file of many streams is not searched from its start each time.
    qsizetype previousEnd = 0;
    while (pos < bytes.size()) {
        // Streams are found by their keywords alone, without the file's cross-reference table or
        // the length in the dictionary.
        const qsizetype keyword = bytes.indexOf("stream", pos);
        if (keyword < 0)
            break;
        // The match lies inside an endstream that has no opening keyword before it, so it starts
        // no record.
        if (keyword >= 3 && bytes.mid(keyword - 3, 3) == "end") {
            pos = keyword + 6;
            continue;
        }
        qsizetype start = keyword + 6;
        // The line end behind the keyword, CR LF or LF, belongs to the syntax; left in, it would
        // stand before the compressed data and spoil its header.
        if (start < bytes.size() && bytes.at(start) == '\r')
            ++start;
        if (start < bytes.size() && bytes.at(start) == '\n')
            ++start;
        const qsizetype endKeyword = bytes.indexOf("endstream", start);
        // A stream cut off before its end keyword is dropped, and the records found so far are
        // returned.
        if (endKeyword < 0)
            break;
        qsizetype end = endKeyword;
        // One line end in front of the keyword is removed, be it LF, CR LF or a lone CR; further
        // ones stay in the data.
        if (end > start && bytes.at(end - 1) == '\n') {
            --end;
            if (end > start && bytes.at(end - 1) == '\r')
                --end;
        } else if (end > start && bytes.at(end - 1) == '\r') {
            --end;
        }

        PdfStreamRecord record;
        const QByteArrayView before(bytes.constData() + previousEnd, keyword - previousEnd);
        const qsizetype open = before.lastIndexOf("<<");
        const qsizetype close = before.lastIndexOf(">>");
        // When no dictionary is found the field stays empty, and readAiPathData then parses the
        // data as uncompressed.
        if (open >= 0 && close >= 0 && open < close)
            record.dictionary = before.sliced(open, close + 2 - open).toByteArray();
        record.data = bytes.mid(start, end - start);
        records.append(record);
        pos = endKeyword + 9;
        previousEnd = pos;
    }
    return records;
}

// Returns true only for a complete stream of at most maxBytes; otherwise result is empty. spent
// grows by what was produced even on failure, so that many broken streams still use up the bound
// of the whole file.
bool inflateBounded(const QByteArray &compressed, qint64 maxBytes, QByteArray &result, qint64 &spent)
{
    result.clear();
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return false;
    // The cast only satisfies zlib's pointer type; inflate reads its input and does not write to
    // it.
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    zs.avail_in = uInt(compressed.size());
    // One byte past the bound tells a stream that ends exactly there from
    // one that goes on.
    const qint64 limit = maxBytes + 1;
    constexpr qsizetype chunk = 64 * 1024;
    int status = Z_OK;
    while (status == Z_OK && result.size() < limit) {
        const qsizetype had = result.size();
        const qsizetype grow = qsizetype(qMin<qint64>(chunk, limit - had));
        // Capacity doubles to avoid a copy at each chunk, but never passes the limit. With
        // maxBytes at 100000, the second round has 65536 bytes, needs 34465 more and reserves
        // 100001 rather than 131072.
        if (result.capacity() < had + grow)
            result.reserve(qsizetype(qMin<qint64>(limit, qMax<qint64>(had + grow, 2 * qint64(had)))));
        result.resize(had + grow);
        zs.next_out = reinterpret_cast<Bytef *>(result.data() + had);
        zs.avail_out = uInt(grow);
        status = inflate(&zs, Z_NO_FLUSH);
        const qsizetype produced = grow - qsizetype(zs.avail_out);
        // Cut back to what was really written, since the next round appends at size() and the
        // final size is tested against the bound.
        result.resize(had + produced);
        spent += produced;
    }
    // Reached however the loop ends, so zlib's state is freed for failed streams as well.
    inflateEnd(&zs);
    // Anything but a complete stream within the bound: broken, truncated
    // (Z_BUF_ERROR) or too large.
    if (status != Z_STREAM_END || result.size() > maxBytes) {
        result = QByteArray();
        return false;
    }
    return true;
}

QPainterPath readAiPathData(const QByteArray &bytes)
{
    QPainterPath out;
    const qsizetype pdf = bytes.indexOf("%PDF");
    const qsizetype ps = bytes.indexOf("%!PS");
    if (pdf < 0 && ps < 0)
        return out;
    // The first marker names the container, and a later one is taken as embedded content: a
    // PostScript file that holds a PDF further on is still read as PostScript.
    if (pdf >= 0 && (ps < 0 || ps > pdf)) {
        qint64 spent = 0;
        for (const PdfStreamRecord &record : extractPdfStreams(bytes)) {
            QByteArray data = record.data;
            if (record.dictionary.contains("/FlateDecode")) {
                QByteArray inflated;
                // The bound is shared: after a stream of 40 MiB the next may give 24 MiB. Once it
                // is spent, compressed streams are skipped while uncompressed ones are still read.
                if (spent >= inflateBound
                    || !inflateBounded(record.data, inflateBound - spent, inflated, spent))
                    continue;
                data = inflated;
            }
            // XML and data that mentions FontFile are left out, as their words could be mistaken
            // for path operators. Each stream is parsed with a fresh matrix and path.
            if (!data.isEmpty() && !data.startsWith("<?xml") && !data.contains("FontFile"))
                parsePdfContent(data, out);
        }
        return out;
    }
    // Reading starts at the last layer marker, so definitions and layers ahead of it add nothing.
    // Without a marker the whole text is read.
    const qsizetype layer = bytes.lastIndexOf("%AI5_BeginLayer");
    parsePsPath(layer < 0 ? bytes : bytes.mid(layer), out);
    return out;
}

QPainterPath readAiPath(const QString &filePath)
{
    QByteArray bytes;
    // A file that cannot be read gives an empty path, just like one with neither marker, so
    // callers cannot tell the two apart.
    if (!ThumbInput::readFile(filePath, bytes))
        return QPainterPath();
    return readAiPathData(bytes);
}
