/*
 * Checks how two lists of nine coefficients are packed into a table of nine 32-bit words. Each
 * coefficient becomes a 16-bit fixed-point number with an exponent set by its word, X in the low
 * half and Y in the high half. Cases build their input with terms and mostly their expected result
 * with tableWith, then compare both tables as text. They cover rounding, wrapping, the place of
 * each term, surplus values and lists that are refused.
 */
#include "CorrectionTable.h"
#include "Trellick.h"

#include "TestWait.h"

#include "TestRegistry.h"

#include <cmath>
#include <stdexcept>

namespace {

// Terms that are not named stay 0, so terms({{1, 1.0}}) is the list 0, 1, 0 and so on. Indexes
// must lie within 0 to 8, as nothing checks them.
std::vector<double> terms(std::initializer_list<std::pair<int, double>> set)
{
    std::vector<double> list(9, 0.0);
    for (const auto &[index, value] : set)
        list[index] = value;
    return list;
}

// One line per word so that a mismatch names the word and the half.
QStringList describeTable(const std::vector<std::uint32_t> &table)
{
    // The word 0x04000400 at index 1 reads "word 1: high 0x0400 low 0x0400". A table of the wrong
    // length shows up as a differing number of lines.
    QStringList lines;
    for (size_t w = 0; w < table.size(); ++w)
        lines << QStringLiteral("word %1: high 0x%2 low 0x%3")
                     .arg(w)
                     .arg(table[w] >> 16, 4, 16, QLatin1Char('0'))
                     .arg(table[w] & 0xFFFF, 4, 16, QLatin1Char('0'));
    return lines;
}

// low must fit in 16 bits, or its upper bits would be mixed into the high half; this is why the
// wrapping rows mask their values first.
std::vector<std::uint32_t> tableWith(int word, std::uint32_t high, std::uint32_t low)
{
    std::vector<std::uint32_t> table(9, 0);
    table[word] = (high << 16) | low;
    return table;
}

} // namespace

class TestCorrectionTable : public QObject
{
    Q_OBJECT
private slots:
    void packsWords_data()
    {
        QTest::addColumn<std::vector<double>>("coefX");
        QTest::addColumn<std::vector<double>>("coefY");
        QTest::addColumn<std::vector<std::uint32_t>>("expected");

        std::vector<std::uint32_t> identity(9, 0);
        // A gain of 1.0 with exponent 10 is 1024. X's gain is its term 1 and Y's is its term 2,
        // yet both belong to word 1.
        identity[1] = 1024u * 65536u + 1024u;
        // In the next row -1e-12 * 2^28 is about -0.0003. Rounding down makes it -1, or 0xFFFF,
        // where cutting off the fraction would give 0.
        QTest::newRow("identity") << terms({{1, 1.0}}) << terms({{2, 1.0}}) << identity;
        QTest::newRow("tiny negative floors to -1")
            << terms({{3, -1e-12}}) << terms({}) << tableWith(3, 0, 0xFFFF);
        QTest::newRow("-1.5 floors to -2") << terms({{0, -1.5}}) << terms({}) << tableWith(0, 0, 0xFFFE);
        QTest::newRow("-0.4") << terms({{0, -0.4}}) << terms({}) << tableWith(0, 0, 0xFFFF);
        // 65536 - 50 = 65486, which is 0xFFCE.
        QTest::newRow("-50") << terms({{0, -50.0}}) << terms({}) << tableWith(0, 0, 0xFFCE);
        QTest::newRow("100.7 truncates") << terms({{0, 100.7}}) << terms({}) << tableWith(0, 0, 0x0064);
        // Out of 16-bit range only the low bits stay, and the Y half of the word
        // is not disturbed.
        QTest::newRow("70000 wraps") << terms({{0, 70000.0}}) << terms({{0, 3.0}})
                                     << tableWith(0, 3, 70000 & 0xFFFF);
        // -70000 leaves 61072 in the low half, just as 70000 leaves 4464 in the row above. The 3
        // in the Y half shows that no sign bits spill over.
        QTest::newRow("-70000 wraps") << terms({{0, -70000.0}}) << terms({{0, 3.0}})
                                      << tableWith(0, 3, (65536 - 70000) & 0xFFFF);
        QTest::newRow("-65536 wraps to 0") << terms({}) << terms({{0, -65536.0}}) << tableWith(0, 0, 0);
        // A double this large is a multiple of 65536, so its low 16 bits are all 0. It must wrap
        // like any other value and not be refused.
        QTest::newRow("huge stays finite") << terms({{0, 1e30}}) << terms({}) << tableWith(0, 0, 0);
    }

