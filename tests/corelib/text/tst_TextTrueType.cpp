/*
 * Checks how GraphicsTextItem turns a text record and a TrueType font file into outlines,
 * per-character polygons, hatch lines and painted pixels. A test fills an s_textParam, makes an
 * item from it and compares the geometry read back with values worked out from the input, or with
 * a second way of drawing the same thing. Fields set directly on an item, such as fillParams or
 * the array counts, are followed by rebuild() or setTextParam() where a test reads what they
 * produce. The tests share the fonts of m_fonts and change the globals layerColorList and
 * fontsRootPath, which they put back before their checks, since a failed check leaves the function
 * at once.
 */
#include "TextTestSupport.h"

#include "canvas/items/ItemPainting.h"
#include "text/FontFamily.h"
#include "text/GlyphOutlineCache.h"
#include "SameInk.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <QtMath>

#include "TestRegistry.h"

using namespace TextTest;

namespace {

// The constructor alone builds the geometry, so callers read polygons from the result without
// calling rebuild().
std::unique_ptr<GraphicsTextItem> textItem(const s_textParam &param)
{
    return std::make_unique<GraphicsTextItem>(param);
}

// Angle of each character's centre seen from the centre of all of them.
QList<double> characterAngles(const GraphicsTextItem &item)
{
    // The list must not be empty, as its size is the divisor of the mean below. The centre is the
    // mean of the characters' box centres, not the item's origin, so it matches the arc's centre
    // only when the characters are spread evenly round a full circle.
    const QList<QList<QPolygonF>> chars = item.getCharPolygons();
    QPointF middle;
    for (const QList<QPolygonF> &c : chars)
        middle += bounds(c).center();
    middle /= double(chars.size());
    QList<double> angles;
    for (const QList<QPolygonF> &c : chars) {
        // Item coordinates have y growing downwards, so a growing angle is a clockwise turn on
        // screen. The result of atan2 jumps from 180 to -180, which is why callers compare angles
        // through turn() and not by subtraction.
        const QPointF d = bounds(c).center() - middle;
        angles.append(qRadiansToDegrees(std::atan2(d.y(), d.x())));
    }
    return angles;
}

// Signed shortest turn in degrees, from -180 up to but not including 180. From 170 to -100 the
// difference is -270; adding 540 gives 270, the remainder by 360 is 270, and taking off 180 leaves
// 90. The 540 also keeps the dividend positive for two atan2 angles, which matters because fmod
// keeps the sign of its dividend.
double turn(double from, double to)
{
    double d = std::fmod(to - from + 540.0, 360.0) - 180.0;
    return d;
}

} // namespace

class TestTextTrueType : public QObject
{
    Q_OBJECT
private slots:
    // When this check fails, Qt Test runs none of the other test functions, so missing fonts show
    // up as one failure here.
    void initTestCase() { QVERIFY(m_fonts.ready()); }

    void recordWithoutFontFileIsIgnored()
    {
        // The font path is empty, so the item must keep a record of its own, text HELLO at size
        // 80, and take nothing from the WORLD record. It still reports the text shape id.
        s_textParam param = trueType(QString(), QStringLiteral("WORLD"));
        const auto item = textItem(param);
        QCOMPARE(item->getTextParam()->text, QStringLiteral("HELLO"));
        QCOMPARE(item->getTextParam()->size, 80);
        QVERIFY(item->polygons().isEmpty());
        QVERIFY(item->bakedPath.isEmpty());
        QCOMPARE(item->shapeId, int(TextShapeId));
    }

