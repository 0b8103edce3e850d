/*
 * Checks that FontCoverage names the characters of a text that a font can't draw, for TrueType,
 * SHX and dot-matrix fonts. initTestCase writes small font files whose contents are known exactly,
 * and the rows of missingCharacters pair them with texts and the characters expected to be
 * lacking. The kind column picks which of the three lookups runs. A last test covers the font
 * names put together for display, which needs no files at all.
 */
#include "ShxFixtures.h"
#include "text/FontCoverage.h"
#include "text/FontFamily.h"

#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include "TestWait.h"

#include "TestRegistry.h"

using namespace ShxFixtures;

namespace {

// A system font, not one made here; initTestCase fails if it isn't installed.
const QString DejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

// One stroke: enough for a glyph to be there.
const QByteArray Stroke("\x01\x14", 2);

// GBK codes of the characters the big font below holds or lacks.
constexpr int GbkZhang = 0xD5C5; // 张
constexpr int GbkZhong = 0xD6D0; // 中

// Where an HZK16 file keeps a GB2312 character (rows from 0xA1).
qint64 hzk16Index(int gbk)
{
    // Both bytes must be 0xA1 or more. For 0xD5C5 the row is 52 and the column 36, so the index is
    // 52 * 94 + 36 = 4924.
    return qint64((gbk >> 8) - 0xA1) * 94 + ((gbk & 0xFF) - 0xA1);
}

} // namespace

// Which characters a font lacks, for each kind of font a text or a code's
// line can be drawn in; tiny fonts made here hold exactly the glyphs each
// case needs.
class TestFontCoverage : public QObject
{
    Q_OBJECT
private:
    // Absolute names pass through unchanged; others are taken to be in the temporary folder.
    QString path(const QString &name) const { return name.startsWith(u'/') ? name : m_dir.filePath(name); }

    bool writeFont(const QString &name, const QByteArray &bytes) const { return writeFile(path(name), bytes); }

    // A zero-filled dot-matrix file with every byte of the given glyphs set.
    bool writeDotFont(const QString &name, qint64 glyphs, int glyphSize, const QList<qint64> &inked) const
    {
        QByteArray bytes(glyphs * glyphSize, '\0');
        // Fills whole cells, as these tests only ask whether a cell has ink, not what shape it
        // shows. Each index must be below glyphs.
        for (qint64 index : inked)
            bytes.replace(index * glyphSize, glyphSize, QByteArray(glyphSize, char(0xFF)));
        return writeFile(path(name), bytes);
    }

private slots:
    void initTestCase()
    {
        // If a check fails in here, Qt Test runs none of the tests, so a font that couldn't be
        // written isn't mistaken for wrong coverage.
        QVERIFY(m_dir.isValid());
        QVERIFY(QFile::exists(DejaVu));
        // Letters and a space in the normal font; in the big font, 张 of the
        // GBK lead bytes' range.
        QVERIFY(writeFont("normal.shx",
                          unifont(4, 0, {{'A', Stroke}, {'B', Stroke}, {' ', QByteArray("\x08\x04\x00", 3)}})));
        // The same character is keyed by its GBK code here and by its UTF-16 unit 0x5F20 in the
        // Unicode big font below, so a lookup with the wrong code finds nothing.
        QVERIFY(writeFont("big.shx", bigfont(4, {{0x81, 0xFE}}, {{GbkZhang, Stroke}})));
        // A Unicode big font keyed by UTF-16 units: 张 only.
        QVERIFY(writeFont("unicode-big.shx", unifont(4, 0, {{0x5F20, Stroke}})));
        // Vietnamese fonts put their letters at the codes of the mapping:
        // Â at 33, Ê at 35; only Â is here.
        QVERIFY(writeFont("vietnam.shx", unifont(4, 0, {{33, Stroke}})));
        // 张 inked, 三 (before it) blank, 中 beyond the file's end.
        QVERIFY(writeDotFont("HZK16", hzk16Index(GbkZhang) + 1, 32, {hzk16Index(GbkZhang)}));
        // The file ends right after index 4924, and this makes sure the second character, at 5029,
        // really lies past that end.
        QVERIFY(hzk16Index(GbkZhong) > hzk16Index(GbkZhang));
        // 8 x 16 cells from the space on: 'A' inked.
        QVERIFY(writeDotFont("ASC16_8", 96, 16, {'A' - 32}));
        QVERIFY(writeDotFont("57DOT", 96, 5, {'A' - 32}));
        // Same bytes as ASC16_8 under another name, so a different answer for the two can only
        // come from the name.
        QVERIFY(writeDotFont("plain.bin", 96, 16, {'A' - 32}));
    }

