/*
 * Compares the shipped SHX fonts with the Hershey stroke data they should reproduce, at three
 * levels: single glyphs drawn by ShxFont, a line drawn by ShxTextRenderer, and the marking job
 * generated through the facade. initTestCase reads the roman and Japanese glyph lists first, and
 * the font tests index into these shared lists. Expected strokes are shifted to the left bearing
 * and flipped about a baseline, then both sides become sorted segments that are compared exactly.
 * The job test compares total length and extent instead, because its coordinates are in scaled
 * words. A separate table feeds the Hershey parser good and damaged records.
 */
#include "../facade/FacadeTestSupport.h"

#include "HersheyFont.h"
#include "HersheyJapaneseTable.h"
#include "ShippedShxFonts.h"

#include "canvas/items/CanvasItemCast.h"
#include "markdata/MarkDataHeader.h"
#include "markdata/MarkWordDecoder.h"
#include "text/GraphicsTextItem.h"
#include "text/IGlyphCallback.h"
#include "text/ShxFont.h"
#include "text/ShxTextRenderer.h"
#include "text/TextParam.h"
#include "text/WidthGlyphCallback.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextCodec>
#include "TestWait.h"

#include "TestRegistry.h"

#include <algorithm>
#include <cmath>

namespace {

const QString ShippedFonts = QStringLiteral(TEST_BINARY_DIR "/fonts");

QString smallFontPath()
{
    return ShippedFonts + QStringLiteral("/shxfont/") + QLatin1String(ShippedShxFonts::SmallFontFile);
}

QString bigFontPath()
{
    return ShippedFonts + QStringLiteral("/shxzhfont/") + QLatin1String(ShippedShxFonts::BigFontFile);
}

// Every polyline of two or more points, and where the pen ended.
struct RecordedGlyph : IGlyphCallback
{
    void beginPolyline(int) override { polylines.append(QList<QPointF>()); }
    void addPoint(double x, double y) override
    {
        // A point that arrives before any beginPolyline opens a polyline itself, since last() on
        // an empty list is invalid.
        if (polylines.isEmpty())
            polylines.append(QList<QPointF>());
        polylines.last().append(QPointF(x, y));
    }
    void endPolyline() override {}

