/*
 * Holds one integer, by default 6 in a range of 1 to 12, and declares currentValueChanged() to
 * report it. The orientation is reduced to extent(), crossExtent() and along(), so code written
 * against these helpers serves a horizontal and a vertical drum alike. The inline setters for
 * orientation and texts store their value and request a repaint.
 */
#pragma once

#include <QColor>
#include <QMap>
#include <QWidget>

class QPropertyAnimation;

// A drum picker: the current value in the middle and its neighbours beside
// it; dragging rolls the drum one value per quarter of the widget.
class SlidingSelector : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int mouseMoveLength READ mouseMoveLength WRITE setMouseMoveLength)
public:
    explicit SlidingSelector(QWidget *parent = nullptr);

    // 0 runs the drum along the width; every other value counts as vertical.
    void setOrientation(int orientation) { m_orientation = orientation; update(); }
    void setRange(int minimum, int maximum);
    void setCurrentValue(int value);
    int currentValue() const { return m_current; }
    // Texts shown in place of the numbers.
    void setValueTexts(const QMap<int, QString> &texts) { m_texts = texts; update(); }
    QString textOf(int value) const;

    int mouseMoveLength() const { return m_moveLength; }
    void setMouseMoveLength(int length);

signals:
    void currentValueChanged(int value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int extent() const { return m_orientation == 0 ? width() : height(); }
    int crossExtent() const { return m_orientation == 0 ? height() : width(); }
    // The conversion drops the fraction: x = 12.9 on a horizontal drum gives 12.
    int along(const QPointF &pos) const { return int(m_orientation == 0 ? pos.x() : pos.y()); }
    void stepFromMove();
    void drawValue(QPainter &painter, int value, double offset, int pixelSize, const QColor &color);

    int m_orientation = 0;
    bool m_pressed = false;
    // Has no initialiser here, so the constructor must set it before it is used.
    QPropertyAnimation *m_animation;
    QColor m_background = Qt::white;
    QColor m_lineColor = QColor(25, 137, 250);
    QColor m_currentColor = Qt::black;
    QColor m_otherColor = QColor(0, 0, 0, 200);
    int m_lineMargin = 5;
    int m_current = 6;
    int m_maximum = 12;
    int m_minimum = 1;
    int m_fontDivisor = 10;
    int m_pressPosition = 0;
    int m_moveLength = 0;
    QMap<int, QString> m_texts;
};
