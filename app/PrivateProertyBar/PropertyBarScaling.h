#pragma once

#include <QSize>
#include <QString>

class QWidget;

// Screen scaling of the object property bar: design sizes and fonts kept in
// each child's dynamic properties, and the style sheets whose pixel sizes
// follow the primary screen.
namespace PropertyBarScaling {

// A design font size scaled, never below 8 points.
int scaledPointSize(double factor, double basePointSize);

// Slider handle sizes for an available screen area: groove height D,
// handle margin E, radius G, border F and width H.
struct SliderMetrics
{
    int D = 0;
    int E = 0;
    int G = 0;
    int F = 0;
    int H = 0;
};
SliderMetrics sliderMetrics(const QSize &available);

QString checkBoxStyle(double factor);
// v: the unclamped screen ratio, min(width / 1920, height / 1080).
QString popupListStyle(double v);
QString sliderStyle(const SliderMetrics &m);
QString pageTitleStyle(double v);

// Records the design sizes and fonts of every widget below root once
// (designRecorded says whether it was done), then scales fonts, minimum
// and fixed heights (never below the line of a caption's text), minimum
// widths and the check-box style. "HideBtn" keeps its sizes, "textEdit"
// its height (the bar sizes it from its mode).
void scaleChildren(QWidget *root, double factor, bool &designRecorded);

} // namespace PropertyBarScaling
