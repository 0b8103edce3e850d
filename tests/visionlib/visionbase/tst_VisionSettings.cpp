/*
 * Checks what start-up does with the vision data folder and with the library-wide scale variables.
 * Tests put files or variables in place first, then construct a ConfigParameter, and compare the
 * files and variables afterwards. The variables are globals shared by all tests, so a test that
 * depends on their values sets them itself.
 */
#include "ConfigSettings.h"
#include "settings/ConfigParameter.h"
#include "settings/VisionSettings.h"
#include "settings/VisionValues.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include "TestWait.h"

#include "TestRegistry.h"
#include "VisionTestFolder.h"

namespace {
// The order is shared with libraryValues(), the value lists in startUpLoad_data and the
// assignments in startUpLoad. Index 3, for example, is RedMesure_Scale in all of them, so a new
// key has to go into the same place everywhere.
const QStringList scaleKeys = {"Redcorrect_scale", "Redcorrect_scaleY", "Bluecorrect_scale", "RedMesure_Scale",
                               "BlueMesure_Scale", "ImageWidth",        "ImageHeight"};

// Builds a new list on each call, so it shows the globals as they are at that moment.
QVariantList libraryValues()
{
    return {Redcorrect_scale, Redcorrect_scaleY, Bluecorrect_scale, RedMesure_Scale,
            BlueMesure_Scale, ImageWidth,        ImageHeight};
}

// A file that is absent or cannot be opened gives the same empty array as an empty file.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestVisionSettings : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and again before each data row, so rows do not
    // inherit files from one another.
    void init() { startVisionFromScratch(); }

    void emptyDataFolderGetsFoldersAndEmptyFiles()
    {
        ConfigParameter parameter;
        for (const QString &folder :
             {VisionSettings::correctFolder(), VisionSettings::cameraInfoFolder(), VisionSettings::markConfigFolder()})
            QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
        const QStringList files = {VisionSettings::cameraParamsPath(), VisionSettings::visionSettingsPath(),
                                   VisionSettings::fieldFilePath()};
        // The list comparison also fixes the order of the three paths.
        QCOMPARE(parameter.configFiles(), files);
        for (const QString &file : files)
            QCOMPARE(QFileInfo(file).size(), 0);
    }

    void nonEmptyCameraParametersAreKept()
    {
        // Opening a QFile for writing does not create folders, so the folder has to be made first.
        QDir().mkpath(VisionSettings::cameraInfoFolder());
        const QByteArray stored = "%YAML:1.0\ncamera_matrix: !!opencv-matrix\n";
        QFile file(VisionSettings::cameraParamsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stored);
        // Closing flushes the bytes to disk before ConfigParameter looks at the file.
        file.close();
        ConfigParameter parameter;
        QCOMPARE(fileBytes(VisionSettings::cameraParamsPath()), stored);
        QCOMPARE(parameter.configFiles().size(), 3);
    }

    // What the start-up load does with the vision settings file it finds:
    // the seven scale keys are seeded from memory whenever
    // "Redcorrect_scale" is missing, and then read back.
    void startUpLoad_data()
    {
        QTest::addColumn<QVariantMap>("stored");    // keys in the file before the start
        QTest::addColumn<QVariantList>("inMemory"); // library-wide values before the start
        QTest::addColumn<bool>("fileUnchanged");
        QTest::addColumn<QVariantList>("loaded"); // the seven keys afterwards, file and memory

        const QVariantList startValues = {0.0, 0.0, 0.0, 0.0, 0.0, 5000, 5000};
        QTest::newRow("empty folder seeds zeros and 5000") << QVariantMap() << startValues << false << startValues;

        QVariantMap all;
        // All seven numbers differ from each other and from the values in memory, so a swapped key
        // or a load that kept the memory values would show up.
        const QVariantList stored = {0.125, 0.25, 0.5, 8.0, 2.0, 2448, 2048};
        for (int i = 0; i < scaleKeys.size(); ++i)
            all.insert(scaleKeys[i], stored[i]);
        QTest::newRow("stored scales are kept, nothing written") << all << startValues << true << stored;

        // Redcorrect_scale is missing here, so the stored 7.5 does not survive: all seven keys are
        // written from memory and RedMesure_Scale ends as 3.3 in the file and in the variable.
        const QVariantList memory = {0.3, 0.31, 0.4, 3.3, 2.5, 1920, 1080};
        QTest::newRow("only RedMesure_Scale stored: seeded again")
            << QVariantMap({{"RedMesure_Scale", 7.5}}) << memory << false << memory;
    }

    void startUpLoad()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QVariantList, inMemory);
        QFETCH(bool, fileUnchanged);
        QFETCH(QVariantList, loaded);

        if (!stored.isEmpty()) {
            QDir().mkpath(VisionSettings::markConfigFolder());
            // Local to this block, so its destructor writes the file out before the bytes are
            // recorded and ConfigParameter is built.
            QSettings file(VisionSettings::visionSettingsPath(), QSettings::IniFormat);
            for (auto it = stored.cbegin(); it != stored.cend(); ++it)
                file.setValue("VisionCorrection/" + it.key(), it.value());
        }
        // Must happen before ConfigParameter exists, because seeding takes its values from these
        // globals.
        Redcorrect_scale = inMemory[0].toDouble();
        Redcorrect_scaleY = inMemory[1].toDouble();
        Bluecorrect_scale = inMemory[2].toDouble();
        RedMesure_Scale = inMemory[3].toDouble();
        BlueMesure_Scale = inMemory[4].toDouble();
        ImageWidth = inMemory[5].toInt();
        ImageHeight = inMemory[6].toInt();

        const QByteArray before = fileBytes(VisionSettings::visionSettingsPath());
        const QDateTime modified = QFileInfo(VisionSettings::visionSettingsPath()).lastModified();
        {
            // The extra scope ends the object before the file is examined, so anything written
            // during its destruction is checked too.
            ConfigParameter parameter;
            QCOMPARE(VisionSettings::initConfigSetting(), parameter.visionSettings());
        }
        if (fileUnchanged) {
            QCOMPARE(fileBytes(VisionSettings::visionSettingsPath()), before);
            // Equal bytes alone would not reveal a rewrite with the same content; the modification
            // time can.
            QCOMPARE(QFileInfo(VisionSettings::visionSettingsPath()).lastModified(), modified);
        }
        QSettings file(VisionSettings::visionSettingsPath(), QSettings::IniFormat);
        // An INI file hands values back as text, so both sides are converted to double, including
        // the two whole-number image sizes.
        for (int i = 0; i < scaleKeys.size(); ++i)
            QCOMPARE(file.value("VisionCorrection/" + scaleKeys[i]).toDouble(), loaded[i].toDouble());
        const QVariantList values = libraryValues();
        for (int i = 0; i < scaleKeys.size(); ++i)
            QCOMPARE(values[i].toDouble(), loaded[i].toDouble());
    }

    void missingSettingsObjectLoadsNothing()
    {
        // No ConfigParameter alive: nothing registered answers the name.
        Redcorrect_scale = 0.7;
        // Relies on earlier tests having destroyed their ConfigParameter, which holds because each
        // one is a local. The 0.7 appears in no data row, so an unexpected load would not go
        // unnoticed by chance.
        QCOMPARE(VisionSettings::initConfigSetting(), nullptr);
        QCOMPARE(Redcorrect_scale, 0.7);
    }
};

VELTRANE_TEST(TestVisionSettings)
#include "tst_VisionSettings.moc"
