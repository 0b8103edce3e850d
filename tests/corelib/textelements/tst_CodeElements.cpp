/*
 * Writes barcode and 2D code shapes to their project elements, reads them back and checks both
 * directions. Two builders fill a shape's record with distinctive values, and the golden tests
 * compare its XML lines with a stored expected file, then load the same element and write it
 * again. Other tests hand written-out XML to the loader and look at the record, counters, position
 * and font paths that result. Many cases cover both kinds through a "qr" column, which picks the
 * builder or the loader. Where a fonts root matters, its FontsRootScope is created before the
 * shape is written or read, because font paths are resolved against that root.
 */
#include "TextElementsSupport.h"

#include "codes/GraphicsBarcode.h"
#include "codes/GraphicsQRcode.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include "TestWait.h"

#include "ExpectedFile.h"
#include "TestRegistry.h"

using namespace TextElementsTest;

namespace {

// Both builders share this text record. Its font files lie in the shxfont and shxzhfont folders of
// "/golden-fonts", the root set by the golden tests, so resolving the paths on load gives the same
// strings back and the round trip can compare them.
s_codeTextParam filledCodeText()
{
    s_codeTextParam t;
    t.type = 2;
    t.size = 250;
    t.width = 0; // measured by the build
    t.height = 0;
    t.fontpath = QStringLiteral("/golden-fonts/shxfont/dots7x9.dot");
    t.fontzhpath = QStringLiteral("/golden-fonts/shxzhfont/gbcbig.shx");
    t.width_ratio = 0.9;
    t.col_margin = 1.5;
    t.enableText = true;
    t.x_offset = 12.5;
    t.y_offset = -3;
    return t;
}

// The item starts from an empty record and is then edited in place through the pointer it hands
// out. No rebuild is called here after the edits. The caller owns the result.
std::unique_ptr<GraphicsBarcode> filledBarcode()
{
    auto code = std::make_unique<GraphicsBarcode>(s_barCodeParam());
    setCommonState(*code);
    s_barCodeParam &p = *code->getBarCodeParam();
    // Holds <, &, > and double quotes, which have to be escaped in an XML attribute, so the text
    // comparison after loading also covers the escaping.
    p.text = QStringLiteral("ABC-<&>\"1234\"");
    p.type = 3;
    p.bartype = 20; // Code 128
    // Has more than six significant digits on purpose of the number tests: it is written as
    // 1.23457e+06, which reads back as 1234570 and is written the same way again. The round trip
    // therefore compares written lines, not the records' numbers.
    p.width = 1234567.5;
    p.height = 12.3456789;
    p.LRWidth = 60;
    p.TBWidth = 20;
    p.bothWhite = 0.3;
    p.reverse = true;
    p.varText = filledVarText();
    p.textParam = filledCodeText();
    return code;
}

std::unique_ptr<GraphicsQRcode> filledQrCode()
{
    auto code = std::make_unique<GraphicsQRcode>(qrCodeParam());
    setCommonState(*code);
    qrCodeParam &p = *code->getQrCodeParam();
    // Besides the characters that need escaping, this holds a line break. An XML reader turns a
    // raw line break in an attribute into a space, so the text comes back equal only when the
    // break is written as a character reference.
    p.text = QStringLiteral("https://example.com/?a=1&b=<2>\nline");
    p.type = 1;
    p.version = 4;
    p.level = 2;
    p.width = 1500;
    p.height = 12.3456789;
    p.bothWhite = 0.5;
    p.LRWidth = 30;
    p.TBWidth = 35;
    p.bGS1 = true;
    p.header = QStringLiteral("HDR");
    p.reverse = true;
    p.varText = filledVarText();
    p.textParam = filledCodeText();
    return code;
}

// The build measures the human-readable text: those two values are not
// what was read.
QStringList withoutMeasuredText(QStringList lines)
{
    // The list is taken by value, so the caller's lines stay whole. The "=" in the pattern
    // matters: "/textParam@width_ratio=" is kept and still compared, and so is the "width" of
    // "param" itself.
    lines.removeIf([](const QString &line) {
        return line.contains(QLatin1String("/textParam@width=")) || line.contains(QLatin1String("/textParam@height="));
    });
    return lines;
}

// Neither type can be deduced from the bytes, so callers name both: the shape to create and the
// record it is constructed from.
template <typename Shape, typename Record>
std::unique_ptr<Shape> loadedCode(const QByteArray &element)
{
    return loaded<Shape, Record>(element);
}

} // namespace

