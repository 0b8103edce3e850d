/*
 * Checks the library reader and writer end to end with Qt Test. The cases build a small item tree
 * or write raw INI text, pass it through a file under the fixture's library path, and compare the
 * result as indented outline lines, as flat entries or key by key through QSettings. The tree has
 * three levels: material, thickness and description, with the cutting parameters on the
 * description. Loading either replaces the whole model or, when it is refused, leaves it alone, so
 * several cases put an entry into the target model first. The last cases cover the icon choice and
 * the item finders without any file.
 */
#include "GeneralWidget/MaterialDepot/MaterialLibraryFile.h"

#include <QSettings>
#include "TestWait.h"

#include "MaterialFixture.h"
#include "TestRegistry.h"

using namespace MaterialFixture;
using namespace MaterialLibraryFile;

// The ".cot" file: writing a tree, reading it back as a tree and as a flat
// list, and what damaged files turn into.
class TestMaterialLibraryFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Qt Test runs initTestCase() before the first init(), so the standard paths already point
        // at the test locations when a case first asks for one.
        QStandardPaths::setTestModeEnabled(true);
        qRegisterMetaType<CuttingParams>("CuttingParams");
    }
    // Runs before each test function and, for the table-driven ones, before each row, so no case
    // depends on files left by another.
    void init() { resetDataRoot(); }

    void emptyTreeWritesOnlyTheCount()
    {
        const QString path = libraryPath(QStringLiteral("empty.cot"));
        QStandardItemModel model;
        QVERIFY(saveTreeToFile(model, path));
        QCOMPARE(fileLines(path), QStringList({QStringLiteral("[Root]"), QStringLiteral("Count=0")}));
        QStandardItemModel loaded;
        // The target starts with an entry so that zero rows afterwards proves the load cleared the
        // model. An empty target would pass even if nothing had happened.
        addDescription(loaded, QStringLiteral("old"), QStringLiteral("1.00 mm"), QStringLiteral("x"));
        QVERIFY(loadTreeFromFile(loaded, path));
        QCOMPARE(loaded.rowCount(), 0);
    }

    void treeRoundTripsNamesOrderAndTypes()
    {
        const QString path = libraryPath(QStringLiteral("trip.cot"));
        QStandardItemModel model;
        // One value for each stored type. The text mixes non-ASCII with "%1", which a careless
        // pass through QString::arg() would replace.
        const QVariantMap params{{QStringLiteral("Speed"), 1000},
                                 {QStringLiteral("FillSpace"), 0.04},
                                 {QStringLiteral("EnableFill"), true},
                                 {QStringLiteral("Note"), QStringLiteral("钢 %1")}};
        // "b" comes before "a" and Zinc before Alu on purpose: a save or load that sorted names
        // would change the outline.
        addDescription(model, QStringLiteral("Zinc"), QStringLiteral("2.00 mm"), QStringLiteral("b"), params);
        addDescription(model, QStringLiteral("Zinc"), QStringLiteral("2.00 mm"), QStringLiteral("a"),
                       {{QStringLiteral("Mode"), 1}});
        addDescription(model, QStringLiteral("Zinc"), QStringLiteral("标题"), QStringLiteral("c"));
        addDescription(model, QStringLiteral("Alu"), QStringLiteral("0.50 mm"), QStringLiteral("d"));
        model.appendRow(new QStandardItem(QStringLiteral("Bare"))); // no thicknesses
        // Together with "Bare" this gives a branch that ends at each upper level, so items without
        // children have to survive the trip too.
        findMaterialItem(model, QStringLiteral("Alu"))->appendRow(new QStandardItem(QStringLiteral("empty")));
        const QStringList before = outline(model);
        QVERIFY(saveTreeToFile(model, path));

        QStandardItemModel loaded;
        QVERIFY(loadTreeFromFile(loaded, path));
        QCOMPARE(outline(loaded), before);
        const QVariantMap back = itemParams(loaded.item(0)->child(0)->child(0)).dataMap;
        QCOMPARE(back, params);
        // Comparing the maps is not enough for the types, because QVariant treats equal numbers of
        // different types as equal: int 1000 matches double 1000.0. Hence the separate type
        // checks.
        QCOMPARE(back.value(QStringLiteral("Speed")).typeId(), QMetaType::Int);
        QCOMPARE(back.value(QStringLiteral("FillSpace")).typeId(), QMetaType::Double);
        QCOMPARE(back.value(QStringLiteral("EnableFill")).typeId(), QMetaType::Bool);
        QCOMPARE(back.value(QStringLiteral("Note")).typeId(), QMetaType::QString);
        // Child 1 is "a" with Mode 1 and gets the fill icon. Child 0 is "b", which has no Mode, so
        // it gets the line icon even though its EnableFill is true.
        QCOMPARE(loaded.item(0)->child(0)->child(1)->data(IconPathRole).toString(), fillIconPath());
        QCOMPARE(loaded.item(0)->child(0)->child(0)->data(IconPathRole).toString(), lineIconPath());
    }

    void saveDropsOtherGroups()
    {
        const QString path = libraryPath(QStringLiteral("other.cot"));
        // The INI format writes nested groups with a backslash, so Item9\Name under [Root] is the
        // key Root/Item9/Name. The old count of 5 and the stale item must both be gone once a
        // single material is saved.
        writeText(path, "[Other]\nkey=1\n[Root]\nCount=5\nItem9\\Name=stale\n");
        QStandardItemModel model;
        addDescription(model, QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("D"));
        QVERIFY(saveTreeToFile(model, path));
        QSettings file(path, QSettings::IniFormat);
        QCOMPARE(file.childGroups(), QStringList{QStringLiteral("Root")});
        QVERIFY(!file.contains(QStringLiteral("Root/Item9/Name")));
        QCOMPARE(file.value(QStringLiteral("Root/Count")).toInt(), 1);
    }

    void nonRecordItemSavesEmptyParams()
    {
        const QString path = libraryPath(QStringLiteral("plain.cot"));
        QStandardItemModel model;
        QStandardItem *d = addDescription(model, QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("D"));
        d->setData(QStringLiteral("not a record"), ParamsRole);
        QVERIFY(itemParams(d).dataMap.isEmpty());
        QVERIFY(saveTreeToFile(model, path));
        QSettings file(path, QSettings::IniFormat);
        const QVariant params = file.value(QStringLiteral("Root/Item0/Child1_0/Child2_0/Params"));
        // The type is checked first because a missing key would also turn into an empty map. This
        // way the test proves that an empty map was really written.
        QCOMPARE(params.typeId(), QMetaType::QVariantMap);
        QVERIFY(params.toMap().isEmpty());
    }

    // A library is read whole and checked before the tree changes: a count
    // that announces items the file does not hold, a cut-off or repeated
    // line, or no library at all leaves the tree as it was and names the
    // file and the reason.
    void damagedFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("reason");
        const QString incomplete = QStringLiteral("材料库文件不完整或已损坏");
        QTest::newRow("negative count") << QByteArray("[Root]\nCount=-3\nItem0\\Name=x\n") << incomplete;
        QTest::newRow("missing count") << QByteArray("[Root]\nItem0\\Name=x\n") << incomplete;
        // Two items are announced but only Item0 has a name, and its own child count is negative
        // as well.
        QTest::newRow("small excess") << QByteArray("[Root]\nCount=2\nItem0\\Name=A\nItem0\\Child1Count=-1\n")
                                      << incomplete;
        // The largest 32-bit int. Looping or allocating on this number before checking it against
        // the file would mean over two billion items.
        QTest::newRow("huge count") << QByteArray("[Root]\nCount=2147483647\nItem0\\Name=A\n") << incomplete;
        // Each count of 3 is no larger than the number of keys in the file, but together they
        // announce 3 + 3 + 3 = 9 items from three lines. The items have no names either.
        QTest::newRow("nested counts share one bound")
            << QByteArray("[Root]\nCount=3\nItem0\\Child1Count=3\nItem1\\Child1Count=3\n") << incomplete;
        QTest::newRow("item without its name") << QByteArray("[Root]\nCount=1\nItem0\\Child1Count=0\n") << incomplete;
        QTest::newRow("cut off") << QByteArray("[Root]\nCount=1\nItem0\\Na") << QStringLiteral("最后一行被截断");
        QTest::newRow("repeated key") << QByteArray("[Root]\nCount=1\nItem0\\Name=A\nCount=2\n")
                                      << QStringLiteral("重复出现");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("文件为空");
        // The length is given because the data contains zero bytes; without it the QByteArray
        // would end at the first one, after 8 of the 16 bytes.
        QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << QStringLiteral("不是设置文件");
    }
    void damagedFilesAreRefused()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, reason);
        // A file per row matters because QSettings can reuse what it already parsed for a path,
        // which would hide the new text.
        const QString path = libraryPath(QStringLiteral("damaged-%1.cot").arg(QTest::currentDataTag()));
        writeText(path, text);
        QStandardItemModel model;
        addDescription(model, QStringLiteral("Kept"), QStringLiteral("T"), QStringLiteral("D"));
        const FileImport::Result read = loadTreeFromFile(model, path);
        QVERIFY(!read);
        QVERIFY2(read.reason().contains(reason), qPrintable(read.reason()));
        QVERIFY(read.message().contains(path));
        QCOMPARE(MaterialFixture::outline(model),
                 QStringList({QStringLiteral("Kept"), QStringLiteral("  T"), QStringLiteral("    D")}));
        // The flat reader returns an empty list for a missing file as well, so only the result
        // passed by pointer tells a refusal from an empty library.
        FileImport::Result entries;
        QVERIFY(readLibraryEntries(path, &entries).isEmpty());
        QVERIFY(!entries);
    }

    // Parameters that are no map read as none; the entry stays.
    void paramsNotAMapReadAsNone()
    {
        const QString path = libraryPath(QStringLiteral("params.cot"));
        // The counts and names are all consistent here, so the plain text under Params is the one
        // unusual thing the reader meets.
        writeText(path,
                  "[Root]\nCount=1\nItem0\\Name=A\nItem0\\Child1Count=1\nItem0\\Child1_0\\Name=T\n"
                  "Item0\\Child1_0\\Child2Count=1\nItem0\\Child1_0\\Child2_0\\Name=D\n"
                  "Item0\\Child1_0\\Child2_0\\Params=text\n");
        QStandardItemModel model;
        QVERIFY(loadTreeFromFile(model, path));
        QCOMPARE(MaterialFixture::outline(model),
                 QStringList({QStringLiteral("A"), QStringLiteral("  T"), QStringLiteral("    D")}));
        const QList<LibraryEntry> entries = readLibraryEntries(path);
        QCOMPARE(entries.size(), 1);
        QVERIFY(entries.first().params.isEmpty());
    }

    void malformedFileKeepsTheTree()
    {
        const QString path = libraryPath(QStringLiteral("malformed.cot"));
        // An unclosed section header is what the store calls a format error.
        // (Opened nowhere before: the store reports errors only when it parses.)
        writeText(path, "[Root\nCount=1\nItem0\\Name=x\n");
        QStandardItemModel model;
        addDescription(model, QStringLiteral("Kept"), QStringLiteral("T"), QStringLiteral("D"));
        QVERIFY(!loadTreeFromFile(model, path));
        QCOMPARE(outline(model), QStringList({QStringLiteral("Kept"), QStringLiteral("  T"), QStringLiteral("    D")}));
    }

    // A file that does not exist counts as an empty library: the load succeeds and clears the
    // tree. A file that exists but has no content is refused instead, as the "empty" row above
    // shows.
    void missingFileReadsEmpty()
    {
        QStandardItemModel model;
        addDescription(model, QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("D"));
        QVERIFY(loadTreeFromFile(model, libraryPath(QStringLiteral("absent.cot"))));
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(readLibraryEntries(libraryPath(QStringLiteral("absent.cot"))).isEmpty());
    }

    void entriesKeepOrderPercentAndDuplicates()
    {
        const QString path = libraryPath(QStringLiteral("entries.cot"));
        QStandardItemModel model;
        addDescription(model, QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("D"), {{QStringLiteral("k"), 1}});
        // Same path as the entry before, different parameters. Both must come back in order, so k
        // = 2 at index 1 shows that duplicates are neither merged nor dropped.
        addDescription(model, QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("D"), {{QStringLiteral("k"), 2}});
        // Joining the path with chained arg() calls would break these names: "%1 > %2 > %3"
        // becomes "M%1 > %2 > %3", then "M%2 > %2 > %3", and the last call fills both %2 marks.
        addDescription(model, QStringLiteral("M%1"), QStringLiteral("%2"), QStringLiteral("50%1"));
        QVERIFY(saveTreeToFile(model, path));
        const QList<LibraryEntry> entries = readLibraryEntries(path);
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries[0].path, QStringLiteral("M > T > D"));
        QCOMPARE(entries[1].path, entries[0].path);
        QCOMPARE(entries[1].params.value(QStringLiteral("k")).toInt(), 2);
        QCOMPARE(entries[2].path, QStringLiteral("M%1 > %2 > 50%1"));
        QCOMPARE(entries[2].material, QStringLiteral("M%1"));
        QCOMPARE(entries[2].origin, 0);
        QCOMPARE(entries[2].mergeState, 0);
    }

    void iconRule_data()
    {
        QTest::addColumn<QVariantMap>("map");
        QTest::addColumn<QString>("icon");
        // The rows fit a Mode converted to int and compared with 1: the text "1" counts as 1,
        // while "fill" and a missing key both give 0 and so the line icon.
        QTest::newRow("mode 1") << QVariantMap{{QStringLiteral("Mode"), 1}} << fillIconPath();
        QTest::newRow("mode text 1") << QVariantMap{{QStringLiteral("Mode"), QStringLiteral("1")}} << fillIconPath();
        QTest::newRow("mode 0") << QVariantMap{{QStringLiteral("Mode"), 0}} << lineIconPath();
        QTest::newRow("mode 2") << QVariantMap{{QStringLiteral("Mode"), 2}} << lineIconPath();
        QTest::newRow("mode text") << QVariantMap{{QStringLiteral("Mode"), QStringLiteral("fill")}} << lineIconPath();
        QTest::newRow("no mode") << QVariantMap{} << lineIconPath();
    }
    void iconRule()
    {
        QFETCH(QVariantMap, map);
        QFETCH(QString, icon);
        QCOMPARE(iconPathFor(CuttingParams{map}), icon);
        QStandardItem item;
        updateIcon(&item, CuttingParams{map});
        QVERIFY(!item.icon().isNull());
    }

    void findersTakeTheFirstMatch()
    {
        QStandardItemModel model;
        addDescription(model, QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("first"));
        // A second "M" without children, so returning the later match would be noticed. The
        // lookups below also show that case matters and that a null parent yields null.
        model.appendRow(new QStandardItem(QStringLiteral("M")));
        QCOMPARE(findMaterialItem(model, QStringLiteral("M")), model.item(0));
        QCOMPARE(findMaterialItem(model, QStringLiteral("m")), nullptr);
        QCOMPARE(findChildByText(nullptr, QStringLiteral("T")), nullptr);
        QCOMPARE(findChildByText(model.item(0), QStringLiteral("T")), model.item(0)->child(0));
        QVERIFY(isDescription(model.item(0)->child(0)->child(0)));
        QVERIFY(!isDescription(model.item(0)->child(0)));
    }
};

VELTRANE_TEST(TestMaterialLibraryFile)
#include "tst_MaterialLibraryFile.moc"
