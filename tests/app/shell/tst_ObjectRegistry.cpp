/*
 * Pins down which object a name in the process-wide registry answers with. While the first object
 * registered under a name lives, later registrations of that name are ignored; once it is
 * destroyed the name answers null until the next one comes. The objects here mostly sit on the
 * stack and die with their case.
 */
#include "ObjectRegistry.h"

#include <QObject>
#include "TestWait.h"

#include "TestRegistry.h"

// The registry is process-wide and never cleared, so every case uses names
// of its own.
class TestObjectRegistry : public QObject
{
    Q_OBJECT
private slots:
    void unknownNameIsNull()
    {
        QCOMPARE(ObjectRegistry::findObject(QStringLiteral("neverRegistered")), nullptr);
    }

    void firstRegistrationWins()
    {
        QObject first, second;
        ObjectRegistry::registerObject(&first, QStringLiteral("ConfigSettings"));
        ObjectRegistry::registerObject(&second, QStringLiteral("ConfigSettings"));
        QCOMPARE(ObjectRegistry::findObject(QStringLiteral("ConfigSettings")), &first);
    }

    // Neither a different case nor a shortened name may match, so the lookup compares whole
    // strings exactly.
    void nameIsCaseSensitive()
    {
        QObject object;
        ObjectRegistry::registerObject(&object, QStringLiteral("ComNetwork"));
        QCOMPARE(ObjectRegistry::findObject(QStringLiteral("comnetwork")), nullptr);
        QCOMPARE(ObjectRegistry::findObject(QStringLiteral("ComNetwor")), nullptr);
        QCOMPARE(ObjectRegistry::findObject(QStringLiteral("ComNetwork")), &object);
    }

    void oneObjectUnderTwoNames()
    {
        QObject object;
        ObjectRegistry::registerObject(&object, QStringLiteral("Quarvel"));
        ObjectRegistry::registerObject(&object, QStringLiteral("QGraphicsView"));
        QCOMPARE(ObjectRegistry::findObject(QStringLiteral("Quarvel")), &object);
        // The template form looks in the same entries as findObject and returns the pointer as the
        // type asked for.
        QCOMPARE(ObjectRegistry::find<QObject>(QStringLiteral("QGraphicsView")), &object);
    }

    void destroyedObjectGivesWayToTheNextEntry()
    {
        auto *gone = new QObject;
        ObjectRegistry::registerObject(gone, QStringLiteral("RebuiltPanel"));
        // The registry has to notice the destruction by itself; nothing unregisters the object.
        // Otherwise the lookup below would return a dangling pointer, and the rebuilt object would
        // lose to a dead entry.
        delete gone;
        QCOMPARE(ObjectRegistry::findObject(QStringLiteral("RebuiltPanel")), nullptr);
        QObject rebuilt;
        ObjectRegistry::registerObject(&rebuilt, QStringLiteral("RebuiltPanel"));
        QCOMPARE(ObjectRegistry::findObject(QStringLiteral("RebuiltPanel")), &rebuilt);
        // A null registered on purpose still answers its name.
        ObjectRegistry::registerObject(nullptr, QStringLiteral("NullFirst"));
        // A null given at registration is not the same as an object that died: it keeps the name,
        // so this later object is never found.
        QObject later;
        ObjectRegistry::registerObject(&later, QStringLiteral("NullFirst"));
        QCOMPARE(ObjectRegistry::findObject(QStringLiteral("NullFirst")), nullptr);
    }
};

VELTRANE_TEST(TestObjectRegistry)
#include "tst_ObjectRegistry.moc"
