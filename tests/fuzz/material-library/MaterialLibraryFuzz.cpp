// A ".cot" material library as the panel meets it: read as a tree and as a
// flat list, then written and read back.
#include "GeneralWidget/MaterialDepot/MaterialLibraryFile.h"

#include "FuzzSupport.h"

#include <QFile>
#include <QGuiApplication>
#include <QStandardItemModel>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

QCoreApplication *makeGuiApplication(int &argc, char **argv)
{
    // Description items carry icons, which need a GUI application.
    return new QGuiApplication(argc, argv);
}

QStringList outline(const QStandardItemModel &model, int *descriptions)
{
    QStringList lines;
    for (int i = 0; i < model.rowCount(); ++i) {
        const QStandardItem *m = model.item(i);
        lines << m->text();
        for (int j = 0; j < m->rowCount(); ++j) {
            const QStandardItem *t = m->child(j);
            lines << QStringLiteral(" ") + t->text();
            *descriptions += t->rowCount();
            for (int k = 0; k < t->rowCount(); ++k)
                lines << QStringLiteral("  ") + t->child(k)->text();
        }
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ensureFuzzApplication(makeGuiApplication);
    // The settings store caches files by name and modification time; a new
    // name per input keeps one input from reading another's cache.
    static int counter = 0;
    const QString path = fuzzWorkFolder() + QStringLiteral("/in%1.cot").arg(++counter);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    QStandardItemModel model;
    if (!MaterialLibraryFile::loadTreeFromFile(model, path)) {
        FUZZ_CHECK(model.rowCount() == 0);
        QFile::remove(path);
        return 0;
    }
    int descriptions = 0;
    const QStringList lines = outline(model, &descriptions);
    // No level holds more items than the file has bytes.
    FUZZ_CHECK(lines.size() <= qsizetype(size) + 1);
    FUZZ_CHECK(MaterialLibraryFile::readLibraryEntries(path).size() == descriptions);

    const QString copy = fuzzWorkFolder() + QStringLiteral("/out%1.cot").arg(counter);
    FUZZ_CHECK(MaterialLibraryFile::saveTreeToFile(model, copy));
    QStandardItemModel again;
    FUZZ_CHECK(MaterialLibraryFile::loadTreeFromFile(again, copy));
    int descriptionsAgain = 0;
    FUZZ_CHECK(outline(again, &descriptionsAgain) == lines);
    QFile::remove(path);
    QFile::remove(copy);
    return 0;
}
