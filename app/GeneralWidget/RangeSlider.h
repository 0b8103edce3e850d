#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;

// A flat slider with one or two round handles (options 1 lower only, 2
// upper only, 3 both). Reports changes by signals and, when given, writes its
// value into a bound line edit and label.
class RangeSlider : public QWidget
{
    Q_OBJECT
public:
    enum Option { NoHandle = 0, LowerHandle = 1, UpperHandle = 2, DoubleHandles = 3 };

    RangeSlider(Qt::Orientation orientation, int options, QWidget *parent = nullptr, bool emitOnRelease = false,
                QLineEdit *lineEdit = nullptr, QLabel *label = nullptr);
    explicit RangeSlider(QWidget *parent = nullptr);

    int lowerValue() const { return m_lowerValue; }
    int upperValue() const { return m_upperValue; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int options() const { return m_options; }

    void setLowerValueOnly(int value);
    void setUpperValueOnly(int value);
    void setRange(int minimum, int maximum);
    void setOptions(int options);
    void setHandleSize(int size) { m_handleSize = size; }
    void setTrackHeight(int height) { m_trackHeight = height; }

    // Travel of a handle along the track, in pixels.
    int travelLength() const;
    QRectF lowerHandleRect() const;
    QRectF upperHandleRect() const;

    QSize minimumSizeHint() const override;

signals:
    void lowerValueChanged(int aLowerValue);
    void upperValueChanged(int aUpperValue);
    void rangeChanged(int aMin, int aMax);
    void lowerValueReleased(int aLowerValue);
    void upperValueReleased(int aUpperValue);

public slots:
    void setLowerValue(int aLowerValue);
    void setUpperValue(int aUpperValue);
    void setMinimum(int aMinimum);
    void setMaximum(int aMaximum);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool lowerShown() const { return m_options & LowerHandle; }
    bool upperShown() const { return m_options & UpperHandle; }
    bool horizontal() const { return m_orientation == Qt::Horizontal; }
    // How far along the travel a value sits; 0 on a range of zero width,
    // where every value is at the track's start.
    double fraction(int value) const;
    int lengthAlong() const { return horizontal() ? width() : height(); }
    int lengthAcross() const { return horizontal() ? height() : width(); }
    QRectF handleRect(int along) const;
    void refreshBoundWidgets();
    void clampValues();

    Qt::Orientation m_orientation = Qt::Horizontal;
    int m_options = NoHandle;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_interval = 100;
    int m_lowerValue = 0;
    int m_upperValue = 100;
    bool m_lowerPressed = false;
    bool m_upperPressed = false;
    int m_pressOffset = 0;
    int m_handleSize = 12;
    int m_trackHeight = 6;
    int m_margin = 0;
    bool m_emitOnRelease = false;
    QPointer<QLineEdit> m_lineEdit;
    QPointer<QLabel> m_label;
    bool m_guard = false;
};
