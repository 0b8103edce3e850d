/*
 * Drives ProjectReader directly, without a view, and checks the items, frame, repairs and error
 * text it gives back. The input is built from the XML snippets of ProjectTest and read either as
 * bytes with readDocument or from a package with readPackage. Accepted documents are compared as
 * an indented outline of their items, while refused ones must give a reason and no items.
 * takeItems hands the items to the test, which has to delete them or add them to a scene.
 */
#include "ProjectTestSupport.h"

#include "canvas/document/ProjectReader.h"
#include "canvas/items/CanvasItemCast.h"
#include "canvas/items/GraphicsDelayShape.h"
#include "canvas/items/GraphicsItemGroup.h"
#include "canvas/items/GraphicsPLTShape.h"
#include "canvas/scene/DrawScene.h"

#include <QGraphicsScene>
#include <QStandardPaths>
#include "TestWait.h"
#include <QThread>

#include <atomic>
#include <cmath>

#include "TestRegistry.h"

using ProjectTest::canvasDocument;
using ProjectTest::nestedGroups;
using ProjectTest::rectElement;
using ProjectTest::rectWith;

namespace {

// It has no x or y, so it is expected at (0,0).
const QByteArray delayElement = "<delay><property delayTime=\"2500\" type=\"1\" m_bPrint=\"1\"/></delay>";

// Kind and nesting of the items, one line each, with the group rectangles.
void outline(QGraphicsItem *item, QStringList &lines, int depth = 0)
{
    const QString indent(depth * 2, QLatin1Char(' '));
    if (CanvasItemCast::isGroup(item)) {
        auto *group = static_cast<GraphicsItemGroup *>(item);
        lines << indent + QStringLiteral("group keep=%1").arg(group->property("keep").toBool());
        for (QGraphicsItem *member : group->members())
            outline(member, lines, depth + 1);
        // What follows casts to a shape, so a group has to leave here.
        return;
    }
    // Positions are printed unrounded and in the item's own coordinates; the test documents use
    // whole numbers, so the text is exact.
    auto *shape = static_cast<GraphicsItem *>(item);
    lines << indent + QStringLiteral("id %1 at (%2,%3)").arg(shape->shapeId).arg(shape->x()).arg(shape->y());
}

QString outlineAll(const QList<QGraphicsItem *> &items)
{
    QStringList lines;
    for (QGraphicsItem *item : items)
        outline(item, lines);
    return lines.join(QLatin1Char('\n'));
}

// Every coordinate an item holds is a finite number.
bool allFinite(QGraphicsItem *item)
{
    // Checks the rectangle first, then the single points. A comparison with NaN is false, so such
    // a point can drop out of a minimum or maximum and leave the bounds finite.
    const QRectF r = item->sceneBoundingRect();
    if (!std::isfinite(r.x()) || !std::isfinite(r.y()) || !std::isfinite(r.width()) || !std::isfinite(r.height()))
        return false;
    if (CanvasItemCast::isShape(item)) {
        for (const QPolygonF &polygon : static_cast<GraphicsItem *>(item)->polygons()) {
            for (const QPointF &p : polygon) {
                if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                    return false;
            }
        }
    }
    // Descends into the members of a group, whose own check covers the rectangle only.
    for (QGraphicsItem *child : item->childItems()) {
        if (!allFinite(child))
            return false;
    }
    return true;
}

// A group's stored rectangle agrees with a fresh walk over all its members.
void verifyGroupRects(QGraphicsItem *item)
{
    if (!CanvasItemCast::isGroup(item))
        return;
    auto *group = static_cast<GraphicsItemGroup *>(item);
    // A failed QCOMPARE leaves only this call. The test is marked as failed, but the callers up
    // the recursion carry on.
    QCOMPARE(group->localRect, group->boundingRect());
    for (QGraphicsItem *member : group->members())
        verifyGroupRects(member);
}

} // namespace

// Most readers here get their document as bytes. Where packages are used, they go into the
// sandbox, and the reader then also holds a project folder that takePackage hands over.
class TestProjectReader : public QObject
{
    Q_OBJECT
private:
    ProjectTest::Sandbox m_box;

private slots:
    void initTestCase()
    {
        // Comes before the first package is read, so that files placed under the standard
        // locations stay out of the user's own data.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_box.dir.isValid());
    }

