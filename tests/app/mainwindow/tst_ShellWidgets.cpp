/*
 * Checks small widgets and helpers of the main window: a combo box whose list opens upward, a
 * loading animation, a font substitute and panning with the middle mouse button. The popup
 * position is first tested as pure arithmetic and then on a real window, where the two must agree.
 * Several tests show real windows and wait for them to be exposed, so they need a working display
 * platform. The panning test feeds hand-made mouse events to the handler and reads the scroll bars
 * afterwards.
 */
#include "FontFallback.h"
#include "MiddleButtonPan.h"
#include "UpwardComboBox.h"
#include "WaitForTheLoading.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QMovie>
#include <QScreen>
#include <QScrollBar>
#include "TestWait.h"

#include "TestRegistry.h"

class TestShellWidgets : public QObject
{
    Q_OBJECT
private slots:
    void upwardPopupPosition_data()
    {
        QTest::addColumn<QRect>("box");
        QTest::addColumn<int>("height");
        QTest::addColumn<QPoint>("expected");
        const QRect screen(0, 0, 1920, 1040);
        // The list sits 30 pixels left of the box and ends 5 above it: x = 500 - 30 = 470, y = 900
        // - 200 - 5 = 695.
        QTest::newRow("above the box") << QRect(500, 900, 120, 24) << 200 << QPoint(470, 695);
        // 205 - 200 - 5 = 0, the top edge of the screen, which still counts as fitting. The next
        // row gives -105, so the list goes 5 below the box: 100 + 24 + 5 = 129.
        QTest::newRow("exactly fits") << QRect(100, 205, 120, 24) << 200 << QPoint(70, 0);
        // Above would start off the screen: open below the box instead.
        QTest::newRow("too high") << QRect(100, 100, 120, 24) << 200 << QPoint(70, 129);
    }

    void upwardPopupPosition()
    {
        QFETCH(QRect, box);
        QFETCH(int, height);
        QFETCH(QPoint, expected);
        QCOMPARE(UpwardComboBox::popupPosition(box, height, QRect(0, 0, 1920, 1040)), expected);
    }

    void upwardPopupOpensAboveWithoutAnimation()
    {
        QWidget window;
        window.resize(300, 100);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // Near the bottom of the screen there is room above the box for the list, so the upward
        // case applies.
        window.move(available.left() + 200, available.bottom() - 150);
        auto *box = new UpwardComboBox(&window);
        box->addItems({"25%", "50%", "100%", "200%"});
        box->setGeometry(60, 40, 120, 24);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Qt reports a single effect as enabled only while UI_General is on too, so both are set
        // before the check.
        QApplication::setEffectEnabled(Qt::UI_General, true);
        QApplication::setEffectEnabled(Qt::UI_AnimateCombo, true);
        QVERIFY(QApplication::isEffectEnabled(Qt::UI_AnimateCombo));
        box->showPopup();
        // The effect setting belongs to the whole application, so showPopup() must leave it as it
        // found it.
        QVERIFY(QApplication::isEffectEnabled(Qt::UI_AnimateCombo));
        // The list view lies inside a container frame, and that frame is the popup window that
        // gets moved. Its position is compared right after showPopup(), with no wait for an
        // animation to end.
        QWidget *container = box->findChild<QListView *>()->parentWidget();
        QVERIFY(container->isVisible());
        const QPoint boxTopLeft = box->mapToGlobal(QPoint(0, 0));
        QCOMPARE(container->pos(), QPoint(boxTopLeft.x() - 30, boxTopLeft.y() - container->height() - 5));
        box->hidePopup();
        QApplication::setEffectEnabled(Qt::UI_General, false);
    }

    void loadingIndicatorPlays()
    {
        QWidget owner;
        auto *loading = new WaitForTheLoading(&owner);
        QCOMPARE(loading->objectName(), QStringLiteral("WaitForTheLoading"));
        QCOMPARE(loading->size(), QSize(209, 177));
        QCOMPARE(loading->windowType(), Qt::SubWindow);
        QCOMPARE(loading->windowModality(), Qt::ApplicationModal);
        QVERIFY(loading->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(loading->movie()->isValid());
        QCOMPARE(loading->movie()->state(), QMovie::Running);
        QVERIFY(loading->movie()->frameCount() > 1);
        // The label must play the same movie object that movie() returns, or the checks above
        // would say nothing about what is shown.
        QCOMPARE(loading->findChild<QLabel *>(QStringLiteral("label"))->movie(), loading->movie());
        delete loading;
    }

    void missingWindowsFontFallsBackToCjk()
    {
        const QStringList cjk = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
        if (cjk.isEmpty())
            QSKIP("no font covering Simplified Chinese is installed");
        const QString family = QStringLiteral("微软雅黑");
        FontFallback::substitute(family);
        // QFont keeps the family that was asked for, while QFontInfo names the font really used.
        // The substitute must therefore show only in the second.
        QCOMPARE(QFont(family).family(), family);
        const QString shown = QFontInfo(QFont(family)).family();
        QVERIFY2(cjk.contains(shown), qPrintable(shown));
    }

    void middleButtonDragScrollsAgainstTheMouse()
    {
        QGraphicsScene scene(0, 0, 5000, 5000);
        QGraphicsView view(&scene);
        view.resize(300, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Starting at 1000 in a scene of 5000 leaves room to scroll both ways, so no value is
        // clipped at the end of a range.
        view.horizontalScrollBar()->setValue(1000);
        view.verticalScrollBar()->setValue(1000);

        MiddleButtonPan pan;
        auto send = [&](QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent event(type, QPointF(pos), view.viewport()->mapToGlobal(QPointF(pos)), button, buttons,
                              Qt::NoModifier);
            return pan.handle(&view, &event);
        };
        // A false result means the event was not taken. Moves without a press and presses of the
        // left button must stay available to the view.
        QVERIFY(!send(QEvent::MouseMove, {100, 100}, Qt::NoButton, Qt::NoButton));
        QVERIFY(!send(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton));
        QVERIFY(send(QEvent::MouseButtonPress, {100, 100}, Qt::MiddleButton, Qt::MiddleButton));
        QCOMPARE(view.viewport()->cursor().shape(), Qt::ClosedHandCursor);
        QVERIFY(send(QEvent::MouseMove, {120, 95}, Qt::NoButton, Qt::MiddleButton));
        QVERIFY(send(QEvent::MouseMove, {140, 90}, Qt::NoButton, Qt::MiddleButton));
        QVERIFY(send(QEvent::MouseButtonRelease, {140, 90}, Qt::MiddleButton, Qt::NoButton));
        // The pointer went from (100, 100) to (140, 90) in two moves. The view scrolls the other
        // way: 40 less horizontally and 10 more vertically.
        QCOMPARE(view.horizontalScrollBar()->value(), 1000 - 40);
        QCOMPARE(view.verticalScrollBar()->value(), 1000 + 10);
        QCOMPARE(view.viewport()->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!pan.isPanning());
        QVERIFY(!send(QEvent::MouseMove, {200, 200}, Qt::NoButton, Qt::NoButton));
        QCOMPARE(view.horizontalScrollBar()->value(), 1000 - 40);
    }
};

VELTRANE_TEST(TestShellWidgets)
#include "tst_ShellWidgets.moc"
