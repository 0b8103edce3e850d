/*
 * Applies random edits, undos and redos to one canvas, then replays on a fresh canvas only the
 * edits still in force, and requires both to end up alike. Any trace an undo or redo leaves behind
 * thus shows up as a difference. An Edit holds plain numbers and no pointers, so that it means the
 * same on both canvases. This depends on matching ids: the Runner names items by history position
 * and picks targets from lists sorted by id. The test keeps its list of edits in step with the
 * undo stack, and Snapshot reduces a scene to text and numbers that outlive it.
 */
#include "EditingTestSupport.h"
#include "canvas/commands/AddShapeCommand.h"
#include "canvas/commands/AlignItemsCommand.h"
#include "canvas/commands/GroupedMoveCommand.h"
#include "canvas/items/GraphicsItemGroup.h"
#include "canvas/scene/DrawSceneModule.h"
#include "canvas/tools/DrawTool.h"
#include "facade/SetItemArrayParamCommand.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QRandomGenerator>
#include "TestWait.h"

#include <algorithm>

#include "TestRegistry.h"

namespace {

// Item data key holding a test id that is the same in both runs: the
// position of the creating edit in the undo history, times 100, plus its
// rank among the items that edit made.
constexpr int IdKey = 1;

// The order matters. editText indexes its names by it, random kinds are drawn as numbers below a
// limit, and KindsWithoutArrays is simply the value of Array. A kind put in before Array would
// change what every seed produces; KindCount has to stay last.
enum Kind { Add, Move, Resize, Rotate, Group, Ungroup, Align, Paste, Delete, Nudge, Drag, Array, KindCount };
// The kinds the first seeds drew from, before array edits joined: their
// sequences stay as they were.
constexpr int KindsWithoutArrays = Array;

// The fields a to d mean something different for each kind, as randomEdit fills them and run reads
// them. The fields target and other are raw random numbers, reduced to an index only when the edit
// runs, because the number of items is not known earlier.
struct Edit
{
    int kind = Add;
    quint32 target = 0;
    quint32 other = 0;
    double a = 0;
    double b = 0;
    double c = 0;
    double d = 0;
};

QString editText(const Edit &e)
{
    // The entries must follow the order of Kind, one for each value below KindCount.
    static const char *const names[] = {"add",   "move",  "resize", "rotate", "group", "ungroup",
                                        "align", "paste", "delete", "nudge",  "drag",  "array"};
    return QStringLiteral("%1(%2,%3 %4 %5 %6 %7)")
        .arg(QLatin1String(names[e.kind]))
        .arg(e.target)
        .arg(e.other)
        .arg(e.a)
        .arg(e.b)
        .arg(e.c)
        .arg(e.d);
}

int idOf(const QGraphicsItem *item)
{
    return item->data(IdKey).isValid() ? item->data(IdKey).toInt() : -1;
}

// Undo and redo may change the order in which the scene lists its items. Sorting by id gives both
// runs the same list, so the same number picks the same item.
QList<QGraphicsItem *> sortedById(QList<QGraphicsItem *> items)
{
    std::sort(items.begin(), items.end(), [](QGraphicsItem *x, QGraphicsItem *y) { return idOf(x) < idOf(y); });
    return items;
}

// The empty list for anything but a group is what ends the recursion in Snapshot::add.
QList<QGraphicsItem *> membersOf(QGraphicsItem *item)
{
    return CanvasItemCast::isGroup(item) ? static_cast<GraphicsItemGroup *>(item)->members()
                                         : QList<QGraphicsItem *>();
}

// Items, geometry and grouping of a scene: a readable structure line per
// item and its numbers, compared with a tolerance.
struct Snapshot
{
    QStringList lines;
    QList<QList<double>> numbers;