    void readsAPackageIntoASceneWithoutAView()
    {
        // Two levels of groups with different keep values, next to a plain shape and a delay. Each
        // rectangle gets its own position, so the outline shows which one landed where.
        const QByteArray document =
            ProjectTest::documentHead
            + "<canvas width=\"40000\" height=\"30000\" planeType=\"2\" plate=\"7\" plateDiam=\"42.5\">"
            + rectWith("SPEED=", "x=\"1000\" y=\"2000\" SPEED=") + delayElement
            + "<group keep=\"1\">" + rectWith("SPEED=", "x=\"5000\" y=\"5000\" SPEED=")
            + "<group keep=\"0\">" + rectWith("SPEED=", "x=\"7000\" y=\"5000\" SPEED=")
            + rectWith("SPEED=", "x=\"9000\" y=\"6000\" SPEED=") + "</group></group></canvas>";
        const QString package = m_box.packDocument(QStringLiteral("reader.pvkx"), document);
        QVERIFY(!package.isEmpty());

        ProjectReader reader;
        QVERIFY2(reader.readPackage(package), qPrintable(reader.errorString()));
        QVERIFY(reader.errorString().isEmpty());
        // Numbers that had to be replaced would be listed here, so an ordinary document must leave
        // the list empty.
        QVERIFY(reader.repairs().isEmpty());
        QCOMPARE(reader.frame().width, 40000);
        QCOMPARE(reader.frame().height, 30000);
        QCOMPARE(reader.frame().mode, 2);
        QCOMPARE(reader.frame().cycle, 7);
        QCOMPARE(reader.frame().diameter, 42.5);
        const std::unique_ptr<ProjectPackage> folder = reader.takePackage();
        QVERIFY(folder);
        QCOMPARE(folder->folder(), ProjectPackage::currentFolder());

        // The scene takes over the items added below and deletes them when it goes out of scope,
        // so this list needs no qDeleteAll.
        DrawScene scene;
        const QList<QGraphicsItem *> items = reader.takeItems();
        // The items are handed over once. A second call returning them again would give them two
        // owners.
        QVERIFY(reader.takeItems().isEmpty());
        for (QGraphicsItem *item : items) {
            CanvasItemCast::visit(item, [](auto *shape) { QCOMPARE(shape->thread(), QThread::currentThread()); });
            scene.addItem(item);
        }
        // In the document the rectangle at (5000,5000) comes before the inner group, yet it is
        // expected after it, since members lists the group first. The first arg call fills all
        // four places marked %1.
        const QString expected = QStringLiteral("id %1 at (1000,2000)\n"
                                                "id %2 at (0,0)\n"
                                                "group keep=1\n"
                                                "  group keep=0\n"
                                                "    id %1 at (7000,5000)\n"
                                                "    id %1 at (9000,6000)\n"
                                                "  id %1 at (5000,5000)")
                                     .arg(int(RectShapeId))
                                     .arg(int(DelayShapeId));
        QCOMPARE(outlineAll(items), expected);
        verifyGroupRects(items.constLast());

        // The same bytes read without a package give the same items.
        ProjectReader fromBytes;
        QVERIFY(fromBytes.readDocument(document));
        const QList<QGraphicsItem *> again = fromBytes.takeItems();
        QCOMPARE(outlineAll(again), expected);
        // These items were not added to a scene, so the test deletes them itself.
        qDeleteAll(again);
    }