    void missingCharacters_data()
    {
        // Qt Test turns plain literals into QString by reading them as UTF-8, so the rows can use
        // them for these columns and the source has to stay UTF-8.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("bigFont");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lacking");

        QTest::newRow("TrueType, Latin whole") << "ttf" << DejaVu << ""
                                               << "Hello, World! 42"
                                               << "";
        // The comma isn't listed, as this font has it. The result keeps the order in which
        // characters first appear in the text.
        QTest::newRow("TrueType without Chinese") << "ttf" << DejaVu << ""
                                                  << "张三,经理"
                                                  << "张三经理";
        // Both Chinese characters occur twice and are listed once; the line break, the tab and the
        // wide space are left out although they have no ink.
        QTest::newRow("TrueType, each lacking character once, lines and spaces never") << "ttf" << DejaVu << ""
                                                                                       << "经理 A\n经理\t　"
                                                                                       << "经理";
        // This letter takes two UTF-16 units, a surrogate pair. Looked up as one character it is
        // in the font.
        QTest::newRow("TrueType beyond the basic plane, whole") << "ttf" << DejaVu << ""
                                                                << "𝔸1"
                                                                << "";
        // Laid out unit by unit, each half of the pair is looked up alone and neither has a glyph.
        // The result still names the whole character, not its halves.
        QTest::newRow("TrueType beyond the basic plane, laid out by UTF-16 unit") << "ttf-units" << DejaVu << ""
                                                                                  << "𝔸1"
                                                                                  << "𝔸";
        QTest::newRow("TrueType file that is not there: Qt's own family draws Latin")
            << "ttf" << m_dir.filePath("gone.ttf") << ""
            << "ABC"
            << "";

        // The space has a glyph of its own in normal.shx, so nothing is lacking here.
        QTest::newRow("SHX normal font") << "shx"
                                         << "normal.shx"
                                         << "big.shx"
                                         << "AB A"
                                         << "";
        QTest::newRow("SHX letter the normal font lacks") << "shx"
                                                          << "normal.shx"
                                                          << "big.shx"
                                                          << "ABCD"
                                                          << "CD";
        QTest::newRow("SHX GBK character in the big font") << "shx"
                                                           << "normal.shx"
                                                           << "big.shx"
                                                           << "张A"
                                                           << "";
        // Neither font holds the comma, so unlike in the TrueType row it is listed.
        QTest::newRow("SHX GBK character the big font lacks") << "shx"
                                                              << "normal.shx"
                                                              << "big.shx"
                                                              << "张三,经理"
                                                              << "三,经理";
        // An empty big font leaves just normal.shx, which has no glyph for the second character.
        QTest::newRow("SHX without a big font") << "shx"
                                                << "normal.shx"
                                                << ""
                                                << "A张"
                                                << "张";
        // Without a GBK code there is nothing to look up in this big font, so the character counts
        // as lacking.
        QTest::newRow("SHX character GBK cannot encode") << "shx"
                                                         << "normal.shx"
                                                         << "big.shx"
                                                         << "张한"
                                                         << "한";
        QTest::newRow("SHX Unicode big font") << "shx"
                                              << "normal.shx"
                                              << "unicode-big.shx"
                                              << "张三"
                                              << "三";
        // The letters are looked up at their mapped codes 33 and 35, not at their Unicode values;
        // the file has a glyph at 33 alone.
        QTest::newRow("SHX Vietnamese font") << "shx"
                                             << "vietnam.shx"
                                             << ""
                                             << "ÂÊ"
                                             << "Ê";
        // A missing SHX file lacks what is asked of it, while a missing TrueType file above falls
        // back to another family.
        QTest::newRow("SHX font file that is not there") << "shx"
                                                         << "gone.shx"
                                                         << ""
                                                         << "A"
                                                         << "A";

        QTest::newRow("HZK16 inked cell") << "dot"
                                          << "HZK16"
                                          << ""
                                          << "张"
                                          << "";
        // Three ways to be lacking: the first character is at 39 * 94 + 92 = 3758, inside the file
        // but blank; the second is past its end; the last has no GBK code. The third has ink and
        // is left out.
        QTest::newRow("HZK16 blank cell, cell past the end, not in GBK") << "dot"
                                                                         << "HZK16"
                                                                         << ""
                                                                         << "三中张한"
                                                                         << "三中한";
        // B has a cell, but a blank one, and is reported; the space is just as blank and isn't.
        QTest::newRow("ASC cells") << "dot"
                                   << "ASC16_8"
                                   << ""
                                   << "AB A"
                                   << "B";
        QTest::newRow("ASC has no Chinese") << "dot"
                                            << "ASC16_8"
                                            << ""
                                            << "张"
                                            << "张";
        // The cell for A has ink, yet the letter is reported, in line with DotMatrixFont, which
        // draws nothing from such a file.
        QTest::newRow("57DOT files draw nothing") << "dot"
                                                  << "57DOT"
                                                  << ""
                                                  << "A"
                                                  << "A";
        QTest::newRow("dot-matrix file of no known kind") << "dot"
                                                          << "plain.bin"
                                                          << ""
                                                          << "A"
                                                          << "A";
    }
    void missingCharacters()
    {
        QFETCH(QString, kind);
        QFETCH(QString, font);
        QFETCH(QString, bigFont);
        QFETCH(QString, text);
        QFETCH(QString, lacking);
        QString found;
        // Matches both TrueType kinds; the full name then decides whether characters are looked up
        // whole or by UTF-16 unit.
        if (kind.startsWith(QLatin1String("ttf"))) {
            found =
                FontCoverage::missingTrueType(QFont(fontFamilyForFile(font)), text,
                                              kind == QLatin1String("ttf-units") ? FontCoverage::Drawing::ByUtf16Unit
                                                                                 : FontCoverage::Drawing::ByCharacter);
        } else if (kind == QLatin1String("shx")) {
            // An empty big font name has to stay empty: path() would turn it into the temporary
            // folder itself.
            found = FontCoverage::missingShx(path(font), bigFont.isEmpty() ? QString() : path(bigFont), text);
        } else {
            // The remaining kind is "dot".
            found = FontCoverage::missingDotMatrix(path(font), text);
        }
        // Order counts as well as content, since the two strings are compared as they are.
        QCOMPARE(found, lacking);
    }

