/*
 * Drives 2D codes through the facade: adding one to a scene, changing its record, generating mark
 * and preview words, and painting it in the view. Each test builds its own FacadeTest::Canvas and
 * sets the font lists before adding a code, because addQRToScene adds nothing while one of the
 * lists is empty. The two hatch tests read the marked words back into scene coordinates through
 * CodeMarking::FieldMapping and hold them against the baked path and against a freshly encoded
 * module grid. Mark and preview data arrive by signal, so these tests set up a spy, start the
 * generation, wait, and then fetch the data.
 */
#include "../facade/FacadeTestSupport.h"

#include "canvas/items/CanvasItemCast.h"
#include "codes/GraphicsQRcode.h"
#include "codes/QrSymbolBuild.h"
#include "facade/MarkItemAdapter.h"
#include "facade/FacadeValues.h"
#include "markdata/MarkDataHeader.h"
#include "markdata/MarkWordDecoder.h"

#include <QDir>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QStandardPaths>
#include "TestWait.h"
#include <QUndoStack>

#include <cmath>
#include <memory>

#include "../barcode/CodeMarkingSupport.h"
#include "ShxFixtures.h"
#include "TestRegistry.h"

using FacadeTest::Centre;

namespace {
// Gives null when no code was added, which the refusal rows below rely on.
GraphicsQRcode *onlyCode(DrawScene *scene)
{
    return CodeMarking::onlyShape<GraphicsQRcode>(scene);
}

using CodeMarking::setFonts;
} // namespace

