#include "ExpectedFile.h"
#include "FacadeTestSupport.h"

#include "canvas/items/CanvasItemCast.h"
#include "codes/CodeParams.h"
#include "markdata/MarkDataHeader.h"
#include "markdata/MarkWordDecoder.h"
#include "text/TextParam.h"

#include <QApplication>
#include <QFont>
#include <QSignalSpy>
#include <QTest>

#include "TestRegistry.h"

using FacadeTest::Centre;

namespace ArrayJobs {

fillParam hatch(double dist, double angle, bool custom = false, int method = 0)
{
    fillParam fill;
    fill.enableFill = true;
    fill.enableOutline = true;
    fill.dist = float(dist);
    fill.angle = angle;
    fill.index = method;
    fill.useCustom = custom;
    fill.speed = 700;
    fill.power = 45;
    return fill;
}

// Every second row shifted by half a column, and one cell pulled aside:
// the placements a job of staggered rows is made of.
s_arrayParam staggered(int mode, int cols, int rows, double colMargin, double rowMargin)
{
    s_arrayParam p;
    p.mode = mode;
    p.cols = cols;
    p.rows = rows;
    p.colMargin = colMargin;
    p.rowMargin = rowMargin;
    p.xOffsets = QList<QList<double>>(cols, QList<double>(rows, 0.0));
    p.yOffsets = p.xOffsets;
    for (int c = 0; c < cols; ++c) {
        for (int r = 1; r < rows; r += 2)
            p.xOffsets[c][r] = colMargin / 2;
    }
    p.yOffsets[cols - 1][0] = -1.25;
    return p;
}

s_genDataParam flatParams()
{
    s_genDataParam p;
    p.mode = 0;
    p.cycle = 1;
    return p;
}

QGraphicsItem *added(Quarvel &facade, const std::function<void()> &place)
{
    QSignalSpy spy(&facade, &Quarvel::itemAdded);
    place();
    return spy.isEmpty() ? nullptr : spy.first().first().value<QGraphicsItem *>();
}

} // namespace ArrayJobs

