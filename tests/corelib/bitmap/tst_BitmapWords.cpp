/*
 * Checks how a picture becomes 64-bit marking words (jumps, marked moves with a power value) and
 * the segments that address those words by byte offset. The smaller tests call the BitmapWords
 * helpers for pitch, samples, line order and tiles directly. The larger ones build a MarkItemView
 * with imageItem, hand it to generate and compare the decoded words, segments or time. Expected
 * coordinates are centred on 32767.5, with about 13 galvo units to a pixel. Two tests change
 * process-wide values, the power map and the rotary minima, and do not put them back, so the tests
 * lean on the reset in init.
 */
#include "BitmapTestSupport.h"

#include "markdata/BitmapWords.h"

#include <QPainterPath>
#include <QSet>
#include <QRandomGenerator>
#include <QSignalSpy>
#include "TestWait.h"

#include "TestRegistry.h"

using namespace BitmapTest;

namespace {
// Turns words back into pixel indices along one axis, in word order, so a test can read which
// pixels were visited. Z steps are skipped because they carry no position to convert. size has to
// be the image's extent along the chosen axis: width for x, height for y.
QList<int> pixelsOfWords(const QList<quint64> &words, int size, bool alongY)
{
    QList<int> px;
    for (quint64 w : words)
        if (MarkWord::opcodeOf(w) != MarkWord::ZStep)
            px << pixelOf(alongY ? MarkWord::yOf(w) : MarkWord::xOf(w), size);
    return px;
}

// A ramp whose every pixel differs from its neighbours, so each visited
// pixel writes a word.
QImage ramp(int w, int h)
{
    // Both factors are odd, so along a row or a column a grey comes back only after 256 pixels.
    // Samples several pixels apart therefore differ as well, which the tests with a coarser pitch
    // need.
    QImage img(w, h, QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.scanLine(y)[x] = uchar((x * 23 + y * 7) % 256);
    return img;
}
} // namespace

// Qt Test runs each private slot as a test, and a slot with the same name plus _data fills its
// rows first. QFETCH finds a column by name and type, so a changed addColumn type must be changed
// in the matching QFETCH too.
class TestBitmapWords : public QObject
{
    Q_OBJECT
private slots:
    // Test mode moves the QStandardPaths locations to separate test directories, so a run does not
    // read or write the user's own files there.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Qt Test calls this before each test function and again before each data row, so every row
    // begins with a new reset to the flat device.
    void init() { GenerationTestEnvironment::reset(MarkTest::flatDevice()); }

    void pixelStep_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("step");
        // 1270 / 300 is 4.233 pixels. The step stays fractional; a step rounded to 4 would drift
        // by almost a quarter of a pixel with each line.
        QTest::newRow("300 dpi, not 4 pixels") << 300.0 << 1270.0 / 300;
        QTest::newRow("700 dpi, not 1 pixel") << 700.0 << 1270.0 / 700;
        // 1270 / 2000 is 0.635, less than one pixel, so neighbouring samples can read the same
        // pixel.
        QTest::newRow("2000 dpi, below a pixel") << 2000.0 << 0.635;
        QTest::newRow("1270 dpi") << 1270.0 << 1.0;
        QTest::newRow("635 dpi") << 635.0 << 2.0;
        // Dividing by a DPI of 0 has no usable result, so the expected step is one pixel.
        QTest::newRow("0 dpi") << 0.0 << 1.0;
    }
    void pixelStep()
    {
        QFETCH(double, dpi);
        QFETCH(double, step);
        // QCOMPARE compares doubles with a small relative tolerance, so the last bits of the
        // division do not matter here.
        QCOMPARE(BitmapWords::pixelStep(dpi), step);
    }

