/*
 * Pins down the default values of the barcode and QR records and checks that they behave as plain
 * values. Copies are made by construction and by assignment, then the source is changed and the
 * copy read again. No shape or scene is involved.
 */
#include "codes/CodeParams.h"

#include "TestWait.h"

#include "TestRegistry.h"

class TestCodeParams : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const s_barCodeParam bar;
        QVERIFY(bar.text.isEmpty());
        QCOMPARE(bar.bothWhite, 0.2);
        QCOMPARE(bar.LRWidth, 80.0);
        QCOMPARE(bar.TBWidth, 0.0);
        QVERIFY(!bar.reverse);
        QVERIFY(bar.varText.textList.isEmpty());

        const qrCodeParam qr;
        QCOMPARE(qr.text, QStringLiteral("hello"));
        QCOMPARE(qr.type, 0);
        QCOMPARE(qr.version, 1);
        QCOMPARE(qr.level, 0);
        QCOMPARE(qr.bothWhite, 0.0);
        QCOMPARE(qr.LRWidth, 40.0);
        QCOMPARE(qr.TBWidth, 40.0);
        QVERIFY(!qr.bGS1);
        QVERIFY(qr.header.isEmpty());
        QVERIFY(!qr.reverse);

        // Both records must start with the same text settings. Type 1 is the default of the record
        // alone; a newly built GraphicsBarcode sets it to 0.
        for (const s_codeTextParam &t : {bar.textParam, qr.textParam}) {
            QCOMPARE(t.type, 1);
            QCOMPARE(t.size, 300);
            QCOMPARE(t.width_ratio, 1.0);
            QCOMPARE(t.col_margin, 0.0);
            QVERIFY(t.fontpath.isEmpty());
            QVERIFY(t.fontzhpath.isEmpty());
            QVERIFY(!t.enableText);
            QCOMPARE(t.x_offset, 0.0);
            QCOMPARE(t.y_offset, 0.0);
        }
    }

    // The facade hands out live records and takes copies back: a copy must
    // never see later changes of its source, nor a self-assignment lose data.
    void copiesAreIndependent()
    {
        s_barCodeParam source;
        source.text = QStringLiteral("A1");
        // One list entry that maps key 0 to the text. Changing it in place further down shows
        // whether the nested containers are separate too, not just the outer list.
        source.varText.textList = {{{0, QStringLiteral("A1")}}};
        source.textParam.fontpath = QStringLiteral("romans.shx");
        const s_barCodeParam copy = source;
        source.text += QLatin1Char('x');
        source.varText.textList.first()[0] = QStringLiteral("changed");
        source.textParam.fontpath.clear();
        QCOMPARE(copy.text, QStringLiteral("A1"));
        QCOMPARE(copy.varText.textList.first().value(0), QStringLiteral("A1"));
        QCOMPARE(copy.textParam.fontpath, QStringLiteral("romans.shx"));

        qrCodeParam qr;
        qr.header = QStringLiteral("h");
        qrCodeParam qrCopy;
        // Assigns to an existing record, whereas the barcode copy above was constructed from its
        // source, so both ways of copying are covered.
        qrCopy = qr;
        qr.header.clear();
        qr.varText.randList[1] = QStringLiteral("r");
        QCOMPARE(qrCopy.header, QStringLiteral("h"));
        QVERIFY(qrCopy.varText.randList.isEmpty());
    }

    void selfAssignmentKeepsEverything()
    {
        s_barCodeParam p;
        p.text = QStringLiteral("SELF");
        p.bartype = 20;
        p.varText.textList = {{{0, QStringLiteral("SELF")}}};
        // Through the reference, source and target of the assignment are the same object. An
        // operator that cleared its target before copying would lose the text and the list here.
        s_barCodeParam &alias = p;
        p = alias;
        QCOMPARE(p.text, QStringLiteral("SELF"));
        QCOMPARE(p.bartype, 20);
        QCOMPARE(p.varText.textList.size(), 1);
    }
};

VELTRANE_TEST(TestCodeParams)
#include "tst_CodeParams.moc"
