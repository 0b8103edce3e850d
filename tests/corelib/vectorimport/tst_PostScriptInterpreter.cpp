/*
 * Tests the way from PostScript text to outlines: the split into tokens, the operand stack and
 * path building of runPostScript, and its feedback during long runs. Tokens and outlines are
 * turned into short strings, so that each data row states its whole expected result in one line.
 * The hand-written scanner is also held against the regular expression for the same grammar on
 * random text. Flood and feedback slots cover what small programs cannot show: bounded memory,
 * progress and cancelling.
 */
#include "GenerationFeedback.h"
#include "imported/DecodeBudget.h"
#include "imported/PostScriptInterpreter.h"
#include "imported/PostScriptTokenizer.h"

#include <QRandomGenerator>
#include "TestWait.h"

#include "PathText.h"
#include "TestRegistry.h"

namespace {

// "N3", "L(a)", "P{x}", "D]", "Wmoveto": kind letter and text (numbers by value).
QString tokensText(const QList<PsToken> &tokens)
{
    QStringList parts;
    for (const PsToken &token : tokens) {
        switch (token.kind) {
        // Numbers are printed from their parsed value and not from their text, so 1e2 shows as
        // N100.
        case PsToken::Number: parts << QStringLiteral("N") + PathText::number(token.number); break;
        case PsToken::Literal: parts << QStringLiteral("L") + token.text; break;
        case PsToken::Procedure: parts << QStringLiteral("P") + token.text; break;
        case PsToken::Delimiter: parts << QStringLiteral("D") + token.text; break;
        default: parts << QStringLiteral("W") + token.text; break;
        }
    }
    return parts.join(QLatin1Char(' '));
}

// The matches of the scanner and of the pattern, as "start+length" lists.
QStringList scannerMatches(const QByteArray &text)
{
    QStringList matches;
    // The scanner reports bytes and the pattern below reports characters. The two lists compare
    // only because Latin-1 maps each byte to one character.
    PostScriptScanner scanner(text);
    qsizetype start = 0, length = 0;
    // nextMatch fills both variables and returns false once no token is left.
    while (scanner.nextMatch(start, length))
        matches << QStringLiteral("%1+%2").arg(start).arg(length);
    return matches;
}

QStringList patternMatches(const QByteArray &text)
{
    QStringList matches;
    auto it = postScriptTokenPattern().globalMatch(QString::fromLatin1(text));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Empty matches are left out, so that only spans holding text are compared.
        if (match.capturedLength() > 0)
            matches << QStringLiteral("%1+%2").arg(match.capturedStart()).arg(match.capturedLength());
    }
    return matches;
}

} // namespace

