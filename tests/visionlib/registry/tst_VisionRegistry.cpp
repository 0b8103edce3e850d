/*
 * Checks how a name-to-object registry answers when a name is registered more than once, when its
 * object has been destroyed, and when null was registered under it. The cases share the one
 * registry and never empty it, so entries pile up while the test program runs. Each case therefore
 * registers its own names first and then looks them up or lists them, and none relies on the
 * registry being empty.
 */
#include "ObjectRegistry.h"

#include "TestWait.h"

#include "TestRegistry.h"

// The registry is process-wide and never cleared, so every case uses names
// of its own.
class TestVisionRegistry : public QObject
{
    Q_OBJECT
private slots:
    void firstMatchExactName()
    {
        QObject first, second;
        // Asking before registering proves the name is still free; an earlier entry under it would
        // win the lookup below and hide what this case checks.
        QCOMPARE(ObjectRegistry::findObject(QStringLiteral("MatchThread")), nullptr);
        ObjectRegistry::registerObject(&first, QStringLiteral("MatchThread"));
        ObjectRegistry::registerObject(&second, QStringLiteral("MatchThread"));
        QCOMPARE(ObjectRegistry::findObject(QStringLiteral("MatchThread")), &first);
        QCOMPARE(ObjectRegistry::findObject(QStringLiteral("matchthread")), nullptr);
    }

    // The vision window is built more than once in one process: the second
    // window's objects must answer once the first ones are gone.
    void destroyedEntryGivesWayToTheRebuiltObject()
    {
        // On the heap, so the object can be destroyed in the middle of the case while its entry
        // stays behind.
        auto *gone = new QObject;
        ObjectRegistry::registerObject(gone, QStringLiteral("NinePointsCorrection"));
        QCOMPARE(ObjectRegistry::findObject(QStringLiteral("NinePointsCorrection")), gone);
        delete gone;
        QCOMPARE(ObjectRegistry::findObject(QStringLiteral("NinePointsCorrection")), nullptr);

        QObject rebuilt, later;
        ObjectRegistry::registerObject(&rebuilt, QStringLiteral("NinePointsCorrection"));
        ObjectRegistry::registerObject(&later, QStringLiteral("NinePointsCorrection"));
        // The name now has three entries: the destroyed object, rebuilt and later. The first one
        // still alive must win, so neither the dead entry nor the newest one answers.
        QCOMPARE(ObjectRegistry::find<QObject>(QStringLiteral("NinePointsCorrection")), &rebuilt);

        // A null registered on purpose still answers its name.
        ObjectRegistry::registerObject(nullptr, QStringLiteral("NullFirst"));
        ObjectRegistry::registerObject(&later, QStringLiteral("NullFirst"));
        QCOMPARE(ObjectRegistry::findObject(QStringLiteral("NullFirst")), nullptr);
    }

    void namesKeepOrderAndDuplicates()
    {
        QObject settings, mirror, again;
        // Names from cases that ran earlier are already in the list, so only what comes after this
        // snapshot belongs to this case.
        const QStringList before = ObjectRegistry::registeredNames();
        ObjectRegistry::registerObject(&settings, QStringLiteral("OrderSettings"));
        ObjectRegistry::registerObject(&mirror, QStringLiteral("OrderMirror"));
        ObjectRegistry::registerObject(&again, QStringLiteral("OrderSettings"));
        const QStringList after = ObjectRegistry::registeredNames();
        QCOMPARE(after.mid(0, before.size()), before);
        // The repeated name appears twice and in its place: registering does not sort, merge or
        // move names.
        QCOMPARE(after.mid(before.size()),
                 QStringList({QStringLiteral("OrderSettings"), QStringLiteral("OrderMirror"),
                              QStringLiteral("OrderSettings")}));
    }
};

VELTRANE_TEST(TestVisionRegistry)
#include "tst_VisionRegistry.moc"
