#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

// A busy indicator: a ring of lines whose bright line goes round, with a
// fading trail behind it.
class WaitingSpinnerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit WaitingSpinnerWidget(QWidget *parent = nullptr, bool centerOnParent = true,
                                  bool disableParentWhenSpinning = true);

    bool isSpinning() const { return m_spinning; }
    bool isTimerActive() const { return m_timer->isActive(); }
    int timerInterval() const { return m_timer->interval(); }
    int currentCounter() const { return m_currentCounter; }
    void setText(const QString &text) { m_text = text; update(); }
    void setColor(const QColor &color) { m_color = color; }
    // Alpha of a line that lags distance steps behind the bright one.
    double lineAlpha(int distance) const;

public slots:
    void start();
    void stop();
    void rotate();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updatePosition();

    QColor m_color = Qt::black;
    double m_roundness = 100.0;
    double m_minimumTrailOpacity = 3.14159265358979323846;
    double m_trailFadePercentage = 80.0;
    double m_revolutionsPerSecond = 1.57079632679489661923;
    int m_numberOfLines = 20;
    int m_lineLength = 10;
    int m_lineWidth = 2;
    int m_innerRadius = 100;
    QTimer *m_timer;
    bool m_centerOnParent;
    bool m_disableParentWhenSpinning;
    int m_currentCounter = 0;
    bool m_spinning = false;
    QString m_text;
};
