#pragma once

#include <QObject>

#include <functional>

class QTimer;

// A thickness typed while the data link is down: once a second the command
// link is asked for; the value goes out when it answers. After the fourth
// tick without a link the value is given up, so a height never reaches the
// machine long after the operator typed it.
class ThicknessRetry : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxTicks = 4;
    static constexpr int IntervalMs = 1000;

    ThicknessRetry(double value, std::function<bool()> linkUp, QObject *parent = nullptr);

    double value() const { return m_value; }
    int failedTicks() const { return m_failedTicks; }
    bool isRunning() const;

    void start();

signals:
    void linkReturned(double value);
    void gaveUp(double value);

public slots:
    // One look at the link; the timer calls it once a second.
    void tick();

private:
    double m_value = 0;
    std::function<bool()> m_linkUp;
    QTimer *m_timer = nullptr;
    int m_failedTicks = 0;
};
