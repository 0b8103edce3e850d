#include "AppTranslation.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "CommonPropertyBar/MaterialParWidget.h"
#include "DeviceInfo/AreaMirrorCorrect.h"
#include "Device/ConfigSettings.h"
#include "Device/DeviceState.h"
#include "MainWindow.h"
#include "ScreenFit.h"
#include "TolvicWidget.h"
#include "TopCommonWindows/DrawToolBar.h"
#include "TopCommonWindows/FillWidget.h"
#include "TopCommonWindows/ShortcutToolbar.h"
#include "TopCommonWindows/TopPropertyBar.h"
#include "facade/Quarvel.h"
#include "stl3D/stl3DModelWidget.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include "TestWait.h"
#include <QTimer>
#include <QToolButton>

#include "TestRegistry.h"
#include "WindowManager.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// What a window manager takes on a busy machine to map, frame and place.
constexpr int WindowManagerMs = 15000;
// How far a box's centre may stand from where it belongs: before the
// window manager framed a box the program knows its frame only from the
// frames of its other windows, a few pixels off.
constexpr double Slack = 6;

QString rectText(const QRect &r)
{
    return QStringLiteral("(%1, %2) %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Each edge of a within Slack of b's.
bool closeTo(const QRect &a, const QRect &b)
{
    return std::abs(a.left() - b.left()) <= Slack && std::abs(a.top() - b.top()) <= Slack
        && std::abs(a.right() - b.right()) <= Slack && std::abs(a.bottom() - b.bottom()) <= Slack;
}

bool framed(QWidget *window)
{
    QWindow *handle = window ? window->windowHandle() : nullptr;
    return handle && XServer::viewable(handle) && XServer::topOf(handle) != xcb_window_t(handle->winId());
}

// Where the frame the window manager put round the window stands on the
// screen, as the X server holds it; invalid while the window is not framed.
QRect frameOnScreen(QWidget *window)
{
    if (!framed(window))
        return {};
    xcb_connection_t *c = XServer::connection();
    const xcb_window_t top = XServer::topOf(window->windowHandle());
    XServer::ReplyPtr<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, top), nullptr),
                                                         &std::free);
    if (!geometry)
        return {};
    const int border = geometry->border_width;
    return QRect(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
}

// Empty when the box stands on the screen, centred over its window as far
// as the screen lets it; else what is wrong.
QString misplaced(const QRect &box, const QRect &owner, const QRect &screen)
{
    if (!box.isValid())
        return QStringLiteral("no box was framed");
    if (!owner.isValid())
        return QStringLiteral("its window is not on the screen");
    const auto centre = [](int from, int length) { return from + length / 2.0; };
    // Against an edge when the centred place would take it off the screen.
    const auto wanted = [&](int ownerFrom, int ownerLength, int length, int screenFrom, int screenLength) {
        return std::clamp(centre(ownerFrom, ownerLength), screenFrom + length / 2.0,
                          screenFrom + screenLength - length / 2.0);
    };
    const double dx = centre(box.x(), box.width())
                      - wanted(owner.x(), owner.width(), box.width(), screen.x(), screen.width());
    const double dy = centre(box.y(), box.height())
                      - wanted(owner.y(), owner.height(), box.height(), screen.y(), screen.height());
    if (screen.contains(box) && std::abs(dx) <= Slack && std::abs(dy) <= Slack)
        return {};
    return QStringLiteral("box %1 over its window %2 on the screen %3: %4 px off centre across, %5 down")
        .arg(rectText(box), rectText(owner), rectText(screen))
        .arg(dx)
        .arg(dy);
}

bool isBox(const QWidget *widget)
{
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && widget->isVisible() && type != Qt::Popup && type != Qt::ToolTip
        && !qobject_cast<const QMenu *>(widget);
}

QSet<QWidget *> shownWindows()
{
    QSet<QWidget *> shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (isBox(widget))
            shown.insert(widget);
    }
    return shown;
}

// Waits for the window a step opens, reads where the window manager framed
// it and closes it again. Message boxes that come first are answered in
// turn with passes.
class BoxWatch : public QObject
{
    static constexpr char Answered[] = "answeredByBoxWatch";

public:
    explicit BoxWatch(QList<QMessageBox::StandardButton> passes = {})
        : m_passes(std::move(passes))
        , m_before(shownWindows())
    {
        connect(&m_timer, &QTimer::timeout, this, &BoxWatch::poll);
        m_timer.start(10);
    }