// The tests share no state through members; the one global changed here, fontsRootPath, is put
// back by a scope guard in the test that changes it.
class TestQrCodeFacade : public QObject
{
    Q_OBJECT

private slots:
    // Qt's test mode sends writable standard locations to separate folders, so a run leaves the
    // user's own settings and data alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // One row has everything, and each of the other four lacks exactly one thing, so a wrong
    // result points at a single condition.
    void addQRToSceneNeedsTextAndEveryFontList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ttf");
        QTest::addColumn<bool>("small");
        QTest::addColumn<bool>("big");
        QTest::addColumn<bool>("added");
        QTest::newRow("all fonts") << "hello" << true << true << true << true;
        QTest::newRow("no big font") << "hello" << true << true << false << false;
        QTest::newRow("no small font") << "hello" << true << false << true << false;
        QTest::newRow("no TrueType font") << "hello" << false << true << true << false;
        // All three lists are filled here, so the refusal comes from the text alone and the test
        // announces no "fonts empty" warning.
        QTest::newRow("empty text") << "" << true << true << true << false;
    }
    void addQRToSceneNeedsTextAndEveryFontList()
    {
        QFETCH(QString, text);
        QFETCH(bool, ttf);
        QFETCH(bool, small);
        QFETCH(bool, big);
        QFETCH(bool, added);
        FacadeTest::Canvas c;
        QUndoStack stack;
        // The stack has to be in place before the code is added, or the addition would not be
        // counted on it.
        c.facade->setUndoStack(&stack);
        setFonts(*c.facade, ttf, small, big);
        // An announced message that never arrives fails the test, so this also proves that the
        // warning is given. It must be announced before the call that triggers it.
        if (!(ttf && small && big))
            QTest::ignoreMessage(QtWarningMsg, "fonts empty");
        QSignalSpy addedSpy(c.facade.get(), &Quarvel::itemAdded);
        c.facade->addQRToScene(text);
        QCOMPARE(addedSpy.count(), added ? 1 : 0);
        QCOMPARE(stack.count(), added ? 1 : 0);
        GraphicsQRcode *code = onlyCode(c.scene);
        QCOMPARE(code != nullptr, added);
        // A refused row has no item, and the lines below dereference it.
        if (!added)
            return;
        const qrCodeParam &p = *code->getQrCodeParam();
        QCOMPARE(p.text, text);
        QCOMPARE(p.type, 0);
        QCOMPARE(p.version, 1);
        QCOMPARE(p.level, 0);
        QCOMPARE(p.textParam.type, 0);
        QCOMPARE(p.textParam.fontpath, QStringLiteral("romans.shx"));
        QCOMPARE(p.textParam.fontzhpath, QStringLiteral("gbcbig.shx"));
        QVERIFY(code->errorString().isEmpty());
        QCOMPARE(code->scenePos(), Centre);
        // Undo takes the item out of the scene but must not delete it: the same pointer is read
        // right after, and redo has to bring that very item back.
        stack.undo();
        QCOMPARE(code->scene(), nullptr);
        stack.redo();
        QCOMPARE(code->scene(), c.scene);
    }

    // For a 2D code the facade hands out a pointer to the item's own record, so writing through it
    // changes the item at once. For another kind of item it hands out a new record that the caller
    // has to delete, hence the unique_ptr.
    void qrParamIsTheLiveRecord()
    {
        FacadeTest::Canvas c;
        setFonts(*c.facade, true, true, true);
        c.facade->addQRToScene(QStringLiteral("hello"));
        GraphicsQRcode *code = onlyCode(c.scene);
        QVERIFY(code);
        qrCodeParam *live = c.facade->getQRParam(code);
        QCOMPARE(live, code->getQrCodeParam());

        GraphicsItem *rect = c.addRectangle(Centre + QPointF(1500, 0));
        std::unique_ptr<qrCodeParam> fresh(c.facade->getQRParam(rect));
        // The new record's default text is also "hello", so the text could not tell the two
        // records apart; the addresses do.
        QVERIFY(fresh.get() != live);
        QCOMPARE(fresh->text, QStringLiteral("hello"));
        QCOMPARE(fresh->LRWidth, 40.0);

        live->type = 1; // Data Matrix
        // The setter receives the item's own record here, so it has to cope with source and target
        // being the same object, and the address must stay valid afterwards.
        c.facade->setQRParam(code, live);
        QCOMPARE(code->getQrCodeParam(), live);
        // "hello" takes five ASCII codewords, which is just what a Data Matrix of 12 x 12 modules
        // holds; 10 x 10 holds three.
        QCOMPARE(code->outline.boundingRect().width(), 12 * GraphicsQRcode::moduleScale());
        c.facade->setQRParam(rect, live); // not a 2D code: nothing happens
        c.facade->setQRParam(code, nullptr);
    }

    // The fields are set on the item directly and no rebuild is requested, so the polygon counts
    // compared are those of the code as it was added.
    void adapterHandsOverTheCodeFields()
    {
        FacadeTest::Canvas c;
        setFonts(*c.facade, true, true, true);
        c.facade->addQRToScene(QStringLiteral("hello"));
        GraphicsQRcode *code = onlyCode(c.scene);
        QVERIFY(code);
        code->fillParam1.type = 0;
        code->getQrCodeParam()->textParam.enableText = true;
        const MarkItemView view = MarkItemAdapter::view(code);
        QVERIFY(view.canvasItem);
        QCOMPARE(view.shapeId, int(QRCodeShapeId));
        QCOMPARE(view.codeTextType, 0);
        QVERIFY(view.codeTextSwitch);
        QCOMPARE(view.fillType, 0);
        QCOMPARE(view.symbolPolygonCount, code->symbolPolygonCount());
        QCOMPARE(view.polygons.size(), code->polygons().size());
    }

    // The hatch of the marked words lies on the dark modules.
    void marksInsideTheModules()
    {
        FacadeTest::Canvas c;
        c.facade->setGlobaDevParam(FacadeTest::flatDevice());
        setFonts(*c.facade, true, true, true);
        c.facade->addQRToScene(QStringLiteral("hello"));
        GraphicsQRcode *code = onlyCode(c.scene);
        QVERIFY(code);
        code->setPos(Centre + QPointF(0, 1500));
        // The baked path is in item coordinates. Moving it by the scene position is enough because
        // the code is neither rotated nor scaled.
        QPainterPath modules = code->bakedPath.translated(code->scenePos());
        // Light areas enclosed by dark ones are holes in the path. The odd-even rule keeps them
        // outside whichever way their outlines run.
        modules.setFillRule(Qt::OddEvenFill);

        // The spy must exist before the generation starts. wait() notices a signal emitted while
        // it is waiting, so the result has to arrive after genMarkData has returned.
        QSignalSpy marked(c.facade.get(), &Quarvel::genMDataFinish);
        c.facade->genMarkData(CodeMarking::flatParams(), {code}, true);
        QVERIFY(marked.wait(20000));
        const QList<CodeMarking::Stroke> strokes =
            CodeMarking::strokes(c.facade->getMarkData().mid(MarkDataHeader::BlockSize));
        CodeMarking::FieldMapping mapping;
        const CodeMarking::Moves moves = CodeMarking::markingMoves(strokes);
        // Fill points come in pairs, start and end of one hatch line, and each line is burnt by
        // one marking move: 200 points would mean 100 moves.
        QCOMPARE(moves.count, code->fillPoints.size() / 2);
        // The middle of the word range is 32768. The code lies 1500 units below the centre, as
        // scene y grows downwards, so a mean below 32768 means that word y grows upwards.
        mapping.yUp = moves.meanY < 32768;
        // Words are whole numbers.
        const double tolerance = 1.5 / mapping.wordsPerUnit;
        // A stroke holds just its end point; the line starts where the stroke before it ended, so
        // the loop begins at 1.
        for (qsizetype i = 1; i < strokes.size(); ++i) {
            if (strokes.at(i).op != QLatin1String("MOVE"))
                continue;
            const QPointF from = mapping.toScene(strokes.at(i - 1).at.x(), strokes.at(i - 1).at.y());
            const QPointF to = mapping.toScene(strokes.at(i).at.x(), strokes.at(i).at.y());
            // Points inside the line are tested rather than its ends, which may lie on a module's
            // edge.
            for (double t : {0.1, 0.5, 0.9}) {
                const QPointF p = from + (to - from) * t;
                QVERIFY2(modules.intersects(QRectF(p - QPointF(tolerance, tolerance), QSizeF(2 * tolerance, 2 * tolerance))), qPrintable(QStringLiteral("hatch line %1 at %2,%3")
                                                             .arg(i).arg(p.x()).arg(p.y())));
            }
        }
    }

    // Every module the grid holds dark is marked, every light one is not:
    // the hatch lines of the marked words, read back row by row, cover the
    // centres of exactly the dark modules, the bottom row and the right
    // column included.
    void marksEveryDarkModuleOfTheGrid_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("version 1") << "hello";
        QTest::newRow("version 3") << "https://veltrane.example/lot/2026-12-15/000042";
    }
    void marksEveryDarkModuleOfTheGrid()
    {
        QFETCH(QString, text);
        FacadeTest::Canvas c;
        c.facade->setGlobaDevParam(FacadeTest::flatDevice());
        setFonts(*c.facade, true, true, true);
        c.facade->addQRToScene(text);
        GraphicsQRcode *code = onlyCode(c.scene);
        QVERIFY(code);
        // Off the field centre, so that the words tell which way y runs.
        code->setPos(Centre + QPointF(0, 1500));
        // Encoded again from the item's record, so the words are compared with the encoder's own
        // grid and not with the path they were made from.
        const QrModuleGrid grid = QrSymbolBuild::encode(*code->getQrCodeParam());
        QVERIFY(!grid.refused());
        const QRectF box = code->bakedPath.boundingRect().translated(code->scenePos());
        // The finder patterns reach all four sides of a QR Code, so the box of the dark modules is
        // as wide as the whole grid. One size serves rows and columns alike, which is why the
        // modules are checked to be square.
        const double module = box.width() / grid.columns;
        QVERIFY(qAbs(box.height() / grid.rows - module) < 1e-6);

        QSignalSpy marked(c.facade.get(), &Quarvel::genMDataFinish);
        c.facade->genMarkData(CodeMarking::flatParams(), {code}, true);
        QVERIFY(marked.wait(20000));
        const QList<CodeMarking::Stroke> strokes =
            CodeMarking::strokes(c.facade->getMarkData().mid(MarkDataHeader::BlockSize));
        CodeMarking::FieldMapping mapping;
        const CodeMarking::Moves moves = CodeMarking::markingMoves(strokes);
        QVERIFY(moves.count > 0);
        mapping.yUp = moves.meanY < 32768;

        // The marked segments (from wherever the beam stood to the end of a
        // move), as ranges along the module rows and columns they run in:
        // the hatch runs along one of them, its bows across.
        QList<QList<QPair<double, double>>> alongRows(grid.rows);
        QList<QList<QPair<double, double>>> alongColumns(grid.columns);
        // A line on the edge between two modules tells nothing about either.
        const auto indexOf = [module](double offset, int count) {
            // With modules of 47.62 units, an offset of 100 gives index 2, 4.76 units inside, and
            // counts. An offset of 95.5 also falls in module 2 but only 0.26 inside, so the result
            // is -1.
            const int i = int(std::floor(offset / module));
            const double inside = offset - i * module;
            return i >= 0 && i < count && inside > 1.0 && inside < module - 1.0 ? i : -1;
        };
        for (qsizetype i = 1; i < strokes.size(); ++i) {
            if (strokes.at(i).op != QLatin1String("MOVE"))
                continue;
            const QPointF from = mapping.toScene(strokes.at(i - 1).at.x(), strokes.at(i - 1).at.y());
            const QPointF to = mapping.toScene(strokes.at(i).at.x(), strokes.at(i).at.y());
            // One unit of slack allows for the rounding of coordinates to whole words.
            QVERIFY2(box.adjusted(-1, -1, 1, 1).contains(from) && box.adjusted(-1, -1, 1, 1).contains(to),
                     qPrintable(QStringLiteral("segment %1 leaves the symbol").arg(i)));
            // Less than one unit of difference counts as level, again because of rounding. A
            // slanted segment lands in neither list.
            if (qAbs(from.y() - to.y()) < 1.0) {
                const int row = indexOf(to.y() - box.top(), grid.rows);
                if (row >= 0)
                    alongRows[row].append(qMakePair(qMin(from.x(), to.x()), qMax(from.x(), to.x())));
            } else if (qAbs(from.x() - to.x()) < 1.0) {
                const int column = indexOf(to.x() - box.left(), grid.columns);
                if (column >= 0)
                    alongColumns[column].append(qMakePair(qMin(from.y(), to.y()), qMax(from.y(), to.y())));
            }
        }
        const auto crosses = [](const QList<QPair<double, double>> &ranges, double at) {
            for (const QPair<double, double> &range : ranges) {
                if (range.first < at && at < range.second)
                    return true;
            }
            return false;
        };
        for (int r = 0; r < grid.rows; ++r) {
            for (int col = 0; col < grid.columns; ++col) {
                const QPointF centre = box.topLeft() + QPointF(col + 0.5, r + 0.5) * module;
                const bool covered = crosses(alongRows.at(r), centre.x()) || crosses(alongColumns.at(col), centre.y());
                // Equality catches both faults, a dark module left unmarked and a light one burnt.
                QVERIFY2(covered == grid.isDark(col, r),
                         qPrintable(QStringLiteral("module row %1 column %2 of %3 x %4: %5 in the grid, %6 in the words")
                                        .arg(r)
                                        .arg(col)
                                        .arg(grid.columns)
                                        .arg(grid.rows)
                                        .arg(grid.isDark(col, r) ? "dark" : "light")
                                        .arg(covered ? "marked" : "not marked")));
            }
        }
    }

    // With summary fill type 0 the outline preview jumps to one dot per
    // symbol polygon and traces the text's polygons after them.
    void previewShowsModuleDotsThenText()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("shxfont")));
        // One glyph for each distinct letter of HELLO, written to the shxfont folder, where an SHX
        // font name is looked up.
        QList<ShxFixtures::Glyph> glyphs;
        for (char ch : QByteArray("HELO"))
            glyphs.append({ch, QByteArray("\x01\x44\x20\x02\x4C\x10\x00", 7)});
        QVERIFY(ShxFixtures::writeFile(root.filePath(QStringLiteral("shxfont/gamma.shx")),
                                       ShxFixtures::shapes(4, glyphs)));
        FacadeTest::Canvas c;
        const QString savedRoot = fontsRootPath;
        fontsRootPath = root.path();
        // Runs on an early return from a failed check as well, so later tests do not look for
        // fonts in a deleted folder.
        const auto restore = qScopeGuard([&] { fontsRootPath = savedRoot; });
        c.facade->setGlobaDevParam(FacadeTest::flatDevice());
        setFonts(*c.facade, true, true, true);
        c.facade->addQRToScene(QStringLiteral("HELLO"));
        GraphicsQRcode *code = onlyCode(c.scene);
        QVERIFY(code);
        code->fillParam1.type = 0;
        // The symbol's polygons are part of polygons() only with the outline of the first fill
        // record on; otherwise the text's would stand alone.
        code->fillParams[0].enableOutline = true;
        qrCodeParam *p = c.facade->getQRParam(code);
        p->textParam.enableText = true;
        p->textParam.fontpath = QStringLiteral("gamma.shx");
        c.facade->setQRParam(code, p);
        // This count is the border in polygons(): the symbol's come first, the text's after them.
        const int symbol = code->symbolPolygonCount();
        QVERIFY(symbol > 0 && code->polygons().size() > symbol);

        QSignalSpy previewed(c.facade.get(), &Quarvel::genPDataFinish);
        c.facade->genPreviewData(CodeMarking::flatParams(), {code}, true);
        QVERIFY(previewed.wait(20000));
        const QStringList words = MarkWordDecoder::describe(MarkWordDecoder::fromBytes(c.facade->gePreviewData()));
        qsizetype dots = 0;
        qsizetype lastDot = -1;
        qsizetype firstTrace = -1;
        for (qsizetype i = 0; i < words.size(); ++i) {
            // The space after the name matters: "MOVE " does not match a "MOVE2 " word, so jumps
            // and traces stay apart.
            if (words.at(i).startsWith(QLatin1String("MOVE2 "))) {
                ++dots;
                lastDot = i;
            } else if (words.at(i).startsWith(QLatin1String("MOVE ")) && firstTrace < 0) {
                firstTrace = i;
            }
        }
        QCOMPARE(dots, qsizetype(symbol));
        // Fails too when nothing was traced, since firstTrace then stays at -1 while lastDot is at
        // least 0.
        QVERIFY(firstTrace > lastDot);
    }

    void shownOnTheCanvas()
    {
        FacadeTest::Canvas c;
        setFonts(*c.facade, true, true, true);
        c.view->resize(900, 700);
        c.view->centerOn(Centre);
        // Taken after resizing and centring, so that the added code is what differs between the
        // two pictures. Both are converted to one format to be comparable pixel by pixel.
        const QImage before = c.view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        c.facade->addQRToScene(QStringLiteral("hello"));
        GraphicsQRcode *code = onlyCode(c.scene);
        QVERIFY(code);
        const QImage after = c.view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(after.size(), before.size());
        const CodeMarking::CanvasChange change =
            CodeMarking::canvasChange(*c.view, *code, before, after, layerColorList.value(0));
        QVERIFY(change.box.width() > 20 && change.box.height() > 20);
        QVERIFY2(!change.changedOutside, "a pixel outside the selection frame changed");
        // At least a twentieth of the frame must have gained the layer's colour: for a frame of
        // 100 x 100 pixels, more than 500.
        QVERIFY2(change.gained > change.box.width() * change.box.height() / 20, qPrintable(QString::number(change.gained)));
    }
};

VELTRANE_TEST(TestQrCodeFacade)
#include "tst_QrCodeFacade.moc"
