/*
 * Builds items through the facade, runs their jobs and compares the decoded controller words, so a
 * change in array or fill generation shows up as a changed line. Items come from `added`, get
 * fills and an array, and go to `jobWords`, which waits for the finish signal and turns the bytes
 * into text. One test holds those words against stored expectations, before and after a save and
 * reopen. Two others set fills made on a worker thread against fills the item makes itself, and
 * the last measures the frame preview. The tests share only the source files in m_sources; each
 * builds its own canvas.
 */
#include "ExpectedFile.h"
#include "FacadeTestSupport.h"

#include "GenerationFeedback.h"
#include "UnitHelpers.h"
#include "canvas/items/ShapeFill.h"
#include "facade/FillBatch.h"
#include "canvas/items/CanvasItemCast.h"
#include "canvas/items/GraphicsItem.h"
#include "codes/CodeParams.h"
#include "markdata/MarkDataHeader.h"
#include "markdata/MarkWordDecoder.h"
#include "text/TextParam.h"

#include <QApplication>
#include <QFont>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "TestWait.h"

#include <thread>

#include "TestRegistry.h"

using FacadeTest::Centre;

// Needed so that a fill can be a QTest column and be read back with QFETCH, which both carry
// values as QVariant.
Q_DECLARE_METATYPE(fillParam)

namespace ArrayJobs {

// Speed and power are filled in whatever `custom` says, so two calls that differ only in it give
// fills that differ in useCustom alone. `method` goes into index: the ring rows below pass 5, the
// hatch rows 0 to 4. Fields not set here keep the defaults of fillParam.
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
    // Both offset tables are indexed by column first, then row. With 3 columns, 3 rows and a
    // column margin of 12, row 1 of each column moves by 6 while rows 0 and 2 stay at 0.
    s_arrayParam p;
    p.mode = mode;
    p.cols = cols;
    p.rows = rows;
    p.colMargin = colMargin;
    p.rowMargin = rowMargin;
    p.xOffsets = QList<QList<double>>(cols, QList<double>(rows, 0.0));
    // Copied while the table is still all zeros; taken after the loop, it would carry the sideways
    // shifts into y as well.
    p.yOffsets = p.xOffsets;
    for (int c = 0; c < cols; ++c) {
        for (int r = 1; r < rows; r += 2)
            p.xOffsets[c][r] = colMargin / 2;
    }
    // The cell pulled aside is the first row of the last column, so cols and rows must both be at
    // least 1. In a single-row array it is the only cell with an offset, as the loop above starts
    // at row 1.
    p.yOffsets[cols - 1][0] = -1.25;
    return p;
}

// Marking and preview runs both use these parameters, so jobWords asks for either under the same
// settings.
s_genDataParam flatParams()
{
    s_genDataParam p;
    p.mode = 0;
    p.cycle = 1;
    return p;
}

// Returns the item carried by the first itemAdded signal, or null when `place` adds nothing. There
// is no waiting here, so the signal has to be emitted before `place` returns; further items added
// by the same call are ignored.
QGraphicsItem *added(Quarvel &facade, const std::function<void()> &place)
{
    QSignalSpy spy(&facade, &Quarvel::itemAdded);
    place();
    return spy.isEmpty() ? nullptr : spy.first().first().value<QGraphicsItem *>();
}

// The decoded words of the item's job, or of its pointer preview (the
// outline traced, or the frame); empty when the run did not finish.
QStringList jobWords(Quarvel &facade, QGraphicsItem *item, bool preview, bool outline = true)
{
    // Stays local to one run, so words of an earlier run cannot be returned after a timeout.
    QByteArray words;
    if (preview) {
        // The spy is connected before the run starts and then waits in the event loop for up to 20
        // seconds, which lets a finish signal from a background run be delivered.
        QSignalSpy finished(&facade, &Quarvel::genPDataFinish);
        facade.genPreviewData(flatParams(), {item}, outline);
        if (!finished.wait(20000))
            return {};
        words = facade.gePreviewData();
    } else {
        QSignalSpy finished(&facade, &Quarvel::genMDataFinish);
        facade.genMarkData(flatParams(), {item}, true);
        if (!finished.wait(20000))
            return {};
        // Marking data starts with a block of BlockSize bytes that is cut off before decoding,
        // while preview bytes are decoded from the first one. Left in, the block would be read as
        // words.
        words = facade.getMarkData().mid(MarkDataHeader::BlockSize);
    }
    return MarkWordDecoder::describe(MarkWordDecoder::fromBytes(words));
}

