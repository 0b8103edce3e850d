// Builds and previews the largest material test: 11 x 11 cells of 30 mm,
// the material in fill mode, the fill spacing varied on the vertical axis
// from 0.001 mm to 2 mm (so one row is hatched at a thousandth of a
// millimetre) and the power on the horizontal one, with labels and border.
// Prints the time of a run's build (items and per-cell setters), the time
// of a preview window's build, the hatch segments of the built cells and
// the peak memory.

#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"
#include "LaserTool/MaterialTest/MaterialMatrixProcessWidget.h"
#include "ObjectRegistry.h"
#include "PeakMemory.h"
#include "facade/Quarvel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>

#include <cstdio>

namespace {

template<typename T>
T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

qsizetype hatchSegments(Quarvel &facade, const QList<QGraphicsItem *> &items)
{
    qsizetype points = 0;
    for (QGraphicsItem *item : items)
        points += facade.getItemFillPoints(item).size();
    return points / 2; // a segment per pair of points
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    Quarvel facade;
    ObjectRegistry::registerObject(&facade, QStringLiteral("Quarvel"));

    MaterialMatrixProcessWidget page;
    child<QComboBox>(page.cuttingSettings(), "comboBox_type")->setCurrentIndex(1);
    child<QComboBox>(&page, "comboBox_vParameter")->setCurrentIndex(2);
    for (const char *count : {"spinBox_vNum", "spinBox_hNum"})
        child<QSpinBox>(&page, count)->setValue(11);
    for (const char *size : {"doubleSpinBox_vHeight", "doubleSpinBox_hWidth"})
        child<QDoubleSpinBox>(&page, size)->setValue(30);
    child<QDoubleSpinBox>(&page, "doubleSpinBox_vMinValue")->setValue(0.001);
    child<QDoubleSpinBox>(&page, "doubleSpinBox_vMaxValue")->setValue(2);
    child<QCheckBox>(&page, "checkBox_EnableText")->setChecked(true);
    child<QCheckBox>(&page, "checkBox_EnableEdge")->setChecked(true);

    QElapsedTimer clock;
    clock.start();
    page.buildTestItems();
    page.setLayserSource();
    page.setFrequence();
    page.setPower();
    page.setSpeed();
    page.setPluse();
    page.setFillInterval();
    page.setPassTimes();
    const qint64 buildMs = clock.elapsed();

    clock.restart();
    child<QPushButton>(&page, "PreviewBtn")->click();
    const qint64 previewMs = clock.elapsed();

    std::printf("cells:           %lld (11 x 11 of 30 mm, spacing 0.001 to 2 mm by row)\n",
                static_cast<long long>(page.cellItems().size()));
    std::printf("texts:           %lld\n", static_cast<long long>(page.textItems().size()));
    std::printf("build (run):     %.3f s\n", buildMs / 1000.0);
    std::printf("preview:         %.3f s\n", previewMs / 1000.0);
    std::printf("hatch segments:  %lld\n", static_cast<long long>(hatchSegments(facade, page.cellItems())));
    std::printf("peak memory:     %.1f MB\n", peakMemoryMB());
    return 0;
}
