/*
 * Checks how ProjectPackage packs a list of files into one package, unpacks it into a folder below
 * its temp folder and finds the unpacked files again. Tests of the writer decode its output with
 * decodePackage or compare raw bytes, while tests of the reader feed it packages put together by
 * be32 and entry, so neither side is judged by the other alone. Files live in one shared sandbox,
 * split by subfolder, and before-and-after listings from tree show stray files. The current folder
 * is static state of ProjectPackage, so a project left open would be seen by other projects.
 * initTestCase has to run first, since it sets the temp path the later tests start from.
 */
#include "canvas/document/ProjectPackage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {

// Puts the highest byte first: 10 becomes 00 00 00 0a. Negative values go through unchanged as
// two's complement, which the damaged-package rows use to write lengths such as -1, ff ff ff ff.
QByteArray be32(qint32 value)
{
    // Shifting an unsigned copy brings in zeros from the left whatever the sign, so -5 is split as
    // fffffffb.
    const quint32 v = quint32(value);
    QByteArray bytes(4, '\0');
    bytes[0] = char(v >> 24);
    bytes[1] = char(v >> 16);
    bytes[2] = char(v >> 8);
    bytes[3] = char(v);
    return bytes;
}

// Joins name length, name, data length and data with no padding or terminator; entry("../x",
// "evil") is 4 + 4 + 4 + 4 = 16 bytes. Lengths count bytes, so a name beyond ASCII must come in as
// UTF-8. The lengths written here are true ones; rows that need a false length build the entry
// from be32 pieces.
QByteArray entry(const QByteArray &name, const QByteArray &data)
{
    return be32(qint32(name.size())) + name + be32(qint32(data.size())) + data;
}

// Succeeds when the file opens and takes the full number of bytes. The parent folder must exist,
// because QFile creates the file but not the folders above it.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The marker text keeps a file that cannot be opened apart from an empty one; with an empty
// result, the check of empty.dxf in roundTrip would pass even if that file had not been unpacked.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every file and folder below a folder, relative to it.
QStringList tree(const QString &root)
{
    QStringList paths;
    // Hidden and system entries are listed too, so a leftover temporary file shows up when two
    // listings are compared.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << QDir(root).relativeFilePath(it.next());
    // QDirIterator promises no order. Sorting makes two listings comparable with ==, and a
    // hand-written expected list must be sorted the same way.
    paths.sort();
    return paths;
}

// Reads a package field by field into one line per field, so a wrong byte
// shows up as a readable line instead of an offset in a blob.
QStringList decodePackage(const QByteArray &bytes)
{
    QStringList lines;
    // Offset of the next unread byte. Each length is checked against bytes.size() - pos before pos
    // moves on, so it cannot pass the end.
    qsizetype pos = 0;
    // Reads four bytes, high byte first, and moves pos past them. With fewer left it adds a line
    // saying so and returns 0, which is also a valid number, so callers must look at ok and not at
    // the value.
    auto take32 = [&](const char *what, bool &ok) {
        ok = bytes.size() - pos >= 4;
        if (!ok) {
            lines << QStringLiteral("%1: only %2 bytes left").arg(QLatin1String(what)).arg(bytes.size() - pos);
            return 0;
        }
        // Read as unsigned, since a byte such as e6 in a signed char would be negative and fill
        // the higher bytes with ones when widened.
        const auto *p = reinterpret_cast<const uchar *>(bytes.constData() + pos);
        pos += 4;
        return qint32(quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]));
    };
    bool ok = true;
    const qint32 count = take32("count", ok);
    if (!ok)
        return lines;
    lines << QStringLiteral("count %1").arg(count);
    // A negative count runs no rounds and leaves the entries to be reported as trailing bytes. A
    // count that is too high ends at the first length that cannot be read.
    for (qint32 i = 0; i < count; ++i) {
        const qint32 nameLength = take32("name length", ok);
        if (!ok)
            return lines;
        // Compares with what remains, so a length of 0 still passes at the very end of the bytes.
        if (nameLength < 0 || nameLength > bytes.size() - pos) {
            lines << QStringLiteral("entry %1 name length %2 beyond the end").arg(i).arg(nameLength);
            return lines;
        }
        // The name is filled in last: a later arg() would take a "%1" inside the name for a place
        // marker.
        lines << QStringLiteral("entry %1 name %2 bytes \"%3\"")
                     .arg(i)
                     .arg(nameLength)
                     .arg(QString::fromUtf8(bytes.mid(pos, nameLength)));
        pos += nameLength;
        const qint32 dataLength = take32("data length", ok);
        if (!ok)
            return lines;
        if (dataLength < 0 || dataLength > bytes.size() - pos) {
            lines << QStringLiteral("entry %1 data length %2 beyond the end").arg(i).arg(dataLength);
            return lines;
        }
        lines << QStringLiteral("entry %1 data %2 bytes %3")
                     .arg(i)
                     .arg(dataLength)
                     .arg(QString::fromLatin1(bytes.mid(pos, dataLength).toHex(' ')));
        pos += dataLength;
    }
    lines << QStringLiteral("%1 bytes after the last entry").arg(bytes.size() - pos);
    return lines;
}