    void packsWords()
    {
        QFETCH(std::vector<double>, coefX);
        QFETCH(std::vector<double>, coefY);
        QFETCH(std::vector<std::uint32_t>, expected);
        // Starts with one junk word, so the call must replace the content and bring the table to
        // nine words.
        std::vector<std::uint32_t> table{0xDEADBEEF};
        Trellick().GetCorrectionParam(coefX, coefY, table);
        QCOMPARE(describeTable(table), describeTable(expected));
    }

    // Every coefficient, alone, lands in its own half with its own exponent.
    void layoutOfEveryTerm_data()
    {
        QTest::addColumn<bool>("yAxis");
        QTest::addColumn<int>("term");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("exponent");
        // Indexed by word, not by term. Y's term 1 goes to word 2 and so uses 14, while X's term 1
        // goes to word 1 and uses 10.
        const int exponents[9] = {0, 10, 14, 28, 28, 28, 42, 42, 54};
        for (int term = 0; term < 9; ++term) {
            // Gains share word 1, cross terms word 2.
            const int wordX = term == 1 ? 1 : term == 2 ? 2 : term;
            const int wordY = term == 1 ? 2 : term == 2 ? 1 : term;
            QTest::addRow("a%dx", term) << false << term << wordX << exponents[wordX];
            QTest::addRow("a%dy", term) << true << term << wordY << exponents[wordY];
        }
    }

    void layoutOfEveryTerm()
    {
        QFETCH(bool, yAxis);
        QFETCH(int, term);
        QFETCH(int, word);
        QFETCH(int, exponent);
        // 3 units of the word's resolution, so a wrong exponent shows.
        const std::vector<double> one = terms({{term, std::ldexp(3.0, -exponent)}});
        std::vector<std::uint32_t> table;
        Trellick().GetCorrectionParam(yAxis ? terms({}) : one, yAxis ? one : terms({}), table);
        // The expected table is 0 everywhere else, so a value that also leaks into another word or
        // half fails too.
        QCOMPARE(describeTable(table), describeTable(tableWith(word, yAxis ? 3 : 0, yAxis ? 0 : 3)));
    }

    void extraValuesIgnored()
    {
        std::vector<std::uint32_t> nine, ten;
        std::vector<double> coefX = terms({{1, 1.0}});
        Trellick().GetCorrectionParam(coefX, terms({{2, 1.0}}), nine);
        // A tenth value is passed over, whereas a list that is too short is refused in the next
        // case.
        coefX.push_back(123.0);
        Trellick().GetCorrectionParam(coefX, terms({{2, 1.0}}), ten);
        QCOMPARE(describeTable(ten), describeTable(nine));
    }

    // Lists with fewer than nine values raise out_of_range; NaN and infinity raise
    // invalid_argument.
    void badListsLeaveTableUntouched_data()
    {
        QTest::addColumn<std::vector<double>>("coefX");
        QTest::addColumn<std::vector<double>>("coefY");
        QTest::addColumn<bool>("outOfRange");
        QTest::newRow("eight X values") << std::vector<double>(8, 0.0) << terms({}) << true;
        QTest::newRow("eight Y values") << terms({}) << std::vector<double>(8, 0.0) << true;
        QTest::newRow("empty") << std::vector<double>() << std::vector<double>() << true;
        QTest::newRow("NaN") << terms({{4, std::nan("")}}) << terms({}) << false;
        QTest::newRow("infinity") << terms({}) << terms({{0, -INFINITY}}) << false;
    }

    void badListsLeaveTableUntouched()
    {
        QFETCH(std::vector<double>, coefX);
        QFETCH(std::vector<double>, coefY);
        QFETCH(bool, outOfRange);
        // Both the three values and the length must survive, so the table may be touched only
        // after both lists have passed.
        std::vector<std::uint32_t> table{1, 2, 3};
        // The exception type is a compile-time argument of the macro, so the choice needs two
        // separate calls.
        if (outOfRange)
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, Trellick().GetCorrectionParam(coefX, coefY, table));
        else
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                     Trellick().GetCorrectionParam(coefX, coefY, table));
        QCOMPARE(table, (std::vector<std::uint32_t>{1, 2, 3}));
    }
};

VELTRANE_TEST(TestCorrectionTable)
#include "tst_CorrectionTable.moc"