// Sets the flat device as well as the fonts, and the frame test's conversion from words to scene
// units relies on that device. Each new canvas needs this call before items are placed or a
// project is opened on it.
void setFonts(Quarvel &facade)
{
    facade.setGlobaDevParam(FacadeTest::flatDevice());
    facade.setTTFFonts({QStringLiteral("DejaVuSans.ttf")});
    facade.setSHXSmallFonts({QStringLiteral("hershey_romans.shx")});
    facade.setSHXBigFonts({QStringLiteral("hershey_jpn.shx")});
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
        // A failure in initTestCase makes QtTest skip the test functions, so none of them runs
        // without its source files.
        QVERIFY(m_sources.ready());
    }

    void arrayedJobKeepsItsWords_data()
    {
        // The row's tag is also the name given to COMPARE_EXPECTED_FILE, so renaming a row changes
        // which expectation it is compared with. Sizes in the tags are columns by rows, and the
        // rows tagged reversed are those with mode 1.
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
    // The item is filled and placed first and arrayed last, then its words are compared. Marking
    // rows go round a second time through a saved project, under the same tag, so both passes must
    // agree with one expectation.
    void arrayedJobKeepsItsWords()
    {
        QFETCH(QString, kind);
        QFETCH(int, mode);
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(bool, preview);
        FacadeTest::Canvas c;
        ArrayJobs::setFonts(*c.facade);

        QGraphicsItem *item = nullptr;
        // Defaults for the two text kinds; the other branches replace them, and half the column
        // margin becomes the shift of the odd rows.
        double colMargin = 12;
        double rowMargin = 9;
        if (kind == QLatin1String("stroke text") || kind == QLatin1String("truetype")) {
            item = ArrayJobs::added(*c.facade, [&] { c.facade->addTextToScene(QStringLiteral("Ab")); });
            QVERIFY(item);
            s_textParam *param = c.facade->getTextParam(item);
            if (kind == QLatin1String("stroke text")) {
                // Switches the new text to the stroke fonts that setFonts registered. The truetype
                // kind skips this and keeps the parameters the text was added with.
                param->type = 0;
                param->fontpath = QStringLiteral("hershey_romans.shx");
                param->fontzhpath = QStringLiteral("hershey_jpn.shx");
                param->size = 400;
            }
            c.facade->setTextParam(item, param);
            // A font that yields no outline fails here, with a clearer cause than a long
            // difference in words would give.
            QVERIFY(!static_cast<GraphicsItem *>(item)->bakedPath.isEmpty());
            if (kind == QLatin1String("truetype"))
                c.facade->setFillParams(item, {ArrayJobs::hatch(14, 0, true), ArrayJobs::hatch(22, 90)}, true);
        } else if (kind == QLatin1String("qrcode")) {
            item = ArrayJobs::added(*c.facade, [&] { c.facade->addQRToScene(QStringLiteral("ARRAY")); });
            QVERIFY(item);
            c.facade->setFillParams(item, {ArrayJobs::hatch(20, 0)}, true);
            // With 30 here, `staggered` shifts the second row of the 2 x 2 code array by 15.
            colMargin = 30;
            rowMargin = 30;
        } else if (kind == QLatin1String("barcode")) {
            item = ArrayJobs::added(*c.facade, [&] { c.facade->addBCToScene(QStringLiteral("1234")); });
            QVERIFY(item);
            c.facade->setFillParams(item, {ArrayJobs::hatch(20, 90)}, true);
            // The barcode array has a single row, so only the column margin is raised and the row
            // margin keeps its default.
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
        // Catches a kind that none of the branches above handles, which would leave the item null.
        QVERIFY(item);
        // By the conversion in the frame test, 5000 scene units span 100 mm, so this moves the
        // item's origin 20 mm from the centre along both axes.
        item->setPos(Centre - QPointF(1000, 1000));
        c.facade->setItemArrayParam(item, ArrayJobs::staggered(mode, cols, rows, colMargin, rowMargin));
        QCOMPARE(c.facade->getItemArrayParam(item).cols, cols);

        const QStringList words = ArrayJobs::jobWords(*c.facade, item, preview);
        // jobWords returns an empty list on a timeout, so this tells a run that never finished
        // from one with wrong words.
        QVERIFY(words.size() > 20);
        COMPARE_EXPECTED_FILE(words, QString::fromLatin1(QTest::currentDataTag()));
        if (preview)
            return;

        // Saved and opened again, the array marks the same words.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("arrays.pvkx"));
        QVERIFY(c.facade->saveProject(file, {item}));
        // A facade of its own, so what is marked below comes from the project file and not from
        // the item still alive on the first canvas.
        FacadeTest::Canvas reopened;
        ArrayJobs::setFonts(*reopened.facade);
        QVERIFY2(reopened.facade->openProject(file), qPrintable(reopened.facade->projectOpenError()));
        QGraphicsItem *read = nullptr;
        // Only one item was saved, so the last top-level shape found is the one wanted. Child
        // items are passed over, since the array's job is asked of its top item.
        for (QGraphicsItem *top : reopened.scene->items()) {
            if (!top->parentItem() && CanvasItemCast::isShape(top))
                read = top;
        }
        QVERIFY(read);
        COMPARE_EXPECTED_FILE(ArrayJobs::jobWords(*reopened.facade, read, false),
                              QString::fromLatin1(QTest::currentDataTag()));
    }

    // A fill made on a worker thread and handed in (the Fill dialog's road)
    // marks the very words of the same fill made where the item rebuilds:
    // hatch methods, angles, indents, rings, code modules, a second fill
    // over rings, an array.
    void fillMadeApartMarksTheSameWords_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<fillParam>("before");
        QTest::addColumn<fillParam>("fill");
        // A value above 1 also arrays the item in two rows, so 3 gives the 3 x 2 drawing and 2 the
        // 2 x 2 text; 1 leaves the item single.
        QTest::addColumn<int>("cols");
        // Stands for no earlier fill: the test applies `before` only where enableFill is set,
        // which hatch() does.
        fillParam none;
        QTest::newRow("drawing, one way at 30°") << "dxf" << none << ArrayJobs::hatch(40, 30, false, 0) << 1;
        QTest::newRow("drawing, two ways, custom laser") << "dxf" << none << ArrayJobs::hatch(25, 0, true, 1) << 1;
        QTest::newRow("vector file, bow at 45°") << "svg" << none << ArrayJobs::hatch(30, 45, false, 2) << 1;
        QTest::newRow("vector file, optimised two ways") << "svg" << none << ArrayJobs::hatch(20, 75, false, 3) << 1;
        // Built apart from its row because hatch() has no arguments for the indent fields.
        fillParam indented = ArrayJobs::hatch(35, 120, false, 4);
        indented.indent = 40;
        indented.enbaleindentOutline = true;
        QTest::newRow("drawing, optimised bow, indent outline") << "dxf" << none << indented << 1;
        QTest::newRow("drawing, rings") << "dxf" << none << ArrayJobs::hatch(60, 0, false, 5) << 1;
        QTest::newRow("drawing, hatch over earlier rings")
            << "dxf" << ArrayJobs::hatch(60, 0, false, 5) << ArrayJobs::hatch(30, 60, false, 1) << 1;
        QTest::newRow("2D code modules") << "qrcode" << none << ArrayJobs::hatch(20, 90, false, 0) << 1;
        QTest::newRow("drawing arrayed 3 x 2") << "dxf" << none << ArrayJobs::hatch(45, 15, false, 1) << 3;
        QTest::newRow("text, a fill per character") << "text" << none << ArrayJobs::hatch(12, 30, false, 1) << 1;
        QTest::newRow("text arrayed 2 x 2, rings") << "text" << none << ArrayJobs::hatch(9, 0, false, 5) << 2;
    }
    // Two like items are placed, one filled by the plain call and one through a batch made on
    // another thread, and their jobs must match word for word.
    void fillMadeApartMarksTheSameWords()
    {
        QFETCH(QString, kind);
        QFETCH(fillParam, before);
        QFETCH(fillParam, fill);
        QFETCH(int, cols);
        FacadeTest::Canvas c;
        ArrayJobs::setFonts(*c.facade);
        // Run twice, so that both items get the same source, position, earlier fill and array; any
        // difference in the words then comes from the way the new fill was made. The items lie on
        // top of each other, but jobWords hands over one at a time.
        const auto place = [&]() -> QGraphicsItem * {
            QGraphicsItem *item = ArrayJobs::added(*c.facade, [&] {
                if (kind == QLatin1String("dxf"))
                    c.facade->addDxfToScene(m_sources.drawing());
                else if (kind == QLatin1String("svg"))
                    c.facade->addShapeToScene(m_sources.vectorFile());
                else if (kind == QLatin1String("text"))
                    c.facade->addTextToScene(QStringLiteral("Fill8"));
                else
                    c.facade->addQRToScene(QStringLiteral("FILL"));
            });
            if (!item)
                return nullptr;
            item->setPos(Centre - QPointF(1000, 1000));
            if (before.enableFill)
                c.facade->setFillParam(item, before, true, 1);
            if (cols > 1)
                c.facade->setItemArrayParam(item, ArrayJobs::staggered(0, cols, 2, 40, 30));
            return item;
        };
        QGraphicsItem *direct = place();
        QGraphicsItem *apart = place();
        QVERIFY(direct && apart);
        // Taken before the new fill is set. In the row with earlier rings these words already
        // include the rings, so the later inequality shows that the new fill changed them.
        const QStringList unfilled = ArrayJobs::jobWords(*c.facade, direct, false);

        c.facade->setFillParam(direct, fill, true, 1);
        // The work is split in three: the request is built from the item on this thread, makeFill
        // gets only the batch and the feedback on the worker, and setFillParam hands the result to
        // the item back on this thread.
        const std::shared_ptr<FillBatch> made = c.facade->fillRequest({apart}, fill, 1);
        QVERIFY(made->partCount() > 0);
        GenerationFeedback feedback;
        // The thread holds its own shared pointer to the batch but only a reference to the
        // feedback, which must therefore outlive it. The join sees to that, and also makes the
        // worker's results visible before they are read here.
        std::thread worker([made, &feedback] { Quarvel::makeFill(*made, &feedback); });
        worker.join();
        QVERIFY(made->made());
        // This overload takes the finished batch last. The fill and the 1 must be the ones given
        // to fillRequest and to the direct item, or the two jobs would not be comparable.
        c.facade->setFillParam(apart, fill, 1, made);

        const QStringList expected = ArrayJobs::jobWords(*c.facade, direct, false);
        // The fill does change the job: the comparison below tells fills apart.
        QVERIFY(expected != unfilled);
        const QStringList words = ArrayJobs::jobWords(*c.facade, apart, false);
        // Equal sizes are settled first, which keeps the index below in range for both lists and
        // lets the message name the first word that differs.
        QCOMPARE(words.size(), expected.size());
        for (qsizetype i = 0; i < words.size(); ++i)
            QVERIFY2(words.at(i) == expected.at(i),
                     qPrintable(QStringLiteral("word %1: %2, expected %3").arg(i).arg(words.at(i), expected.at(i))));
        // The batch brings the points, but the item must also remember the fill's settings.
        // value(0) gives a default fill when none is stored, so a missing one fails the comparison
        // instead of reading out of range.
        QCOMPARE(c.facade->getFillParam(apart).value(0).dist, fill.dist);
    }

    // One fill edit made apart stands for every fill the items' builds
    // make: each character of a text, each of several items edited
    // together. A mark planted in every fill made apart shows in its item,
    // so none of them was made again where the item rebuilt; without the
    // marks, each item holds the hatch it makes itself.
    void fillBatchStandsForEveryFillOfTheBuild_data()
    {
        QTest::addColumn<QStringList>("kinds");
        // Compared only for text entries: the text placed below is "Fill8", whose five characters
        // give five parts.
        QTest::addColumn<int>("textParts");
        QTest::newRow("text of five characters") << QStringList{QStringLiteral("text")} << 5;
        QTest::newRow("text, drawing and 2D code together")
            << QStringList{QStringLiteral("text"), QStringLiteral("dxf"), QStringLiteral("qrcode")} << 5;
        QTest::newRow("two texts") << QStringList{QStringLiteral("text"), QStringLiteral("text")} << 5;
    }
    void fillBatchStandsForEveryFillOfTheBuild()
    {
        QFETCH(QStringList, kinds);
        QFETCH(int, textParts);
        FacadeTest::Canvas c;
        ArrayJobs::setFonts(*c.facade);
        const auto place = [&](const QString &kind) {
            return ArrayJobs::added(*c.facade, [&] {
                if (kind == QLatin1String("dxf"))
                    c.facade->addDxfToScene(m_sources.drawing());
                else if (kind == QLatin1String("text"))
                    c.facade->addTextToScene(QStringLiteral("Fill8"));
                else
                    c.facade->addQRToScene(QStringLiteral("FILL"));
            });
        };
        // `items` take the batch and `own` make their fills themselves. They are placed in pairs,
        // so one index k serves for kinds, items, own, the batch entries and the planted marks.
        QList<QGraphicsItem *> items;
        QList<QGraphicsItem *> own;
        for (const QString &kind : std::as_const(kinds)) {
            items.append(place(kind));
            own.append(place(kind));
            QVERIFY(items.last() && own.last());
        }
        const fillParam fill = ArrayJobs::hatch(15, 45, false, 1);
        for (QGraphicsItem *item : std::as_const(own))
            c.facade->setFillParam(item, fill, true, 1);

        const std::shared_ptr<FillBatch> batch = c.facade->fillRequest(items, fill, 1);
        // The batch must hold one entry per item in the order they were passed; the loop below
        // relies on both.
        QCOMPARE(batch->entries.size(), items.size());
        // makeFill is given no feedback object this time. The join is part of the same statement,
        // so the batch is finished before the next line reads it.
        std::thread([batch] { Quarvel::makeFill(*batch, nullptr); }).join();
        QVERIFY(batch->made());
        QList<QList<QPointF>> planted;
        for (qsizetype k = 0; k < batch->entries.size(); ++k) {
            const FillBatch::Entry &entry = batch->entries.at(k);
            QCOMPARE(entry.item, items.at(k));
            if (kinds.at(k) == QLatin1String("text"))
                QCOMPARE(entry.parts.size(), textParts);
            planted.append(QList<QPointF>());
            for (qsizetype j = 0; j < entry.parts.size(); ++j) {
                QVERIFY(entry.parts.at(j)->made);
                // Far from any hatch the engine makes.
                planted[k].append(QPointF(-90000.25 - k, -80000.5 - j));
                // The mark goes into the finished part, after the worker is done. Each is
                // different: item 1, part 2 gets (-90001.25, -80002.5), so a mark found in an item
                // tells which part it came from.
                entry.parts.at(j)->fillPoints.append(planted[k].last());
            }
        }
        // The one batch is passed again for each item, which has to pick out its own entry; a
        // mix-up would show as missing marks below.
        for (QGraphicsItem *item : std::as_const(items))
            c.facade->setFillParam(item, fill, 1, batch);

        for (qsizetype k = 0; k < items.size(); ++k) {
            // A copy, so taking the marks out leaves the item's own points alone.
            QList<QPointF> points = static_cast<GraphicsItem *>(items.at(k))->fillPoints;
            // Exactly one hit is required for each mark: none means the item did not use that
            // part, and two would mean the part was added twice.
            for (const QPointF &mark : std::as_const(planted.at(k)))
                QVERIFY2(points.removeAll(mark) == 1, qPrintable(kinds.at(k) + QStringLiteral(": a fill made again")));
            // With the marks gone, the points must equal those of the twin in number and order, so
            // the batch changes where a fill is made and not what it holds.
            QCOMPARE(points, static_cast<GraphicsItem *>(own.at(k))->fillPoints);
            QCOMPARE(c.facade->getFillParam(items.at(k)).value(0).dist, fill.dist);
        }
    }

    // The pointer frames an array by the rectangle round every copy.
    void framePreviewHoldsEveryCopy()
    {
        FacadeTest::Canvas c;
        ArrayJobs::setFonts(*c.facade);
        QGraphicsItem *item = ArrayJobs::added(*c.facade, [&] { c.facade->addDxfToScene(m_sources.drawing()); });
        QVERIFY(item);
        item->setPos(Centre - QPointF(1000, 500));
        c.facade->setItemArrayParam(item, ArrayJobs::staggered(1, 3, 2, 30, 25));
        // arrayPath is in the item's own coordinates, so its rectangle is mapped to the scene
        // before it is compared with points round the field centre.
        const QRectF copies = item->mapRectToScene(static_cast<GraphicsItem *>(item)->arrayPath.boundingRect());
        // Three columns have two steps between them, so a rectangle no wider than two column
        // margins would mean that arrayPath does not hold the copies, and the comparison below
        // would prove little.
        QVERIFY(copies.width() > 2 * toSceneUnit(30));

        // Picks the x and y out of words that have a name followed by two unsigned numbers; other
        // words do not match and are skipped.
        static const QRegularExpression point(QStringLiteral("^\\w+ (\\d+),(\\d+)"));
        QRectF traced;
        // Needed because `traced` starts as an empty rectangle at the origin, which would be
        // stretched into the result if the first point did not replace it.
        bool first = true;
        // Outline tracing is off, so these are the words of the frame. As an example of the
        // conversion, an x of 42768 is 10000 steps from the middle, and 10000 * 5000 / 65536 puts
        // it about 763 units right of the centre.
        for (const QString &word : ArrayJobs::jobWords(*c.facade, item, true, false)) {
            const QRegularExpressionMatch m = point.match(word);
            if (!m.hasMatch() || word.startsWith(QLatin1String("END")))
                continue;
            // The flat device: 65536 words over 100 mm about the canvas centre.
            const QPointF at = Centre
                + (QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) - QPointF(32768, 32768))
                    * (5000.0 / 65536.0);
            // united() would drop the first point's empty rectangle.
            traced = first ? QRectF(at, at)
                           : QRectF(QPointF(std::min(traced.left(), at.x()), std::min(traced.top(), at.y())),
                                    QPointF(std::max(traced.right(), at.x()), std::max(traced.bottom(), at.y())));
            first = false;
        }
        // A galvo step is 0.08 units: within two, the frame is as wide and
        // high as the copies and lies where they do (the device's y may run
        // either way about the field centre).
        const double mirroredY = 2 * Centre.y() - copies.center().y();
        // If no point was found, `traced` is still empty and the width check fails. For the
        // mirrored case, copies centred 400 units below the field centre may be traced 400 units
        // above it.
        QVERIFY2(std::abs(traced.width() - copies.width()) < 2 && std::abs(traced.height() - copies.height()) < 2
                     && std::abs(traced.center().x() - copies.center().x()) < 2
                     && (std::abs(traced.center().y() - copies.center().y()) < 2
                         || std::abs(traced.center().y() - mirroredY) < 2),
                 qPrintable(QStringLiteral("traced %1,%2 %3x%4, copies %5,%6 %7x%8")
                                .arg(traced.x())
                                .arg(traced.y())
                                .arg(traced.width())
                                .arg(traced.height())
                                .arg(copies.x())
                                .arg(copies.y())
                                .arg(copies.width())
                                .arg(copies.height())));
    }

private:
    // Shared by all the tests, which read the drawing and vector file paths from it; initTestCase
    // checks that they are ready.
    FacadeTest::Sources m_sources;
};

VELTRANE_TEST(TestFacadeArrayJobs)
#include "tst_FacadeArrayJobs.moc"
