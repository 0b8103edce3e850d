/*
 * Checks the G-code generated for the test patterns: two circle grids, a dot, a square and a text.
 * Each test builds parameters for a laser mode, joins the returned byte arrays into lines, then
 * checks line counts and chosen lines by index before comparing the whole with an expected file.
 * The indexes rest on a fixed layout of head, pattern and tail, so a line added to the head shifts
 * the ones after it. The start and end lines vary with the laser mode.
 */
#include "markdata/GCode.h"
#include "markdata/MarkWordDecoder.h"

#include "TestWait.h"

#include "ExpectedFile.h"
#include "TestRegistry.h"

namespace {
// These values appear scaled in the output: power 50 as S500, speed 1000 as F60000, frequency 40
// as Q40000 and pulse width 200 as P200. The field centre is (55, 55).
GCodePatternParams params(int laserMode = 0)
{
    GCodePatternParams p;
    p.laserMode = laserMode;
    p.power = 50;
    p.speed = 1000;
    p.frequency = 40;
    p.pulseWidth = 200;
    p.fieldWidth = 110.0f;
    p.fieldHeight = 110.0f;
    return p;
}

QStringList linesOf(const QList<QByteArray> &entries)
{
    // Entries must be joined before splitting, because one entry may hold many lines: the 81
    // circles arrive as a single entry, the text as one entry per line.
    const QString text = QString::fromUtf8(entries.join());
    QStringList lines = text.split(QLatin1Char('\n'));
    // Every line ends in a newline, so the split leaves one empty tail.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// diff() gives an empty string for equal lists, otherwise the text shown on failure. QVERIFY2
// returns from the enclosing function, so the macro belongs directly in a test slot, and the
// do-while makes it a single statement.
#define COMPARE_LINES(actual, expected)                                         \
    do {                                                                        \
        const QString d_ = MarkWordDecoder::diff((expected), (actual));         \
        QVERIFY2(d_.isEmpty(), qPrintable(QLatin1Char('\n') + d_));             \
    } while (false)

// The head for mode 0. Modes 2 and 3 leave out the M106 line, which is why some tests compare with
// mid(1) or start at the second line.
const QStringList Head{QStringLiteral("M106 S0 L0"), QStringLiteral("G00 G17 G40 G21 G54"), QStringLiteral("G90"),
                       QStringLiteral("M4"), QStringLiteral("M8")};
const QStringList Tail{QStringLiteral("M9"), QStringLiteral("G1 S0"), QStringLiteral("M5"), QStringLiteral("G90"),
                       QStringLiteral("M2")};
const QStringList Mode2Tail{QStringLiteral("M5"), QStringLiteral("G0"), QStringLiteral("G90"), QStringLiteral("M2")};
} // namespace

class TestGCodePatterns : public QObject
{
    Q_OBJECT
private slots:
    void circles81()
    {
        const QList<QByteArray> entries = GCode::genCircle81Commands(params(), 4);
        QCOMPARE(entries.size(), 1);
        QVERIFY(entries.first().endsWith('\n'));
        const QStringList lines = linesOf(entries);
        // Each circle takes 37 lines: one jump to its start and 36 steps of 10 degrees, the last
        // of which closes it.
        QCOMPARE(lines.size(), 5 + 81 * 37 + 5);
        COMPARE_LINES(lines.mid(0, 5), Head);
        COMPARE_LINES(lines.mid(lines.size() - 5), Tail);
        // The first centre is (11, 11) and the radius 4, so the circle starts at x = 15.
        QCOMPARE(lines.at(5), QStringLiteral("G0 X15Y11"));
        // Second point: cos and sin of 10 degrees, six significant digits.
        QCOMPARE(lines.at(6), QStringLiteral("G1 X14.9392Y11.6946S500F60000"));
        QCOMPARE(lines.at(7).left(4), QStringLiteral("G1 X"));
        // The S and F codes stand on the first and the closing line of a circle; the line after
        // the first goes without them.
        QVERIFY(!lines.at(7).contains(QLatin1Char('S')));
        QCOMPARE(lines.at(41), QStringLiteral("G1 X15Y11S500F60000"));
        // Circles follow each other along x first.
        QCOMPARE(lines.at(42), QStringLiteral("G0 X26Y11"));
        // The last of the 81 circles has its centre at (99, 99), nine steps of 11 along both axes.
        QCOMPARE(lines.at(5 + 80 * 37), QStringLiteral("G0 X103Y99"));
        COMPARE_EXPECTED_FILE(lines, QStringLiteral("circles81"));
    }

    void circles9()
    {
        const QStringList lines = linesOf(GCode::genCircle9Commands(params(), 4));
        // Each circle takes 41 lines: the same 37 as above and four for the centre cross, a jump
        // and a stroke for each arm.
        QCOMPARE(lines.size(), 5 + 9 * 41 + 5);
        QCOMPARE(lines.at(5), QStringLiteral("G0 X26Y22"));
        QCOMPARE(lines.at(6).endsWith(QLatin1String("S500F60000Q40000P200")), true);
        // Closing line and centre cross of the first circle (22, 22).
        COMPARE_LINES(lines.mid(41, 5),
                      (QStringList{QStringLiteral("G1 X26Y22S500F60000Q40000P200"), QStringLiteral("G0 X20.8Y22"),
                                   QStringLiteral("G1 X23.2Y22S500F60000Q40000P200"), QStringLiteral("G0 X22Y20.8"),
                                   QStringLiteral("G1 X22Y23.2S500F60000Q40000P200")}));
        QCOMPARE(lines.at(5 + 41), QStringLiteral("G0 X59Y22"));
        // Centres are 33 apart, at 22, 55 and 88, so the ninth circle starts at 88 + 4 = 92.
        QCOMPARE(lines.at(5 + 8 * 41), QStringLiteral("G0 X92Y88"));
        // Every line that carries codes carries all four.
        for (const QString &l : lines)
            if (l.startsWith(QLatin1String("G1 X")) && l.contains(QLatin1Char('S')))
                QVERIFY2(l.contains(QLatin1String("S500F60000Q40000P200")), qPrintable(l));
        COMPARE_EXPECTED_FILE(lines, QStringLiteral("circles9"));
    }