class TestPostScriptInterpreter : public QObject
{
    Q_OBJECT
private slots:
    void tokens_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("numbers and names") << QByteArray("1 -2.5 .5 1e2 moveto /x") << "N1 N-2.5 N0.5 N100 Wmoveto W/x";
        QTest::newRow("comment to the end of the line") << QByteArray("1 %c 2\n3") << "N1 N3";
        // The escaped parenthesis does not close the string, and the backslash stays in the
        // token's text.
        QTest::newRow("string with escapes") << QByteArray("(a\\)b) x") << "L(a\\)b) Wx";
        // The outer parentheses do not form a string around a nested pair. They vanish, and only
        // the inner (b) becomes a literal.
        QTest::newRow("nested parentheses are no string")
            << QByteArray("(a(b)c)") << "Wa L(b) Wc";
        // A closed array is one literal, so its numbers never reach the operand stack one by one.
        QTest::newRow("whole array") << QByteArray("[1 2 3] 0 setdash") << "L[1 2 3] N0 Wsetdash";
        // Without a close the bracket alone is the literal, and what follows is read as ordinary
        // tokens.
        QTest::newRow("lone bracket without a close") << QByteArray("[ 1") << "L[ N1";
        QTest::newRow("stray close bracket") << QByteArray("1 ] 2") << "N1 D] N2";
        QTest::newRow("dictionary drops its contents") << QByteArray("<</A 1>> 2") << "D<< D>> N2";
        QTest::newRow("hexadecimal string") << QByteArray("<4869> 2") << "L<4869> N2";
        QTest::newRow("procedure") << QByteArray("{1 2 add} exec") << "P{1 2 add} Wexec";
        // Only a procedure without inner braces is one token. Here the outer braces come out
        // singly, the first as a procedure token and the last as a delimiter.
        QTest::newRow("nested procedure opens alone")
            << QByteArray("{a {b} c}") << "P{ Wa P{b} Wc D}";
        // 1e999 is beyond the range of a double. Keeping it as a word keeps infinity out of the
        // operands.
        QTest::newRow("non-finite words are names") << QByteArray("inf nan 1e999") << "Winf Wnan W1e999";
        QTest::newRow("stray close parenthesis and angle") << QByteArray(") > 1") << "N1";
    }

    void tokens()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        QCOMPARE(tokensText(tokenizePostScript(text)), expected);
    }

    // The single-pass scanner and the token pattern are two statements of
    // one grammar: they must split any text alike, hostile ones included.
    void scannerFollowsThePattern()
    {
        static const char alphabet[] = "()[]{}<>%\\ \n\r\t\v\fab1.-/~";
        // The fixed seed gives the same texts on every run, so a failure can be repeated.
        QRandomGenerator random(20261214);
        for (int round = 0; round < 3000; ++round) {
            QByteArray text;
            const int length = random.bounded(1, 48);
            // One is taken off sizeof for the terminating zero byte, which must not enter the
            // texts.
            for (int k = 0; k < length; ++k)
                text.append(alphabet[random.bounded(int(sizeof(alphabet) - 1))]);
            if (round % 7 == 0)
                text.append(char(0xA0)); // no white space for the pattern
            const QStringList expected = patternMatches(text);
            // Percent encoding makes control bytes and line ends of a failing text visible in the
            // message.
            QVERIFY2(scannerMatches(text) == expected, qPrintable(QString::fromLatin1(text.toPercentEncoding())));
        }
    }

    // The drawing markers are comment lines, as in every real file: a
    // marker's own line is a comment to its end.
    void paths_data()
    {
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<QString>("expected");
        QTest::newRow("setup section, filled and closed")
            << QByteArray("%%EndSetup\n0 0 m 100 0 l 100 100 l f\n%%PageTrailer") << "F M0,0 L100,0 L100,-100 L0,0";
        QTest::newRow("stroke closes back to the start")
            << QByteArray("10 10 moveto 20 20 lineto stroke") << "S M10,-10 L20,-20 L10,-10";
        QTest::newRow("line, then filled rectangle")
            << QByteArray("0 0 m 100 0 l S 0 0 100 50 re B")
            << "S M0,0 L100,0 L0,0 | F M0,0 L100,0 L100,-50 L0,-50 L0,0";
        // Only the subpath begun by the latest moveto is painted, so the line from 0,0 to 10,0 is
        // lost.
        QTest::newRow("a second moveto drops the first subpath")
            << QByteArray("0 0 m 10 0 l 20 0 m 30 0 l S") << "S M20,0 L30,0 L20,0";
        // moveto takes 2 and 3 from the top and leaves 1. lineto then finds 1 and 7, which gives
        // L1,-7.
        QTest::newRow("extra operands stay below")
            << QByteArray("1 2 3 moveto 7 lineto S") << "S M2,-3 L1,-7 L2,-3";
        // The one operand present counts as the last, so 5 becomes y and the missing x becomes 0.
        QTest::newRow("missing operands are zeros")
            << QByteArray("5 moveto 10 10 lineto S") << "S M0,-5 L10,-10 L0,-5";
        QTest::newRow("texts among operands are dropped")
            << QByteArray("10 (abc) 20 moveto 30 30 lineto S") << "S M10,-20 L30,-30 L10,-20";
        QTest::newRow("def consumes, the line paints")
            << QByteArray("/x 5 def 0 0 m 9 9 l S") << "S M0,0 L9,-9 L0,0";
        // /x clears the 3, so moveto finds only 4 and starts at 0,-4 instead of 3,-4.
        QTest::newRow("an unknown word empties the stack")
            << QByteArray("3 /x 4 moveto 9 9 l S") << "S M0,-4 L9,-9 L0,-4";
        QTest::newRow("a stray close bracket empties the stack")
            << QByteArray("7 8 ] 3 moveto 9 9 l S") << "S M0,-3 L9,-9 L0,-3";
        // The 9 is gone too: had it stayed on the stack, 4 moveto would have started at 9,-4.
        QTest::newRow("setdash takes its number and drops the array")
            << QByteArray("9 [1 2 3] 0 setdash 4 moveto 8 8 l S") << "S M0,-4 L8,-8 L0,-4";
        // Both control points lie on the line from start to end, so the curve can be replaced
        // without changing the shape.
        QTest::newRow("a straight curve becomes a line")
            << QByteArray("0 0 m 1 0 2 0 3 0 c S") << "S M0,0 L3,0 L0,0";
        // The end point decides: start and end meet at 0,0, and the curve is dropped although its
        // controls lie 50 units away.
        QTest::newRow("a curve ending at its start gives nothing")
            << QByteArray("0 0 m 0 50 50 50 0 0 c S") << "";
        QTest::newRow("a curve stays a curve")
            << QByteArray("0 0 m 0 50 50 50 50 0 c S") << "S M0,0 C0,-50 50,-50 50,0 L0,0";
        // Four operands instead of six: the current point 0,0 serves as the first control, then
        // come 0,50 and the end 50,0.
        QTest::newRow("v starts at the current point")
            << QByteArray("0 0 m 0 50 50 0 v S") << "S M0,0 C0,0 0,-50 50,0 L0,0";
        QTest::newRow("y ends at its second control")
            << QByteArray("0 0 m 0 50 50 0 y S") << "S M0,0 C0,-50 50,0 50,0 L0,0";
        QTest::newRow("a zero-length line is skipped")
            << QByteArray("0 0 m 0 0 l 10 0 l S") << "S M0,0 L10,0 L0,0";
        QTest::newRow("even-odd fill closes")
            << QByteArray("0 0 m 10 0 l 10 10 l f*") << "F M0,0 L10,0 L10,-10 L0,0";
        // Compare f above, which adds the line back to the start. The rectangle painted with B is
        // closed only because re closes it itself.
        QTest::newRow("B leaves the path open")
            << QByteArray("0 0 m 10 0 l 10 10 l B") << "F M0,0 L10,0 L10,-10";
        QTest::newRow("clip and newpath give nothing") << QByteArray("0 0 m 10 10 l W n") << "";
        QTest::newRow("a speck gives nothing") << QByteArray("0.001 0.001 m 0.002 0.002 l S") << "";
        QTest::newRow("paint without a path gives nothing") << QByteArray("S f 1 2 m") << "";
        // Everything before %%EndSetup is left out, so the line to 5,5 does not appear.
        QTest::newRow("setup without trailer reads to the end")
            << QByteArray("0 0 m 5 5 l S\n%%EndSetup\n0 0 m 7 7 l S") << "S M0,0 L7,-7 L0,0";
        QTest::newRow("end of file ends the drawing")
            << QByteArray("%%EndSetup\n0 0 m 5 5 l S\n%%EOF\n0 0 m 7 7 l S") << "S M0,0 L5,-5 L0,0";
        QTest::newRow("the marker line is a comment")
            << QByteArray("%%EndSetup 0 0 m 5 5 l S\n0 0 m 7 7 l S") << "S M0,0 L7,-7 L0,0";
        // 1e308 + 1e308 overflows to infinity. The rectangle must be dropped whole, and the path
        // after it must come out as usual.
        QTest::newRow("huge operands cannot poison the outline")
            << QByteArray("0 0 m 1e308 1e308 1e308 1e308 re f 0 0 m 4 4 l S") << "S M0,0 L4,-4 L0,0";
    }

    void paths()
    {
        QFETCH(QByteArray, program);
        QFETCH(QString, expected);
        QCOMPARE(PathText::describe(runPostScript(program)), expected);
    }

    // More operands than any program keeps pending: the deepest go, the run
    // stays within memory and the path after them is still read.
    void operandFloodKeepsReading()
    {
        QByteArray program;
        // Each round adds four bytes, 4800000 in all, so this reserve also holds the closing path
        // without a reallocation.
        program.reserve(5 * 1200000);
        for (int k = 0; k < 1200000; ++k)
            program += "1 2 ";
        // These operands are the newest on the stack, so dropping the deepest ones cannot change
        // them.
        program += "0 0 m 5 5 l S";
        QCOMPARE(PathText::describe(runPostScript(program)), QStringLiteral("S M0,0 L5,-5 L0,0"));
    }

    // A long program reports how far it has read, and a cancel heard on the
    // way gives nothing rather than the part read so far; a run without a
    // cancel gives what a run without feedback gives.
    void longRunReportsProgressAndHearsCancel()
    {
        QByteArray program;
        // The coordinates change from line to line and repeat after 100, which keeps them small
        // while the program is long enough to report progress on its way.
        for (int k = 0; k < 30000; ++k)
            program += QByteArray::number(k % 100) + " 0 m " + QByteArray::number(k % 100 + 1) + " 1 l S\n";
        const QString plain = PathText::describe(runPostScript(program));

        // The feedback is declared before the budget that points to it, so it outlives the budget
        // at the end of the scope.
        GenerationFeedback heard;
        DecodeBudget budget;
        budget.setFeedback(&heard);
        QCOMPARE(PathText::describe(runPostScript(program, &budget)), plain);
        // The reading may report at most 80. A value above 10 shows that progress moved during the
        // run.
        QVERIFY2(heard.progress() > 10 && heard.progress() <= 80, qPrintable(QString::number(heard.progress())));
        QVERIFY(!budget.cancelled());

        GenerationFeedback cancelled;
        // Cancelled before the run starts, so the result does not depend on timing.
        cancelled.cancel();
        DecodeBudget stopped;
        stopped.setFeedback(&cancelled);
        QVERIFY(runPostScript(program, &stopped).isEmpty());
        // The empty list alone could also mean a program without paths; the budget's flag tells
        // the caller that the run was cancelled.
        QVERIFY(stopped.cancelled());
    }
};

VELTRANE_TEST(TestPostScriptInterpreter)
#include "tst_PostScriptInterpreter.moc"
