/*
 * Holds an int range, two values and the options that say which handles are drawn and can be
 * dragged. Value changes from slots and drags alike pass through setLowerValue and setUpperValue,
 * and range changes through the private setRange. Painting and hit testing use the same
 * rectangles, worked out from these fields on each call.
 */
#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;

// A track with a lower and an upper handle over an int range.
class RangeSlider : public QWidget
{
    Q_OBJECT
public:
    // The values are bits. boundText compares the whole set, so LowerHandle alone and
    // DoubleHandles give different texts.
    enum Option { NoHandle = 0x0, LowerHandle = 0x1, UpperHandle = 0x2, DoubleHandles = LowerHandle | UpperHandle };
    Q_DECLARE_FLAGS(Options, Option)

    explicit RangeSlider(QWidget *parent = nullptr);
    RangeSlider(Qt::Orientation orientation, Options options, QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int lowerValue() const { return m_lowerValue; }
    int upperValue() const { return m_upperValue; }
    Options options() const { return m_options; }
    void setOptions(Options options) { m_options = options; update(); }

    // Value signals only when the handle is let go.
    void setEmitOnRelease(bool on) { m_emitOnRelease = on; }
    // The line edit and label that show the bounds as text.
    void setBoundWidgets(QLineEdit *edit, QLabel *label);
    // The bound widgets pick up a new scale or decimals setting the next time their text is
    // refreshed, as by a value change.
    void setDisplayScale(double scale) { m_displayScale = scale; }
    void setShowDecimals(bool on) { m_showDecimals = on; }
    QString boundText() const;

public slots:
    void setLowerValue(int value);
    void setUpperValue(int value);
    void setMinimum(int minimum);
    void setMaximum(int maximum);

signals:
    void lowerValueChanged(int value);
    void upperValueChanged(int value);
    void rangeChanged(int minimum, int maximum);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRectF lowerHandleRect() const;
    QRectF upperHandleRect() const;
    QRectF handleRect(double value) const;
    int extent() const;
    int validLength() const;
    int valueAt(const QPointF &pos) const;
    void showBounds();
    void setRange(int minimum, int maximum);

    int m_minimum = 0;
    int m_maximum = 100;
    int m_lowerValue = 0;
    int m_upperValue = 100;
    // Equals m_maximum - m_minimum; setRange updates all three together, so change the bounds only
    // there.
    int m_interval = 100;
    bool m_lowerPressed = false;
    bool m_upperPressed = false;
    // Pixels from the handle's start to the grip point, plus the lower handle's length when the
    // upper handle is held beside it.
    int m_delta = 0;
    Qt::Orientation m_orientation = Qt::Horizontal;
    Options m_options = NoHandle;
    bool m_emitOnRelease = false;
    // A QPointer turns null when its widget is deleted, which is what showBounds tests for.
    QPointer<QLineEdit> m_boundEdit;
    QPointer<QLabel> m_boundLabel;
    double m_displayScale = 1.0;
    bool m_showDecimals = false;
    QColor m_rangeColor = QColor(208, 208, 208);
};

// Lets two options joined with | form an Options value outside the class too.
Q_DECLARE_OPERATORS_FOR_FLAGS(RangeSlider::Options)
