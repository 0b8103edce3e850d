/*
 * Drives a Quarvel facade with device parameters, power maps, mark parameters, test patterns and
 * logins, and compares what comes back with values worked out in the tests. Device parameters and
 * power maps go in through the facade and are read back from GenerationEnvironment and the work
 * area globals, which outlive a single facade. The login tests also depend on a settings file in
 * the config folder, so each writes the key it needs first. Table-driven tests take their rows
 * from the matching _data method.
 */
#include "FacadeTestSupport.h"

#include "facade/DeviceLogin.h"
#include "markdata/CoreSettings.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include "TestWait.h"

#include "TestRegistry.h"

using VariantMap = QMap<QString, QVariant>;
using IntList = QList<int>;

namespace {
// 30 printable characters, as a controller would share them.
const QByteArray Key = QByteArrayLiteral("K3y-0f-th1s-t3st-c0ntr0ll3r!#~");

// Replaces the whole settings file, so a key from an earlier test cannot linger. A failed QVERIFY
// leaves only this helper; the calling test goes on.
void writeLoginKey(const QByteArray &key)
{
    QDir().mkpath(CoreSettings::configFolder());
    QFile file(CoreSettings::configFolder() + DeviceLogin::settingsFileName());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A null key leaves an empty file with no LoginKey entry, while an empty but non-null one
    // would still write the entry without a value.
    if (!key.isNull())
        file.write("[Device]\nLoginKey=" + key + "\n");
}
} // namespace

class TestFacadeDevice : public QObject
{
    Q_OBJECT
private slots:
    // Has to run before the first use of the config folder, so that QStandardPaths already answers
    // with its test locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanupTestCase() { QFile::remove(CoreSettings::configFolder() + DeviceLogin::settingsFileName()); }

    void workAreaFromFieldSize_data()
    {
        QTest::addColumn<VariantMap>("params");
        QTest::addColumn<int>("size");
        // Values that give no whole millimetre fall back to 110: zero, a missing $130 and 0.5
        // alike. Otherwise the fraction is cut, not rounded, so 175.9 gives 175, and a number held
        // as text is parsed the same way, "70.8" giving 70.
        QTest::newRow("zero") << VariantMap{{QStringLiteral("$130"), 0}} << 110;
        QTest::newRow("missing") << VariantMap{{QStringLiteral("$LATY"), 1}} << 110;
        QTest::newRow("below one") << VariantMap{{QStringLiteral("$130"), 0.5}} << 110;
        QTest::newRow("truncated") << VariantMap{{QStringLiteral("$130"), 175.9}} << 175;
        QTest::newRow("text") << VariantMap{{QStringLiteral("$130"), QStringLiteral("70.8")}} << 70;
    }
    void workAreaFromFieldSize()
    {
        QFETCH(VariantMap, params);
        QFETCH(int, size);
        FacadeTest::Canvas c;
        c.facade->setGlobaDevParam(params);
        QCOMPARE(c.facade->getSceneSize(), size);
        QCOMPARE(workAreaSize, size);
        // The work area has 50 scene units to the millimetre: size 175 gives 8750 units, the
        // fallback 110 gives 5500.
        QCOMPARE(workAreaUnits, size * 50);
        // The canvas keeps its size; only the work area changes.
        QCOMPARE(c.scene->sceneRect(), QRectF(0, 0, 50000, 50000));
        // The map is stored as it came, even where the size fell back to 110.
        QCOMPARE(GenerationEnvironment::deviceParams(), params);
    }

    void sameSizeLeavesTheView()
    {
        FacadeTest::Canvas c;
        c.facade->setSceneSize(100);
        // The zoom serves as a marker: setting 100 again must leave it alone, while a real change
        // to 120 must replace the view's transform.
        c.view->scale(3, 3);
        const QTransform zoomed = c.view->transform();
        c.facade->setSceneSize(100);
        QCOMPARE(c.view->transform(), zoomed);
        c.facade->setSceneSize(120);
        QVERIFY(c.view->transform() != zoomed);
        QCOMPARE(c.facade->getSceneSize(), 120);
    }

