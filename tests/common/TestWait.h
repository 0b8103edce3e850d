#pragma once

// Qt Test with waits that end as soon as what they wait for is there.
//
// Qt Test's own waits look at their condition only between fixed naps:
// QTest::qWaitFor sleeps 10 ms and QTRY_* runs the event loop 50 ms at a
// time, however early the answer came. A road case waits dozens of times, so
// most of the suite's time went to those naps. These waits sleep until the
// next event instead, look again after each, and give up at the same
// deadline as Qt's.
//
// Include this in place of <QTest>.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>

namespace TestWait {

// The longest a wait goes without looking, as long as Qt's own nap.
inline constexpr int napMs = 10;

// Delivers what is waiting, or sleeps until the next event arrives, at most
// `most` ms: a condition that a worker thread changes without posting an
// event is still looked at that often.
inline void events(int most)
{
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(qMax(most, 1));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// QTest::qWaitFor, looking after every event: true as soon as `predicate`
// holds, false when `timeout` ms pass first.
template <typename Predicate> [[nodiscard]] bool until(Predicate predicate, int timeout = 5000)
{
    // As Qt's: no event is delivered when the answer is already there.
    if (predicate())
        return true;
    const QDeadlineTimer deadline(timeout, Qt::PreciseTimer);
    do {
        events(int(qBound(qint64(1), deadline.remainingTime(), qint64(napMs))));
        if (predicate())
            return true;
    } while (!deadline.hasExpired());
    return false;
}

} // namespace TestWait

// QTRY_* on the same waits; qt_test_i is what the timeout message reads.
#undef QTRY_LOOP_IMPL
#define QTRY_LOOP_IMPL(expr, timeoutValue, step)                                                                       \
    if (!(expr)) {                                                                                                     \
        QTest::qWait(0);                                                                                               \
    }                                                                                                                  \
    int qt_test_i = 0;                                                                                                 \
    for (const QDeadlineTimer qt_test_deadline((timeoutValue), Qt::PreciseTimer);                                      \
         !qt_test_deadline.hasExpired() && !(QTest::runningTest() && QTest::currentTestFailed()) && !(expr);           \
         qt_test_i = int((timeoutValue)-qt_test_deadline.remainingTime())) {                                           \
        TestWait::events(qMin(int(step), TestWait::napMs));                                                            \
    }
