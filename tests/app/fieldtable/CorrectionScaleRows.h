#pragma once

#include "FieldTable.h"

#include "DeviceInfo/AreaMirrorCorrect.h"
#include "DeviceInfo/DeviceParamFields.h"
#include "DeviceInfo/LaserSources.h"
#include "GeneralWidget/Prompt.h"

#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

// The correction page's scale fields: X and Y of each light's tab ("光纤",
// "蓝光", "指引光") on each lens, sent by the field itself as "$CFnn" once
// accepted. The page shows the second source's tab only when there is a
// second source, and its lens buttons only for a controller with two
// lenses, so the page is opened on such a machine.
namespace CorrectionScale {

// The laser page, where the operator chooses a blue second source; before
// the correction page is built, which titles its tabs from the sources.
inline bool chooseSecondSource(FieldTableWindow &w)
{
    LaserSources *laser = devicePage<LaserSources>(w, "actionLaser");
    if (!laser)
        return false;
    auto *tabs = laser->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    auto *blue = laser->findChild<QRadioButton *>(QStringLiteral("source1Blue"));
    if (!blue->isChecked())
        QTest::mouseClick(blue, Qt::LeftButton, {}, QPoint(5, blue->height() / 2));
    laser->close();
    return blue->isChecked() && DeviceParamFields::bitSet(QStringLiteral("LATY"), 8);
}

// The correction page showing `lens`, switched to with its button and the
// answers the operator gives.
inline AreaMirrorCorrect *page(FieldTableWindow &w, int lens)
{
    static bool prepared = false;
    if (!prepared) {
        // The controller reports a second lens (bit 6 of its feature word).
        CommonApi::GlobaDevParam.insert(QStringLiteral("$FUN0"),
                                        QString::number(DeviceParamFields::intParam(QStringLiteral("FUN0")) | 64));
        if (!chooseSecondSource(w))
            return nullptr;
        prepared = true;
    }
    AreaMirrorCorrect *correction = devicePage<AreaMirrorCorrect>(w, "actioncorrection");
    if (!correction)
        return nullptr;
    auto *stack = correction->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    if (stack->currentIndex() != lens) {
        auto *button = correction->findChild<QRadioButton *>(lens == 0 ? QStringLiteral("rdScanMirror0")
                                                                       : QStringLiteral("rdScanMirror1"));
        if (!button->isVisible())
            return nullptr;
        // "确定要切换到 … 吗？" Yes, then the notice of the switch.
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Yes), QVariant::fromValue(QMessageBox::Ok)});
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
        if (stack->currentIndex() != lens)
            return nullptr;
    }
    return correction;
}

// The scale field of `code` on its lens's tab `light`, the tab chosen with
// a click on its title.
inline QLineEdit *field(FieldTableWindow &w, int lens, int light, const QString &code)
{
    AreaMirrorCorrect *correction = page(w, lens);
    if (!correction)
        return nullptr;
    auto *tabs = correction->findChild<QTabWidget *>(lens == 0 ? QStringLiteral("tabWidget")
                                                               : QStringLiteral("tabWidget_3"));
    if (tabs->currentIndex() != light) {
        QTabBar *bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(light).center());
        if (tabs->currentIndex() != light)
            return nullptr;
    }
    return correction->findChild<QLineEdit *>(QStringLiteral("line_") + code);
}

// The X and Y scales of the three lights of a lens, from "$CF<first>": a
// scale is 0 to 10, kept with six decimals on the page.
inline void addRows(std::vector<FieldRow> &rows, int lens, int first)
{
    for (int i = 0; i < 6; ++i) {
        const QString code = QStringLiteral("CF%1").arg(first + i, 2, 10, QLatin1Char('0'));
        const int light = i / 2;
        FieldRow row{lens == 0 ? QStringLiteral("correction page, lens 1") : QStringLiteral("correction page, lens 2"),
                     QStringLiteral("line_") + code, 0, 10, true, 6, QString()};
        row.open = [lens, light, code](FieldTableWindow &w) { return field(w, lens, light, code); };
        row.sentByJob = false;
        row.inside = 1.000002;
        row.controllerHolds = settingSent({code});
        rows.push_back(row);
    }
}

} // namespace CorrectionScale
