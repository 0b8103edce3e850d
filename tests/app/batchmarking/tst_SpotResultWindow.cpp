/*
 * Checks how a measurement picture is sized for the screen and how the window lays out its labels.
 * The size rule is tested as a pure function with made-up screens, then the real window is shown
 * with a large frame and its labels are measured. The layout test needs a platform that can expose
 * a window.
 */
#include "TopCommonWindows/SpotResultWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include "TestWait.h"

#include "TestRegistry.h"

// The window that shows one focusing measurement.
class TestSpotResultWindow : public QObject
{
    Q_OBJECT
private slots:
    void resultWindowFitsTheScreen_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("shown");
        // Up to 70 percent of the screen on both axes the picture keeps its size; beyond that it
        // shrinks in proportion until both fit. For 2592 x 1944 on 1920 x 1080 the bounds are 1344
        // x 756, the height decides, and the width becomes 756 * 4 / 3 = 1008.
        QTest::newRow("fits") << QSize(640, 480) << QSize(1920, 1080) << QSize(640, 480);
        QTest::newRow("exactly the share") << QSize(700, 350) << QSize(1000, 500) << QSize(700, 350);
        QTest::newRow("too wide") << QSize(2592, 1944) << QSize(1920, 1080) << QSize(1008, 756);
        QTest::newRow("too tall") << QSize(100, 1000) << QSize(1000, 1000) << QSize(70, 700);
    }
    void resultWindowFitsTheScreen()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, screen);
        QFETCH(QSize, shown);
        QCOMPARE(SpotResultWindow::fittedSize(image, screen), shown);
    }

    // A camera frame too large for the screen: the note, the picture and
    // the distance each stand apart and whole.
    void resultWindowLayout()
    {
        QImage frame(2592, 1944, QImage::Format_RGB888);
        frame.fill(Qt::darkGray);
        SpotResultWindow window(frame, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage grab = window.grab().toImage();
        if (const QByteArray folder = qgetenv("VELTRANE_TEST_GRABS"); !folder.isEmpty())
            grab.save(QString::fromLocal8Bit(folder) + QStringLiteral("/spot-result-window.png"));

        auto *note = window.findChild<QLabel *>(QStringLiteral("scaleNote"));
        auto *picture = window.findChild<QLabel *>(QStringLiteral("imageLabel"));
        auto *distance = window.findChild<QLabel *>(QStringLiteral("distanceLabel"));
        QVERIFY(note && picture && distance);
        QCOMPARE(distance->text(), QStringLiteral("红蓝点间距: 40.00 像素"));
        const QRect inside = window.rect();
        // A label smaller than its size hint would show its text or picture cut off, even while
        // lying inside the window.
        for (QLabel *label : {note, picture, distance}) {
            QVERIFY2(inside.contains(label->geometry()), qPrintable(label->objectName()));
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
            QVERIFY2(label->height() >= label->sizeHint().height(), qPrintable(label->objectName()));
        }
        // QRect::bottom() is the last row inside the rectangle, so the strict comparison allows
        // labels to touch but not to share a row.
        QVERIFY(note->geometry().bottom() < picture->geometry().top());
        QVERIFY(picture->geometry().bottom() < distance->geometry().top());
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(picture->pixmap().size(), SpotResultWindow::fittedSize(frame.size(), screen));
    }
};

VELTRANE_TEST(TestSpotResultWindow)
#include "tst_SpotResultWindow.moc"
