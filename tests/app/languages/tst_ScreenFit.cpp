/*
 * Checks that windows stay within the free area of their screen. Two data-driven tests feed
 * rectangles to ScreenFit's functions and compare the exact result, so they do not depend on the
 * screen the run has. The other two build the real main window, show it maximised and measure it
 * and its dialogs against the screen it landed on. The settings folder is removed before the first
 * test and after the last, so saved state from another run does not decide the sizes.
 */
#include "ScreenFit.h"
#include "TolvicWidget.h"

#include <QDialog>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {
QString sizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QString rectText(const QRect &rect)
{
    // Position first, then size: a rectangle at 566,0 of 800 by 600 reads "566,0 800x600".
    return QStringLiteral("%1,%2 %3").arg(rect.x()).arg(rect.y()).arg(sizeText(rect.size()));
}
} // namespace

// The main window opened as the program opens it fits the screen it is on,
// at the scale the program computes for that screen.
class TestScreenFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Test mode has to be on before a path is asked for: QStandardPaths gives its test
        // locations only from then on, and the next line deletes a whole folder.
        QStandardPaths::setTestModeEnabled(true);
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
    }

    void cleanupTestCase() { QDir(TolvicWidget::markConfigFolder()).removeRecursively(); }

    void fitted_data()
    {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("fitted");
        // Both sides are cut to the area: 1920 to 1366 and 1020 to 728.
        QTest::newRow("full-HD form on a laptop") << QRect(0, 0, 1920, 1020) << QRect(0, 0, 1366, 728)
                                                  << QRect(0, 0, 1366, 728);
        QTest::newRow("fits already") << QRect(10, 20, 800, 600) << QRect(0, 0, 1366, 728)
                                      << QRect(10, 20, 800, 600);
        // The size fits, so only the position moves: 1366 - 800 = 566.
        QTest::newRow("hangs over the right edge") << QRect(1000, 0, 800, 600) << QRect(0, 0, 1366, 728)
                                                   << QRect(566, 0, 800, 600);
        QTest::newRow("above a top panel") << QRect(0, 0, 800, 600) << QRect(0, 32, 1366, 736)
                                           << QRect(0, 32, 800, 600);
        // The area does not start at 0, so the result must take its left edge, 1920, as well as
        // its smaller size.
        QTest::newRow("second screen") << QRect(0, 0, 1920, 1020) << QRect(1920, 0, 1600, 870)
                                       << QRect(1920, 0, 1600, 870);
        // A null area gives nothing to fit into, and the wanted rectangle must come back
        // unchanged, not shrunk to nothing.
        QTest::newRow("no screen area") << QRect(0, 0, 1920, 1020) << QRect() << QRect(0, 0, 1920, 1020);
    }

    void fitted()
    {
        QFETCH(QRect, wanted);
        QFETCH(QRect, available);
        QFETCH(QRect, fitted);
        // The local value fitted hides the test method of that name; the function under test is
        // reached by its namespace.
        QCOMPARE(ScreenFit::fitted(wanted, available), fitted);
    }

    // A box opens centred over the window it belongs to, and on the screen
    // when that window stands at its edge or beyond.
    void centredOver_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("placed");
        const QRect laptop(0, 0, 1366, 728);
        QTest::newRow("over a maximised window") << QSize(300, 120) << QRect(0, 0, 1366, 728) << laptop
                                                 << QRect(533, 304, 300, 120);
        // Half the spare room is added to the owner's corner: 20 + (400 - 300) / 2 = 70 across, 20
        // + (300 - 120) / 2 = 110 down.
        QTest::newRow("over a page in a corner") << QSize(300, 120) << QRect(20, 20, 400, 300) << laptop
                                                 << QRect(70, 110, 300, 120);
        // Centring alone would give -180,-130; the box is moved to the area's corner and keeps its
        // size.
        QTest::newRow("larger than its window") << QSize(600, 400) << QRect(20, 20, 200, 100) << laptop
                                                << QRect(0, 0, 600, 400);
        // Centred, the box would start at 1250 and end at 1550, past 1366, so it moves left to
        // 1366 - 300 = 1066. The height needs no correction: 300 + 90 = 390.
        QTest::newRow("window past the right edge") << QSize(300, 120) << QRect(1200, 300, 400, 300) << laptop
                                                    << QRect(1066, 390, 300, 120);
        QTest::newRow("window on a second screen") << QSize(300, 120) << QRect(1920, 0, 1600, 870)
                                                   << QRect(1920, 0, 1600, 870) << QRect(2570, 375, 300, 120);
    }

    void centredOver()
    {
        QFETCH(QSize, frame);
        QFETCH(QRect, owner);
        QFETCH(QRect, available);
        QFETCH(QRect, placed);
        QCOMPARE(ScreenFit::centredOver(frame, owner, available), placed);
    }

    void mainWindowFitsTheScreen()
    {
        TolvicWidget window;
        window.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect available = window.screen()->availableGeometry();
        // The frame geometry counts the title bar and borders too, and its position matters as
        // well as its size.
        QVERIFY2(available.contains(window.frameGeometry()),
                 qPrintable(rectText(window.frameGeometry()) + QStringLiteral(" on ") + rectText(available)));
        // Restored from maximised, or where a window manager does not
        // maximise it, the window stays on the screen too.
        QVERIFY2(available.contains(window.normalGeometry()),
                 qPrintable(rectText(window.normalGeometry()) + QStringLiteral(" on ") + rectText(available)));
        // Nothing forces the window wider or taller than the screen later.
        const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
        QVERIFY2(least.width() <= available.width() && least.height() <= available.height(),
                 qPrintable(sizeText(least) + QStringLiteral(" on ") + sizeText(available.size())));
        QVERIFY(window.grab().save(QStringLiteral(TEST_SHOT_DIR "/screenfit-%1.png")
                                       .arg(sizeText(window.screen()->size()))));
    }

    // The dialogs the window keeps ready open within the screen too.
    void dialogsFitTheScreen()
    {
        TolvicWidget window;
        window.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSize available = window.screen()->availableGeometry().size();
        QStringList tooLarge;
        // The search goes through all levels of children and finds dialogs that are not shown, so
        // they are measured without being opened.
        for (QDialog *dialog : window.findChildren<QDialog *>()) {
            const QSize least = dialog->minimumSizeHint().expandedTo(dialog->minimumSize());
            if (least.width() > available.width() || least.height() > available.height()) {
                const QString name = dialog->objectName().isEmpty() ? QString::fromLatin1(dialog->metaObject()->className())
                                                                   : dialog->objectName();
                // Findings are gathered so that one failure names each dialog that is too large.
                tooLarge << name + QLatin1Char(' ') + sizeText(least);
            }
        }
        QVERIFY2(tooLarge.isEmpty(), qPrintable(tooLarge.join(QStringLiteral(", "))));
    }
};

VELTRANE_TEST(TestScreenFit)
#include "tst_ScreenFit.moc"
