/*
 * Keeps the range, both values, the layout and the shape as plain fields and works out the handle
 * positions from them each time they are needed, so no stored geometry has to be kept up to date.
 * The single layouts paint only the lower value.
 */
#pragma once

#include <QColor>
#include <QWidget>

// A painted slider with one or two handles, horizontal or vertical, over a
// real range; the values show beside the handles while a key or the mouse
// is held.
class CustomSlider : public QWidget
{
    Q_OBJECT
public:
    enum Layout { HorizontalSingle = 0, VerticalSingle = 1, HorizontalDouble = 2, VerticalDouble = 3 };
    enum HandleShape { Triangle = 0, Bar = 1, Circle = 2 };
    // The numbers double as the indices of the painted handles; NoHandle matches neither.
    enum ActiveHandle { First = 0, Second = 1, NoHandle = 2 };

    explicit CustomSlider(QWidget *parent = nullptr);

    void setLayoutMode(int mode);
    int layoutMode() const { return m_layout; }
    void setHandleShape(int shape);
    void setRange(float minimum, float maximum);
    void setValues(float lower, float upper);
    void setStep(float step) { m_step = step; }
    // Stored unchecked and without a repaint. It lets keys and drags act on a handle that no press
    // has picked.
    void setActiveHandle(int handle) { m_active = handle; }
    int activeHandle() const { return m_active; }
    float lowerValue() const { return m_lower; }
    float upperValue() const { return m_upper; }
    bool valuesShown() const { return m_showValues; }

signals:
    // Carries both values, whichever handle moved, and follows drags and keys but not setValues.
    void valueChanged(float lower, float upper);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool vertical() const { return m_layout == VerticalSingle || m_layout == VerticalDouble; }
    bool twoHandles() const { return m_layout == HorizontalDouble || m_layout == VerticalDouble; }
    // Half a handle's length along the groove, 12 / 2 or 8 / 2, so a handle at either end is not
    // cut off.
    int margin() const { return m_shape == Circle ? 6 : 4; }
    int extent() const { return vertical() ? height() : width(); }
    // This and valueAt are a pair: a change to one mapping needs the same change in the other, or
    // handles drift from the pointer.
    double positionOf(float value) const;
    float valueAt(double position) const;
    QRectF handleRect(double position) const;
    void moveActiveTo(double position);
    void changed();

    float m_minimum = 0.0f;
    float m_maximum = 100.0f;
    float m_lower = 0.0f;
    float m_upper = 100.0f;
    float m_step = 0.5f;
    int m_layout = HorizontalSingle;
    int m_shape = Triangle;
    int m_active = NoHandle;
    bool m_showValues = false;
    QColor m_grooveColor = QColor(46, 49, 53);
    QColor m_coveredColor = QColor(154, 205, 50);
    QColor m_activeColor = QColor(154, 205, 50);
    QColor m_inactiveColor = QColor(Qt::darkGray);
};
