/*
 * Checks which characters the facade reports as lacking from the fonts of the picked shapes. A
 * data row names shapes from a table and the report lines they must give. The test writes small
 * font files with known gaps into a temporary fonts root, builds the whole table on a canvas,
 * picks the named items in the row's order and compares the formatted report with the row. The
 * fonts are written before the shapes are built, and the names in the rows must match the table's
 * keys exactly.
 */
#include "../facade/FacadeTestSupport.h"
#include "TextTestSupport.h"

#include "ShxFixtures.h"
#include "codes/BarcodeRenderer.h"
#include "codes/GraphicsBarcode.h"
#include "codes/GraphicsQRcode.h"

#include <QStandardPaths>
#include "TestWait.h"

#include "TestRegistry.h"

using FacadeTest::Centre;

// The facade's list of texts and codes' lines holding characters their
// font lacks: every font kind a shape draws with, codes only while their
// line is shown, members of groups under their group, and nothing of a
// shape left out of the job.
class TestLackingCharacters : public QObject
{
    Q_OBJECT
private:
    // The numbers go straight into the type fields of the text and code records, so they cannot be
    // renumbered freely.
    enum Kind { Shx = 0, TrueType = 1, DotMatrix = 2 };

    static s_codeTextParam line(int type, const QString &font, const QString &bigFont = QString())
    {
        // Only the SHX lines here pass a second font; for the other kinds fontzhpath stays empty.
        // A caller that wants the line hidden clears enableText afterwards.
        s_codeTextParam t;
        t.type = type;
        t.fontpath = font;
        t.fontzhpath = bigFont;
        t.enableText = true;
        return t;
    }

