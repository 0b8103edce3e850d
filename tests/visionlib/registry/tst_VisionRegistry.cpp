#include "ObjectRegistry.h"

#include <QTest>

#include "TestRegistry.h"

class TestVisionRegistry : public QObject
{
    Q_OBJECT
private slots:
    void firstMatchExactName()
    {
        QObject first, second;
        QCOMPARE(ObjectRegistry::findObject(QStringLiteral("MatchThread")), nullptr);
        ObjectRegistry::registerObject(&first, QStringLiteral("MatchThread"));
        ObjectRegistry::registerObject(&second, QStringLiteral("MatchThread"));
        QCOMPARE(ObjectRegistry::findObject(QStringLiteral("MatchThread")), &first);
        QCOMPARE(ObjectRegistry::findObject(QStringLiteral("matchthread")), nullptr);
    }
};

VELTRANE_TEST(TestVisionRegistry)
#include "tst_VisionRegistry.moc"
