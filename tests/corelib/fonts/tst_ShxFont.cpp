/*
 * Checks how SHX font files are loaded and how their shape bytes become polylines, from single
 * commands up to whole strings laid out by the renderer. Most tests build a small font in memory,
 * write it to the shared temporary directory, load it and compare the points a WidthGlyphCallback
 * collected with exact coordinates. Fonts mostly run at scale 1, so one unit in a shape byte is
 * one unit in the result. Pen position and scale live in the ShxFont and stay readable after a
 * run. The last table feeds damaged or extreme files and asks only for finite points.
 */
#include "ShxFixtures.h"
#include "text/ShxFileMapping.h"
#include "text/ShxFont.h"
#include "text/ShxTextRenderer.h"
#include "text/WidthGlyphCallback.h"

#include <QTemporaryDir>
#include "TestWait.h"

#include <cmath>
#include <memory>

#include "TestRegistry.h"

using namespace ShxFixtures;

namespace {

using Polyline = QList<QPointF>;

// The strokes a callback kept (polylines of two or more points).
QList<Polyline> strokes(const WidthGlyphCallback &callback)
{
    // A polyline of one point is a start that was never drawn from, such as the one left by a
    // pen-up move, so it is filtered out here. A callback whose last line is still open can hold
    // one.
    QList<Polyline> kept;
    for (const Polyline &line : callback.polylines()) {
        if (line.size() >= 2)
            kept.append(line);
    }
    return kept;
}

bool near(const QPointF &a, const QPointF &b)
{
    // The tolerance is absolute and meant for arc points that come out of sine and cosine; plain
    // vectors are compared exactly instead.
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9;
}

// Shape bytes run on an unloaded font (scale 1) from the origin.
WidthGlyphCallback runBytes(ShxFont &font, const QByteArray &bytes)
{
    // The caller has to open the first polyline and add the pen position itself, since the shape
    // bytes only add the points they move to. The last line is left open. The font is taken by
    // reference so that a test can read its final x, y and scale.
    WidthGlyphCallback callback;
    callback.beginPolyline(1);
    callback.addPoint(font.x, font.y);
    font.drawShapeBytes(&callback, reinterpret_cast<const uchar *>(bytes.constData()), int(bytes.size()));
    return callback;
}

// Renderer over one normal and one big font, scale 1 in both.
std::unique_ptr<ShxTextRenderer> renderer(const QString &normal, const QString &big, int direction,
                                          double charSpacing, double lineSpacing)
{
    // The fonts are loaded by setFonts, so the heights can be set only after it, when above is
    // known. Scale is height over above, which makes equal values give 1.
    auto r = std::make_unique<ShxTextRenderer>();
    r->setFonts(normal.toUtf8().constData(), big.toUtf8().constData());
    r->normalFont().height = r->normalFont().above;
    r->bigFont().height = r->bigFont().above;
    r->setDirection(direction);
    r->setCharSpacing(charSpacing);
    r->setLineSpacing(lineSpacing);
    return r;
}

} // namespace

