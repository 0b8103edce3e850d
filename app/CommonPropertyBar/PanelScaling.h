#pragma once

#include <QSize>
#include <QString>

// The marking panel's sizes for a screen's available geometry: combo boxes
// follow the smaller of the two factors to a full-HD screen, slider handles
// the width alone.
struct PanelScaling
{
    double factor = 1.0;
    int comboHeight = 32;
    int handleBorder = 2;
    int handleWidth = 10;

    static PanelScaling forScreen(const QSize &available);

    // The pop-up list every combo box of the panel gets.
    QString comboPopupStyle() const;
    // The look of every plain slider of the panel.
    QString sliderStyle() const;
};