    bool done() const { return m_done; }
    QRect frame() const { return m_frame; }
    QString title() const { return m_title; }
    // The window the box was opened over: its parent's window.
    QWidget *owner() const { return m_owner; }
    QImage screen() const { return m_screen; }

private:
    void poll()
    {
        if (m_busy || m_done)
            return;
        QWidget *box = nullptr;
        for (QWidget *shown : shownWindows()) {
            if (!m_before.contains(shown) && !shown->property(Answered).toBool())
                box = shown;
        }
        if (!box)
            return;
        if (!m_passes.isEmpty()) {
            auto *message = qobject_cast<QMessageBox *>(box);
            if (!message)
                return;
            // Marked rather than remembered by address: the next box may be
            // made where this one was.
            message->setProperty(Answered, true);
            if (QAbstractButton *button = message->button(m_passes.takeFirst()))
                button->click();
            return;
        }
        if (!framed(box))
            return;
        m_busy = true;
        // The window manager places a window as it frames it; the requests
        // it may still hold are dealt with first.
        const bool synced = XServer::syncWithWindowManager();
        m_frame = synced ? frameOnScreen(box) : QRect();
        m_title = box->windowTitle();
        m_owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        m_screen = XServer::screen(box->screen()->geometry());
        if (auto *dialog = qobject_cast<QDialog *>(box))
            dialog->reject();
        else
            box->close();
        m_timer.stop();
        m_busy = false;
        m_done = true;
    }

    QList<QMessageBox::StandardButton> m_passes;
    QSet<QWidget *> m_before;
    QTimer m_timer;
    bool m_busy = false;
    bool m_done = false;
    QRect m_frame;
    QString m_title;
    QPointer<QWidget> m_owner;
    QImage m_screen;
};

} // namespace

// The boxes, dialogs and pages the operator opens, under a window manager
// that frames and places them as the operator's does: each opens on the
// screen, centred over the window it belongs to. One main window serves
// every case. VELTRANE_TEST_LANGUAGE=<code> runs them in another language
// (0 Chinese ... 7 Italian), for a look at the pictures the cases leave in
// the test's picture folder.
class TestBoxPlacement : public QObject
{
    Q_OBJECT

private:
    WindowManager m_windowManager;
    std::unique_ptr<TolvicWidget> m_window;

    // How a case's box opens and the window it belongs to.
    struct BoxCase
    {
        const char *name;
        // Shows what the box opens over and returns that window; null when
        // it could not.
        std::function<QWidget *(TestBoxPlacement &)> owner;
        // Opens the box over that window; returns when the box is gone or
        // shown.
        std::function<void(TestBoxPlacement &, QWidget *)> open;
        // Answers to the message boxes that come before it.
        std::function<QList<QMessageBox::StandardButton>(TestBoxPlacement &)> passes = {};
    };

    static QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    QWidget *mainWindow() { return m_window.get(); }

    // The window shown and framed, then moved to the screen's upper left:
    // a box centred over it there stands apart from one centred on the
    // screen.
    static QWidget *shownAside(QWidget *window)
    {
        if (!window || !TestWait::until([window] { return framed(window); }, WindowManagerMs))
            return nullptr;
        // A page as tall as the screen may be kept at its top, where the
        // window manager or the program keeps it on the screen.
        const QPoint corner = screenArea().topLeft() + QPoint(20, 20);
        const QPoint kept = ScreenFit::fitted(QRect(corner, frameOnScreen(window).size()), screenArea()).topLeft();
        window->move(corner);
        // Qt places a window's frame from what it knows of the frame's
        // size, which may lag behind the window manager's: the window then
        // stands up to a title bar away from the corner, which is as far
        // aside for the boxes, measured against where it really stands.
        const auto near = [](const QPoint &a, const QPoint &b) {
            return std::abs(a.x() - b.x()) <= 32 && std::abs(a.y() - b.y()) <= 32;
        };
        if (!TestWait::until(
                [&] {
                    const QPoint at = frameOnScreen(window).topLeft();
                    return near(at, corner) || near(at, kept);
                },
                WindowManagerMs))
            qWarning("the window stands at %s", qPrintable(rectText(frameOnScreen(window))));
        return XServer::syncWithWindowManager() ? window : nullptr;
    }

