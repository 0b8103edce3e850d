#include "GeneralWidget/MarkTipDialog.h"
#include "GeneralWidget/Prompt.h"
#include "TolvicWidget.h"
#include "TopCommonWindows/DrawToolBar.h"
#include "stl3D/Quick3DOperationBar.h"
#include "stl3D/Relief3D.h"
#include "stl3D/stl3DModelWidget.h"

#include "Device/DeviceState.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QMenu>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "ReliefFixture.h"
#include "TestRegistry.h"
#include "WindowManager.h"

#include <cstdlib>

namespace {

// What a window manager takes on a busy machine to map, stack and focus.
constexpr int WindowManagerMs = 15000;

enum class PageKind { Engraving, Relief };

struct PageCase
{
    QWidget *page = nullptr;
    const char *openButton = nullptr; // the page's own file button
    PageKind kind = PageKind::Engraving;
};

PageCase pageOf(TolvicWidget &window, PageKind kind)
{
    if (kind == PageKind::Engraving)
        return {window.engravingPage(), "openReliefFileBtn", kind};
    return {window.relief3D(), "openReliefFileBtn_2", kind};
}

Quick3DOperationBar *barOf(QWidget *page)
{
    return page->findChild<Quick3DOperationBar *>();
}

QWidget *movePanelOf(QWidget *page)
{
    return barOf(page)->findChildren<QGroupBox *>().value(0)->parentWidget();
}

QToolButton *toolButton(TolvicWidget &window, const QString &text)
{
    for (QToolButton *button : window.drawToolBar()->findChildren<QToolButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// The page's button in the main window, clicked as the operator does:
// "3DMark" for the engraving page, "浮雕" and then "3D图" in its menu for the
// relief page. A main window blocked by a page takes no click at all.
void clickPageButton(TolvicWidget &window, PageKind kind)
{
    if (kind == PageKind::Engraving) {
        QToolButton *button = toolButton(window, QStringLiteral("3DMark"));
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    QToolButton *relief = toolButton(window, QStringLiteral("浮雕"));
    QVERIFY(relief && relief->isVisible());
    QMenu *menu = relief->menu();
    QVERIFY(menu);
    QAction *threeD = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == QStringLiteral("3D图"))
            threeD = action;
    }
    QVERIFY(threeD);
    // The menu runs its own loop while it is open: the action is clicked
    // from inside it. A press that never reaches the button opens no menu.
    const QMetaObject::Connection opened = QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, threeD] {
        QTimer::singleShot(0, menu, [menu, threeD] {
            if (QTest::qWaitForWindowExposed(menu))
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(threeD).center());
        });
    });
    QTest::mouseClick(relief, Qt::LeftButton);
    QObject::disconnect(opened);
}

// The share of the widget's own pixels the screen shows where the widget
// stands (within its mask, when it has one): 1 when nothing covers it.
double shownOnScreen(QWidget *widget)
{
    if (!widget->isVisible())
        return 0.0;
    const QImage own = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage screen = XServer::screen(QRect(widget->mapToGlobal(QPoint(0, 0)), own.size()));
    if (screen.size() != own.size())
        return 0.0;
    const QRegion shape = widget->mask().isEmpty() ? QRegion(widget->rect()) : widget->mask();
    qint64 same = 0;
    qint64 all = 0;
    for (int y = 0; y < own.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(own.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
        for (int x = 0; x < own.width(); ++x) {
            if (!shape.contains(QPoint(x, y)))
                continue;
            ++all;
            if (std::abs(qRed(a[x]) - qRed(b[x])) <= 8 && std::abs(qGreen(a[x]) - qGreen(b[x])) <= 8
                && std::abs(qBlue(a[x]) - qBlue(b[x])) <= 8)
                ++same;
        }
    }
    return all > 0 ? double(same) / double(all) : 0.0;
}

bool onTop(QWidget *widget)
{
    return shownOnScreen(widget) > 0.97;
}

// The page is the window the operator works in: shown, above the main
// window, and active.
bool inFront(QWidget *page, TolvicWidget &window)
{
    return page->isVisible() && !page->isMinimized() && XServer::viewable(page->windowHandle())
        && XServer::stackedAbove(page->windowHandle(), window.windowHandle()) && QApplication::activeWindow() == page;
}

// Paint events of the widgets of one window, and the frames its OpenGL
// view swaps.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget *window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
        for (QOpenGLWidget *view : window->findChildren<QOpenGLWidget *>())
            connect(view, &QOpenGLWidget::frameSwapped, this, [this] { ++count; });
    }
    ~PaintCount() override { qApp->removeEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_window)
            ++count;
        return false;
    }

