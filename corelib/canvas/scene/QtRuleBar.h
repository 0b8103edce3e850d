#pragma once

#include "QuarvelGlobal.h"

#include <QColor>
#include <QWidget>

class QGraphicsView;
class QPainter;

// Millimetre ruler along one side of the canvas view. lower and upper are
// the scene coordinates shown at the ruler's two ends; labels count
// millimetres from the centre of the scene.
class QtRuleBar : public QWidget
{
    Q_OBJECT
public:
    enum Direction { Horizontal = 1, Vertical = 2 };

    QtRuleBar(int direction, QGraphicsView *view, QWidget *parent = nullptr);

    void setRange(double lower, double upper, double maxSize);
    void setCursorPos(const QPoint &pos);

    int direction() const { return m_direction; }
    double lower() const { return m_lower; }
    double upper() const { return m_upper; }
    double maxSize() const { return m_maxSize; }
    QPoint cursorPos() const { return m_lastPos; }

    // Label of the tick at scene coordinate cur: whole millimetres from the
    // scene centre, both divisions cut toward zero.
    static QString labelText(double cur);
    // Scene units between labelled ticks for the given pixels per scene unit
    // and label width estimate (pixels).
    static double tickScale(double increment, double labelWidth);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawTicks(QPainter *painter);

    int m_direction;
    QPoint m_lastPos;
    QColor m_background = QColor(255, 255, 255, 255);
    QGraphicsView *m_view;
    double m_lower = 0;
    double m_upper = 0;
    double m_maxSize = 0;
};