    void add(QGraphicsItem *item, int depth)
    {
        QList<double> values{item->scenePos().x(), item->scenePos().y()};
        QString line = QString(depth * 2, QLatin1Char(' ')) + QString::number(idOf(item));
        if (CanvasItemCast::isShape(item)) {
            const auto *shape = static_cast<GraphicsItem *>(item);
            const QRectF r = shape->bakedPath.boundingRect();
            line += QStringLiteral(" shape array %1x%2 mode %3 copies %4")
                        .arg(shape->arrayCols)
                        .arg(shape->arrayRows)
                        .arg(shape->arrayMode)
                        .arg(shape->arrayCopies.size());
            const QRectF bounds = shape->boundingRect();
            // The angle is brought into the range from 0 to below 360, so that equal directions
            // compare equal: -30 becomes 3570 and then 330. The baked path's bounds stand beside
            // width and height to catch a path that no longer fits its recorded size.
            values << shape->width << shape->height << std::fmod(shape->angle + 3600, 360) << r.width() << r.height()
                   << shape->arrayColMargin << shape->arrayRowMargin << bounds.width() << bounds.height();
            // The number of copies is part of the text line, so two items with equal lines also
            // have equally long lists of numbers.
            for (const QPointF &copy : shape->arrayCopies)
                values << copy.x() << copy.y();
        } else {
            line += QStringLiteral(" group keep=%1").arg(static_cast<GraphicsItemGroup *>(item)->property("keep").toBool());
        }
        lines << line;
        numbers << values;
        // Members follow their group in id order and one level deeper, so the indentation shows a
        // change in nesting as a different line.
        const QList<QGraphicsItem *> members = sortedById(membersOf(item));
        for (QGraphicsItem *member : members)
            add(member, depth + 1);
    }

    // Empty when equal, else the first difference.
    QString differenceTo(const Snapshot &other) const
    {
        // Running to the longer list makes a surplus item show as '(none)' on the other side. That
        // difference returns before numbers.at(i) could be read past the shorter list.
        for (qsizetype i = 0; i < std::max(lines.size(), other.lines.size()); ++i) {
            const QString mine = lines.value(i, QStringLiteral("(none)"));
            const QString theirs = other.lines.value(i, QStringLiteral("(none)"));
            if (mine != theirs)
                return QStringLiteral("line %1: '%2' against '%3'").arg(i).arg(mine, theirs);
            const QList<double> a = numbers.at(i);
            const QList<double> b = other.numbers.at(i);
            // Both lists are equally long here, because equal lines imply the same item type and
            // the same count of copies.
            for (qsizetype k = 0; k < a.size(); ++k) {
                // The tolerance is 0.01 plus a ten-thousandth of the value: about 0.01 near zero,
                // 0.11 at 1000 and 2.01 at 20000. It leaves room for the rounding that many turns
                // and scalings add up.
                if (std::abs(a.at(k) - b.at(k)) > 0.01 * std::max(1.0, std::abs(a.at(k))) * 0.01 + 0.01)
                    return QStringLiteral("item '%1' value %2: %3 against %4").arg(mine).arg(k).arg(a.at(k)).arg(b.at(k));
            }
        }
        return QString();
    }
};

// One canvas together with the means to apply edits to it. The random run and the replay use the
// same code, so they can differ only through the undos and redos in between.
class Runner
{
public:
    CanvasFixture canvas;

    // Records the select tool's and the arrow keys' moves the way the facade
    // does, so that a user action on several items meets the history.
    Runner()
    {
        DrawScene *scene = canvas.scene.get();
        // A null item means that the offset applies to the whole selection. The scene is also the
        // context object, so the connection ends with it and the captured pointer is not used
        // afterwards.
        QObject::connect(scene, &DrawScene::itemMoved, scene, [scene](QGraphicsItem *item, const QPointF &offset) {
            if (item)
                DrawSceneModule::pushMove(item, offset);
            else
                DrawSceneModule::pushSelectionMove(offset, scene->isReportingNudge());
        });
    }

    QList<QGraphicsItem *> topItems() const { return sortedById(canvas.topItems()); }

    // Applies one edit as the edit at history position; false when it
    // recorded more than one undo step (the history would not line up).
    bool apply(const Edit &e, int position)
    {
        // The index is compared, not the count, since a push drops undone steps. With 5 commands
        // and the index at 3, a push gives a count of 4, lower than before, while the index rises
        // by one as expected.
        const int before = canvas.stack->index();
        run(e, position);
        // Copies and groups exist only after the edit has run. They need their ids before the next
        // edit, whose targets are picked by id order.
        nameNewItems(position);
        return canvas.stack->index() - before <= 1;
    }

    Snapshot snapshot() const
    {
        Snapshot s;
        for (QGraphicsItem *item : topItems())
            s.add(item, 0);
        return s;
    }

private:
    void selectOnly(const QList<QGraphicsItem *> &items)
    {
        canvas.scene->clearSelection();
        for (QGraphicsItem *item : items)
            item->setSelected(true);
    }