private:
    QWidget *m_window;
};

} // namespace

// The two 3D pages as the main window opens them, under a window manager
// that frames, stacks, minimises and focuses the windows as the operator's
// does: what the X server shows of a page, its view tool bar and the main
// window.
class TestPageWindows : public QObject
{
    Q_OBJECT

private:
    WindowManager m_windowManager;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TolvicWidget> m_window;

    // The page opened from its button with a box in its view, in front.
    QWidget *openWithModel(PageKind kind)
    {
        const PageCase c = pageOf(*m_window, kind);
        clickPageButton(*m_window, kind);
        if (!QTest::qWaitFor([&c] { return c.page->isVisible() && XServer::viewable(c.page->windowHandle()); }))
            return nullptr;
        const QString model = ReliefFiles::writeBox(m_dir->filePath(QStringLiteral("box.stl")), 40, 30, 20);
        Prompt::Answers answers({model});
        c.page->findChild<QPushButton *>(QLatin1String(c.openButton))->click();
        if (!barOf(c.page)->isVisible())
            return nullptr;
        return QTest::qWaitFor([this, &c] { return inFront(c.page, *m_window); }, WindowManagerMs) ? c.page : nullptr;
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("the window manager needs an X server");
        const QString failure = m_windowManager.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
        m_dir = std::make_unique<QTemporaryDir>();
        m_window = std::make_unique<TolvicWidget>();
        // A controller that offers the 3D page and a fibre laser.
        CommonApi::GlobaDevParam.insert(QStringLiteral("$FUN0"), QStringLiteral("2"));
        m_window->drawToolBar()->DetermineIsHave3DMark();
        m_window->showMaximized();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void cleanup()
    {
        m_window.reset();
        CommonApi::GlobaDevParam.remove(QStringLiteral("$FUN0"));
        m_dir.reset();
    }

    void cleanupTestCase()
    {
        m_windowManager.stop();
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
    }

    void pages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("engraving page") << int(PageKind::Engraving);
        QTest::newRow("relief page") << int(PageKind::Relief);
    }

    // Closed and opened again from its button, the page shows its view
    // tool bar over the view, and the move panel the operator left open;
    // a click into the page keeps them there.
    void viewToolBarIsOnTopWhenThePageShowsAgain_data() { pages_data(); }
    void viewToolBarIsOnTopWhenThePageShowsAgain()
    {
        QFETCH(int, kind);
        QWidget *page = openWithModel(PageKind(kind));
        QVERIFY(page);
        Quick3DOperationBar *bar = barOf(page);
        QTRY_VERIFY2(onTop(bar), qPrintable(QString::number(shownOnScreen(bar))));
        QTest::mouseClick(bar->findChild<QPushButton *>(QStringLiteral("View3DMoveBtn")), Qt::LeftButton);
        QWidget *panel = movePanelOf(page);
        QTRY_VERIFY2(onTop(panel), qPrintable(QString::number(shownOnScreen(panel))));

        page->close();
        QTRY_VERIFY(!XServer::viewable(page->windowHandle()));
        clickPageButton(*m_window, PageKind(kind));
        QTRY_VERIFY_WITH_TIMEOUT(inFront(page, *m_window), WindowManagerMs);
        QTRY_VERIFY2(onTop(bar), qPrintable(QString::number(shownOnScreen(bar))));
        QTRY_VERIFY2(onTop(panel), qPrintable(QString::number(shownOnScreen(panel))));

        XServer::activate(page->windowHandle());
        QTRY_VERIFY(QApplication::activeWindow() == page);
        QTRY_VERIFY2(onTop(bar), qPrintable(QString::number(shownOnScreen(bar))));
        QTRY_VERIFY2(onTop(panel), qPrintable(QString::number(shownOnScreen(panel))));
        // The screen as the operator sees it; VELTRANE_GRAB_DIR=<dir> keeps it.
        const QString folder = qEnvironmentVariable("VELTRANE_GRAB_DIR");
        if (!folder.isEmpty())
            XServer::screen(page->screen()->geometry()).save(folder + QStringLiteral("/page-window-%1.png").arg(kind));
        page->close();
    }

