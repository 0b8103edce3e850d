/*
 * Puts each kind of saved file through the same three writes: one that must succeed, one under a
 * fault, and one after the fault is lifted. writtenFile() turns a name into a path and a closure
 * that calls the program's own saving code. The data function crosses the names with the faults,
 * so a single test body serves every pair. Closures and test body share nothing but the disk, so
 * the order of the writes matters: the second relies on what the first left behind, and the third
 * must produce different bytes from the first.
 */
#include "CommonPropertyBar/AdvParamFile.h"
#include "CommonPropertyBar/LayerExchange.h"
#include "CommonPropertyBar/LayerFiles.h"
#include "Device/ConfigSettings.h"
#include "FileAssociation.h"
#include "GeneralWidget/MaterialDepot/LibraryMerge.h"
#include "GeneralWidget/MaterialDepot/MaterialLibraryFile.h"
#include "GeneralWidget/MaterialDepot/MaterialLibraryHistory.h"
#include "LaserTool/MaterialTest/MaterialPresetExchange.h"
#include "LaserTool/MaterialTest/MaterialPresetFile.h"
#include "MarkColours/ColourParamList.h"
#include "PrivateProertyBar/DateMappingTables.h"
#include "RecentProjects.h"
#include "facade/Quarvel.h"
#include "stl3D/ReliefOrderRules.h"
#include "stl3D/ReliefProject.h"
#include "stl3D/ReliefRunRules.h"

#include <QDir>
#include <QGraphicsView>
#include <QImage>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStandardPaths>
#include "TestWait.h"

#include "DiskFaults.h"
#include "SavedFilesFixture.h"
#include "TestRegistry.h"

#include <functional>

using namespace DiskFaults;
using namespace SavedFiles;