    // Builds every item of the table into the canvas, by name.
    QMap<QString, QGraphicsItem *> buildItems(FacadeTest::Canvas &c, const TextTest::FontsRoot &root)
    {
        QMap<QString, QGraphicsItem *> items;
        auto add = [&](const QString &name, QGraphicsItem *item) {
            // An item that already has a scene is not added again. The scene owns what it is
            // given, so the map holds plain pointers that nobody here deletes.
            if (!item->scene())
                c.scene->addItem(item);
            item->setPos(Centre);
            items.insert(name, item);
            return item;
        };
        auto text = [&](int kind, const QString &font, const QString &bigFont, const QString &content) {
            // trueType() supplies the remaining values, such as size 300; the kind and both fonts
            // are then overwritten, so one helper serves all three font kinds.
            s_textParam p = TextTest::trueType(root.ttf(), content);
            p.type = kind;
            p.fontpath = font;
            p.fontzhpath = bigFont;
            auto *item = new GraphicsTextItem(p);
            item->setTextParam(p);
            return item;
        };
        auto barcode = [](int symbology, const QString &content, const s_codeTextParam &t) {
            s_barCodeParam p;
            p.bartype = symbology;
            p.text = content;
            p.textParam = t;
            auto *item = new GraphicsBarcode(p);
            item->setBarCodeParam(p);
            return item;
        };
        auto qrcode = [](const QString &content, const s_codeTextParam &t) {
            qrCodeParam p;
            p.text = content;
            p.textParam = t;
            auto *item = new GraphicsQRcode(p);
            item->setQrCodeParam(p);
            return item;
        };
        add("rectangle", c.addRectangle(Centre));
        add("TrueType Latin", text(TrueType, root.ttf(), {}, "HELLO"));
        add("TrueType Chinese", text(TrueType, root.ttf(), {}, "张三,经理"));
        add("SHX Chinese", text(Shx, "normal.shx", "big.shx", "张三"));
        add("dot-matrix Chinese", text(DotMatrix, "HZK16", {}, "张三"));
        GraphicsItem *left = text(TrueType, root.ttf(), {}, "经理");
        // With print left on, this text would be reported: the same two characters are listed as
        // lacking for "TrueType Chinese", which uses the same font.
        left->print = false;
        add("left out of the job", left);
        add("barcode, SHX line", barcode(BarcodeRenderer::Code128, "ABC", line(Shx, "normal.shx")));
        // The font is given by file name alone, while the TrueType texts get the full path. The
        // report shows just the file name either way.
        add("barcode, TrueType line", barcode(BarcodeRenderer::Code128, "ABC", line(TrueType, "DejaVuSans.ttf")));
        // Same font and content as the shown SHX line, which lacks C, so enableText alone accounts
        // for the empty report.
        s_codeTextParam hidden = line(Shx, "normal.shx");
        hidden.enableText = false;
        add("barcode, line hidden", barcode(BarcodeRenderer::Code128, "ABC", hidden));
        add("EAN, SHX digits", barcode(BarcodeRenderer::EanX, "123456789012", line(Shx, "normal.shx")));
        add("2D code, TrueType line", qrcode("张三,经理", line(TrueType, "DejaVuSans.ttf")));
        add("2D code, SHX line", qrcode("张三", line(Shx, "normal.shx", "big.shx")));
        s_codeTextParam qrHidden = line(TrueType, "DejaVuSans.ttf");
        qrHidden.enableText = false;
        add("2D code, line hidden", qrcode("张三", qrHidden));
        // The group enters the map directly, since add() would also move it to Centre. Its
        // rectangle member has no text and must add nothing to the report.
        auto *group = new GraphicsItemGroup;
        c.scene->addItem(group);
        group->addMembers(
            QList<QGraphicsItem *>{c.addRectangle(Centre + QPointF(2000, 0)), text(TrueType, root.ttf(), {}, "理")});
        items.insert("group", group);
        return items;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void missingCharacters_data()
    {
        QTest::addColumn<QStringList>("picked");
        // Per listed shape: its place among the picked, its text, the
        // lacking characters, the fonts.
        QTest::addColumn<QStringList>("expected");
        // The canvas still holds texts with lacking characters, so this row shows that an empty
        // pick is not read as "everything".
        QTest::newRow("nothing picked") << QStringList{} << QStringList{};
        QTest::newRow("fonts that hold every character")
            << QStringList{"rectangle", "TrueType Latin", "barcode, TrueType line"} << QStringList{};
        // Places count from 0 among the picked items, so the text after the rectangle is 1. The
        // comma is not listed because DejaVu Sans has it.
        QTest::newRow("TrueType text") << QStringList{"rectangle", "TrueType Chinese"}
                                       << QStringList{"1 张三,经理: 张三经理 (DejaVuSans.ttf)"};
        // 张 is found in big.shx and 三 in neither file, so 三 alone is listed, with both fonts
        // named.
        QTest::newRow("SHX text, normal and big font")
            << QStringList{"SHX Chinese"} << QStringList{"0 张三: 三 (normal.shx, big.shx)"};
        QTest::newRow("dot-matrix text") << QStringList{"dot-matrix Chinese"} << QStringList{"0 张三: 三 (HZK16)"};
        QTest::newRow("a text left out of the job") << QStringList{"left out of the job"} << QStringList{};
        // normal.shx draws only A and B, hence C. The hidden line at place 1 gives no entry but
        // still counts, so the EAN is 2. Its digits are listed once each, in order of first
        // appearance: 123456789012 gives 1234567890.
        QTest::newRow("barcode lines") << QStringList{"barcode, SHX line", "barcode, line hidden", "EAN, SHX digits"}
                                       << QStringList{"0 ABC: C (normal.shx)",
                                                      "2 123456789012: 1234567890 (normal.shx)"};
        QTest::newRow("2D code lines") << QStringList{"2D code, line hidden", "2D code, TrueType line",
                                                      "2D code, SHX line"}
                                       << QStringList{"1 张三,经理: 张三经理 (DejaVuSans.ttf)",
                                                      "2 张三: 三 (normal.shx, big.shx)"};
        // The place is that of the group, while the text and its lacking character come from the
        // member inside it.
        QTest::newRow("a member of a group, under its group")
            << QStringList{"TrueType Latin", "group"} << QStringList{"1 理: 理 (DejaVuSans.ttf)"};
    }
    void missingCharacters()
    {
        QFETCH(QStringList, picked);
        QFETCH(QStringList, expected);
        // The canvas first: it resets the fonts root the fonts are put in.
        FacadeTest::Canvas c;
        TextTest::FontsRoot root;
        QVERIFY(root.ready());
        // One stroke per glyph: A and B, and 张 in the big font.
        const QByteArray stroke("\x01\x14", 2);
        QVERIFY(
            ShxFixtures::writeFile(root.shx("normal.shx"), ShxFixtures::unifont(4, 0, {{'A', stroke}, {'B', stroke}})));
        QVERIFY(ShxFixtures::writeFile(root.dir.filePath("shxzhfont/big.shx"),
                                       ShxFixtures::bigfont(4, {{0x81, 0xFE}}, {{0xD5C5, stroke}})));
        // HZK16 with 张 (row 0xD5, column 0xC5) inked and 三 before it blank.
        const qint64 zhang = qint64(0xD5 - 0xA1) * 94 + (0xC5 - 0xA1);
        // A glyph takes 32 bytes and a row holds 94 glyphs. 张 has index 52 * 94 + 36 = 4924, so
        // 157568 zero bytes come first. 三 (0xC8, 0xFD) has index 39 * 94 + 92 = 3758 and falls
        // among them; a blank glyph counts as lacking.
        QVERIFY(ShxFixtures::writeFile(root.shx("HZK16"), QByteArray(zhang * 32, '\0') + QByteArray(32, char(0xFF))));
        const QMap<QString, QGraphicsItem *> items = buildItems(c, root);

        QList<QGraphicsItem *> asked;
        // value() returns a null pointer for an unknown name, so a misspelt name in a row is not
        // caught at this point.
        for (const QString &name : std::as_const(picked))
            asked.append(items.value(name));
        QStringList found;
        // The three strings go through a single arg() call, so a percent sign in a text is not
        // taken for a place marker.
        for (const s_missingCharacters &m : c.facade->missingCharacters(asked))
            found << QStringLiteral("%1 %2: %3 (%4)").arg(m.item).arg(m.text, m.characters, m.fonts);
        QCOMPARE(found, expected);
    }
};

VELTRANE_TEST(TestLackingCharacters)
#include "tst_LackingCharacters.moc"
