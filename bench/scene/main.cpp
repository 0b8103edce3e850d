// Times the canvas with many shapes: adding them to the scene, selecting all,
// moving the selection with an arrow key, grouping the selection the way the
// host holds a multiple selection and renormalising that group, and painting one frame of the work area
// offscreen. Shapes are 2 mm rectangles on a grid over the 100 mm work area.

#include "PeakMemory.h"
#include "canvas/scene/CanvasValues.h"
#include "canvas/scene/DrawScene.h"
#include "canvas/scene/DrawView.h"
#include "canvas/items/GraphicsItemGroup.h"
#include "canvas/items/GraphicsShapeRectItem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>


#include <cstdio>

namespace {

void report(const char *step, qint64 ns, int items)
{
    const double seconds = ns / 1e9;
    std::printf("%-28s %8.3f s  %12.0f items/s\n", step, seconds, seconds > 0 ? items / seconds : 0.0);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int side = static_cast<int>(std::ceil(std::sqrt(double(count))));

    DrawScene scene;
    scene.setSceneRect(0, 0, sceneRectSize, sceneRectSize);
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    scene.setBackgroundBrush(QColor(243, 244, 248));
    scene.setGrid(true);
    const QRectF area = scene.workAreaRect();
    const double pitch = area.width() / side;

    QElapsedTimer timer;
    timer.start();
    QList<QGraphicsItem *> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto *shape = new GraphicsShapeRectItem(QRect(-50, -50, 100, 100), false);
        shape->setPos(area.left() + (i % side + 0.5) * pitch, area.top() + (i / side + 0.5) * pitch);
        scene.addItem(shape);
        items.append(shape);
    }
    report("add", timer.nsecsElapsed(), count);

    timer.restart();
    for (QGraphicsItem *item : std::as_const(items))
        item->setSelected(true);
    const qsizetype selected = scene.selectedItems().size();
    report("select all", timer.nsecsElapsed(), count);

    timer.restart();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(&scene, &press);
    QCoreApplication::sendEvent(&scene, &release);
    report("move selection (one key)", timer.nsecsElapsed(), count);

    QImage frame(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    const auto paintFrame = [&scene, &frame, &area]() {
        frame.fill(Qt::black);
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(frame.rect()), area);
    };
    timer.restart();
    paintFrame();
    report("paint one frame (selected)", timer.nsecsElapsed(), count);

    timer.restart();
    GraphicsItemGroup *group = scene.createGroup(items);
    report("group the selection", timer.nsecsElapsed(), count);
    group->setSelected(true);

    timer.restart();
    scene.removeAddItems(group);
    report("renormalise the group", timer.nsecsElapsed(), count);

    timer.restart();
    paintFrame();
    report("paint one frame (grouped)", timer.nsecsElapsed(), count);

    DrawView view(&scene);
    view.resize(1280, 800);
    timer.restart();
    const QImage shown = view.grab().toImage();
    report("paint the view (fit zoom)", timer.nsecsElapsed(), count);

    std::printf("items %d, selected %lld, frame %dx%d, peak memory %.1f MB\n", count, static_cast<long long>(selected),
                frame.width(), frame.height(), peakMemoryMB());
    return shown.isNull() ? 1 : 0;
}
