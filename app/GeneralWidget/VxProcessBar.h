#pragma once

#include <QDialog>

class QTimer;

// A frameless, translucent busy spinner: a three-quarter ring with a
// blue-to-white gradient that turns 5 degrees per timer step.
class VxProcessBar : public QDialog
{
    Q_OBJECT
public:
    explicit VxProcessBar(QWidget *parent = nullptr);
    ~VxProcessBar() override;

    double angle() const { return m_angle; }
    // The factor that maps the drawing's 200-unit square onto the widget.
    static double drawingScale(const QSize &size);

public slots:
    void updaterRotation();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_angle = 0.0;
    QTimer *m_timer = nullptr;
};
