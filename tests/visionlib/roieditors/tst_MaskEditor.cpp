/*
 * Checks mask painting at two levels: the canvas, called directly with presses, moves and
 * releases, and the dialog around it, driven by mouse events. A stroke fills the rectangle between
 * the press point and the current position, white with the left button and black with the right.
 * The table cases replay strokes on a uniform mask and compare the exact pixels changed, and the
 * later ones cover held buttons, gray values, an empty mask and the dialog's result code.
 */
#include "roi/MaskCanvas.h"
#include "widgets/MaskEditorDialog.h"

#include <QPushButton>
#include "TestWait.h"
#include <QSignalSpy>

#include "KeepPicture.h"
#include "TestRegistry.h"

namespace {
// One stroke: a press, the positions passed, the release.
struct Stroke
{
    // The path needs at least one point, since its first entry is the press; the others are moves.
    Qt::MouseButton button;
    QList<QPoint> path;
};
} // namespace

// Lets strokes travel through the test table as a column type. The macro has to stand at global
// scope, which is why the unnamed namespace is closed before it and opened again after.
Q_DECLARE_METATYPE(Stroke)

namespace {
cv::Mat runStrokes(const cv::Mat &start, const QList<Stroke> &strokes)
{
    MaskCanvas canvas(start);
    for (const Stroke &stroke : strokes) {
        canvas.press(stroke.button, stroke.path.first());
        for (qsizetype i = 1; i < stroke.path.size(); ++i)
            canvas.move(stroke.path.at(i));
        // Each stroke ends before the next begins, so no button is still held when the next press
        // comes.
        canvas.release(stroke.button);
    }
    return canvas.resultMask();
}

// The pixels whose value is `value`, as one list, for a readable failure.
QList<QPoint> pixelsOf(const cv::Mat &mask, int value)
{
    // Pixels are collected row by row. The lists are compared in order, so expected pixels must be
    // listed the same way, as rectPixels does.
    QList<QPoint> found;
    for (int y = 0; y < mask.rows; ++y)
        for (int x = 0; x < mask.cols; ++x)
            if (mask.at<uchar>(y, x) == value)
                found.append(QPoint(x, y));
    return found;
}

QList<QPoint> rectPixels(const QRect &rect)
{
    QList<QPoint> points;
    // right() and bottom() are inclusive for a QRect built from two corners, so both loops run up
    // to and including them.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            points.append(QPoint(x, y));
    return points;
}
} // namespace

class TestMaskEditor : public QObject
{
    Q_OBJECT
private slots:
    void strokes_data()
    {
        QTest::addColumn<int>("background");
        QTest::addColumn<QList<Stroke>>("strokes");
        QTest::addColumn<int>("paintedValue");
        QTest::addColumn<QList<QPoint>>("painted");

        QTest::newRow("click sets one pixel") << 0 << QList<Stroke>{{Qt::LeftButton, {{7, 3}}}} << 255
                                              << QList<QPoint>{{7, 3}};
        QTest::newRow("right click clears one pixel") << 255 << QList<Stroke>{{Qt::RightButton, {{0, 39}}}} << 0
                                                      << QList<QPoint>{{0, 39}};
        // Coming back to (12, 12) must not undo what the drag had reached: all 11 * 6 = 66 pixels
        // stay white.
        QTest::newRow("drag out and back keeps the union")
            << 0 << QList<Stroke>{{Qt::LeftButton, {{10, 10}, {20, 15}, {12, 12}}}} << 255
            << rectPixels(QRect(QPoint(10, 10), QPoint(20, 15)));
        // The corners have to be put in order first. A QRect taken directly from (5, 5) to (4, 4)
        // has a width of 4 - 5 + 1 = 0 and would paint nothing.
        QTest::newRow("one pixel up and left paints both")
            << 0 << QList<Stroke>{{Qt::LeftButton, {{5, 5}, {4, 4}}}} << 255
            << rectPixels(QRect(QPoint(4, 4), QPoint(5, 5)));
        // Clipped to the 40 by 40 image, the rectangle keeps columns 36 to 39 and rows 0 to 37,
        // 152 pixels.
        QTest::newRow("leaving the image paints to its border")
            << 0 << QList<Stroke>{{Qt::LeftButton, {{36, 37}, {80, -20}}}} << 255
            << rectPixels(QRect(QPoint(36, 0), QPoint(39, 37)));
        QTest::newRow("press outside paints nothing") << 0 << QList<Stroke>{{Qt::LeftButton, {{-5, -5}, {-1, 50}}}}
                                                      << 255 << QList<QPoint>{};
        QTest::newRow("middle button paints nothing")
            << 0 << QList<Stroke>{{Qt::MiddleButton, {{3, 3}, {9, 9}}}} << 255 << QList<QPoint>{};
        // The first stroke whitens columns 0 to 3 of the top row and the second clears 1 and 2,
        // leaving the two ends.
        QTest::newRow("erase inside an added area")
            << 0
            << QList<Stroke>{{Qt::LeftButton, {{0, 0}, {3, 0}}}, {Qt::RightButton, {{1, 0}, {2, 0}}}}
            << 255 << QList<QPoint>{{0, 0}, {3, 0}};
    }

