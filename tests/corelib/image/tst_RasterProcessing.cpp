/*
 * Checks raster image processing on small pictures built in memory: conversion to and from OpenCV
 * matrices, tone changes, borders, cropping, saving, dithering and tracing of outlines. A test
 * paints or sets a few known pixels, calls the function and compares sizes, formats and exact
 * pixel values. Slots ending in _data fill a table, and Qt Test runs the slot of the same name
 * once for each row. Grids of integers stand in for grey images in the dithering tests, while the
 * contour tests go through PNG files, because tracing starts from a path.
 */
#include "imported/RasterProcessing.h"

#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include "TestWait.h"

#include "TestRegistry.h"

using namespace RasterProcessing;

namespace {
using Grid = QList<QList<int>>;

// The first row sets the width, so the grid must not be empty and no later row may be shorter.
// Values belong in 0 to 255, as the cast to uchar wraps others.
QImage greyGrid(const Grid &rows)
{
    QImage img(int(rows.first().size()), int(rows.size()), QImage::Format_Grayscale8);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.scanLine(y)[x] = uchar(rows[y][x]);
    return img;
}

// Reads through pixel() and qGray, so one expected grid serves grey and colour images alike: a
// pixel with equal channels gives back that same value.
Grid gridOf(const QImage &img)
{
    Grid rows;
    for (int y = 0; y < img.height(); ++y) {
        QList<int> row;
        for (int x = 0; x < img.width(); ++x)
            row << qGray(img.pixel(x, y));
        rows << row;
    }
    return rows;
}

// Dark 2 x 2 specks four pixels apart on white, row by row.
QString speckFile(const QString &folder, int count)
{
    const int perRow = 100;
    // Rounds up, so a started row gets its full height: 5000 specks need 50 rows, 5001 need 51.
    const int rows = (count + perRow - 1) / perRow;
    QImage img(perRow * 4, rows * 4, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    // Each speck fills pixels 1 and 2 of its 4 x 4 cell, which leaves two white pixels between
    // neighbours and one at the image edge, so specks never merge into one outline. Speck 101
    // lands in column 1, row 1, at (5, 5).
    for (int i = 0; i < count; ++i)
        painter.fillRect((i % perRow) * 4 + 1, (i / perRow) * 4 + 1, 2, 2, Qt::black);
    painter.end();
    // The count is part of the name, so files of different counts can share a folder.
    const QString path = folder + QStringLiteral("/specks%1.png").arg(count);
    img.save(path);
    return path;
}
} // namespace

// The class has no data members, so no slot depends on what another left behind. Slots that need
// files make their own QTemporaryDir, which deletes its folder when the slot returns.
class TestRasterProcessing : public QObject
{
    Q_OBJECT
private slots:
    void matrixFormats_data()
    {
        // The way back may end in another format than the start: grey returns as Indexed8 and
        // RGB32 as ARGB32, hence a separate column for it.
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("backFormat");
        QTest::newRow("grey") << int(QImage::Format_Grayscale8) << 1 << int(QImage::Format_Indexed8);
        QTest::newRow("rgb32") << int(QImage::Format_RGB32) << 4 << int(QImage::Format_ARGB32);
        QTest::newRow("argb32") << int(QImage::Format_ARGB32) << 4 << int(QImage::Format_ARGB32);
        QTest::newRow("rgb888") << int(QImage::Format_RGB888) << 3 << int(QImage::Format_RGB888);
        QTest::newRow("rgb16 via rgb888") << int(QImage::Format_RGB16) << 3 << int(QImage::Format_RGB888);
    }
    void matrixFormats()
    {
        QFETCH(int, format);
        QFETCH(int, channels);
        QFETCH(int, backFormat);
        // Three pixels wide: 24-bit and grey lines are padded.
        QImage img(3, 2, QImage::Format_RGB32);
        img.fill(qRgb(0, 0, 0));
        img.setPixel(0, 0, qRgb(255, 0, 0));
        // White in the last pixel of the second line shows whether line padding is respected:
        // three 24-bit pixels take 9 bytes, but QImage starts the next line at byte 12.
        img.setPixel(2, 1, qRgb(255, 255, 255));
        img = img.convertToFormat(QImage::Format(format));
        const cv::Mat mat = qImageToMat(img);
        QCOMPARE(mat.channels(), channels);
        QCOMPARE(mat.cols, 3);
        const QImage back = matToQImage(mat);
        QCOMPARE(int(back.format()), backFormat);
        // The comparison is with the converted image, so colour lost in convertToFormat does not
        // count. Setting the alpha bits on both sides leaves only the colours to compare.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                QCOMPARE(back.pixel(x, y) | 0xff000000u, img.pixel(x, y) | 0xff000000u);
        // The round trip alone would also pass if both conversions had the channel order reversed,
        // so the red corner is looked up in the matrix itself. Vec3b fits only the three-channel
        // case.
        if (channels == 3) // blue, green, red in the matrix
            QCOMPARE(int(mat.at<cv::Vec3b>(0, 0)[2]), 255);
        // A matrix that is empty or has two channels has no image form here and must give a null
        // image.
        QVERIFY(matToQImage(cv::Mat()).isNull());
        QVERIFY(matToQImage(cv::Mat(2, 2, CV_8UC2)).isNull());
    }