    // Lines and the samples along them lie at the exact pitch of the DPI,
    // each within half a galvo unit of k times the pitch, and each reads
    // the pixel it falls on; the last sample stays on the picture.
    void linesAtTheExactPitch_data()
    {
        QTest::addColumn<double>("dpi");
        // The pitches are 5, 4.23, 3.81, 2.54, 1.81, 1 and 0.635 pixels: whole, fractional and
        // below one pixel.
        for (double dpi : {254.0, 300.0, 333.0, 500.0, 700.0, 1270.0, 2000.0})
            QTest::newRow(qPrintable(QStringLiteral("%1 dpi").arg(dpi))) << dpi;
    }
    void linesAtTheExactPitch()
    {
        QFETCH(double, dpi);
        // Odd sizes make size / 2 round down, to 50 and 30, so the first pixel sits a whole number
        // of pixels from the centre.
        const int w = 101, h = 61;
        // Every column a grey of its own: each sample along a row reads a
        // grey other than the one before, so each writes a word.
        QImage img(w, h, QImage::Format_Grayscale8);
        // 53 is odd, so x * 53 % 256 repeats only after 256 columns; with 101 columns no two share
        // a grey.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                img.scanLine(y)[x] = uchar(x * 53 % 256);
        MarkItemView item = imageItem(img);
        item.dpi = dpi;
        const QList<quint64> words = generate(item).words;
        const double pitch = 1270.0 / dpi;
        // The marked moves: a line's first jump and the closing one are
        // truncated, not rounded.
        QSet<int> ys;
        // Each row writes the same columns again, and the set keeps one of each. Sets have no
        // order, which is why both are sorted before they are compared.
        QSet<int> xs;
        for (quint64 word : words) {
            if (MarkWord::opcodeOf(word) == MarkWord::MarkedMove) {
                ys.insert(MarkWord::yOf(word));
                xs.insert(MarkWord::xOf(word));
            }
        }
        // The first pixel sits at -(size / 2) from the centre.
        const auto expected = [pitch](int size) {
            QList<int> at;
            // The 1e-9 keeps the last sample when rounding lifts k * pitch a hair above the last
            // pixel. At 254 dpi the pitch is 5, so a width of 101 gives k = 0 to 20, the last at
            // pixel 100: 21 positions.
            for (int k = 0; k * pitch <= size - 1 + 1e-9; ++k)
                at << int(std::lround(32767.5 + (k * pitch - size / 2) * GalvoPerSceneUnit));
            return at;
        };
        QList<int> rows = ys.values();
        std::sort(rows.begin(), rows.end());
        const QList<int> wantedRows = expected(h);
        // The counts must match before the loop below, which indexes both lists with the same k.
        QCOMPARE(rows.size(), wantedRows.size());
        for (qsizetype k = 0; k < rows.size(); ++k)
            QVERIFY2(std::abs(rows.at(k) - wantedRows.at(k)) <= 1,
                     qPrintable(QStringLiteral("row %1: %2, not %3").arg(k).arg(rows.at(k)).arg(wantedRows.at(k))));
        QList<int> columns = xs.values();
        std::sort(columns.begin(), columns.end());
        const QList<int> wantedColumns = expected(w);
        // A sample reading the pixel of the one before writes no word (below
        // a pixel's pitch), and the first of a line is a jump: the columns
        // are a subset.
        for (int column : std::as_const(columns)) {
            const bool near = std::any_of(wantedColumns.begin(), wantedColumns.end(),
                                          [column](int at) { return std::abs(at - column) <= 1; });
            QVERIFY2(near, qPrintable(QStringLiteral("column at %1 is on no sample").arg(column)));
        }
        // At a pitch of one pixel or more every sample reads a new pixel and writes a marked move,
        // except the first of each line, which is a jump and was not collected. At 254 dpi that
        // leaves 20 columns of 21 samples.
        if (pitch >= 1.0)
            QCOMPARE(columns.size(), wantedColumns.size() - 1);
    }