    void mouse(QEvent::Type type, const QPointF &pos)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(pos);
        event.setButton(Qt::LeftButton);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        QCoreApplication::sendEvent(canvas.scene.get(), &event);
    }

    QList<QGraphicsItem *> groups() const
    {
        QList<QGraphicsItem *> result;
        for (QGraphicsItem *item : topItems()) {
            // Only groups at the top level with at least two members count, so ungrouping and
            // aligning always have something to work on.
            if (CanvasItemCast::isGroup(item) && membersOf(item).size() >= 2)
                result << item;
        }
        return result;
    }

    void run(const Edit &e, int position)
    {
        DrawScene *scene = canvas.scene.get();
        const QList<QGraphicsItem *> items = topItems();
        // The remainder needs a list that is not empty, so this may be called only after the check
        // further down. With 3 items, a target of 7 picks index 1.
        const auto pick = [&items](quint32 k) { return items.at(int(k % quint32(items.size()))); };
        if (e.kind == Add) {
            GraphicsPLTShape *shape = makeRect({e.a, e.b}, e.c, e.d);
            // The id is set before the push, so nameNewItems passes over this shape. An added
            // shape gets the round number, 700 at position 7.
            shape->setData(IdKey, position * 100);
            canvas.stack->push(new AddShapeCommand(shape, scene));
            return;
        }
        if (items.isEmpty())
            return;
        QGraphicsItem *target = pick(e.target);
        switch (e.kind) {
        case Move:
            selectOnly({target});
            canvas.stack->push(new GroupedMoveCommand(scene, canvas.stack.get(), target, {e.a, e.b}));
            break;
        case Resize:
            selectOnly({target});
            DrawSceneModule::setSelectedWH(e.a, e.b, nullptr);
            break;
        case Rotate:
            selectOnly({target});
            DrawSceneModule::rotateSelected(e.a);
            break;
        case Group: {
            QGraphicsItem *second = pick(e.other);
            // Both numbers may pick the same item, which cannot form a group of two. Returning
            // leaves the stack untouched, which the caller accepts as an edit without a step.
            if (second == target)
                return;
            selectOnly({target, second});
            DrawSceneModule::groupSelected(true);
            break;
        }
        case Ungroup: {
            const QList<QGraphicsItem *> all = groups();
            if (all.isEmpty())
                return;
            selectOnly({all.at(int(e.target % quint32(all.size())))});
            DrawSceneModule::unGroup();
            break;
        }
        case Align: {
            const QList<QGraphicsItem *> all = groups();
            if (all.isEmpty())
                return;
            QGraphicsItem *group = all.at(int(e.target % quint32(all.size())));
            const QRectF r = group->boundingRect();
            // The remainder gives the alignment kinds 0 to 10, among them the distributing ones.
            // The group's own bounds are the reference its members are aligned to.
            canvas.stack->push(new AlignItemsCommand(membersOf(group), int(e.other % 11), r.center(), r, r.top(),
                                                     r.bottom(), r.left(), r.right(), group, canvas.stack.get(),
                                                     scene));
            break;
        }
        case Paste:
            selectOnly({target});
            // Copying right before pasting makes the edit independent of the clipboard, which both
            // runs share and which would otherwise still hold something from an earlier edit.
            DrawSceneModule::copySelected();
            DrawSceneModule::paste(nullptr);
            break;
        case Delete:
            selectOnly({target});
            DrawSceneModule::deleteSelected();
            break;
        case Nudge: {
            // An arrow key held down: several presses, one release, one step.
            selectOnly({target, pick(e.other)});
            static const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
            const int key = keys[int(e.a) % 4];
            for (int i = 0; i < int(e.b); ++i) {
                // The last argument marks the press as an automatic repeat, as from a key held
                // down.
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
                QCoreApplication::sendEvent(scene, &press);
            }
            // The release ends the series. All presses have to come out as one step, or apply
            // would return false.
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
            QCoreApplication::sendEvent(scene, &release);
            break;
        }
        case Array: {
            // The array dialog's Save: counts, distances, order and one
            // cell's offset, as one step.
            if (!CanvasItemCast::isShape(target))
                return;
            s_arrayParam p;
            p.cols = int(e.a);
            p.rows = int(e.b);
            p.colMargin = e.c;
            // Rows get a different distance from columns, for example 6 against 8, so exchanged
            // axes would show in the snapshot.
            p.rowMargin = e.c * 0.75;
            p.mode = int(e.d);
            // The outer list is by column and the inner by row. Both counts must be at least 1,
            // which randomEdit sees to, or the access to the last cell below would be out of
            // range.
            p.xOffsets = QList<QList<double>>(p.cols, QList<double>(p.rows, 0.0));
            p.yOffsets = p.xOffsets;
            // Only the last cell is shifted, by a whole number from -3 to 3: a remainder of 5
            // gives 2.
            p.xOffsets[p.cols - 1][p.rows - 1] = double(e.other % 7) - 3.0;
            canvas.stack->push(new SetItemArrayParamCommand(target, p));
            break;
        }
        case Drag: {
            // What the select tool reports when several selected items were
            // dragged: the offset alone, nothing moved yet.
            QGraphicsItem *second = pick(e.other);
            if (second == target)
                return;
            selectOnly({target, second});
            // The handler connected in the constructor receives this and records the move of the
            // selection, so the selection has to be made first.
            emit scene->itemMoved(nullptr, QPointF(e.a, e.b));
            break;
        }
        default:
            break;
        }
    }