    // The factor applies to all four channels: opaque 255 * 0.8 gives alpha 204, and red 100 gives
    // 80. The last check covers clamping, where green 200 + 100 stops at 255 instead of wrapping.
    void contrastScalesAlphaToo()
    {
        QImage img(2, 2, QImage::Format_RGB32);
        img.fill(qRgb(100, 200, 50));
        const QImage out = imageBrightnessContrast(img, 0.8, 0);
        QCOMPARE(out.format(), QImage::Format_ARGB32);
        QCOMPARE(qAlpha(out.pixel(1, 1)), 204);
        QCOMPARE(qRed(out.pixel(1, 1)), 80);
        QCOMPARE(qGreen(imageBrightnessContrast(img, 1.0, 100).pixel(0, 0)), 255);
    }

    // Colours become 255 minus their value, 10 to 245, while alpha stays at 40.
    void invertKeepsAlpha()
    {
        QImage img(1, 1, QImage::Format_ARGB32);
        img.setPixel(0, 0, qRgba(10, 20, 30, 40));
        QCOMPARE(imageInvert(img).pixel(0, 0), qRgba(245, 235, 225, 40));
        QVERIFY(imageInvert(QImage()).isNull());
    }

    void grayRange_data()
    {
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("grey");
        QTest::addColumn<int>("expected");
        QTest::newRow("full range keeps 80") << 0 << 255 << 80 << 80;
        QTest::newRow("full range keeps 0") << 0 << 255 << 0 << 0;
        // With crossed bounds the upper one decides first: 80 lies above 50 and turns white,
        // although it is also below the lower bound of 100.
        QTest::newRow("crossed, above upper") << 100 << 50 << 80 << 255;
        QTest::newRow("crossed, below both") << 100 << 50 << 40 << 0;
        QTest::newRow("inside") << 50 << 100 << 70 << 70;
        QTest::newRow("below lower") << 50 << 100 << 49 << 0;
    }
    void grayRange()
    {
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(int, grey);
        QFETCH(int, expected);
        // Three pixels wide, so each 24-bit line is padded.
        QImage img(3, 3, QImage::Format_RGB32);
        img.fill(qRgb(grey, grey, grey));
        const QImage out = imageGrayRange(img, lower, upper);
        QCOMPARE(out.format(), QImage::Format_RGB888);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                QCOMPARE(out.pixel(x, y), qRgb(expected, expected, expected));
    }

    // Black with alpha 0 must come out white, so the stored colour alone cannot decide. Alpha 128
    // does not have that effect, and the dark pixel stays black.
    void binarizeTreatsTransparentAsWhite()
    {
        QImage img(3, 1, QImage::Format_ARGB32);
        img.setPixel(0, 0, qRgba(0, 0, 0, 0));       // transparent black
        img.setPixel(1, 0, qRgba(20, 20, 20, 128));  // half-transparent dark
        img.setPixel(2, 0, qRgba(250, 250, 250, 255));
        const QImage out = imageBinarize(img);
        QCOMPARE(out.format(), QImage::Format_Indexed8);
        QCOMPARE(qGray(out.pixel(0, 0)), 255);
        QCOMPARE(qGray(out.pixel(1, 0)), 0);
        QCOMPARE(qGray(out.pixel(2, 0)), 255);
    }

