// A ".pelk" preset exchange file read and every element imported into a
// preset folder that already holds one preset. Afterwards the data folder
// may hold only that folder, and the folder only ".ini" files; at most one
// file per element was added.
#include "LaserTool/MaterialTest/MaterialPresetExchange.h"

#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    const QString work = fuzzWorkFolder() + QStringLiteral("/presets");
    QDir(work).removeRecursively();
    const QString folder = work + QStringLiteral("/MaterialPreset");
    QDir().mkpath(folder);
    {
        QFile seed(folder + QStringLiteral("/steel.ini"));
        if (!seed.open(QIODevice::WriteOnly))
            return 0;
        seed.write("[%General]\nDisplayName=steel\n");
    }
    const QString source = fuzzWorkFolder() + QStringLiteral("/exchange.pelk");
    {
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const MaterialPresetExchange::ReadResult read = MaterialPresetExchange::readFile(source);
    if (read.status != MaterialPresetExchange::ReadStatus::Ok) {
        FUZZ_CHECK(read.presets.isEmpty());
        return 0;
    }
    FUZZ_CHECK(read.presets.size() <= MaterialPresetExchange::MaxPresets);
    QList<QJsonObject> presets;
    for (const QJsonValue &element : read.presets)
        presets << element.toObject();
    const QDateTime now(QDate(2026, 3, 5), QTime(9, 7, 31));
    const QStringList written = MaterialPresetExchange::importPresets(folder, presets, now);
    FUZZ_CHECK(written.size() <= presets.size());

    FUZZ_CHECK(QDir(work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
               == QStringList{QStringLiteral("MaterialPreset")});
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    FUZZ_CHECK(files.size() <= presets.size() + 1);
    for (const QFileInfo &file : files)
        FUZZ_CHECK(file.isFile() && file.fileName().endsWith(QStringLiteral(".ini")));
    return 0;
}