// The "barcode" and "qrcode" elements of the project document.
class TestCodeElements : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other tests and sends QStandardPaths to its test locations, so the
    // tests don't touch the user's own data folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The expected file pins the written form, which the round trip alone could not do, since a
    // writer and a reader changed in the same way would still agree. The round trip then shows
    // that what was written is also read. Both sides pass through the same two filters, which drop
    // the placement that isn't read back and the text size that is measured anew.
    void barcodeGoldenAndRoundTrip()
    {
        // Needed for the reading as well as the writing: without a root, gbcbig.shx would come
        // back under the program's own fonts/shxzhfont folder and the lines would differ.
        const FontsRootScope root(QStringLiteral("/golden-fonts"));
        const auto code = filledBarcode();
        const QStringList lines = xmlLines(elementOf(*code));
        COMPARE_EXPECTED_FILE(lines, QStringLiteral("barcode-element"));
        const auto back = loadedCode<GraphicsBarcode, s_barCodeParam>(elementOf(*code));
        QVERIFY(back);
        QCOMPARE(withoutMeasuredText(withoutUnreadPlacement(xmlLines(elementOf(*back)))),
                 withoutMeasuredText(withoutUnreadPlacement(lines)));
        QCOMPARE(back->serialCounter, 5);
        // This count follows from the network list that was read. The "m_netCounts" property is
        // ignored on loading, as the "network count" row of flagsAndCounters shows.
        QCOMPARE(back->netCount, 2);
        QCOMPARE(back->getBarCodeParam()->text, code->getBarCodeParam()->text);
    }

    // Takes the same steps as the barcode test with the 2D record, which adds values such as
    // "version", "level", "header" and "bGS1" to what must survive.
    void qrCodeGoldenAndRoundTrip()
    {
        const FontsRootScope root(QStringLiteral("/golden-fonts"));
        const auto code = filledQrCode();
        const QStringList lines = xmlLines(elementOf(*code));
        COMPARE_EXPECTED_FILE(lines, QStringLiteral("qrcode-element"));
        const auto back = loadedCode<GraphicsQRcode, qrCodeParam>(elementOf(*code));
        QVERIFY(back);
        QCOMPARE(withoutMeasuredText(withoutUnreadPlacement(xmlLines(elementOf(*back)))),
                 withoutMeasuredText(withoutUnreadPlacement(lines)));
        QCOMPARE(back->serialCounter, 5);
        QCOMPARE(back->netCount, 2);
        QCOMPARE(back->getQrCodeParam()->text, code->getQrCodeParam()->text);
    }

    // Code elements write every number with 6 significant digits.
    void numberForms_data()
    {
        // The column "qr" chooses which builder is saved. Rows whose attribute is "order" don't
        // name a real attribute: for them "written" holds attribute names in the sequence in which
        // they should appear.
        QTest::addColumn<bool>("qr");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("written");
        // 1234567.5 has seven digits before the point, more than the six allowed, so it takes the
        // exponent form.
        QTest::newRow("large width") << false << "param" << "width" << "1.23457e+06";
        QTest::newRow("barcode height") << false << "param" << "height" << "12.3457";
        QTest::newRow("2D code height") << true << "param" << "height" << "12.3457";
        // A text element writes the same rotation in full, as 12.3456789, so the number form
        // depends on the kind of shape and not just on the attribute.
        QTest::newRow("rotation") << true << "property" << "m_rotate" << "12.3457";
        QTest::newRow("array margin") << false << "array" << "m_array_col_margin" << "123.457";
        QTest::newRow("reverse") << true << "param" << "reverse" << "1";
        // The barcode writes the data file's path before "cycle%1", the 2D code last.
        QTest::newRow("barcode data file order") << false << "fileread" << "order" << "filePath0 cycle0 colomn0";
        QTest::newRow("2D code data file order") << true << "fileread" << "order" << "cycle0 colomn0 filePath0";
    }

    void numberForms()
    {
        QFETCH(bool, qr);
        QFETCH(QString, element);
        QFETCH(QString, attribute);
        QFETCH(QString, written);
        const QByteArray saved = qr ? elementOf(*filledQrCode()) : elementOf(*filledBarcode());
        // An order can't be looked up as one value, so this branch walks the lines in document
        // order and collects the three names it knows.
        if (attribute == QLatin1String("order")) {
            QStringList order;
            for (const QString &line : xmlLines(saved)) {
                // Takes the part after the first "@" and cuts it at the first "=". A line ending
                // in "fileread@cycle0=1" gives "cycle0", and an "@" or "=" inside the value does
                // no harm.
                const QString name = line.section(QLatin1Char('@'), 1).section(QLatin1Char('='), 0, 0);
                // The element is checked along with the name, because other lists can use the same
                // attribute names; "customfile" has a "filePath0" too.
                if (line.contains(QStringLiteral("/fileread@"))
                    && (name == QLatin1String("filePath0") || name == QLatin1String("cycle0")
                        || name == QLatin1String("colomn0")))
                    order << name;
            }
            QCOMPARE(order.join(QLatin1Char(' ')), written);
            return;
        }
        const auto found = attributeOf(saved, element, attribute);
        // The flag tells a missing attribute from one that is present but empty.
        QVERIFY(found.first);
        QCOMPARE(found.second, written);
    }

    // Empty lists are still written, each with "len" and nothing else, and
    // "param" always holds its seven children.
    void emptyListsAreWritten_data()
    {
        QTest::addColumn<bool>("qr");
        QTest::newRow("barcode") << false;
        QTest::newRow("2D code") << true;
    }

    // Saves shapes whose lists hold nothing, first checking the names and order of the children of
    // "param", then that each list has a zero count. A reader can thus rely on the children being
    // there even when they are empty.
    void emptyListsAreWritten()
    {
        QFETCH(bool, qr);
        s_barCodeParam bar;
        bar.text = QStringLiteral("123");
        GraphicsBarcode barcode(bar);
        GraphicsQRcode qrcode{qrCodeParam()};
        const QByteArray saved = qr ? elementOf(qrcode) : elementOf(barcode);
        QStringList children;
        for (const QString &line : xmlLines(saved)) {
            // Picks the direct children of "param". The path "barcode/param/textList" has two
            // slashes and its third section is "textList". Lines with "@" are attributes, whose
            // values could contain slashes of their own.
            if (line.count(QLatin1Char('/')) == 2 && line.contains(QStringLiteral("/param/")) && !line.contains('@'))
                children << line.section(QLatin1Char('/'), 2);
        }
        // Comparing whole lists fixes the order as well as the names, and an eighth child would
        // fail too. "customfile" is not among them for codes.
        QCOMPARE(children, QStringList({QStringLiteral("textList"), QStringLiteral("serialList"),
                                        QStringLiteral("randList"), QStringLiteral("dateList"),
                                        QStringLiteral("fileread"), QStringLiteral("netlist"),
                                        QStringLiteral("textParam")}));
        for (const QString &line : xmlLines(saved)) {
            // The match is case-sensitive: "List@" finds textList, serialList, randList and
            // dateList, but not "netlist", which is why that one and "fileread" are named
            // separately. Any attribute besides len="0" on these elements fails the check.
            if (line.contains(QStringLiteral("List@")) || line.contains(QStringLiteral("fileread@"))
                || line.contains(QStringLiteral("netlist@")))
                QVERIFY2(line.endsWith(QStringLiteral("@len=0")), qPrintable(line));
        }
        // In the barcode row the saved bytes hold a barcode, so the 2D code is written afresh.
        // Both rows therefore read back a 2D code.
        const auto back = loadedCode<GraphicsQRcode, qrCodeParam>(qr ? saved : elementOf(qrcode));
        QVERIFY(back->getQrCodeParam()->varText.textList.isEmpty());
        QCOMPARE(back->netCount, 0);
    }

    void flagsAndCounters_data()
    {
        QTest::addColumn<bool>("qr");
        // Comes in two forms. Plain text is a set of attributes for "param". Text starting with
        // ">" first closes the start tag, then adds children, and leaves off the last ">" because
        // the test supplies it.
        QTest::addColumn<QByteArray>("param");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("expected");
        for (const bool qr : {false, true}) {
            const char *kind = qr ? "2D code" : "barcode";
            QTest::addRow("%s: reverse 1", kind) << qr << QByteArray("reverse=\"1\"") << "reverse" << "1";
            // A flag is not limited to 0 and 1 when read: 2 counts as set and comes out as 1.
            QTest::addRow("%s: reverse 2", kind) << qr << QByteArray("reverse=\"2\"") << "reverse" << "1";
            QTest::addRow("%s: reverse 0", kind) << qr << QByteArray("reverse=\"0\"") << "reverse" << "0";
            QTest::addRow("%s: reverse missing", kind) << qr << QByteArray() << "reverse" << "0";
            // The current values are 3 and 5 under the keys 1 and 4. The expected 5 is neither the
            // first entry's value nor the sum, 8.
            QTest::addRow("%s: serial counter", kind)
                << qr
                << QByteArray("><serialList len=\"2\" index0=\"1\" cur_time0=\"3\" index1=\"4\" cur_time1=\"5\"/")
                << "serialCounter" << "5";
            QTest::addRow("%s: network count", kind)
                << qr << QByteArray("><netlist len=\"2\" index0=\"0\" value0=\"x\" index1=\"1\" value1=\"y\"/")
                << "netCount" << "2";
            // Puts "textParam" before "textList", the reverse of the written order, so children
            // have to be recognised by name and not by position.
            QTest::addRow("%s: children out of order", kind)
                << qr << QByteArray("><textParam size=\"77\"/><textList len=\"1\" index0=\"0\" value0=\"Q\"/")
                << "size,parts" << "77,1";
            // The text element reads "customfile", the code elements don't: the list stays empty
            // although the file names one entry.
            QTest::addRow("%s: custom files are not read", kind)
                << qr << QByteArray("><customfile len=\"1\" index0=\"0\" filePath0=\"/a.txt\"/") << "customFiles"
                << "0";
        }
        QTest::newRow("2D code: GS1 1") << true << QByteArray("bGS1=\"1\"") << "gs1" << "1";
        QTest::newRow("2D code: GS1 missing") << true << QByteArray() << "gs1" << "0";
    }

    void flagsAndCounters()
    {
        QFETCH(bool, qr);
        QFETCH(QByteArray, param);
        QFETCH(QString, check);
        QFETCH(QString, expected);
        const QByteArray name = qr ? "qrcode" : "barcode";
        // "param" is left open when the case adds children.
        const QByteArray paramElement = param.startsWith('>')
                                            ? "<param text=\"12345\"" + param + "></param>"
                                            : "<param text=\"12345\" " + param + "/>";
        // Position and "m_netCounts" are the same in each row. The property says 7 while the
        // expected network counts differ, so a reader that took it over would fail.
        const QByteArray element = "<" + name + " x=\"5\" y=\"6\"><property m_netCounts=\"7\"/>" + paramElement
                                   + "</" + name + ">";
        s_varTextData varText;
        s_codeTextParam textParam;
        bool reverse = false;
        bool gs1 = false;
        // Borrows the shape from one of the two owners below. They are declared outside the
        // branches so that the shape is still alive when its counters and position are compared.
        GraphicsItem *item = nullptr;
        std::unique_ptr<GraphicsBarcode> barcode;
        std::unique_ptr<GraphicsQRcode> qrcode;
        if (qr) {
            qrcode = loadedCode<GraphicsQRcode, qrCodeParam>(element);
            QVERIFY(qrcode);
            varText = qrcode->getQrCodeParam()->varText;
            textParam = qrcode->getQrCodeParam()->textParam;
            reverse = qrcode->getQrCodeParam()->reverse;
            gs1 = qrcode->getQrCodeParam()->bGS1;
            item = qrcode.get();
        } else {
            barcode = loadedCode<GraphicsBarcode, s_barCodeParam>(element);
            QVERIFY(barcode);
            varText = barcode->getBarCodeParam()->varText;
            textParam = barcode->getBarCodeParam()->textParam;
            reverse = barcode->getBarCodeParam()->reverse;
            item = barcode.get();
        }
        QString actual;
        // A check name that matches no branch leaves the actual value empty, so a row with a
        // misspelt name fails instead of passing unnoticed.
        if (check == QLatin1String("reverse"))
            actual = QString::number(reverse);
        else if (check == QLatin1String("gs1"))
            actual = QString::number(gs1);
        else if (check == QLatin1String("serialCounter"))
            actual = QString::number(item->serialCounter);
        else if (check == QLatin1String("netCount"))
            actual = QString::number(item->netCount);
        else if (check == QLatin1String("size,parts"))
            actual = QStringLiteral("%1,%2").arg(textParam.size).arg(varText.textList.size());
        else if (check == QLatin1String("customFiles"))
            actual = QString::number(varText.customfile.size());
        QCOMPARE(actual, expected);
        QCOMPARE(item->pos(), QPointF(5, 6));
    }

    // Loading keeps just the file name of a stored font path and puts it in a folder chosen by
    // kind: ttffont for a .ttf suffix in either case, shxfont otherwise, shxzhfont for the big
    // font. With no root set, these folders lie under "fonts" beside the program. An empty path
    // becomes the bare folder with its closing slash.
    void fontPaths_data()
    {
        QTest::addColumn<bool>("qr");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("fontpath");
        QTest::addColumn<QString>("fontzhpath");
        QTest::addColumn<QString>("expectedFont");
        QTest::addColumn<QString>("expectedBig");
        const QString program = QCoreApplication::applicationDirPath();
        for (const bool qr : {false, true}) {
            const char *kind = qr ? "2D code" : "barcode";
            QTest::addRow("%s: TrueType", kind)
                << qr << QString() << "C:/old/fonts/ttffont/Arial.TTF" << "" << program + "/fonts/ttffont/Arial.TTF"
                << program + "/fonts/shxzhfont/";
            QTest::addRow("%s: SHX", kind) << qr << QString() << "romans.shx" << "C:/x/gbcbig.shx"
                                          << program + "/fonts/shxfont/romans.shx"
                                          << program + "/fonts/shxzhfont/gbcbig.shx";
            QTest::addRow("%s: empty", kind) << qr << QString() << "" << "" << program + "/fonts/shxfont/"
                                            << program + "/fonts/shxzhfont/";
            QTest::addRow("%s: under a fonts root", kind) << qr << "/root" << "C:/a/Arial.ttf" << "big.shx"
                                                         << "/root/ttffont/Arial.ttf" << "/root/shxzhfont/big.shx";
        }
    }

    void fontPaths()
    {
        QFETCH(bool, qr);
        QFETCH(QString, root);
        QFETCH(QString, fontpath);
        QFETCH(QString, fontzhpath);
        QFETCH(QString, expectedFont);
        QFETCH(QString, expectedBig);
        const FontsRootScope scope(root);
        const QByteArray name = qr ? "qrcode" : "barcode";
        const QByteArray element = "<" + name + "><param text=\"1\"><textParam fontpath=\"" + fontpath.toUtf8()
                                   + "\" fontzhpath=\"" + fontzhpath.toUtf8() + "\"/></param></" + name + ">";
        // The loaded shape is a temporary that is destroyed at the end of this statement, so the
        // record is copied. A reference to it would dangle in the checks below.
        const s_codeTextParam text = qr ? loadedCode<GraphicsQRcode, qrCodeParam>(element)->getQrCodeParam()->textParam
                                        : loadedCode<GraphicsBarcode, s_barCodeParam>(element)->getBarCodeParam()->textParam;
        QCOMPARE(text.fontpath, expectedFont);
        QCOMPARE(text.fontzhpath, expectedBig);
    }

    // Shows why the round-trip tests filter placement: rotation and z come back as 0 although the
    // position is restored.
    void rotateAndZAreNotReadBack()
    {
        const auto code = filledQrCode();
        const auto back = loadedCode<GraphicsQRcode, qrCodeParam>(elementOf(*code));
        QCOMPARE(back->rotation(), 0.0);
        QCOMPARE(back->zValue(), 0.0);
        QCOMPARE(back->pos(), code->pos());
    }

    // Hostile values end as a shape without a symbol, never as a fault.
    void hostileElements_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::newRow("barcode without anything") << QByteArray("<barcode/>");
        QTest::newRow("2D code without anything") << QByteArray("<qrcode/>");
        QTest::newRow("unknown symbology") << QByteArray("<barcode><param text=\"1\" bartype=\"-7\"/></barcode>");
        QTest::newRow("2D version out of range")
            << QByteArray("<qrcode><param text=\"1\" version=\"99999\" level=\"-3\" type=\"9\"/></qrcode>");
        QTest::newRow("non-finite sizes")
            << QByteArray("<qrcode><param text=\"1\" width=\"nan\" height=\"inf\" LRWidth=\"-inf\"/></qrcode>");
        // 2147483647 is the largest signed 32-bit number. The lists hold one entry at most, so the
        // count can't be used to decide how much to allocate or how long to loop.
        QTest::newRow("huge list counts")
            << QByteArray("<barcode><param text=\"1\"><textList len=\"2147483647\"/><netlist len=\"2147483647\"/>"
                          "<dateList len=\"2147483647\" index0=\"1\" date0=\"99999999999\"/></param></barcode>");
        // Children repeat the names of their parents, so the reader has to pair each end tag with
        // its own start tag. Stopping at the first "</textList>" would leave it one level too deep
        // for what follows, including "fill".
        QTest::newRow("nested param children")
            << QByteArray("<qrcode><param text=\"1\"><textList len=\"1\"><textList len=\"1\"/></textList>"
                          "<textParam><param/></textParam></param><fill/></qrcode>");
    }

    // Drives the XML reader directly instead of using loadedCode, because the reader's position
    // afterwards is part of what is checked.
    void hostileElements()
    {
        QFETCH(QByteArray, element);
        QXmlStreamReader xml(element);
        QVERIFY(xml.readNextStartElement());
        // Kept as a flag before loading, since the reader's current name changes as it moves on.
        const bool qr = xml.name() == QLatin1String("qrcode");
        std::unique_ptr<GraphicsBaseShape> shape;
        if (qr)
            shape = std::make_unique<GraphicsQRcode>(qrCodeParam());
        else
            shape = std::make_unique<GraphicsBarcode>(s_barCodeParam());
        QVERIFY(shape->loadFromXml(&xml));
        QVERIFY(!xml.hasError());
        // Loading starts on the shape's start tag and has to stop on the matching end tag. If it
        // stopped earlier or later, the next element in a document would be misread or lost.
        QVERIFY(xml.isEndElement());
        QCOMPARE(xml.name().toString(), QString::fromLatin1(qr ? "qrcode" : "barcode"));
        QVERIFY(shape->netCount >= 0);
    }
};

VELTRANE_TEST(TestCodeElements)
#include "tst_CodeElements.moc"