class TestShxFont : public QObject
{
    Q_OBJECT
private slots:
    // When this check fails, Qt Test skips the other slots, so none of them runs without a place
    // to write its fonts.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void glyphCallbackKeepsStrokesOfTwoOrMorePoints()
    {
        WidthGlyphCallback callback;
        callback.beginPolyline(1);
        callback.addPoint(1, 0);
        callback.addPoint(2, 0);
        callback.endPolyline();
        // A line of one point is dropped from the kept polylines, yet its x still counts as the
        // last x: 7 here, until the next line ends at 4.
        callback.beginPolyline(1);
        callback.addPoint(7, 7);
        callback.endPolyline();
        QCOMPARE(callback.lastX(), 7.0);
        callback.beginPolyline(1);
        callback.addPoint(3, 0);
        callback.addPoint(3, 1);
        callback.addPoint(4, 1);
        callback.endPolyline();
        callback.beginPolyline(1);
        callback.endPolyline(); // empty: removed, lastX kept
        QCOMPARE(callback.lastX(), 4.0);
        QCOMPARE(callback.polylines().size(), 2);

        const QPainterPath path = callback.toPainterPath();
        QCOMPARE(callback.firstX(), 1.0);
        // Two points from the first line and three from the second; elements 0 and 2 are the moves
        // that begin them, so the lines aren't joined.
        QCOMPARE(path.elementCount(), 5);
        QVERIFY(path.elementAt(0).isMoveTo() && path.elementAt(2).isMoveTo());
        QCOMPARE(QPointF(path.elementAt(4)), QPointF(4, 1));
        // Open subpaths: the last point is not the first.
        QVERIFY(QPointF(path.elementAt(4)) != QPointF(path.elementAt(2)));

        callback.clear();
        QVERIFY(callback.toPainterPath().isEmpty());
        QCOMPARE(callback.firstX(), 0.0);
    }

    void renderersShareOneMappingUntilTheLastRelease()
    {
        const QString path = write("shared.shx", unifont(10, 2, {{'A', QByteArray("\x01\x10", 2)}}));
        const QByteArray name = path.toUtf8();
        auto first = renderer(path, QString(), 0, 0, 0);
        auto second = renderer(path, QString(), 0, 0, 0);
        // Users are counted per file name, in the same UTF-8 bytes that setFonts received. Two
        // renderers on one file count 2 and fall to 0 only when both are gone.
        QCOMPARE(shxFileUsers(name), 2);
        first.reset();
        QCOMPARE(shxFileUsers(name), 1);

        WidthGlyphCallback callback;
        // Drawing after the first renderer is gone proves that its release left the mapping in
        // place for the second.
        second->drawBytes(&callback, "A", 0, 0, 0);
        QCOMPARE(strokes(callback), (QList<Polyline>{{{0, 0}, {1, 0}}}));
        second.reset();
        QCOMPARE(shxFileUsers(name), 0);
    }

    void fontMetricsFromTheFile()
    {
        // With 0 stored as the first metric, above falls back to the second one, 7, so the scale
        // never has a zero divisor from this header.
        ShxFont noAbove;
        noAbove.load(write("noabove.shx", unifont(0, 7, {})).toUtf8().constData());
        QCOMPARE(noAbove.kind, int(ShxFont::Unifont));
        QCOMPARE(noAbove.above, 7);

        // A big font written with 64 reports 6, while smaller values such as the 5 used further
        // down are taken as they are.
        auto big64 = renderer(QString(), write("big64.shx", bigfont(64, {{0x81, 0xFE}}, {})), 0, 0, 0);
        QCOMPARE(big64->bigFont().kind, int(ShxFont::BigFont));
        QCOMPARE(big64->bigFont().above, 6);
        // The lead byte range includes its lower bound, 0x81; 0x41 lies outside and stands for a
        // character of its own.
        QVERIFY(big64->bigFont().isLeadByte(0x81) && !big64->bigFont().isLeadByte(0x41));

        ShxFont withInfo;
        withInfo.load(write("shapes-info.shx", shapes(9, {})).toUtf8().constData());
        QCOMPARE(withInfo.kind, int(ShxFont::Shapes));
        QCOMPARE(withInfo.above, 9);
    }