    void strokes()
    {
        QFETCH(int, background);
        QFETCH(QList<Stroke>, strokes);
        QFETCH(int, paintedValue);
        QFETCH(QList<QPoint>, painted);

        const cv::Mat start(40, 40, CV_8UC1, cv::Scalar(background));
        const cv::Mat result = runStrokes(start, strokes);
        QCOMPARE(pixelsOf(result, paintedValue), painted);
        // The remaining pixels must still hold the background. A single click leaves 1600 - 1 =
        // 1599 of them, so a stray value elsewhere fails here.
        QCOMPARE(pixelsOf(result, background).size(), 40 * 40 - painted.size());
    }

    void bothButtonsPaintWhite()
    {
        MaskCanvas canvas(cv::Mat(10, 10, CV_8UC1, cv::Scalar(0)));
        canvas.press(Qt::RightButton, QPoint(2, 2));
        // The right button is still down; with both held, white wins whichever was pressed first.
        canvas.press(Qt::LeftButton, QPoint(2, 2));
        canvas.move(QPoint(4, 2));
        QCOMPARE(pixelsOf(canvas.resultMask(), 255), rectPixels(QRect(QPoint(2, 2), QPoint(4, 2))));
        canvas.release(Qt::LeftButton);
        // Releasing one button does not end the stroke while the other is held; from here on it
        // erases.
        QVERIFY(canvas.isPainting());
        canvas.move(QPoint(2, 3));
        // The erased rectangle runs from the press point (2, 2) to (2, 3). Starting from the last
        // position (4, 2), it would have cleared the other two white pixels as well.
        QCOMPARE(pixelsOf(canvas.resultMask(), 255), QList<QPoint>({{3, 2}, {4, 2}}));
    }

    // Values between 0 and 255 survive untouched and show black up to 128.
    void middleValuesStayUntilPainted()
    {
        // 128 and 129 sit on either side of the limit between showing black and showing white.
        cv::Mat start(1, 4, CV_8UC1);
        start.at<uchar>(0, 0) = 100;
        start.at<uchar>(0, 1) = 128;
        start.at<uchar>(0, 2) = 129;
        start.at<uchar>(0, 3) = 200;
        MaskCanvas canvas(start);
        QCOMPARE(canvas.editImage().pixel(0, 0), qRgba(0, 0, 0, 255));
        QCOMPARE(canvas.editImage().pixel(1, 0), qRgba(0, 0, 0, 255));
        QCOMPARE(canvas.editImage().pixel(2, 0), qRgba(255, 255, 255, 255));
        QCOMPARE(canvas.editImage().pixel(3, 0), qRgba(255, 255, 255, 255));

        canvas.press(Qt::RightButton, QPoint(3, 0));
        canvas.release(Qt::RightButton);
        // Only the clicked pixel becomes 0. The others keep 100, 128 and 129, so the result is not
        // rebuilt from the black and white picture on show.
        const cv::Mat result = canvas.resultMask();
        QCOMPARE(int(result.at<uchar>(0, 0)), 100);
        QCOMPARE(int(result.at<uchar>(0, 1)), 128);
        QCOMPARE(int(result.at<uchar>(0, 2)), 129);
        QCOMPARE(int(result.at<uchar>(0, 3)), 0);
        QCOMPARE(canvas.editImage().pixel(3, 0), qRgba(0, 0, 0, 255));
        // The given mask is the caller's and stays as it was.
        QCOMPARE(int(start.at<uchar>(0, 3)), 200);
    }

