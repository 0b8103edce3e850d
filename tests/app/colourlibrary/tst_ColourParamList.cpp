/*
 * Checks how the colour parameter list turns an INI file into entries keyed by index and how its
 * writers change that file. Before each test the library folder is emptied, so a test starts by
 * putting text or numbered entries at the shared path and then calls the list on it. Results are
 * judged from two sides: the entries a read returns, compared field by field, and the file itself,
 * taken as raw bytes or as sorted lines per group. Renumbering needs a fixed order of calls: read
 * the map, drop the entry from the map and from the file, then reorganize. Import, export and
 * failed writes are checked by their result codes and by what is left on disk.
 */
#include "MarkColours/ColourParamList.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestWait.h"
#include <QTranslator>

#include <cerrno>

#include "CompareRecords.h"
#include "DiskFaults.h"
#include "TestRegistry.h"

namespace {

const char *const editorContext = "MarkColoursAdvanceWidget";

// Stands in for a loaded catalogue: one built-in name in the editor's context.
class OneNameTranslator : public QTranslator
{
public:
    // Answers for exactly one pair of context and source text. The null string returned otherwise
    // tells Qt that there is no translation here, and the source text is then used.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, editorContext) == 0 && QString::fromUtf8(sourceText) == QStringLiteral("浅黄绿色"))
            return QStringLiteral("Light yellow-green");
        return QString();
    }
    // A QTranslator with no catalogue loaded reports itself as empty. This one takes its text from
    // code, so it has to say that it has content.
    bool isEmpty() const override { return false; }
};

colourParam defaultEntry()
{
    return colourParam();
}

// Compares a whole entry and stops at the first part that fails. The colour's validity is compared
// before its value, so an entry without a colour matches another one without a colour, whatever
// components the two invalid colours hold.
void compareEntries(const colourParam &actual, const colourParam &expected)
{
    compareMark(actual.mark, expected.mark);
    if (QTest::currentTestFailed())
        return;
    compareFill(actual.fill, expected.fill);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(actual.name, expected.name);
    QCOMPARE(actual.color.isValid(), expected.color.isValid());
    if (expected.color.isValid())
        QCOMPARE(actual.color, expected.color);
}

// Each group of the file as sorted "key=value" lines, to see what a write
// left untouched.
QMap<QString, QStringList> groupsAsText(const QString &path)
{
    QSettings settings(path, QSettings::IniFormat);
    QMap<QString, QStringList> groups;
    for (const QString &group : settings.childGroups()) {
        settings.beginGroup(group);
        QStringList lines;
        // QSettings splits an unquoted comma list, so "rgb=1, 2, 3" arrives as three strings and
        // becomes the line "rgb=1|2|3". A plain value is a list of one and stays as it is.
        for (const QString &key : settings.childKeys())
            lines << key + QLatin1Char('=') + settings.value(key).toStringList().join(QLatin1Char('|'));
        lines.sort();
        groups.insert(group, lines);
        settings.endGroup();
    }
    return groups;
}

} // namespace

// Reading, writing and renumbering the colour parameter list on fixture files
// in the test's own data folder.
class TestColourParamList : public QObject
{
    Q_OBJECT
private:
    // Set again by init() before each test; the helpers and tests take the library's place from
    // here.
    QString m_path;

