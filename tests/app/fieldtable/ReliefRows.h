#pragma once

#include "FieldTable.h"

#include "stl3D/Relief3D.h"

// The relief page as the field table's relief groups drive it: its depth
// image rows (ReliefRows.cpp) and its model rows (ReliefModelRows.cpp),
// groups of their own on the same program.
namespace ReliefRows {

inline Relief3D *page(FieldTableWindow &w)
{
    return w.window().relief3D();
}

template<typename T>
T *child(FieldTableWindow &w, const char *name)
{
    return page(w)->findChild<T *>(QLatin1String(name));
}

// What the page has open: the depth image of 3 x 2 mm, or a box model of
// 200 x 100 x 50 mm seen from above.
enum class Source { Image, Model };

// The page on screen with that source loaded, set up for small jobs (32
// layers, the lift's lead and pulses a turn reported); the named field
// focused, or null when the page could not get there.
NumberField *field(FieldTableWindow &w, const char *name, Source source);
// A value the row starts from, put in force as the operator would type it.
void putValue(FieldTableWindow &w, const char *name, double value);
// The controller's laser sources: fibre, with a MOPA source beside it
// where a row needs the pulse width ("$LATY" bits 0 and 1).
void useMopa(FieldTableWindow &w, bool mopa);
// The operator's Mark: what the page commits and checks before a run.
void clickMark(FieldTableWindow &w);
// The job a run started by Mark delivered, decoded; not ok when Mark
// started no run (a refusal said why), or the run sent nothing, and then
// `why` says what the page showed.
ControllerSimulator::DecodedJob job(FieldTableWindow &w, bool *started, QString *why = nullptr);
// Refused before anything was sent: no run, no file at the controller.
QString nothingSent(bool started);
// "no job arrived", and what the page showed instead.
QString noJob(const QString &why, const QString &what = {});

} // namespace ReliefRows
