#include "../facade/FacadeTestSupport.h"

#include "canvas/items/CanvasItemCast.h"
#include "codes/GraphicsQRcode.h"
#include "facade/MarkItemAdapter.h"
#include "facade/FacadeValues.h"
#include "markdata/MarkDataHeader.h"
#include "markdata/MarkWordDecoder.h"

#include <QDir>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QTest>
#include <QUndoStack>

#include <memory>

#include "../barcode/CodeMarkingSupport.h"
#include "ShxFixtures.h"
#include "TestRegistry.h"

using FacadeTest::Centre;

namespace {
GraphicsQRcode *onlyCode(DrawScene *scene)
{
    return CodeMarking::onlyShape<GraphicsQRcode>(scene);
}

using CodeMarking::setFonts;
} // namespace

class TestQrCodeFacade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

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
        c.facade->setUndoStack(&stack);
        setFonts(*c.facade, ttf, small, big);
        if (!(ttf && small && big))
            QTest::ignoreMessage(QtWarningMsg, "fonts empty");
        QSignalSpy addedSpy(c.facade.get(), &Quarvel::itemAdded);
        c.facade->addQRToScene(text);
        QCOMPARE(addedSpy.count(), added ? 1 : 0);
        QCOMPARE(stack.count(), added ? 1 : 0);
        GraphicsQRcode *code = onlyCode(c.scene);
        QCOMPARE(code != nullptr, added);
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
        stack.undo();
        QCOMPARE(code->scene(), nullptr);
        stack.redo();
        QCOMPARE(code->scene(), c.scene);
    }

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
        QVERIFY(fresh.get() != live);
        QCOMPARE(fresh->text, QStringLiteral("hello"));
        QCOMPARE(fresh->LRWidth, 40.0);

        live->type = 1; // Data Matrix
        c.facade->setQRParam(code, live);
        QCOMPARE(code->getQrCodeParam(), live);
        QCOMPARE(code->outline.boundingRect().width(), 12 * GraphicsQRcode::moduleScale());
        c.facade->setQRParam(rect, live); // not a 2D code: nothing happens
        c.facade->setQRParam(code, nullptr);
    }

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
        QPainterPath modules = code->bakedPath.translated(code->scenePos());
        modules.setFillRule(Qt::OddEvenFill);

        QSignalSpy marked(c.facade.get(), &Quarvel::genMDataFinish);
        c.facade->genMarkData(CodeMarking::flatParams(), {code}, true);
        QVERIFY(marked.wait(20000));
        const QList<CodeMarking::Stroke> strokes =
            CodeMarking::strokes(c.facade->getMarkData().mid(MarkDataHeader::BlockSize));
        CodeMarking::FieldMapping mapping;
        double ySum = 0;
        int moves = 0;
        for (const CodeMarking::Stroke &s : strokes) {
            if (s.op == QLatin1String("MOVE")) {
                ySum += s.at.y();
                ++moves;
            }
        }
        QCOMPARE(moves, code->fillPoints.size() / 2);
        mapping.yUp = ySum / moves < 32768;
        // Words are whole numbers, and the engine starts its lines on the
        // module edges.
        const double tolerance = 1.5 / mapping.wordsPerUnit;
        for (qsizetype i = 1; i < strokes.size(); ++i) {
            if (strokes.at(i).op != QLatin1String("MOVE"))
                continue;
            const QPointF from = mapping.toScene(strokes.at(i - 1).at.x(), strokes.at(i - 1).at.y());
            const QPointF to = mapping.toScene(strokes.at(i).at.x(), strokes.at(i).at.y());
            for (double t : {0.1, 0.5, 0.9}) {
                const QPointF p = from + (to - from) * t;
                QVERIFY2(modules.intersects(QRectF(p - QPointF(tolerance, tolerance), QSizeF(2 * tolerance, 2 * tolerance))), qPrintable(QStringLiteral("hatch line %1 at %2,%3")
                                                             .arg(i).arg(p.x()).arg(p.y())));
            }
        }
    }

    // With summary fill type 0 the outline preview jumps to one dot per
    // symbol polygon and traces the text's polygons after them.
    void previewShowsModuleDotsThenText()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("shxfont")));
        QList<ShxFixtures::Glyph> glyphs;
        for (char ch : QByteArray("HELO"))
            glyphs.append({ch, QByteArray("\x01\x44\x20\x02\x4C\x10\x00", 7)});
        QVERIFY(ShxFixtures::writeFile(root.filePath(QStringLiteral("shxfont/gamma.shx")),
                                       ShxFixtures::shapes(4, glyphs)));
        FacadeTest::Canvas c;
        const QString savedRoot = fontsRootPath;
        fontsRootPath = root.path();
        const auto restore = qScopeGuard([&] { fontsRootPath = savedRoot; });
        c.facade->setGlobaDevParam(FacadeTest::flatDevice());
        setFonts(*c.facade, true, true, true);
        c.facade->addQRToScene(QStringLiteral("HELLO"));
        GraphicsQRcode *code = onlyCode(c.scene);
        QVERIFY(code);
        code->fillParam1.type = 0;
        code->fillParams[0].enableOutline = true;
        qrCodeParam *p = c.facade->getQRParam(code);
        p->textParam.enableText = true;
        p->textParam.fontpath = QStringLiteral("gamma.shx");
        c.facade->setQRParam(code, p);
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
            if (words.at(i).startsWith(QLatin1String("MOVE2 "))) {
                ++dots;
                lastDot = i;
            } else if (words.at(i).startsWith(QLatin1String("MOVE ")) && firstTrace < 0) {
                firstTrace = i;
            }
        }
        QCOMPARE(dots, qsizetype(symbol));
        QVERIFY(firstTrace > lastDot);
    }

    void shownOnTheCanvas()
    {
        FacadeTest::Canvas c;
        setFonts(*c.facade, true, true, true);
        c.view->resize(900, 700);
        c.view->centerOn(Centre);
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
        QVERIFY2(change.gained > change.box.width() * change.box.height() / 20, qPrintable(QString::number(change.gained)));
    }
};

VELTRANE_TEST(TestQrCodeFacade)
#include "tst_QrCodeFacade.moc"