namespace {

// One file the program writes, through the code that writes it. write(n)
// writes the file's n-th content and returns the message the operator would
// see, empty when the file was written. The second write is the one that
// meets the fault: files it needs beside the one under test (a layer file
// to export, say) are written by the others only.
struct WrittenFile
{
    // The file the fault is aimed at and whose bytes are compared. Empty means the name was not
    // recognised.
    QString path;
    // Called with 1, 2 and 3 in that order. Contents 1 and 3 have to differ, because the test ends
    // by checking that the bytes changed; content 2 may equal content 1, as it must not arrive.
    std::function<QString(int)> write;
};

// Fits writers that return a Result to the contract of write(): a successful Result has an empty
// message, which is what the test takes for success.
QString messageOf(const FileWriter::Result &result)
{
    return result.message();
}

// Builds material over thickness over description, with the cutting parameters on the leaf.
// appendRow() hands each child to its parent, so the caller owns the model and frees the whole
// tree by deleting it. Both the material name and the speed follow n: 3 gives "steel 3" with Speed
// 300.
QStandardItemModel *libraryTree(int n)
{
    auto *model = new QStandardItemModel;
    auto *material = new QStandardItem(QStringLiteral("steel %1").arg(n));
    auto *thickness = new QStandardItem(QStringLiteral("2mm"));
    auto *description = new QStandardItem(QStringLiteral("fine"));
    MaterialLibraryFile::setItemParams(description, CuttingParams{{{QStringLiteral("Speed"), 100 * n}}});
    thickness->appendRow(description);
    material->appendRow(thickness);
    model->appendRow(material);
    return model;
}

// Every file the program keeps (vision templates, camera and correction
// files aside, which have their own tests), by name.
WrittenFile writtenFile(const QString &name)
{
    // Paths are worked out here and captured by value, because the closures run after this
    // function has returned.
    const QString root = dataRoot();
    if (name == QLatin1String("project")) {
        const QString path = root + QStringLiteral("/jobs/plate.pvkx");
        return {path, [path](int n) {
                    Quarvel facade;
                    // Owned here and declared after the facade, so the view is destroyed before
                    // the facade is.
                    std::unique_ptr<QGraphicsView> view(facade.CreateGraphicsView());
                    QPainterPath square;
                    // The width carries n: 100 in the first write, 300 in the third.
                    square.addRect(0, 0, 100 * n, 100);
                    QGraphicsItem *item = facade.addScenePathItem(square, false);
                    // saveProject() tells only success or failure, so the text has to be fetched
                    // from the same facade afterwards.
                    return facade.saveProject(path, {item}) ? QString() : facade.projectSaveError();
                }};
    }
    if (name == QLatin1String("material library")) {
        const QString path = root + QStringLiteral("/libraries/steel.cot");
        return {path, [path](int n) {
                    std::unique_ptr<QStandardItemModel> tree(libraryTree(n));
                    return messageOf(MaterialLibraryFile::saveTreeToFile(*tree, path));
                }};
    }
    if (name == QLatin1String("merged library")) {
        const QString path = root + QStringLiteral("/libraries/merged.cot");
        return {path, [path](int n) {
                    LibraryEntry entry;
                    entry.material = QStringLiteral("steel");
                    // The thickness tells the contents apart here, from 1mm to 3mm, while material
                    // and description stay the same.
                    entry.thickness = QStringLiteral("%1mm").arg(n);
                    entry.description = QStringLiteral("fine");
                    return messageOf(LibraryMerge::writeLibrary({entry}, path));
                }};
    }
    if (name == QLatin1String("library history")) {
        // saveLibraryPaths() takes no path, so the fault has to be aimed at the place the history
        // class names itself.
        return {MaterialLibraryHistory::filePath(), [](int n) {
                    return messageOf(MaterialLibraryHistory::saveLibraryPaths({QStringLiteral("/lib/%1.cot").arg(n)}));
                }};
    }
    if (name == QLatin1String("colour library")) {
        const QString path = ColourParamList::defaultPath();
        return {path, [path](int n) {
                    const ColourParamList list(path);
                    // A false return carries no cause; the reason is kept by the list object that
                    // failed and must be asked of that same object.
                    return list.saveColor(0, QColor(n, n, n)) ? QString() : list.lastFailure().message();
                }};
    }
    if (name == QLatin1String("colour library export")) {
        const QString path = root + QStringLiteral("/exports/colours.ini");
        return {path, [path](int n) {
                    const ColourParamList list(ColourParamList::defaultPath());
                    // The library is the source of the export and is left alone in write 2, where
                    // a full disk would stop it before the export was tried. Write 2 therefore
                    // exports the colour (1, 1, 1) saved by write 1, and write 3 exports (3, 1,
                    // 1).
                    if (n != 2 && !list.saveColor(0, QColor(n, 1, 1)))
                        return QStringLiteral("library not written");
                    QString error;
                    // The outcome is read from error alone. It starts empty, and empty stands for
                    // success.
                    list.exportTo(path, &error);
                    return error;
                }};
    }
    if (name == QLatin1String("material test preset")) {
        const QString path = MaterialPresetFile::filePath(MaterialPresetFile::folder(), QStringLiteral("steel"));
        return {path, [path](int n) {
                    QDir().mkpath(MaterialPresetFile::folder());
                    return messageOf(MaterialPresetFile::write(path, [n](QSettings &settings) {
                        MaterialPresetFile::writeDisplayName(settings, QStringLiteral("steel"));
                        // This flag is what sets the third content apart: false for 1 and 2, true
                        // for 3.
                        settings.setValue(QStringLiteral("EnableEdge"), n == 3);
                    }));
                }};
    }
    if (name == QLatin1String("preset export")) {
        const QString path = root + QStringLiteral("/exports/presets.pelk");
        return {path, [path](int n) {
                    // Gives 1, 1, 3 for n = 1, 2, 3. Write 2 thus exports the preset p1 that write
                    // 1 already put on the disk, and write 3 makes and exports p3.
                    const int version = n == 2 ? 1 : n;
                    const QString preset =
                        MaterialPresetFile::filePath(MaterialPresetFile::folder(), QStringLiteral("p%1").arg(version));
                    QDir().mkpath(MaterialPresetFile::folder());
                    if (n != 2 && !MaterialPresetFile::write(preset, [version](QSettings &settings) {
                            MaterialPresetFile::writeDisplayName(settings, QStringLiteral("p%1").arg(version));
                        }))
                        return QStringLiteral("preset not written");
                    return messageOf(MaterialPresetExchange::writeFile(path, {preset}));
                }};
    }
    if (name == QLatin1String("layer parameters")) {
        const QString path = LayerFiles::pathFor(QStringLiteral("Cut"));
        return {path, [path](int n) {
                    QDir().mkpath(LayerFiles::folder());
                    LayerParameters parameters;
                    parameters.codingSpeed = 100 * n;
                    return messageOf(LayerFiles::write(path, parameters));
                }};
    }
    if (name == QLatin1String("layer settings export")) {
        const QString path = root + QStringLiteral("/exports/layers.json");
        return {path, [path](int n) {
                    QDir().mkpath(LayerFiles::folder());
                    LayerParameters parameters;
                    parameters.codingSpeed = 100 * n;
                    // As with the other exports, the source file is written before the fault or
                    // after it, not during it. Write 2 exports the layer again with its speed of
                    // 100, write 3 with 300.
                    if (n != 2 && !LayerFiles::write(LayerFiles::pathFor(QStringLiteral("Cut")), parameters))
                        return QStringLiteral("layer not written");
                    const LayerExchange::Result result = LayerExchange::exportTo(path);
                    return result.ok ? QString() : result.message;
                }};
    }
    if (name == QLatin1String("advanced parameters")) {
        const QString path = AdvParamFile::defaultsFilePath();
        return {path, [path](int n) {
                    QDir().mkpath(AdvParamFile::defaultsFolder());
                    // Every field gets the same text, the number n. The length is taken from
                    // FieldCount, so the list follows when fields are added.
                    return messageOf(
                        AdvParamFile::writeTexts(path, QStringList(AdvParamFile::FieldCount, QString::number(n))));
                }};
    }
    if (name == QLatin1String("system settings")) {
        const QString path = root + QStringLiteral("/MarkConfig/SystemSeting.ini");
        return {path, [path](int n) {
                    ConfigSettings settings(path);
                    settings.setValue(QStringLiteral("System"), QStringLiteral("SceneSize"), 100 + n);
                    // sync() forces the write now and returns its result; setValue() alone would
                    // leave the write for later.
                    return messageOf(settings.sync());
                }};
    }
    if (name == QLatin1String("recent list")) {
        const QString path = root + QStringLiteral("/MarkConfig/SystemSeting.ini");
        return {path, [path](int n) {
                    ConfigSettings settings(path);
                    // The result of the write is not returned here, so the signal is the only
                    // source of the message. The spy must be in place before add(), or a failure
                    // signalled within that call would be missed. The message is the first
                    // argument of the first signal.
                    QSignalSpy failed(&settings, &ConfigSettings::writeFailed);
                    RecentProjects::add(settings, QStringLiteral("/jobs/p%1.pvkx").arg(n));
                    return failed.isEmpty() ? QString() : failed.first().first().toString();
                }};
    }
    if (name == QLatin1String("date names")) {
        const QString path = root + QStringLiteral("/MarkConfig/DataConfig.ini");
        return {path, [path](int n) {
                    DateMappingTables tables;
                    tables.load(path);
                    // Looked at straight after load(), before setName() can put another result in
                    // its place. A failure counts only when it names a file; one with an empty
                    // path is passed over.
                    if (!tables.lastWrite() && !tables.lastWrite().path().isEmpty())
                        return tables.lastWrite().message();
                    return tables.setName(QStringLiteral("yyyy"), QStringLiteral("2024"),
                                          QStringLiteral("year %1").arg(n))
                        ? QString()
                        : tables.lastWrite().message();
                }};
    }
    if (name == QLatin1String("relief project")) {
        const QString path = root + QStringLiteral("/jobs/bust.reliefproj");
        return {path, [path](int n) {
                    ReliefProject project;
                    project.reliefType = n;
                    return messageOf(ReliefProject::write(path, project.toJson()));
                }};
    }
    if (name == QLatin1String("downloaded relief picture")) {
        const QString path = root + QStringLiteral("/orders/relief.png");
        // The length carries n: 64 bytes in the first write, 192 in the third. The bytes are no
        // real picture, so this row passes only while saveBytes() stores them without decoding
        // them.
        return {path, [path](int n) { return messageOf(ReliefOrderRules::saveBytes(path, QByteArray(64 * n, 'p'))); }};
    }
    // Reached when no branch knows the name. The empty path makes the test fail at once instead of
    // writing somewhere unintended.
    return {};
}

// Each name must be spelled exactly as in its branch of writtenFile(). It also becomes part of the
// row label in the test log.
const QStringList writtenFiles = {
    "project",
    "material library",
    "merged library",
    "library history",
    "colour library",
    "colour library export",
    "material test preset",
    "preset export",
    "layer parameters",
    "layer settings export",
    "advanced parameters",
    "system settings",
    "recent list",
    "date names",
    "relief project",
    "downloaded relief picture",
};

} // namespace