    void emptyMaskIgnoresStrokes()
    {
        // The braces matter: with round brackets this line would declare a function instead of a
        // canvas.
        MaskCanvas canvas{cv::Mat()};
        canvas.press(Qt::LeftButton, QPoint(0, 0));
        QVERIFY(!canvas.move(QPoint(5, 5)));
        QVERIFY(canvas.resultMask().empty());
        QVERIFY(canvas.editImage().isNull());
    }

    // The dialog under real mouse events: a drag shows white on black at the
    // widget's own scale, and the confirm button accepts.
    void dialogDragShowsAndConfirms()
    {
        // cv::Mat takes rows before columns, so this mask is 420 wide and 300 high.
        MaskEditorDialog dialog(cv::Mat(300, 420, CV_8UC1, cv::Scalar(0)));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.width(), 420);

        QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseMove(&dialog, QPoint(60, 40));
        QTest::mouseRelease(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(60, 40));
        // After the release a move paints nothing more.
        QTest::mouseMove(&dialog, QPoint(90, 90));

        const cv::Mat result = dialog.resultMask();
        // Both ends count: columns 10 to 60 are 51 and rows 10 to 40 are 31. The later move to
        // (90, 90) would have enlarged this area.
        QCOMPARE(cv::countNonZero(result), 51 * 31);
        QCOMPARE(int(result.at<uchar>(40, 60)), 255);

        keepPicture(&dialog, QStringLiteral("mask-editor"));
        // This format has opaque pixels, as qRgb gives, so the colours compare directly.
        const QImage shot = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.pixel(10, 10), qRgb(255, 255, 255));
        QCOMPARE(shot.pixel(60, 40), qRgb(255, 255, 255));
        // Column 61 is the first to the right of the painted area and column 9 the last to its
        // left; both must stay black.
        QCOMPARE(shot.pixel(61, 40), qRgb(0, 0, 0));
        QCOMPARE(shot.pixel(9, 25), qRgb(0, 0, 0));

        // Searched by type alone, so this relies on the confirm button being the push button found
        // first.
        auto *confirm = dialog.findChild<QPushButton *>();
        QVERIFY(confirm);
        QTest::mouseClick(confirm, Qt::LeftButton);
        // 1 is QDialog::Accepted, the code that tells a caller to take the mask.
        QCOMPARE(dialog.result(), 1);
    }

    void closingByFrameReturnsZero()
    {
        MaskEditorDialog dialog(cv::Mat(50, 50, CV_8UC1, cv::Scalar(0)));
        QSignalSpy finished(&dialog, &QDialog::finished);
        // open() returns at once, unlike exec(), so the case can go on to click and close the
        // dialog itself.
        dialog.open();
        QTest::mouseClick(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        dialog.close();
        QCOMPARE(finished.size(), 1);
        // Closing reports 0, QDialog::Rejected, exactly once, even though a pixel was clicked
        // before.
        QCOMPARE(finished.first().first().toInt(), 0);
        QCOMPARE(dialog.result(), 0);
    }
};

// The test class is declared in a source file, so its moc output is included after it; without
// that, the code behind Q_OBJECT would not be built in.
VELTRANE_TEST(TestMaskEditor)
#include "tst_MaskEditor.moc"