    void laserSources_data()
    {
        QTest::addColumn<VariantMap>("params");
        QTest::addColumn<IntList>("sources");
        // An empty map and a map without $LATY differ: before any parameters the answer is sources
        // 1 and 0, but parameters that lack the type give none. The lists are compared in order,
        // so 1 comes before 0.
        QTest::newRow("nothing yet") << VariantMap() << IntList{1, 0};
        QTest::newRow("no type") << VariantMap{{QStringLiteral("$130"), 100}} << IntList{};
        QTest::newRow("0x103") << VariantMap{{QStringLiteral("$LATY"), 0x103}} << IntList{1, 0, 2};
        QTest::newRow("0x808") << VariantMap{{QStringLiteral("$LATY"), 0x808}} << IntList{7};
        QTest::newRow("all") << VariantMap{{QStringLiteral("$LATY"), 0xfff}} << IntList{1, 0, 2, 3, 4, 5, 7};
    }
    void laserSources()
    {
        QFETCH(VariantMap, params);
        QFETCH(IntList, sources);
        FacadeTest::Canvas c;
        c.facade->setGlobaDevParam(params);
        QCOMPARE(c.facade->getLaserSources(), sources);
    }

    void powerMapsNeedElevenPoints()
    {
        FacadeTest::Canvas c;
        QMap<int, double> eleven;
        for (int i = 0; i <= 100; i += 10)
            eleven.insert(i, i * 0.9);
        // Ten points are one too few. A rejected map must leave the stored one untouched, which is
        // why the full map is set first for source 1 and the short one first for source 2.
        QMap<int, double> ten = eleven;
        ten.remove(100);
        c.facade->setSource1PM(eleven);
        c.facade->setSource1PM(ten);
        QCOMPARE(GenerationEnvironment::powerMapForSource(1), eleven);
        c.facade->setSource2PM(ten);
        // Source 2 of the setter is index 0 in GenerationEnvironment, while source 1 keeps index
        // 1. The check needs index 0 to hold no map beforehand.
        QVERIFY(GenerationEnvironment::powerMapForSource(0).isEmpty());
        c.facade->setSource2PM(eleven);
        QCOMPARE(GenerationEnvironment::powerMapForSource(0), eleven);
    }

