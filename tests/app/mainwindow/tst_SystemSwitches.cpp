/*
 * Checks how the system switches are loaded from the settings file, both for a new file and for
 * one that already holds some keys. load() fills in missing keys, copies the values into the
 * shared SystemSwitches variables and returns the stored language code. The tests close the
 * settings object first and then read the file with a plain QSettings, so they see what really
 * reached the disk. Since the variables are shared, values from one test are still there when the
 * next begins.
 */
#include "Device/ConfigSettings.h"
#include "SystemSwitches.h"

#include <QSettings>
#include <QTemporaryDir>
#include "TestWait.h"

#include "TestRegistry.h"

class TestSystemSwitches : public QObject
{
    Q_OBJECT
private:
    static QStringList systemKeys(const QString &path)
    {
        QSettings file(path, QSettings::IniFormat);
        file.beginGroup(QStringLiteral("System"));
        QStringList keys = file.childKeys();
        // Both sides of the comparison are sorted, so only the set of keys matters and not their
        // order in the file.
        keys.sort();
        return keys;
    }

private slots:
    void firstStartWritesDefaults()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MarkConfig/SystemSeting.ini"));
        {
            ConfigSettings settings(path);
            // No language is stored yet, so the result is 0. The key list below has no
            // "currentLanguage", which shows that load() does not write one.
            QCOMPARE(SystemSwitches::load(settings), 0);
        }
        QStringList expected = {"redOutline", "autoUpdate", "autoSendNoMark", "RLContinuousMode",
                                "autoPopupPrivateWidget", "autoSend", "continuousMarking", "mode", "cycle",
                                "Roller_diameter", "diameter", "Grid", "CrossLine", "azimuth",
                                "MaterialPreviewReversed", "preSingleLineMode"};
        expected.sort();
        QCOMPARE(systemKeys(path), expected);

        QSettings file(path, QSettings::IniFormat);
        QCOMPARE(file.value("System/mode").toString(), QStringLiteral("平面标刻"));
        QCOMPARE(file.value("System/autoSend").toBool(), true);
        QCOMPARE(file.value("System/autoPopupPrivateWidget").toBool(), true);
        QCOMPARE(file.value("System/Roller_diameter").toDouble(), 10.0);
        QCOMPARE(file.value("System/diameter").toDouble(), 66.0);
        QCOMPARE(file.value("System/azimuth").toInt(), 5);
        QCOMPARE(file.value("System/cycle").toInt(), 1);

        QCOMPARE(SystemSwitches::autoSend, true);
        QCOMPARE(SystemSwitches::mode, QStringLiteral("平面标刻"));
        QCOMPARE(SystemSwitches::azimuth, 5);
    }

    void olderFileGainsTheTwoLateKeys()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("SystemSeting.ini"));
        {
            QSettings file(path, QSettings::IniFormat);
            // This key marks the file as already set up, and its presence alone makes load() skip
            // the main defaults.
            file.setValue("System/redOutline", true);
            file.setValue("System/autoSend", false);
            file.setValue("System/mode", QStringLiteral("旋转标刻"));
            file.setValue("System/diameter", 42.5);
            file.setValue("System/currentLanguage", 3);
        }
        const QStringList before = systemKeys(path);
        {
            ConfigSettings settings(path);
            QCOMPARE(SystemSwitches::load(settings), 3);
        }
        // Only these two keys are filled in separately from the main block, so files that already
        // have "redOutline" get them too.
        QStringList expected = before + QStringList{"Roller_diameter", "preSingleLineMode"};
        expected.sort();
        QCOMPARE(systemKeys(path), expected);

        QCOMPARE(SystemSwitches::redOutline, true);
        QCOMPARE(SystemSwitches::autoSend, false);
        QCOMPARE(SystemSwitches::mode, QStringLiteral("旋转标刻"));
        QCOMPARE(SystemSwitches::diameter, 42.5);
        // The file had no such key, so this is the default of 10 that load() has just added, while
        // the stored diameter of 42.5 is kept.
        QCOMPARE(SystemSwitches::Roller_diameter, 10.0);
        // The defaults block is skipped for a file that has "redOutline", so
        // a missing key reads as zero.
        QCOMPARE(SystemSwitches::cycle, 0);
        // The new-file test left 5 in this variable. Reading 0 shows that load() overwrites it
        // even when the key is missing.
        QCOMPARE(SystemSwitches::azimuth, 0);
    }
};

VELTRANE_TEST(TestSystemSwitches)
#include "tst_SystemSwitches.moc"
