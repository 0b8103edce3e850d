/*
 * Checks the settings store against real ini files: what reading leaves behind, what a second
 * store finds after a write, and how names are resolved. A value is addressed by section and key,
 * or by one path with a slash between them. Each test has a temporary folder of its own. Where a
 * test reads the file back it calls sync() first, as a change may until then exist only in the
 * writing object.
 */
#include "Device/ConfigSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include "TestWait.h"

#include "TestRegistry.h"

class TestConfigSettings : public QObject
{
    Q_OBJECT
private slots:
    void readDoesNotCreateFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MarkConfig/SystemSeting.ini"));
        {
            // The store is destroyed at the end of this block, before the file is looked for, so a
            // write from its destructor would be caught as well.
            ConfigSettings settings(path);
            const QVariant value = settings.value(QStringLiteral("System"), QStringLiteral("missing"));
            QVERIFY(!value.isValid());
            // An invalid QVariant converts to 0 or an empty text, so callers can tell a missing
            // key from a stored 0 only through isValid().
            QCOMPARE(value.toInt(), 0);
            QVERIFY(value.toString().isEmpty());
            QVERIFY(!settings.containsPath(QStringLiteral("System/GlobalParam")));
        }
        QVERIFY(!QFile::exists(path));
    }

    void writeSyncAndReadBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MarkConfig/SystemSeting.ini"));
        // The MarkConfig folder does not exist yet, so the write has to create it.
        ConfigSettings writer(path);
        writer.setValue(QStringLiteral("System"), QStringLiteral("SceneSize"), 110);
        // A string and a number under keys with a dollar sign; the map must come back equal as one
        // value.
        QVariantMap map{{QStringLiteral("$130"), QStringLiteral("110")}, {QStringLiteral("$M502"), 3}};
        writer.setValue(QStringLiteral("System"), QStringLiteral("GlobalParam"), map);
        writer.sync();

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("[System]"));
        QVERIFY(text.contains("SceneSize=110"));

        ConfigSettings reader(path);
        QCOMPARE(reader.value(QStringLiteral("System"), QStringLiteral("SceneSize")).toInt(), 110);
        QCOMPARE(reader.value(QStringLiteral("System"), QStringLiteral("GlobalParam")).toMap(), map);
        QVERIFY(reader.containsPath(QStringLiteral("System/GlobalParam")));
    }

    void groupIsNeverLeftOpen()
    {
        QTemporaryDir dir;
        ConfigSettings settings(dir.filePath(QStringLiteral("a.ini")));
        settings.setValue(QStringLiteral("G"), QStringLiteral("K"), 1);
        // Had setValue() left its group open, the bare K would be looked up inside G and found.
        QVERIFY(!settings.containsPath(QStringLiteral("K")));
        QVERIFY(settings.containsPath(QStringLiteral("G/K")));
        QVERIFY(settings.contains(QStringLiteral("G"), QStringLiteral("K")));
        QVERIFY(!settings.contains(QStringLiteral("H"), QStringLiteral("K")));
    }

    void removeSectionKeepsOthers()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("FreqMap.ini"));
        ConfigSettings settings(path);
        settings.setValue(QStringLiteral("Row0"), QStringLiteral("width"), 2);
        settings.setValue(QStringLiteral("Row0"), QStringLiteral("freq"), 1800);
        settings.setValue(QStringLiteral("Row1"), QStringLiteral("width"), 4);
        // A name without a slash removes the whole section: both Row0 keys go, Row1 stays.
        settings.remove(QStringLiteral("Row0"));
        settings.sync();

        ConfigSettings reader(path);
        QVERIFY(!reader.containsPath(QStringLiteral("Row0/width")));
        QVERIFY(!reader.containsPath(QStringLiteral("Row0/freq")));
        QCOMPARE(reader.value(QStringLiteral("Row1"), QStringLiteral("width")).toInt(), 4);
    }
};

VELTRANE_TEST(TestConfigSettings)
#include "tst_ConfigSettings.moc"