    // Each is refused whole, says why, and leaves no items behind.
    void hostileDocumentsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("reason");
        // The rows come from the shared list, so a document added there is tested here without
        // further changes.
        for (const ProjectTest::HostileDocument &hostile : ProjectTest::hostileDocuments())
            QTest::newRow(hostile.name) << hostile.document << hostile.reason;
    }

    void hostileDocumentsAreRefused()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, reason);
        // One reader serves both reads, so the second also shows that a refused document does not
        // spoil the next call.
        ProjectReader reader;
        QVERIFY(!reader.readDocument(document));
        QVERIFY2(reader.errorString().contains(reason), qPrintable(reader.errorString()));
        QVERIFY(reader.takeItems().isEmpty());

        const QString package = m_box.packDocument(QStringLiteral("hostile.pvkx"), document);
        QVERIFY(!reader.readPackage(package));
        QVERIFY2(reader.errorString().contains(reason), qPrintable(reader.errorString()));
        // After a refusal there is no package to take, even though the file itself could be
        // packed.
        QVERIFY(!reader.takePackage());
    }

    void nestingUpToTheLimitIsRead()
    {
        ProjectReader reader;
        // The deepest nesting that is accepted. The shared hostile documents start at 65 groups
        // and are refused for exceeding 64, so together they pin the limit from both sides.
        QVERIFY2(reader.readDocument(canvasDocument(nestedGroups(ProjectReader::maxGroupDepth, rectElement + rectElement))),
                 qPrintable(reader.errorString()));
        const QList<QGraphicsItem *> items = reader.takeItems();
        QCOMPARE(items.size(), 1);
        int depth = 0;
        // Follows the first member of each group down to a rectangle, which ends the loop, so
        // depth counts the groups passed on the way.
        for (QGraphicsItem *item = items.constFirst(); CanvasItemCast::isGroup(item);
             item = static_cast<GraphicsItemGroup *>(item)->members().constFirst())
            ++depth;
        QCOMPARE(depth, ProjectReader::maxGroupDepth);
        verifyGroupRects(items.constFirst());
        qDeleteAll(items);
    }

    // "nan" and "inf" parse as numbers; they read as the attribute's default
    // and are reported, and nothing non-finite reaches the items.
    void nonFiniteNumbersReadAsDefaults_data()
    {
        // The rows mix upper and lower case and include a negative infinity. Each text to replace
        // occurs once in rectElement; as rectWith replaces every match, a text found twice would
        // cause more than the single repair expected below.
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("attribute");
        QTest::newRow("position") << QByteArray("SPEED=") << QByteArray("x=\"nan\" SPEED=") << QStringLiteral("x=");
        QTest::newRow("speed") << QByteArray("SPEED=\"1000\"") << QByteArray("SPEED=\"inf\"") << QStringLiteral("SPEED=");
        QTest::newRow("point") << QByteArray("y2=\"100\"") << QByteArray("y2=\"-inf\"") << QStringLiteral("y2=");
        QTest::newRow("size") << QByteArray("height=\"100\"") << QByteArray("height=\"NaN\"")
                              << QStringLiteral("height=");
        QTest::newRow("matrix") << QByteArray("m_m22=\"1\"") << QByteArray("m_m22=\"INF\"")
                                << QStringLiteral("m_m22=");
    }

    void nonFiniteNumbersReadAsDefaults()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, attribute);
        ProjectReader reader;
        // Unlike a finite number beyond the range, which is refused, a non-finite one is repaired
        // and the read succeeds.
        QVERIFY2(reader.readDocument(canvasDocument(rectWith(from, to))), qPrintable(reader.errorString()));
        QCOMPARE(reader.repairs().size(), 1);
        QVERIFY2(reader.repairs().constFirst().contains(attribute), qPrintable(reader.repairs().constFirst()));
        const QList<QGraphicsItem *> items = reader.takeItems();
        QCOMPARE(items.size(), 1);
        QVERIFY(allFinite(items.constFirst()));
        const MARK_PARAM param = static_cast<GraphicsItem *>(items.constFirst())->baseParam();
        // Checked separately because the speed is not part of the geometry that allFinite walks.
        QVERIFY(std::isfinite(param.SPEED));
        qDeleteAll(items);
    }

    void canvasDiameterNotFiniteReadsAsZero()
    {
        ProjectReader reader;
        QVERIFY(reader.readDocument(ProjectTest::documentHead + "<canvas width=\"100\" height=\"100\" plateDiam=\"inf\"/>"));
        // The canvas element follows the same rule as the items: the value is replaced, the repair
        // is counted and the document is still read.
        QCOMPARE(reader.frame().diameter, 0.0);
        QCOMPARE(reader.repairs().size(), 1);
    }

    void setStopFlagEndsTheRead()
    {
        // Declared before the reader, so it outlives the reader that was given its address.
        std::atomic_bool stop{false};
        ProjectReader reader;
        reader.setStopFlag(&stop);
        const QByteArray document = canvasDocument(rectElement + rectElement);
        // With the flag set to false the read must run through, so having a flag does not stop it
        // by itself.
        QVERIFY(reader.readDocument(document));
        QCOMPARE(reader.takeItems().size(), 2);
        qDeleteAll(reader.takeItems());

        // Raised before the read starts, so the result does not depend on timing. The reader sees
        // the change without a new setStopFlag call, because it was given the address and not the
        // value.
        stop = true;
        QVERIFY(!reader.readDocument(document));
        QVERIFY2(reader.errorString() == QStringLiteral("工程的读取已中止"), qPrintable(reader.errorString()));
        // A stopped read ends like a refused one, with a reason and without items.
        QVERIFY(reader.takeItems().isEmpty());
    }
};

VELTRANE_TEST(TestProjectReader)
#include "tst_ProjectReader.moc"