// Every file the program writes meets a full disk, a file it may not
// write, and the program's end just before the new file takes the old
// one's place: the old file stays byte for byte, and the message the
// operator sees names the file and the cause.
class TestWrittenFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Has to come before dataRoot() is first asked for: a path taken from QStandardPaths
        // earlier would be the user's real one, and the folder is deleted with all its contents
        // just below.
        QStandardPaths::setTestModeEnabled(true);
        qRegisterMetaType<CuttingParams>("CuttingParams");
        QDir(dataRoot()).removeRecursively();
    }
    // Runs after each data row, also a failed or skipped one, so no row starts with files of the
    // row before. The locals of the test body, the small disk among them, are already destroyed by
    // then.
    void cleanup() { QDir(dataRoot()).removeRecursively(); }

    void faultKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("fault");
        for (const QString &file : writtenFiles) {
            // Sixteen names by three faults give 48 rows. The fault travels through the table as
            // an int and is cast back after fetching.
            for (const Fault fault : {Fault::FullDisk, Fault::ReadOnly, Fault::Killed})
                QTest::addRow("%s, %s", qPrintable(file), faultName(fault)) << file << int(fault);
        }
    }
    void faultKeepsTheOldFile()
    {
        QFETCH(QString, file);
        QFETCH(int, fault);
        QDir().mkpath(dataRoot());
        // The whole data folder on a small disk of its own, when this user
        // may mount one; else the writer is told the disk is full.
        std::unique_ptr<SmallDisk> disk;
        // Must be made before the first write, since a disk mounted over the folder later would
        // hide the files already in it. For the other faults the pointer stays null.
        if (Fault(fault) == Fault::FullDisk)
            disk = std::make_unique<SmallDisk>(dataRoot(), 2048);
        const WrittenFile written = writtenFile(file);
        QVERIFY(!written.path.isEmpty());
        QDir().mkpath(QFileInfo(written.path).absolutePath());

        const QString first = written.write(1);
        QVERIFY2(first.isEmpty(), qPrintable(first));
        const QByteArray old = readAll(written.path);
        // An empty reference would prove nothing: a file cut to zero length by the fault would
        // compare equal to it.
        QVERIFY(!old.isEmpty());

        // The part of the message that names the cause, in the program's own wording. When the
        // writer's texts change, these have to change with them.
        QString reason;
        QString message;
        {
            // Both holders live only in this block, so closing it lifts the fault before the third
            // write, also when a check inside fails and returns early. The small disk lives
            // outside and has to be drained by hand.
            std::unique_ptr<WriterFault> injected;
            std::unique_ptr<ReadOnlyFile> readOnly;
            switch (Fault(fault)) {
            case Fault::FullDisk:
                reason = QStringLiteral("磁盘空间已满");
                if (disk->isMounted())
                    disk->fill();
                else
                    injected = std::make_unique<WriterFault>(ENOSPC, QFileInfo(written.path).fileName());
                break;
            case Fault::ReadOnly:
                reason = QStringLiteral("文件为只读或已被锁定");
                readOnly = std::make_unique<ReadOnlyFile>(written.path);
                // Asks whether the protection really took effect, as an administrator can write to
                // a file that is merely marked read-only. QSKIP returns from the function, and the
                // holder is still destroyed on the way out.
                if (!readOnly->holds())
                    QSKIP("this file system keeps no immutable flag and the administrator writes anything");
                break;
            case Fault::Killed:
                reason = QStringLiteral("写入在完成前被中断");
                // stopHere goes where an error number such as ENOSPC would go, and makes the
                // writer break off instead of meeting a system error.
                injected = std::make_unique<WriterFault>(FileWriter::stopHere, QFileInfo(written.path).fileName());
                break;
            }
            message = written.write(2);
            // Compared while the fault is still in force, so nothing that happens on lifting it
            // can put the old bytes back first.
            QCOMPARE(readAll(written.path), old);
        }
        // Messages show paths with the separators of the platform, so the expected path needs the
        // same conversion; where that is a slash it changes nothing.
        QVERIFY2(message.contains(QDir::toNativeSeparators(written.path)), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        // Nothing half-written is left beside it.
        QStringList strays = QDir(QFileInfo(written.path).absolutePath()).entryList(QDir::Files | QDir::Hidden);
        strays.removeAll(QFileInfo(written.path).fileName());
        strays.removeAll(QStringLiteral(".filler"));
        // Other files may rightly share the folder, so only names made of the target name, a dot
        // and more count. Beside plate.pvkx, plate.pvkx.Ab12Cd would fail, the form QSaveFile
        // gives its temporary files, while other.pvkx would pass.
        for (const QString &stray : std::as_const(strays))
            QVERIFY2(!stray.startsWith(QFileInfo(written.path).fileName() + QLatin1Char('.')), qPrintable(stray));

        // Once the fault is gone, the next write goes through.
        if (disk)
            disk->drain();
        // Goes through the same closure as the failed write, so anything that write left blocking
        // the path would show here.
        const QString again = written.write(3);
        QVERIFY2(again.isEmpty(), qPrintable(again));
        QVERIFY(readAll(written.path) != old);
    }
};

// The class is declared in a .cpp file, so its moc code has to be included after it; without that
// the Q_OBJECT members would be undefined at link time.
VELTRANE_TEST(TestWrittenFiles)
#include "tst_WrittenFiles.moc"
