#include "../dxf/DxfFixtures.h"
#include "../project/ProjectTestSupport.h"
#include "../text/TextTestSupport.h"
#include "FacadeTestSupport.h"

#include "facade/GenDataParam.h"
#include "markdata/MarkDataHeader.h"
#include "markdata/MarkWord.h"
#include "markdata/MarkWordDecoder.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestWait.h"
#include <QUndoStack>

#include "TestRegistry.h"

using FacadeTest::Centre;

namespace {

// What an operator places, each through the facade as the program does.
enum class Kind { Rectangle, Ellipse, Polyline, Text, Barcode, Code2D, Picture, Drawing, VectorFile, Group };
// How the placed item's fill settings are set.
enum class Fills { Neither, HatchOnly, OutlineOnly, HatchAndOutline, ThreeDiffering, TwoGiven, FirstSpacingZero };

struct KindRow
{
    const char *name;
    Kind kind;
    int shapeId; // what the facade reports of the placed item
};
constexpr KindRow kindRows[] = {
    {"rectangle", Kind::Rectangle, RectShapeId},       {"ellipse", Kind::Ellipse, EllipseShapeId},
    {"polyline", Kind::Polyline, PolylineShapeId},     {"text", Kind::Text, TextShapeId},
    {"barcode", Kind::Barcode, BarcodeShapeId},        {"2D code", Kind::Code2D, QRCodeShapeId},
    {"picture", Kind::Picture, ImageShapeId},          {"DXF drawing", Kind::Drawing, DxfShapeId},
    {"SVG file", Kind::VectorFile, VectorFileShapeId}, {"group", Kind::Group, GroupShapeId}};

struct FillsRow
{
    const char *name;
    Fills fills;
};
constexpr FillsRow fillRows[] = {{"no fill, no outline", Fills::Neither},
                                 {"hatch only", Fills::HatchOnly},
                                 {"outline only", Fills::OutlineOnly},
                                 {"hatch and outline", Fills::HatchAndOutline},
                                 {"three fill settings differing", Fills::ThreeDiffering},
                                 {"two fill settings given", Fills::TwoGiven},
                                 {"first spacing 0 beside two more settings", Fills::FirstSpacingZero}};

fillParam fillSetting(bool hatch, bool outline, double angle = 0, float dist = 20, int index = 0)
{
    fillParam f;
    f.enableFill = hatch;
    f.enableOutline = outline;
    f.type = 1;
    f.dist = dist;
    f.angle = angle;
    f.index = index;
    return f;
}

// The fills as the program sets them: the fill dialog and the layer
// editors write setting 1; a list goes in whole.
void applyFills(Quarvel &facade, QGraphicsItem *item, Fills fills)
{
    switch (fills) {
    case Fills::Neither: facade.setFillParam(item, fillSetting(false, false), true, 1); break;
    case Fills::HatchOnly: facade.setFillParam(item, fillSetting(true, false), true, 1); break;
    case Fills::OutlineOnly: facade.setFillParam(item, fillSetting(false, true), true, 1); break;
    case Fills::HatchAndOutline: facade.setFillParam(item, fillSetting(true, true, 45), true, 1); break;
    case Fills::ThreeDiffering: {
        fillParam second = fillSetting(true, true, 90, 30, 1);
        second.useCustom = true;
        second.speed = 700;
        facade.setFillParams(item, {fillSetting(true, false, 0, 20, 0), second, fillSetting(false, true, 45, 25, 2)},
                             true);
        break;
    }
    case Fills::TwoGiven:
        // A short list: the item's own record outlines when either does.
        facade.setFillParams(item, {fillSetting(true, false, 0, 20), fillSetting(false, true, 60, 30)}, true);
        break;
    case Fills::FirstSpacingZero:
        // A spacing of 0 the fill dialog refuses but a layer's or a
        // colour's parameters can hand over; the first setting hatches
        // nothing with it.
        facade.setFillParams(
            item,
            {fillSetting(true, true, 0, 0), fillSetting(true, false, 90, 30, 1), fillSetting(true, false, 45, 25, 2)},
            true);
        break;
    }
}

// Presses, moves and releases on the facade's view, as the drawing tools
// meet a drag; a double click ends a polyline.
struct Pointer
{
    QGraphicsView *view;