    void glyphsOfEveryKindAreFound_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("code");
        const QByteArray up("\x01\x14", 2); // pen down, one unit up
        const QByteArray right("\x01\x10", 2);
        // In each file the wanted glyph comes second, after one that draws to the right, so a
        // lookup that stopped at the first record would give the wrong stroke.
        QTest::newRow("unifont") << unifont(1, 0, {{'x', right}, {'u', up}}) << int('u');
        QTest::newRow("big font") << bigfont(1, {{0x81, 0x82}}, {{0x8141, right}, {0x8142, up}}) << 0x8142;
        QTest::newRow("shapes") << shapes(1, {{1, right}, {2, up}}) << 2;
    }

    void glyphsOfEveryKindAreFound()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, code);
        ShxFont font;
        font.load(write(QTest::currentDataTag(), file).toUtf8().constData());
        WidthGlyphCallback callback;
        callback.beginPolyline(1);
        callback.addPoint(0, 0);
        font.drawGlyph(&callback, code);
        font.drawGlyph(&callback, 0x7777); // unknown: nothing, pen stays
        QCOMPARE(strokes(callback), (QList<Polyline>{{{0, 0}, {0, 1}}}));
        QCOMPARE(QPointF(font.x, font.y), QPointF(0, 1));
    }

    void fullCircleOfOctantArc()
    {
        ShxFont font;
        // The radius is 10 and the start lies at angle 0, so the centre is (-10, 0). The start
        // point and 24 steps of 15 degrees make 25 points, which puts point 12 at the far side,
        // (-20, 0).
        const WidthGlyphCallback callback = runBytes(font, QByteArray("\x0A\x0A\x00", 3));
        const QList<Polyline> lines = strokes(callback);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().size(), 25);
        QVERIFY(near(lines.first().first(), QPointF(0, 0)));
        QVERIFY(near(lines.first().last(), QPointF(0, 0)));
        QVERIFY(near(lines.first().at(12), QPointF(-20, 0))); // half way round
        QVERIFY(near(QPointF(font.x, font.y), QPointF(0, 0)));
    }

    void quarterOfFractionalArcEndsOnTheCircle()
    {
        // Start octant 0, two octants counter-clockwise, no fractions, radius 8.
        ShxFont font;
        runBytes(font, QByteArray("\x0B\x00\x00\x00\x08\x02", 6));
        // The centre lies one radius left of the start, at (-8, 0), so a quarter turn ends at
        // about (-8, 8).
        QVERIFY(near(QPointF(font.x, font.y), QPointF(-8 + 8 * std::cos(M_PI / 2), 8 * std::sin(M_PI / 2))));
    }

    void bulgeArcs()
    {
        ShxFont straight;
        // With bulge 0 the arc is a plain line: just the start and the end point, with no steps
        // between.
        QCOMPARE(strokes(runBytes(straight, QByteArray("\x0C\x0A\x05\x00", 4))),
                 (QList<Polyline>{{{0, 0}, {10, 5}}}));

        // A half circle to the right of the chord (bulge 127) ends on the
        // chord's far end and passes below it.
        ShxFont half;
        const QList<Polyline> lines = strokes(runBytes(half, QByteArray("\x0C\x0A\x00\x7F", 4)));
        QCOMPARE(lines.size(), 1);
        // The sweep is taken in single precision, a hair over 180 degrees.
        QVERIFY(lines.first().size() >= 13);
        // Looser than near(), because the single-precision sweep shifts the end point by more than
        // 1e-9.
        QVERIFY(std::abs(lines.first().last().x() - 10) < 1e-4);
        double lowest = 0;
        for (const QPointF &p : lines.first())
            lowest = std::min(lowest, p.y());
        // The chord is 10 long, so the radius is 5 and the lowest possible y about -5. The bounds
        // leave room for steps that don't land exactly on the bottom.
        QVERIFY(lowest < -4.9 && lowest > -5.01);
    }

    void skippedCommandMovesNothingButKeepsItsScale()
    {
        ShxFont font;
        // Skip a vector, then draw one: only the second moves the pen.
        const WidthGlyphCallback callback = runBytes(font, QByteArray("\x0E\x18\x18", 3));
        // Had the skipped vector been drawn or moved as well, the stroke would reach x = -2.
        QCOMPARE(strokes(callback), (QList<Polyline>{{{0, 0}, {-1, 0}}}));

        ShxFont scaled;
        runBytes(scaled, QByteArray("\x0E\x03\x02", 3));
        // The skipped command still consumes its operand and divides the scale by 2, so 1 becomes
        // 0.5 while the pen stays put.
        QCOMPARE(scaled.scale, 0.5);
        QCOMPARE(QPointF(scaled.x, scaled.y), QPointF(0, 0));
    }

    void positionStackReturnsToTheSavedPoint()
    {
        ShxFont font;
        // push, right 2, pop, up 1: a fresh stroke starts at the origin.
        const WidthGlyphCallback callback = runBytes(font, QByteArray("\x05\x20\x06\x14\x06", 5));
        // The pen starts down, so the first vector draws without a pen-down command. The final
        // byte pops a stack that is already empty and adds no stroke.
        QCOMPARE(strokes(callback), (QList<Polyline>{{{0, 0}, {2, 0}}, {{0, 0}, {0, 1}}}));
    }

    void verticalLayoutStartsEachCharacterOneLineLower()
    {
        // Pen up one unit right, then a stroke one more unit right.
        const QByteArray glyph("\x02\x10\x01\x10\x02", 5);
        auto r = renderer(write("vertical.shx", unifont(1, 0, {{'A', glyph}})), QString(), 2, 0, 10);
        WidthGlyphCallback callback;
        r->drawBytes(&callback, "AA", 0, 0, 0);
        // The first character already starts one line spacing down, at y = -10, and the second at
        // -20. Both strokes run from x = 1 to 2, so x returns to the origin after each character
        // although the glyph moved the pen to 2.
        QCOMPARE(strokes(callback), (QList<Polyline>{{{1, -10}, {2, -10}}, {{1, -20}, {2, -20}}}));
    }

    void characterSpacingMovesThePen()
    {
        // A: a stroke 3 right, then a pen-up move 1 right (a pending start).
        // B: a stroke 1 up from wherever the pen is.
        const QByteArray a("\x01\x30\x02\x10", 4);
        const QByteArray b("\x01\x14", 2);
        auto r = renderer(write("spacing.shx", unifont(1, 0, {{'A', a}, {'B', b}})), QString(), 0, 2, 0);
        WidthGlyphCallback callback;
        r->drawBytes(&callback, "AB", 0, 0, 0);
        // The text starts one spacing in; B starts 2 right of where A left
        // the pen, its pending start moved with it.
        QCOMPARE(strokes(callback), (QList<Polyline>{{{2, 0}, {5, 0}}, {{8, 0}, {8, 1}}}));
    }

    void scaleChangeCarriesOverToTheOtherFont()
    {
        // The normal glyph doubles the scale; the big glyph's vector then
        // moves twice its own base scale (height 10 over above 5).
        const QString normal = write("carry-normal.shx", unifont(10, 0, {{'A', QByteArray("\x04\x02", 2)}}));
        const QString big = write("carry-big.shx", bigfont(5, {{0x81, 0x81}}, {{0x8141, QByteArray("\x01\x10", 2)}}));
        // Built by hand because the helper sets height to above, which would give the big font a
        // base scale of 1 and hide the product tested here.
        ShxTextRenderer r;
        r.setFonts(normal.toUtf8().constData(), big.toUtf8().constData());
        r.normalFont().height = 10;
        r.bigFont().height = 10;
        r.setDirection(0);
        r.setCharSpacing(0);
        r.setLineSpacing(0);
        WidthGlyphCallback callback;
        r.drawBytes(&callback, "A\x81\x41", 0, 0, 0);
        // The normal font has base scale 10 / 10 = 1 and doubles it, a factor of 2. The big font's
        // base is 10 / 5 = 2, so its one-unit vector comes out 2 * 2 = 4 long.
        QCOMPARE(strokes(callback), (QList<Polyline>{{{0, 0}, {4, 0}}}));

        // Encodings other than 0 and 2 draw every byte with the normal font.
        WidthGlyphCallback single;
        r.drawBytes(&single, "A\x81\x41", 0, 0, 1);
        QVERIFY(strokes(single).isEmpty());
    }

    void unicodeWithAMissingBigFontDrawsNothing()
    {
        const QString normal = write("uni-normal.shx", unifont(1, 0, {{'a', QByteArray("\x01\x10", 2)}}));
        // The normal font does hold the letter a, so an empty result shows that there is no
        // fallback to it when the big font can't be loaded.
        auto r = renderer(normal, m_dir.filePath("unicode-missing.shx"), 0, 0, 0);
        WidthGlyphCallback callback;
        r->drawUnicode(&callback, QStringLiteral("aa"), 0, 0);
        QVERIFY(callback.toPainterPath().isEmpty());
        QVERIFY(callback.polylines().isEmpty());
    }

    void unicodeDrawsEveryUnitWithTheBigFont()
    {
        const QString big = write("unicode-big.shx", bigfont(1, {}, {{0x4E2D, QByteArray("\x01\x14", 2)}}));
        auto r = renderer(QString(), big, 0, 1, 0);
        WidthGlyphCallback callback;
        r->drawUnicode(&callback, QStringLiteral("中中"), 0, 0);
        // Both glyphs form one polyline, as the pen is down throughout. Spacing moves the pen from
        // (1, 1) to (2, 1) without adding a point, so the next point after (1, 1) is (2, 2). A
        // pending start, by contrast, is moved along, as the spacing test above shows.
        QCOMPARE(strokes(callback), (QList<Polyline>{{{1, 0}, {1, 1}, {2, 2}}}));
    }

    void leadByteBeforeTheEndStopsAtTheEnd()
    {
        const QString big = write("lead.shx", bigfont(1, {{0x81, 0x81}}, {}));
        const QString normal = write("lead-normal.shx", unifont(1, 0, {{'A', QByteArray("\x01\x10", 2)}}));
        auto r = renderer(normal, big, 0, 0, 0);
        // The buffer goes on after the terminating NUL: nothing there is drawn.
        const char bytes[] = {'\x81', '\0', 'A', '\0'};
        WidthGlyphCallback callback;
        // Taking the NUL as the trail byte would step over the end of the string and draw the A
        // behind it, which the normal font can draw.
        r->drawBytes(&callback, bytes, 0, 0, 0);
        QVERIFY(strokes(callback).isEmpty());
    }

    void hostileFilesDrawWithoutFault_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("code");
        const QByteArray good = unifont(4, 0, {{'A', QByteArray("\x01\x10\x12\x14", 4)}});
        QTest::newRow("empty file") << QByteArray() << int('A');
        QTest::newRow("kind word cut short") << QByteArray("AutoCAD-86 uni") << int('A');
        QTest::newRow("unifont header cut") << good.left(30) << int('A');
        // Two shape bytes are missing while the record's length still counts them.
        QTest::newRow("unifont record cut") << good.left(good.size() - 2) << int('A');
        QByteArray longRecord = good;
        longRecord[good.size() - 6] = char(0xFF); // record length 0xFF05
        QTest::newRow("unifont record longer than the file") << longRecord << int('A');
        // With no shape bytes the record ends in the NUL of an empty glyph name. Removing that
        // byte and appending text makes the name run to the end of the file.
        QByteArray noName = unifont(4, 0, {{'A', QByteArray()}});
        noName.chop(1);
        noName.append("unterminated glyph name");
        QTest::newRow("glyph name without NUL") << noName << int('A');
        // The font holds only B and the lookup asks for A, so the search can't stop at a match and
        // must notice the end of the data despite a count of 65535.
        QTest::newRow("unifont count beyond its records")
            << unifont(4, 0, {{'B', QByteArray("\x10", 1)}}).replace(25, 2, QByteArray("\xFF\xFF", 2)) << int('A');

        QByteArray farIndex = bigfont(4, {{0x81, 0x81}}, {{0x8141, QByteArray("\x10", 1)}});
        // Read as an unsigned little-endian number this is 0xFFFFFFF0, far beyond a file of this
        // size.
        farIndex.replace(31 + 4 + 8 + 4, 4, QByteArray("\xF0\xFF\xFF\xFF", 4));
        QTest::newRow("big font index entry past the end") << farIndex << 0x8141;
        QTest::newRow("big font ranges past the end")
            << bigfont(4, {{0x81, 0x81}}, {}).replace(29, 2, QByteArray("\xFF\x7F", 2)) << 0x8141;
        QTest::newRow("big font run of displacements without end")
            << bigfont(4, {}, {{0x41, QByteArray("\x09\x01\x01\x02\x02", 5)}}) << 0x41;
        QTest::newRow("big font arc cut") << bigfont(4, {}, {{0x41, QByteArray("\x0B\x01\x02", 3)}}) << 0x41;
        QTest::newRow("shapes count beyond the index")
            << shapes(4, {{0x41, QByteArray("\x10", 1)}}).replace(28, 2, QByteArray("\xFF\x7F", 2)) << 0x41;

        // The call names glyph 0x0041, high byte first, which is the glyph being drawn, so nothing
        // in the data ends the recursion.
        QTest::newRow("unifont subshape calling itself")
            << unifont(4, 0, {{'A', QByteArray("\x10\x07\x00\x41", 4)}}) << int('A');
        // Many self calls per level would grow without bound level by level.
        QTest::newRow("subshape fanning out")
            << bigfont(4, {}, {{0x41, QByteArray("\x07\x41", 2).repeated(2000)}}) << 0x41;
        // Handling each skip by a nested call would go 60000 levels deep before reaching the one
        // vector at the end.
        QTest::newRow("run of skips") << bigfont(4, {}, {{0x41, QByteArray(60000, '\x0E') + '\x10'}}) << 0x41;
        // Each pair multiplies the scale by 255. A double tops out near 1.8e308, which takes about
        // 129 such steps, so 200 of them overflow to infinity unless the scale is limited.
        QTest::newRow("scale growing past the largest double")
            << bigfont(4, {}, {{0x41, QByteArray("\x04\xFF", 2).repeated(200) + "\x10\x0A\x05\x00\x0C\x05\x05\x40"}})
            << 0x41;
        QTest::newRow("scale divided by zero") << bigfont(4, {}, {{0x41, QByteArray("\x03\x00\x10", 3)}}) << 0x41;
        QTest::newRow("stack popped empty") << bigfont(4, {}, {{0x41, QByteArray("\x06\x06\x10", 3)}}) << 0x41;
    }

    void hostileFilesDrawWithoutFault()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, code);
        const QString path = write(QStringLiteral("hostile-%1.shx").arg(QTest::currentDataTag()).toLatin1(), file);
        ShxFont font;
        font.load(path.toUtf8().constData());
        // No renderer is involved, so the test prepares the font itself. Height must be set first,
        // since baseScale() is worked out from it.
        font.height = 4;
        font.scale = font.baseScale();
        WidthGlyphCallback callback;
        callback.beginPolyline(1);
        callback.addPoint(0, 0);
        font.drawGlyph(&callback, code);
        callback.endPolyline();
        // There may be no points at all, and that passes too: a glyph that can't be read needn't
        // draw anything, but whatever is drawn must be finite.
        for (const Polyline &line : callback.polylines()) {
            for (const QPointF &p : line)
                QVERIFY2(std::isfinite(p.x()) && std::isfinite(p.y()), "non-finite point");
        }
    }

private:
    // Returns an empty path when writing fails. Tests share one directory, so a file name should
    // be used by one test only.
    QString write(const QByteArray &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        return ShxFixtures::writeFile(path, bytes) ? path : QString();
    }

    // Removes the directory and the fonts in it when the test object is destroyed.
    QTemporaryDir m_dir;
};

VELTRANE_TEST(TestShxFont)
#include "tst_ShxFont.moc"