    // Gives the items an edit made (paste copies, groups) their ids, in an
    // order both runs agree on: by depth, then place and size.
    void nameNewItems(int position)
    {
        QList<QGraphicsItem *> fresh;
        // The scene's list includes members inside groups, which topItems would miss, so copies
        // within a pasted group get ids too.
        const QList<QGraphicsItem *> all = canvas.scene->items();
        for (QGraphicsItem *item : all) {
            if (CanvasItemCast::isShapeOrGroup(item) && !item->data(IdKey).isValid())
                fresh << item;
        }
        const auto depth = [](QGraphicsItem *item) {
            int n = 0;
            for (QGraphicsItem *p = item->parentItem(); p; p = p->parentItem())
                ++n;
            return n;
        };
        std::sort(fresh.begin(), fresh.end(), [&depth](QGraphicsItem *x, QGraphicsItem *y) {
            const QRectF rx = x->sceneBoundingRect();
            const QRectF ry = y->sceneBoundingRect();
            return std::make_tuple(depth(x), x->type(), rx.x(), rx.y(), rx.width(), rx.height())
                   < std::make_tuple(depth(y), y->type(), ry.x(), ry.y(), ry.width(), ry.height());
        });
        // Numbering starts at 1 because 0 belongs to an added shape: at position 7 the new items
        // are 701, 702 and so on. More than 99 in one edit would run into the ids of position 8.
        for (int j = 0; j < fresh.size(); ++j)
            fresh.at(j)->setData(IdKey, position * 100 + j + 1);
    }
};

Edit randomEdit(QRandomGenerator &random, int kinds)
{
    Edit e;
    // Adds are more frequent at first so that the canvas fills.
    e.kind = random.bounded(4) == 0 ? Add : int(random.bounded(kinds));
    // Both numbers are drawn for every kind, used or not. Adding, removing or reordering a draw in
    // this function changes all later edits of a seed.
    e.target = random.generate();
    e.other = random.generate();
    switch (e.kind) {
    case Add:
        e.a = random.bounded(200) * 100;
        e.b = random.bounded(200) * 100;
        // Sides run from 50 to 1025 in steps of 25, so a new shape is never empty.
        e.c = 50 + random.bounded(40) * 25;
        e.d = 50 + random.bounded(40) * 25;
        break;
    case Move:
    case Drag:
        // Offsets run from -1000 to 1000 in steps of 50 and may be zero.
        e.a = random.bounded(41) * 50 - 1000;
        e.b = random.bounded(41) * 50 - 1000;
        break;
    case Nudge: // key, presses of one unit each
        e.a = random.bounded(4);
        e.b = 20 + random.bounded(40);
        break;
    case Resize: // millimetres; -1 keeps the side
        // One draw in three keeps the side, otherwise it becomes 1 to 30.
        e.a = random.bounded(3) == 0 ? -1 : 1 + random.bounded(30);
        e.b = random.bounded(3) == 0 ? -1 : 1 + random.bounded(30);
        break;
    case Rotate:
        // Turns are multiples of 30 degrees from 0 to 330, so a turn by nothing is among them.
        e.a = random.bounded(12) * 30;
        break;
    case Array: // columns, rows, column distance in mm, order
        e.a = 1 + random.bounded(4);
        e.b = 1 + random.bounded(3);
        e.c = 2 + random.bounded(19);
        e.d = random.bounded(2);
        break;
    default:
        break;
    }
    return e;
}

} // namespace