    QList<QList<QPointF>> polylines;
};

// Segments without direction, sorted, so that strokes joined end to end or
// drawn the other way compare equal.
using Segment = std::pair<std::pair<double, double>, std::pair<double, double>>;

// Splits each polyline into its consecutive point pairs. A list of no points or one point yields
// nothing. Equal segments are kept, so a line drawn twice does not compare equal to one drawn
// once, and a line split at an extra point differs from the unsplit one.
QList<Segment> segmentsOf(const QList<QList<QPointF>> &polylines)
{
    QList<Segment> out;
    for (const QList<QPointF> &line : polylines) {
        for (qsizetype i = 1; i < line.size(); ++i) {
            std::pair<double, double> a{line.at(i - 1).x(), line.at(i - 1).y()};
            std::pair<double, double> b{line.at(i).x(), line.at(i).y()};
            // A step that does not move the pen draws nothing, so it must not count as a
            // difference.
            if (a == b)
                continue;
            // The smaller end goes first, by x and then by y: (5,0)-(2,3) and (2,3)-(5,0) both
            // become (2,3)-(5,0).
            out.append(a < b ? Segment{a, b} : Segment{b, a});
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The Hershey strokes where the SHX font should put them: x from the left
// bearing, y up from the baseline.
QList<QList<QPointF>> expectedStrokes(const HersheyGlyph &glyph, int baseline)
{
    QList<QList<QPointF>> out;
    for (const QList<QPoint> &stroke : glyph.strokes) {
        QList<QPointF> line;
        // Hershey y grows downward, so it is subtracted from the baseline. With left -9 and
        // baseline 9, the point (0,-12) lands at (9,21).
        for (const QPoint &p : stroke)
            line.append(QPointF(p.x() - glyph.left, baseline - p.y()));
        out.append(line);
    }
    return out;
}

// Sums the drawn length in font units. The pen-up travel between strokes is left out, because each
// stroke is a list of its own and no distance is taken from one list to the next.
double strokeLength(const HersheyGlyph &glyph)
{
    double length = 0;
    for (const QList<QPoint> &stroke : glyph.strokes)
        for (qsizetype i = 1; i < stroke.size(); ++i)
            length += std::hypot(stroke.at(i).x() - stroke.at(i - 1).x(), stroke.at(i).y() - stroke.at(i - 1).y());
    return length;
}

QString describeSegments(const QList<Segment> &segments)
{
    QStringList parts;
    for (const Segment &s : segments)
        parts << QStringLiteral("(%1,%2)-(%3,%4)").arg(s.first.first).arg(s.first.second).arg(s.second.first).arg(s.second.second);
    return parts.join(u' ');
}

} // namespace

class TestShippedShxFonts : public QObject
{
    Q_OBJECT

private slots:
    // Loads the source glyphs that the font tests compare against. A skip or a failure here keeps
    // QTest from running the test functions, so they may index the lists without checking that
    // they were loaded.
    void initTestCase()
    {
#ifndef HERSHEY_FONTS_DIR
        QSKIP("hershey-fonts-data is not installed: no SHX font is shipped");
#else
        QString error;
        m_roman = readHersheyFile(QStringLiteral(HERSHEY_FONTS_DIR "/rowmans.jhf"), &error);
        QVERIFY2(!m_roman.isEmpty(), qPrintable(error));
        m_japanese = readHersheyFile(QStringLiteral(HERSHEY_FONTS_DIR "/japanese.jhf"), &error);
        QVERIFY2(!m_japanese.isEmpty(), qPrintable(error));
        QVERIFY2(QFile::exists(smallFontPath()), qPrintable(smallFontPath()));
        QVERIFY2(QFile::exists(bigFontPath()), qPrintable(bigFontPath()));
#endif
    }

    void hersheyRecordsParse_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("glyphs");
        QTest::addColumn<int>("strokes"); // of the last glyph
        QTest::addColumn<int>("advance");
        // The vertex count 9 includes the bearing pair "I[" and the two " R" pairs that lift the
        // pen, leaving three strokes of two points. The advance is the distance between the
        // bearings: '[' is 91 and 'I' is 73, which gives 18.
        QTest::newRow("one line") << QByteArray("  501  9I[RFJ[ RRFZ[ RMTWT\n") << 1 << 3 << 18;
        QTest::newRow("wrapped over two lines") << QByteArray("  501  9I[RFJ[ R\nRFZ[ RMTWT\n") << 1 << 3 << 18;
        // A count of 1 covers the bearing pair alone, so there are no strokes, but 'Z' minus 'J'
        // still gives an advance of 16. The row also covers CR LF line ends and more than one
        // record.
        QTest::newRow("space has no stroke") << QByteArray("12345  1JZ\r\n12345  1JZ\r\n") << 2 << 0 << 16;
        // Nine pairs are announced and three follow. The damaged rows expect no glyphs, so their
        // stroke and advance columns are not compared.
        QTest::newRow("ends inside a glyph") << QByteArray("  501  9I[RFJ[\n") << 0 << 0 << 0;
        QTest::newRow("no vertex count") << QByteArray("  501 xxI[RF\n") << 0 << 0 << 0;
        QTest::newRow("control byte as coordinate") << QByteArray("  501  2I[R\x01\n") << 0 << 0 << 0;
    }
    void hersheyRecordsParse()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, glyphs);
        QFETCH(int, strokes);
        QFETCH(int, advance);
        QString error;
        const QList<HersheyGlyph> parsed = parseHersheyText(text, &error);
        QCOMPARE(parsed.size(), glyphs);
        // A damaged file makes no font at all, and says where.
        QCOMPARE(error.isEmpty(), glyphs > 0);
        if (glyphs > 0) {
            QCOMPARE(parsed.last().strokes.size(), strokes);
            QCOMPARE(parsed.last().advance(), advance);
        }
    }

