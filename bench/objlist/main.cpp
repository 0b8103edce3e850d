// Times the object list of the main window with many objects on the canvas:
//  - the rebuild of every row after an undo (the list re-reads the canvas and
//    the remembered row order);
//  - the job order (getAllItems) and the save order with every object
//    selected in one temporary group (getListItmes);
//  - Ctrl+A in the list, which selects every object and groups them.
// Shapes are 1 mm squares on a grid; the window runs offscreen.
//
// Usage: bench_objlist [count] (default 5,000).

#include "BestOf.h"
#include "PeakMemory.h"
#include "CommonPropertyBar/CustomListWidget.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "LastObjList.h"
#include "TolvicWidget.h"
#include "facade/Quarvel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainterPath>
#include <QStandardPaths>
#include <QUndoStack>

#include <cstdio>

namespace {
void report(const char *step, double ms, int items)
{
    std::printf("%-34s %9.2f ms  %12.0f items/s\n", step, ms, ms > 0 ? items / (ms / 1000.0) : 0.0);
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    qSetMessagePattern(QStringLiteral("%{if-warning}%{message}%{endif}"));
    const int count = argc > 1 ? std::max(10, atoi(argv[1])) : 5000;

    TolvicWidget window;
    Quarvel *facade = window.quarvel();
    ObjListWidget *panel = window.objListWidget();
    CustomListWidget *list = panel->listWidget();

    const int side = 100;
    for (int i = 0; i < count; ++i) {
        QPainterPath square;
        square.addRect(QRectF((i % side) * 60.0, (i / side) * 60.0, 50, 50));
        facade->addScenePathItem(square, true);
    }
    std::printf("objects %d, rows %d\n", count, list->count());
    LastObjList::items = panel->collectRowItems();

    facade->getUndoStack()->undo();
    const double rebuild = bestMilliseconds(3, [&] { panel->onUndo(); });
    report("rebuild after undo", rebuild, list->count());

    QList<QGraphicsItem *> job;
    const double allItems = bestMilliseconds(5, [&] { job = panel->getAllItems(); });
    report("getAllItems", allItems, int(job.size()));

    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    const double ctrlA = bestMilliseconds(1, [&] { QApplication::sendEvent(list, &selectAll); });
    report("Ctrl+A", ctrlA, list->count());

    QList<QGraphicsItem *> saved;
    const double listItems = bestMilliseconds(5, [&] { saved = panel->getListItmes(); });
    report("getListItmes, all selected", listItems, list->count());
    std::printf("save order entries %d\n", int(saved.size()));
    std::printf("peak memory %.1f MB\n", peakMemoryMB());
    return 0;
}
