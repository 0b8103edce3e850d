/*
 * Drives the program's own import code with one sound and one damaged file for each pairing of
 * file kind and damage. A table of names picks the row, import() turns the kind into an Import
 * bundle of bytes and callbacks, and the test body works only through that bundle. Each row first
 * imports the sound file, takes a text snapshot of the state, imports the damaged file and
 * compares the snapshots. The facade, the view and the tree model are shared by the rows, so every
 * row takes its own snapshot.
 */
#include "CommonPropertyBar/LayerExchange.h"
#include "CommonPropertyBar/LayerFiles.h"
#include "GeneralWidget/MaterialDepot/MaterialLibraryFile.h"
#include "GeneralWidget/Prompt.h"
#include "LaserTool/MaterialTest/MaterialPresetExchange.h"
#include "LaserTool/MaterialTest/MaterialPresetFile.h"
#include "MarkColours/ColourParamList.h"
#include "ProjectOpening.h"
#include "facade/Quarvel.h"

#include <QDataStream>
#include <QDir>
#include <QGraphicsView>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestWait.h"

#include "DiskFaults.h"
#include "SavedFilesFixture.h"
#include "TestRegistry.h"

#include <functional>

using DiskFaults::readAll;
using namespace SavedFiles;

namespace {

// The fixed seed gives the same 3000 bytes on every run, so a failure can be repeated.
QByteArray garbage()
{
    QByteArray bytes(3000, '\0');
    QRandomGenerator random(2111);
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

// QDataStream writes big-endian unless told otherwise, so 2 becomes the bytes 00 00 00 02.
QByteArray be32(qint32 value)
{
    QByteArray bytes;
    QDataStream(&bytes, QIODevice::WriteOnly) << value;
    return bytes;
}

// Each length counts bytes and stands before what it measures: pic.png holding "picture" takes 4 +
// 7 + 4 + 7 = 22 bytes. The entry count is not written here; the caller puts it in front of the
// first entry.
QByteArray packageEntry(const QByteArray &name, const QByteArray &data)
{
    return be32(qint32(name.size())) + name + be32(qint32(data.size())) + data;
}

// One kind of file the operator imports or opens: a sound file of it, the
// import the program runs, and what the operator has that a refused file
// must leave as it was.
struct Import
{
    // Must be a file that run accepts, because the test imports it first and stops if a message
    // comes back.
    QByteArray sound;
    // The program's import of path: the message the operator sees, empty
    // when the file was taken.
    std::function<QString(const QString &path)> run;
    // What the operator has, to compare before and after.
    std::function<QString()> state;
    // The damage of the kind the row names, to a sound file.
    std::function<QByteArray(const QByteArray &sound)> repeated;
    // Left empty for a kind whose format has no count or number to inflate; the test then grows
    // the file itself to a huge size.
    QByteArray hugeHeader;
};

// Only top-level rows are listed, each with its number of children, so a row steel without
// children reads steel/0. A change deeper down or in other item data does not show.
QString treeText(const QStandardItemModel &model)
{
    QStringList lines;
    for (int i = 0; i < model.rowCount(); ++i)
        lines << model.item(i)->text() + QLatin1Char('/') + QString::number(model.item(i)->rowCount());
    return lines.join(QLatin1Char(';'));
}

// Sorting by name keeps the text independent of directory order, and hex lets any bytes be
// compared: a file a.ini holding the character 1 reads a.ini=31. Subfolders are not entered.
QString folderText(const QString &folder)
{
    QStringList lines;
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
        lines << info.fileName() + QLatin1Char('=') + QString::fromLatin1(readAll(info.filePath()).toHex());
    return lines.join(QLatin1Char(';'));
}

} // namespace

// Every file the operator opens or imports is read whole and checked
// before it replaces anything: garbage, an empty file, a cut-off one, one
// with a part repeated, and one whose header claims more than it holds are
// refused, named with the reason, and what the operator had stays.
class TestImportedFiles : public QObject
{
    Q_OBJECT
private:
    Quarvel *m_facade = nullptr;
    std::unique_ptr<QGraphicsView> m_view;
    QStandardItemModel m_tree;

