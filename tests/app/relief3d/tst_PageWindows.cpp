#include "GeneralWidget/LaserProgressDialog.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "NumberField.h"
#include "GeneralWidget/Prompt.h"
#include "TolvicWidget.h"
#include "TopCommonWindows/DrawToolBar.h"
#include "stl3D/Quick3DOperationBar.h"
#include "stl3D/Relief3D.h"
#include "stl3D/stl3DModelWidget.h"

#include "Device/DeviceState.h"
#include "Device/FileTransfer.h"

#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QOpenGLWidget>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestWait.h"
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "ReliefFixture.h"
#include "RoadFixture.h"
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
            if (QTest::qWaitForWindowExposed(menu, WindowManagerMs))
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(threeD).center());
            // A menu left open would hold the test in its loop for good.
            if (menu->isVisible())
                menu->close();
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
        && XServer::stackedAbove(page->windowHandle(), window.windowHandle()) && XServer::hasInputFocus(page->windowHandle())
        && QApplication::activeWindow() == page;
}

// What keeps the page from being in front, for a failing case's message.
QByteArray notInFront(QWidget *page, TolvicWidget &window)
{
    QStringList missing;
    if (!page->isVisible())
        missing << QStringLiteral("hidden");
    if (page->isMinimized())
        missing << QStringLiteral("minimised");
    if (!XServer::viewable(page->windowHandle()))
        missing << QStringLiteral("not viewable");
    if (!XServer::stackedAbove(page->windowHandle(), window.windowHandle()))
        missing << QStringLiteral("below the main window");
    if (!XServer::hasInputFocus(page->windowHandle()))
        missing << QStringLiteral("without the input focus");
    if (QApplication::activeWindow() != page) {
        const QWidget *active = QApplication::activeWindow();
        missing << QStringLiteral("active: %1").arg(active ? active->metaObject()->className() : "none");
    }
    return missing.join(QStringLiteral(", ")).toUtf8();
}

