/*
 * Places vector drawings on a canvas and checks that they survive saving to a project package and
 * opening it again, and that an added SVG is painted as an outline. The round-trip cases write
 * their sources into a temporary folder, put shapes into one canvas, save through its facade, open
 * the package in a fresh canvas and compare the two scenes by position, outline and file name. The
 * painting case works on pixels instead, grabbing the view with and without the shape. The
 * packages go into one sandbox shared by the cases, so each needs a file name of its own.
 */
#include "canvas/items/CanvasItemCast.h"
#include "canvas/items/GraphicsPLTShape.h"
#include "canvas/items/ItemPainting.h"

#include <QGraphicsView>
#include <QImage>
#include <QSignalSpy>
#include <QStandardPaths>
#include "TestWait.h"

#include "../facade/FacadeTestSupport.h"
#include "../project/ProjectTestSupport.h"
#include <QFileInfo>

#include "TestRegistry.h"
#include "VectorShapeFixtures.h"

namespace {

// Width, height and viewBox agree (200 to 200), so coordinates in the body are used without
// scaling.
QByteArray svgOf(const QByteArray &body)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\" viewBox=\"0 0 200 200\">" + body
           + "</svg>";
}

// The square has no fill, which the painting case relies on: its inside must look the same as the
// bare canvas.
const QByteArray squareSvg = svgOf("<rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"none\" stroke=\"black\"/>");
// A triangle 50 wide and 80 high, so its outline cannot be taken for the square's when two
// drawings are mixed up.
const QByteArray triangleSvg = svgOf("<path d=\"M0 0 L50 0 L0 80 Z\"/>");

// Ascending order lists the bottom item first, and items of equal height in the order they were
// added. Callers index the result on that basis, so the second shape placed is at 1.
QList<GraphicsPLTShape *> vectorShapes(QGraphicsScene *scene)
{
    QList<GraphicsPLTShape *> shapes;
    const QList<QGraphicsItem *> items = scene->items(Qt::AscendingOrder);
    for (QGraphicsItem *item : items) {
        if (CanvasItemCast::isShape(item)) {
            // QGraphicsItem is no QObject, so the item must first be cast to GraphicsItem. The
            // isShape check has to come before that static cast, which checks nothing itself;
            // qobject_cast then drops shapes of other classes.
            if (auto *shape = qobject_cast<GraphicsPLTShape *>(static_cast<GraphicsItem *>(item)))
                shapes << shape;
        }
    }
    return shapes;
}

// Adds the shape straight to the scene without going through the facade. The scene takes
// ownership, so the returned pointer is valid only as long as the canvas lives.
GraphicsPLTShape *placed(FacadeTest::Canvas &canvas, const QString &file, const QPointF &pos)
{
    auto *shape = new GraphicsPLTShape(file, true, QPainterPath());
    shape->setPos(pos);
    canvas.scene->addItem(shape);
    return shape;
}

// The outlines of a shape, compared at the six digits a project keeps.
bool sameOutline(const GraphicsPLTShape *a, const GraphicsPLTShape *b)
{
    // Equal counts keep the index below valid for both lists. Two shapes without polygons also
    // count as the same, so callers must check separately that there is an outline at all.
    if (a->polygons().size() != b->polygons().size())
        return false;
    for (qsizetype i = 0; i < a->polygons().size(); ++i) {
        if (!fuzzyEqual(a->polygons().at(i), b->polygons().at(i), 0.05))
            return false;
    }
    return true;
}

// Within what smoothing a cosmetic line's edge may change.
bool nearColour(const QColor &a, const QColor &b)
{
    // Each channel may differ by up to 59: red 200 against 141 is near, 200 against 140 is not.
    // Alpha is not compared.
    return qAbs(a.red() - b.red()) < 60 && qAbs(a.green() - b.green()) < 60 && qAbs(a.blue() - b.blue()) < 60;
}

} // namespace

class TestVectorShapeProject : public QObject
{
    Q_OBJECT

    ProjectTest::Sandbox m_box;

private slots:
    void initTestCase()
    {
        // Sends standard paths to test locations instead of the user's own folders, so it has to
        // run before the first canvas is made.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_box.dir.isValid());
    }

