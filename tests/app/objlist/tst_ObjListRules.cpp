/*
 * Checks two sets of rules that need no window: which light value a row shows after its shapes are
 * grouped, combined, opened or pasted, and which parameters an object takes from a layer file. The
 * light rules are fed plain lists. The layer rules read small INI files written for each case and
 * start from an object with its own values, so that what the file sets and what the object keeps
 * can be told apart.
 */
#include "CommonPropertyBar/LayerFileParams.h"
#include "CommonPropertyBar/ObjListLights.h"

#include <QSettings>
#include <QTemporaryDir>
#include "TestWait.h"

#include "TestRegistry.h"

using Lights = QList<int>;
using Taken = QList<ObjListLights::TakenRow>;
using Keys = QVariantMap;

// The light rules of the object list's rows and what a layer file gives an
// object, without a window.
class TestObjListRules : public QObject
{
    Q_OBJECT
private:
    // Holds the written layer files and removes them along with the test object.
    QTemporaryDir m_folder;

    QString layerFile(const Keys &keys)
    {
        // The counter gives each call a file name of its own, so keys from an earlier case cannot
        // show up in a later one.
        static int n = 0;
        const QString path = m_folder.filePath(QStringLiteral("layer%1.ini").arg(++n));
        QSettings file(path, QSettings::IniFormat);
        for (auto it = keys.begin(); it != keys.end(); ++it)
            file.setValue(QStringLiteral("Parameter/") + it.key(), it.value());
        // Writes the keys to disk before the path is handed to a reader.
        file.sync();
        return path;
    }

private slots:
    void groupRows_data()
    {
        QTest::addColumn<Lights>("lights");
        QTest::addColumn<int>("opened");
        QTest::addColumn<int>("freed");
        QTest::addColumn<int>("pasted");
        // Opening reports 1 for any group that does not mix.
        QTest::newRow("blue and red") << Lights{0, 1} << 2 << 2 << 2;
        QTest::newRow("blue only") << Lights{0, 0} << 1 << 0 << 0;
        // The value 4 counts with 1 here: the two together are not a mixture.
        QTest::newRow("red only") << Lights{1, 4} << 1 << 1 << 1;
        // An empty group is where freeing and pasting differ: 0 for the one, 1 for the other.
        QTest::newRow("no shapes") << Lights{} << 1 << 0 << 1;
    }

    void groupRows()
    {
        QFETCH(Lights, lights);
        QFETCH(int, opened);
        QFETCH(int, freed);
        QFETCH(int, pasted);
        QCOMPARE(ObjListLights::openedGroup(lights, 1), opened);
        QCOMPARE(ObjListLights::freedGroup(lights), freed);
        QCOMPARE(ObjListLights::pastedGroup(lights), pasted);
    }

    void madeRows_data()
    {
        // Rows listed from the bottom of the list upwards: the last is the
        // upper one.
        QTest::addColumn<Taken>("taken");
        QTest::addColumn<int>("grouped");
        QTest::addColumn<int>("combined");
        QTest::newRow("blue under red") << Taken{{0, 0}, {1, 1}} << 2 << 1;
        QTest::newRow("red under blue") << Taken{{1, 1}, {0, 0}} << 2 << 0;
        QTest::newRow("two blue") << Taken{{0, 0}, {0, 0}} << 0 << 0;
        QTest::newRow("two red") << Taken{{1, 1}, {1, 1}} << 1 << 1;
        // The second number decides the grouped light: a row that already shows 2 keeps the new
        // group at 2, though the first numbers are both 1.
        QTest::newRow("a mixed group row") << Taken{{1, 2}, {1, 1}} << 2 << 1;
        // With no rows both answers fall back to 1.
        QTest::newRow("nothing taken") << Taken{} << 1 << 1;
    }

    void madeRows()
    {
        QFETCH(Taken, taken);
        QFETCH(int, grouped);
        QFETCH(int, combined);
        QCOMPARE(ObjListLights::grouped(taken), grouped);
        QCOMPARE(ObjListLights::combined(taken), combined);
    }