    // Left open with a model and its tool bar, the page paints nothing
    // while nothing changes; a click on a view preset is painted.
    void idlePagePaintsNothing_data() { pages_data(); }
    void idlePagePaintsNothing()
    {
        QFETCH(int, kind);
        QWidget *page = openWithModel(PageKind(kind));
        QVERIFY(page);
        PaintCount paints(page);
        // Whatever showing the page started settles first.
        bool quiet = false;
        for (int round = 0; round < 20 && !quiet; ++round) {
            paints.count = 0;
            QTest::qWait(300);
            quiet = paints.count == 0;
        }
        QVERIFY2(quiet, "the page paints without pause");
        QTest::qWait(1000);
        QCOMPARE(paints.count, 0);

        QTest::mouseClick(barOf(page)->findChild<QPushButton *>(QStringLiteral("View3DLeftBtn")), Qt::LeftButton);
        QTRY_VERIFY(paints.count > 0);
        page->close();
    }

    // A run ends with the main window's tip dialog, which the window
    // manager raises together with the main window; once it closes, the
    // page is in front again.
    void pageIsInFrontAfterTheRunsTip_data() { pages_data(); }
    void pageIsInFrontAfterTheRunsTip()
    {
        QFETCH(int, kind);
        QWidget *page = openWithModel(PageKind(kind));
        QVERIFY(page);

        MarkTipDialog *tip = m_window->markTipDialog();
        // As a run shows it.
        tip->show();
        tip->raise();
        tip->activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == tip);
        QTRY_VERIFY(XServer::stackedAbove(tip->windowHandle(), page->windowHandle()));
        tip->close();

        QTRY_VERIFY_WITH_TIMEOUT(inFront(page, *m_window), WindowManagerMs);
        QTRY_VERIFY(onTop(barOf(page)));
        page->close();
    }

    // The main window brought forward while an open page blocks it (a
    // click on it, or its button) brings the page forward: the page's
    // button is never dead.
    void blockedMainWindowBringsThePageForward_data() { pages_data(); }
    void blockedMainWindowBringsThePageForward()
    {
        QFETCH(int, kind);
        QWidget *page = openWithModel(PageKind(kind));
        QVERIFY(page);
        QCOMPARE(QApplication::activeModalWidget(), page);

        XServer::activate(m_window->windowHandle());
        // The window manager may hold the focus back a while as taken
        // from the window the operator clicked.
        QTRY_VERIFY_WITH_TIMEOUT(inFront(page, *m_window), 2 * WindowManagerMs);
        QTRY_VERIFY(onTop(barOf(page)));
        page->close();
    }

    // Minimised, the page leaves the main window to the operator, and the
    // page's button there brings it back as it was, modal again.
    void minimisedPageLeavesTheMainWindowUsable_data() { pages_data(); }
    void minimisedPageLeavesTheMainWindowUsable()
    {
        QFETCH(int, kind);
        QWidget *page = openWithModel(PageKind(kind));
        QVERIFY(page);

        QTRY_VERIFY(page->isMaximized());

        page->showMinimized();
        QTRY_VERIFY(!XServer::viewable(page->windowHandle()));
        QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(!m_window->isMinimized());
        QVERIFY(XServer::viewable(m_window->windowHandle()));

        // A click on the main window reaches it only when nothing blocks it.
        clickPageButton(*m_window, PageKind(kind));
        QTRY_VERIFY_WITH_TIMEOUT(inFront(page, *m_window), WindowManagerMs);
        QVERIFY(page->isMaximized());
        QCOMPARE(page->windowModality(), Qt::ApplicationModal);
        QCOMPARE(QApplication::activeModalWidget(), page);
        QTRY_VERIFY(onTop(barOf(page)));
        page->close();
    }
};

VELTRANE_TEST(TestPageWindows)
#include "tst_PageWindows.moc"