    // Saves one HPGL, one SVG and one Illustrator shape together and looks for each of them in the
    // reopened scene.
    void everyFileKindReopens()
    {
        FacadeTest::Canvas canvas;
        QTemporaryDir sources;
        // The pen draws two legs of 4000 units, right and then up. The text ends in a semicolon,
        // and the command list is expected to end in an empty entry, checked last in this case.
        const QString plt = writeFixture(sources, QStringLiteral("plot.plt"), "IN;SP1;PU0,0;PD4000,0;PD4000,4000;PU;");
        const QString svg = writeFixture(sources, QStringLiteral("mark.svg"), triangleSvg);
        const QString ai =
            writeFixture(sources, QStringLiteral("mark.ai"), illustratorFile("10 10 m 50 10 l 50 40 l h f"));
        // The three positions differ, because position is the key by which a reopened shape is
        // matched to its original.
        QList<GraphicsPLTShape *> saved{placed(canvas, plt, FacadeTest::Centre),
                                        placed(canvas, svg, FacadeTest::Centre + QPointF(5000, 0)),
                                        placed(canvas, ai, FacadeTest::Centre + QPointF(0, 5000))};
        const QString file = m_box.path(QStringLiteral("kinds.pvkx"));
        QVERIFY(canvas.facade->saveProject(file, {}));

        FacadeTest::Canvas reopened;
        QVERIFY2(reopened.facade->openProject(file), qPrintable(reopened.facade->projectOpenError()));
        const QList<GraphicsPLTShape *> shapes = vectorShapes(reopened.scene);
        QCOMPARE(shapes.size(), 3);
        for (const GraphicsPLTShape *before : std::as_const(saved)) {
            // Matching by position keeps the comparison independent of the order in which the
            // shapes are loaded.
            const auto match = std::find_if(shapes.cbegin(), shapes.cend(), [before](const GraphicsPLTShape *s) {
                return s->pos() == before->pos();
            });
            QVERIFY(match != shapes.cend());
            const GraphicsPLTShape *after = *match;
            // Only HPGL shapes carry commands; the element keeps no list as
            // one empty part.
            if (!before->commandList().isEmpty())
                QCOMPARE(after->commandList(), before->commandList());
            QVERIFY2(sameOutline(after, before), qPrintable(before->svgPath()));
            // Needed beside the outline check, which would also pass if both shapes had come out
            // empty.
            QVERIFY(!after->polygons().isEmpty());
            if (!before->svgPath().isEmpty()) {
                // The reopened shape reads the project's own copy.
                QCOMPARE(QFileInfo(after->svgPath()).fileName(), QFileInfo(before->svgPath()).fileName());
                QVERIFY(after->svgPath() != before->svgPath());
            }
        }
        // The HPGL shape was placed first and is expected first again. QString compares null and
        // empty as equal, so either form of the last entry passes.
        QCOMPARE(shapes.constFirst()->commandList().constLast(), QString());
    }

    void missingSourceLeavesOnlyThatShapeEmpty()
    {
        FacadeTest::Canvas canvas;
        QTemporaryDir sources;
        const QString svg = writeFixture(sources, QStringLiteral("gone.svg"), squareSvg);
        placed(canvas, svg, FacadeTest::Centre);
        canvas.addRectangle(FacadeTest::Centre + QPointF(3000, 0));
        const QString saved = m_box.path(QStringLiteral("with-svg.pvkx"));
        QVERIFY(canvas.facade->saveProject(saved, {}));
        // The same document in a package that lost the drawing.
        const QString file = m_box.packDocument(QStringLiteral("missing.pvkx"),
                                                ProjectTest::documentOf(saved).toUtf8());
        // One entry means the package holds the document alone, so the drawing cannot be found in
        // it.
        QCOMPARE(ProjectTest::packageEntries(file).size(), 1);

        FacadeTest::Canvas reopened;
        QVERIFY2(reopened.facade->openProject(file), qPrintable(reopened.facade->projectOpenError()));
        QList<GraphicsPLTShape *> shapes = vectorShapes(reopened.scene);
        // The rectangle comes back as a vector shape of its own.
        QCOMPARE(shapes.size(), 2);
        // Brings the shape that has a source path to the front, whichever order the two were
        // loaded in. If neither had a path, the swap would change nothing that matters and the
        // next check would fail.
        if (shapes.constFirst()->svgPath().isEmpty())
            std::swap(shapes[0], shapes[1]);
        QVERIFY(shapes.constFirst()->svgPath().endsWith(QLatin1String("gone.svg")));
        QVERIFY(shapes.constFirst()->polygons().isEmpty());
        // The width is still there although no outline was loaded: the square, 100 SVG units
        // across, measures 4000 in the scene.
        QVERIFY(qAbs(shapes.constFirst()->width - 4000) < 1e-3);
        const QList<QGraphicsItem *> items = reopened.scene->items();
        // Counts shapes of every class, so one that vectorShapes would leave out is noticed too.
        QCOMPARE(std::count_if(items.cbegin(), items.cend(), CanvasItemCast::isShape), 2);
    }