    void linesSitAroundTheOrigin_data()
    {
        // The column names and types must match the QFETCH lines of the test function, which looks
        // the values up by name at run time.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("rowMargin");
        QTest::newRow("one line") << QStringLiteral("H") << 0.0;
        QTest::newRow("two lines, spacing 10") << QStringLiteral("H\nH") << 10.0;
        QTest::newRow("three lines, spacing 40") << QStringLiteral("H\nH\nH") << 40.0;
    }
    void linesSitAroundTheOrigin()
    {
        QFETCH(QString, text);
        QFETCH(double, rowMargin);
        s_textParam param = trueType(m_fonts.ttf(), text);
        param.row_margin = rowMargin;
        const auto item = textItem(param);
        const QList<QList<QPolygonF>> chars = item->getCharPolygons();
        const int n = int(chars.size());
        // The line feeds get no entry of their own: "H\nH" gives two characters, so index l is
        // also the line number below.
        QCOMPARE(n, int(text.count(u'H')));
        // "H" stands on its baseline: the line height H is its height, the
        // untransformed block spans H·n + spacing·(n - 1) centred on y = 0.
        const double h = bounds(chars.first()).height();
        // For two lines with spacing 10 the block is 2h + 10 high, so its bottom lies at h + 5 and
        // its top at -(h + 5).
        const QRectF block = item->outline.boundingRect();
        QVERIFY2(near(block.bottom(), (n * h + (n - 1) * rowMargin) / 2), qPrintable(QString::number(block.bottom())));
        QVERIFY(near(block.top(), -block.bottom()));
        // Neighbouring baselines are one line height plus the spacing apart, with later lines at
        // larger y. With a single line the loop does not run.
        for (int l = 1; l < n; ++l)
            QVERIFY(near(bounds(chars.at(l)).bottom() - bounds(chars.at(l - 1)).bottom(), h + rowMargin));
    }