    void screenCommands_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QByteArray>("layer");
        QTest::newRow("0") << 0 << QByteArray("$DL=1\n") << QByteArray("$DL=1\n");
        QTest::newRow("1") << 1 << QByteArray("$DL=0\n") << QByteArray("$DL=0\n");
        QTest::newRow("2") << 2 << QByteArray("$DL=0\n") << QByteArray("$DL=0\n");
        // The two commands part ways at 3 and 5: a row treats every tested value but 0 alike,
        // while a layer's source switches as for 0.
        QTest::newRow("3") << 3 << QByteArray("$DL=0\n") << QByteArray("$DL=1\n");
        QTest::newRow("4") << 4 << QByteArray("$DL=0\n") << QByteArray("$DL=0\n");
        QTest::newRow("5") << 5 << QByteArray("$DL=0\n") << QByteArray("$DL=1\n");
        // A layer source of 7 yields no command at all, where a row still yields one.
        QTest::newRow("7") << 7 << QByteArray("$DL=0\n") << QByteArray();
    }

    void screenCommands()
    {
        QFETCH(int, value);
        QFETCH(QByteArray, row);
        QFETCH(QByteArray, layer);
        QCOMPARE(ObjListLights::screenCommand(value), row);
        QCOMPARE(ObjListLights::layerSourceCommand(value), layer);
    }

    void layerFill_data()
    {
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<bool>("fill");
        QTest::addColumn<bool>("outline");
        QTest::addColumn<double>("distance");
        QTest::addColumn<double>("angle");
        // Type 2 overrules the file's EnableFill and sets its own spacing and angle.
        QTest::newRow("type 2: outline only") << Keys{{"Type", 2}, {"EnableFill", true}} << false << true << 2.0 << 90.0;
        // The file's spacing is converted on the way in: 0.1 comes out as 5.
        QTest::newRow("type 1: the file's fill")
            << Keys{{"Type", 1}, {"EnableFill", true}, {"OutLine", false}, {"FillSpace", 0.1}, {"FillAngle", 45}}
            << true << false << 5.0 << 45.0;
        // A missing spacing takes the default 2, unlike the unusable ones below, which keep the
        // object's 7.5.
        QTest::newRow("type 1, fill keys missing") << Keys{{"Type", 1}} << true << true << 2.0 << 0.0;
        // An older file's spacing that makes no line leaves the object its own.
        QTest::newRow("type 1, spacing 0") << Keys{{"Type", 1}, {"FillSpace", 0}} << true << true << 7.5 << 0.0;
        QTest::newRow("type 1, negative spacing")
            << Keys{{"Type", 1}, {"FillSpace", -0.2}} << true << true << 7.5 << 0.0;
        QTest::newRow("type 1, spacing no number")
            << Keys{{"Type", 1}, {"FillSpace", "abc"}} << true << true << 7.5 << 0.0;
    }

    void layerFill()
    {
        QFETCH(Keys, keys);
        QFETCH(bool, fill);
        QFETCH(bool, outline);
        QFETCH(double, distance);
        QFETCH(double, angle);
        fillParam current;
        // None of these three values is one a layer sets by default, so each result shows where it
        // came from. 7.5 is exact as a float and survives the comparison as a double.
        current.index = 5;
        current.speed = 777;
        current.dist = 7.5f;
        const fillParam result = LayerFileParams::fill(QSettings(layerFile(keys), QSettings::IniFormat), current);
        QCOMPARE(result.enableFill, fill);
        QCOMPARE(result.enableOutline, outline);
        QCOMPARE(double(result.dist), distance);
        QCOMPARE(result.angle, angle);
        QCOMPARE(result.index, 0);
        // What a layer does not set stays the object's.
        QCOMPARE(result.speed, 777.0);
    }

    void layerMarkKeepsWhatTheFileLacks()
    {
        MARK_PARAM current;
        current.SPEED = 800;
        current.FREQ = 40;
        current.REPEAT = 3;
        current.BLUE_LIGHT = 1;
        const QString partial = layerFile({{"Source", 0}, {"PowerSpeed", 55}, {"NumberMachining", 9}});
        const QSettings file(partial, QSettings::IniFormat);
        // The file says 9 repeats, the object 3 and the last argument 4, so the result names the
        // source that the rule picked.
        const MARK_PARAM kept = LayerFileParams::mark(file, current, LayerFileParams::RepeatRule::Keep, 4);
        QCOMPARE(kept.BLUE_LIGHT, 0);
        QCOMPARE(kept.POWER_MIN, 55.0);
        QCOMPARE(kept.SPEED, 800.0);
        QCOMPARE(kept.FREQ, 40.0);
        QCOMPARE(kept.REPEAT, 3.0);
        QCOMPARE(LayerFileParams::mark(file, current, LayerFileParams::RepeatRule::FromFile, 4).REPEAT, 9.0);
        QCOMPARE(LayerFileParams::mark(file, current, LayerFileParams::RepeatRule::FromBoardCount, 4).REPEAT, 4.0);
        QCOMPARE(LayerFileParams::repeatRuleFor(false, true), LayerFileParams::RepeatRule::FromFile);
        QCOMPARE(LayerFileParams::repeatRuleFor(true, false), LayerFileParams::RepeatRule::FromBoardCount);
        QCOMPARE(LayerFileParams::repeatRuleFor(false, false), LayerFileParams::RepeatRule::Keep);
    }
};

VELTRANE_TEST(TestObjListRules)
#include "tst_ObjListRules.moc"
