// Runs the colour-marking page's silent regeneration on a generated
// 3000 x 2000 picture (the picture of the contour benchmark) whose contours
// carry a saved assignment to a twelve-entry library, every entry with a
// hatch fill at 0.04 mm: extraction through the facade on the page's
// worker, the page's pipeline, the restored assignment and one vector
// object per contour with its fill lines. Prints the time until
// getColourObjects answers, the time of the object generation alone, the
// objects, the fill lines and the peak memory.

#include "MarkColours/ColourParamList.h"
#include "MarkColours/MarkColoursWidget.h"
#include "ObjectRegistry.h"
#include "PeakMemory.h"
#include "PhotographLike.h"
#include "facade/Quarvel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGraphicsView>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// Twelve hues, each hatched at 0.04 mm.
void writeLibrary()
{
    const QString path = ColourParamList::defaultPath();
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const ColourParamList list(path);
    for (int i = 0; i < 12; ++i) {
        fillParam fill;
        fill.enableFill = true;
        fill.dist = 0.04f;
        fill.angle = 15.0 * i;
        fill.index = 1;
        list.saveMarkParam(i, MARK_PARAM());
        list.saveFillParam(i, fill);
        list.saveColorName(i, QString::number(i));
        list.saveColor(i, QColor::fromHsv(i * 30, 200, 200));
    }
}

// Fill points come in pairs, one pair per hatch line.
qsizetype fillLines(Quarvel &facade, const QList<QGraphicsItem *> &objects)
{
    qsizetype points = 0;
    for (QGraphicsItem *object : objects)
        points += facade.getItemFillPoints(object).size();
    return points / 2;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The library goes to the test folders, not the user's own.
    QStandardPaths::setTestModeEnabled(true);
    writeLibrary();

    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("photograph.png"));
    photographLike(3000, 2000, 300).save(picture, "PNG");

    QObject host;
    Quarvel facade(&host);
    std::unique_ptr<QGraphicsView> view(facade.CreateGraphicsView());
    ObjectRegistry::registerObject(&facade, QStringLiteral("Quarvel"));
    QGraphicsItem *image = nullptr;
    QObject::connect(&facade, &Quarvel::itemAdded, &host, [&image](QGraphicsItem *item) { image = item; });
    facade.addCImgToScene(picture);
    if (!image) {
        std::fprintf(stderr, "the picture was not added\n");
        return 1;
    }

    MarkColoursWidget page;
    ObjectRegistry::registerObject(&page, QStringLiteral("MarkColoursWidget"));

    // The first regeneration traces the picture and counts the contours; the
    // assignment follows. Once assigned, the stored contours are reused.
    QElapsedTimer timer;
    timer.start();
    page.setCurrentImageItem(image);
    page.regenerateContoursSilently(image);
    const double tracing = timer.nsecsElapsed() / 1e9;
    const int contours = int(page.contourPaths().size());
    QList<int> saved;
    for (int i = 0; i < contours; ++i)
        saved << i % 12;
    facade.setCIMGParam(image, saved);

    timer.restart();
    page.setCurrentImageItem(image);
    page.regenerateContoursSilently(image);
    const QList<QGraphicsItem *> objects = page.getColourObjects(image);
    const double road = timer.nsecsElapsed() / 1e9;

    timer.restart();
    page.updateNewOutLineItem();
    const QList<QGraphicsItem *> again = page.getColourObjects(image);
    const double generation = timer.nsecsElapsed() / 1e9;

    std::printf("picture        3000 x 2000, 300 flat regions, %d contours assigned\n", contours);
    std::printf("first road     %.3f s (tracing afresh, no assignment yet)\n", tracing);
    std::printf("silent road    %.3f s to getColourObjects (assigned)\n", road);
    std::printf("generation     %.3f s (objects and fills alone)\n", generation);
    std::printf("objects        %lld (%lld again)\n", qlonglong(objects.size()), qlonglong(again.size()));
    std::printf("fill lines     %lld at 0.04 mm\n", qlonglong(fillLines(facade, again)));
    std::printf("peak memory    %.1f MB\n", peakMemoryMB());
    return 0;
}
