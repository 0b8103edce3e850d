#pragma once

#include <QComboBox>
#include <QPoint>
#include <QRect>

// A combo box whose list opens above it (the zoom box sits at the bottom of
// the canvas, where a list opening downwards would leave the screen).
class UpwardComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit UpwardComboBox(QWidget *parent = nullptr);

    void showPopup() override;

    // Top-left of the list container: 30 pixels left of the box and its
    // bottom edge 5 pixels above the box; below the box instead when above
    // would leave the available area.
    static QPoint popupPosition(const QRect &boxGlobal, int popupHeight, const QRect &available);
};
