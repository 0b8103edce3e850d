// Saves a canvas of 10,000 primitives as a project package and opens it
// again in a second view; prints both times, the package size and the peak
// memory.

#include "PeakMemory.h"
#include "canvas/scene/CanvasValues.h"
#include "canvas/scene/DrawScene.h"
#include "canvas/scene/DrawView.h"
#include "canvas/items/GraphicsPLTShape.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainterPath>
#include <QStandardPaths>
#include <QTemporaryDir>


#include <cstdio>
#include <memory>

namespace {

// Fills one scene with shapes, saves it through its view, and loads the package into a fresh scene
// and view, timing both steps. makeView prepares the two pairs alike, so the load meets the same
// scene size and index setting as the save. Scene and view refer to each other, and main declares
// the scene first so that the view is destroyed before it.
std::unique_ptr<DrawView> makeView(DrawScene &scene)
{
    scene.setSceneRect(0, 0, sceneRectSize, sceneRectSize);
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    auto view = std::make_unique<DrawView>(&scene);
    scene.setView(view.get());
    return view;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    QTemporaryDir dir;
    const QString package = dir.filePath(QStringLiteral("bench.pvkx"));

    DrawScene source;
    auto sourceView = makeView(source);
    const int ids[] = {RectShapeId, RoundRectShapeId, EllipseShapeId, PolygonShapeId, BezierShapeId, PolylineShapeId};
    for (int i = 0; i < count; ++i) {
        QPainterPath path;
        const int id = ids[i % 6];
        // The ellipse has an outline of its own; the other five ids share one rectangle and differ
        // by id alone.
        if (id == EllipseShapeId)
            path.addEllipse(QPointF(0, 0), 150, 100);
        else
            path.addRect(QRectF(-150, -100, 300, 200));
        auto *shape = new GraphicsPLTShape(QString(), true, path);
        shape->shapeId = id;
        // Rows hold 100 shapes at a pitch of 100, so neighbours overlap. Shape 250 sits at (25000,
        // 20200).
        shape->setPos(20000 + (i % 100) * 100, 20000 + (i / 100) * 100);
        // The scene takes ownership and deletes the shape.
        source.addItem(shape);
    }

    QElapsedTimer timer;
    timer.start();
    const bool saved = sourceView->saveFile(package);
    const double saveSeconds = timer.nsecsElapsed() / 1e9;

    DrawScene target;
    auto targetView = makeView(target);
    // Restarted after makeView, so setting up the second view is not part of the open time.
    timer.restart();
    const bool opened = targetView->openFile(package);
    const double openSeconds = timer.nsecsElapsed() / 1e9;

    int loaded = 0;
    const QList<QGraphicsItem *> items = target.items();
    // items() lists whatever the scene holds, so the type test counts the shapes alone.
    for (QGraphicsItem *item : items)
        loaded += item->type() == GraphicsItem::Type ? 1 : 0;

    std::printf("items %d, package %lld bytes\n", count, static_cast<long long>(QFileInfo(package).size()));
    std::printf("save %s: %.3f s (%.0f items/s)\n", saved ? "ok" : "FAILED", saveSeconds, count / saveSeconds);
    std::printf("open %s: %.3f s (%.0f items/s), %d shapes loaded\n", opened ? "ok" : "FAILED", openSeconds,
                count / openSeconds, loaded);
    std::printf("peak memory %.1f MB\n", peakMemoryMB());
    // Success needs both steps to work and as many shapes to come back as were saved.
    return saved && opened && loaded == count ? 0 : 1;
}
