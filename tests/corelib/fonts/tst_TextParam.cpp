/*
 * Checks that the text record and its nested variable data start with known defaults and behave as
 * plain values when copied. One helper builds a record with an entry in each map, and another
 * compares two such records part by part. The copy tests use both: they assign a record to itself,
 * or change the source after copying, and expect the other record to be untouched.
 */
#include "text/TextParam.h"

#include "TestWait.h"

#include "TestRegistry.h"

namespace {

// A record with a part in every map, so a copy that drops or shares one shows.
s_textParam recordWithEveryPart()
{
    // Text, type and font path differ from the defaults checked below (HELLO, 1 and empty), so a
    // field missed by a copy can't pass by chance.
    s_textParam p;
    p.text = QStringLiteral("A001");
    p.type = 0;
    p.fontpath = QStringLiteral("romans.shx");
    p.arcenable = true;
    s_varTextData &v = p.varTextData;
    v.textList = {{{FixedText, QStringLiteral("A")}}, {{SerialNumber, QStringLiteral("001")}}};
    v.serialList[1].current = 1;
    v.serialList[1].bits = 3;
    v.randList[2] = QStringLiteral("r");
    v.dateList[3].format = QStringLiteral("yyyy/MM/dd");
    v.fileread[4].rows = {QStringLiteral("row")};
    v.fileread[4].cells[0][1] = QStringLiteral("cell");
    v.customfile[5].filePath = QStringLiteral("custom.txt");
    v.netlist[6].value = {QStringLiteral("n")};
    v.periodList[7].times = {QStringLiteral("08:00:00")};
    v.periodList[7].texts = {QStringLiteral("morning")};
    return p;
}

// Knows only the keys that recordWithEveryPart() uses, so a part added there needs a line here.
// Reading with value() matters: it returns a default for a missing key, whereas operator[] on a
// non-const map would insert one.
bool sameRecord(const s_textParam &a, const s_textParam &b)
{
    const s_varTextData &x = a.varTextData;
    const s_varTextData &y = b.varTextData;
    return a.text == b.text && a.type == b.type && a.fontpath == b.fontpath
        && a.arcenable == b.arcenable && x.textList == y.textList
        && x.serialList.keys() == y.serialList.keys()
        && x.serialList.value(1).current == y.serialList.value(1).current
        && x.serialList.value(1).bits == y.serialList.value(1).bits && x.randList == y.randList
        && x.dateList.value(3).format == y.dateList.value(3).format
        && x.fileread.value(4).rows == y.fileread.value(4).rows
        && x.fileread.value(4).cells == y.fileread.value(4).cells
        && x.customfile.value(5).filePath == y.customfile.value(5).filePath
        && x.netlist.value(6).value == y.netlist.value(6).value
        && x.periodList.value(7).times == y.periodList.value(7).times
        && x.periodList.value(7).texts == y.periodList.value(7).texts;
}

} // namespace

class TestTextParam : public QObject
{
    Q_OBJECT
private slots:
    void defaultsOfTheTextRecord()
    {
        const s_textParam p;
        QCOMPARE(p.text, QStringLiteral("HELLO"));
        QCOMPARE(p.type, 1);
        QCOMPARE(p.size, 80);
        QCOMPARE(p.width_ratio, 1.0);
        QCOMPARE(p.height_ratio, 1.0);
        QCOMPARE(p.arcradius, 1200.0);
        QCOMPARE(p.arcrange, 360.0);
        QVERIFY(p.editNow);
        QCOMPARE(p.width, 0.0);
        QCOMPARE(p.row_margin, 0.0);
        QCOMPARE(p.col_margin, 0.0);
        QCOMPARE(p.arcstart, 0.0);
        QCOMPARE(p.direction, 0);
        QVERIFY(p.fontpath.isEmpty() && p.fontzhpath.isEmpty());
        QVERIFY(!p.arcenable && !p.arcreverse && !p.bTBAlign && !p.m_bSimple);
        QVERIFY(!p.bItalic && !p.bBold);
        QVERIFY(p.varTextData.textList.isEmpty() && p.varTextData.serialList.isEmpty());
    }

    void defaultsOfTheFileRecordAndOfInsertedParts()
    {
        const s_fileRead f;
        QCOMPARE(f.fileType, QStringLiteral("txt"));
        QCOMPARE(f.splitsp, QStringLiteral(","));
        QVERIFY(!f.splitb && !f.cycle);
        QVERIFY(f.rows.isEmpty() && f.cells.isEmpty() && f.filePath.isEmpty());
        QCOMPARE(f.current, 0);

        // A lookup that inserts creates zeroed parts.
        s_varTextData v;
        // operator[] inserts the missing entry, so the next lines read the stored part. Zeroed
        // doesn't mean blank throughout: an inserted file record still has its "txt" type.
        QCOMPARE(v.serialList[4].step, 0);
        QVERIFY(!v.serialList[4].cycle);
        QCOMPARE(v.dateList[2].date, 0u);
        QVERIFY(v.dateList[2].format.isEmpty());
        QCOMPARE(v.fileread[1].fileType, QStringLiteral("txt"));
    }

    void selfAssignmentKeepsEveryPart()
    {
        s_textParam p = recordWithEveryPart();
        const s_textParam before = p;
        // Going through a reference keeps the assignment from being a literal p = p, which some
        // compilers warn about.
        s_textParam &alias = p;
        p = alias;
        QVERIFY(sameRecord(p, before));
        QCOMPARE(p.varTextData.serialList.size(), 1);
    }

    void copyKeepsItsPartsWhenTheSourceChanges()
    {
        s_textParam source = recordWithEveryPart();
        const s_textParam copy = source;
        source.varTextData.serialList[1].current = 99;
        source.varTextData.fileread[4].rows.append(QStringLiteral("more"));
        source.varTextData.textList.removeFirst();
        source.varTextData.periodList.clear();
        // The source has changed by now, so the copy is compared with a freshly built record. The
        // edits reach nested lists as well, so a part still shared with the source would show.
        QVERIFY(sameRecord(copy, recordWithEveryPart()));
    }
};

VELTRANE_TEST(TestTextParam)
#include "tst_TextParam.moc"