    void smallFontGlyphsAreTheHersheyStrokes_data()
    {
        QTest::addColumn<int>("code");
        // The space has no strokes, so its row checks the pen advance and that nothing is drawn.
        for (const char c : QByteArray("AHgjQ0@&.~ "))
            QTest::newRow(QByteArray(1, c).constData()) << int(uchar(c));
    }
    void smallFontGlyphsAreTheHersheyStrokes()
    {
        QFETCH(int, code);
        ShxFont font;
        font.load(smallFontPath().toUtf8().constData());
        QCOMPARE(font.kind, int(ShxFont::Shapes));
        // The roman list starts at the space, code 32, so 'A' (65) is entry 33.
        const HersheyGlyph &source = m_roman.at(code - 32);
        const HersheyGlyph &capital = m_roman.at('H' - 32);
        // The first stroke of H is its left stem, listed from top to bottom: its last point lies
        // on the baseline and its first at capital height. Both this line and the height check
        // below depend on that order.
        const int baseline = capital.strokes.first().last().y();
        QCOMPARE(font.above, baseline - capital.strokes.first().first().y()); // the height of H
        compareGlyph(font, code, source, baseline);
    }

    void bigFontGlyphsAreTheHersheyStrokes_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("index"); // in japanese.jhf
        // This row and the next expect the same index, because one Hershey glyph can serve several
        // characters.
        QTest::newRow("ideographic full stop") << QStringLiteral("。") << 0;
        QTest::newRow("full-width full stop") << QStringLiteral("．") << 0;
        QTest::newRow("long vowel mark") << QStringLiteral("ー") << 2;
        QTest::newRow("日") << QStringLiteral("日") << 3;
        QTest::newRow("国") << QStringLiteral("国") << 7;
        QTest::newRow("九") << QStringLiteral("九") << 26;
        QTest::newRow("あ") << QStringLiteral("あ") << 33;
        QTest::newRow("い, not its repeat") << QStringLiteral("い") << 34;
        QTest::newRow("ん") << QStringLiteral("ん") << 83;
        QTest::newRow("ア") << QStringLiteral("ア") << 113;
        QTest::newRow("ポ, the last glyph") << QStringLiteral("ポ") << 192;
    }
    void bigFontGlyphsAreTheHersheyStrokes()
    {
        QFETCH(QString, character);
        QFETCH(int, index);
        ShxFont font;
        font.load(bigFontPath().toUtf8().constData());
        QCOMPARE(font.kind, int(ShxFont::BigFont));
        QVERIFY(font.isLeadByte(0x81) && font.isLeadByte(0xFE) && !font.isLeadByte('A'));
        QVERIFY(HersheyJapaneseTable::charactersOf(index).contains(character));
        int top = 0;
        int bottom = 0;
        // The extent starts from y = 0 on both sides, so it takes in that line as well as the
        // strokes. Index 3 is the entry the 日 row uses.
        for (const QList<QPoint> &stroke : m_japanese.at(3).strokes) { // 日 fills its square
            for (const QPoint &p : stroke) {
                top = std::min(top, p.y());
                bottom = std::max(bottom, p.y());
            }
        }
        QVERIFY(font.above >= bottom - top);
        const int code = ShippedShxFonts::gbkCode(character.at(0));
        // The lead byte sits in the high half of the code, so a one-byte code or zero fails here.
        QVERIFY(code > 0x8100);
        // Text in GBK reaches the glyph by the same two bytes.
        QTextCodec *gbk = QTextCodec::codecForName("GBK");
        const QByteArray bytes = gbk->fromUnicode(character);
        // The casts matter where char is signed: a byte such as 0xA1 would otherwise be negative
        // and set the upper bits of the result. For "。" the bytes 0xA1 and 0xA3 combine to 0xA1A3.
        QCOMPARE((uchar(bytes.at(0)) << 8) | uchar(bytes.at(1)), code);
        compareGlyph(font, code, m_japanese.at(index), baselineOfBigFont());
    }

    // Glyphs follow each other by their advances, as the Hershey font sets
    // them: the strokes of "HAH" are those of the three glyphs side by side.
    void textAdvancesByTheHersheyWidths()
    {
        ShxTextRenderer renderer;
        renderer.setFonts(smallFontPath().toUtf8().constData(), bigFontPath().toUtf8().constData());
        renderer.setDirection(ShxTextRenderer::Horizontal);
        // Extra spacing would shift the glyphs away from their plain Hershey advances, so it is
        // set to zero.
        renderer.setCharSpacing(0);
        renderer.setLineSpacing(0);
        renderer.normalFont().height = 21; // one font unit per unit
        renderer.bigFont().height = 21;
        WidthGlyphCallback drawn;
        // The space leaves no segments, so a wrong advance for it shows only in where the last H
        // lands.
        renderer.drawBytes(&drawn, "HA H", 0, 0, 0);

        const HersheyGlyph &h = m_roman.at('H' - 32);
        const int baseline = h.strokes.first().last().y();
        QList<QList<QPointF>> expected;
        double x = 0;
        for (const char c : QByteArray("HA H")) {
            const HersheyGlyph &g = m_roman.at(c - 32);
            // Each line is a copy, so shifting its points by x leaves the source glyph untouched.
            for (QList<QPointF> line : expectedStrokes(g, baseline)) {
                for (QPointF &p : line)
                    p.rx() += x;
                expected.append(line);
            }
            x += g.advance();
        }
        const QList<Segment> got = segmentsOf(drawn.polylines());
        const QList<Segment> want = segmentsOf(expected);
        QVERIFY2(got == want, qPrintable(describeSegments(got) + QStringLiteral("\nwanted\n") + describeSegments(want)));
    }

    // A text in the shipped fonts reaches the job as the glyphs' strokes:
    // each stroke marked once as a line, no outline around it and no hatch,
    // the glyphs one advance apart.
    void textInTheShippedFontsMarksAsStrokes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("small font") << QStringLiteral("HAT");
        QTest::newRow("big font, kanji") << QStringLiteral("日本");
        QTest::newRow("big font, kana") << QStringLiteral("アいポ");
    }
    void textInTheShippedFontsMarksAsStrokes()
    {
        QFETCH(QString, text);
        // The pointers refer to entries of m_roman and m_japanese, so those lists must not change
        // while they are in use.
        QList<const HersheyGlyph *> glyphs;
        for (const QChar c : text)
            glyphs.append(hersheyGlyphOf(c));
        // The pointers are dereferenced further down, so a character without a Hershey glyph has
        // to stop the test here.
        QVERIFY(!glyphs.contains(nullptr));

        FacadeTest::Canvas c;
        c.facade->setGlobaDevParam(FacadeTest::flatDevice());
        c.facade->setTTFFonts({QStringLiteral("DejaVuSans.ttf")});
        // The spy must exist before the text is added, because the new item is taken from the
        // signal's argument.
        QSignalSpy added(c.facade.get(), &Quarvel::itemAdded);
        c.facade->addTextToScene(text);
        QCOMPARE(added.count(), 1);
        QGraphicsItem *item = added.first().first().value<QGraphicsItem *>();
        s_textParam *param = c.facade->getTextParam(item);
        // Type 0 goes with the two SHX files, the small font and the big font. The edited values
        // take effect through setTextParam below.
        param->type = 0;
        param->fontpath = QLatin1String(ShippedShxFonts::SmallFontFile);
        param->fontzhpath = QLatin1String(ShippedShxFonts::BigFontFile);
        c.facade->setTextParam(item, param);

        QSignalSpy finished(c.facade.get(), &Quarvel::genMDataFinish);
        c.facade->genMarkData(flatParamsOfShippedFonts(), {item}, true);
        QVERIFY(finished.wait(20000));
        // Keeps just the words that carry a position. Other words in the list do not match and are
        // passed over.
        static const QRegularExpression word(QStringLiteral("^(JUMP|MOVE) (\\d+),(\\d+)"));
        QList<QPair<QString, QPointF>> path;
        for (const QString &w : MarkWordDecoder::describe(
                 MarkWordDecoder::fromBytes(c.facade->getMarkData().mid(MarkDataHeader::BlockSize)))) {
            const QRegularExpressionMatch m = word.match(w);
            if (m.hasMatch())
                path.append({m.captured(1), QPointF(m.captured(2).toDouble(), m.captured(3).toDouble())});
        }
        double marked = 0;
        QRectF extent;
        // A MOVE is measured from the entry before it, whether that was a JUMP or another MOVE. A
        // JUMP adds no length of its own and only supplies the start. With fewer than two entries,
        // marked stays 0 and the check below fails.
        for (qsizetype i = 1; i < path.size(); ++i) {
            if (path.at(i).first != QLatin1String("MOVE"))
                continue;
            const QPointF from = path.at(i - 1).second;
            const QPointF to = path.at(i).second;
            marked += std::hypot(to.x() - from.x(), to.y() - from.y());
            extent |= QRectF(from, to).normalized();
        }
        QVERIFY(marked > 0 && extent.height() > 100);

        // The Hershey strokes laid side by side by their advances.
        double length = 0;
        double offset = 0;
        QRectF laidOut;
        for (const HersheyGlyph *g : std::as_const(glyphs)) {
            length += strokeLength(*g);
            // Uniting rectangles ignores one whose width and height are both zero, so each point
            // gets a tiny size to be counted.
            for (const QList<QPoint> &stroke : g->strokes)
                for (const QPoint &p : stroke)
                    laidOut |= QRectF(offset + p.x() - g->left, p.y(), 1e-9, 1e-9);
            offset += g->advance();
        }
        // One font scale for the whole row: the heights give it.
        const double wordsPerUnit = extent.height() / laidOut.height();
        // Outlines, hatch lines or a second pass would add length far beyond the one percent
        // allowed. For example, strokes of 100 units at 50 words per unit should mark about 5000
        // words, and a second pass would give 10000.
        QVERIFY2(std::abs(marked - length * wordsPerUnit) < 0.01 * marked,
                 qPrintable(QStringLiteral("marked %1 words, strokes %2").arg(marked).arg(length * wordsPerUnit)));
        // The scale comes from the height alone, so the width is an independent check on the
        // advances between glyphs. The three words of slack leave room for rounding to whole
        // words.
        QVERIFY2(std::abs(extent.width() - laidOut.width() * wordsPerUnit) < 3,
                 qPrintable(QStringLiteral("%1 words wide, %2 wanted").arg(extent.width()).arg(laidOut.width() * wordsPerUnit)));
    }