QString firstDifference(const QStringList &actual, const QStringList &expected)
{
    for (qsizetype i = 0; i < qMax(actual.size(), expected.size()); ++i) {
        const QString a = i < actual.size() ? actual.at(i) : QStringLiteral("<none>");
        const QString e = i < expected.size() ? expected.at(i) : QStringLiteral("<none>");
        // The two-string form of arg() fills both places in one pass, so percent signs in the
        // actual line are not replaced by the expected one.
        if (a != e)
            return QStringLiteral("line %1:\n   actual: %2\n expected: %3").arg(i).arg(a, e);
    }
    return {};
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase before and
// cleanupTestCase after them; a slot ending in _data supplies the rows for the slot it is named
// after. The object, and with it the sandbox, is shared by all rows, so tests whose result depends
// on a folder's contents empty their own subfolder first.
class TestProjectPackage : public QObject
{
    Q_OBJECT
private:
    // Holds the source files and packages, and is deleted with its contents when the test object
    // goes.
    QTemporaryDir m_sandbox;
    // The folder below which projects are unpacked, set in initTestCase. Its parent is the
    // application-data folder, which hostilePackages watches and cleanupTestCase deletes.
    QString m_temp;

    QString sandboxPath(const QString &name) const { return m_sandbox.filePath(name); }

    // Creates the folders in the name as needed and returns the full path, or an empty string if
    // the file could not be written.
    QString writeSource(const QString &name, const QByteArray &bytes) const
    {
        const QString path = sandboxPath(name);
        QDir().mkpath(QFileInfo(path).path());
        return writeFile(path, bytes) ? path : QString();
    }

private slots:
    void initTestCase()
    {
        // Must come before tempFolder() is asked for: cleanupTestCase deletes the parent of that
        // path with everything in it, which has to be the test location and not the user's own
        // data.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_sandbox.isValid());
        m_temp = ProjectPackage::tempFolder();
        QVERIFY(!m_temp.isEmpty());
        // Other slots go up one level from m_temp to reach the application-data folder, which
        // works as long as "temp" is its last part.
        QVERIFY(m_temp.endsWith(QLatin1String("/temp")));
        QVERIFY(QFileInfo(m_temp).isDir());
    }

    // Test mode gives this program an application-data folder of its own.
    void cleanupTestCase() { QDir(QFileInfo(m_temp).path()).removeRecursively(); }

    // Pins the written format twice: the decoded lines make a failure readable, and the raw hex
    // does not depend on decodePackage being right.
    void packageIsByteExact()
    {
        QDir(sandboxPath(QStringLiteral("exact"))).removeRecursively();
        // The two Chinese characters take three bytes each in UTF-8, so the name is 6 + 4 = 10
        // bytes but 6 characters; a length counted in characters would fail here.
        const QString source = writeSource(QStringLiteral("exact/src/标记.txt"), "hi\n");
        const QString document = writeSource(QStringLiteral("exact/job.prj"), "<canvas/>");
        const QString package = sandboxPath(QStringLiteral("exact/job.pvkx"));
        // Entries must keep the order of this list, and each stores the file name without its
        // folder: "exact/src/" does not appear in the expected bytes.
        QVERIFY(ProjectPackage::packFiles({source, document}, package));

        const QByteArray bytes = readFile(package);
        const QStringList expected{
            QStringLiteral("count 2"),
            QStringLiteral("entry 0 name 10 bytes \"标记.txt\""),
            QStringLiteral("entry 0 data 3 bytes 68 69 0a"),
            QStringLiteral("entry 1 name 7 bytes \"job.prj\""),
            QStringLiteral("entry 1 data 9 bytes 3c 63 61 6e 76 61 73 2f 3e"),
            QStringLiteral("0 bytes after the last entry"),
        };
        const QString difference = firstDifference(decodePackage(bytes), expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(bytes.toHex(),
                 QByteArray("00000002"
                            "0000000a" "e6a087e8aeb02e747874" "00000003" "68690a"
                            "00000007" "6a6f622e70726a" "00000009" "3c63616e7661732f3e"));
    }

    void roundTrip()
    {
        QDir(sandboxPath(QStringLiteral("trip"))).removeRecursively();
        QByteArray binary;
        // Every byte value occurs, including NUL and line ends, so any handling of the data as
        // text would change it.
        for (int i = 0; i < 256; ++i)
            binary.append(char(i));
        // 256 × 5000 gives 1,280,000 bytes.
        binary = binary.repeated(5000); // more than one copy slice
        const QString image = writeSource(QStringLiteral("trip/a/logo.png"), binary);
        // An entry with data length 0 must still leave a file behind.
        const QString empty = writeSource(QStringLiteral("trip/b/empty.dxf"), QByteArray());
        const QString document = writeSource(QStringLiteral("trip/job.prj"), "<canvas/>");
        const QString package = sandboxPath(QStringLiteral("trip/job.pvkx"));
        // Two items made from one source file pack it twice.
        QVERIFY(ProjectPackage::packFiles({image, empty, image, document}, package));

        ProjectPackage project;
        QVERIFY(project.unpackFiles(package));
        const QString folder = project.folder();
        QVERIFY(folder.startsWith(m_temp + QLatin1Char('/')));
        // Four entries give three files: the second logo.png has the same bytes as the first and
        // is accepted. The source folders a and b are gone, since only file names are packed.
        QCOMPARE(tree(folder), (QStringList{QStringLiteral("empty.dxf"), QStringLiteral("job.prj"),
                                            QStringLiteral("logo.png")}));
        QCOMPARE(readFile(folder + QStringLiteral("/logo.png")), binary);
        QCOMPARE(readFile(folder + QStringLiteral("/empty.dxf")), QByteArray());
        QCOMPARE(readFile(project.documentPath(package)), QByteArray("<canvas/>"));

        QCOMPARE(ProjectPackage::currentFolder(), folder);
        // The original image still exists in the sandbox, yet the answer must be the unpacked
        // copy: the lookup takes the last part of the path and joins it to the current folder.
        QCOMPARE(ProjectPackage::sourcePath(image), folder + QStringLiteral("/logo.png"));
        // A backslash has to split the path on every platform, including those where it is an
        // ordinary character in a file name.
        QCOMPARE(ProjectPackage::sourcePath(QStringLiteral("C:\\jobs\\logo.png")), folder + QStringLiteral("/logo.png"));
        QCOMPARE(ProjectPackage::sourcePath(QStringLiteral("logo.png")), folder + QStringLiteral("/logo.png"));
        // This path ends in a slash and has no file name. The ".." below would lead to the parent
        // of the project folder. Both must give an empty path.
        QVERIFY(ProjectPackage::sourcePath(QStringLiteral("/jobs/")).isEmpty());
        QVERIFY(ProjectPackage::sourcePath(QStringLiteral("..")).isEmpty());
    }

    void documentName_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("document");
        QTest::newRow("plain") << QStringLiteral("/jobs/job.pvkx") << QStringLiteral("job.prj");
        QTest::newRow("upper-case suffix") << QStringLiteral("/jobs/job.PVKX") << QStringLiteral("job.prj");
        // Just the last suffix is replaced, so the inner dot stays.
        QTest::newRow("dotted name") << QStringLiteral("my.job.pvkx") << QStringLiteral("my.job.prj");
        QTest::newRow("no suffix") << QStringLiteral("/jobs/job") << QStringLiteral("job.prj");
    }

    // No file is created for these rows, so the answer has to come from the text of the path
    // alone.
    void documentName()
    {
        QFETCH(QString, package);
        QFETCH(QString, document);
        QCOMPARE(ProjectPackage::documentName(package), document);
    }

    // The document is read back under the name of the package as it is now.
    void documentEntryFollowsPackageName_data()
    {
        QTest::addColumn<QString>("savedAs");
        QTest::addColumn<QString>("openedAs");
        QTest::addColumn<QString>("document");
        QTest::newRow("same name") << QStringLiteral("job.pvkx") << QStringLiteral("job.pvkx") << QStringLiteral("job.prj");
        QTest::newRow("copied") << QStringLiteral("job.pvkx") << QStringLiteral("other.pvkx") << QStringLiteral("other.prj");
        QTest::newRow("dotted") << QStringLiteral("job.pvkx") << QStringLiteral("my.job.pvkx") << QStringLiteral("my.job.prj");
        // The package holds an entry named JOB.prj, but opened as x.pvkx it must be unpacked as
        // x.prj.
        QTest::newRow("saved upper-case") << QStringLiteral("JOB.PVKX") << QStringLiteral("x.pvkx") << QStringLiteral("x.prj");
        // Any file holding a package opens, whatever its name.
        QTest::newRow("opened upper-case")
            << QStringLiteral("job.pvkx") << QStringLiteral("job.PVKX") << QStringLiteral("job.prj");
        // The package suffix is replaced, but a foreign one is kept and .prj added behind it:
        // job.xml gives job.xml.prj.
        QTest::newRow("opened under another extension")
            << QStringLiteral("job.pvkx") << QStringLiteral("job.xml") << QStringLiteral("job.xml.prj");
    }

    void documentEntryFollowsPackageName()
    {
        QFETCH(QString, savedAs);
        QFETCH(QString, openedAs);
        QFETCH(QString, document);
        const QString dir = sandboxPath(QStringLiteral("names"));
        // QFile::copy does not overwrite, so a package left by an earlier row would make the copy
        // below fail.
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        const QString source = writeSource(QStringLiteral("names/pic.bmp"), "BM");
        // The document is packed under the name that belongs to savedAs. The copy changes the
        // package's name but not its bytes, so a different name after unpacking can come only from
        // the reader.
        const QString prj = writeSource(QStringLiteral("names/") + ProjectPackage::documentName(savedAs), "<canvas/>");
        QVERIFY(ProjectPackage::packFiles({source, prj}, dir + QLatin1Char('/') + savedAs));
        if (savedAs != openedAs)
            QVERIFY(QFile::copy(dir + QLatin1Char('/') + savedAs, dir + QLatin1Char('/') + openedAs));

        ProjectPackage project;
        QVERIFY(project.unpackFiles(dir + QLatin1Char('/') + openedAs));
        QStringList expected{document, QStringLiteral("pic.bmp")};
        // tree() returns sorted names, and the document may belong on either side: x.prj sorts
        // after pic.bmp, job.prj before it.
        expected.sort();
        QCOMPARE(tree(project.folder()), expected);
        QCOMPARE(project.documentPath(dir + QLatin1Char('/') + openedAs), project.folder() + QLatin1Char('/') + document);
    }

    void refusedPackages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QStringLiteral("missing.pvkx") << QStringLiteral("文件不存在");
        // Read as a package, its first bytes "<?xm" are the count and "l ve" the name length,
        // 6c207665, far more than the file holds.
        QTest::newRow("a text, not a package") << QStringLiteral("notes.txt") << QStringLiteral("不是工程包");
        QTest::newRow("a picture, not a package") << QStringLiteral("logo.png") << QStringLiteral("不是工程包");
    }

    void refusedPackages()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        const QString dir = sandboxPath(QStringLiteral("refused"));
        QDir().mkpath(dir);
        // The row "missing" matches neither name, so no file is written for it.
        if (name == QLatin1String("notes.txt"))
            writeFile(dir + QLatin1Char('/') + name, "<?xml version=\"1.0\"?>\n<notes>not a project</notes>\n");
        if (name == QLatin1String("logo.png"))
            writeFile(dir + QLatin1Char('/') + name, QByteArray::fromHex("89504E470D0A1A0A0000000D49484452"));
        // Taken before the attempt: a refused file must not leave even an empty project folder
        // behind.
        const QStringList before = tree(m_temp);
        ProjectPackage project;
        QVERIFY(!project.unpackFiles(dir + QLatin1Char('/') + name));
        QCOMPARE(project.errorString(), reason);
        QVERIFY(project.folder().isEmpty());
        QCOMPARE(tree(m_temp), before);
    }

    // Each is refused with a log line for the developer and a reason for
    // the operator, counting entries from 1.
    void hostilePackages_data()
    {
        // log is looked for as literal text anywhere in the warning, while reason must equal the
        // error string exactly.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("log");
        QTest::addColumn<QString>("reason");

        // Put in front of a bad entry, it makes the reader get past entry 1 first. The reason must
        // then name entry 2, and nothing of fine.txt may remain.
        const QByteArray good = entry("fine.txt", "ok");
        // Lies in the sandbox root, so that a file written under this absolute name shows up in
        // the sandbox listing.
        const QByteArray absolute = m_sandbox.filePath(QStringLiteral("hostile-abs.txt")).toUtf8();
        const QString refused = QStringLiteral("Refused package entry");
        const QString nameData = QStringLiteral("Failed to read file name data");
        const QString fileData = QStringLiteral("Failed to read file data");
        const QString firstName = QStringLiteral("工程包第 1 项的文件名不可用");
        const QString secondName = QStringLiteral("工程包第 2 项的文件名不可用");
        const QString first = QStringLiteral("工程包已损坏：第 1 项不完整");
        const QString second = QStringLiteral("工程包已损坏：第 2 项不完整");

        QTest::newRow("parent entry") << be32(2) + good + entry("../x", "evil") << refused << secondName;
        QTest::newRow("parent of parent") << be32(1) + entry("../../hostile-up.txt", "evil") << refused << firstName;
        QTest::newRow("absolute name") << be32(2) + good + entry(absolute, "evil") << refused << secondName;
        // Refused on every platform, even where a backslash does not separate folders.
        QTest::newRow("backslash") << be32(1) + entry("..\\x", "evil") << refused << firstName;
        QTest::newRow("drive prefix") << be32(1) + entry("C:x", "evil") << refused << firstName;
        QTest::newRow("empty name") << be32(1) + entry("", "evil") << refused << firstName;
        QTest::newRow("dot") << be32(1) + entry(".", "evil") << refused << firstName;
        QTest::newRow("dot dot") << be32(1) + entry("..", "evil") << refused << firstName;
        // The explicit size of 3 keeps the NUL and the b; built from the literal alone, the array
        // would end after "a".
        QTest::newRow("NUL in name") << be32(1) + entry(QByteArray("a\0b", 3), "evil") << refused << firstName;
        QTest::newRow("negative name length") << be32(2) + good + be32(-1) + "x" << nameData << second;
        // The largest value a qint32 holds: adding any offset to it in 32 bits would overflow. It
        // must be refused by comparison with the one byte that follows.
        QTest::newRow("oversized name length") << be32(1) + be32(0x7fffffff) + "x" << nameData << first;
        QTest::newRow("negative data length")
            << be32(2) + good + be32(1) + "y" + be32(-5) + "evil" << fileData << second;
        QTest::newRow("oversized data length") << be32(1) + be32(1) + "y" + be32(1000) + "evil" << fileData << first;
        QTest::newRow("huge data length") << be32(1) + be32(1) + "y" + be32(0x7fffffff) << fileData << first;
        QTest::newRow("truncated name") << be32(2) + good + be32(8) + "half" << nameData << second;
        // Cutting three bytes leaves "compl", 5 bytes, while the data length still says 8.
        QTest::newRow("truncated data") << be32(2) + good + entry("last.txt", "complete").chopped(3) << fileData
                                        << second;
        QTest::newRow("missing length") << be32(2) + good + QByteArray(2, '\0') << nameData << second;
        // Entry 1 is read whole, then no bytes are left for the length of entry 2, so entry 2 is
        // the one named.
        QTest::newRow("count above entries") << be32(3) + good << nameData << second;
        // Not taken for an empty package: the expected reason shows the reader going on past entry
        // 1 and failing at entry 2.
        QTest::newRow("negative count") << be32(-1) + good << nameData << second;
        // One name twice with other bytes: a shape would show another's
        // picture. Twice with the same bytes is how two shapes of one source
        // were packed.
        QTest::newRow("name repeated with other bytes") << be32(3) + entry("a.png", "first") + entry("a.png", "other")
                + good << QStringLiteral("repeats") << QStringLiteral("工程包第 2 项与前面的同名项内容不同");
        QTest::newRow("count no package could hold") << be32(0x7fffffff) + good << nameData << second;
        // Ends with the same log text as an oversized name length, but the operator is told that
        // it is no package instead of which entry is damaged.
        QTest::newRow("a text file") << QByteArray("<?xml version=\"1.0\"?><canvas/>") << nameData
                                     << QStringLiteral("不是工程包");
        QTest::newRow("no count") << QByteArray(2, '\0') << QStringLiteral("Failed to read file count")
                                  << QStringLiteral("工程包已损坏：开头不完整");
    }

    void hostilePackages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, log);
        QFETCH(QString, reason);

        // A project is open; a failed open must leave it as it was.
        const QString dir = sandboxPath(QStringLiteral("hostile"));
        // Also removes hostile.pvkx and previous.pvkx of the row before.
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        const QString previousPackage = dir + QStringLiteral("/previous.pvkx");
        QVERIFY(writeFile(previousPackage, be32(1) + entry("previous.prj", "<canvas/>")));
        ProjectPackage project;
        QVERIFY(project.unpackFiles(previousPackage));
        const QString previousFolder = project.folder();

        const QString package = dir + QStringLiteral("/hostile.pvkx");
        QVERIFY(writeFile(package, bytes));
        // The application-data folder holds the temporary folder, so a name
        // climbing out of a project folder would land in one of the two.
        const QString appData = QFileInfo(m_temp).path();
        // Both listings are taken after the previous project is unpacked and the package under
        // test is written, otherwise those files would count as changes.
        const QStringList appDataBefore = tree(appData);
        const QStringList sandboxBefore = tree(m_sandbox.path());

        // Has to be announced before the call; the test also fails if no such warning arrives.
        // Escaping makes the text match literally.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(log)));
        // The result is kept and checked after the listings, so that a stray file is reported
        // first even when the package was wrongly opened.
        const bool opened = project.unpackFiles(package);

        // The absolute name points into the sandbox.
        QCOMPARE(tree(appData), appDataBefore);
        QCOMPARE(tree(m_sandbox.path()), sandboxBefore);
        QVERIFY(!opened);
        QCOMPARE(project.errorString(), reason);
        QCOMPARE(project.folder(), previousFolder);
        QCOMPARE(ProjectPackage::currentFolder(), previousFolder);
    }

    // Both packages hold an img.png with different bytes, so a shared folder would show as one
    // project reading the other's picture. The steps also follow the static current folder: the
    // project unpacked last owns it, and closing that project clears it.
    void eachProjectHasItsOwnFolder()
    {
        const QString dir = sandboxPath(QStringLiteral("own"));
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        const QString a = dir + QStringLiteral("/a.pvkx");
        const QString b = dir + QStringLiteral("/b.pvkx");
        QVERIFY(writeFile(a, be32(2) + entry("img.png", "AAAA") + entry("a.prj", "<canvas/>")));
        QVERIFY(writeFile(b, be32(2) + entry("img.png", "BBBB") + entry("b.prj", "<canvas/>")));

        ProjectPackage first;
        ProjectPackage second;
        QVERIFY(first.unpackFiles(a));
        QCOMPARE(ProjectPackage::sourcePath(QStringLiteral("img.png")), first.folder() + QStringLiteral("/img.png"));
        QVERIFY(second.unpackFiles(b));
        QVERIFY(first.folder() != second.folder());
        QCOMPARE(readFile(first.folder() + QStringLiteral("/img.png")), QByteArray("AAAA"));
        QCOMPARE(readFile(second.folder() + QStringLiteral("/img.png")), QByteArray("BBBB"));
        QCOMPARE(ProjectPackage::sourcePath(QStringLiteral("img.png")), second.folder() + QStringLiteral("/img.png"));

        // Replacing a project removes its previous folder.
        const QString replaced = first.folder();
        // first moves to a new folder and becomes current again, although second was opened after
        // it and is still open.
        QVERIFY(first.unpackFiles(b));
        QVERIFY(!QFileInfo::exists(replaced));
        QCOMPARE(ProjectPackage::currentFolder(), first.folder());

        // Closing a project that is not the current one leaves the current one.
        const QString secondFolder = second.folder();
        second.close();
        QVERIFY(!QFileInfo::exists(secondFolder));
        QCOMPARE(ProjectPackage::currentFolder(), first.folder());

        const QString firstFolder = first.folder();
        first.close();
        QVERIFY(!QFileInfo::exists(firstFolder));
        QVERIFY(first.folder().isEmpty());
        QVERIFY(ProjectPackage::currentFolder().isEmpty());
        QVERIFY(ProjectPackage::sourcePath(QStringLiteral("img.png")).isEmpty());

        {
            // Leaving the block without close() must clear the current folder as well.
            ProjectPackage scoped;
            QVERIFY(scoped.unpackFiles(a));
            const QString folder = scoped.folder();
            QVERIFY(QFileInfo::exists(folder));
            QCOMPARE(ProjectPackage::currentFolder(), folder);
        }
        QVERIFY(ProjectPackage::currentFolder().isEmpty());
    }

    void newProjectGetsAFolderOnSave()
    {
        ProjectPackage project;
        // Asking a project without a folder for its document path creates the folder and makes it
        // current. The package itself need not exist.
        const QString document = project.documentPath(QStringLiteral("/jobs/new.PVKX"));
        QVERIFY(!project.folder().isEmpty());
        QCOMPARE(document, project.folder() + QStringLiteral("/new.prj"));
        QVERIFY(QFileInfo(project.folder()).isDir());
        QCOMPARE(ProjectPackage::currentFolder(), project.folder());
        // The folder outlives a removal behind our back.
        QVERIFY(QDir(project.folder()).removeRecursively());
        // The project keeps its folder's name, so the second call gives the same path and creates
        // the folder again.
        QCOMPARE(project.documentPath(QStringLiteral("/jobs/new.pvkx")), document);
        QVERIFY(QFileInfo(project.folder()).isDir());
    }

    void failedSaveKeepsOldPackage_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("log");
        QTest::newRow("source missing halfway") << QStringLiteral("gone.png") << QStringLiteral("Failed to open input file:");
        QTest::newRow("source is a folder") << QStringLiteral("folder.png") << QStringLiteral("Failed to open input file:");
        // The reader refuses a backslash in a name, as the "backslash" row of hostilePackages
        // shows; if the writer accepted it, the saved package could not be opened again.
        QTest::newRow("name the reader refuses") << QStringLiteral("a\\b.png") << QStringLiteral("Cannot pack file");
    }

    void failedSaveKeepsOldPackage()
    {
        QFETCH(QString, failing);
        QFETCH(QString, log);
        const QString dir = sandboxPath(QStringLiteral("save"));
        QDir(dir).removeRecursively();
        // Creates save/ and in the same step the folder that the "source is a folder" row tries to
        // read as a file.
        QDir().mkpath(dir + QStringLiteral("/folder.png"));
        // Stands first in the list, so the failing source is met after a good one.
        const QString good = writeSource(QStringLiteral("save/good.png"), QByteArray(100000, 'g'));
        if (failing == QLatin1String("a\\b.png"))
            QVERIFY(!writeSource(QStringLiteral("save/") + failing, "x").isEmpty());
        const QString package = dir + QStringLiteral("/job.pvkx");
        const QByteArray old = be32(1) + entry("job.prj", "<canvas old/>");
        QVERIFY(writeFile(package, old));
        // Lists the folder with the old package in place; a half-written file left beside it would
        // show up in the comparison at the end.
        const QStringList before = tree(dir);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(log)));
        QVERIFY(!ProjectPackage::packFiles({good, dir + QLatin1Char('/') + failing}, package));
        QCOMPARE(readFile(package), old);
        QCOMPARE(tree(dir), before);
    }

    void saveIntoMissingFolderFails()
    {
        const QString document = writeSource(QStringLiteral("lost/job.prj"), "<canvas/>");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not written:")));
        // lost/ exists, but the folders below it do not, and saving must report that instead of
        // creating them.
        const FileWriter::Result written =
            ProjectPackage::packFiles({document}, sandboxPath(QStringLiteral("lost/no/such/job.pvkx")));
        QCOMPARE(written.cause(), FileWriter::Cause::MissingFolder);
    }

    void sourcePermissionsAreLeftAlone()
    {
        const QString source = writeSource(QStringLiteral("perm/readonly.png"), "png");
        const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadUser;
        QVERIFY(QFile::setPermissions(source, readOnly));
        // Read back instead of reusing readOnly, because the system may report more permission
        // flags than were set.
        const QFileDevice::Permissions before = QFileInfo(source).permissions();
        QVERIFY(ProjectPackage::packFiles({source}, sandboxPath(QStringLiteral("perm/job.pvkx"))));
        QCOMPARE(QFileInfo(source).permissions(), before);
        QVERIFY(!(QFileInfo(source).permissions() & QFileDevice::WriteOwner));
        // Gives write permission back so that the sandbox can be removed; some platforms do not
        // delete read-only files.
        QVERIFY(QFile::setPermissions(source, readOnly | QFileDevice::WriteOwner));
    }
};

// The moc include below must follow the class: it holds the meta-object code for a Q_OBJECT class
// defined in a .cpp file and needs the full definition.
VELTRANE_TEST(TestProjectPackage)
#include "tst_ProjectPackage.moc"
