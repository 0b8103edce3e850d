/*
 * Drives the variable-text methods of the shapes directly, without a scene. Tests that hold for
 * the text and the codes alike run once per name from shapeKinds(); others give their own rows
 * because the kinds differ, or use a text alone. A test fills the part list and the matching
 * serial, date, file or period entry, calls a method, and reads back the text, the counters and
 * the outline mark. A full update rebuilds only on a changed text, a time update rebuilds
 * regardless, and advanceSerials changes counters without showing them.
 */
#include "VarTextShapes.h"

#include "text/VarTextEvaluator.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "TestWait.h"

#include "TestRegistry.h"

using namespace VarTextTest;

class TestVarTextShapes : public QObject
{
    Q_OBJECT

private:
    TextTest::FontsRoot m_fonts;

    // Shared by the _data slots below. It is no slot itself, since Qt Test would run a private
    // slot as a test.
    static void addKinds()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : shapeKinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }

private slots:
    void initTestCase() { QVERIFY(m_fonts.ready()); }
    void cleanup() { VarTextEvaluator::setClock({}); }

    void rebuildsOnlyWhenTheTextChanges_data() { addKinds(); }
    void rebuildsOnlyWhenTheTextChanges()
    {
        QFETCH(QString, kind);
        Shape shape = makeShape(kind, m_fonts.ttf());
        s_varTextData &data = shape.parts();
        data.textList = {{{FixedText, "A"}}, {{SerialNumber, "5"}}};
        // Step 0 keeps the value at 5, so repeated updates join the same "A5" although the counter
        // is still counted up.
        data.serialList[1] = counter(5, 0);
        shape.item->updateVarText();
        QCOMPARE(shape.text(), QStringLiteral("A5"));
        shape.item->m_polygons = untouchedMark();
        shape.item->updateVarText();
        // The sequence advanced, the outline was left alone.
        QCOMPARE(shape.parts().serialList[1].cur_time, 2);
        QCOMPARE(shape.item->m_polygons, untouchedMark());

        shape.parts().serialList[1].step = 1;
        shape.item->updateVarText();
        QCOMPARE(shape.text(), QStringLiteral("A6"));
        QVERIFY(shape.item->m_polygons != untouchedMark());
    }

    void nothingWithoutVariableText_data() { addKinds(); }
    void nothingWithoutVariableText()
    {
        QFETCH(QString, kind);
        Shape shape = makeShape(kind, m_fonts.ttf());
        // makeShape leaves varText on, as the other tests rely on; with it off the three calls
        // below must return without evaluating a part or touching the outline.
        shape.item->varText = false;
        shape.parts().textList = {{{SerialNumber, "5"}}, {{DateTime, "d"}}};
        shape.parts().serialList[0] = counter(5, 1);
        shape.parts().dateList[1] = fixedDate(QDateTime(QDate(2024, 1, 2), QTime(8, 0)), "yyyy");
        shape.item->m_polygons = untouchedMark();
        shape.item->updateVarText();
        shape.item->updateTimeText();
        shape.item->buildVarText();
        QCOMPARE(shape.text(), QStringLiteral("X"));
        QCOMPARE(shape.parts().serialList[0].current, 5);
        QCOMPARE(shape.item->m_polygons, untouchedMark());
    }

    void buildJoinsStoredTexts_data() { addKinds(); }
    void buildJoinsStoredTexts()
    {
        QFETCH(QString, kind);
        Shape shape = makeShape(kind, m_fonts.ttf());
        shape.parts().textList = {{{FixedText, "No."}}, {{SerialNumber, "07"}}, {{DateTime, "-then"}}};
        shape.parts().serialList[1] = counter(7, 1);
        // The stored strings are joined as they are: "07" keeps its zero though the counter holds
        // plain 7, and nothing steps.
        shape.item->buildVarText();
        QCOMPARE(shape.text(), QStringLiteral("No.07-then"));
        QCOMPARE(shape.parts().serialList[1].current, 7);
        QCOMPARE(shape.parts().serialList[1].cur_time, 0);
    }

    // Every shape's update refreshes its dates, so that a code marked
    // after midnight carries the new day like a text; the week is padded
    // on the text and the barcode.
    void datesAndWeeks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("week");
        // The value of serialCounter after two updates from a start of 1: the text leaves it at 1,
        // the codes end at 2.
        QTest::addColumn<int>("counterAfterTwo");
        QTest::newRow("text") << "text"
                              << "05" << 1;
        QTest::newRow("barcode") << "barcode"
                                 << "05" << 2;
        QTest::newRow("2D code") << "2D code"
                                 << "5" << 2;
    }

    void datesAndWeeks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, week);
        QFETCH(int, counterAfterTwo);
        QDateTime now(QDate(2024, 1, 29), QTime(10, 0)); // week five
        VarTextEvaluator::setClock([&now] { return now; });
        Shape shape = makeShape(kind, m_fonts.ttf());
        shape.parts().textList = {{{DateTime, "old"}}, {{SerialNumber, "0"}}};
        // W stands for the week number and the slash is kept, so 29 January with a serial of 1
        // reads "05/1" on the text and the barcode and "5/1" on the 2D code.
        shape.parts().dateList[0].format = QStringLiteral("W/");
        shape.parts().serialList[1] = counter(0, 1);
        shape.item->serialCounter = 1;

        shape.item->updateVarText();
        QCOMPARE(shape.text(), week + u'/' + u'1');
        shape.item->updateVarText();
        QCOMPARE(shape.item->serialCounter, counterAfterTwo);

        now = QDateTime(QDate(2024, 2, 5), QTime(10, 0)); // week six
        shape.item->m_polygons = untouchedMark();
        // Seven days later only the week moves on, from 5 to 6; the serial stays at the 2 that the
        // second update left.
        shape.item->updateTimeText();
        QCOMPARE(shape.text(), (week.size() == 2 ? QStringLiteral("06/") : QStringLiteral("6/")) + u'2');
        QVERIFY(shape.item->m_polygons != untouchedMark());
        // The time update always rebuilds and steps nothing else.
        shape.item->m_polygons = untouchedMark();
        shape.item->updateTimeText();
        QVERIFY(shape.item->m_polygons != untouchedMark());
        QCOMPARE(shape.parts().serialList[1].current, 2);
    }

    void advanceSerials_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("curTime");
        // Both counters start at 9, so 9 in a row means left alone and 1 means set by mode 1. The
        // text's serialCounter stays 9 even in mode 1; the codes have theirs set along with
        // cur_time.
        QTest::addColumn<int>("counter");
        QTest::newRow("text, mode 1") << "text" << 1 << 1 << 9;
        QTest::newRow("text, mode 2") << "text" << 2 << 9 << 9;
        QTest::newRow("barcode, mode 1") << "barcode" << 1 << 1 << 1;
        QTest::newRow("barcode, mode 0 unmarked") << "barcode" << 0 << 9 << 9;
        QTest::newRow("2D code, mode 1") << "2D code" << 1 << 1 << 1;
        QTest::newRow("2D code, mode 2") << "2D code" << 2 << 9 << 9;
    }

    void advanceSerials()
    {
        QFETCH(QString, kind);
        QFETCH(int, mode);
        QFETCH(int, curTime);
        QFETCH(int, counter);
        Shape shape = makeShape(kind, m_fonts.ttf());
        shape.parts().textList = {{{SerialNumber, "4"}}};
        // The qualified name is needed because QFETCH has just declared a local int named counter,
        // which hides the function.
        shape.parts().serialList[0] = VarTextTest::counter(4, 1);
        shape.parts().serialList[0].cur_time = 9;
        shape.item->serialCounter = 9;
        shape.item->m_polygons = untouchedMark();
        shape.item->advanceSerials(mode);
        QCOMPARE(shape.parts().serialList[0].cur_time, curTime);
        QCOMPARE(shape.item->serialCounter, counter);
        QCOMPARE(shape.text(), QStringLiteral("X"));
        QCOMPARE(shape.item->m_polygons, untouchedMark());
    }

    void customFilesStepOnTheirOwn()
    {
        Shape shape = makeShape("text", m_fonts.ttf());
        shape.item->varText = false; // the custom update does not ask
        s_varTextData &data = shape.parts();
        data.textList = {{{SerialNumber, "1"}}, {{FixedText, ":"}}, {{CustomFile, ""}}};
        data.serialList[0] = counter(1, 1);
        data.customfile[2].rows = {"A", "B"};
        // One before the first row, so that the first custom update steps to row 0 and shows "A".
        data.customfile[2].current = -1;
        shape.item->m_polygons = untouchedMark();
        QTest::ignoreMessage(QtDebugMsg, "custom in 1:A");
        shape.item->updateCustomText();
        QCOMPARE(shape.text(), QStringLiteral("1:A"));
        QVERIFY(shape.item->m_polygons != untouchedMark());
        shape.item->varText = true;
        shape.item->updateVarText(); // the serial steps, the custom part does not
        QCOMPARE(shape.text(), QStringLiteral("2:A"));
    }

    void customFileGivenByPathIsReadOnce()
    {
        // A project keeps only the path of a custom file: its rows are read
        // at the first custom update, and not again after the file changes.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("names.txt");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // One line ends in CR LF and the other in LF; neither may leave a CR in a row, and the
        // last line end adds no empty row.
        out.write("Ann\r\nBob\n");
        out.close();

        Shape shape = makeShape("text", m_fonts.ttf());
        s_varTextData &data = shape.parts();
        data.textList = {{{CustomFile, ""}}};
        data.customfile[0].filePath = path;
        data.customfile[0].current = -1;
        QTest::ignoreMessage(QtDebugMsg, "custom in Ann");
        shape.item->updateCustomText();
        QCOMPARE(shape.parts().customfile[0].rows, QStringList({"Ann", "Bob"}));

        // Opened with Truncate so that only "Zed" is left. A second read would lose "Bob"; the
        // update instead steps from row 0 to row 1 of the rows already held.
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write("Zed\n");
        out.close();
        QTest::ignoreMessage(QtDebugMsg, "custom in Bob");
        shape.item->updateCustomText();
        QCOMPARE(shape.text(), QStringLiteral("Bob"));
    }

    void customFileThatCannotBeReadShowsNoRows()
    {
        Shape shape = makeShape("text", m_fonts.ttf());
        s_varTextData &data = shape.parts();
        data.textList = {{{FixedText, "#"}}, {{CustomFile, ""}}};
        data.customfile[1].filePath = QStringLiteral("/nonexistent/names.txt");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("custom file .* not read:"));
        // A failed read does not end the update: the joined text is still logged, and the pattern
        // leaves open what follows the fixed "#".
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^custom in #"));
        shape.item->updateCustomText();
        QVERIFY(shape.parts().customfile[1].rows.isEmpty());
    }

    void periodTextFollowsTheClock()
    {
        VarTextEvaluator::setClock([] { return QDateTime(QDate(2024, 3, 1), QTime(17, 0)); });
        Shape shape = makeShape("text", m_fonts.ttf());
        auto *text = static_cast<GraphicsTextItem *>(shape.item.get());
        // Start times and texts are paired by position. At 17:00 both periods have begun, and the
        // later start, 16:00, gives "B".
        QCOMPARE(text->periodText({{"08:00:00", "16:00:00"}, {"A", "B"}}), QStringLiteral("B"));
        shape.parts().textList = {{{TimePeriod, ""}}};
        // Here the starts are in reverse order: "late" wins because 16:00 is the latest start
        // already passed, not because of its place; taking the last entry would give "early".
        shape.parts().periodList[0] = {{"16:00:00", "08:00:00"}, {"late", "early"}};
        shape.item->updateVarText();
        QCOMPARE(shape.text(), QStringLiteral("late"));
    }
};

VELTRANE_TEST(TestVarTextShapes)
#include "tst_VarTextShapes.moc"