    // The kind strings must match those in the data function: an unknown kind gets an Import with
    // empty callbacks, and calling one throws. Some callbacks capture this, so the bundle must not
    // outlive the test object.
    Import import(const QString &kind)
    {
        const QString root = dataRoot();
        if (kind == QLatin1String("project")) {
            const QByteArray document = "<?xml version=\"1.0\"?>\n<!DOCTYPE Laser>\n<canvas width=\"4000\" "
                                        "height=\"4000\" planeType=\"0\" plate=\"0\" plateDiam=\"10\"/>\n";
            Import i;
            i.sound = be32(2) + packageEntry("pic.png", "picture") + packageEntry("job.prj", document);
            i.run = [this](const QString &path) {
                // An Ok answer stands ready for the message box, and the recorded requests supply
                // its text. A refusal without any message becomes "(no message)", which counts as
                // refused but then fails the check that the file is named.
                Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
                if (ProjectOpening::open(nullptr, m_facade, path))
                    return QString();
                return answers.requests().isEmpty() ? QStringLiteral("(no message)") : answers.requests().first().text;
            };
            i.state = [this] {
                return QString::number(m_facade->getGraphicsItems().size()) + QLatin1Char(';')
                    + m_facade->getProjectFile();
            };
            // The same entry again, with other bytes: one shape would show
            // the other's picture.
            i.repeated = [document](const QByteArray &) {
                // The count of 3 agrees with the three entries, so the repeated name is the only
                // damage. The document is captured by value because this callback runs after
                // import() has returned.
                return be32(3) + packageEntry("pic.png", "picture") + packageEntry("pic.png", "other")
                    + packageEntry("job.prj", document);
            };
            // Claims 2147483647 entries, the largest qint32, and holds one.
            i.hugeHeader = be32(0x7fffffff) + packageEntry("job.prj", document);
            return i;
        }
        if (kind == QLatin1String("material library")) {
            Import i;
            i.sound = "[Root]\nCount=1\nItem0\\Child1Count=0\nItem0\\Name=steel\n";
            i.run = [this](const QString &path) {
                return MaterialLibraryFile::loadTreeFromFile(m_tree, path).message();
            };
            i.state = [this] { return treeText(m_tree); };
            // The second Root group gives Count=2 against the first one's Count=1.
            i.repeated = [](const QByteArray &sound) { return sound + "[Root]\nCount=2\n"; };
            i.hugeHeader = "[Root]\nCount=2147483647\nItem0\\Name=steel\n";
            return i;
        }
        if (kind == QLatin1String("colour library")) {
            Import i;
            i.sound = "[Item_0_MarkParam]\nCOLOR_NAME=red\nSPEED=100\nrgb=255, 0, 0\n";
            i.run = [](const QString &path) {
                QString error;
                // The list is built anew on the default path for each import, so the state below
                // is taken from the file on disk and not from a list in memory.
                const auto result = ColourParamList(ColourParamList::defaultPath()).importFrom(path, &error);
                return result == ColourParamList::ImportResult::Imported ? QString() : error;
            };
            i.state = [] { return QString::fromLatin1(readAll(ColourParamList::defaultPath()).toHex()); };
            i.repeated = [](const QByteArray &sound) { return sound + "[Item_0_MarkParam]\nSPEED=9\n"; };
            // The item number 99999999999 does not fit in 32 bits.
            i.hugeHeader = "[Item_99999999999_MarkParam]\nrgb=1, 2, 3\n";
            return i;
        }
        if (kind == QLatin1String("layer settings")) {
            Import i;
            i.sound = R"({"Cut.ini": {"Parameter/CodingSpeed": "300"}})";
            i.run = [](const QString &path) {
                const LayerExchange::Result result = LayerExchange::importFrom(path);
                return result.ok ? QString() : result.message;
            };
            i.state = [] { return folderText(LayerFiles::folder()); };
            // Written out as text because a QJsonObject holds each key once and could not produce
            // the doubled Cut.ini.
            i.repeated = [](const QByteArray &) {
                return QByteArray(R"({"Cut.ini": {"Parameter/CodingSpeed": "300"}, "Cut.ini": {"Parameter/X": "1"}})");
            };
            return i;
        }
        if (kind == QLatin1String("material test presets")) {
            Import i;
            i.sound = R"([{"name": "steel", "enableText": true}])";
            // The reader's status is turned into text here, with the path in it, since the test
            // expects a message that names the file.
            i.run = [](const QString &path) {
                const MaterialPresetExchange::ReadResult read = MaterialPresetExchange::readFile(path);
                return read.status == MaterialPresetExchange::ReadStatus::Ok ? QString()
                                                                             : QStringLiteral("refused %1").arg(path);
            };
            i.state = [] { return folderText(MaterialPresetFile::folder()); };
            i.repeated = [](const QByteArray &) { return QByteArray(R"([{"name": "steel", "name": "iron"}])"); };
            return i;
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        // Test mode redirects the QStandardPaths locations, so it is switched on before the data
        // folder is removed and before the facade is created. The removal clears what an earlier
        // run left behind.
        QStandardPaths::setTestModeEnabled(true);
        qRegisterMetaType<CuttingParams>("CuttingParams");
        QDir(dataRoot()).removeRecursively();
        m_facade = new Quarvel(this);
        m_view.reset(m_facade->CreateGraphicsView());
    }
    // The view goes first, while the facade that created it still exists as a child of the test
    // object.
    void cleanupTestCase() { m_view.reset(); }

    void damagedImportChangesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("damage");
        for (const char *kind :
             {"project", "material library", "colour library", "layer settings", "material test presets"}) {
            // Five kinds by five damages give 25 rows, each named after both, such as "project,
            // garbage".
            for (const char *damage : {"garbage", "empty", "truncated", "repeated part", "huge header"})
                QTest::addRow("%s, %s", kind, damage) << QString::fromLatin1(kind) << QString::fromLatin1(damage);
        }
    }
    void damagedImportChangesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, damage);
        const Import imported = import(kind);
        QTemporaryDir dir;

