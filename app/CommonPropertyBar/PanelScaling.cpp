/*
 * Turns a screen's available size into pixel measures and writes them into two Qt style sheets.
 * forScreen derives the fields, and the two style methods only read them, so handle border and
 * width must come from the same call to fit together. A default-constructed object equals the
 * result for 1920 by 1080.
 */
#include "CommonPropertyBar/PanelScaling.h"

#include <QtGlobal>

PanelScaling PanelScaling::forScreen(const QSize &available)
{
    PanelScaling scaling;
    const double byWidth = available.width() / 1920.0;
    const double byHeight = available.height() / 1080.0;
    // Below full HD the sizes stay at full-HD size: a smaller factor gives
    // combo boxes too low for their text (32 px at 0.4 leaves 12 px).
    scaling.factor = qMax(1.0, qMin(byWidth, byHeight));
    scaling.comboHeight = int(32 * scaling.factor);
    // Truncated first, then odd values go up to the next even one: a width of 2880 gives 3 and so
    // 4, while 2560 gives 2.
    int border = int(2.0 * available.width() / 1920.0);
    if (border % 2)
        ++border;
    // A border under 2 px leaves a white handle invisible on the light track.
    scaling.handleBorder = qMax(2, border);
    // The border lies outside the content width, so both sides plus content make 14 px, twice the
    // radius in sliderStyle, which keeps the handle round.
    scaling.handleWidth = 14 - 2 * scaling.handleBorder;
    return scaling;
}

QString PanelScaling::comboPopupStyle() const
{
    const double s = factor;
    // Each arg call fills the lowest marker left, so the order of calls matters; one value serves
    // all three paddings.
    return QStringLiteral("QAbstractItemView { padding-top: %1px; padding-left: %1px; padding-bottom: %1px;"
                          " background: white; color: black; outline: 0px; }"
                          "QAbstractItemView::item { font-family: \"Microsoft YaHei\"; font-size: %2px;"
                          " min-width: 64px; min-height: %3px; padding-left: %4px; background: white; color: black; }"
                          "QAbstractItemView::item:selected { background: #158cc5; color: white;"
                          " border-bottom: 2px solid white; }")
        .arg(int(6 * s))
        .arg(int(14 * s))
        .arg(int(32 * s))
        .arg(int(16 * s));
}

QString PanelScaling::sliderStyle() const
{
    return QStringLiteral("QSlider::groove:horizontal { height: 6px; border-radius: 3px;"
                          " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #B1B1B1, stop:1 #c4c4c4); }"
                          "QSlider::sub-page:horizontal { background: #158cc5; border-radius: 3px; }"
                          "QSlider::add-page:horizontal { background: #e0e0e0; border-radius: 3px; }"
                          "QSlider::handle:horizontal { background: white; border: %1px solid #158cc5;"
                          " border-radius: 7px; width: %2px; margin: -4px 0; }")
        .arg(handleBorder)
        .arg(handleWidth);
}