// The jobs of arrayed objects of every kind, decoded word by word: an array
// is marked from copies of one cell, and what reaches the controller must
// stay what it was when every copy held its own geometry.
class TestFacadeArrayJobs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Glyph outlines follow the application's point size.
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        QVERIFY(m_sources.ready());
    }

    void arrayedJobKeepsItsWords_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("preview");
        QTest::newRow("array-stroke-text-3x3-staggered") << "stroke text" << 0 << 3 << 3 << false;
        QTest::newRow("array-stroke-text-2x3-reversed") << "stroke text" << 1 << 2 << 3 << false;
        QTest::newRow("array-truetype-two-fills-2x2-reversed") << "truetype" << 1 << 2 << 2 << false;
        QTest::newRow("array-qrcode-2x2-reversed") << "qrcode" << 1 << 2 << 2 << false;
        QTest::newRow("array-barcode-3x1") << "barcode" << 0 << 3 << 1 << false;
        QTest::newRow("array-dxf-three-fills-2x2-reversed") << "dxf" << 1 << 2 << 2 << false;
        QTest::newRow("array-svg-3x2-staggered") << "svg" << 0 << 3 << 2 << false;
        QTest::newRow("array-qrcode-2x2-outline-preview") << "qrcode" << 0 << 2 << 2 << true;
        QTest::newRow("array-truetype-3x1-outline-preview") << "truetype" << 0 << 3 << 1 << true;
    }
    void arrayedJobKeepsItsWords()
    {
        QFETCH(QString, kind);
        QFETCH(int, mode);
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(bool, preview);
        FacadeTest::Canvas c;
        c.facade->setGlobaDevParam(FacadeTest::flatDevice());
        c.facade->setTTFFonts({QStringLiteral("DejaVuSans.ttf")});
        c.facade->setSHXSmallFonts({QStringLiteral("hershey_romans.shx")});
        c.facade->setSHXBigFonts({QStringLiteral("hershey_jpn.shx")});

        QGraphicsItem *item = nullptr;
        double colMargin = 12;
        double rowMargin = 9;
        if (kind == QLatin1String("stroke text") || kind == QLatin1String("truetype")) {
            item = ArrayJobs::added(*c.facade, [&] { c.facade->addTextToScene(QStringLiteral("Ab")); });
            QVERIFY(item);
            s_textParam *param = c.facade->getTextParam(item);
            if (kind == QLatin1String("stroke text")) {
                param->type = 0;
                param->fontpath = QStringLiteral("hershey_romans.shx");
                param->fontzhpath = QStringLiteral("hershey_jpn.shx");
                param->size = 400;
            }
            c.facade->setTextParam(item, param);
            QVERIFY(!static_cast<GraphicsItem *>(item)->bakedPath.isEmpty());
            if (kind == QLatin1String("truetype"))
                c.facade->setFillParams(item, {ArrayJobs::hatch(14, 0, true), ArrayJobs::hatch(22, 90)}, true);
        } else if (kind == QLatin1String("qrcode")) {
            item = ArrayJobs::added(*c.facade, [&] { c.facade->addQRToScene(QStringLiteral("ARRAY")); });
            QVERIFY(item);
            c.facade->setFillParams(item, {ArrayJobs::hatch(20, 0)}, true);
            colMargin = 30;
            rowMargin = 30;
        } else if (kind == QLatin1String("barcode")) {
            item = ArrayJobs::added(*c.facade, [&] { c.facade->addBCToScene(QStringLiteral("1234")); });
            QVERIFY(item);
            c.facade->setFillParams(item, {ArrayJobs::hatch(20, 90)}, true);
            colMargin = 60;
        } else if (kind == QLatin1String("dxf")) {
            item = ArrayJobs::added(*c.facade, [&] { c.facade->addDxfToScene(m_sources.drawing()); });
            QVERIFY(item);
            // A ring fill between two hatches: the second hatch's run keys
            // lie below the first's.
            fillParam rings = ArrayJobs::hatch(60, 0, false, 5);
            c.facade->setFillParams(item, {ArrayJobs::hatch(40, 30, true), rings, ArrayJobs::hatch(50, 120)}, true);
            colMargin = 35;
            rowMargin = 25;
        } else if (kind == QLatin1String("svg")) {
            item = ArrayJobs::added(*c.facade, [&] { c.facade->addShapeToScene(m_sources.vectorFile()); });
            QVERIFY(item);
            c.facade->setFillParams(item, {ArrayJobs::hatch(45, 45)}, true);
            colMargin = 45;
            rowMargin = 35;
        }
        QVERIFY(item);
        item->setPos(Centre - QPointF(1000, 1000));
        c.facade->setItemArrayParam(item, ArrayJobs::staggered(mode, cols, rows, colMargin, rowMargin));
        QCOMPARE(c.facade->getItemArrayParam(item).cols, cols);

        QByteArray words;
        if (preview) {
            QSignalSpy finished(c.facade.get(), &Quarvel::genPDataFinish);
            c.facade->genPreviewData(ArrayJobs::flatParams(), {item}, true);
            QVERIFY(finished.wait(20000));
            words = c.facade->gePreviewData();
        } else {
            QSignalSpy finished(c.facade.get(), &Quarvel::genMDataFinish);
            c.facade->genMarkData(ArrayJobs::flatParams(), {item}, true);
            QVERIFY(finished.wait(20000));
            words = c.facade->getMarkData().mid(MarkDataHeader::BlockSize);
        }
        const QStringList described = MarkWordDecoder::describe(MarkWordDecoder::fromBytes(words));
        QVERIFY(described.size() > 20);
        COMPARE_EXPECTED_FILE(described, QString::fromLatin1(QTest::currentDataTag()));
    }

private:
    FacadeTest::Sources m_sources;
};

VELTRANE_TEST(TestFacadeArrayJobs)
#include "tst_FacadeArrayJobs.moc"
