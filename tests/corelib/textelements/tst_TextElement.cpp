/*
 * Writes text shapes to the "text" element, reads such elements back and checks the record,
 * counters, placement and paths that result. A filled shape is compared with a stored expected
 * file and sent through a round trip, while the remaining tests mostly wrap small pieces of XML in
 * a "text" element and load them. These cover missing and malformed values, list keys, font and
 * file paths, and counts larger than the lists. Font cases depend on a FontsRootScope that is set
 * before loading, and custom-file cases on the folder that VarTextXml reports.
 */
#include "TextElementsSupport.h"

#include "text/GraphicsTextItem.h"
#include "text/VarTextXml.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestWait.h"

#include <functional>

#include "ExpectedFile.h"
#include "TestRegistry.h"

using namespace TextElementsTest;

namespace {

// Fixes the shape and record types for the shared loader, so the tests pass just the element.
// Tests that look into the result check it for null first where the load itself is in question.
std::unique_ptr<GraphicsTextItem> loadedText(const QByteArray &element)
{
    return loaded<GraphicsTextItem, s_textParam>(element);
}

// A text with every attribute of its element off the default. No font file
// exists under the paths, so nothing here depends on how glyphs look.
std::unique_ptr<GraphicsTextItem> filledText()
{
    auto text = std::make_unique<GraphicsTextItem>(s_textParam());
    // Sets what isn't particular to texts. The speed of 1234.5 and the rotation of 12.3456789
    // expected by the tests come from here, as this function doesn't set them itself.
    setCommonState(*text);
    s_textParam &p = *text->getTextParam();
    p.text = QStringLiteral("Lot <7> & \"x\"\nline 2");
    p.type = 2;
    p.size = 120;
    // Eight significant digits, two more than the record's numbers keep in the file: it is written
    // as 12345.7.
    p.width = 12345.678;
    p.height = 456.25;
    p.editNow = false;
    p.m_bSimple = true;
    p.fontpath = QStringLiteral("/golden-fonts/shxfont/dots7x9.dot");
    p.fontzhpath = QStringLiteral("/golden-fonts/shxzhfont/gbcbig.shx");
    p.width_ratio = 0.8;
    p.height_ratio = 1.25;
    p.w_org = 10.5;
    p.h_org = 20.5;
    p.row_margin = 3;
    p.col_margin = 4.5;
    p.direction = 2;
    p.bTBAlign = true;
    p.arcenable = true;
    p.arcreverse = true;
    p.arcstart = 12.5;
    p.arcrange = 180;
    p.arcradius = 900;
    p.bItalic = true;
    p.bBold = true;
    // Replaces the whole variable data, so it has to come before the custom file is inserted
    // below; the other way round, that entry would be lost.
    p.varTextData = filledVarText();
    s_fileRead custom;
    custom.current = 2;
    custom.splitb = true;
    custom.splitno = 1;
    custom.splitsp = QStringLiteral("|");
    custom.cycle = true;
    // Outside the custom-file folder: stored as its file name in that folder.
    custom.filePath = QStringLiteral("/elsewhere/list.txt");
    // The key 7 is not the entry's position. In the file the attribute suffix counts entries from
    // 0 and "index0" carries the key, so the path is found as "filePath0".
    p.varTextData.customfile.insert(7, custom);
    return text;
}

// Joins the pieces as they are, without escaping, so callers pass finished XML. Empty attributes
// give "<text >", which is still well formed.
QByteArray textElement(const QByteArray &textAttributes, const QByteArray &children)
{
    return "<text " + textAttributes + ">" + children + "</text>";
}

} // namespace

