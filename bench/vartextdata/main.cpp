// Times the editor's file element reading a generated 100,000-row,
// 10-column table, once as CSV and once as XLSX (written by xlsx_fixture
// with libxlsxwriter: shared strings and numbers): a first read through a
// fresh cache, and a second choice of the unchanged file, which the cache
// answers. Prints rows per second and MB per second of file for each, with
// the peak memory.

#include "BestOf.h"
#include "PeakMemory.h"
#include "PseudoRandomText.h"
#include "PrivateProertyBar/VarTextDataCache.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Rows = 100000;
constexpr int Columns = 10;

// Even columns text, odd ones numbers; the same values in both files.
QString cell(int row, int column, const QString &pool)
{
    if (column % 2)
        return QString::number(row * 10 + column);
    return pool.mid((row * 7 + column * 13) % (pool.size() - 12), 12);
}

bool writeCsv(const QString &path, const QString &pool)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray line;
    for (int r = 0; r < Rows; ++r) {
        line.clear();
        for (int c = 0; c < Columns; ++c) {
            if (c)
                line += ',';
            line += cell(r, c, pool).toUtf8();
        }
        line += '\n';
        file.write(line);
    }
    return file.flush();
}

// libxlsxwriter runs in a process of its own: its ZIP functions share
// their names with QuaZip's.
bool writeXlsx(const QString &path, const QString &pool)
{
    QProcess writer;
    writer.start(QCoreApplication::applicationDirPath() + QStringLiteral("/xlsx_fixture"), {path, QStringLiteral("0")});
    if (!writer.waitForStarted())
        return false;
    QByteArray lines;
    for (int r = 0; r < Rows; ++r) {
        for (int c = 0; c < Columns; ++c)
            lines += QStringLiteral("0\t%1\t%2\t%3\t%4\n").arg(r).arg(c).arg(QLatin1Char(c % 2 ? 'n' : 's')).arg(cell(r, c, pool)).toUtf8();
    }
    writer.write(lines);
    writer.closeWriteChannel();
    return writer.waitForFinished(300000) && writer.exitStatus() == QProcess::NormalExit && writer.exitCode() == 0;
}

void report(const char *kind, const QString &path, qsizetype rows, double ms, const QString &error)
{
    const double mb = QFileInfo(path).size() / 1e6;
    std::printf("%-12s %8lld rows %8.2f MB file %9.1f ms %12.0f rows/s %8.1f MB/s%s%s\n", kind,
                static_cast<long long>(rows), mb, ms, rows / (ms / 1000.0), mb / (ms / 1000.0),
                error.isEmpty() ? "" : "  error: ", qPrintable(error));
}

void measure(const char *kind, const QString &path)
{
    VarTextFileData data;
    QString error;
    const double first = bestMilliseconds(3, [&] {
        VarTextDataCache fresh;
        fresh.read(path, data, error);
    });
    report(kind, path, data.cells.size(), first, error);

    VarTextDataCache cache;
    cache.read(path, data, error);
    const double again = bestMilliseconds(3, [&] { cache.read(path, data, error); });
    report((QByteArray(kind) + " again").constData(), path, data.cells.size(), again, error);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString pool = pseudoRandomText(4096, 'a', 26);
    const QString csv = dir.filePath(QStringLiteral("table.csv"));
    const QString xlsx = dir.filePath(QStringLiteral("table.xlsx"));
    if (!writeCsv(csv, pool) || !writeXlsx(xlsx, pool)) {
        std::fprintf(stderr, "cannot write the tables in %s\n", qPrintable(dir.path()));
        return 1;
    }
    std::printf("file element data, %d rows x %d columns, best of 3\n", Rows, Columns);
    measure("CSV", csv);
    measure("XLSX", xlsx);
    std::printf("peak memory %.1f MB\n", peakMemoryMB());
    return 0;
}