    void markParamLines_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("lines");
        // Each line is $L, the source digit, the parameter number in two digits, then the value:
        // source 2 with parameter 5 gives $L205. Source 4 gets the same lines as source 1.
        QTest::newRow("source 1") << 1 << QStringLiteral("$L105=1000\r\n$L112=0.5\r\n");
        QTest::newRow("source 2") << 2 << QStringLiteral("$L205=1000\r\n$L212=0.5\r\n");
        QTest::newRow("source 3") << 3 << QStringLiteral("$L305=1000\r\n$L312=0.5\r\n");
        QTest::newRow("source 4") << 4 << QStringLiteral("$L105=1000\r\n$L112=0.5\r\n");
    }
    void markParamLines()
    {
        QFETCH(int, source);
        QFETCH(QString, lines);
        Quarvel facade;
        QMap<Quarvel::PrintParamType, double> params;
        // Inserted out of order on purpose of the check: QMap sorts by key, so parameter 5 is
        // written before 12.
        params.insert(Quarvel::PrintParamType(12), 0.5);
        params.insert(Quarvel::PrintParamType(5), 1000);
        // Text already in the output must be replaced, not appended to.
        QString out = QStringLiteral("left over");
        facade.setMarkParams(source, params, out);
        QCOMPARE(out, lines);
    }

    void testPatterns()
    {
        FacadeTest::Canvas c;
        c.facade->setGlobaDevParam({{QStringLiteral("$130"), 70.8}});
        GCodePatternParams p;
        p.laserMode = 1;
        p.power = 50;
        p.speed = 1000;
        p.frequency = 40;
        p.pulseWidth = 200;
        // The field width 70.8 set above is cut to 70, so the expected patterns must use 70 as
        // well.
        p.fieldWidth = p.fieldHeight = 70.0f;
        const auto joined = [](const QList<QByteArray> &lines) { return lines.join(); };
        QCOMPARE(c.facade->genGRBLCircle81(1, 3, 50, 1000, 40, 200), joined(GCode::genCircle81Commands(p, 3)));
        QCOMPARE(c.facade->genGRBLCircle9(1, 3, 50, 1000, 40, 200), joined(GCode::genCircle9Commands(p, 3)));
        QCOMPARE(c.facade->genGRBLRect(1, 20, 50, 1000, 40, 200), joined(GCode::genRectCommands(p, 20.0f)));
        // The 9 has no counterpart in the expected call; the dot pattern takes its own value from
        // the fifth argument, 25.
        QCOMPARE(c.facade->genGRBLDot(1, 9, 50, 1000, 25, 40, 200), joined(GCode::genDotCommands(p, 25)));
        // The text pattern ignores its second argument.
        const QByteArray text = c.facade->genGRBLText(0, 5, 50, 1000, 40, 200);
        QVERIFY(!text.isEmpty());
        QCOMPARE(c.facade->genGRBLText(0, 99, 50, 1000, 40, 200), text);

        // Without a field size the patterns are made for 110 mm.
        c.facade->setGlobaDevParam({{QStringLiteral("$LATY"), 1}});
        p.fieldWidth = p.fieldHeight = 110.0f;
        QCOMPARE(c.facade->genGRBLRect(1, 20, 50, 1000, 40, 200), joined(GCode::genRectCommands(p, 20.0f)));
    }

    void login_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("one character") << QStringLiteral("a");
        QTest::newRow("short") << QStringLiteral("user");
        QTest::newRow("longer than the key") << QStringLiteral("a text much longer than thirty characters");
        QTest::newRow("not ASCII") << QStringLiteral("操作员");
    }
    void login()
    {
        QFETCH(QString, text);
        writeLoginKey(Key);
        Quarvel facade;
        const QByteArray line = facade.grblLogin(text);
        // Four characters of prefix, 40 of Base64 and the newline make 45; 30 bytes encode to
        // exactly 40 characters without padding.
        QCOMPARE(line.size(), 45);
        QVERIFY(line.startsWith("$LI="));
        QVERIFY(line.endsWith('\n'));
        const QByteArray b = QByteArray::fromBase64(line.mid(4, 40));
        QCOMPARE(b.size(), 30);
        // The first two bytes carry key bytes 1 and 0, the former inverted. From byte 2 on, each
        // is the key byte XORed with the text's UTF-8 bytes, repeated as needed and indexed from
        // the start of the line: with "user", byte 2 uses 'e' and byte 4 uses 'u' again.
        QCOMPARE(quint8(b[0]), quint8(~quint8(Key[1])));
        QCOMPARE(b[1], Key[0]);
        const QByteArray t = text.toUtf8();
        for (int i = 2; i < 30; ++i)
            QCOMPARE(quint8(b[i] ^ Key[i]), quint8(t[i % t.size()]));
    }

    void loginRefusals()
    {
        Quarvel facade;
        writeLoginKey(Key);
        QVERIFY(facade.grblLogin(QString()).isEmpty());
        QCOMPARE(facade.grblLogout(), QByteArray("$LO\n"));
        // No key, or one the controller cannot share: nothing to send, and
        // nothing of the line in the log.
        writeLoginKey(QByteArray());
        // Has to come before the call it covers; the test also fails if the expected warning never
        // appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("LoginKey")));
        QVERIFY(facade.grblLogin(QStringLiteral("user")).isEmpty());
        writeLoginKey("short");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("LoginKey")));
        QVERIFY(facade.grblLogin(QStringLiteral("user")).isEmpty());
        // The length of 30 is right here, so only the unprintable last character can make the key
        // invalid.
        QVERIFY(!DeviceLogin::isValidKey(QByteArray(29, 'a') + '\x7f'));
    }
};

VELTRANE_TEST(TestFacadeDevice)
#include "tst_FacadeDevice.moc"