    void borders()
    {
        QImage img(20, 10, QImage::Format_RGB32);
        img.fill(Qt::red);
        // The border is added on both sides: 20 + 2 * 5 = 30 wide and 10 + 2 * 3 = 16 high, with
        // the picture starting at (5, 3).
        const QImage framed = addRectBorder(img, 5, 3);
        QCOMPARE(framed.size(), QSize(30, 16));
        QCOMPARE(framed.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(framed.pixel(29, 15), qRgb(0, 0, 0));
        QCOMPARE(framed.pixel(5, 3), qRgb(255, 0, 0));
        const QImage disc = addCircleBorder(img, 10);
        QCOMPARE(disc.size(), QSize(40, 40));
        QCOMPARE(disc.pixel(0, 0), qRgb(255, 255, 255)); // outside the disc
        QCOMPARE(disc.pixel(20, 5), qRgb(0, 0, 0));      // disc above the image
        QCOMPARE(disc.pixel(20, 20), qRgb(255, 0, 0));
        // Widths a document may hold that no memory does.
        QCOMPARE(addRectBorder(img, 1 << 30, 1 << 30).size(), img.size());
        // A negative width counts as zero, leaving a square of the longer side, 20.
        QCOMPARE(addCircleBorder(img, -7).size(), QSize(20, 20));
    }

    void cropToPath()
    {
        QImage img(10, 10, QImage::Format_RGB32);
        img.fill(Qt::blue);
        bool ok = true;
        QPainterPath left;
        // The path spans x from -30 to -20 and misses the image entirely, so the crop reports
        // failure and hands the image back unchanged.
        left.addRect(-30, 0, 10, 10);
        const QImage same = cropImageToPath(img, left, ok);
        QVERIFY(!ok);
        QCOMPARE(same, img);
        cropImageToPath(img, QPainterPath(), ok);
        QVERIFY(!ok);
        QPainterPath corner;
        // Reaches to 25, past the image edge at 10, so the cut is clipped to 5 x 5.
        corner.addRect(5, 5, 20, 20);
        const QImage cut = cropImageToPath(img, corner, ok);
        QVERIFY(ok);
        QCOMPARE(cut.size(), QSize(5, 5));
        QCOMPARE(cut.pixel(2, 2), qRgb(0, 0, 255));
        QPainterPath triangle;
        // The bounds of the triangle are the whole image, so only the mask cuts here: (9, 9) lies
        // beyond the slanted side and becomes transparent, while (1, 1) keeps its colour.
        triangle.addPolygon(QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(0, 10)}));
        triangle.closeSubpath();
        const QImage half = cropImageToPath(img, triangle, ok);
        QCOMPARE(qAlpha(half.pixel(9, 9)), 0);
        QCOMPARE(half.pixel(1, 1), qRgb(0, 0, 255));
    }

