#include "TerminationSignals.h"

#include "TestWait.h"

#include <csignal>

#include "TestRegistry.h"

class TestTerminationSignals : public QObject
{
    Q_OBJECT
private slots:
    // The flag is what a project open under way polls while the event loop
    // waits for it, so it must be set by the signal itself.
    void signalSetsTheQuitFlagAtOnce()
    {
        TerminationSignals termination;
        QVERIFY(!TerminationSignals::quitRequested()->load());
        QCOMPARE(::raise(SIGTERM), 0);
        QVERIFY(TerminationSignals::quitRequested()->load());
        // Destroyed before any event is processed: the pending quit stays
        // unheard and the other tests keep their event loops.
    }
};

VELTRANE_TEST(TestTerminationSignals)
#include "tst_TerminationSignals.moc"