    // Puts raw text in place of the whole library, past the list's own writers, so that a test can
    // give the reader spellings the writers would not produce. The file is closed when the helper
    // returns, so the text is on disk before the next read.
    void writeFile(const QByteArray &text)
    {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // Entries 0..count-1 through the writers, each with its own speed and colour.
    void writeNumbered(const ColourParamList &list, int count)
    {
        // Entry 2, for example, gets speed 300, angle 2, colour (2, 4, 6) and name "c2", so a
        // group found under another index can still be told by its values. The blue part is 3 * n,
        // which keeps the colours valid up to n = 85.
        for (int n = 0; n < count; ++n) {
            MARK_PARAM mark;
            mark.SPEED = 100 * (n + 1);
            fillParam fill;
            fill.angle = n;
            QVERIFY(list.saveMarkParam(n, mark));
            QVERIFY(list.saveFillParam(n, fill));
            QVERIFY(list.saveColor(n, QColor(n, 2 * n, 3 * n)));
            QVERIFY(list.saveColorName(n, QStringLiteral("c%1").arg(n)));
        }
    }

private slots:
    // Qt Test runs this before each test function and each data row. The folder exists afterwards
    // but the library file does not, so a test that needs one must write it first.
    void init()
    {
        m_path = ColourParamList::defaultPath();
        // Removes everything in the library's folder, including a folder that an earlier test made
        // in the file's place.
        QDir(QFileInfo(m_path).absolutePath()).removeRecursively();
        QVERIFY(QDir().mkpath(QFileInfo(m_path).absolutePath()));
    }

    void pathIsInTheDataFolder()
    {
        QCOMPARE(m_path,
                 QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                     + "/MarkConfig/ColourParamList.ini");
    }

    // An entry starts from the default record and takes only the keys that are present. Here there
    // is no FillParam group and no COLOR_NAME, so the fill and the name must equal the defaults.
    void markGroupOverDefaults()
    {
        writeFile("[Item_3_MarkParam]\nSPEED=500\nrgb=255, 0, 0\n");
        const QMap<int, colourParam> entries = ColourParamList(m_path).read(editorContext);
        QCOMPARE(entries.keys(), QList<int>{3});
        colourParam expected;
        expected.mark.SPEED = 500;
        expected.color = QColor(255, 0, 0);
        compareEntries(entries.value(3), expected);
    }

    void groupNames_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<int>>("indexes");
        // The index alone makes an entry, even when the part after it is unknown.
        QTest::newRow("other part") << QByteArray("[Item_2_Other]\nSPEED=5\n") << QList<int>{2};
        QTest::newRow("leading zeros") << QByteArray("[Item_007_FillParam]\nindex=0\n") << QList<int>{7};
        QTest::newRow("no match") << QByteArray("[Items_4_MarkParam]\n[General2]\nx=1\n") << QList<int>{};
        // The pattern need not start at the beginning of the group name, so "xItem_4" still counts
        // as index 4.
        QTest::newRow("match inside the name") << QByteArray("[xItem_4_MarkParam]\nrgb=1, 2, 3\n") << QList<int>{4};
    }
    void groupNames()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<int>, indexes);
        writeFile(text);
        const QMap<int, colourParam> entries = ColourParamList(m_path).read(editorContext);
        QCOMPARE(entries.keys(), indexes);
        // Rows without a MarkParam group must give plain defaults: SPEED=5 under "Other" does not
        // reach the entry. The "xItem" row sets a colour, so only its index is checked.
        for (const colourParam &entry : entries)
            if (!text.contains("MarkParam"))
                compareEntries(entry, defaultEntry());
    }

    // 99999999999 does not fit a 32-bit int, whose largest value is 2147483647. A failed
    // conversion in Qt yields 0, so entry 0 is present as well, to show that the stray group
    // neither replaces it nor leaves its name there.
    void indexOutOfRangeIsSkipped()
    {
        writeFile("[Item_0_MarkParam]\nSPEED=700\nrgb=1, 2, 3\n"
                  "[Item_99999999999_MarkParam]\nSPEED=9\nrgb=9, 9, 9\nCOLOR_NAME=stray\n");
        // Has to be announced before the read. Qt Test also fails the test if the expected warning
        // does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Item_99999999999_MarkParam"));
        const QMap<int, colourParam> entries = ColourParamList(m_path).read(editorContext);
        QCOMPARE(entries.keys(), QList<int>{0});
        QCOMPARE(entries.value(0).mark.SPEED, 700.0);
        QCOMPARE(entries.value(0).color, QColor(1, 2, 3));
        QCOMPARE(entries.value(0).name, QString());
    }

    void rgb_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("warning");
        // The reader gets rgb as a list of strings, so the count in the message is the number of
        // parts between commas: 4 for "1, 2, 3, 4", 1 for "red" and 0 when the key is missing.
        const QString count = QStringLiteral("RGB列表元素数量错误（需3个）： %1 index 1");
        const QString range = QStringLiteral("RGB值格式错误（需为0-255整数）：");
        QTest::newRow("plain") << QByteArray("rgb=10, 20, 30") << QColor(10, 20, 30) << QString();
        // Quotes keep the blanks inside each part, so the reader has to cope with " 10 " and still
        // get 10.
        QTest::newRow("blanks") << QByteArray("rgb=\" 10 \", \"20 \", \" 30\"") << QColor(10, 20, 30) << QString();
        QTest::newRow("four") << QByteArray("rgb=1, 2, 3, 4") << QColor() << count.arg(4);
        QTest::newRow("missing") << QByteArray() << QColor() << count.arg(0);
        QTest::newRow("one") << QByteArray("rgb=red") << QColor() << count.arg(1);
        QTest::newRow("256") << QByteArray("rgb=256, 0, 0") << QColor() << range;
        QTest::newRow("negative") << QByteArray("rgb=-1, 0, 0") << QColor() << range;
        QTest::newRow("not a number") << QByteArray("rgb=0, x, 0") << QColor() << range;
    }
    void rgb()
    {
        QFETCH(QByteArray, line);
        QFETCH(QColor, color);
        QFETCH(QString, warning);
        writeFile("[Item_1_MarkParam]\nSPEED=42\n" + line + "\n");
        // Only the start of the message is matched, since the range text is a prefix. Escaping
        // makes the expected text literal within the pattern.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + QRegularExpression::escape(warning)));
        const colourParam entry = ColourParamList(m_path).read(editorContext).value(1);
        QCOMPARE(entry.color.isValid(), color.isValid());
        if (color.isValid()) {
            QCOMPARE(entry.color, color);
            QCOMPARE(entry.color.alpha(), 255);
        }
        // A bad colour does not stop the other keys.
        QCOMPARE(entry.mark.SPEED, 42.0);
    }

    // The same two groups in both orders. Whichever is read second must add to the entry made by
    // the first and not start again from defaults.
    void bothGroupsFillOneEntry_data()
    {
        QTest::addColumn<QByteArray>("text");
        const QByteArray mark("[Item_4_MarkParam]\nSPEED=321\nRED_LIGHT=3\nrgb=0, 255, 0\nCOLOR_NAME=leaf\n");
        const QByteArray fill("[Item_4_FillParam]\nenableFill=true\ndist=0.5\nindex=2\n");
        QTest::newRow("mark first") << mark + fill;
        QTest::newRow("fill first") << fill + mark;
    }
    void bothGroupsFillOneEntry()
    {
        QFETCH(QByteArray, text);
        writeFile(text);
        colourParam expected;
        expected.mark.SPEED = 321;
        // The file's key RED_LIGHT is read into the field BLUE_LIGHT; the two names differ, so a
        // change to either side must keep this pairing.
        expected.mark.BLUE_LIGHT = 3;
        expected.color = QColor(0, 255, 0);
        expected.name = QStringLiteral("leaf");
        expected.fill.enableFill = true;
        expected.fill.dist = 0.5f;
        expected.fill.index = 2;
        const QMap<int, colourParam> entries = ColourParamList(m_path).read(editorContext);
        QCOMPARE(entries.keys(), QList<int>{4});
        compareEntries(entries.value(4), expected);
    }

    // Sets all the fill's fields to values of their own, saves them, and reads through a second
    // list object, so that the values can come only from the file.
    void fillRoundTrip()
    {
        const ColourParamList list(m_path);
        fillParam fill;
        fill.enableFill = true;
        fill.enableOutline = true;
        fill.type = 1;
        fill.dist = 0.04f;
        fill.angle = 90;
        fill.indent = 0.25;
        fill.index = 4;
        // Kept in memory only: the file never holds these.
        fill.enbaleindentOutline = true;
        fill.useCustom = true;
        fill.speed = 1;
        fill.power = 2;
        fill.freq = 3;
        fill.pulse = 4;
        fill.fillLayer = QStringLiteral("7");
        QVERIFY(list.saveFillParam(6, fill));

        // The raw bytes are examined because a read back into a float would hide the difference:
        // 0.04f widened to double is about 0.0399999991 and would be stored with that long text.
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.readAll().contains("dist=0.04\n"), "the float is stored as its shortest text");

        // Built from defaults plus the seven stored fields. The comparison covers the remaining
        // fields too, so it also shows that the values set for them above did not reach the file.
        colourParam expected;
        expected.fill.enableFill = true;
        expected.fill.enableOutline = true;
        expected.fill.type = 1;
        expected.fill.dist = 0.04f;
        expected.fill.angle = 90;
        expected.fill.indent = 0.25;
        expected.fill.index = 4;
        compareEntries(ColourParamList(m_path).read(editorContext).value(6), expected);
    }

    void markRoundTrip()
    {
        const ColourParamList list(m_path);
        MARK_PARAM mark;
        mark.SPEED = 1234.5;
        mark.POWER_MIN = 12;
        mark.POWER_MAX = 88;
        mark.REPEAT = 3;
        mark.DDELAY = 400;
        mark.DPI = 600;
        mark.LASER_POWER = 77;
        mark.BLUE_LIGHT = 2;
        mark.FREQ = 55;
        mark.PLUSE = 100;
        mark.MSPEED = 99; // not stored
        QVERIFY(list.saveMarkParam(0, mark));
        QVERIFY(list.saveColor(0, QColor(1, 2, 3)));
        // A bare comma would make QSettings read the name as a list, and a bare quote would be
        // taken as syntax, so this name comes back whole only if it is escaped on writing.
        QVERIFY(list.saveColorName(0, QStringLiteral("名, \"quoted\"")));
        colourParam expected;
        expected.mark = mark;
        // The one field that is not written must come back as its default and not as the 99 set
        // above.
        expected.mark.MSPEED = MARK_PARAM().MSPEED;
        expected.color = QColor(1, 2, 3);
        expected.name = QStringLiteral("名, \"quoted\"");
        compareEntries(ColourParamList(m_path).read(editorContext).value(0), expected);
    }

    // The expected values are those of a QVariant holding a string. As a bool, only an empty
    // string, "0" and "false" are false; as an int, text that is no number gives 0. So "abc" is
    // true and 0, while "2" is true and 2.
    void typedValuesFollowTheVariantRules_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("enableFill");
        QTest::addColumn<int>("type");
        QTest::newRow("false") << QByteArray("false") << false << 0;
        QTest::newRow("zero") << QByteArray("0") << false << 0;
        QTest::newRow("empty") << QByteArray("") << false << 0;
        QTest::newRow("word") << QByteArray("abc") << true << 0;
        QTest::newRow("number") << QByteArray("2") << true << 2;
    }
    void typedValuesFollowTheVariantRules()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, enableFill);
        QFETCH(int, type);
        writeFile("[Item_0_FillParam]\nenableFill=" + value + "\ntype=" + value + "\n");
        const fillParam fill = ColourParamList(m_path).read(editorContext).value(0).fill;
        QCOMPARE(fill.enableFill, enableFill);
        QCOMPARE(fill.type, type);
    }

    // A stored name is translated only where index and name belong together, here index 5, and
    // only through the context given to the read. Indexes 4 and 12 carry the same text to show
    // that the name alone is not enough.
    void builtInNamesAreTranslated()
    {
        OneNameTranslator translator;
        QCoreApplication::installTranslator(&translator);
        writeFile("[Item_5_MarkParam]\nCOLOR_NAME=浅黄绿色\nrgb=1, 1, 1\n"
                  "[Item_4_MarkParam]\nCOLOR_NAME=浅黄绿色\nrgb=1, 1, 1\n"
                  "[Item_12_MarkParam]\nCOLOR_NAME=浅黄绿色\nrgb=1, 1, 1\n");
        const QMap<int, colourParam> editor = ColourParamList(m_path).read(editorContext);
        const QMap<int, colourParam> page = ColourParamList(m_path).read("MarkColoursWidget");
        // Both maps already hold their final names, so the checks no longer need the translator.
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(editor.value(5).name, QStringLiteral("Light yellow-green"));
        // Another index or another context: as stored.
        QCOMPARE(editor.value(4).name, QStringLiteral("浅黄绿色"));
        QCOMPARE(editor.value(12).name, QStringLiteral("浅黄绿色"));
        QCOMPARE(page.value(5).name, QStringLiteral("浅黄绿色"));
        // Translation affects only the entries in memory; reading must leave the stored name in
        // the file.
        QCOMPARE(QSettings(m_path, QSettings::IniFormat).value("Item_5_MarkParam/COLOR_NAME").toString(),
                 QStringLiteral("浅黄绿色"));
    }

    // A missing library gives an empty map and a warning, and reading must not create the file as
    // a side effect.
    void missingFile()
    {
        QFile::remove(m_path);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^INI 文件不存在："));
        QVERIFY(ColourParamList(m_path).read(editorContext).isEmpty());
        QVERIFY(!QFileInfo::exists(m_path));
    }

    // One call must take both the MarkParam and the FillParam group of the index and leave its
    // neighbour alone. Index 0 stays as it is, since removing does not renumber.
    void removeDropsBothGroups()
    {
        const ColourParamList list(m_path);
        writeNumbered(list, 2);
        QVERIFY(list.remove(1));
        QCOMPARE(groupsAsText(m_path).keys(), (QStringList{"Item_0_FillParam", "Item_0_MarkParam"}));
    }

    // Closes the gap left by a deleted entry. With speeds 100, 200, 300 and 400, dropping index 1
    // moves 300 to index 1 and 400 to index 2. The map is changed in place along with the file, so
    // the caller's keys and the group names agree afterwards.
    void renumberAfterDelete()
    {
        const ColourParamList list(m_path);
        writeNumbered(list, 4);
        const QMap<QString, QStringList> before = groupsAsText(m_path);
        QMap<int, colourParam> entries = list.read(editorContext);
        entries.remove(1);
        QVERIFY(list.remove(1));
        QVERIFY(list.reorganizeIndices(entries));

        QCOMPARE(entries.keys(), (QList<int>{0, 1, 2}));
        QCOMPARE(entries.value(1).mark.SPEED, 300.0);
        QCOMPARE(entries.value(2).mark.SPEED, 400.0);
        const QMap<QString, QStringList> after = groupsAsText(m_path);
        QCOMPARE(after.keys(),
                 (QStringList{"Item_0_FillParam", "Item_0_MarkParam", "Item_1_FillParam", "Item_1_MarkParam",
                              "Item_2_FillParam", "Item_2_MarkParam"}));
        // Comparing whole groups as text shows that a moved group keeps its stored keys and
        // values, and that index 0, below the gap, is not altered.
        QCOMPARE(after.value("Item_0_MarkParam"), before.value("Item_0_MarkParam"));
        QCOMPARE(after.value("Item_0_FillParam"), before.value("Item_0_FillParam"));
        QCOMPARE(after.value("Item_1_MarkParam"), before.value("Item_2_MarkParam"));
        QCOMPARE(after.value("Item_1_FillParam"), before.value("Item_2_FillParam"));
        QCOMPARE(after.value("Item_2_MarkParam"), before.value("Item_3_MarkParam"));
        QCOMPARE(after.value("Item_2_FillParam"), before.value("Item_3_FillParam"));
    }

    // The map holds the translated name while the file holds the original. Renumbering must carry
    // the file's own text from index 5 to 4; writing the map's name back would fix one language in
    // the library.
    void renumberKeepsStoredBuiltInName()
    {
        const ColourParamList list(m_path);
        writeNumbered(list, 6);
        QVERIFY(list.saveColorName(5, QStringLiteral("浅黄绿色")));
        OneNameTranslator translator;
        QCoreApplication::installTranslator(&translator);
        QMap<int, colourParam> entries = list.read(editorContext);
        QCOMPARE(entries.value(5).name, QStringLiteral("Light yellow-green"));
        entries.remove(2);
        QVERIFY(list.remove(2));
        QVERIFY(list.reorganizeIndices(entries));
        QCOMPARE(entries.value(4).name, QStringLiteral("Light yellow-green"));
        const QMap<int, colourParam> reread = list.read(editorContext);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(QSettings(m_path, QSettings::IniFormat).value("Item_4_MarkParam/COLOR_NAME").toString(),
                 QStringLiteral("浅黄绿色"));
        // Index 4 is not the built-in slot of that name, so it reads as stored.
        QCOMPARE(reread.value(4).name, QStringLiteral("浅黄绿色"));
        // Apart from the name, the entry in memory and the one read again must be equal, so only
        // the name is replaced before comparing.
        colourParam expected = entries.value(4);
        expected.name = QStringLiteral("浅黄绿色");
        compareEntries(reread.value(4), expected);
    }

    // An import replaces the library as a whole and keeps the source's indexes with their gaps: 0,
    // 2 and 5 are not closed up to 0, 1 and 2.
    void importReplacesTheLibrary()
    {
        writeFile("[Item_0_MarkParam]\nrgb=1, 1, 1\n");
        QTemporaryDir elsewhere;
        const QString source = elsewhere.filePath("picked.ini");
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Item_0_MarkParam]\nrgb=1, 2, 3\n[Item_2_MarkParam]\nrgb=1, 2, 3\n"
                   "[Item_5_FillParam]\nangle=45\n");
        // Closing writes out the buffered text, so the import sees the complete source.
        file.close();
        // The folder is made again when it has gone.
        QDir(QFileInfo(m_path).absolutePath()).removeRecursively();

        const ColourParamList list(m_path);
        QCOMPARE(list.importFrom(source), ColourParamList::ImportResult::Imported);
        const QMap<int, colourParam> entries = list.read(editorContext);
        QCOMPARE(entries.keys(), (QList<int>{0, 2, 5}));
        QCOMPARE(entries.value(5).fill.angle, 45.0);
        // A source that does not exist is refused before the library is touched, so the earlier
        // import is still there.
        QCOMPARE(list.importFrom(elsewhere.filePath("none.ini")), ColourParamList::ImportResult::InvalidSource);
        QCOMPARE(list.read(editorContext).keys(), (QList<int>{0, 2, 5}));
    }

    void failedImportKeepsTheOldLibrary()
    {
        const QByteArray old("[Item_0_MarkParam]\nSPEED=1\nrgb=1, 2, 3\n");
        writeFile(old);
        QTemporaryDir elsewhere;
        const QString source = elsewhere.filePath("big.ini");
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int n = 0; n < 200; ++n)
            file.write(QStringLiteral("[Item_%1_MarkParam]\nSPEED=2\n").arg(n).toUtf8());
        file.close();

        // The disk is full when the library itself is written; the file
        // was read and checked before.
        QString error;
        // Declared outside the block so that the fault object is destroyed, and the result still
        // available, before the checks below open the library.
        ColourParamList::ImportResult result;
        {
            const DiskFaults::WriterFault full(ENOSPC, QStringLiteral("ColourParamList.ini"));
            result = ColourParamList(m_path).importFrom(source, &error);
        }

        QCOMPARE(result, ColourParamList::ImportResult::WriteFailed);
        // The message must name both the file that could not be written and the reason, since the
        // caller gets it as one text.
        QVERIFY2(error.contains(m_path) && error.contains(QStringLiteral("磁盘空间已满")), qPrintable(error));
        QFile library(m_path);
        QVERIFY(library.open(QIODevice::ReadOnly));
        QCOMPARE(library.readAll(), old);
        // The folder listing must show the library alone, with no half-written file left beside
        // it.
        QCOMPARE(QDir(QFileInfo(m_path).absolutePath()).entryList(QDir::Files), QStringList{"ColourParamList.ini"});
    }

    // Goes through three cases in order: no library, which must not create the target; an existing
    // target, which is replaced; and the library as its own target.
    void exportCopies()
    {
        const ColourParamList list(m_path);
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("out.ini");
        QFile::remove(m_path);
        QCOMPARE(list.exportTo(target), ColourParamList::ExportResult::NoLibrary);
        QVERIFY(!QFileInfo::exists(target));

        const QByteArray content("[Item_0_MarkParam]\nCOLOR_NAME=粉色\nrgb=1, 2, 3\n");
        writeFile(content);
        QFile existing(target);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        // Longer than the new content on purpose: if the target were overwritten without being
        // cut, the old tail would remain and the comparison would fail.
        existing.write("an older export that is longer than the library file itself, to be replaced");
        existing.close();
        QCOMPARE(list.exportTo(target), ColourParamList::ExportResult::Exported);
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), content);

        // Onto itself, directly or by another spelling of the path.
        QCOMPARE(list.exportTo(m_path), ColourParamList::ExportResult::Exported);
        // The detour through ".." names the same file with a different string, so comparing path
        // texts would not detect it. Opening the target for writing first would empty the library
        // before it was read.
        QCOMPARE(list.exportTo(QFileInfo(m_path).absolutePath() + "/../MarkConfig/ColourParamList.ini"),
                 ColourParamList::ExportResult::Exported);
        QFile library(m_path);
        QVERIFY(library.open(QIODevice::ReadOnly));
        QCOMPARE(library.readAll(), content);
    }

    void failedWritesAreReported_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("a folder in the file's place") << true;
        QTest::newRow("read-only file") << false;
    }
    void failedWritesAreReported()
    {
        QFETCH(bool, folder);
        QFile::remove(m_path);
        const ColourParamList list(m_path);
        if (folder) {
            // Cannot be written, whoever runs the test.
            QVERIFY(QDir().mkpath(m_path));
        } else {
            // The entry has to be written while the file still accepts writes; the permissions are
            // taken away only afterwards.
            writeNumbered(list, 1);
            QVERIFY(QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        // Taken before the failing calls, as the state they must preserve. With a folder in the
        // file's place there is nothing to read, so that row checks the return values alone.
        const QMap<QString, QStringList> groups = folder ? QMap<QString, QStringList>() : groupsAsText(m_path);
        // The four writers and remove() must each report the failure themselves, as nothing else
        // tells the caller that the change was not stored.
        QVERIFY(!list.saveMarkParam(0, MARK_PARAM()));
        QVERIFY(!list.saveFillParam(0, fillParam()));
        QVERIFY(!list.saveColor(0, Qt::red));
        QVERIFY(!list.saveColorName(0, QStringLiteral("x")));
        QVERIFY(!list.remove(0));
        if (!folder) {
            QCOMPARE(groupsAsText(m_path), groups);
            // Gives the owner write access again, because some systems refuse to delete a
            // read-only file and init() clears the folder before the next test.
            QVERIFY(QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner));
        }
    }
};

VELTRANE_TEST(TestColourParamList)
#include "tst_ColourParamList.moc"
