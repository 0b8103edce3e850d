#include "../facade/FacadeTestSupport.h"

#include "codes/GraphicsBarcode.h"
#include "codes/GraphicsQRcode.h"

#include <QStandardPaths>
#include "TestWait.h"

#include "CodeMarkingSupport.h"
#include "TestRegistry.h"

using FacadeTest::Centre;

// What a barcode or 2D code burns of its fill setting, read back from its
// mark words: its hatch lines when the hatch is on, the outlines of its
// bars or of its marked module areas when the outline is on; with neither
// the job is refused.
class TestCodeFillMarking : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void marksWhatItsFillAsks_data()
    {
        QTest::addColumn<bool>("barcode");
        QTest::addColumn<bool>("hatch");
        QTest::addColumn<bool>("outline");
        for (bool barcode : {true, false}) {
            const char *kind = barcode ? "barcode" : "2D code";
            QTest::addRow("%s, neither", kind) << barcode << false << false;
            QTest::addRow("%s, hatch only", kind) << barcode << true << false;
            QTest::addRow("%s, outline only", kind) << barcode << false << true;
            QTest::addRow("%s, hatch and outline", kind) << barcode << true << true;
        }
    }
    void marksWhatItsFillAsks()
    {
        QFETCH(bool, barcode);
        QFETCH(bool, hatch);
        QFETCH(bool, outline);
        FacadeTest::Canvas c;
        c.facade->setGlobaDevParam(FacadeTest::flatDevice());
        CodeMarking::setFonts(*c.facade, true, true, true);
        GraphicsItem *code = nullptr;
        if (barcode) {
            c.facade->addBCToScene(QStringLiteral("HELLO"));
            code = CodeMarking::onlyShape<GraphicsBarcode>(c.scene);
        } else {
            c.facade->addQRToScene(QStringLiteral("hello"));
            code = CodeMarking::onlyShape<GraphicsQRcode>(c.scene);
        }
        QVERIFY(code);
        // Off the field centre, so that the words tell which way y runs.
        code->setPos(Centre + QPointF(0, 1500));
        // As the fill dialog writes it.
        fillParam fill = code->fillParams.first();
        fill.enableFill = hatch;
        fill.enableOutline = outline;
        c.facade->setFillParam(code, fill, true, 1);

        const CodeMarking::MarkedFigures marked = CodeMarking::markedFigures(*c.facade, code);
        // With neither the job is refused as one that burns nothing (the
        // run says so by its failed signal), and the check before
        // generation says so too.
        using CodeMarking::Generation;
        QCOMPARE(int(marked.ended), int(hatch || outline ? Generation::Finished : Generation::Failed));
        QCOMPARE(c.facade->unmarkedItems({code}).marksAnything, hatch || outline);
        if (marked.ended != Generation::Finished)
            return;
        QCOMPARE(marked.hatch.isEmpty(), !hatch);
        QCOMPARE(marked.hatch.size(), code->fillPoints.size() / 2);
        // The bars, or the module areas, as the canvas holds them.
        QList<QPolygonF> outlines;
        if (outline) {
            for (const QPolygonF &polygon : code->bakedPath.toSubpathPolygons())
                outlines << polygon.translated(code->scenePos());
            QVERIFY(!outlines.isEmpty());
        }
        // Words are whole numbers: two of them either way.
        const double tolerance = 2.0 / CodeMarking::FieldMapping().wordsPerUnit;
        const QString difference = CodeMarking::outlineDifference(marked.outlines, outlines, tolerance);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

VELTRANE_TEST(TestCodeFillMarking)
#include "tst_CodeFillMarking.moc"
