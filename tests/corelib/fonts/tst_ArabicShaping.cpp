/*
 * Checks how Arabic text is turned into what is drawn, in two stages. reshapeArabic swaps letters
 * for their joined forms and keeps logical order; shapeArabicText and arabicDisplayText also
 * reverse the Arabic runs, so their results are in drawing order. Expected strings are built from
 * single UTF-16 codes, as joined and reversed Arabic would be hard to read in the source.
 */
#include "text/ArabicShaping.h"

#include "TestWait.h"

#include "TestRegistry.h"

namespace {

QString units(std::initializer_list<char16_t> codes)
{
    QString s;
    for (char16_t c : codes)
        s.append(QChar(c));
    return s;
}

constexpr char16_t Beh = 0x0628;
constexpr char16_t Alef = 0x0627;
constexpr char16_t Lam = 0x0644;
constexpr char16_t Fatha = 0x064E;

} // namespace

class TestArabicShaping : public QObject
{
    Q_OBJECT
private slots:
    void formTableHasEveryRow()
    {
        const auto &table = buildArabicFormTable();
        QCOMPARE(table.size(), 46);
        // Equal addresses show that the table is built once and handed out by reference.
        QCOMPARE(&table, &buildArabicFormTable());
        // The forms stand in the order initial, medial, final.
        QCOMPARE(table.value(Lam), (ArabicForms{0xFEDF, 0xFEE0, 0xFEDE}));
        QCOMPARE(table.value(0x06AF), (ArabicForms{0xFB94, 0xFB95, 0xFB93}));
        QCOMPARE(table.value(0x06CC), (ArabicForms{0xFBFE, 0xFBFF, 0xFBFD}));
        // This letter doesn't join the one after it, so it has a final form only, and spaces fill
        // the other two places.
        QCOMPARE(table.value(0x0698), (ArabicForms{u' ', u' ', 0xFB8B}));
    }

    // Contextual forms before run reversal: compared in logical order.
    void contextualForms_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shaped");
        QTest::newRow("one letter stays") << units({Beh}) << units({Beh});
        QTest::newRow("beh beh") << units({Beh, Beh}) << units({0xFE91, 0xFE90});
        QTest::newRow("three beh") << units({Beh, Beh, Beh}) << units({0xFE91, 0xFE92, 0xFE90});
        // Alef doesn't join forwards, so neither letter has a neighbour to connect to and both
        // keep their base codes.
        QTest::newRow("alef beh unchanged") << units({Alef, Beh}) << units({Alef, Beh});
        QTest::newRow("beh alef") << units({Beh, Alef}) << units({0xFE91, 0xFE8E});
        // The two letters join across the mark as if it weren't there, and the mark stays at index
        // 1.
        QTest::newRow("fatha returns to its index")
            << units({Beh, Fatha, Beh}) << units({0xFE91, Fatha, 0xFE90});
        QTest::newRow("space breaks the join")
            << units({Beh, u' ', Beh}) << units({Beh, u' ', Beh});
    }

    void contextualForms()
    {
        QFETCH(QString, input);
        QFETCH(QString, shaped);
        // Works in place, so input holds the shaped text from here on.
        reshapeArabic(input);
        QCOMPARE(input, shaped);
    }

    void displayText_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("display");
        QTest::newRow("lam alef ligature") << units({Lam, Alef}) << units({0xFEFB});
        // The ligature takes its final form 0xFEFC because beh joins it; reversal then puts it
        // before the beh.
        QTest::newRow("lam alef after a joining letter")
            << units({Beh, Lam, Alef}) << units({0xFEFC, 0xFE91});
        // Lam and alef still take their joined forms, but stay two letters with the mark between
        // them.
        QTest::newRow("haraka between prevents the ligature")
            << units({Lam, Fatha, Alef}) << units({0xFE8E, Fatha, 0xFEDF});
        QTest::newRow("latin stays, arabic word reversed")
            << units({u'a', u'b', u' ', Beh, Alef}) << units({u'a', u'b', u' ', 0xFE8E, 0xFE91});
        // The whole run is reversed, space included. The leading Beh, Alef is the second word
        // turned round, not the first one left alone, and the first word follows as 0xFE8E,
        // 0xFE91.
        QTest::newRow("two arabic words swap")
            << units({Beh, Alef, u' ', Alef, Beh}) << units({Beh, Alef, u' ', 0xFE8E, 0xFE91});
        QTest::newRow("latin after a run keeps the run's trailing space")
            << units({Beh, Beh, u' ', u'x'}) << units({0xFE90, 0xFE91, u' ', u'x'});
    }

    void displayText()
    {
        QFETCH(QString, input);
        QFETCH(QString, display);
        QCOMPARE(QString::fromUtf8(arabicDisplayText(input, true)), display);
    }

    void punctuationJoinsTheRunOnlyWithTheFlag()
    {
        const QString text = units({Beh, Alef, u'!'});
        // Shaping changes its argument, so each setting of the flag gets its own copy.
        QString with = text;
        shapeArabicText(with, true);
        // Inside the run the mark is reversed with the letters and moves to the front; without the
        // flag it keeps its place at the end.
        QCOMPARE(with, units({u'!', 0xFE8E, 0xFE91}));
        QString without = text;
        shapeArabicText(without, false);
        QCOMPARE(without, units({0xFE8E, 0xFE91, u'!'}));
    }
};

VELTRANE_TEST(TestArabicShaping)
#include "tst_ArabicShaping.moc"
