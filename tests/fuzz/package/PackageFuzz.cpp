// A project package as a user receives it: written to disk and unpacked into
// a project folder of its own.
#include "canvas/document/ProjectPackage.h"

#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>

namespace {
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    static const QString input = fuzzWorkFolder() + QStringLiteral("/input.pvkx");
    static const QString temp = ProjectPackage::tempFolder();
    FUZZ_CHECK(!temp.isEmpty());
    {
        QFile file(input);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    }
    {
        ProjectPackage package;
        if (package.unpackFiles(input)) {
            // Every entry became a plain file directly inside the project's
            // own folder, which sits in the temporary folder.
            FUZZ_CHECK(QFileInfo(package.folder()).absolutePath() == QFileInfo(temp).absoluteFilePath());
            for (const QString &name : entriesOf(package.folder()))
                FUZZ_CHECK(QFileInfo(package.folder() + QLatin1Char('/') + name).isFile());
        } else {
            // A refused package says why.
            FUZZ_CHECK(package.folder().isEmpty());
            FUZZ_CHECK(!package.errorString().isEmpty());
        }
    }
    // Nothing stays behind once the project is closed, whether it opened or not.
    FUZZ_CHECK(entriesOf(temp).isEmpty());
    FUZZ_CHECK(entriesOf(fuzzWorkFolder() + QStringLiteral("/data")).size() == 1);
    return 0;
}