// How the page and what is modal stand, for a case that waits in vain for
// the page to be put away.
QByteArray pageState(QWidget *page)
{
    const QWidget *modal = QApplication::activeModalWidget();
    return QStringLiteral("page %1%2, %3 on the X server; modal: %4 \"%5\"")
        .arg(page->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"),
             page->isMinimized() ? QStringLiteral(" minimised") : QString(),
             XServer::viewable(page->windowHandle()) ? QStringLiteral("viewable") : QStringLiteral("not viewable"),
             modal ? QString::fromLatin1(modal->metaObject()->className()) : QStringLiteral("none"),
             modal ? modal->windowTitle() : QString())
        .toUtf8();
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

// The main window's File menu, opened with a click as the operator does; a
// main window blocked by a modal window takes no click and opens nothing.
bool fileMenuOpens(TolvicWidget &window)
{
    // The program's own bar and menu: the camera window and the 3D pages'
    // views, windows among the main window's children, have their own.
    QMenuBar *bar = nullptr;
    for (QMenuBar *candidate : window.findChildren<QMenuBar *>(QStringLiteral("menubar"))) {
        if (candidate->window() == &window)
            bar = candidate;
    }
    QMenu *menu = bar ? bar->findChild<QMenu *>(QStringLiteral("file_menu")) : nullptr;
    if (!bar || !menu)
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    const bool opened = TestWait::until([menu] { return menu->isVisible(); }, 5000);
    if (!opened) {
        const QWidget *modal = QApplication::activeModalWidget();
        const QWidget *popup = QApplication::activePopupWidget();
        qWarning("the File menu did not open: modal %s, popup %s, main window %s",
                 modal ? modal->metaObject()->className() : "none", popup ? popup->metaObject()->className() : "none",
                 window.isVisible() && !window.isMinimized() ? "shown" : "not shown");
    }
    menu->close();
    return opened;
}

struct RunControls
{
    const char *mark;
    const char *stop;
    bool *active;
};

RunControls runControlsOf(PageKind kind)
{
    if (kind == PageKind::Engraving)
        return {"markBtn", "stopBtn", &MarkingFlags::engraving3DActive};
    return {"markBtn_2", "stopBtn_2", &MarkingFlags::relief3DActive};
}

LaserProgressDialog *progressOf(QWidget *page, PageKind kind)
{
    if (kind == PageKind::Engraving)
        return static_cast<stl3DModelWidget *>(page)->progressDialog();
    return static_cast<Relief3D *>(page)->runProgressDialog();
}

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
    // The main window, its link pointed at the controller simulator.
    std::unique_ptr<RoadWindow> m_road;
    TolvicWidget *m_window = nullptr;

    // The page opened from its button with a box in its view, in front.
    QWidget *openWithModel(PageKind kind)
    {
        const PageCase c = pageOf(*m_window, kind);
        clickPageButton(*m_window, kind);
        if (!TestWait::until([&c] { return c.page->isVisible() && XServer::viewable(c.page->windowHandle()); }))
            return nullptr;
        const QString model = ReliefFiles::writeBox(m_dir->filePath(QStringLiteral("box.stl")), 40, 30, 20);
        Prompt::Answers answers({model});
        c.page->findChild<QPushButton *>(QLatin1String(c.openButton))->click();
        if (!barOf(c.page)->isVisible())
            return nullptr;
        if (!TestWait::until([this, &c] { return inFront(c.page, *m_window); }, WindowManagerMs)) {
            qWarning("the page is not in front: %s", notInFront(c.page, *m_window).constData());
            return nullptr;
        }
        return c.page;
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("the window manager needs an X server");
        const QString failure = m_windowManager.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QStandardPaths::setTestModeEnabled(true);
        SharedRoadWindow::begin();
    }

    void init()
    {
        resetRoadState();
        m_dir = std::make_unique<QTemporaryDir>();
        // Every case opens its model on the page it shows first.
        m_road = std::make_unique<RoadWindow>(SharedRoadWindow::OpensItsOwnSource);
        m_window = &m_road->window;
        // A controller that offers the 3D page and a fibre laser.
        CommonApi::GlobaDevParam.insert(QStringLiteral("$FUN0"), QStringLiteral("2"));
        m_window->drawToolBar()->DetermineIsHave3DMark();
        m_window->showMaximized();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }

    void cleanup()
    {
        m_window = nullptr;
        m_road.reset();
        // A case that failed while the controller held a transfer.
        simulator().resume();
        resetRoadState();
        m_dir.reset();
    }

    void cleanupTestCase()
    {
        SharedRoadWindow::end();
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
        QTRY_VERIFY2_WITH_TIMEOUT(inFront(page, *m_window), notInFront(page, *m_window).constData(), WindowManagerMs);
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

        QTRY_VERIFY2_WITH_TIMEOUT(inFront(page, *m_window), notInFront(page, *m_window).constData(), WindowManagerMs);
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
        // Read before the window manager has brought the main window
        // forward, the page would still be in front from before.
        QVERIFY(XServer::syncWithWindowManager());
        // The window manager may hold the focus back a while as taken
        // from the window the operator clicked.
        QTRY_VERIFY2_WITH_TIMEOUT(inFront(page, *m_window), notInFront(page, *m_window).constData(),
                                  2 * WindowManagerMs);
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
        QTRY_VERIFY2(!page->isVisible(), pageState(page).constData());
        QVERIFY(XServer::syncWithWindowManager());
        QVERIFY(!XServer::viewable(page->windowHandle()));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(!m_window->isMinimized());
        QVERIFY(XServer::viewable(m_window->windowHandle()));

        // A click on the main window reaches it only when nothing blocks it.
        clickPageButton(*m_window, PageKind(kind));
        QTRY_VERIFY2_WITH_TIMEOUT(inFront(page, *m_window), notInFront(page, *m_window).constData(), WindowManagerMs);
        // The window manager reports the restored state after the mapping.
        QTRY_VERIFY_WITH_TIMEOUT(page->isMaximized(), WindowManagerMs);
        QCOMPARE(page->windowModality(), Qt::ApplicationModal);
        QCOMPARE(QApplication::activeModalWidget(), page);
        QTRY_VERIFY(onTop(barOf(page)));
        page->close();
    }

    // Minimised by the window manager while its mark is sent, the page
    // goes with its progress dialog and blocks nothing: the main window's
    // File menu opens. The run ends out of sight and its tip shows on the
    // main window; the page's button brings the page back without the
    // dialog, and the next mark keeps the page on the screen.
    void minimisedDuringARunLeavesTheMainWindowUsable_data() { pages_data(); }
    void minimisedDuringARunLeavesTheMainWindowUsable()
    {
        QFETCH(int, kind);
        const RunControls run = runControlsOf(PageKind(kind));
        // A controller that offers the 3D page, with the lift most
        // controllers report: the engraving's slices need it.
        QVERIFY(m_road->connectNetwork(
            QStringLiteral("VK-B"),
            {{"$FUN0", "34"}, {"$M201", "5"}, {"$M207", "51200"}, {"$M212", "0.1"}, {"$M213", "20"}, {"$M204", "10"}}));
        QWidget *page = openWithModel(PageKind(kind));
        QVERIFY(page);
        // A small mark keeps the extraction and the generation short.
        if (PageKind(kind) == PageKind::Engraving) {
            page->findChild<NumberField *>(QStringLiteral("doubleSpinBox_ScaleModel"))->setValue(0.25);
        } else {
            ReliefControls relief(*static_cast<Relief3D *>(page));
            relief.edit("lineEdit_ModelSize")->setText(QStringLiteral("0.1"));
            relief.combo("comboBox_layeringCount")->setCurrentText(QStringLiteral("32"));
            relief.edit("lineEdit_LeftRightMargins")->setText(QStringLiteral("0.2"));
        }
        LaserProgressDialog *progress = progressOf(page, PageKind(kind));
        // A stalled controller holds the job in its transfer, and the link
        // waits for it as long as the case needs.
        m_road->link()->fileTransfer()->setTimeoutIntervals(600000, 600000);
        simulator().queueFault(ControllerSimulator::Fault::Stall);
        QTest::mouseClick(page->findChild<QPushButton *>(QLatin1String(run.mark)), Qt::LeftButton);
        QVERIFY(*run.active);
        QTRY_VERIFY_WITH_TIMEOUT(progress->windowTitle() == QStringLiteral("发送激光数据")
                                     && XServer::viewable(progress->windowHandle()),
                                 60000);
        // The dialog's title shows while the data is still made: the page is
        // minimised once the transfer is held, and resumed only then.
        QTRY_VERIFY_WITH_TIMEOUT(simulator().stalled(), 60000);

        XServer::minimise(page->windowHandle());
        QVERIFY(XServer::syncWithWindowManager());
        // Put away with its dialog, and nothing brings them back.
        QTRY_VERIFY2_WITH_TIMEOUT(!page->isVisible(), pageState(page).constData(), WindowManagerMs);
        QVERIFY(!progress->isVisible());
        QVERIFY(XServer::syncWithWindowManager());
        QVERIFY(!XServer::viewable(page->windowHandle()));
        QVERIFY(!XServer::viewable(progress->windowHandle()));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(fileMenuOpens(*m_window));
        QVERIFY(*run.active);

        simulator().resume();
        // The job is in and started; the board's answer ends the run.
        QTRY_VERIFY_WITH_TIMEOUT(simulator().commandLines().contains("$SM"), 60000);
        QTRY_VERIFY(m_road->tip()->isVisible());
        QVERIFY(m_road->reply(statusLine("Run")));
        QTRY_VERIFY(!*run.active);
        QVERIFY(!XServer::viewable(page->windowHandle()));
        QVERIFY(!progress->isVisible());
        m_road->tip()->close();
        QVERIFY(fileMenuOpens(*m_window));

        clickPageButton(*m_window, PageKind(kind));
        QTRY_VERIFY2_WITH_TIMEOUT(inFront(page, *m_window), notInFront(page, *m_window).constData(), WindowManagerMs);
        // The window manager reports the restored state after the mapping.
        QTRY_VERIFY_WITH_TIMEOUT(page->isMaximized(), WindowManagerMs);
        QVERIFY(!progress->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), page);

        // The next mark's dialog over the page, and the page with it.
        simulator().queueFault(ControllerSimulator::Fault::Stall);
        QTest::mouseClick(page->findChild<QPushButton *>(QLatin1String(run.mark)), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(XServer::viewable(progress->windowHandle()), WindowManagerMs);
        QTRY_VERIFY_WITH_TIMEOUT(progress->windowTitle() == QStringLiteral("发送激光数据"), 60000);
        QVERIFY(XServer::viewable(page->windowHandle()));
        QVERIFY(!page->isMinimized());
        // Cancelled before its transfer began, the stall would stay queued
        // for the next case's job.
        QTRY_VERIFY_WITH_TIMEOUT(simulator().stalled(), 60000);
        progress->findChild<QPushButton *>()->click();
        simulator().resume();
        QTRY_VERIFY(!*run.active);
        page->close();
    }
};

VELTRANE_TEST(TestPageWindows)
#include "tst_PageWindows.moc"
