/*
 * Cuts PostScript text into tokens in one forward pass. nextMatch finds the next raw span and
 * moves m_pos past it; next drops comments, sorts the rest by first byte and splits a dictionary
 * into two delimiters, the second held back by m_closeDictionaryPending. Scanner tokens only view
 * the text, which must outlive them, whereas tokenizePostScript copies each text into a QString.
 */
#include "imported/PostScriptTokenizer.h"
#include "imported/ImportText.h"

#include <cmath>

namespace {

// Compiled once, when the library is loaded; only read afterwards.
const QRegularExpression kTokenPattern(QStringLiteral(
    "%[^\\n]*|\\([^()\\\\]*(?:\\\\.[^()\\\\]*)*\\)|\\[[^\\]]*\\]|<<[^>]*>>|<[^>]*>|\\{[^{}]*\\}|[\\[\\]{}]"
    "|[^\\s()\\[\\]{}<>%]+"));

// A slash is a word character, so "/name" is one word and so is "a/b".
bool isWordChar(char c)
{
    switch (c) {
    case '(': case ')': case '[': case ']': case '{': case '}': case '<': case '>': case '%':
        return false;
    default:
        return !ImportText::isAsciiSpace(c); // the expression's \s
    }
}

} // namespace

const QRegularExpression &postScriptTokenPattern()
{
    return kTokenPattern;
}

bool readPostScriptNumber(QByteArrayView text, double &value)
{
    if (text.isEmpty())
        return false;
    const char first = text.front();
    // Cheap refusal of the many operator names before the full parse.
    if (!(first >= '0' && first <= '9') && first != '-' && first != '+' && first != '.')
        return false;
    // The whole text must parse: "12pt" and a lone "-" pass the first-byte test but fail here and
    // become names. value means something only when the result is true.
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

PostScriptScanner::PostScriptScanner(QByteArrayView text)
    : m_text(text)
{
}

// With the only "]" at 90, a search from 5 answers every start from 5 to 90. A start at 91
// searches once more, and that miss then answers all later starts.
qsizetype PostScriptScanner::firstFrom(qsizetype from, char wanted, qsizetype &cachedAt,
                                       qsizetype &cachedFrom) const
{
    // A cached answer holds for any start between the search start and the
    // position found (or the end, when nothing was found).
    if (cachedFrom >= 0 && from >= cachedFrom && (cachedAt < 0 || from <= cachedAt))
        return cachedAt;
    cachedFrom = from;
    cachedAt = m_text.indexOf(wanted, from);
    return cachedAt;
}

bool PostScriptScanner::nextMatch(qsizetype &start, qsizetype &length)
{
    const qsizetype n = m_text.size();
    while (m_pos < n) {
        const qsizetype i = m_pos;
        const char c = m_text[i];
        // Stays -1 when no token starts at this byte.
        qsizetype end = -1; // one past the match
        switch (c) {
        case '%': {
            const qsizetype lf = m_text.indexOf('\n', i);
            end = lf < 0 ? n : lf;
            break;
        }
        case '(': {
            qsizetype j = i + 1;
            while (j < n) {
                const char d = m_text[j];
                if (d == ')') {
                    end = j + 1;
                    break;
                }
                // A nested "(" gives up the outer string and scanning resumes one byte on:
                // "(a(b)c)" yields the word a, the string (b) and the word c.
                if (d == '(')
                    break;
                if (d == '\\') {
                    // "\\." : any byte but a line feed may follow.
                    if (j + 1 >= n || m_text[j + 1] == '\n')
                        break;
                    j += 2;
                    continue;
                }
                ++j;
            }
            break;
        }
        case '[': {
            // The first "]" ends the array even when arrays nest: "[[1 2] 3]" yields "[[1 2]", 3
            // and "]".
            const qsizetype close = firstFrom(i + 1, ']', m_bracketAt, m_bracketFrom);
            end = close < 0 ? i + 1 : close + 1;
            break;
        }
        case '{': {
            qsizetype j = i + 1;
            while (j < n && m_text[j] != '{' && m_text[j] != '}')
                ++j;
            // When another "{" comes first, only the brace is taken, so the outer body is read as
            // plain tokens: "{1 {2} if}" yields "{", 1, "{2}", if and "}".
            end = (j < n && m_text[j] == '}') ? j + 1 : i + 1;
            break;
        }
        case ']':
        case '}':
            end = i + 1;
            break;
        case '<': {
            const qsizetype close = firstFrom(i + 1, '>', m_angleAt, m_angleFrom);
            if (close >= 0) {
                // The first ">" decides: "<< /A 1 >>" has a second one right behind it and ends
                // two bytes on, "<41>" ends one byte on.
                const bool dictionary = i + 1 < n && m_text[i + 1] == '<' && close + 1 < n && m_text[close + 1] == '>';
                end = dictionary ? close + 2 : close + 1;
            }
            break;
        }
        default:
            if (isWordChar(c)) {
                qsizetype j = i + 1;
                while (j < n && isWordChar(m_text[j]))
                    ++j;
                end = j;
            }
            break;
        }
        if (end < 0) {
            ++m_pos; // white space, a stray ")" or ">", an unclosed "(" or "<"
            continue;
        }
        start = i;
        length = end - i;
        m_pos = end;
        return true;
    }
    return false;
}

bool PostScriptScanner::next(Token &token)
{
    // A dictionary is one match but two tokens, so its ">>" is handed out before more text is
    // read. Both delimiter texts are string literals, whose views stay valid.
    if (m_closeDictionaryPending) {
        m_closeDictionaryPending = false;
        token = {PsToken::Delimiter, ">>", 0.0};
        return true;
    }
    qsizetype start = 0;
    qsizetype length = 0;
    while (nextMatch(start, length)) {
        const QByteArrayView match = m_text.sliced(start, length);
        switch (match.front()) {
        case '%':
            continue;
        case '(':
        case '[':
            token = {PsToken::Literal, match, 0.0};
            return true;
        case ']':
        case '}':
            token = {PsToken::Delimiter, match, 0.0};
            return true;
        case '{':
            token = {PsToken::Procedure, match, 0.0};
            return true;
        case '<':
            if (match.startsWith("<<")) {
                // The dictionary's contents are of no use to a path reader.
                m_closeDictionaryPending = true;
                token = {PsToken::Delimiter, "<<", 0.0};
            } else {
                token = {PsToken::Literal, match, 0.0};
            }
            return true;
        default:
            double value = 0.0;
            if (readPostScriptNumber(match, value))
                token = {PsToken::Number, {}, value};
            else
                token = {PsToken::Name, match, 0.0};
            return true;
        }
    }
    return false;
}

QList<PsToken> tokenizePostScript(QByteArrayView latin1Text)
{
    QList<PsToken> tokens;
    PostScriptScanner scanner(latin1Text);
    PostScriptScanner::Token token;
    while (scanner.next(token)) {
        PsToken out;
        out.kind = token.kind;
        out.number = token.number;
        if (token.kind != PsToken::Number)
            out.text = QString::fromLatin1(token.text);
        tokens.append(out);
    }
    return tokens;
}
