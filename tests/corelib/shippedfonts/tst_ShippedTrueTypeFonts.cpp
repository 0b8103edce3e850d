#include "../barcode/CodeMarkingSupport.h"

#include "markdata/MarkDataHeader.h"
#include "text/FontCoverage.h"
#include "text/FontFamily.h"
#include "text/GraphicsTextItem.h"
#include "text/TextParam.h"

#include <QFile>
#include <QFont>
#include <QRawFont>
#include <QSignalSpy>
#include <QStandardPaths>
#include "TestWait.h"
#include <QTextCodec>

#include "TestRegistry.h"

namespace {

const QString ChineseFontFile = QStringLiteral("wqy-microhei.ttf");
const QString ChineseFont = QStringLiteral(TEST_BINARY_DIR "/fonts/ttffont/") + ChineseFontFile;

// Every character of GB2312's two levels of Chinese, the set Chinese
// software has drawn since 1980, and printable ASCII.
QString commonChinese()
{
    QString text;
    for (char c = ' '; c <= '~'; ++c)
        text += QLatin1Char(c);
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    for (int row = 0xB0; row <= 0xF7; ++row) {
        // Row 0xD7 ends five short.
        const int last = row == 0xD7 ? 0xF9 : 0xFE;
        for (int column = 0xA1; column <= last; ++column) {
            const char bytes[2] = {char(row), char(column)};
            text += gbk->toUnicode(bytes, 2);
        }
    }
    return text;
}

// Outlines of the character in the font file itself, without the fallback
// fonts Qt would fill in from.
int contoursInFile(const QRawFont &font, const QString &character)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(character);
    if (glyphs.size() != 1 || glyphs.first() == 0)
        return 0;
    return int(font.pathForGlyph(glyphs.first()).toSubpathPolygons().size());
}

} // namespace

// The TrueType font with Chinese that the build ships beside the program.
class TestShippedTrueTypeFonts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        if (!QFile::exists(QStringLiteral("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")))
            QSKIP("fonts-wqy-microhei is not installed: no Chinese TrueType font is shipped");
        QVERIFY2(QFile::exists(ChineseFont), qPrintable(ChineseFont));
    }

    // Shipped as a collection under ".ttf": its first face, the
    // proportional one, is what a text gets.
    void chineseFontHoldsCommonChinese()
    {
        QCOMPARE(fontFamilyForFile(ChineseFont), QStringLiteral("WenQuanYi Micro Hei"));
        const QString text = commonChinese();
        QCOMPARE(text.size(), 95 + 6763);
        QCOMPARE(FontCoverage::missingTrueType(QFont(fontFamilyForFile(ChineseFont)), text), QString());
    }

    // "张三,经理" reaches the job whole: every outline of every glyph of the
    // font file is marked, one line each.
    void chineseTextMarksWhole()
    {
        const QString text = QStringLiteral("张三,经理");
        const QRawFont file(ChineseFont, 100);
        QVERIFY(file.isValid());
        QList<int> contours;
        for (const QChar c : text) {
            contours.append(contoursInFile(file, QString(c)));
            QVERIFY2(contours.last() > 0, qPrintable(QString(c)));
        }

        FacadeTest::Canvas c;
        c.facade->setGlobaDevParam(FacadeTest::flatDevice());
        c.facade->setTTFFonts({ChineseFontFile});
        QSignalSpy added(c.facade.get(), &Quarvel::itemAdded);
        c.facade->addTextToScene(text);
        QCOMPARE(added.count(), 1);
        QGraphicsItem *item = added.first().first().value<QGraphicsItem *>();
        s_textParam *param = c.facade->getTextParam(item);
        param->type = 1;
        param->fontpath = ChineseFontFile;
        c.facade->setTextParam(item, param);
        fillParam outline = c.facade->getItemPropety(item).fill;
        outline.enableOutline = true;
        outline.enableFill = false;
        c.facade->setFillParam(item, outline, true, 1);
        QVERIFY(c.facade->missingCharacters({item}).isEmpty());

        // The text's own outlines, character by character, are the file's.
        auto *shape = static_cast<GraphicsTextItem *>(item);
        const QList<QList<QPolygonF>> built = shape->getCharPolygons();
        QCOMPARE(built.size(), text.size());
        for (qsizetype i = 0; i < built.size(); ++i)
            QVERIFY2(built.at(i).size() == contours.at(i),
                     qPrintable(QStringLiteral("%1: %2 outlines, the font has %3")
                                    .arg(text.at(i))
                                    .arg(built.at(i).size())
                                    .arg(contours.at(i))));

        QSignalSpy finished(c.facade.get(), &Quarvel::genMDataFinish);
        c.facade->genMarkData(CodeMarking::flatParams(), {item}, true);
        QVERIFY(finished.wait(20000));
        // Each outline is one line: a jump to its start, then marked moves.
        int lines = 0;
        QString previous;
        for (const CodeMarking::Stroke &stroke :
             CodeMarking::strokes(c.facade->getMarkData().mid(MarkDataHeader::BlockSize))) {
            if (stroke.op == QLatin1String("MOVE") && previous == QLatin1String("JUMP"))
                ++lines;
            previous = stroke.op;
        }
        int expected = 0;
        for (int n : std::as_const(contours))
            expected += n;
        QCOMPARE(lines, expected);
    }
};

VELTRANE_TEST(TestShippedTrueTypeFonts)
#include "tst_ShippedTrueTypeFonts.moc"