    QPushButton *mainWindowButton(QWidget *within, const char *name)
    {
        // The layer window, a child of the marking panel, has a button of the same name.
        for (QPushButton *button : within->findChildren<QPushButton *>(QLatin1String(name))) {
            if (button->window() == within->window())
                return button;
        }
        return nullptr;
    }

    QWidget *layerWindow()
    {
        QTest::mouseClick(mainWindowButton(m_window->markSettings(), "AdvancedBtn"), Qt::LeftButton);
        return m_window->markSettings()->findChild<MaterialParWidget *>();
    }

    QWidget *correctionPage()
    {
        m_window->findChild<QAction *>(QStringLiteral("actioncorrection"))->trigger();
        QWidget *page = nullptr;
        const bool shown = TestWait::until([&] {
            for (QWidget *window : shownWindows()) {
                if (qobject_cast<AreaMirrorCorrect *>(window))
                    page = window;
            }
            return page != nullptr;
        });
        return shown ? page : nullptr;
    }

    QWidget *engravingPage()
    {
        // A controller that offers the 3D page.
        CommonApi::GlobaDevParam.insert(QStringLiteral("$FUN0"), QStringLiteral("2"));
        m_window->drawToolBar()->DetermineIsHave3DMark();
        QTest::mouseClick(m_window->drawToolBar()->button(DrawToolBar::tr("3DMark")), Qt::LeftButton);
        QWidget *page = m_window->engravingPage();
        // Maximised by the window manager, which takes its time, and known
        // so to the program a moment later. Shown a second time, Qt may keep
        // the frame margins of the framed page a few pixels too tall; the
        // boxes centred over it are then off by half that, within Slack.
        const bool maximised = TestWait::until(
            [&] {
                return frameOnScreen(page) == screenArea() && page->isMaximized()
                    && closeTo(page->frameGeometry(), screenArea());
            },
            WindowManagerMs);
        if (!maximised)
            qWarning("engraving page: shown %d, state %d, frame on screen %s, frame known %s, screen area %s",
                     int(page->isVisible()), int(page->windowState()), qPrintable(rectText(frameOnScreen(page))),
                     qPrintable(rectText(page->frameGeometry())), qPrintable(rectText(screenArea())));
        return maximised ? page : nullptr;
    }

    QAction *otherLanguage()
    {
        return m_window->findChild<QAction *>(
            m_window->currentLanguage() == 1 ? QStringLiteral("actionChinese") : QStringLiteral("actionEnglise"));
    }

    // A 10 mm square, placed and selected as a drawn one.
    void addSquare()
    {
        QPainterPath path;
        path.addRect(QRectF(-250, -250, 500, 500));
        Quarvel *facade = m_window->quarvel();
        facade->setSelected(facade->addScenePathItem(path, true), true);
    }