// The "text" element of the project document.
class TestTextElement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Every attribute in its written order and form; reading it and writing
    // again gives the same element.
    void goldenElementAndItsRoundTrip()
    {
        // Must cover writing and reading, so that the font paths under this root are resolved to
        // the same strings again.
        const FontsRootScope root(QStringLiteral("/golden-fonts"));
        const auto text = filledText();
        const QByteArray saved = elementOf(*text);
        const QStringList lines = xmlLines(saved);
        COMPARE_EXPECTED_FILE(lines, QStringLiteral("text-element"));

        const auto back = loadedText(saved);
        QVERIFY(back);
        // Unlike the code elements, no measured width and height are filtered here: the text's own
        // size is compared as it was read.
        QCOMPARE(withoutUnreadPlacement(xmlLines(elementOf(*back))), withoutUnreadPlacement(lines));
        QCOMPARE(back->netCount, 2);
        QCOMPARE(back->serialCounter, 5);
        QCOMPARE(back->getTextParam()->text, text->getTextParam()->text);
        // Compares the parts as a list, so their kinds and order count as well as the joined text.
        QCOMPARE(back->getTextParam()->varTextData.textList, text->getTextParam()->varTextData.textList);
        QCOMPARE(back->pos(), text->pos());
        QCOMPARE(back->markParam.SPEED, 1234.5);
    }

    void numberForms_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("written");
        // Placement in full, so it reads back exactly; record numbers with
        // 6 significant digits.
        QTest::newRow("rotation in full") << "property" << "m_rotate" << "12.3456789";
        // Code elements shorten this same value to 123.457; the text element keeps it whole.
        QTest::newRow("array margin in full") << "array" << "m_array_col_margin" << "123.456789";
        QTest::newRow("mark speed") << "text" << "SPEED" << "1234.5";
        QTest::newRow("array offset 6 digits") << "data1" << "x1" << "3.12346";
        QTest::newRow("width 6 digits") << "param" << "width" << "12345.7";
        QTest::newRow("network count") << "property" << "m_netCounts" << "2";
        // The file lies in /elsewhere, outside the custom-file folder, so its folder is dropped
        // and "/list.txt" remains, a path relative to the custom-file folder.
        QTest::newRow("custom file outside its folder") << "customfile" << "filePath0" << "/list.txt";
    }

    void numberForms()
    {
        QFETCH(QString, element);
        QFETCH(QString, attribute);
        QFETCH(QString, written);
        const auto text = filledText();
        const QByteArray saved = elementOf(*text);
        const auto found = attributeOf(saved, element, attribute);
        QVERIFY2(found.first, qPrintable(attribute));
        QCOMPARE(found.second, written);
        const auto back = loadedText(saved);
        // The width returns as the rounded 12345.7 and not as 12345.678, whereas the angle on the
        // next line is exact because it is written in full. Both checks run for each row.
        QCOMPARE(back->getTextParam()->width, 12345.7);
        QCOMPARE(back->angle, 12.3456789);
    }

    // Values a file may hold or lack, and what reading makes of them.
    void readRepairs_data()
    {
        QTest::addColumn<QByteArray>("children");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        // An arc range of 0 is replaced by 360, the same as when the attribute is missing.
        QTest::newRow("arc range 0") << QByteArray("<param arcrange=\"0\"/>") << "arcrange" << "360";
        QTest::newRow("arc range missing") << QByteArray("<param/>") << "arcrange" << "360";
        QTest::newRow("arc radius missing") << QByteArray("<param/>") << "arcradius" << "1200";
        QTest::newRow("arc start stays") << QByteArray("<param arcstart=\"12.5\"/>") << "arcstart" << "12.5";
        // Not every missing value gets a default: the width ratio is read as 0 while the arc
        // radius above becomes 1200.
        QTest::newRow("width ratio missing") << QByteArray("<param/>") << "width_ratio" << "0";
        // A number must be valid as a whole. The leading 12 isn't used, and the result is 0.
        QTest::newRow("size malformed") << QByteArray("<param size=\"12x\"/>") << "size" << "0";
        // 2^32 doesn't fit in 32 bits and reads as 0, like malformed input.
        QTest::newRow("size beyond 32 bits") << QByteArray("<param size=\"4294967296\"/>") << "size" << "0";
        // Layers start at 1, so both 0 and an empty value are turned into layer 1, while 3 is
        // kept.
        QTest::newRow("layer 0") << QByteArray("<property m_indexlayer=\"0\"/>") << "layer" << "1";
        QTest::newRow("layer empty") << QByteArray("<property m_indexlayer=\"\"/>") << "layer" << "1";
        QTest::newRow("layer 3") << QByteArray("<property m_indexlayer=\"3\"/>") << "layer" << "3";
        // The property claims 7 networks but the list holds two entries, and the entries decide.
        QTest::newRow("network count not read")
            << QByteArray("<property m_netCounts=\"7\"/><param><netlist len=\"2\" index0=\"0\" value0=\"a\" "
                          "index1=\"1\" value1=\"b\"/></param>")
            << "netCount" << "2";
        // The row needs no children, because the test's own start tag carries rotate="30" and
        // z="5" in each row.
        QTest::newRow("rotate and z not read")
            << QByteArray() << "rotation,z" << "0,0";
        // The unknown element contains a "param" of its own, so it has to be skipped with
        // everything inside it and not just its start tag.
        QTest::newRow("unknown children skipped")
            << QByteArray("<extra><param text=\"no\"/></extra><param text=\"yes\"><other len=\"3\"/></param>")
            << "text" << "yes";
    }

    void readRepairs()
    {
        QFETCH(QByteArray, children);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        const auto text = loadedText(textElement("x=\"10\" y=\"20\" rotate=\"30\" z=\"5\"", children));
        QVERIFY(text);
        const s_textParam &p = *text->getTextParam();
        // Maps each field name used in the data to a function that reads it, and only the
        // requested one is called. A new row with a new name needs an entry here: for an unknown
        // name the map returns an empty function, and calling that throws.
        const QMap<QString, std::function<QString()>> fields{
            {QStringLiteral("arcrange"), [&] { return QString::number(p.arcrange); }},
            {QStringLiteral("arcradius"), [&] { return QString::number(p.arcradius); }},
            {QStringLiteral("arcstart"), [&] { return QString::number(p.arcstart); }},
            {QStringLiteral("width_ratio"), [&] { return QString::number(p.width_ratio); }},
            {QStringLiteral("size"), [&] { return QString::number(p.size); }},
            {QStringLiteral("layer"), [&] { return text->layerIndex; }},
            {QStringLiteral("netCount"), [&] { return QString::number(text->netCount); }},
            {QStringLiteral("text"), [&] { return p.text; }},
            {QStringLiteral("rotation,z"),
             [&] { return QStringLiteral("%1,%2").arg(text->rotation()).arg(text->zValue()); }},
        };
        QCOMPARE(fields.value(field)(), expected);
        QCOMPARE(text->pos(), QPointF(10, 20));
    }

    // A fixed part then a serial number: the list carries the kinds, the
    // map the part index.
    void partsKeepTheirKindsAndKeys()
    {
        // Text parts are stored by position, the other lists by the key of their map. Here the
        // serial number is the second part, so its data has key 1 although it is the first entry
        // in "serialList".
        auto text = std::make_unique<GraphicsTextItem>(s_textParam());
        s_varTextData &data = text->getTextParam()->varTextData;
        data.textList = {{{FixedText, QStringLiteral("No. ")}}, {{SerialNumber, QStringLiteral("0001")}}};
        s_serialText serial;
        serial.current = 1;
        data.serialList.insert(1, serial);
        // The keys 2 and 5 leave a gap. They are written as index0="2" and index1="5", so the gap
        // survives because the key is stored and not derived from the entry number.
        data.randList.insert(2, QStringLiteral("two"));
        data.randList.insert(5, QStringLiteral("five"));
        const QByteArray saved = elementOf(*text);
        QCOMPARE(attributeOf(saved, QStringLiteral("textList"), QStringLiteral("len")).second, QStringLiteral("2"));
        QCOMPARE(attributeOf(saved, QStringLiteral("textList"), QStringLiteral("index0")).second, QStringLiteral("0"));
        QCOMPARE(attributeOf(saved, QStringLiteral("textList"), QStringLiteral("index1")).second, QStringLiteral("1"));
        QCOMPARE(attributeOf(saved, QStringLiteral("serialList"), QStringLiteral("len")).second, QStringLiteral("1"));
        QCOMPARE(attributeOf(saved, QStringLiteral("serialList"), QStringLiteral("index0")).second,
                 QStringLiteral("1"));
        QCOMPARE(attributeOf(saved, QStringLiteral("randList"), QStringLiteral("index1")).second, QStringLiteral("5"));

        const auto back = loadedText(saved);
        const s_varTextData &read = back->getTextParam()->varTextData;
        QCOMPARE(read.textList, data.textList);
        QCOMPARE(read.serialList.keys(), QList<int>{1});
        QCOMPARE(read.serialList.value(1).current, 1);
        QCOMPARE(read.randList, data.randList);
    }

    // Checks how the values of a network entry are split and what remains of an entry that has
    // none.
    void networkEntries()
    {
        const auto text = loadedText(textElement(
            "", "<param><netlist len=\"2\" index0=\"3\" value0=\"a,,b\" current0=\"2\" var0=\"v\" index1=\"4\" "
                "value1=\"\" current1=\"9\" var1=\"w\"/></param>"));
        const QMap<int, s_netText> &nets = text->getTextParam()->varTextData.netlist;
        // The list is split at commas and empty pieces are kept, so "a,,b" gives three values and
        // "current" still points at the intended one.
        QCOMPARE(nets.value(3).value, QStringList({QStringLiteral("a"), QString(), QStringLiteral("b")}));
        QCOMPARE(nets.value(3).current, 2);
        QCOMPARE(nets.value(3).var, QStringLiteral("v"));
        QVERIFY(nets.contains(4));
        // With an empty value list the entry itself is kept, but its "current" of 9 and its "var"
        // are not taken over.
        QCOMPARE(nets.value(4).current, 0);
        QVERIFY(nets.value(4).var.isEmpty());
        QVERIFY(nets.value(4).value.isEmpty());
    }

    void customFilePaths_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("inFolder");
        QTest::newRow("inside") << "/sub/names.txt" << "/sub/names.txt";
        // The ".." steps can't lead above the custom-file folder: they are dropped there and the
        // file name lands directly in it. A path made of nothing else gives the folder itself.
        QTest::newRow("climbing out") << "/../../secret.txt" << "/secret.txt";
        QTest::newRow("only climbing") << "/.." << "";
        QTest::newRow("no leading slash") << "names.txt" << "/names.txt";
    }

    // Custom files live in "txts": a path read back stays inside it.
    void customFilePaths()
    {
        QFETCH(QString, stored);
        QFETCH(QString, inFolder);
        const QString folder = VarTextXml::customFileFolder();
        const auto text = loadedText(textElement(
            "", "<param><customfile len=\"1\" index0=\"2\" current0=\"1\" filePath0=\"" + stored.toUtf8() + "\"/></param>"));
        // Looked up by 2, the key in "index0", although it is the list's first entry.
        const s_fileRead file = text->getTextParam()->varTextData.customfile.value(2);
        QCOMPARE(file.filePath, folder + inFolder);
        QVERIFY(file.rows.isEmpty());
        QCOMPARE(file.fileType, QStringLiteral("txt"));
        QCOMPARE(file.current, 1);
    }

    // A path inside the folder is stored without the folder, so /batch/serials.txt is all the file
    // holds, and loading puts the current folder in front again.
    void customFileInItsFolderRoundTrips()
    {
        const QString path = VarTextXml::customFileFolder() + QStringLiteral("/batch/serials.txt");
        auto text = std::make_unique<GraphicsTextItem>(s_textParam());
        s_fileRead custom;
        custom.filePath = path;
        // These rows never reach the file, so the loaded entry has none.
        custom.rows = {QStringLiteral("kept in memory only")};
        text->getTextParam()->varTextData.customfile.insert(0, custom);
        const QByteArray saved = elementOf(*text);
        QCOMPARE(attributeOf(saved, QStringLiteral("customfile"), QStringLiteral("filePath0")).second,
                 QStringLiteral("/batch/serials.txt"));
        const auto back = loadedText(saved);
        QCOMPARE(back->getTextParam()->varTextData.customfile.value(0).filePath, path);
        QVERIFY(back->getTextParam()->varTextData.customfile.value(0).rows.isEmpty());
    }

    // Data files are read again when the element is read, never stored.
    void dataFilesAreReadAtLoad()
    {
        // Deleted with its contents when the test ends, so it has to outlive the load below, which
        // reads the file.
        QTemporaryDir dir;
        const QString present = dir.filePath(QStringLiteral("rows.txt"));
        QFile file(present);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The blank line between A and B is dropped on reading, leaving two rows.
        file.write("A\n\nB\n");
        // Closing writes out the buffered text before the loader opens the file by its path.
        file.close();
        // This file is never created. Its entry still has to be kept, with its column and with the
        // type "excel" that goes with the .csv suffix, but without rows or cells.
        const QString vanished = dir.filePath(QStringLiteral("gone.csv"));
        const auto text = loadedText(textElement(
            "", "<param><fileread len=\"2\" index0=\"1\" filePath0=\"" + present.toUtf8()
                    + "\" index1=\"2\" colomn1=\"1\" filePath1=\"" + vanished.toUtf8() + "\"/></param>"));
        const QMap<int, s_fileRead> &files = text->getTextParam()->varTextData.fileread;
        QCOMPARE(files.value(1).rows, QStringList({QStringLiteral("A"), QStringLiteral("B")}));
        QCOMPARE(files.value(1).fileType, QStringLiteral("txt"));
        QVERIFY(files.value(2).rows.isEmpty());
        QVERIFY(files.value(2).cells.isEmpty());
        QCOMPARE(files.value(2).fileType, QStringLiteral("excel"));
        QCOMPARE(files.value(2).colomn, 1);
    }

    void fontPaths_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("fontpath");
        QTest::addColumn<QString>("fontzhpath");
        QTest::addColumn<QString>("expectedFont");
        QTest::addColumn<QString>("expectedBig");
        const QString program = QCoreApplication::applicationDirPath();
        QTest::newRow("TrueType, upper-case suffix")
            << QString() << "C:/old/fonts/ttffont/Arial.TTF" << "" << program + "/fonts/ttffont/Arial.TTF"
            << program + "/fonts/shxzhfont/";
        // Windows paths are cut to the file name too: the backslashes count as separators whatever
        // the platform.
        QTest::newRow("SHX") << QString() << "D:\\fonts\\romans.shx" << "x/gbcbig.shx"
                             << program + "/fonts/shxfont/romans.shx" << program + "/fonts/shxzhfont/gbcbig.shx";
        // With no root set, a .dot font is the exception and isn't moved to the program's folder.
        // Once a root is set it goes to shxfont like other non-TrueType fonts, as the last row
        // shows.
        QTest::newRow("dot matrix keeps its path") << QString() << "/opt/dots/f7x9.dot" << ""
                                                   << "/opt/dots/f7x9.dot" << program + "/fonts/shxzhfont/";
        QTest::newRow("under a fonts root") << "/root" << "C:/a/Arial.ttf" << "C:/b/big.shx"
                                            << "/root/ttffont/Arial.ttf" << "/root/shxzhfont/big.shx";
        QTest::newRow("dot matrix under a fonts root")
            << "/root" << "/opt/dots/f7x9.dot" << "" << "/root/shxfont/f7x9.dot" << "/root/shxzhfont/";
    }

    void fontPaths()
    {
        QFETCH(QString, root);
        QFETCH(QString, fontpath);
        QFETCH(QString, fontzhpath);
        QFETCH(QString, expectedFont);
        QFETCH(QString, expectedBig);
        // Set before loading, since the paths are resolved while the element is read. An empty
        // root stands for the program's own fonts folder.
        const FontsRootScope scope(root);
        // Both paths are filled in by one call, so a "%2" inside the first could not be taken for
        // the second placeholder. They go in unescaped, so the rows can't use characters that XML
        // reserves.
        const QString param = QStringLiteral("<param type=\"2\" fontpath=\"%1\" fontzhpath=\"%2\"/>").arg(fontpath, fontzhpath);
        const auto text = loadedText(textElement("", param.toUtf8()));
        QCOMPARE(text->getTextParam()->fontpath, expectedFont);
        QCOMPARE(text->getTextParam()->fontzhpath, expectedBig);
    }

    // Counts a file claims beyond what it holds read what it holds.
    void hostileCounts_data()
    {
        QTest::addColumn<QByteArray>("param");
        QTest::addColumn<int>("parts");
        QTest::addColumn<int>("netCount");
        QTest::newRow("text list of 2^31 - 1")
            << QByteArray("<textList len=\"2147483647\" index0=\"0\" value0=\"A\"/>") << 1 << 0;
        QTest::newRow("network list of 2^31 - 1")
            << QByteArray("<netlist len=\"2147483647\" index0=\"0\" value0=\"a\"/>") << 0 << 1;
        QTest::newRow("serial list of 2^31 - 1 without entries")
            << QByteArray("<serialList len=\"2147483647\"/>") << 0 << 0;
        // A count below zero reads no entries, even though entry 0 is there.
        QTest::newRow("negative count") << QByteArray("<textList len=\"-5\" index0=\"0\" value0=\"A\"/>") << 0 << 0;
        // The count doesn't fit in 32 bits and is treated as 0, so here too the existing entry is
        // not read.
        QTest::newRow("count beyond 32 bits")
            << QByteArray("<textList len=\"99999999999\" index0=\"0\" value0=\"A\"/>") << 0 << 0;
        // Attribute names must match exactly: "index00" and "value-1" don't stand for entry 0 or
        // any other. "index2" does show an entry numbered 2, and with len="3" this gives three
        // parts.
        QTest::newRow("entry numbers not canonical")
            << QByteArray("<textList len=\"3\" index00=\"0\" value-1=\"A\" index2=\"4\"/>") << 3 << 0;
        // The device never reaches an end, so reading it to the end would not return. The entry
        // may be present, but it must have no rows.
        QTest::newRow("data file list of 2^31 - 1")
            << QByteArray("<fileread len=\"2147483647\" index0=\"1\" filePath0=\"/dev/zero\"/>") << 0 << 0;
    }

    void hostileCounts()
    {
        QFETCH(QByteArray, param);
        QFETCH(int, parts);
        QFETCH(int, netCount);
        const auto text = loadedText(textElement("", "<param>" + param + "</param>"));
        QVERIFY(text);
        QCOMPARE(text->getTextParam()->varTextData.textList.size(), parts);
        QCOMPARE(text->netCount, netCount);
        // Data files are read during loading, so the rows and cells are checked directly; the
        // counts above say nothing about them.
        for (const s_fileRead &file : std::as_const(text->getTextParam()->varTextData.fileread))
            QVERIFY(file.rows.isEmpty() && file.cells.isEmpty());
    }
};

VELTRANE_TEST(TestTextElement)
#include "tst_TextElement.moc"