    void fontNames_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("bigFont");
        QTest::addColumn<QString>("names");
        // An empty big font adds neither a name nor a comma.
        QTest::newRow("one font") << "/x/fonts/ttffont/wqy-microhei.ttf"
                                  << ""
                                  << "wqy-microhei.ttf";
        QTest::newRow("normal and big font") << "/x/shxfont/romans.shx"
                                             << "/x/shxzhfont/gbcbig.shx"
                                             << "romans.shx, gbcbig.shx";
        // A path that ends in a slash has no file name, so it is treated like an empty one.
        QTest::newRow("no big font: its bare folder") << "/x/shxfont/romans.shx"
                                                      << "/x/shxzhfont/"
                                                      << "romans.shx";
        // The folders differ, but the names shown would be the same, so one is dropped. The first
        // path also shows that a backslash ends a folder name on every platform.
        QTest::newRow("the same file twice") << "C:\\f\\a.shx"
                                             << "/x/a.shx"
                                             << "a.shx";
    }
    void fontNames()
    {
        QFETCH(QString, font);
        QFETCH(QString, bigFont);
        QFETCH(QString, names);
        QCOMPARE(FontCoverage::fontNames(font, bigFont), names);
    }

private:
    QTemporaryDir m_dir;
};

VELTRANE_TEST(TestFontCoverage)
#include "tst_FontCoverage.moc"