    void samplesOf_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<double>("pitch");
        QTest::addColumn<QList<int>>("pixels");
        QTest::newRow("whole pitch") << 10 << 4.0 << QList<int>{0, 4, 8};
        QTest::newRow("300 dpi") << 10 << 1270.0 / 300 << QList<int>{0, 4, 8};
        // Samples lie at 0, 1.81, 3.63 and 5.44 and read the nearest pixels 0, 2, 4 and 5. The
        // next one, at 7.26, is past the last pixel 7 and is dropped.
        QTest::newRow("700 dpi") << 8 << 1270.0 / 700 << QList<int>{0, 2, 4, 5};
        // Samples at 0, 0.635, 1.27 and 1.905 read pixels 0, 1, 1 and 2: a pixel may be read
        // twice. The next, at 2.54, lies past pixel 2.
        QTest::newRow("below a pixel") << 3 << 0.635 << QList<int>{0, 1, 1, 2};
        QTest::newRow("one pixel") << 1 << 4.0 << QList<int>{0};
        QTest::newRow("none") << 0 << 4.0 << QList<int>{};
    }
    void samplesOf()
    {
        QFETCH(int, length);
        QFETCH(double, pitch);
        QFETCH(QList<int>, pixels);
        // samplesOf fills two parallel lists: the exact position that is marked and the whole
        // pixel that is read there. At 300 dpi the third sample has position 8.467 and pixel 8.
        std::vector<double> positions;
        std::vector<int> read;
        BitmapWords::samplesOf(length, pitch, positions, read);
        QCOMPARE(QList<int>(read.begin(), read.end()), pixels);
        for (size_t i = 0; i < positions.size(); ++i)
            QCOMPARE(positions[i], double(i) * pitch);
    }

    void linePositions()
    {
        QCOMPARE(BitmapWords::linePositions(10, 4, false), (QList<int>{0, 4, 8}));
        // Reversed order begins at the last position on the grid, 8, and not at the last pixel, 9,
        // so both directions visit the same lines.
        QCOMPARE(BitmapWords::linePositions(10, 4, true), (QList<int>{8, 4, 0}));
        // With 9 pixels the position 8 is the last pixel itself and still counts.
        QCOMPARE(BitmapWords::linePositions(9, 4, true), (QList<int>{8, 4, 0}));
        QCOMPARE(BitmapWords::linePositions(3, 1, true), (QList<int>{2, 1, 0}));
    }

    void tiles()
    {
        // The arguments are width, height, the tiling switch and the tile size in pixels.
        const QList<BitmapWords::Tile> t = BitmapWords::tiles(250, 120, true, 100);
        QList<QRect> rects;
        for (const auto &tile : t)
            rects << tile.rect;
        // Tiles run down one column before the next column starts. Neighbours share one line of
        // pixels: across, they cover 0 to 99, 99 to 199 and 199 to 249, hence widths of 100, 101
        // and 51; down, they cover 0 to 99 and 99 to 119.
        QCOMPARE(rects, (QList<QRect>{QRect(0, 0, 100, 100), QRect(0, 99, 100, 21), QRect(99, 0, 101, 100),
                                      QRect(99, 99, 101, 21), QRect(199, 0, 51, 100), QRect(199, 99, 51, 21)}));
        // Centre of tile (199, 99, 51, 21) relative to the image centre.
        QCOMPARE(t.last().offset, QPoint(199 - 125 + 25, 99 - 60 + 10));
        // Without tiling, or with a tile below one pixel, the image is one tile.
        QCOMPARE(BitmapWords::tiles(250, 120, false, 100).size(), 1);
        const QList<BitmapWords::Tile> tiny = BitmapWords::tiles(250, 120, true, 0.5);
        QCOMPARE(tiny.size(), 1);
        QCOMPARE(tiny.first().rect, QRect(0, 0, 250, 120));
        // A tile larger than the image is the image.
        QCOMPARE(BitmapWords::tiles(50, 40, true, 100).first().rect, QRect(0, 0, 50, 40));
    }

    void runEncoding_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("row");
        QTest::addColumn<QStringList>("expected");
        const QList<int> white(10, 255);
        QList<int> darkThenWhite = QList<int>(5, 0) + QList<int>(5, 255);
        QList<int> whiteThenDark = QList<int>(5, 255) + QList<int>(5, 0);
        // The first jump and the tile's closing jump are truncated, the
        // other words rounded.
        const QString first = QStringLiteral("JUMP 32701,32767 v=0");
        // Pixel 5 of ten lies on the centre, 32767.5, and pixel 9 four pixels of about 13.1 units
        // further, just below 32820. Truncated that is 32819, rounded 32820. The single row's y of
        // 32767.5 likewise becomes 32767 in these two jumps and 32768 in the other words.
        const QString close = QStringLiteral("JUMP 32819,32767 v=0");
        QTest::newRow("black-white, all white: the jump only") << 2 << white << QStringList{first, close};
        // A dark run ends at the position of the first light pixel after it. Pixels 0 to 4 are
        // dark, so the move goes to pixel 5 at 32768, and the light rest of the row writes
        // nothing.
        QTest::newRow("black-white, dark then white: one closing move")
            << 2 << darkThenWhite << QStringList{first, QStringLiteral("MOVE 32768,32768 v=153"), close};
        // No light pixel follows this run, so its move stops at the last pixel, 9, at 32820.
        QTest::newRow("black-white, ending dark: a move to the last pixel")
            << 2 << whiteThenDark
            << QStringList{first, QStringLiteral("JUMP 32768,32768 v=0"), QStringLiteral("MOVE 32820,32768 v=153"),
                           close};
        QTest::newRow("black-white, 128 is dark and 129 light")
            << 2 << (QList<int>(5, 128) + QList<int>(5, 129))
            << QStringList{first, QStringLiteral("MOVE 32768,32768 v=153"), close};
        QTest::newRow("grey, all white: marked at the minimum power")
            << 0 << white << QStringList{first, QStringLiteral("MOVE 32820,32768 v=153"), close};
        // In grey mode white is marked too, at 153, and black at 255. The first move ends where
        // the grey changes, at pixel 5, and the second at the last pixel.
        QTest::newRow("grey, white then black")
            << 0 << (QList<int>(5, 255) + QList<int>(5, 0))
            << QStringList{first, QStringLiteral("MOVE 32768,32768 v=153"), QStringLiteral("MOVE 32820,32768 v=255"),
                           close};
        // Only a jump to the centre remains, without the usual first and closing jumps of a tile.
        QTest::newRow("unknown mode: no pixel words") << 7 << darkThenWhite
                                                      << QStringList{QStringLiteral("JUMP 32767,32767 v=0")};
    }
    void runEncoding()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, row);
        QFETCH(QStringList, expected);
        const Output out = generate(imageItem(greyImage({row}), mode));
        COMPARE_WORDS(out.words, expected);
        // A word takes 8 bytes, and len and start count bytes. Three expected words give a len of
        // 24.
        QCOMPARE(json(out.segments), QByteArrayLiteral("[{\"len\":") + QByteArray::number(expected.size() * 8)
                                         + QByteArrayLiteral(",\"start\":0,\"times\":1}]"));
    }

    void colourPixelsGreyedEleven16Five()
    {
        // Pure green is (16 x 255) / 32 = 127: dark for black and white.
        QImage green(10, 1, QImage::Format_RGB32);
        green.fill(qRgb(0, 255, 0));
        const QStringList lines = MarkWordDecoder::describe(generate(imageItem(green, 2)).words);
        // The whole row is one dark run, so a single move reaches the last pixel. value(1) returns
        // an empty string if the word is absent, which fails the comparison instead of reading out
        // of range.
        QCOMPARE(lines.value(1), QStringLiteral("MOVE 32820,32768 v=153"));
    }

    void fractionalPercentWritesAtEveryPixel()
    {
        // The lookup turns 50 % into 37.5 %, which never equals a run value.
        GenerationEnvironment::setSource1PowerMap({{0, 0.0}, {100, 75.0}});
        MarkItemView item = imageItem(uniform(10, 1, 100));
        // With equal minimum and maximum the grey no longer matters: every pixel asks for 50 %.
        // The map makes that 37.5 %, and 37.5 % of 255 is 95.6, written as 95.
        item.powerMin = item.powerMax = 50;
        const QStringList lines = MarkWordDecoder::describe(generate(item).words);
        // One jump to pixel 0, a move for each of pixels 1 to 9 and the closing jump. A row of one
        // grey would otherwise need three words.
        QCOMPARE(lines.size(), 11);
        for (int x = 1; x < 10; ++x)
            QVERIFY2(lines[x].startsWith(QLatin1String("MOVE")) && lines[x].endsWith(QLatin1String("v=95")),
                     qPrintable(lines[x]));
    }

    void bidirectionalRows()
    {
        MarkItemView item = imageItem(ramp(10, 8));
        item.dpi = 300; // pitch 4.23: rows 0 and 4.23, samples reading pixels 0, 4, 8
        // A fillIndex of 1 scans both ways: row 0 runs 0, 4, 8 and row 1 comes back 8, 4, 0.
        item.fillIndex = 1;
        const Output out = generate(item);
        // The closing jump belongs to no row, so it is cut off before the pixels are compared.
        const QList<quint64> body = out.words.mid(0, out.words.size() - 1);
        QCOMPARE(pixelsOfWords(body, 10, false), (QList<int>{0, 4, 8, 8, 4, 0}));
        // Row 1 lies at 4.23 and reads pixel row 4. A third row at 8.47 would be past the last
        // pixel row, 7.
        QCOMPARE(pixelsOfWords(body, 8, true), (QList<int>{0, 0, 0, 4, 4, 4}));
        // One-way scanning starts every row at 0.
        item.fillIndex = 0;
        const Output oneWay = generate(item);
        QCOMPARE(pixelsOfWords(oneWay.words.mid(0, 6), 10, false), (QList<int>{0, 4, 8, 0, 4, 8}));
    }

    void columnsAtAngleZero_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<bool>("columns");
        QTest::newRow("0: columns") << 0.0 << true;
        // Only exactly 0 selects columns; an angle this close to it already scans rows.
        QTest::newRow("0.001: rows") << 0.001 << false;
        QTest::newRow("90: rows") << 90.0 << false;
    }
    void columnsAtAngleZero()
    {
        QFETCH(double, angle);
        QFETCH(bool, columns);
        MarkItemView item = imageItem(ramp(4, 3));
        item.fillAngle = angle;
        const Output out = generate(item);
        // The first three words all lie on the first line, whichever way it runs, because both
        // sides of the 4 x 3 image have at least three pixels. One coordinate stays at 0 while the
        // other counts up.
        const QList<int> xs = pixelsOfWords(out.words.mid(0, 3), 4, false);
        const QList<int> ys = pixelsOfWords(out.words.mid(0, 3), 3, true);
        if (columns) {
            QCOMPARE(xs, (QList<int>{0, 0, 0}));
            QCOMPARE(ys, (QList<int>{0, 1, 2}));
        } else {
            QCOMPARE(xs, (QList<int>{0, 1, 2}));
            QCOMPARE(ys, (QList<int>{0, 0, 0}));
        }
    }

    void tilesInTheirOwnSegments()
    {
        MarkItemView item = imageItem(uniform(250, 120, 0));
        item.dpi = 127; // step 10
        item.repeat = 3;
        item.image.partition = true;
        item.image.partitionSize = 100;
        const Output out = generate(item);
        // Same size and tile length as in tiles(), so the same six tiles in the same order, one
        // segment each.
        QCOMPARE(out.segments.size(), 6);
        const QList<QPoint> origins{QPoint(0, 0),  QPoint(0, 99),  QPoint(99, 0),
                                    QPoint(99, 99), QPoint(199, 0), QPoint(199, 99)};
        qint64 expectedStart = 0;
        for (int k = 0; k < 6; ++k) {
            const QJsonObject s = out.segments[k].toObject();
            QCOMPARE(s.value(QStringLiteral("start")).toInteger(), expectedStart);
            // A repeat is stored as a number on the segment; the words themselves are not written
            // three times.
            QCOMPARE(s.value(QStringLiteral("times")).toDouble(), 3.0);
            // Segments lie end to end in bytes, so each start must equal the sum of the lengths
            // before it.
            expectedStart += s.value(QStringLiteral("len")).toInteger();
            // Each tile begins with a jump to its own first pixel.
            const quint64 first = out.words.at(s.value(QStringLiteral("start")).toInteger() / 8);
            QCOMPARE(MarkWord::opcodeOf(first), int(MarkWord::Jump));
            // Converts the truncated jump back to a pixel: add half a unit for the truncation,
            // take off the centre, divide by the units per pixel, then add half the image, 125 and
            // 60. A jump 125 pixels left of the centre gives column 0.
            QCOMPARE(QPoint(qRound((MarkWord::xOf(first) + 0.5 - 32767.5) / GalvoPerSceneUnit) + 125,
                            qRound((MarkWord::yOf(first) + 0.5 - 32767.5) / GalvoPerSceneUnit) + 60),
                     origins[k]);
        }
        // Nothing may lie outside the segments: their lengths add up to the bytes of the whole
        // word list.
        QCOMPARE(expectedStart, qint64(out.words.size()) * 8);
    }

    void cropRegionAndTransparencyBreakRuns()
    {
        // Black 10 x 1 row; the right half is cut away, first by a crop
        // path, then by a transparent source image.
        MarkItemView cropped = imageItem(uniform(10, 1, 0));
        QPainterPath crop;
        // Pixel x sits at x - 5, so pixel 4 is at -1 and inside, while pixel 5 at 0 is beyond the
        // right edge of -0.5.
        crop.addRect(QRectF(-5.5, -1, 5, 2)); // pixels 0..4
        cropped.image.cropPath = crop;
        // The run ends at pixel 5, the first one cut away, just as it would at a light pixel. The
        // closing jump still goes to the last pixel of the image, cut away or not.
        const QStringList expected{QStringLiteral("JUMP 32701,32767 v=0"), QStringLiteral("MOVE 32768,32768 v=255"),
                                   QStringLiteral("JUMP 32819,32767 v=0")};
        COMPARE_WORDS(generate(cropped).words, expected);

        MarkItemView transparent = imageItem(uniform(10, 1, 0));
        QImage source(10, 1, QImage::Format_ARGB32);
        source.fill(Qt::black);
        for (int x = 5; x < 10; ++x)
            source.setPixel(x, 0, qRgba(0, 0, 0, 0));
        transparent.image.source = source;
        transparent.image.keepTransparency = true;
        COMPARE_WORDS(generate(transparent).words, expected);
        // Without the switch the alpha channel is ignored.
        transparent.image.keepTransparency = false;
        // The row is one dark run again: jump, one move to the last pixel, closing jump.
        QCOMPARE(generate(transparent).words.size(), 3);
        QCOMPARE(MarkWordDecoder::describe(generate(transparent).words).at(1),
                 QStringLiteral("MOVE 32820,32768 v=255"));
    }

    // Image lines map each pixel column and row once and combine them; that
    // holds only while the mapping keeps the axes apart, in every option.
    void scanMapKeepsAxesApart()
    {
        GalvoMapping::setRotaryMinima(1234.5, -321.25);
        // A fixed seed gives the same points in each run, so a failure can be repeated.
        QRandomGenerator random(99);
        // The five bits cover the option combinations: 1, 2 and 4 are the constructor's switches,
        // 8 turns on mode 2 with a rotary axis, and 16 picks which axis. Without bit 8, bit 16 has
        // no effect.
        for (int options = 0; options < 32; ++options) {
            BitmapWords::Scan scan(65535.0, 110.0, options & 1, options & 2, options & 4);
            // Scale and offset differ between x and y, so a mix-up of the two axes changes the
            // result.
            scan.set.scaleX = 1.01;
            scan.set.scaleY = 0.97;
            scan.set.offsetX = 0.3;
            scan.set.offsetY = -0.2;
            scan.mode = (options & 8) ? 2 : 0;
            scan.rotaryAxis = (options & 8) ? (options & 16 ? 0 : 1) : -1;
            for (int k = 0; k < 20; ++k) {
                const double x = random.bounded(60000.0), y = random.bounded(60000.0);
                const double otherX = random.bounded(60000.0), otherY = random.bounded(60000.0);
                const QPointF direct = scan.map(x, y);
                const QPointF alongColumn = scan.map(x, otherY);
                const QPointF alongRow = scan.map(otherX, y);
                // With keepOrder the mapped x depends on the input x alone; without it the axes
                // trade places and the mapped x comes from the input y. Each half is taken from a
                // point whose other coordinate is unrelated, so any leak between the axes shows.
                const QPointF combined = scan.keepOrder ? QPointF(alongColumn.x(), alongRow.y())
                                                        : QPointF(alongRow.x(), alongColumn.y());
                // Bit for bit: the words round these coordinates.
                QVERIFY2(combined.x() == direct.x() && combined.y() == direct.y(),
                         qPrintable(QStringLiteral("options %1").arg(options)));
            }
        }
    }

    // The crop is cut into rows once per tile; a pixel the per-point test
    // puts outside must be off exactly as a transparent pixel is. Slanted
    // and curved edges put crossings between and onto pixel positions.
    void cropRowsAgreeWithPerPixelTest_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<int>("fillIndex");
        QTest::addColumn<double>("dpi");
        QTest::newRow("rows") << 90.0 << 0 << 1270.0;
        QTest::newRow("rows both ways") << 90.0 << 1 << 1270.0;
        QTest::newRow("columns") << 0.0 << 0 << 1270.0;
        QTest::newRow("columns both ways") << 0.0 << 1 << 1270.0;
        // Lines and pixels skipped: spans start and end between the pixels
        // a line visits.
        QTest::newRow("rows both ways, every third pixel") << 90.0 << 1 << 1270.0 / 3;
        // 1270 / 635 is a pitch of 2.
        QTest::newRow("columns both ways, every second pixel") << 0.0 << 1 << 635.0;
    }
    void cropRowsAgreeWithPerPixelTest()
    {
        QFETCH(double, angle);
        QFETCH(int, fillIndex);
        QFETCH(double, dpi);
        const int w = 37, h = 23;
        QPainterPath crop;
        // The ellipse and the polygon overlap, so the crop also holds an area covered twice, which
        // the odd-even rule counts as outside.
        crop.addEllipse(QPointF(-3, 1), 14, 9.5);
        crop.addPolygon(QPolygonF({QPointF(-18, -11), QPointF(6, -12), QPointF(17.5, 4), QPointF(0, 11)}));
        crop.closeSubpath();

        MarkItemView cropped = imageItem(ramp(w, h));
        cropped.fillAngle = angle;
        cropped.fillIndex = fillIndex;
        cropped.dpi = dpi;
        cropped.image.cropPath = crop;

        // The same cut as a transparency mask from the per-point test.
        const QList<QPolygonF> clip = crop.toFillPolygons();
        QImage source(w, h, QImage::Format_ARGB32);
        int outside = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const QPointF pos(float(x - w / 2), float(y - h / 2));
                bool inside = false;
                // The XOR carries the odd-even rule across polygons: a point inside two of them
                // ends up outside.
                for (const QPolygonF &polygon : clip)
                    inside ^= polygon.containsPoint(pos, Qt::OddEvenFill);
                source.setPixel(x, y, inside ? qRgba(0, 0, 0, 255) : qRgba(0, 0, 0, 0));
                outside += inside ? 0 : 1;
            }
        }
        // Of the 851 pixels more than 50 must be outside and more than 50 inside. A crop that cut
        // nothing or everything would let the two results agree without testing an edge.
        QVERIFY(outside > 50 && outside < w * h - 50);
        // Same picture, angle, direction and DPI as the cropped item; only the way pixels are
        // switched off differs.
        MarkItemView masked = imageItem(ramp(w, h));
        masked.fillAngle = angle;
        masked.fillIndex = fillIndex;
        masked.dpi = dpi;
        masked.image.source = source;
        masked.image.keepTransparency = true;

        COMPARE_WORDS(generate(cropped).words, MarkWordDecoder::describe(generate(masked).words));
    }

    void netDots_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<bool>("bidirectional");
        QTest::addColumn<bool>("reversal");
        QTest::addColumn<QStringList>("expected");
        // Dots on a 10 x 10 image: row 0 holds (0,0) dark and (4,0) light,
        // row 1 holds (0,4) dark and (4,4) light.
        const QString d00 = QStringLiteral("32702,32702"), d40 = QStringLiteral("32754,32702"),
                      d04 = QStringLiteral("32702,32754"), d44 = QStringLiteral("32754,32754");
        // Builds the decoder's text for one word, so the rows below read as operation, dot and
        // power value.
        const auto w = [](const char *op, const QString &at, int v) {
            return QStringLiteral("%1 %2 v=%3").arg(QLatin1String(op), at).arg(v);
        };
        // The final jump goes to the last position, truncated.
        QTest::newRow("rows") << 90.0 << false << false
                              << QStringList{w("JUMP", d00, 0), w("MOVE", d40, 153), w("JUMP", d04, 0),
                                             w("MOVE", d44, 153), QStringLiteral("JUMP 32754,32754 v=0")};
        // Dark and light change places, so the dark dot is now the last of each row. A jump
        // reaches it and no later dot in that row ends its run, so there is no marked move.
        QTest::newRow("rows, reversed greys")
            << 90.0 << false << true
            << QStringList{w("JUMP", d00, 0), w("JUMP", d40, 0), w("JUMP", d04, 0), w("JUMP", d44, 0),
                           QStringLiteral("JUMP 32754,32754 v=0")};
        // Row 1 meets its light dot first and ends on the dark one. The final jump therefore goes
        // to (0,4), whose x is truncated to 32701 where the rounded words have 32702.
        QTest::newRow("rows, bidirectional: the second row from its last dot")
            << 90.0 << true << false
            << QStringList{w("JUMP", d00, 0), w("MOVE", d40, 153), w("JUMP", d44, 0), w("JUMP", d04, 0),
                           QStringLiteral("JUMP 32701,32754 v=0")};
        // Dot columns: each dark dot of an unbroken run is a move in place.
        QTest::newRow("dot columns")
            << 0.0 << false << false
            << QStringList{w("JUMP", d00, 0), w("MOVE", d00, 153), w("MOVE", d04, 153), w("JUMP", d40, 0),
                           QStringLiteral("JUMP 32754,32701 v=0")};
        // The second column is entered at its far dot, (4,4). It is reached from (0,4) by a marked
        // move, where the one-way case jumps straight to (4,0).
        QTest::newRow("dot columns, second pass backward")
            << 0.0 << true << false
            << QStringList{w("JUMP", d00, 0), w("MOVE", d00, 153), w("MOVE", d04, 153), w("MOVE", d44, 153),
                           w("JUMP", d40, 0), QStringLiteral("JUMP 32754,32701 v=0")};
    }
    void netDots()
    {
        QFETCH(double, angle);
        QFETCH(bool, bidirectional);
        QFETCH(bool, reversal);
        QFETCH(QStringList, expected);
        MarkItemView item = imageItem(uniform(10, 10, 255), 1);
        item.fillAngle = angle;
        item.fillIndex = bidirectional ? 1 : 0;
        item.image.reversal = reversal;
        // Each inner list is one row of dots, given as x, y and grey. The image is plain white, so
        // the marked moves can only come from the dots' own greys.
        item.image.netDots = {{NetDot{0, 0, 0.0f}, NetDot{4, 0, 200.0f}}, {NetDot{0, 4, 10.0f}, NetDot{4, 4, 250.0f}}};
        const Output out = generate(item);
        COMPARE_WORDS(out.words, expected);
        QCOMPARE(out.segments.size(), 1);
    }

    void netDotsWithoutDots()
    {
        // Without dots the job still has one segment with a centre jump, unlike the empty image
        // below, which yields no words and no segments.
        const Output out = generate(imageItem(uniform(10, 10, 255), 3));
        COMPARE_WORDS(out.words, QStringList{QStringLiteral("JUMP 32767,32767 v=0")});
        QCOMPARE(out.segments.size(), 1);
    }

    void emptyImageWritesNothing()
    {
        const Output out = generate(imageItem(QImage()));
        QVERIFY(out.words.isEmpty());
        QVERIFY(out.segments.isEmpty());
    }

    void timeScalesWithRepeat()
    {
        MarkItemView item = imageItem(ramp(20, 5));
        const double once = generate(item).time;
        QVERIFY(once > 0.0);
        item.repeat = 2;
        QCOMPARE(generate(item).time, 2 * once);
    }

    void progressIsThrottledAndEndsAt100()
    {
        DataGeneration gen;
        QSignalSpy spy(&gen, &DataGeneration::updateProgress);
        // The spied object itself has to be passed on, since the spy records only signals sent by
        // gen.
        generate(imageItem(ramp(8, 3000)), &gen);
        QVERIFY(!spy.isEmpty());
        // 3000 rows with a signal each would give thousands; fewer than 40 shows that they are
        // held back.
        QVERIFY2(spy.size() < 40, qPrintable(QString::number(spy.size())));
        QCOMPARE(spy.last().first().toInt(), 100);
    }

    void throughTheMarkDataGenerator()
    {
        // The generator's own hook writes the image after its parameters.
        QList<MarkItemView> items{imageItem(greyImage({QList<int>(10, 255)}), 2)};
        DataGeneration gen;
        QJsonArray segments;
        // Unlike generate, this runs the generator's entry point on a list of items, and segments
        // is filled by the call.
        const QStringList lines = MarkWordDecoder::describe(gen.genMarkWords(items, segments));
        // Other words surround the image here, so the test looks for the image's first jump
        // anywhere in the list and not at a fixed index.
        QVERIFY(lines.contains(QStringLiteral("JUMP 32701,32767 v=0")));
        QCOMPARE(segments.size(), 3);
    }
};

VELTRANE_TEST(TestBitmapWords)
#include "tst_BitmapWords.moc"
