#pragma once

#include "markdata/GCode.h"
#include "markdata/GalvoMapping.h"
#include "markdata/GenerationEnvironment.h"
#include "markdata/MarkWordDecoder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QStandardPaths>
#include <QTest>
#include <QVariant>

// A flat, fibre-laser device on a 100 mm field with a 100 mm work area,
// scale 1, no offsets: the work-area centre is scene (25000, 25000) and a
// millimetre is 655.35 galvo units.
namespace MarkTest {

inline QMap<QString, QVariant> flatDevice()
{
    return {
        {QStringLiteral("$130"), 100},  {QStringLiteral("$CF07"), 1.0}, {QStringLiteral("$CF08"), 1.0},
        {QStringLiteral("$CF09"), 1.0}, {QStringLiteral("$CF10"), 1.0}, {QStringLiteral("$CF11"), 1.0},
        {QStringLiteral("$CF12"), 1.0}, {QStringLiteral("$LATY"), 1},   {QStringLiteral("$L101"), 4000.0},
        {QStringLiteral("$L105"), 100.0}, {QStringLiteral("$L108"), 100.0}, {QStringLiteral("$L109"), -50.0},
        {QStringLiteral("$L110"), 80.0},
    };
}

inline void resetEnvironment(const QMap<QString, QVariant> &device = flatDevice())
{
    GenerationEnvironment::setDeviceParams(device);
    GenerationEnvironment::setSource1PowerMap({});
    GenerationEnvironment::setSource2PowerMap({});
    GenerationEnvironment::setWorkAreaSize(100);
    GenerationEnvironment::setSceneRectSize(50000);
    GenerationEnvironment::setUnitName(QStringLiteral("mm"));
    GenerationEnvironment::setLastSpeedScale(1.0);
    GalvoMapping::setCurrentSet(GalvoMapping::ScaleSet());
    GalvoMapping::setRotaryMinima(0.0, 0.0);
    GCode::rotaryState() = GCode::RotaryState();
}

// Writes (or, with no entries, removes) the conveyor settings file; the
// tests run with QStandardPaths in test mode.
inline void writeLineSettings(const QMap<QString, QString> &entries)
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/config/");
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("asembly_line.ini"));
    if (entries.isEmpty()) {
        file.remove();
        return;
    }
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[line]\n");
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        file.write((it.key() + QLatin1Char('=') + it.value() + QLatin1Char('\n')).toUtf8());
    // QSettings keeps a process-wide cache keyed on size and modification
    // time; a rewrite of the same size within a second must still be seen.
    file.flush();
    static int generation = 0;
    file.setFileTime(QDateTime::currentDateTime().addSecs(++generation), QFileDevice::FileModificationTime);
}

} // namespace MarkTest

#include "CompareWords.h"