    void dot()
    {
        GCodePatternParams p = params(1);
        const QList<QByteArray> entries = GCode::genDotCommands(p, 10000);
        // Counts entries, not lines; the expected file checks the lines after joining.
        QCOMPARE(entries.size(), 13);
        COMPARE_EXPECTED_FILE(linesOf(entries), QStringLiteral("dot"));
    }

    void square_data()
    {
        QTest::addColumn<float>("side");
        QTest::addColumn<QString>("expectedFile");
        // A side of 30 fits the 110 field, while 200 exceeds it and exercises the limit.
        QTest::newRow("30 mm") << 30.0f << QStringLiteral("square-30mm");
        QTest::newRow("200 mm: clamped to the field") << 200.0f << QStringLiteral("square-200mm-clamped");
    }
    void square()
    {
        QFETCH(float, side);
        QFETCH(QString, expectedFile);
        COMPARE_EXPECTED_FILE(linesOf(GCode::genRectCommands(params(), side)), expectedFile);
    }

    void laserMode2()
    {
        const QStringList lines = linesOf(GCode::genRectCommands(params(2), 30.0f));
        // No M106, M4 or M8; M3 after the first move; ten laps.
        COMPARE_LINES(lines.mid(0, 4), (QStringList{QStringLiteral("G00 G17 G40 G21 G54"), QStringLiteral("G90"),
                                                    QStringLiteral("G0 X40.000Y40.000"), QStringLiteral("M3")}));
        // Four opening lines, ten laps of four sides and four closing lines. The square is
        // centred, so it runs from (110 - 30) / 2 = 40 to 70.
        QCOMPARE(lines.size(), 4 + 10 * 4 + 4);
        COMPARE_LINES(lines.mid(lines.size() - 4), Mode2Tail);
        // This side occurs once in a lap, so its count equals the number of laps.
        QCOMPARE(lines.count(QStringLiteral("G1 X70.000Y40.000S500F60000Q40000P200")), 10);
        COMPARE_EXPECTED_FILE(lines, QStringLiteral("laser-mode-2-square"));

        const QStringList dotLines = linesOf(GCode::genDotCommands(params(2), 5));
        COMPARE_EXPECTED_FILE(dotLines, QStringLiteral("laser-mode-2-dot"));
        // The circles keep M4, M8 and their usual ending.
        const QStringList circles = linesOf(GCode::genCircle81Commands(params(2), 4));
        COMPARE_LINES(circles.mid(0, 4), Head.mid(1));
        COMPARE_LINES(circles.mid(circles.size() - 5), Tail);
    }

    void laserMode3HasNoM106()
    {
        // Unlike mode 2, mode 3 loses only the M106 line: M4 and the usual ending remain.
        const QStringList lines = linesOf(GCode::genDotCommands(params(3), 1));
        QCOMPARE(lines.first(), QStringLiteral("G00 G17 G40 G21 G54"));
        COMPARE_LINES(lines.mid(lines.size() - 5), Tail);
        QVERIFY(lines.contains(QStringLiteral("M4")));
    }

    void text()
    {
        QCOMPARE(GCode::textPatternStrokes().size(), 51);
        const QList<QByteArray> entries = GCode::genTextCommands(params());
        const QStringList lines = linesOf(entries);
        QCOMPARE(entries.size(), lines.size());
        QCOMPARE(lines.size(), 5 + 2 + 51 + 5);
        COMPARE_LINES(lines.mid(0, 5), Head);
        COMPARE_LINES(lines.mid(5, 3), (QStringList{QStringLiteral("G0 X41.269Y49.270"),
                                                    QStringLiteral("G1 X36.565Y49.270S500F60000Q40000P200"),
                                                    QStringLiteral("G1 X36.565Y62.500")}));
        // The E starts with a jump, the X and the second T too.
        QCOMPARE(lines.at(7 + 7), QStringLiteral("G0 X53.700Y49.270"));
        QCOMPARE(lines.at(7 + 12), QStringLiteral("G1 X45.302Y55.624"));
        QCOMPARE(lines.at(7 + 20), QStringLiteral("G0 X60.907Y51.638"));
        QCOMPARE(lines.at(7 + 42), QStringLiteral("G0 X80.000Y49.270"));
        QCOMPARE(lines.at(7 + 50), QStringLiteral("G1 X80.000Y49.270"));
        COMPARE_LINES(lines.mid(lines.size() - 5), Tail);
        COMPARE_EXPECTED_FILE(lines, QStringLiteral("text"));
    }

    void smallFieldGivesNegativeTextCoordinates()
    {
        GCodePatternParams p = params();
        p.fieldWidth = p.fieldHeight = 20.0f;
        const QStringList lines = linesOf(GCode::genTextCommands(p));
        // The text keeps its size and moves with the field centre. From 55 to 10 is a shift of 45,
        // so the first point (41.269, 49.270) becomes (-3.731, 4.270), and the negative x is
        // written as it is.
        QCOMPARE(lines.at(5), QStringLiteral("G0 X-3.731Y4.270"));
    }
};

VELTRANE_TEST(TestGCodePatterns)
#include "tst_GCodePatterns.moc"