        // What the operator has: a sound file of the kind, taken.
        const QString soundPath = dir.filePath(QStringLiteral("sound.file"));
        writeBytes(soundPath, imported.sound);
        const QString taken = imported.run(soundPath);
        QVERIFY2(taken.isEmpty(), qPrintable(taken));
        // Taken after the sound import, so there is something to lose: a tree emptied by a refused
        // file would differ from this text.
        const QString before = imported.state();

        // Stays empty for the "empty" damage, which needs no branch of its own.
        QByteArray bytes;
        if (damage == QLatin1String("garbage"))
            bytes = garbage();
        else if (damage == QLatin1String("truncated"))
            bytes = imported.sound.left(imported.sound.size() * 2 / 3);
        else if (damage == QLatin1String("repeated part"))
            bytes = imported.repeated(imported.sound);
        else if (damage == QLatin1String("huge header"))
            bytes = imported.hugeHeader;
        const QString path = dir.filePath(QStringLiteral("damaged.file"));
        writeBytes(path, bytes);
        // The damage name is tested too, as the "empty" row also has no bytes and must stay at
        // size zero.
        if (damage == QLatin1String("huge header") && bytes.isEmpty()) {
            // A file far larger than any file of the kind, read no further
            // than its size.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // 1 << 31 is 2147483648 bytes, one more than a qint32 can hold; the qint64 cast keeps
            // the shift from overflowing an int.
            QVERIFY(file.resize(qint64(1) << 31));
        }

        const QString refusal = imported.run(path);
        QVERIFY2(!refusal.isEmpty(), "a damaged file was taken");
        // Either the full path or the bare name will do. As the sound file has another name, a
        // message about that one would not pass.
        QVERIFY2(refusal.contains(path) || refusal.contains(QFileInfo(path).fileName()), qPrintable(refusal));
        QCOMPARE(imported.state(), before);
    }
};

// The .moc include that follows is needed because a Q_OBJECT class is defined in a .cpp file.
VELTRANE_TEST(TestImportedFiles)
#include "tst_ImportedFiles.moc"