    // The suffix alone picks the format, in either letter case. An unsupported or absent suffix
    // must return false and leave no file behind.
    void saveBySuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("upper-case JPEG") << "x.JPEG" << true << QByteArray("jpeg");
        QTest::newRow("jpg") << "x.jpg" << true << QByteArray("jpeg");
        QTest::newRow("png") << "x.png" << true << QByteArray("png");
        QTest::newRow("bmp") << "x.Bmp" << true << QByteArray("bmp");
        QTest::newRow("gif refused") << "x.gif" << false << QByteArray();
        QTest::newRow("no suffix") << "x" << false << QByteArray();
    }
    void saveBySuffix()
    {
        QFETCH(QString, name);
        QFETCH(bool, saved);
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::green);
        const QString path = dir.filePath(name);
        QCOMPARE(saveImageFile(img, path, 500), saved);
        QCOMPARE(QFile::exists(path), saved);
        if (saved)
            QCOMPARE(QImageReader(path).format(), format);
        QVERIFY(!saveImageFile(QImage(), dir.filePath(QStringLiteral("y.png")), 90));
    }

    void atkinsonShares_data()
    {
        // The right neighbour receives only the left pixel's share, and the
        // threshold shows it: a pair of rows pins the share to one value.
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("neighbour");
        QTest::addColumn<int>("pixel");
        QTest::addColumn<int>("neighbourAfter");
        // The left pixel turns black with an error of 100, an eighth of which is 12.5, passed on
        // as 13: 115 + 13 reaches the threshold of 128, 114 + 13 = 127 does not.
        QTest::newRow("100 passes +13: 115 reaches 128") << 100 << 115 << 0 << 255;
        QTest::newRow("100 passes +13: 114 stays below") << 100 << 114 << 0 << 0;
        // White leaves an error of 200 - 255 = -55, and an eighth of it, -6.875, is passed on as
        // -6. Rounding to -7 would take 134 to 127 and fail this row.
        QTest::newRow("200 passes -6: 134 keeps 128") << 200 << 134 << 255 << 255;
        QTest::newRow("200 passes -6: 133 drops below") << 200 << 133 << 255 << 0;
    }
    void atkinsonShares()
    {
        QFETCH(int, value);
        QFETCH(int, neighbour);
        QFETCH(int, pixel);
        QFETCH(int, neighbourAfter);
        QImage img = greyGrid({{value, neighbour}});
        ditherAtkinson(img, 128);
        QCOMPARE(gridOf(img), Grid({{pixel, neighbourAfter}}));
        // The same through a colour image, whose value is its largest channel.
        QImage colour(2, 1, QImage::Format_RGB32);
        // Weighted grey would read a green of 200 as 100, below the threshold, and blacken a pixel
        // that must turn white.
        colour.setPixel(0, 0, qRgb(0, value, 0));
        colour.setPixel(1, 0, qRgb(neighbour, 0, 0));
        ditherAtkinson(colour, 128);
        QCOMPARE(gridOf(colour), Grid({{pixel, neighbourAfter}}));
    }

    void errorDiffusionGrids_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Grid>("expected");
        // In the first row 100 turns black and passes 7/16 of its error, about 44, so 150 becomes
        // 194 and white. That passes about -27, leaving 200 near 173 and white, which in turn
        // pulls 50 down to about 14 and black.
        QTest::newRow("Floyd-Steinberg") << 3 << Grid{{0, 255, 255, 0}, {0, 0, 255, 255}, {255, 255, 0, 0}, {255, 0, 0, 255}};
        QTest::newRow("Stucki") << 4 << Grid{{0, 255, 255, 0}, {0, 0, 255, 255}, {0, 255, 0, 255}, {255, 0, 0, 255}};
        QTest::newRow("Jarvis-Judice-Ninke") << 5 << Grid{{0, 255, 255, 0}, {0, 0, 255, 255}, {0, 255, 0, 255}, {255, 0, 0, 255}};
    }
    void errorDiffusionGrids()
    {
        QFETCH(int, kind);
        QFETCH(Grid, expected);
        const Grid input{{100, 150, 200, 50}, {30, 128, 127, 250}, {90, 180, 60, 140}, {255, 0, 110, 170}};
        // The colour copy has equal channels, so its largest channel is the grey value and both
        // passes must give the same grid.
        for (bool colour : {false, true}) {
            QImage img = greyGrid(input);
            if (colour)
                img = img.convertToFormat(QImage::Format_RGB32);
            switch (kind) {
            case 3: ditherFloydSteinberg(img, 128); break;
            case 4: ditherStucki(img, 128); break;
            default: ditherJarvisJudiceNinke(img, 128); break;
            }
            QCOMPARE(gridOf(img), expected);
        }
    }

    void dotsAtMarkingResolution()
    {
        QImage img(1270, 635, QImage::Format_RGB32);
        img.fill(Qt::white);
        ImageDotData dots;
        // Each dot stands for 5 x 5 pixels, 1270 / 5 = 254 across and 635 / 5 = 127 down, while
        // the returned image keeps its full size.
        const QImage out = ditherImageToDots(img, 254, 1, dots, 128);
        QCOMPARE(out.size(), img.size());
        QCOMPARE(dots.rows.size(), 127);
        for (const QList<ImageDot> &row : std::as_const(dots.rows))
            QCOMPARE(row.size(), 254);
        QCOMPARE(dots.scaleX, 5.0f);
        QCOMPARE(dots.scaleY, 5.0f);
        const ImageDot last = dots.rows.last().last();
        // Dot positions are in image pixels and mark the start of the block, not its centre: the
        // last dot is at (1265, 630).
        QCOMPARE(last.x, 253 * 5.0);
        QCOMPARE(last.y, 126 * 5.0);
        QCOMPARE(last.value, 255.0f);
        // The dots still hold the 127 rows from the call before, so an empty list shows that a
        // resolution of 0 clears them.
        ditherImageToDots(img, 0, 1, dots, 128);
        QVERIFY(dots.rows.isEmpty());
    }

    void greyAndBlackWhiteModesKeepDots_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("grey") << 0;
        QTest::newRow("black and white") << 2;
    }
    void greyAndBlackWhiteModesKeepDots()
    {
        QFETCH(int, mode);
        ImageDotData dots;
        // Recognisable values placed beforehand: modes 0 and 2 must leave both the rows and the
        // scale as the caller had them, unlike mode 1.
        dots.rows = {{ImageDot{1, 2, 255}}};
        dots.scaleX = 3.0f;
        QImage img(50, 50, QImage::Format_RGB32);
        img.fill(Qt::black);
        ditherImageToDots(img, 300, mode, dots, 128);
        QCOMPARE(dots.rows.size(), 1);
        QCOMPARE(dots.scaleX, 3.0f);
    }

    void contourLimit()
    {
        QTemporaryDir dir;
        const QPainterPath atLimit = imageToContourPath(speckFile(dir.path(), 5000), 128);
        const QList<QPolygonF> outlines = atLimit.toSubpathPolygons();
        // Exactly one outline per speck, so the white ground adds none of its own.
        QCOMPARE(outlines.size(), 5000);
        for (const QPolygonF &outline : outlines)
            QVERIFY(outline.isClosed());
        // One speck past the limit gives an empty path, not the first 5000 outlines. A file that
        // is absent or cannot be decoded gives the same empty result.
        QVERIFY(imageToContourPath(speckFile(dir.path(), 5001), 128).isEmpty());
        QVERIFY(imageToContourPath(dir.filePath(QStringLiteral("missing.png")), 128).isEmpty());
        QFile junk(dir.filePath(QStringLiteral("junk.png")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not an image");
        // Closing writes out the buffered bytes before the file is read by its name.
        junk.close();
        QVERIFY(imageToContourPath(junk.fileName(), 128).isEmpty());
    }

    void contourOfOneSquareWithHole()
    {
        QTemporaryDir dir;
        QImage img(40, 40, QImage::Format_Grayscale8);
        img.fill(255);
        QPainter painter(&img);
        painter.fillRect(10, 10, 20, 20, Qt::black);
        painter.fillRect(15, 15, 10, 10, Qt::white);
        painter.end();
        const QString path = dir.filePath(QStringLiteral("ring.png"));
        QVERIFY(img.save(path));
        const QPainterPath outline = imageToContourPath(path, 128);
        QCOMPARE(outline.toSubpathPolygons().size(), 2);
        // Outlines run through the positions of the edge pixels, from 10 to 29, so a square 20
        // pixels wide measures 19.
        QCOMPARE(outline.boundingRect(), QRectF(10, 10, 19, 19));
        // The centre lies inside both the outer and the inner outline, and two enclosures cancel
        // out under the odd-even rule. (12, 12) lies inside the outer one only.
        QVERIFY(!outline.contains(QPointF(20, 20))); // the hole, odd-even
        QVERIFY(outline.contains(QPointF(12, 12)));
    }
};

VELTRANE_TEST(TestRasterProcessing)
#include "tst_RasterProcessing.moc"
