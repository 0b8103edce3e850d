/*
 * Takes the ways of writing a file (bytes, a producer callback, a copy, a QSettings callback)
 * through success and failure, then does the same for the settings store, which reports with the
 * same Result. writeIn() hides the differences between the forms, so a table row needs only form,
 * fault and expected cause. The tests of replacement first put down an old file with plain QFile,
 * so that the code under test has no part in the reference. Faults that need a mounted disk or an
 * immutable file are skipped where the user cannot set them up; injected ones need no such rights.
 */
#include "Device/ConfigSettings.h"
#include "FileWriter.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "TestWait.h"

#include "DiskFaults.h"
#include "TestRegistry.h"

#include <cerrno>

using namespace DiskFaults;
using Cause = FileWriter::Cause;

namespace {

// One value for each way into FileWriter. It passes through the test tables as an int.
enum class Form { Bytes, Stream, Copy, Settings };

// The word kept marks old content, and value=2 marks new, in whichever form it was written.
const QByteArray oldContent = "[Old]\nkept=1\n";

// Writes big (more than the small disk holds) or small new content in form.
FileWriter::Result writeIn(Form form, const QString &path, bool big, const QString &source)
{
    // 2 << 20 is 2,097,152 bytes; the small content is 14 bytes.
    const QByteArray content = big ? QByteArray(2 << 20, 'n') : QByteArray("[New]\nvalue=2\n");
    switch (form) {
    case Form::Bytes: return FileWriter::write(path, content);
    case Form::Stream:
        return FileWriter::write(path, [&content](QIODevice &out) -> FileWriter::Result {
            // Small pieces, as an XML or a data stream writes them.
            for (qsizetype at = 0; at < content.size(); at += 100)
                out.write(content.mid(at, 100));
            // An empty Result means the producer is satisfied. The return values of out.write()
            // are not looked at, so a piece that did not fit has to be noticed by FileWriter
            // itself.
            return {};
        });
    case Form::Copy: {
        // The source is made afresh with plain QFile. If its folder is missing, open() fails, no
        // source comes into being, and the copy below meets exactly that case.
        QFile file(source);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
        // Closing flushes the buffered bytes; a copy made earlier could find the source
        // incomplete.
        file.close();
        return FileWriter::copy(source, path);
    }
    case Form::Settings:
        return FileWriter::writeSettings(path, [big](QSettings &settings) {
            // The ini format turns New/value into value=2 under [New], so the small content can be
            // checked with the same text as in the other forms.
            settings.setValue(QStringLiteral("New/value"), big ? QString(2 << 20, QLatin1Char('n')) : QString("2"));
        });
    }
    return {};
}

// Lists what a write left in the folder, hidden files included, after taking out the names the
// tests put there themselves. Folders are not listed, so the mount point of the small disk does
// not count. Any name that remains is a leftover.
QStringList strays(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(QStringLiteral("target.ini"));
    names.removeAll(QStringLiteral(".filler"));
    names.removeAll(QStringLiteral("source.bin"));
    return names;
}

} // namespace

