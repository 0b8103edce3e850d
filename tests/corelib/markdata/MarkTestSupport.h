#pragma once

#include "GenerationTestEnvironment.h"

#include "markdata/MarkWordDecoder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QStandardPaths>
#include "TestWait.h"
#include <QVariant>

// A flat, fibre-laser device on a 100 mm field with a 100 mm work area,
// scale 1, no offsets: the work-area centre is scene (25000, 25000) and a
// millimetre is 655.35 galvo units.
namespace MarkTest {

using GenerationTestEnvironment::flatDevice;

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
