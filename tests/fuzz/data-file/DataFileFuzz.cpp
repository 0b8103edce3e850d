// A data file of a variable-text part as the reader meets it: the first byte
// picks the suffix (text, CSV or spreadsheet), the rest is the file.
#include "text/VarTextDataFile.h"

#include "FuzzSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    if (size == 0)
        return 0;
    static QTemporaryDir dir;
    static const char *const suffixes[] = {"txt", "csv", "xlsx"};
    const QString path = dir.filePath(QStringLiteral("data.") + QLatin1String(suffixes[data[0] % 3]));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    }
    QList<QString> rows;
    QString kind;
    QMap<int, QMap<int, QString>> cells;
    QString error;
    readVarTextDataFile(path, rows, kind, cells, &error);
    qint64 count = rows.size();
    for (const auto &row : cells)
        count += row.size();
    FUZZ_CHECK(count <= VarTextDataFile::maxCells);
    FUZZ_CHECK(error.isEmpty() || (rows.isEmpty() && cells.isEmpty()));
    return 0;
}