class TestFileWriter : public QObject
{
    Q_OBJECT
private slots:
    void writesWholeFile_data()
    {
        QTest::addColumn<int>("form");
        QTest::newRow("bytes") << int(Form::Bytes);
        QTest::newRow("stream") << int(Form::Stream);
        QTest::newRow("copy") << int(Form::Copy);
        QTest::newRow("settings") << int(Form::Settings);
    }
    void writesWholeFile()
    {
        QFETCH(int, form);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("target.ini"));
        // An old file must be there, so that replacing is tested and not just creating.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(oldContent);
        old.close();
        const FileWriter::Result result = writeIn(Form(form), path, false, dir.filePath(QStringLiteral("src")));
        QVERIFY2(result.ok(), qPrintable(result.message()));
        QVERIFY(result.message().isEmpty());
        QVERIFY(readAll(path).contains("value=2"));
        // Guards against merging as well as appending: a QSettings opened on the existing file
        // would have kept the [Old] section.
        QVERIFY(!readAll(path).contains("kept"));
    }

    // Each fault leaves the old file byte for byte, names file and cause,
    // and leaves no temporary file behind.
    void failureKeepsOldFile_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("cause");
        const QList<std::pair<const char *, Form>> forms = {
            {"bytes", Form::Bytes}, {"stream", Form::Stream}, {"copy", Form::Copy}, {"settings", Form::Settings}};
        for (const auto &[name, form] : forms) {
            // Here the disk is filled beforehand and the new content is small, so hardly anything
            // can be written from the start.
            QTest::addRow("%s, full disk", name) << int(form) << "full" << int(Cause::DiskFull);
            // More than the disk holds, in one piece: QSaveFile alone reports
            // the part that fitted as written and renames it into place.
            QTest::addRow("%s, larger than the free space", name) << int(form) << "big" << int(Cause::DiskFull);
            QTest::addRow("%s, immutable file", name) << int(form) << "immutable" << int(Cause::ReadOnlyFile);
            QTest::addRow("%s, read-only disk", name) << int(form) << "rodisk" << int(Cause::ReadOnlyDisk);
            QTest::addRow("%s, killed before the rename", name) << int(form) << "killed" << int(Cause::Interrupted);
            QTest::addRow("%s, disk full at the rename", name) << int(form) << "enospc" << int(Cause::DiskFull);
        }
        // These two stand outside the loop, which makes 4 forms by 6 faults and 2 more, 26 rows.
        // Only a copy has a source that can be missing.
        QTest::addRow("bytes, missing folder") << int(Form::Bytes) << "nofolder" << int(Cause::MissingFolder);
        QTest::addRow("copy, missing source") << int(Form::Copy) << "nosource" << int(Cause::MissingSource);
    }
    void failureKeepsOldFile()
    {
        QFETCH(int, form);
        QFETCH(QString, fault);
        QFETCH(int, cause);
        QTemporaryDir dir;
        // Just these faults need the small disk. The others work in the plain temporary folder and
        // so also run for a user who may not mount.
        const bool onDisk =
            fault == QLatin1String("full") || fault == QLatin1String("big") || fault == QLatin1String("rodisk");
        // Declared after dir, so it is destroyed first, while the temporary folder around it still
        // exists.
        SmallDisk disk(dir.filePath(QStringLiteral("disk")), 256);
        if (onDisk && !disk.isMounted())
            QSKIP("a memory disk can be mounted by the administrator only");
        const QString folder = onDisk ? disk.path() : dir.path();
        QString path = folder + QStringLiteral("/target.ini");
        const QString source = dir.filePath(QStringLiteral("source.bin"));
        // Has to be written before any fault is set, since a full or read-only disk or an
        // immutable file would refuse it.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(oldContent);
        old.close();

        // Both live until the function ends, so the checks below run with the fault still in
        // place.
        std::unique_ptr<ReadOnlyFile> readOnly;
        std::unique_ptr<WriterFault> injected;
        if (fault == QLatin1String("full"))
            disk.fill();
        if (fault == QLatin1String("immutable")) {
            readOnly = std::make_unique<ReadOnlyFile>(path);
            if (!readOnly->holds())
                QSKIP("this file system keeps no immutable flag and the administrator writes anything");
        }
        // Changes only the flags of the disk already mounted, so target.ini stays in place and
        // readable. An unmounted disk has been skipped above.
        if (fault == QLatin1String("rodisk"))
            QVERIFY(::mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr)
                    == 0);
        if (fault == QLatin1String("killed"))
            injected = std::make_unique<WriterFault>(FileWriter::stopHere, QStringLiteral("target.ini"));
        if (fault == QLatin1String("enospc"))
            injected = std::make_unique<WriterFault>(ENOSPC, QStringLiteral("target.ini"));
        // Moves the target into a folder that is never made. There is no old file at the new path,
        // so the byte comparison is left out for this fault, and the list of strays for a missing
        // folder is simply empty.
        if (fault == QLatin1String("nofolder"))
            path = dir.filePath(QStringLiteral("gone/target.ini"));

        const FileWriter::Result result =
            writeIn(Form(form), path, fault == QLatin1String("big"),
                    fault == QLatin1String("nosource") ? dir.filePath(QStringLiteral("gone/source")) : source);
        if (fault == QLatin1String("nosource"))
            QFile::remove(source);
        QVERIFY(!result.ok());
        QCOMPARE(int(result.cause()), cause);
        // The path is converted because messages show it with the separators of the platform.
        QVERIFY2(result.message().contains(QDir::toNativeSeparators(path)), qPrintable(result.message()));
        QVERIFY2(result.message().contains(result.reason()), qPrintable(result.message()));
        if (fault != QLatin1String("nofolder"))
            QCOMPARE(readAll(path), oldContent);
        QCOMPARE(strays(QFileInfo(path).absolutePath()), QStringList());
    }

    // A producer's own refusal reaches the message as it gave it.
    void producerRefusal()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("target.ini"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(oldContent);
        old.close();
        const FileWriter::Result result = FileWriter::write(path, [](QIODevice &out) {
            // These bytes are already handed over when the producer refuses, and must still not
            // reach the target.
            out.write("half");
            return FileWriter::Result::refused(QStringLiteral("the picture went"));
        });
        QCOMPARE(result.cause(), Cause::Refused);
        QVERIFY(result.message().endsWith(QStringLiteral("the picture went")));
        QCOMPARE(readAll(path), oldContent);
        // Empty content counts as a failure of its own, so a caller that produced nothing cannot
        // wipe out the old file.
        const FileWriter::Result nothing = FileWriter::write(path, QByteArray());
        QCOMPARE(nothing.cause(), Cause::NothingWritten);
        QCOMPARE(readAll(path), oldContent);
    }

    // The long-lived store writes whole or keeps its changes for the next
    // write; a write that fails on its own is reported by signal.
    void storeKeepsChangesOverFailure()
    {
        QTemporaryDir dir;
        SmallDisk disk(dir.filePath(QStringLiteral("disk")), 256);
        if (!disk.isMounted())
            QSKIP("a memory disk can be mounted by the administrator only");
        const QString path = disk.path() + QStringLiteral("/target.ini");
        {
            // This store is gone again before the disk is filled. Its file with the one key is the
            // state that must survive.
            ConfigSettings first(path);
            first.setValue(QStringLiteral("System"), QStringLiteral("kept"), 1);
            QVERIFY(first.sync());
        }
        const QByteArray before = readAll(path);
        ConfigSettings settings(path);
        QSignalSpy failed(&settings, &ConfigSettings::writeFailed);
        disk.fill();
        settings.setValue(QStringLiteral("System"), QStringLiteral("big"), QString(300 * 1024, QLatin1Char('b')));
        // No sync() here: the store writes by itself once the event loop runs, and wait() runs it
        // for up to five seconds.
        QVERIFY(failed.wait(5000));
        QVERIFY(failed.first().first().toString().contains(QDir::toNativeSeparators(path)));
        QCOMPARE(readAll(path), before);
        // Still what the operator set, in this run.
        QCOMPARE(settings.value(QStringLiteral("System"), QStringLiteral("big")).toString().size(), 300 * 1024);
        // The failed change is still pending, so an explicit sync() tries it again and returns the
        // cause directly.
        QCOMPARE(settings.sync().cause(), Cause::DiskFull);
        disk.drain();
        settings.setValue(QStringLiteral("System"), QStringLiteral("small"), 2);
        // Taken out before the next sync(), so the text of 307,200 characters never has to reach
        // the file. Only kept and small remain to be written.
        settings.remove(QStringLiteral("System/big"));
        QVERIFY(settings.sync());
        // A new store knows only what the file holds, so values still in the memory of the first
        // cannot make these checks pass.
        ConfigSettings reader(path);
        QCOMPARE(reader.value(QStringLiteral("System"), QStringLiteral("kept")).toInt(), 1);
        QCOMPARE(reader.value(QStringLiteral("System"), QStringLiteral("small")).toInt(), 2);
        QVERIFY(!reader.contains(QStringLiteral("System"), QStringLiteral("big")));
    }

    // Two stores on one file: each write keeps what the other wrote, and a
    // reader sees a write once it is made.
    void storesShareTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MarkConfig/SystemSeting.ini"));
        ConfigSettings first(path);
        ConfigSettings second(path);
        // Makes the second store look before the file exists. If it held on to that empty view,
        // the value written by the first would not be seen below.
        QVERIFY(!second.contains(QStringLiteral("System"), QStringLiteral("a")));
        first.setValue(QStringLiteral("System"), QStringLiteral("a"), 1);
        QVERIFY(first.sync());
        QCOMPARE(second.value(QStringLiteral("System"), QStringLiteral("a")).toInt(), 1);
        // Written by the store that did not set a itself; both keys must be in the file
        // afterwards.
        second.setValue(QStringLiteral("System"), QStringLiteral("b"), 2);
        QVERIFY(second.sync());
        // Plain QSettings reads the file without either store, so it shows what was really
        // written.
        QSettings plain(path, QSettings::IniFormat);
        QCOMPARE(plain.value(QStringLiteral("System/a")).toInt(), 1);
        QCOMPARE(plain.value(QStringLiteral("System/b")).toInt(), 2);
    }
};

VELTRANE_TEST(TestFileWriter)
#include "tst_FileWriter.moc"
