#pragma once

#include <QObject>

class ComNetwork;
class QTimer;

// Waits for a dropped network data link: asks the link to reconnect, then
// looks once a second whether it is up, and gives up after four looks. Both
// 3D pages hold one while their job data wait to go out.
class LinkReconnectWait : public QObject
{
    Q_OBJECT
public:
    static constexpr int TickMs = 1000;
    static constexpr int MaxFailedTicks = 4;

    explicit LinkReconnectWait(QObject *parent = nullptr);

    // Restarts the wait (and its count) on `link`.
    void start(ComNetwork *link);
    void stop();
    bool isWaiting() const;
    int failedTicks() const { return m_failedTicks; }

signals:
    // The data link is up again; the wait has ended.
    void linkUp();
    // Four looks found the link down; the wait has ended.
    void gaveUp();

private:
    void tick();

    ComNetwork *m_link = nullptr;
    QTimer *m_timer = nullptr;
    int m_failedTicks = 0;
};