    // A drawing of 2,500 squares, placed and selected, and the Fill dialog
    // shown aside on a hatch fine enough to take seconds.
    QWidget *fillDialogOnAFineHatch()
    {
        static QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("squares.svg"));
        QByteArray text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"25mm\" height=\"25mm\" "
                          "viewBox=\"0 0 25 25\">";
        for (int i = 0; i < 2500; ++i)
            text += "<path d=\"M" + QByteArray::number((i % 50) * 0.5) + ' ' + QByteArray::number((i / 50) * 0.5)
                + "h0.3v0.3h-0.3z\"/>";
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text + "</svg>") < 0)
            return nullptr;
        file.close();
        Quarvel *facade = m_window->quarvel();
        QSignalSpy added(facade, &Quarvel::itemAdded);
        facade->addShapeToScene(path);
        if (added.isEmpty())
            return nullptr;
        facade->setSelected(nullptr, false);
        facade->setSelected(added.first().first().value<QGraphicsItem *>(), true);
        QTest::mouseClick(m_window->topPropertyBar()->button(TopPropertyBar::Fill), Qt::LeftButton);
        FillWidget *dialog = m_window->topPropertyBar()->fillWidget();
        auto *enable = dialog->findChild<QCheckBox *>(QStringLiteral("EnableFillCheckBox"));
        if (!enable->isChecked())
            QTest::mouseClick(enable, Qt::LeftButton, {}, QPoint(5, enable->height() / 2));
        QLineEdit *spacing = dialog->findChild<QLineEdit *>(QStringLiteral("FillSpaceLineEdit"));
        spacing->setFocus();
        QTest::keyClick(spacing, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spacing, QStringLiteral("0.001"));
        return shownAside(dialog);
    }

    QList<QMessageBox::StandardButton> discardChanges()
    {
        return m_window->quarvel()->isProjectModified() ? QList<QMessageBox::StandardButton>{QMessageBox::Discard}
                                                        : QList<QMessageBox::StandardButton>{};
    }

    static const QList<BoxCase> &cases()
    {
        static const QList<BoxCase> list = {
            {"open project", &TestBoxPlacement::mainWindow,
             [](TestBoxPlacement &t, QWidget *) {
                 QTest::mouseClick(t.m_window->shortcutToolbar()->button(ShortcutToolbar::Open), Qt::LeftButton);
             },
             &TestBoxPlacement::discardChanges},
            {"save as", &TestBoxPlacement::mainWindow,
             [](TestBoxPlacement &t, QWidget *) {
                 QTest::mouseClick(t.m_window->shortcutToolbar()->button(ShortcutToolbar::SaveAs), Qt::LeftButton);
             }},
            {"open image", &TestBoxPlacement::mainWindow,
             [](TestBoxPlacement &t, QWidget *) {
                 QTest::mouseClick(t.m_window->drawToolBar()->button(DrawToolBar::tr("图片")), Qt::LeftButton);
             }},
            {"change language", &TestBoxPlacement::mainWindow,
             [](TestBoxPlacement &t, QWidget *) { t.otherLanguage()->trigger(); }},
            {"restart", &TestBoxPlacement::mainWindow, [](TestBoxPlacement &t, QWidget *) { t.otherLanguage()->trigger(); },
             [](TestBoxPlacement &) { return QList<QMessageBox::StandardButton>{QMessageBox::Yes}; }},
            {"layer parameters", &TestBoxPlacement::mainWindow,
             [](TestBoxPlacement &t, QWidget *) { t.layerWindow(); }},
            {"colour", [](TestBoxPlacement &t) { return shownAside(t.layerWindow()); },
             [](TestBoxPlacement &, QWidget *layers) {
                 // The colour swatch of the first pen, double-clicked.
                 auto *table = layers->findChild<QTableWidget *>();
                 const QPoint swatch = table->visualItemRect(table->item(0, 0)).center();
                 QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, swatch);
                 QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, swatch);
             }},
            {"correction page", &TestBoxPlacement::mainWindow,
             [](TestBoxPlacement &t, QWidget *) { t.correctionPage(); }},
            {"correction page's refusal", [](TestBoxPlacement &t) { return shownAside(t.correctionPage()); },
             [](TestBoxPlacement &, QWidget *page) {
                 QTest::mouseClick(page->findChild<QPushButton *>(
                                       QStringLiteral("btnSend0Dot")),
                                   Qt::LeftButton);
             }},
            {"laser page", &TestBoxPlacement::mainWindow,
             [](TestBoxPlacement &t, QWidget *) { t.m_window->findChild<QAction *>(QStringLiteral("actionLaser"))->trigger(); }},
            {"camera window", &TestBoxPlacement::mainWindow,
             [](TestBoxPlacement &t, QWidget *) { t.m_window->cameraWindow()->show(); }},
            {"camera window's box",
             [](TestBoxPlacement &t) {
                 t.m_window->cameraWindow()->show();
                 return shownAside(t.m_window->cameraWindow());
             },
             [](TestBoxPlacement &t, QWidget *) {
                 QTest::mouseClick(t.m_window->cameraWindow()->findChild<QPushButton *>(QStringLiteral("AdvancedBtn")),
                                   Qt::LeftButton);
             }},
            {"engraving page's refusal", &TestBoxPlacement::engravingPage,
             [](TestBoxPlacement &t, QWidget *) {
                 QTest::mouseClick(t.m_window->engravingPage()->findChild<QPushButton *>(QStringLiteral("markBtn")),
                                   Qt::LeftButton);
             }},
            {"engraving page's model file", &TestBoxPlacement::engravingPage,
             [](TestBoxPlacement &t, QWidget *) {
                 t.m_window->engravingPage()->findChild<QAction *>(QStringLiteral("actionOpenFile"))->trigger();
             }},
            {"fill",
             [](TestBoxPlacement &t) {
                 t.addSquare();
                 return t.mainWindow();
             },
             [](TestBoxPlacement &t, QWidget *) {
                 QTest::mouseClick(t.m_window->topPropertyBar()->button(TopPropertyBar::Fill), Qt::LeftButton);
             }},
            {"array",
             [](TestBoxPlacement &t) {
                 t.addSquare();
                 return t.mainWindow();
             },
             [](TestBoxPlacement &t, QWidget *) {
                 QTest::mouseClick(t.m_window->topPropertyBar()->button(TopPropertyBar::Array), Qt::LeftButton);
             }},
            {"save changes",
             [](TestBoxPlacement &t) {
                 t.addSquare();
                 return t.mainWindow();
             },
             [](TestBoxPlacement &t, QWidget *) {
                 QTest::mouseClick(t.m_window->shortcutToolbar()->button(ShortcutToolbar::New), Qt::LeftButton);
             }},
            // Last: it leaves the Fill dialog where it moved it.
            {"fill progress", &TestBoxPlacement::fillDialogOnAFineHatch,
             [](TestBoxPlacement &, QWidget *dialog) {
                 // Returns once the box is closed again, which cancels the fill.
                 QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
             }},
        };
        return list;
    }

    // Closes what a case left open over the main window.
    void closeOthers()
    {
        for (QWidget *shown : shownWindows()) {
            if (shown != m_window.get())
                shown->close();
        }
        if (!TestWait::until([this] { return shownWindows() == QSet<QWidget *>{m_window.get()}; }, WindowManagerMs))
            qWarning("a window of the case stays open");
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("the window manager needs an X server");
        const QString failure = m_windowManager.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QStandardPaths::setTestModeEnabled(true);
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
        bool chosen = false;
        const int language = qEnvironmentVariableIntValue("VELTRANE_TEST_LANGUAGE", &chosen);
        if (chosen) {
            ConfigSettings settings(TolvicWidget::systemSettingsPath());
            settings.setValue(QStringLiteral("System"), QStringLiteral("currentLanguage"), language);
            settings.sync();
            applyTranslation(qApp);
        }
        QDir().mkpath(QStringLiteral(TEST_SHOT_DIR));
        m_window = std::make_unique<TolvicWidget>();
        m_window->showMaximized();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QVERIFY(TestWait::until([this] { return framed(m_window.get()); }, WindowManagerMs));
    }

    void cleanup() { closeOthers(); }

    void cleanupTestCase()
    {
        m_window.reset();
        m_windowManager.stop();
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
    }

    void boxOpensCentredOverItsWindow_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < cases().size(); ++i)
            QTest::newRow(cases().at(i).name) << i;
    }

    void boxOpensCentredOverItsWindow()
    {
        QFETCH(int, index);
        const BoxCase &c = cases().at(index);
        QWidget *owner = c.owner(*this);
        QVERIFY2(owner, "the window the box opens over did not come up");
        BoxWatch watch(c.passes ? c.passes(*this) : QList<QMessageBox::StandardButton>{});
        c.open(*this, owner);
        QTRY_VERIFY_WITH_TIMEOUT(watch.done(), WindowManagerMs);
        const QSize screen = QGuiApplication::primaryScreen()->size();
        watch.screen().save(QStringLiteral(TEST_SHOT_DIR "/box-%1-%2x%3.png")
                                .arg(QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('-'))
                                         .remove(QLatin1Char('\'')))
                                .arg(screen.width())
                                .arg(screen.height()));
        QVERIFY2(watch.owner() == owner, qPrintable(QStringLiteral("\"%1\" opened over another window").arg(watch.title())));
        const QString wrong = misplaced(watch.frame(), frameOnScreen(owner), screenArea());
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("\"%1\": %2").arg(watch.title(), wrong)));
    }
};

VELTRANE_TEST(TestBoxPlacement)
#include "tst_BoxPlacement.moc"
