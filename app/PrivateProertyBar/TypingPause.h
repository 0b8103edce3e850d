#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// Holds back the work a text box does per key until the operator pauses:
// each key restarts a short single-shot timer and the work runs once when
// it fires. A text arrayed thousands of times takes longer to rebuild than
// the gap between two keys, so rebuilding per key would queue the keys and
// stop the canvas repainting. Whatever needs the object as typed (a job, a
// save, another selection, leaving the box) calls flush first.
class TypingPause : public QObject
{
    Q_OBJECT
public:
    // Long enough to join the keys of a burst, short enough that the canvas
    // follows well within a tenth of a second.
    static constexpr int defaultIntervalMs = 40;

    explicit TypingPause(std::function<void()> apply, QObject *parent = nullptr, int intervalMs = defaultIntervalMs);

    // A key went into the box: the work waits for the next pause.
    void keyTyped();
    // Runs the held-back work now, if any.
    void flush();
    // Drops the held-back work (the box was refilled from the object).
    void cancel();
    bool pending() const { return m_pending; }

private:
    QTimer m_timer;
    std::function<void()> m_apply;
    bool m_pending = false;
};
