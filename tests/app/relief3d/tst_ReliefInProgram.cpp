#include "TolvicWidget.h"
#include "stl3D/Relief3D.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QStandardPaths>
#include "TestWait.h"
#include <QWindow>

#include <xcb/xcb.h>

#include "TestRegistry.h"

#include <cstdlib>
#include <memory>

namespace {
// The window the X server knows as the one this window belongs to
// (WM_TRANSIENT_FOR), 0 when it names none. A window manager keeps such a
// window with that one: minimising it minimises them both.
xcb_window_t reliefTransientFor(QWindow *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window)
        return 0;
    xcb_connection_t *connection = x11->connection();
    const xcb_get_property_cookie_t cookie
        = xcb_get_property(connection, 0, xcb_window_t(window->winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                           XCB_ATOM_WINDOW, 0, 1);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) < int(sizeof(xcb_window_t)))
        return 0;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}
} // namespace

// The relief page as the main window builds and shows it.
class TestReliefInProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
    }

    void cleanupTestCase() { QDir(TolvicWidget::markConfigFolder()).removeRecursively(); }

    // Minimising the page leaves the program's main window as it was, and
    // the page comes back from its own minimised state.
    void minimisingThePageLeavesTheMainWindow()
    {
        TolvicWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Relief3D *page = window.relief3D();
        QCOMPARE(page->parentWidget(), &window);
        // As the drawing tool bar's relief action opens it.
        page->updateSource();
        page->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QCOMPARE(page->windowModality(), Qt::ApplicationModal);
        QVERIFY(page->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        // A window of its own: no dialog of the main window.
        QCOMPARE(page->windowHandle()->type(), Qt::Window);
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            QCOMPARE(reliefTransientFor(page->windowHandle()), xcb_window_t(0));
        }

        page->showMinimized();
        QTRY_VERIFY(page->isMinimized());
        QVERIFY(!window.isMinimized());
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowHandle()->windowStates(), Qt::WindowNoState);

        page->showMaximized();
        QTRY_VERIFY(page->isMaximized());
        QVERIFY(!page->isMinimized());
        QVERIFY(!window.isMinimized());

        // The page on the smallest screens the program runs on;
        // VELTRANE_GRAB_DIR=<dir> keeps the picture.
        page->showNormal();
        page->resize(1366, 768);
        QTRY_COMPARE(page->size(), QSize(1366, 768));
        const QImage picture = page->grab().toImage();
        QVERIFY(!picture.isNull());
        const QString folder = qEnvironmentVariable("VELTRANE_GRAB_DIR");
        if (!folder.isEmpty())
            picture.save(folder + QStringLiteral("/relief3d-page-1366x768.png"));
        page->close();
    }
};

VELTRANE_TEST(TestReliefInProgram)
#include "tst_ReliefInProgram.moc"