    // Three shapes use two different files that share the name logo.svg. The package must keep
    // both drawings, and each shape must find its own again.
    void sameNamedFilesPackApart()
    {
        FacadeTest::Canvas canvas;
        QTemporaryDir sources;
        QVERIFY(QDir(sources.path()).mkpath(QStringLiteral("a")) && QDir(sources.path()).mkpath(QStringLiteral("b")));
        const QString first = writeFixture(sources, QStringLiteral("a/logo.svg"), squareSvg);
        const QString second = writeFixture(sources, QStringLiteral("b/logo.svg"), triangleSvg);
        placed(canvas, first, FacadeTest::Centre);
        placed(canvas, second, FacadeTest::Centre + QPointF(6000, 0));
        // The same file twice, spelled differently, is packed once.
        placed(canvas, sources.path() + QStringLiteral("/a/../a/logo.svg"), FacadeTest::Centre + QPointF(0, 6000));
        const QString file = m_box.path(QStringLiteral("logos.pvkx"));
        QVERIFY(canvas.facade->saveProject(file, {}));

        QStringList names;
        for (const ProjectTest::Entry &entry : ProjectTest::packageEntries(file))
            names << entry.first;
        // The document and two drawings make three entries. Packing the third shape's file again
        // because its path is spelled differently would make four.
        QCOMPARE(names.size(), 3);
        QVERIFY2(names.contains(QStringLiteral("logo.svg")) && names.contains(QStringLiteral("logo-1.svg")),
                 qPrintable(names.join(QLatin1Char(' '))));
        // The shapes in memory name the project's own copies.
        QCOMPARE(QFileInfo(vectorShapes(canvas.scene).at(1)->svgPath()).fileName(), QStringLiteral("logo-1.svg"));

        FacadeTest::Canvas reopened;
        QVERIFY2(reopened.facade->openProject(file), qPrintable(reopened.facade->projectOpenError()));
        QList<GraphicsPLTShape *> shapes = vectorShapes(reopened.scene);
        QCOMPARE(shapes.size(), 3);
        // Sorting by y, then x restores the order of placing: the centre, then 6000 to the right,
        // then 6000 further in y.
        std::sort(shapes.begin(), shapes.end(), [](const GraphicsPLTShape *a, const GraphicsPLTShape *b) {
            return std::make_pair(a->pos().y(), a->pos().x()) < std::make_pair(b->pos().y(), b->pos().x());
        });
        const QList<GraphicsPLTShape *> before = vectorShapes(canvas.scene);
        QVERIFY(sameOutline(shapes.at(0), before.at(0)));
        QVERIFY(sameOutline(shapes.at(1), before.at(1)));
        // The third shape was placed from the same file as the first, so it is compared with the
        // square at 0.
        QVERIFY(sameOutline(shapes.at(2), before.at(0)));
        // Guards the three checks above, which would all pass if every outline were empty or the
        // same.
        QVERIFY(!sameOutline(shapes.at(0), shapes.at(1)));
        QCOMPARE(QFileInfo(shapes.at(1)->svgPath()).fileName(), QStringLiteral("logo-1.svg"));

        // Saving the reopened project again keeps the drawings apart.
        const QString again = m_box.path(QStringLiteral("logos-again.pvkx"));
        QVERIFY(reopened.facade->saveProject(again, {}));
        FacadeTest::Canvas third;
        QVERIFY(third.facade->openProject(again));
        QList<GraphicsPLTShape *> thirdShapes = vectorShapes(third.scene);
        QCOMPARE(thirdShapes.size(), 3);
        // Again the document and two drawings, so a second save neither merges them nor adds
        // copies.
        QCOMPARE(ProjectTest::packageEntries(again).size(), 3);
    }