    void alignmentLinesUpLines_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("left: same start") << 0;
        QTest::newRow("centre: same middle") << 1;
        QTest::newRow("right: same end") << 2;
    }
    void alignmentLinesUpLines()
    {
        QFETCH(int, direction);
        s_textParam param = trueType(m_fonts.ttf(), QStringLiteral("A\nABCD"));
        param.direction = direction;
        const auto item = textItem(param);
        const QList<QList<QPolygonF>> chars = item->getCharPolygons();
        // Index 0 is the "A" of the first line and indices 1 to 4 are "ABCD"; the line feed
        // between them has no entry.
        QCOMPARE(chars.size(), 5);
        const QRectF shortLine = bounds(chars.at(0));
        const QRectF longLine = bounds(flat(chars.mid(1, 4)));
        // The rows follow the values of direction, 0 left, 1 centre and 2 right, so the test value
        // itself picks the pair of edges that has to agree.
        const double edges[3][2] = {{shortLine.left(), longLine.left()},
                                    {shortLine.center().x(), longLine.center().x()},
                                    {shortLine.right(), longLine.right()}};
        QVERIFY2(near(edges[direction][0], edges[direction][1], 0.5),
                 qPrintable(QStringLiteral("%1 vs %2").arg(edges[direction][0]).arg(edges[direction][1])));
        // Without clearly different widths the left, middle and right edges would all agree at
        // once, and the check above would pass for a wrong alignment too.
        QVERIFY(longLine.width() > 3 * shortLine.width());
    }

    void unknownAlignmentPlacesNothing()
    {
        s_textParam param = trueType(m_fonts.ttf(), QStringLiteral("AB"));
        // The values 0 to 2 are the alignments tested above; 3 lies past them and must give an
        // item without polygons or character entries.
        param.direction = 3;
        const auto item = textItem(param);
        QVERIFY(item->polygons().isEmpty());
        QVERIFY(item->getCharPolygons().isEmpty());
    }

    void arcSpacesCharactersEvenly()
    {
        // Four equal letters over 360 degrees stand 90 degrees apart, and as their boxes are
        // alike, the box centres show the spacing without an error from differing glyph shapes.
        s_textParam param = trueType(m_fonts.ttf(), QStringLiteral("OOOO"));
        param.arcenable = true;
        param.arcrange = 360;
        param.arcradius = 1200;
        const auto forward = textItem(param);
        param.arcreverse = true;
        const auto reversed = textItem(param);

        const QList<double> a = characterAngles(*forward);
        const QList<double> b = characterAngles(*reversed);
        QCOMPARE(a.size(), 4);
        QCOMPARE(b.size(), 4);
        // Which way the forward arc runs is not laid down here: the sign is taken from the first
        // pair. The other forward pairs must repeat it, and the reversed arc must turn by the same
        // amount the opposite way.
        const double step = turn(a.at(0), a.at(1));
        QVERIFY2(near(std::abs(step), 90.0, 0.5), qPrintable(QString::number(step)));
        for (int m = 1; m < 4; ++m) {
            QVERIFY(near(turn(a.at(m - 1), a.at(m)), step, 0.5));
            QVERIFY2(near(turn(b.at(m - 1), b.at(m)), -step, 0.5), qPrintable(QString::number(turn(b.at(m - 1), b.at(m)))));
        }
    }

    void emptyTextBuildsNothing()
    {
        // The font file is valid here, unlike in the test without one, so it is the text alone
        // that leaves nothing to build. The per-character lists must be empty, not hold one blank
        // entry.
        s_textParam param = trueType(m_fonts.ttf(), QString());
        const auto item = textItem(param);
        QVERIFY(item->bakedPath.isEmpty());
        QVERIFY(item->polygons().isEmpty());
        QVERIFY(item->getCharPolygons().isEmpty());
        QVERIFY(item->getTextPolygons().isEmpty());
        QVERIFY(item->getCharMaps().isEmpty());
        QVERIFY(item->getTextPosList().isEmpty());
    }

    void everyCharacterHasItsEntries_data()
    {
        QTest::addColumn<bool>("arc");
        QTest::addColumn<bool>("cells");
        QTest::newRow("lines") << false << false;
        QTest::newRow("arc") << true << false;
        QTest::newRow("fixed-pitch cells") << false << true;
    }
    void everyCharacterHasItsEntries()
    {
        QFETCH(bool, arc);
        QFETCH(bool, cells);
        s_textParam param = trueType(m_fonts.ttf(), QStringLiteral("AB C\nDE"));
        param.arcenable = arc;
        param.bTBAlign = cells;
        param.col_margin = 20;
        // The item starts from another record, so what is checked below can only come from
        // setTextParam(). The hatch settings go in before that call because it is the one that
        // builds the hatch; no rebuild() follows.
        GraphicsTextItem item(trueType(QStringLiteral("unused"), QStringLiteral("x")));
        item.fillParams = {hatch(6.0)};
        item.setTextParam(param);
        // The setter put the font under the fonts root, where it is.
        QCOMPARE(item.getTextParam()->fontpath, m_fonts.ttf());

        const int n = 6; // the space counts as a character
        QCOMPARE(item.getCharPolygons().size(), n);
        QCOMPARE(item.getTextPolygons().size(), n);
        QCOMPARE(item.getCharMaps().size(), n);
        QCOMPARE(item.getTextPosList().size(), n);
        // The space at index 2 has an entry without contours. It keeps the lists parallel, so one
        // index names the same character in all of them.
        QVERIFY(item.getCharPolygons().at(2).isEmpty());
        QVERIFY(!item.getTextPolygons().at(0).isEmpty());

        // The whole item is its characters in order.
        QCOMPARE(item.polygons(), flat(item.getCharPolygons()));
        // The item's fillPoints must be the characters' hatches joined in order, with nothing
        // added between them.
        QList<QPointF> hatchPoints;
        for (const QPolygonF &h : item.getTextPolygons())
            hatchPoints += h;
        QCOMPARE(item.fillPoints, hatchPoints);
        // A position is the x of the middle of the character's box. The space has no contours and
        // so no box to compare with.
        for (int c = 0; c < n; ++c) {
            if (!item.getCharPolygons().at(c).isEmpty())
                QVERIFY(near(item.getTextPosList().at(c), bounds(item.getCharPolygons().at(c)).center().x()));
        }
    }

    void arabicIsBuiltInItsDisplayForm()
    {
        // Lam and alef become one ligature; its run is reversed for the
        // left-to-right layout, the Latin letters keep their place.
        const auto item = textItem(trueType(m_fonts.ttf(), QStringLiteral("AB \u0644\u0627")));
        // Five code units go in and four entries come out: A, B, the space and the one ligature at
        // index 3.
        QCOMPARE(item->getCharPolygons().size(), 4);
        QVERIFY(!item->getCharPolygons().at(3).isEmpty());
    }

    void paintUsesTheLayerColour_data()
    {
        QTest::addColumn<QString>("layer");
        QTest::addColumn<QColor>("colour");
        // Layer names count from 1: "2" picks the second of the two colours set in the test. A
        // number past the end of the list falls back to black.
        QTest::newRow("layer 2") << QStringLiteral("2") << QColor(0, 0, 255);
        QTest::newRow("layer past the list") << QStringLiteral("9") << QColor(Qt::black);
    }
    void paintUsesTheLayerColour()
    {
        QFETCH(QString, layer);
        QFETCH(QColor, colour);
        // The list is global and other tests may read it, so it is saved here and put back before
        // the first check.
        const QList<QColor> saved = layerColorList;
        layerColorList = {QColor(255, 0, 0), QColor(0, 0, 255)};
        GraphicsTextItem item(trueType(m_fonts.ttf(), QStringLiteral("I"), 1000));
        item.fillParams = {hatch(20.0, 0.0)};
        item.setIndexLayer(layer);
        // Builds the hatch from the fillParams set after construction.
        item.rebuild();
        QImage image(400, 400, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The text is centred on the item's origin, which would otherwise be the image's corner
        // and cut off most of the letter.
        painter.translate(200, 200);
        QStyleOptionGraphicsItem option;
        item.paint(&painter, &option, nullptr);
        painter.end();
        layerColorList = saved;
        int inColour = 0;
        int other = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Blue blended half with white is about (128, 128, 255): red and green drop
                // together while blue stays at 255. Black blended the same way is a grey with
                // three equal parts. These are the two patterns tested below.
                if (c == Qt::white)
                    continue;
                // Antialiased edges blend with white; the hue stays.
                const bool same = colour == Qt::black ? (c.red() == c.green() && c.green() == c.blue())
                                                       : (c.blue() == 255 && c.red() == c.green());
                (same ? inColour : other) += 1;
            }
        }
        // An empty image would have no pixel in a wrong colour either, so a minimum of inked
        // pixels is asked for first.
        QVERIFY(inColour > 100);
        QCOMPARE(other, 0);
    }

    void setterPutsFontFilesUnderTheProgramFolder_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("folder");
        QTest::newRow("windows folder") << QStringLiteral("C:\\Windows\\Fonts\\Arial.TTF") << QStringLiteral("ttffont");
        QTest::newRow("unix folder") << QStringLiteral("/opt/somewhere/Arial.TTF") << QStringLiteral("ttffont");
        QTest::newRow("bare name") << QStringLiteral("Arial.TTF") << QStringLiteral("ttffont");
        QTest::newRow("shx font") << QStringLiteral("/x/txt.shx") << QStringLiteral("shxfont");
    }
    void setterPutsFontFilesUnderTheProgramFolder()
    {
        QFETCH(QString, given);
        QFETCH(QString, folder);
        // With no fonts root set, the setter falls back to the fonts folder beside the program.
        // The shared root is put back right after the call, before the checks, as later tests rely
        // on it.
        fontsRootPath.clear();
        GraphicsTextItem item(trueType(QString(), QString()));
        s_textParam param = trueType(given, QStringLiteral("A"));
        // The second font goes to shxzhfont in every row, whatever folder the main font's
        // extension leads to.
        param.fontzhpath = QStringLiteral("D:\\big\\gbcbig.shx");
        item.setTextParam(param);
        fontsRootPath = m_fonts.dir.path();
        const QString program = QCoreApplication::applicationDirPath();
        // Takes the part after the last separator of either kind. For a bare name both searches
        // give -1, so the cut starts at 0 and keeps the whole name; the letter case stays as
        // given.
        const QString name = given.mid(std::max(given.lastIndexOf(u'/'), given.lastIndexOf(u'\\')) + 1);
        QCOMPARE(item.getTextParam()->fontpath, program + QStringLiteral("/fonts/") + folder + u'/' + name);
        QCOMPARE(item.getTextParam()->fontzhpath, program + QStringLiteral("/fonts/shxzhfont/gbcbig.shx"));
    }

    void editsRebuildTheCharacters_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QTransform>("linear");
        // Each row holds only the linear part of its edit. The test compares distances between
        // characters, in which any shift of the whole item cancels out.
        QTest::newRow("mirror") << QStringLiteral("mirror") << QTransform::fromScale(-1, 1);
        QTransform quarter;
        quarter.rotate(90);
        QTest::newRow("rotation") << QStringLiteral("rotate") << quarter;
        QTransform shear;
        // This maps x to x + 0.5y and leaves y alone, so (100, 40) becomes (120, 40).
        shear.shear(0.5, 0);
        QTest::newRow("shear") << QStringLiteral("shear") << shear;
    }
    void editsRebuildTheCharacters()
    {
        QFETCH(QString, edit);
        QFETCH(QTransform, linear);
        GraphicsTextItem item(trueType(m_fonts.ttf(), QStringLiteral("AL")));
        const QList<QList<QPolygonF>> before = item.getCharPolygons();
        if (edit == QLatin1String("mirror"))
            item.setHMirror(true, 0, 0);
        else if (edit == QLatin1String("rotate"))
            item.rotateTo(90, 0, 0);
        else
            item.setShear(0.5);
        const QList<QList<QPolygonF>> after = item.getCharPolygons();
        QCOMPARE(after.size(), 2);
        // A re-bake would leave the per-character lists as they were.
        const QPointF expected = linear.map(mean(before.at(1)) - mean(before.at(0)));
        // The vector from the first character to the second must be the old one put through the
        // edit. For the mirror (d, 0) turns into (-d, 0), for the quarter turn into (0, d).
        const QPointF got = mean(after.at(1)) - mean(after.at(0));
        QVERIFY2(near(got.x(), expected.x(), 0.05) && near(got.y(), expected.y(), 0.05),
                 qPrintable(QStringLiteral("(%1, %2) vs (%3, %4)").arg(got.x()).arg(got.y()).arg(expected.x()).arg(expected.y())));
        // The flat list and the per-character lists must have been changed together, or painting
        // and per-character users would see different texts.
        QCOMPARE(item.polygons(), flat(after));
    }

    void duplicateMatchesItsOriginal()
    {
        GraphicsTextItem item(trueType(m_fonts.ttf(), QStringLiteral("Dup")));
        item.fillParams = {hatch()};
        item.setIndexLayer(QStringLiteral("3"));
        item.rotateTo(30, 0, 0);
        item.setPos(120, -40);
        // The caller owns what duplicate() returns; the item is in no scene that would delete it.
        std::unique_ptr<QGraphicsItem> copyItem(item.duplicate());
        // QGraphicsItem is not a QObject, so the pointer first goes down to GraphicsItem, on which
        // qobject_cast can work. That cast gives null for another type, hence the check before
        // use.
        auto *copy = qobject_cast<GraphicsTextItem *>(static_cast<GraphicsItem *>(copyItem.get()));
        QVERIFY(copy);
        QCOMPARE(copy->getTextParam()->text, item.getTextParam()->text);
        QCOMPARE(copy->getTextParam()->fontpath, item.getTextParam()->fontpath);
        QCOMPARE(copy->getTextParam()->size, item.getTextParam()->size);
        // This compares addresses: the copy needs a record of its own, or editing one text would
        // change the other.
        QVERIFY(copy->getTextParam() != item.getTextParam());
        QCOMPARE(copy->polygons(), item.polygons());
        QCOMPARE(copy->fillPoints, item.fillPoints);
        QCOMPARE(copy->getCharPolygons(), item.getCharPolygons());
        QCOMPARE(copy->bakedPath, item.bakedPath);
        QCOMPARE(copy->indexLayer(), item.indexLayer());
        QCOMPARE(copy->pos(), item.pos());
    }

    void projectFileGetsNoRectangleForAText()
    {
        GraphicsTextItem item(trueType(m_fonts.ttf(), QStringLiteral("AB")));
        QString written;
        QXmlStreamWriter writer(&written);
        // No document start is written, so the string begins with the element itself. The space
        // after "<text" below keeps a longer element name with the same beginning from passing.
        QVERIFY(item.saveToXml(&writer));
        // A text writes its own element, never the rectangle below it.
        QVERIFY2(written.startsWith(QStringLiteral("<text ")), qPrintable(written.left(80)));
        QVERIFY(!written.contains(QStringLiteral("<rect")));
    }

    void arrayCopiesEveryCharacter()
    {
        GraphicsTextItem item(trueType(m_fonts.ttf(), QStringLiteral("AB")));
        item.fillParams = {hatch()};
        item.arrayCols = 2;
        item.arrayRows = 2;
        // The array fields are plain members; the copies are made from them by this call.
        item.rebuild();
        const GraphicsTextItem single(trueType(m_fonts.ttf(), QStringLiteral("AB")));
        // The copies share the cell's characters.
        QCOMPARE(item.getCharPolygons().size(), 2);
        // The four copies include the cell itself. With two characters each, the placed lists have
        // eight entries, while getCharPolygons() keeps the two of the cell.
        QCOMPARE(item.arrayCopies.size(), 4);
        QCOMPARE(item.placedCharPolygons().size(), 8);
        QCOMPARE(item.placedTextPolygons().size(), 8);
        QCOMPARE(item.placedCharMaps().size(), 8);
        QCOMPARE(item.arrayPolygons().size(), 4 * single.polygons().size());
        // Each copy's runs count its own character's hatch.
        for (int c = 0; c < 8; ++c) {
            const QMap<int, QString> map = item.placedCharMaps().at(c);
            // lastKey() must not be called on an empty map, so this check has to come first. The
            // keys run upwards with the points of the hatch, so the largest one equals the number
            // of points.
            QVERIFY(!map.isEmpty());
            QCOMPARE(map.lastKey(), int(item.placedTextPolygons().at(c).size()));
        }
        // The placed lists go copy by copy, so character c of copy k is at 2k + c, and index 6 is
        // the first character of the fourth copy. The distance between the centres shows that
        // arrayColMargin is the step from one copy to the next, not the gap between them.
        const QRectF first = bounds(item.placedCharPolygons().at(0));
        const QRectF fourthCopy = bounds(item.placedCharPolygons().at(6));
        QVERIFY(near(std::abs(fourthCopy.center().x() - first.center().x()), item.arrayColMargin));
    }

    // A kept outline is the outline drawn afresh, whatever the font's
    // weight, slant and size; and a newly registered font file empties the
    // cache, as it may change what a family name draws.
    void keptGlyphOutlinesAreTheDrawnOnes_data()
    {
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<int>("pointSize");
        QTest::newRow("plain") << false << false << 10;
        QTest::newRow("bold") << true << false << 10;
        QTest::newRow("italic, larger") << false << true << 37;
    }
    void keptGlyphOutlinesAreTheDrawnOnes()
    {
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(int, pointSize);
        QFont font(QStringLiteral("DejaVu Sans"), pointSize);
        font.setBold(bold);
        font.setItalic(italic);
        // The sample mixes a capital, a descender, closed bowls and a letter outside ASCII. The
        // space yields an empty path, which the cache must also hand back correctly.
        for (const QChar ch : QStringLiteral("Ag8%\u00e9 ")) {
            QPainterPath fresh;
            fresh.addText(QPointF(0, 0), font, QString(ch));
            QCOMPARE(GlyphOutlineCache::outline(font, ch), fresh);
            // The second answer comes from the cache.
            QCOMPARE(GlyphOutlineCache::outline(font, ch), fresh);
        }
        // Shows that there was something to empty; otherwise the zero at the end would prove
        // nothing.
        QVERIFY(GlyphOutlineCache::size() > 0);
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("Another.ttf"));
        // The copy has a path not registered before, which is what makes the next call a new
        // registration. That call is made for its effect on the cache, so its result is not used.
        QVERIFY(QFile::copy(systemDejaVu(), copy));
        fontFamilyForFile(copy);
        QCOMPARE(GlyphOutlineCache::size(), qsizetype(0));
    }

    // The array's bounds are those of every copy's every point, for any
    // grid, order and cell offsets.
    void arrayBoundsHoldEveryCopy_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("margin");
        QTest::addColumn<double>("offset");
        QTest::newRow("2 x 1") << 0 << 2 << 1 << 333.3 << 0.0;
        QTest::newRow("1 x 3, reversed") << 1 << 1 << 3 << 0.1 << 0.0;
        QTest::newRow("4 x 5, offset cell") << 0 << 4 << 5 << 250.7 << -913.13;
        QTest::newRow("3 x 3, negative margin") << 1 << 3 << 3 << -401.9 << 17.0;
    }
    void arrayBoundsHoldEveryCopy()
    {
        QFETCH(int, mode);
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(double, margin);
        QFETCH(double, offset);
        GraphicsTextItem item(trueType(m_fonts.ttf(), QStringLiteral("Wq\nT")));
        item.fillParams = {hatch()};
        item.arrayMode = mode;
        item.arrayCols = cols;
        item.arrayRows = rows;
        item.arrayColMargin = margin;
        item.arrayRowMargin = margin * 0.7;
        // The tables are indexed by column first, then row: cols lists of rows values each.
        item.arrayOffsetX = QList<QList<double>>(cols, QList<double>(rows, 0.0));
        item.arrayOffsetY = item.arrayOffsetX;
        // Moves single cells off the grid, the last one in x and the last row's first one in y. In
        // the 4 x 5 row, cell [3][4] shifts by -913.13 in x and cell [0][4] by +913.13 in y, so
        // bounds worked out from the regular grid alone would be wrong.
        item.arrayOffsetX[cols - 1][rows - 1] = offset;
        item.arrayOffsetY[0][rows - 1] = -offset;
        item.rebuild();
        // Three characters in each copy: W, q and T.
        QCOMPARE(item.placedCharPolygons().size(), 3 * cols * rows);
        // The bounds taken from every placed point are the reference. Both the array's path and
        // the item must match them, so boundingRect() adds no margin of its own.
        QCOMPARE(item.arrayPath.boundingRect(), bounds(item.arrayPolygons()));
        QCOMPARE(item.boundingRect(), bounds(item.arrayPolygons()));
    }

    // A painter on an image draws only the copies it can show; the picture
    // it makes is the one of a recording, which draws them all, played back
    // on the same image (within a rounding step where the copies are small
    // enough to be shown from one picture of the cell).
    void paintLeavesOutOnlyWhatCannotShow_data()
    {
        QTest::addColumn<QPointF>("shift");
        QTest::addColumn<double>("zoom");
        QTest::newRow("whole array") << QPointF(30, 30) << 0.09;
        QTest::newRow("corner copies") << QPointF(-300, -200) << 1.0;
        QTest::newRow("between copies") << QPointF(-900, -650) << 2.5;
    }
    void paintLeavesOutOnlyWhatCannotShow()
    {
        QFETCH(QPointF, shift);
        QFETCH(double, zoom);
        GraphicsTextItem item(trueType(m_fonts.ttf(), QStringLiteral("Wj")));
        item.fillParams = {hatch(6.0, 45.0)};
        item.arrayCols = 6;
        item.arrayRows = 5;
        item.arrayColMargin = 700;
        item.arrayRowMargin = 500;
        item.rebuild();
        QTransform view;
        // A point is scaled first and then shifted, so the shift counts in pixels. In the last
        // row, zoom 2.5 and shift (-900, -650) show x from 360 to 520 and y from 260 to 380 of the
        // item.
        view.translate(shift.x(), shift.y());
        view.scale(zoom, zoom);
        QStyleOptionGraphicsItem option;
        QImage direct(400, 300, QImage::Format_ARGB32);
        direct.fill(Qt::white);
        {
            // The inner scope ends the painter before the image is read; the two blocks below do
            // the same.
            QPainter painter(&direct);
            painter.setTransform(view);
            item.paint(&painter, &option, nullptr);
        }
        QPicture recording;
        {
            QPainter painter(&recording);
            // No view is set while recording. It is applied at playback, so the recording itself
            // does not depend on what the image can show.
            item.paint(&painter, &option, nullptr);
        }
        QImage replayed(400, 300, QImage::Format_ARGB32);
        replayed.fill(Qt::white);
        {
            QPainter painter(&replayed);
            painter.setTransform(view);
            recording.play(&painter);
        }
        QImage blank(400, 300, QImage::Format_ARGB32);
        blank.fill(Qt::white);
        // Two blank images would also agree, so the comparison counts only if something was drawn.
        QVERIFY(direct != blank);
        // Copies shown a few pixels each come from one picture of the cell,
        // whose blending rounds a step apart from drawing each line.
        int largest = 0;
        for (int y = 0; y < direct.height(); ++y) {
            for (int x = 0; x < direct.width(); ++x) {
                const QRgb a = direct.pixel(x, y);
                const QRgb b = replayed.pixel(x, y);
                largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            }
        }
        QVERIFY2(largest <= 2, qPrintable(QStringLiteral("pixels differ by up to %1").arg(largest)));
    }

    // A text hatched far finer than a pixel paints each character from the
    // lines the zoom can tell apart, and looks as every line drawn does:
    // the same pixels inked, give or take one at the edges, and as much
    // ink; the hatch itself is left as it was.
    void fineHatchPaintsAsEveryLineDoes()
    {
        GraphicsTextItem item(trueType(m_fonts.ttf(), QStringLiteral("Wo"), 1000));
        item.fillParams = {hatch(0.1, 30.0)};
        item.rebuild();
        const QList<QPolygonF> hatches = item.getTextPolygons();
        QVERIFY(!hatches.isEmpty());
        // The switch belongs to ItemPainting and not to the item, so it is turned back on before
        // returning, whichever value was asked for.
        const auto painted = [&item](bool thinned) {
            ItemPainting::setHatchThinning(thinned);
            QImage image(300, 200, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.translate(150, 100);
            painter.scale(0.2, 0.2);
            QStyleOptionGraphicsItem option;
            item.paint(&painter, &option, nullptr);
            painter.end();
            ItemPainting::setHatchThinning(true);
            return image;
        };
        // The thinned painting comes second, so m_shownHatch is read below as that painting left
        // it.
        const QImage every = painted(false);
        const QImage thinned = painted(true);
        // The result is a message that is empty when the two images agree, so it also serves as
        // the failure text.
        const QString parted = sameInk(thinned, every, 500);
        QVERIFY2(parted.isEmpty(), qPrintable(parted));
        // Every character's hatch was thinned, and none was changed.
        QVERIFY(item.m_shownHatch);
        // One part per character, in the order of getTextPolygons(), so index i pairs a thinned
        // hatch with its full one.
        QCOMPARE(item.m_shownHatch->parts.size(), hatches.size());
        for (qsizetype i = 0; i < hatches.size(); ++i) {
            const std::shared_ptr<ItemPainting::ShownHatch> &part = item.m_shownHatch->parts.at(i);
            QVERIFY(part && !part->whole);
            // Less than a quarter of the points may remain: from 1000 points, 249 pass and 250 do
            // not.
            QVERIFY(part->points.size() * 4 < hatches.at(i).size());
        }
        // The list was taken before any painting, so this shows that thinning works on data of its
        // own.
        QCOMPARE(item.getTextPolygons(), hatches);
    }

private:
    // One set of fonts for the whole class. It has to outlive the items of the tests, and its
    // folder is the root that the path test restores.
    FontsRoot m_fonts;
};

// The moc include that follows is needed because the Q_OBJECT class is declared in a .cpp; without
// it the class's meta-object code would be missing at link time.
VELTRANE_TEST(TestTextTrueType)
#include "tst_TextTrueType.moc"