    void send(QEvent::Type type, const QPointF &scenePoint, Qt::MouseButtons held) const
    {
        const QPoint at = view->mapFromScene(scenePoint);
        QMouseEvent event(type, QPointF(at), QPointF(view->viewport()->mapToGlobal(at)), Qt::LeftButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    }
    void drag(const QPointF &from, const QPointF &to) const
    {
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    void click(const QPointF &at) const
    {
        send(QEvent::MouseButtonPress, at, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
};

// The top-level items of the scene: shapes and groups.
QList<QGraphicsItem *> topLevel(DrawScene *scene)
{
    QList<QGraphicsItem *> items;
    for (QGraphicsItem *item : scene->items()) {
        if (!item->parentItem() && (ItemSummary::isShape(item) || ItemSummary::isGroup(item)))
            items.append(item);
    }
    return items;
}

// Places one item of the kind with the fills; null when nothing was placed.
QGraphicsItem *place(FacadeTest::Canvas &c, Kind kind, Fills fills, const FacadeTest::Sources &sources)
{
    const Pointer pointer{c.view.get()};
    const QList<QGraphicsItem *> before = topLevel(c.scene);
    const auto added = [&]() -> QGraphicsItem * {
        for (QGraphicsItem *item : topLevel(c.scene)) {
            if (!before.contains(item))
                return item;
        }
        return nullptr;
    };
    switch (kind) {
    case Kind::Rectangle:
        c.facade->addRectToScene();
        pointer.drag(Centre - QPointF(800, 400), Centre + QPointF(800, 400));
        break;
    case Kind::Ellipse:
        c.facade->addEllipseToScene();
        pointer.drag(Centre - QPointF(700, 500), Centre + QPointF(700, 500));
        break;
    case Kind::Polyline:
        c.facade->addPLineToScene(false);
        pointer.click(Centre + QPointF(-900, 600));
        pointer.send(QEvent::MouseMove, Centre + QPointF(0, -700), Qt::NoButton);
        pointer.click(Centre + QPointF(0, -700));
        pointer.send(QEvent::MouseMove, Centre + QPointF(900, 500), Qt::NoButton);
        pointer.send(QEvent::MouseButtonDblClick, Centre + QPointF(900, 500), Qt::LeftButton);
        pointer.send(QEvent::MouseButtonRelease, Centre + QPointF(900, 500), Qt::NoButton);
        break;
    case Kind::Text: c.facade->addTextToScene(QStringLiteral("Lot 7")); break;
    case Kind::Barcode: c.facade->addBCToScene(QStringLiteral("12345678")); break;
    case Kind::Code2D: c.facade->addQRToScene(QStringLiteral("Veltrane 42")); break;
    case Kind::Picture: c.facade->addImgToScene(sources.picture()); break;
    case Kind::Drawing: c.facade->addDxfToScene(sources.drawing()); break;
    case Kind::VectorFile: c.facade->addShapeToScene(sources.vectorFile()); break;
    case Kind::Group: {
        // A rectangle and an ellipse, each with the fills, grouped by the
        // operator.
        QGraphicsItem *rect = place(c, Kind::Rectangle, fills, sources);
        c.facade->addEllipseToScene();
        pointer.drag(Centre + QPointF(1000, 600), Centre + QPointF(2200, 1400));
        QGraphicsItem *ellipse = nullptr;
        for (QGraphicsItem *item : topLevel(c.scene))
            ellipse = item != rect ? item : ellipse;
        if (!rect || !ellipse)
            return nullptr;
        applyFills(*c.facade, ellipse, fills);
        c.facade->setSelecteds({rect, ellipse}, true);
        c.facade->sceneItemToGroup(true);
        const QList<QGraphicsItem *> items = topLevel(c.scene);
        return items.size() == 1 && ItemSummary::isGroup(items.first()) ? items.first() : nullptr;
    }
    }
    QGraphicsItem *item = added();
    if (item)
        applyFills(*c.facade, item, fills);
    return item;
}

// Mark data of the items, without the header block; empty when the run
// did not finish.
QList<quint64> markWords(Quarvel &facade, const QList<QGraphicsItem *> &items)
{
    QSignalSpy finished(&facade, &Quarvel::genMDataFinish);
    QSignalSpy failed(&facade, &Quarvel::genMDataFailed);
    s_genDataParam param;
    param.mode = 0;
    param.cycle = 1;
    facade.genMarkData(param, items, false);
    if (!TestWait::until([&] { return finished.count() + failed.count() > 0; }, 60000) || finished.isEmpty())
        return {};
    return MarkWordDecoder::fromBytes(facade.getMarkData().mid(MarkDataHeader::BlockSize));
}

bool isPoint(quint64 word)
{
    const int op = MarkWord::opcodeOf(word);
    return op == MarkWord::Jump || op == MarkWord::MarkedMove || op == MarkWord::SecondMove;
}

// The strokes of a job: a jump and the marked moves after it, in galvo
// units.
QList<QPolygonF> strokes(const QList<quint64> &words)
{
    QList<QPolygonF> list;
    QPointF pen;
    bool open = false;
    for (quint64 word : words) {
        const QPointF at(MarkWord::xOf(word), MarkWord::yOf(word));
        const int op = MarkWord::opcodeOf(word);
        if (op == MarkWord::Jump) {
            pen = at;
            open = false;
        } else if (op == MarkWord::MarkedMove) {
            if (!open)
                list.append(QPolygonF{pen});
            list.last() << at;
            pen = at;
            open = true;
        }
    }
    return list;
}

// Empty when the two jobs mark the same: the same strokes with every point
// within one galvo unit, and the same words between them.
QString jobDifference(const QList<quint64> &before, const QList<quint64> &after)
{
    const QList<QPolygonF> a = strokes(before);
    const QList<QPolygonF> b = strokes(after);
    if (a.size() != b.size())
        return QStringLiteral("%1 strokes before saving, %2 after").arg(a.size()).arg(b.size());
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i).size() != b.at(i).size())
            return QStringLiteral("stroke %1: %2 points before, %3 after")
                .arg(i)
                .arg(a.at(i).size())
                .arg(b.at(i).size());
        for (qsizetype j = 0; j < a.at(i).size(); ++j) {
            const QPointF d = a.at(i).at(j) - b.at(i).at(j);
            if (std::abs(d.x()) > 1 || std::abs(d.y()) > 1)
                return QStringLiteral("stroke %1 point %2: %3,%4 before, %5,%6 after")
                    .arg(i)
                    .arg(j)
                    .arg(a.at(i).at(j).x())
                    .arg(a.at(i).at(j).y())
                    .arg(b.at(i).at(j).x())
                    .arg(b.at(i).at(j).y());
        }
    }
    // Parameters, delays and the end of the job, word for word.
    QList<quint64> otherBefore;
    QList<quint64> otherAfter;
    for (quint64 word : before) {
        if (!isPoint(word))
            otherBefore << word;
    }
    for (quint64 word : after) {
        if (!isPoint(word))
            otherAfter << word;
    }
    return MarkWordDecoder::diff(MarkWordDecoder::describe(otherBefore), MarkWordDecoder::describe(otherAfter));
}

} // namespace

// A project saved and opened again through the facade marks what it marked
// before, for every kind of item and every way of setting its fills.
class TestFacadeRoundTrip : public QObject
{
    Q_OBJECT
private:
    ProjectTest::Sandbox m_box;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_box.dir.isValid());
    }

    void reopenedProjectMarksTheSame_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("fills");
        QTest::addColumn<int>("shapeId");
        for (const auto &k : kindRows) {
            for (const auto &f : fillRows)
                QTest::addRow("%s, %s", k.name, f.name) << int(k.kind) << int(f.fills) << k.shapeId;
        }
    }
    void reopenedProjectMarksTheSame()
    {
        QFETCH(int, kind);
        QFETCH(int, fills);
        QFETCH(int, shapeId);
        const TextTest::FontsRoot fonts;
        QVERIFY(fonts.ready());
        const FacadeTest::Sources sources;
        QVERIFY(sources.ready());
        const QString file = m_box.path(QStringLiteral("round-trip.pvkx"));

        QList<quint64> before;
        {
            FacadeTest::Canvas c;
            QUndoStack stack;
            c.facade->setUndoStack(&stack);
            c.facade->setGlobaDevParam(FacadeTest::flatDevice());
            c.facade->setFontsRootPath(fonts.dir.path());
            c.facade->setTTFFonts({QStringLiteral("DejaVuSans.ttf")});
            c.facade->setSHXSmallFonts({QStringLiteral("romans.shx")});
            c.facade->setSHXBigFonts({QStringLiteral("gbcbig.shx")});
            QGraphicsItem *item = place(c, Kind(kind), Fills(fills), sources);
            QVERIFY(item);
            QCOMPARE(c.facade->getItemPropety(item).id, shapeId);
            before = markWords(*c.facade, {item});
            // Every kind, codes included, marks its hatch or its outline;
            // with neither (a picture aside, which marks its pixels) the job
            // is refused as one that marks nothing, before saving as after.
            QVERIFY(!before.isEmpty() || Fills(fills) == Fills::Neither);
            if (Fills(fills) != Fills::Neither)
                QVERIFY(!strokes(before).isEmpty());
            // The check made before a job is generated tells the same.
            QCOMPARE(c.facade->unmarkedItems({item}).marksAnything, !before.isEmpty());
            QVERIFY(c.facade->saveProject(file, {item}));
        }

        FacadeTest::Canvas c;
        c.facade->setGlobaDevParam(FacadeTest::flatDevice());
        c.facade->setFontsRootPath(fonts.dir.path());
        QVERIFY2(c.facade->openProject(file), qPrintable(c.facade->projectOpenError()));
        const QList<QGraphicsItem *> items = topLevel(c.scene);
        QCOMPARE(items.size(), 1);
        QCOMPARE(c.facade->getItemPropety(items.first()).id, shapeId);
        const QList<quint64> after = markWords(*c.facade, items);
        QCOMPARE(after.isEmpty(), before.isEmpty());
        QCOMPARE(c.facade->unmarkedItems(items).marksAnything, !after.isEmpty());
        const QString difference = jobDifference(before, after);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A package that lacks the file of an imported object (copied without
    // it, or written by another program) opens with the object kept where
    // the file places it, and the object is named with the file it lost;
    // saved again, its element and stored reference stay, and the rest
    // marks as before.
    void lostSourceIsNamedAndKept_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("lost"); // the entry taken out of the package; none when empty
        QTest::newRow("picture") << int(Kind::Picture) << QStringLiteral("badge.png");
        QTest::newRow("DXF drawing") << int(Kind::Drawing) << QStringLiteral("part.dxf");
        QTest::newRow("SVG file") << int(Kind::VectorFile) << QStringLiteral("logo.svg");
        QTest::newRow("picture, package whole") << int(Kind::Picture) << QString();
        QTest::newRow("SVG file, package whole") << int(Kind::VectorFile) << QString();
    }
    void lostSourceIsNamedAndKept()
    {
        QFETCH(int, kind);
        QFETCH(QString, lost);
        const FacadeTest::Sources sources;
        QVERIFY(sources.ready());
        const QString file = m_box.path(QStringLiteral("lost.pvkx"));
        const QString again = m_box.path(QStringLiteral("lost-again.pvkx"));
        // Every attribute naming the file, as the document stores it.
        const auto references = [](const QString &package, const QString &name) {
            QStringList found;
            const QRegularExpression attribute(QStringLiteral("=\"([^\"]*%1)\"").arg(QRegularExpression::escape(name)));
            auto it = attribute.globalMatch(ProjectTest::documentOf(package));
            while (it.hasNext())
                found << it.next().captured(1);
            return found;
        };

        QList<quint64> before;
        {
            FacadeTest::Canvas c;
            QUndoStack stack;
            c.facade->setUndoStack(&stack);
            c.facade->setGlobaDevParam(FacadeTest::flatDevice());
            QGraphicsItem *rect = place(c, Kind::Rectangle, Fills::OutlineOnly, sources);
            QGraphicsItem *item = place(c, Kind(kind), Fills::OutlineOnly, sources);
            QVERIFY(rect && item);
            before = markWords(*c.facade, {rect});
            QVERIFY(!strokes(before).isEmpty());
            QVERIFY(c.facade->lostSources({rect, item}).isEmpty());
            QVERIFY(c.facade->saveProject(file, {rect, item}));
        }
        QList<ProjectTest::Entry> entries = ProjectTest::packageEntries(file);
        QCOMPARE(entries.size(), 2); // the file, then the document
        if (!lost.isEmpty()) {
            const qsizetype removed =
                entries.removeIf([&lost](const ProjectTest::Entry &entry) { return entry.first == lost; });
            QCOMPARE(removed, 1);
            QVERIFY(ProjectTest::writePackage(file, entries));
        }
        const QStringList stored = lost.isEmpty() ? QStringList() : references(file, lost);
        QVERIFY(lost.isEmpty() || !stored.isEmpty());

        FacadeTest::Canvas c;
        c.facade->setGlobaDevParam(FacadeTest::flatDevice());
        QVERIFY2(c.facade->openProject(file), qPrintable(c.facade->projectOpenError()));
        QList<QGraphicsItem *> objects;
        for (const auto &entry : c.facade->allGraphicsItems())
            objects << entry.firstKey();
        QCOMPARE(objects.size(), 2);
        const QList<s_lostSource> found = c.facade->lostSources(objects);
        if (lost.isEmpty()) {
            QVERIFY(found.isEmpty());
        } else {
            QCOMPARE(found.size(), 1);
            QCOMPARE(found.first().files, QStringList{lost});
            QVERIFY(found.first().inJob);
            QCOMPARE(c.facade->getItemPropety(objects.at(found.first().item)).id, kindRows[kind].shapeId);
        }
        // The other object marks as it did.
        QGraphicsItem *rect = nullptr;
        for (QGraphicsItem *object : std::as_const(objects))
            rect = c.facade->getItemPropety(object).id == RectShapeId ? object : rect;
        QVERIFY(rect);
        const QString difference = jobDifference(before, markWords(*c.facade, {rect}));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));

        // Saved again, nothing is dropped: the object and the reference the
        // file gave it stay, for the file to be put back beside it.
        QVERIFY(c.facade->saveProject(again, objects));
        QCOMPARE(ProjectTest::packageEntries(again).size(), lost.isEmpty() ? 2 : 1);
        if (!lost.isEmpty())
            QCOMPARE(references(again, lost), stored);
        FacadeTest::Canvas reopened;
        QVERIFY(reopened.facade->openProject(again));
        QList<QGraphicsItem *> objectsAgain;
        for (const auto &entry : reopened.facade->allGraphicsItems())
            objectsAgain << entry.firstKey();
        QCOMPARE(objectsAgain.size(), 2);
        QCOMPARE(reopened.facade->lostSources(objectsAgain).size(), lost.isEmpty() ? 0 : 1);
    }
};

VELTRANE_TEST(TestFacadeRoundTrip)
#include "tst_FacadeRoundTrip.moc"