    // Compares two grabs of the same view, one with the shape and one without. Near the top and
    // bottom edges the layer colour must appear only with the shape; well inside the square the
    // pictures must be identical.
    void placedSvgShowsItsOutlineInTheLayerColour()
    {
        FacadeTest::Canvas canvas;
        QTemporaryDir sources;
        const QString svg = writeFixture(sources, QStringLiteral("square.svg"), squareSvg);
        canvas.view->resize(800, 600);

        QSignalSpy added(canvas.facade.get(), &Quarvel::itemAdded);
        canvas.facade->addShapeToScene(svg);
        QCOMPARE(added.count(), 1);
        const QList<GraphicsPLTShape *> shapes = vectorShapes(canvas.scene);
        QCOMPARE(shapes.size(), 1);
        GraphicsPLTShape *shape = shapes.constFirst();
        QCOMPARE(QFileInfo(shape->svgPath()).fileName(), QFileInfo(svg).fileName());
        // The picture should hold the plain outline, without anything drawn for a selected item.
        canvas.scene->clearSelection();
        canvas.view->centerOn(shape);
        const QImage after = canvas.view->viewport()->grab().toImage();
        // Hidden rather than removed, so the view keeps its position and pixels can be compared
        // one to one. The shape is shown again before the lambda returns.
        const QImage reference = [&] {
            // Same view position without the shape.
            shape->hide();
            const QImage image = canvas.view->viewport()->grab().toImage();
            shape->show();
            return image;
        }();

        const QColor layer = ItemPainting::layerPen(shape->layerIndex).color();
        // Polygon points go from item to scene coordinates and then to whole viewport pixels, the
        // coordinates of the grabbed images.
        const QPolygon outline = canvas.view->mapFromScene(shape->mapToScene(shape->polygons().constFirst()));
        const QRect box = outline.boundingRect();
        // The margins cut off below need room: in a tiny box the loops would have little or
        // nothing to check.
        QVERIFY2(box.width() > 20 && box.height() > 20, "the square is too small in the view");
        int onOutline = 0;
        // Three columns are left out at each end, so the vertical sides do not count as hits for
        // the horizontal ones.
        for (int x = box.left() + 3; x < box.right() - 3; ++x) {
            for (int y : {box.top(), box.bottom()}) {
                bool found = false;
                // Looks up to two rows above and below, as rounding and smoothing may shift the
                // line. It stops at the first hit, so a sample counts once, and pixels that have
                // the layer colour without the shape do not count.
                for (int dy = -2; dy <= 2 && !found; ++dy)
                    found = nearColour(after.pixelColor(x, y + dy), layer)
                            && !nearColour(reference.pixelColor(x, y + dy), layer);
                onOutline += found;
            }
        }
        // A box 100 wide gives 93 columns on two edges, 186 samples. The limit is 2 * 92 * 9 / 10
        // = 165 in whole numbers, so at least 166 must hit.
        QVERIFY2(onOutline > 2 * (box.width() - 8) * 9 / 10, qPrintable(QString::number(onOutline)));
        // Four pixels inwards is clear of the two-row band searched above, so exact equality can
        // be asked for here.
        const QRect inside = box.adjusted(4, 4, -4, -4);
        for (int x = inside.left(); x <= inside.right(); ++x) {
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                QCOMPARE(after.pixel(x, y), reference.pixel(x, y));
        }
    }
};

VELTRANE_TEST(TestVectorShapeProject)
#include "tst_VectorShapeProject.moc"