private:
    static s_genDataParam flatParamsOfShippedFonts()
    {
        s_genDataParam p;
        p.mode = 0;
        p.cycle = 1;
        p.diam = 14.0;
        return p;
    }

    // Finds the source glyph for a character: printable ASCII directly by code, anything else by
    // searching the Japanese table, where the first matching index wins. Returns nullptr if no
    // entry has the character.
    const HersheyGlyph *hersheyGlyphOf(QChar c) const
    {
        if (c.unicode() >= 32 && c.unicode() <= 126)
            return &m_roman.at(c.unicode() - 32);
        for (int i = 0; i < m_japanese.size(); ++i)
            if (HersheyJapaneseTable::charactersOf(i).contains(c))
                return &m_japanese.at(i);
        return nullptr;
    }

    // Takes the lowest point, which is the largest y, over the glyphs that stand for some
    // character. Entries without a character are skipped so they cannot pull the baseline down.
    // The big font glyphs are all compared against this one value, not each against its own lowest
    // point.
    int baselineOfBigFont() const
    {
        int bottom = INT_MIN;
        for (int i = 0; i < m_japanese.size(); ++i) {
            if (HersheyJapaneseTable::charactersOf(i).isEmpty())
                continue;
            for (const QList<QPoint> &stroke : m_japanese.at(i).strokes)
                for (const QPoint &p : stroke)
                    bottom = std::max(bottom, p.y());
        }
        return bottom;
    }

    // Draws one glyph and checks its segments and final pen position. A failed check returns from
    // this helper only, not from the test that called it, so callers keep this call as their last
    // step.
    static void compareGlyph(ShxFont &font, int code, const HersheyGlyph &source, int baseline)
    {
        RecordedGlyph drawn;
        // Starting at the origin with scale 1 makes the drawn coordinates plain font units, which
        // can be compared exactly with the integer Hershey points.
        font.x = font.y = 0;
        font.scale = 1.0;
        font.drawGlyph(&drawn, code);
        const QList<Segment> got = segmentsOf(drawn.polylines);
        const QList<Segment> want = segmentsOf(expectedStrokes(source, baseline));
        QVERIFY2(got == want, qPrintable(describeSegments(got) + QStringLiteral("\nwanted\n") + describeSegments(want)));
        // The pen ends on the baseline, one advance on: the next glyph's origin.
        QCOMPARE(font.x, double(source.advance()));
        QCOMPARE(font.y, 0.0);
    }

    // Indexed by character code minus 32.
    QList<HersheyGlyph> m_roman;
    // Indexed by the same number that HersheyJapaneseTable::charactersOf takes, so the file's
    // order must be kept.
    QList<HersheyGlyph> m_japanese;
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included after the
// class.
VELTRANE_TEST(TestShippedShxFonts)
#include "tst_ShippedShxFonts.moc"
