// A layer exchange file (JSON) imported into the layer folder. Each input
// starts from a folder holding one layer file; afterwards the data folder
// may hold only that folder and its backup, and the folder only plain
// ".ini" names.
#include "CommonPropertyBar/LayerExchange.h"
#include "CommonPropertyBar/LayerFiles.h"

#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir(dataFolder).removeRecursively();
    QDir().mkpath(LayerFiles::folder());
    {
        QFile seed(LayerFiles::folder() + QStringLiteral("/0_默认.ini"));
        if (!seed.open(QIODevice::WriteOnly))
            return 0;
        seed.write("[Layer]\nSerialNumber=0\nColor=#ff000000\n");
    }
    const QString source = fuzzWorkFolder() + QStringLiteral("/exchange.json");
    {
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const QDateTime now(QDate(2026, 1, 2), QTime(3, 4, 5));
    const LayerExchange::Result result = LayerExchange::importFrom(source, now);
    FUZZ_CHECK(result.imported >= 0 && result.failed >= 0 && result.imported <= LayerExchange::MaxMembers);

    const QStringList top = QDir(dataFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &entry : top)
        FUZZ_CHECK(dataFolder + QLatin1Char('/') + entry == LayerFiles::folder()
                   || dataFolder + QLatin1Char('/') + entry == LayerExchange::backupFolder(now));
    const QStringList layers = QDir(LayerFiles::folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &name : layers)
        FUZZ_CHECK(LayerFiles::isPlainIniName(name));
    return 0;
}
