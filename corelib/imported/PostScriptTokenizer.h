#pragma once

#include <QByteArrayView>
#include <QList>
#include <QRegularExpression>
#include <QString>

// One token of a PostScript program.
struct PsToken
{
    enum Kind {
        Number = 0,
        Literal = 1, // a string, a whole array, a hexadecimal string or a lone "["
        Procedure = 2, // a whole procedure or a lone "{"
        Delimiter = 3, // "]", "}", "<<", ">>"
        Name = 4, // an operator or any other word, "/name" included
    };
    int kind = Name;
    QString text; // as written; empty for numbers
    double number = 0.0; // numbers only
};

// The token grammar, as one expression: a comment, a string without nested
// parentheses, an array without a nested "]", a dictionary without ">"
// inside, a hexadecimal string, a procedure without nested braces, a lone
// bracket or brace, or a word. The scanner below follows it exactly; it
// exists because the expression, retried at every "[" or "<" of a file that
// never closes them, takes time that grows with the square of the file.
const QRegularExpression &postScriptTokenPattern();

// Splits Latin-1 text into tokens in a single pass; comments give none.
class PostScriptScanner
{
public:
    struct Token
    {
        int kind = PsToken::Name;
        QByteArrayView text;
        double number = 0.0;
    };

    explicit PostScriptScanner(QByteArrayView text);
    bool next(Token &token);
    // How far into the text the scanner is, in bytes, of size().
    qsizetype position() const { return m_pos; }
    qsizetype size() const { return m_text.size(); }

    // One match of postScriptTokenPattern() at or after the position: its
    // start and length, or false when no match is left. Comments included.
    bool nextMatch(qsizetype &start, qsizetype &length);

private:
    qsizetype firstFrom(qsizetype from, char wanted, qsizetype &cachedAt, qsizetype &cachedFrom) const;

    QByteArrayView m_text;
    qsizetype m_pos = 0;
    bool m_closeDictionaryPending = false;
    // Where the next "]" and ">" were last found, so a file full of unclosed
    // "[" or "<" is still read in linear time.
    qsizetype m_bracketAt = -1, m_bracketFrom = -1;
    qsizetype m_angleAt = -1, m_angleFrom = -1;
};

// Reads a whole token as a number written in the C locale's form. Non-finite
// values are no numbers: they would poison every coordinate they touch.
bool readPostScriptNumber(QByteArrayView text, double &value);

// Every token of a Latin-1 program text, in order.
QList<PsToken> tokenizePostScript(QByteArrayView latin1Text);