class TestUndoRedoFuzz : public QObject
{
    Q_OBJECT
private slots:
    void undoneStepsLeaveNoTrace_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("kinds");
        // Seed 1 once failed: a group turned back about its new centre.
        QTest::newRow("seed 1, group turn undone") << 1u << 120 << KindsWithoutArrays;
        for (quint32 seed : {2u, 3u, 4u, 20261213u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << 300 << KindsWithoutArrays;
        // Array edits among the others: arrayed shapes moved, turned,
        // grouped, pasted and deleted, and their arrays undone.
        for (quint32 seed : {5u, 6u, 7u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1 with arrays").arg(seed))) << seed << 300 << int(KindCount);
    }

    void undoneStepsLeaveNoTrace()
    {
        QFETCH(quint32, seed);
        QFETCH(int, steps);
        QFETCH(int, kinds);
        QRandomGenerator random(seed);
        QList<Edit> history; // the edit behind every command on the stack, in order
        QStringList log;
        Snapshot edited;
        {
            // The block ends this canvas before the replay builds its own. The DrawSceneModule
            // calls name no canvas, so there should be only one at a time that they can mean.
            Runner run;
            for (int step = 0; step < steps; ++step) {
                const int roll = int(random.bounded(10));
                // Rolls 0 and 1 undo, 2 redoes and the other seven make an edit. When nothing can
                // be undone, rolls 0 and 1 fall through to redo, and when that is impossible too,
                // to an edit.
                if (roll < 2 && run.canvas.stack->canUndo()) {
                    run.canvas.stack->undo();
                    log << QStringLiteral("undo");
                } else if (roll < 3 && run.canvas.stack->canRedo()) {
                    run.canvas.stack->redo();
                    log << QStringLiteral("redo");
                } else {
                    const Edit e = randomEdit(random, kinds);
                    // The position is read before the edit runs. It becomes part of the new ids
                    // and tells afterwards whether a step was recorded.
                    const int position = run.canvas.stack->index();
                    const int count = run.canvas.stack->count();
                    QVERIFY2(run.apply(e, position), qPrintable(editText(e) + " made several steps"));
                    log << editText(e);
                    if (run.canvas.stack->index() == position + 1) {
                        // A push after undos drops the undone commands, so their edits are cut off
                        // first. With 5 edits, two of them undone, the position is 3, and the list
                        // ends with 4 entries, as the stack does.
                        history.resize(position);
                        history << e;
                    } else {
                        // An edit that found nothing to do must also leave the undone steps
                        // available, so the count may not fall either.
                        QCOMPARE(run.canvas.stack->count(), count); // nothing recorded, nothing dropped
                    }
                }
            }
            // Commands still undone at the end have no effect on the canvas, so their edits must
            // not be replayed.
            history.resize(run.canvas.stack->index());
            // Taken while the canvas still exists; the snapshot holds only text and numbers and
            // stays valid after it.
            edited = run.snapshot();
        }

        Runner replay;
        // The index i equals the position at which the edit stood in the first run, which gives
        // the replayed items the same ids.
        for (int i = 0; i < history.size(); ++i)
            QVERIFY2(replay.apply(history.at(i), i), qPrintable(editText(history.at(i))));
        // Every edit kept recorded one step in the first run, so it has to do so again. A smaller
        // index would mean that some edit found a different canvas and did nothing.
        QCOMPARE(replay.canvas.stack->index(), int(history.size()));
        const QString difference = edited.differenceTo(replay.snapshot());
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("seed %1: %2; last edits: %3")
                                                      .arg(seed)
                                                      .arg(difference, log.mid(log.size() - 12).join(", "))));
    }
};

VELTRANE_TEST(TestUndoRedoFuzz)
#include "tst_UndoRedoFuzz.moc"
