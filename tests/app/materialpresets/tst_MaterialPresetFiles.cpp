/*
 * Checks MaterialPresetFile by writing real INI files and reading them back, with no widgets
 * involved. A preset name goes through fileStem and filePath to a path, write fills that path
 * through a callback on a QSettings object, and displayName, findByDisplayName and readPage turn
 * the file back into a name, a path or a page. The tests share no state: each one builds its own
 * PresetFolder and looks at what is on disk afterwards. Some files are written as raw text
 * instead, to cover content that write would not produce.
 */
#include "PresetFolder.h"

#include "LaserTool/MaterialTest/MaterialPresetFile.h"

#include <QDir>
#include <QSettings>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {

// Each field differs between the two axes, and the two flags differ as well, so a writer or reader
// that swaps them cannot pass. Fractions and a negative centre are included because a conversion
// to whole or unsigned numbers would lose them.
MaterialPresetPage samplePage()
{
    MaterialPresetPage page;
    page.vertical = {7, 2, 12.5, 80, 4.5, -3};
    page.horizontal = {3, 0, 100, 2500, 6, 11.25};
    page.enableText = true;
    page.enableEdge = false;
    return page;
}

// A failing QCOMPARE returns from this helper only, so the calling test would carry on although it
// is already marked as failed. Call it as the last step of a test, as the callers here do.
void comparePages(const MaterialPresetPage &actual, const MaterialPresetPage &expected)
{
    const MaterialPresetAxis *a[] = {&actual.vertical, &actual.horizontal};
    const MaterialPresetAxis *e[] = {&expected.vertical, &expected.horizontal};
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(a[i]->num, e[i]->num);
        QCOMPARE(a[i]->parameterIndex, e[i]->parameterIndex);
        QCOMPARE(a[i]->minValue, e[i]->minValue);
        QCOMPARE(a[i]->maxValue, e[i]->maxValue);
        QCOMPARE(a[i]->size, e[i]->size);
        QCOMPARE(a[i]->center, e[i]->center);
    }
    QCOMPARE(actual.enableText, expected.enableText);
    QCOMPARE(actual.enableEdge, expected.enableEdge);
}

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending.
class TestMaterialPresetFiles : public QObject
{
    Q_OBJECT

private slots:
    // Whatever the name, the file lands directly in the folder.
    void fileStemStaysInFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stem");
        // A colon becomes a dash while slashes, backslashes and control characters become
        // underscores. That keeps the time in a clash suffix recognisable: 09:07:31 is stored as
        // 09-07-31, and displayName can turn it back.
        QTest::newRow("colon") << "a:b" << "a-b";
        QTest::newRow("clash suffix") << "steel (Mar 5, 09:07:31)" << "steel (Mar 5, 09-07-31)";
        // Only the separators are replaced. Once "../../x" has become ".._.._x" it is a single
        // file name, and its dots no longer climb anywhere.
        QTest::newRow("parent climb") << "../../x" << ".._.._x";
        QTest::newRow("slash") << "a/b" << "a_b";
        QTest::newRow("backslash climb") << "..\\y" << ".._y";
        QTest::newRow("control") << "tab\there\nnow" << "tab_here_now";
        // An empty name, "." and ".." get a leading underscore, since alone they would give no
        // stem or stand for the folder itself or its parent.
        QTest::newRow("empty") << "" << "_";
        QTest::newRow("dot") << "." << "_.";
        QTest::newRow("dot dot") << ".." << "_..";
        QTest::newRow("unicode kept") << "CO₂ 钢板" << "CO₂ 钢板";
    }
    void fileStemStaysInFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, stem);
        QCOMPARE(MaterialPresetFile::fileStem(name), stem);
        PresetFolder folder;
        const QString path = MaterialPresetFile::filePath(folder.path(), name);
        QVERIFY(MaterialPresetFile::write(path, [&](QSettings &s) { MaterialPresetFile::writeDisplayName(s, name); }));
        // The listing starts at the parent, so a file that escaped one level up would show here
        // too, as would anything else left beside the preset. The extra parentheses keep the
        // commas in the braces from splitting the macro's arguments.
        QCOMPARE(folder.treeBelowParent(), (QStringList{"MaterialPreset", "MaterialPreset/" + stem + ".ini"}));
        // An empty stored name is listed by the file's base name.
        QCOMPARE(MaterialPresetFile::displayName(path), name.isEmpty() ? stem : name);
    }

    void displayName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected");
        // QSettings reserves [General] for keys without a group, so a group really called General
        // appears in the file as [%General]. The stored name is therefore the key
        // General/DisplayName.
        QTest::newRow("stored") << "a-b.ini" << QByteArray("[%General]\nDisplayName=a:b\n") << "a:b";
        QTest::newRow("stored empty") << "x.ini" << QByteArray("[%General]\nDisplayName=\n") << "x";
        // With no stored name the text comes from the file name, and the dashes in a closing time
        // suffix turn back into colons. The rows below show the limits: no change when text
        // follows the suffix, or for dashes outside one.
        QTest::newRow("clash suffix") << "steel (Mar 5, 09-07-31).ini" << QByteArray() << "steel (Mar 5, 09:07:31)";
        QTest::newRow("two-digit day") << "a-b (Dec 14, 23-59-01).ini" << QByteArray() << "a-b (Dec 14, 23:59:01)";
        QTest::newRow("suffix not at end") << "s (Mar 5, 09-07-31) x.ini" << QByteArray() << "s (Mar 5, 09-07-31) x";
        QTest::newRow("base name ends at first dot") << "steel 1.5mm.ini" << QByteArray() << "steel 1";
        QTest::newRow("dashes elsewhere kept") << "co2-cut.ini" << QByteArray("[Vertical]\nNum=3\n") << "co2-cut";
    }
    void displayName()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        PresetFolder folder;
        folder.writeText(fileName, text);
        QCOMPARE(MaterialPresetFile::displayName(folder.filePath(fileName)), expected);
    }

    // Only "*.ini" files directly in the folder, ordered by base name in
    // code-unit order (capitals first); a lookup takes the listing's first.
    void listingAndLookup()
    {
        PresetFolder folder;
        // Two files store the same name, and b.ini is written first, so finding a.ini cannot be a
        // result of creation order.
        folder.writeText("b.ini", "[%General]\nDisplayName=twin\n");
        folder.writeText("a.ini", "[%General]\nDisplayName=twin\n");
        folder.writeText("B.ini", "[Vertical]\nNum=1\n");
        folder.writeText("a 1.5.ini", "[%General]\nDisplayName=a 1\n");
        folder.writeText(".hidden.ini", "[%General]\nDisplayName=.hidden\n");
        folder.writeText("notes.txt", "[%General]\nDisplayName=notes\n");
        // A folder whose name matches "*.ini" must not be listed as a preset.
        QDir(folder.path()).mkdir("sub.ini");
        QDir(folder.path()).mkdir("sub");
        folder.writeText("sub/c.ini", "[%General]\nDisplayName=c\n");

        QStringList order;
        for (const QFileInfo &file : MaterialPresetFile::presetFilesByBaseName(folder.path()))
            order << file.fileName();
        // The base name ends at the first dot, so ".hidden.ini" has an empty one and comes first.
        // Then "B" (code 66) precedes "a" (code 97), and "a" precedes the longer "a 1".
        QCOMPARE(order, (QStringList{".hidden.ini", "B.ini", "a.ini", "a 1.5.ini", "b.ini"}));

        QCOMPARE(MaterialPresetFile::findByDisplayName(folder.path(), "twin"), folder.filePath("a.ini"));
        QCOMPARE(MaterialPresetFile::findByDisplayName(folder.path(), ".hidden"), folder.filePath(".hidden.ini"));
        // Listed under its base name, but the lookup matches stored names only.
        QCOMPARE(MaterialPresetFile::findByDisplayName(folder.path(), "B"), QString());
        QCOMPARE(MaterialPresetFile::findByDisplayName(folder.path(), "c"), QString());
        // A missing folder gives the same empty result as a name that is not found.
        QCOMPARE(MaterialPresetFile::findByDisplayName(folder.path() + "/missing", "twin"), QString());
    }

    // The page keys land in the sections other installations read, and a
    // rewrite drops whatever the file held before.
    void writeReplacesWholeFile()
    {
        PresetFolder folder;
        // A merge would overwrite Vertical/Num as well, so the Stale section, which the callback
        // never writes, is what tells a new file from an updated one.
        folder.writeText("a-b.ini", "[Stale]\nKey=1\n[Vertical]\nNum=99\n");
        const QString path = folder.filePath("a-b.ini");
        QVERIFY(MaterialPresetFile::write(path, [](QSettings &s) {
            MaterialPresetFile::writeDisplayName(s, "a:b");
            MaterialPresetFile::writePage(s, samplePage());
            // The INI format uses the part before the first slash as the section and writes
            // further slashes as backslashes, hence Line\PassTimes under [CuttingSettings] below.
            s.setValue("CuttingSettings/Line/PassTimes", 4);
        }));
        const QString text = QString::fromUtf8(folder.readText("a-b.ini"));
        QVERIFY2(text.contains("[%General]\nDisplayName=a:b\n"), qPrintable(text));
        // The two flags are written without a group and so land in plain [General], apart from the
        // display name in [%General].
        QVERIFY2(text.contains("[General]\nEnableEdge=false\nEnableText=true\n"), qPrintable(text));
        QVERIFY2(text.contains("[CuttingSettings]\nLine\\PassTimes=4\n"), qPrintable(text));
        QVERIFY2(text.contains("[Vertical]\n") && text.contains("[Horizontal]\n"), qPrintable(text));
        QVERIFY2(!text.contains("Stale"), qPrintable(text));

        QSettings settings(path, QSettings::IniFormat);
        comparePages(MaterialPresetFile::readPage(settings), samplePage());
    }

    // A failed write reports it and leaves no trace, also none that a
    // later reader of the same path could pick up.
    void failedWriteLeavesNothing()
    {
        PresetFolder folder;
        const QString path = folder.unwritableFolder() + "/x.ini";
        QVERIFY(!MaterialPresetFile::write(path, [](QSettings &s) { MaterialPresetFile::writeDisplayName(s, "x"); }));
        // QSettings objects for the same path can share data in memory within one process, so keys
        // from a failed write could surface here even if nothing had reached the disk.
        QSettings settings(path, QSettings::IniFormat);
        QVERIFY(!settings.contains("General/DisplayName"));

        // A folder standing where the file would go stays a folder.
        QDir(folder.path()).mkdir("taken.ini");
        QVERIFY(!MaterialPresetFile::write(folder.filePath("taken.ini"), [](QSettings &s) { s.setValue("A", 1); }));
        QVERIFY(QFileInfo(folder.filePath("taken.ini")).isDir());
    }

    void readPageDefaults_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty file") << QByteArray();
        // Covers nan, both infinities and 1e999, which is beyond the range of a double. None of
        // them may reach the page as a value.
        QTest::newRow("not finite") << QByteArray("[Vertical]\nMinValue=nan\nMaxValue=inf\nHeight=-inf\n"
                                                  "[Horizontal]\nXCenter=1e999\n");
        QTest::newRow("not numbers") << QByteArray("[Vertical]\nNum=many\nMinValue=low\n[Horizontal]\nWidth=wide\n");
    }
    void readPageDefaults()
    {
        QFETCH(QByteArray, text);
        PresetFolder folder;
        folder.writeText("p.ini", text);
        QSettings settings(folder.filePath("p.ini"), QSettings::IniFormat);
        // The expected page is default-constructed, so unusable values must fall back to the
        // struct's own defaults, field by field, and the test follows if those defaults change.
        comparePages(MaterialPresetFile::readPage(settings), MaterialPresetPage());
    }
};

// A Q_OBJECT class declared in a .cpp file needs its generated moc code included after the class,
// which is what the next line does.
VELTRANE_TEST(TestMaterialPresetFiles)
#include "tst_MaterialPresetFiles.moc"
