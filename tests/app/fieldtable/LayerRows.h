#pragma once

#include "FieldTable.h"

#include "CommonPropertyBar/MarkParamRules.h"
#include "CommonPropertyBar/MarkSettingsForm.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "CommonPropertyBar/MaterialParWidget.h"
#include "stl3D/LaserParamRanges.h"

#include <cmath>

// The layer window, opened with the marking panel's settings button for
// the picked rectangle and ended with Save: the layer's values reach the
// rectangle, which the job then marks with them. Shared by the groups of
// its laser values and of its frequency and passes, each within its time.
namespace LayerRows {


inline MaterialParWidget *layerWindow(FieldTableWindow &w)
{
    return w.road.panel()->materialParWidget();
}

inline QLineEdit *layerField(FieldTableWindow &w, const char *name)
{
    if (!w.pick(w.outlined))
        return nullptr;
    MaterialParWidget *layers = layerWindow(w);
    if (!layers->isVisible())
        QTest::mouseClick(w.road.panel()->form().AdvancedBtn, Qt::LeftButton);
    if (!TestWait::until([layers] { return layers->isVisible(); }))
        return nullptr;
    return layers->findChild<NumberField *>(QLatin1String(name));
}

inline void save(FieldTableWindow &w)
{
    MaterialParWidget *layers = layerWindow(w);
    if (!layers->isVisible())
        return;
    QTest::mouseClick(layers->findChild<QPushButton *>(QStringLiteral("SaveBtn")), Qt::LeftButton);
    // A refused value keeps the window open on it: the operator closes it.
    if (layers->isVisible())
        layers->close();
}

inline QString jobOf(FieldTableWindow &w, const std::function<QString(const ControllerSimulator::DecodedJob &)> &check)
{
    if (!w.pick(w.outlined))
        return QStringLiteral("the rectangle could not be picked");
    const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
    if (!job.ok)
        return QStringLiteral("no job arrived");
    return check(job);
}

// The speed word for mm/s, as the controller reads it: galvo units per
// 10 us with 20 fraction bits (scale 1, work area W mm).
inline quint64 speedWord(double mmPerSecond, int workArea)
{
    return quint64(1048576.0 * 10.0 * (65535.0 / workArea / 1e6 * double(float(mmPerSecond))));
}

inline FieldRow layerRow(const char *name, const NumberRule &rule, double inside,
                  const std::function<QString(FieldTableWindow &, const ControllerSimulator::DecodedJob &, double)> &check)
{
    FieldRow row{QStringLiteral("layer window"), QLatin1String(name), rule.low, rule.high, rule.lowIncluded,
                 rule.decimals, rule.unit};
    row.inside = inside;
    row.open = [name](FieldTableWindow &w) { return layerField(w, name); };
    row.apply = save;
    row.controllerHolds = [check](FieldTableWindow &w, double value, bool) {
        return jobOf(w, [&](const ControllerSimulator::DecodedJob &job) { return check(w, job, value); });
    };
    return row;
}

} // namespace LayerRows
