#pragma once

#include "CommonPropertyBar/CustomListWidget.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "ControllerSimulator.h"
#include "Device/ComNetwork.h"
#include "Device/ConnectDevicesWidget.h"
#include "Device/ControllerSession.h"
#include "Device/DeviceState.h"
#include "Device/FileTransfer.h"
#include "Device/PulseFreqRow.h"
#include "GeneralWidget/LaserProgressDialog.h"
#include "NumberField.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "GeneralWidget/Prompt.h"
#include "MarkingFlags.h"
#include "SystemSwitches.h"
#include "TolvicWidget.h"
#include "TopCommonWindows/ShortcutToolbar.h"
#include "facade/Quarvel.h"
#include "stl3D/Relief3D.h"
#include "stl3D/stl3DModelWidget.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTcpSocket>
#include <QStandardPaths>
#include "TestWait.h"
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

#include <algorithm>
#include <functional>
#include <memory>

// A picture of the widget; VELTRANE_GRAB_DIR=<dir> keeps it there for a look.
inline void grab(QWidget *widget, const QString &name)
{
    const QImage picture = widget->grab().toImage();
    QVERIFY(!picture.isNull());
    const QString dir = qEnvironmentVariable("VELTRANE_GRAB_DIR");
    if (!dir.isEmpty())
        picture.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The text of the first message box `act` opens, read off the screen, its
// picture kept under `name` (grab) and the box closed with OK as the
// operator closes it; empty when none opened within five seconds.
inline QString realBoxText(const QString &name, const std::function<void()> &act)
{
    QString shown;
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, &boxes, [&shown, &name] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !shown.isEmpty())
            return;
        shown = box->text();
        grab(box, name);
        box->accept();
    });
    boxes.start(20);
    act();
    // No box within the time: the caller sees an empty text.
    (void)TestWait::until([&shown] { return !shown.isEmpty(); }, 5000);
    return shown;
}

// The controller on loopback and on two pseudo-terminals, shared by the
// whole test program.
inline ControllerSimulator &simulator()
{
    static ControllerSimulator *instance = [] {
        auto *created = new ControllerSimulator;
        const bool started = created->start() && created->startSerial();
        Q_ASSERT(started);
        Q_UNUSED(started)
        return created;
    }();
    return *instance;
}

// The data of the last file of a packet type the controller received.
inline QByteArray lastFileOf(uint32_t type)
{
    const QList<ControllerSimulator::ReceivedFile> files = simulator().receivedFiles();
    for (qsizetype i = files.size() - 1; i >= 0; --i) {
        if (files.at(i).type == type)
            return files.at(i).data;
    }
    return {};
}

// The pulse period word a frequency in kHz gives, as the controller reads
// it: the period in 10 ns steps, less one (45 kHz is 2221, 33 kHz 3029).
inline quint64 periodWord(double kHz)
{
    return quint64(100000.0 / kHz - 1.0);
}

// The operands of a decoded job's words of one name ("PERIOD", "PULSE"),
// each once, in the order met.
inline QList<quint64> operandsOf(const ControllerSimulator::DecodedJob &job, const QString &name)
{
    const QRegularExpression word(QLatin1Char('^') + name + QStringLiteral(" (\\d+)"));
    QList<quint64> words;
    for (const QString &line : job.lines) {
        const QRegularExpressionMatch m = word.match(line);
        if (m.hasMatch() && !words.contains(m.captured(1).toULongLong()))
            words << m.captured(1).toULongLong();
    }
    return words;
}

// The pulse period words of a decoded job; a job marked at one frequency
// holds one.
inline QList<quint64> periodWords(const ControllerSimulator::DecodedJob &job)
{
    return operandsOf(job, QStringLiteral("PERIOD"));
}

inline QByteArray statusLine(const char *state)
{
    return QByteArrayLiteral("<") + state + QByteArrayLiteral("|WPos:0.000,0.000,3.250|FM:0|Er:0>\r\n");
}

// Process-wide state back to "nothing connected", and the window's link
// pointed at the simulator.
inline void resetRoadState()
{
    CommonApi::GlobaDevParam.clear();
    DeviceStatusMap.clear();
    ConnectedDevice = dev_info();
    // The method a case chose on the panel outlives its window.
    ConnectMode = 0;
    ControllerSession::pendingRequest = 0;
    ControllerSession::interruptLocked = false;
    MarkingFlags::resetRunFlags();
    QDir(TolvicWidget::markConfigFolder()).removeRecursively();
    ControllerSimulator &sim = simulator();
    sim.clearReplyScripts();
    sim.clearFaults();
    sim.clearRecords();
    sim.setStatus(QStringLiteral("Idle"), 0, 0, 3.25, 0, QStringLiteral("0"));
    QJsonObject info = sim.deviceInfo();
    info.insert(QStringLiteral("DevModel"), QStringLiteral("VK-B"));
    sim.setDeviceInfo(info);
    QSettings file(TolvicWidget::systemSettingsPath(), QSettings::IniFormat);
    file.setValue("Link/TelnetPort", sim.telnetPort());
    file.setValue("Link/DataPort", sim.dataPort());
    file.setValue("Link/CommandSerialPort", sim.commandPtyPath());
    file.setValue("Link/DataSerialPort", sim.dataPtyPath());
    // A case that shortened the link's waits or aimed its search at the
    // simulator leaves the next one the program's own.
    for (const char *key : {"Link/DiscoveryPort", "Link/DiscoveryAddress", "Link/DiscoveryWaitMs", "Link/ConnectTimeoutMs",
                            "Link/ParameterTimeoutMs", "Link/AckTimeoutMs", "Link/StaticBoardLeadMs"})
        file.remove(QLatin1String(key));
}

// The static board's lead between the start command and the job's data,
// for the windows built from here on: the simulator takes the data at once,
// so a class whose cases wait it out many times gives it the shortest the
// link takes rather than the board's 300 ms.
constexpr int ShortStaticBoardLeadMs = 50;
inline void shortenStaticBoardLead()
{
    QSettings file(TolvicWidget::systemSettingsPath(), QSettings::IniFormat);
    file.setValue("Link/StaticBoardLeadMs", ShortStaticBoardLeadMs);
}

// The camera window's own refusals are modal dialogs of its library; while
// this lives each is rejected as it opens (the tip dialog is no QDialog and
// stays).
struct CameraMessages
{
    QTimer timer;
    int closed = 0;
    CameraMessages()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                ++closed;
                dialog->reject();
            }
        });
        timer.start();
    }
};

// Dump entries beyond the simulator's own: every mode listed, and the galvo
// scale set of both lenses (without it every point lands on the centre).
// A case's own entries take the place of those of the same code.
inline QList<QPair<QString, QString>> jobParameters(const QList<QPair<QString, QString>> &own = {})
{
    QList<QPair<QString, QString>> extra{{"$FUN2", "14"}, {"$FUN0", "32"}, {"$LATY", "1"}};
    for (int code = 7; code <= 12; ++code)
        extra.append({QStringLiteral("$CF%1").arg(code, 2, 10, QLatin1Char('0')), QStringLiteral("1")});
    for (const QPair<QString, QString> &entry : own) {
        extra.removeIf([&entry](const QPair<QString, QString> &given) { return given.first == entry.first; });
        extra.append(entry);
    }
    return extra;
}

// A MOPA source and the controller's pulse table: 200 ns from 40 up to
// 500 kHz, 250 ns from 60 up to 800 kHz; `laty` names other sources with
// the same table.
inline QList<QPair<QString, QString>> mopaParameters(const QString &laty = QStringLiteral("2"))
{
    const PulseFreqRow narrow{1, 200, QStringLiteral("40"), QStringLiteral("500")};
    const PulseFreqRow wide{2, 250, QStringLiteral("60"), QStringLiteral("800")};
    return {{"$LATY", laty},
            {"$MP00", "2"},
            {"$MP01", QString::number(narrow.packed())},
            {"$MP02", QString::number(wide.packed())}};
}

// "MaxSegmentsPerItem" of the site's "generation.ini" while it lives; the
// facade reads it when made and before each generation.
struct FillLimitFile
{
    explicit FillLimitFile(qint64 limit)
    {
        QDir().mkpath(folder());
        QFile file(path());
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write("[fill]\nMaxSegmentsPerItem=" + QByteArray::number(limit) + "\n");
    }
    ~FillLimitFile() { QFile::remove(path()); }
    FillLimitFile(const FillLimitFile &) = delete;
    FillLimitFile &operator=(const FillLimitFile &) = delete;
    static QString folder()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/config/");
    }
    static QString path() { return folder() + QStringLiteral("generation.ini"); }
};

// What a case can leave in a main window that a new one does not hold, as
// lines naming each field, switch, list, slider, timer and window shown
// with its state: compared with the lines the window gave when it was
// new, a difference means the next case needs a new window.
inline QStringList windowState(TolvicWidget &window)
{
    QStringList lines;
    const auto name = [](const QObject *object) {
        QStringList path;
        for (; object; object = object->parent())
            path.prepend(QString::fromLatin1(object->metaObject()->className()) + QLatin1Char(':') + object->objectName());
        return path.join(QLatin1Char('/'));
    };
    // The object bar's pages are filled, and their fields enabled, anew for
    // each object picked: which of them the last pick left disabled is no
    // state a later case meets.
    const auto onObjectPage = [](const QWidget *widget) {
        for (const QObject *object = widget->parent(); object; object = object->parent()) {
            if (qstrcmp(object->metaObject()->className(), "ObjPrivatePropertyBar") == 0)
                return true;
        }
        return false;
    };
    // The fill dialog takes the picked object's fill into these fields at
    // every pick and every opening: what the last object held is no state a
    // later case meets while the dialog is closed.
    const auto refilledFillField = [](const QWidget *widget) {
        static const QStringList refilled{QStringLiteral("EnableFillCheckBox"), QStringLiteral("OutLineCheckBox"),
                                          QStringLiteral("FillSpaceLineEdit"), QStringLiteral("AngleLineEdit"),
                                          QStringLiteral("IndentationLineEdit"), QStringLiteral("FillModeComboBox")};
        if (!refilled.contains(widget->objectName()))
            return false;
        const QWidget *dialog = widget->window();
        return dialog->objectName() == QLatin1String("FillWidget") && !dialog->isVisible();
    };
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (refilledFillField(widget))
            continue;
        QString value;
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            value = edit->text();
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
            value = spin->text();
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            value = QStringLiteral("%1 of %2 %3").arg(combo->currentIndex()).arg(combo->count()).arg(combo->currentText());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            value = button->isCheckable() && button->isChecked() ? QStringLiteral("checked") : QString();
        else if (auto *slider = qobject_cast<QSlider *>(widget))
            value = QString::number(slider->value());
        else if (auto *list = qobject_cast<QListWidget *>(widget))
            value = QStringLiteral("%1 rows").arg(list->count());
        else if (!widget->isWindow())
            continue;
        const bool disabled = !widget->isEnabled() && !onObjectPage(widget);
        lines << name(widget) + QLatin1Char('=') + value + (disabled ? QStringLiteral(" disabled") : QString())
                     + (widget->isWindow() && widget->isVisible() ? QStringLiteral(" shown") : QString());
    }
    for (QTimer *timer : window.findChildren<QTimer *>())
        lines << name(timer) + (timer->isActive() ? QStringLiteral(" running") : QStringLiteral(" stopped"));
    return lines;
}

// The window as every case is handed it, new or back from a case: the
// panel lists the modes of no controller (the mode the program starts in),
// the connection panel names no device, and a finished job's tip has
// closed by its own timer rather than being cut short.
inline void handOver(TolvicWidget &window)
{
    CommonApi::GlobaDevParam.clear();
    SystemSwitches::mode = QStringLiteral("平面标刻");
    window.markSettings()->updateMarkMode();
    // A rotary mode shows the controller's motor speed and its range; no
    // mode of the unconnected window shows the field, so it keeps the last
    // controller's until another sets it. Back to what a new window holds:
    // no value, on the slider's own range.
    const MarkSettingsForm &form = window.markSettings()->form();
    {
        const QSignalBlocker blocker(form.MotorSpeedSlider);
        form.MotorSpeedSlider->setRange(1, 2000);
        form.MotorSpeedSlider->setValue(form.MotorSpeedSlider->minimum());
    }
    form.MotorSpeedLineEdit->setRange(0, form.MotorSpeedSlider->maximum() / 100.0);
    form.MotorSpeedLineEdit->clearValue();
    if (auto *devices = window.connectPanel()->findChild<QComboBox *>(QStringLiteral("DevicesComboBox")))
        devices->clear();
    if (auto *tipClose = window.connectPanel()->session()->findChild<QTimer *>(QStringLiteral("tipCloseTimer")))
        (void)TestWait::until([tipClose] { return !tipClose->isActive(); }, 3000);
}

// The tip's text each time it comes up, and whether it offered Pause: the
// board's next answer while it reports "Idle" closes the tip again, at
// once on a quick machine, so it is seen as it shows, not looked for after.
class TipShowings : public QObject
{
public:
    explicit TipShowings(MarkTipDialog *tip)
        : m_tip(tip)
    {
        tip->installEventFilter(this);
    }
    QStringList texts;
    QList<bool> pauseOffered;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_tip && event->type() == QEvent::Show) {
            texts << m_tip->findChild<QLabel *>(QStringLiteral("tipLabel"))->text();
            pauseOffered << m_tip->pauseButton()->isVisibleTo(m_tip);
        }
        return false;
    }

private:
    MarkTipDialog *m_tip;
};

// The main window the cases of a test class share while the class asks
// for it: building one took most of each case. A case ends with its link
// closed, its tip and canvas cleared as the operator clears them; when the
// window still differs from the new one it was (a field, an open box, a
// running timer) the next case gets a new window.
// The 3D pages have no way to close a model or picture once opened: the
// operator opens another, which replaces it and puts the page's controls
// back. A window whose page holds one is therefore handed on only to a case
// that opens its own there first (OpensItsOwnSource), and its pages are
// then left out of the comparison; a case that wants the pages as new gets
// a new window.
// VELTRANE_ROAD_FRESH=1 gives every case a new window, to see that a case
// passes or fails alike either way.
class SharedRoadWindow
{
public:
    // What a case needs of the 3D pages (the engraving and relief pages).
    enum Pages {
        PagesAsNew, // nothing opened on either
        OpensItsOwnSource // the case opens its model or picture before using a page
    };
    // Set by a class for its cases (initTestCase to cleanupTestCase).
    static bool &sharing()
    {
        static bool on = false;
        return on;
    }
    // Windows built and windows reused since the process began.
    static int &built()
    {
        static int count = 0;
        return count;
    }
    static int &reused()
    {
        static int count = 0;
        return count;
    }

    // The shared window when the class shares and no other case holds it,
    // else a new one the caller owns.
    static TolvicWidget &take(std::unique_ptr<TolvicWidget> &own, Pages pages = PagesAsNew)
    {
        Holder &h = holder();
        if (!sharing() || h.taken || qEnvironmentVariableIntValue("VELTRANE_ROAD_FRESH") == 1) {
            ++built();
            own = std::make_unique<TolvicWidget>();
            return *own;
        }
        h.taken = true;
        if (h.window && pages == PagesAsNew && !sourcesOpened(*h.window).isEmpty()) {
            if (qEnvironmentVariableIntValue("VELTRANE_ROAD_VERBOSE") == 1)
                qInfo("a new window for a case that wants the 3D pages as new");
            h.window.reset();
        }
        if (h.window) {
            ++reused();
            return *h.window;
        }
        ++built();
        h.window = std::make_unique<TolvicWidget>();
        handOver(*h.window);
        h.fresh = windowState(*h.window);
        return *h.window;
    }
    // Back from a case that has closed its link; kept only when it is
    // as new.
    static void giveBack(TolvicWidget &window)
    {
        Holder &h = holder();
        if (h.window.get() != &window)
            return;
        h.taken = false;
        const QString left = leftovers(window);
        if (!left.isEmpty()) {
            if (qEnvironmentVariableIntValue("VELTRANE_ROAD_VERBOSE") == 1)
                qInfo("a new window for the next case: %s", qPrintable(left));
            h.window.reset();
        }
    }
    // A class's cases share from here (initTestCase) ...
    static void begin() { sharing() = true; }
    // ... to here (cleanupTestCase), where the shared window goes.
    static void end()
    {
        sharing() = false;
        holder().window.reset();
        if (qEnvironmentVariableIntValue("VELTRANE_ROAD_VERBOSE") == 1)
            qInfo("windows built %d, reused %d", built(), reused());
    }

    // The program as started again: the shared window, handed back, goes,
    // and the next case builds a new one.
    static void restartProgram() { holder().window.reset(); }

    // The 3D pages holding a model or picture opened on them.
    static QStringList sourcesOpened(TolvicWidget &window)
    {
        QStringList pages;
        if (window.engravingPage()->modelLoaded())
            pages << QStringLiteral("stl3DModelWidget");
        if (window.relief3D()->isSourceLoaded())
            pages << QStringLiteral("Relief3D");
        return pages;
    }

    // What the window holds that it did not hold new, leaving out the
    // pages that hold a model or picture; empty when none.
    static QString leftovers(TolvicWidget &window)
    {
        Holder &h = holder();
        QStringList left;
        if (QTest::currentTestFailed())
            left << QStringLiteral("the case failed");
        if (QApplication::activeModalWidget())
            left << QStringLiteral("a box open");
        Quarvel *facade = window.quarvel();
        if (!facade->getGraphicsItems().isEmpty() || facade->getUndoStack()->canUndo() || facade->isProjectModified())
            left << QStringLiteral("canvas");
        // A run's items leave the canvas with the run.
        if (window.engravingPage()->engraveItem())
            left << QStringLiteral("engraving item");
        // The relief page's own item belongs to its source (a picture's from
        // the start, a model's from its last mark): with a source open it is
        // handed on only to a case that opens its own there first.
        if ((window.relief3D()->reliefImageItem() && !window.relief3D()->isSourceLoaded())
            || !window.relief3D()->previewItems().isEmpty())
            left << QStringLiteral("relief items");
        ComNetwork *link = window.comNetwork();
        if (link->isTelnetConnected() || link->isDeviceConnected() || link->getConnectType() != 0
            || link->fileTransfer()->isSending())
            left << QStringLiteral("link");
        // Opening a source replaces what an earlier case left on its page
        // and puts the page's controls back: what lies within such a page
        // is not compared (the page itself, shown or not, is).
        const QStringList opened = sourcesOpened(window);
        const auto withoutOpened = [&opened](QStringList lines) {
            lines.removeIf([&opened](const QString &line) {
                const QString path = line.section(QLatin1Char('='), 0, 0);
                return std::any_of(opened.begin(), opened.end(), [&path](const QString &page) {
                    const qsizetype at = path.indexOf(QLatin1Char('/') + page + QLatin1Char(':'));
                    return at >= 0 && path.indexOf(QLatin1Char('/'), at + 1) >= 0;
                });
            });
            return lines;
        };
        const QStringList now = withoutOpened(windowState(window));
        const QStringList fresh = withoutOpened(h.fresh);
        if (now != fresh) {
            for (qsizetype i = 0; i < std::max(now.size(), fresh.size()); ++i) {
                if (now.value(i) != fresh.value(i))
                    left << now.value(i) + QStringLiteral(" (new: ") + fresh.value(i) + QLatin1Char(')');
            }
        }
        return left.join(QStringLiteral(", "));
    }

private:
    struct Holder
    {
        std::unique_ptr<TolvicWidget> window;
        QStringList fresh;
        bool taken = false;
    };
    static Holder &holder()
    {
        static Holder h;
        return h;
    }
};

// The real main window offscreen, its link on the simulator: the class's
// shared one while it shares (SharedRoadWindow), else one of the case's
// own.
struct RoadWindow
{
    std::unique_ptr<TolvicWidget> m_own;
    TolvicWidget &window;

    explicit RoadWindow(SharedRoadWindow::Pages pages = SharedRoadWindow::PagesAsNew)
        : window(SharedRoadWindow::take(m_own, pages))
    {
        // The stored switches are read by the window; the road's own are
        // set here after it.
        SystemSwitches::autoSend = true;
        SystemSwitches::autoUpdate = false;
        SystemSwitches::autoSendNoMark = false;
        SystemSwitches::RLContinuousMode = false;
        SystemSwitches::continuousMarking = false;
        SystemSwitches::redOutline = false;
        SystemSwitches::mode = QStringLiteral("平面标刻");
        SystemSwitches::diameter = 66.0;
    }
    ~RoadWindow()
    {
        link()->cancelTransfer();
        link()->DestroyTelnet();
        link()->DestroyConnection();
        link()->setConnectType(0);
        if (m_own)
            return;
        // What the operator does before the next job: the tip closed, the
        // canvas cleared by New with its changes discarded (so the object
        // list lets go of its objects too), the window put away.
        tip()->close();
        // The operator leaves a 3D page by closing it.
        for (QWidget *page : {static_cast<QWidget *>(window.engravingPage()), static_cast<QWidget *>(window.relief3D())}) {
            if (page->isVisible())
                page->close();
        }
        handOver(window);
        if (!facade()->getGraphicsItems().isEmpty() || facade()->isProjectModified()) {
            Prompt::Answers discard({QVariant::fromValue(QMessageBox::Discard)});
            window.shortcutToolbar()->button(ShortcutToolbar::New)->click();
        }
        window.hide();
        // A generation still under way delivers before the window is judged.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SharedRoadWindow::giveBack(window);
    }

    MarkSettingsWidget *panel() const { return window.markSettings(); }
    Quarvel *facade() const { return window.quarvel(); }
    ComNetwork *link() const { return window.comNetwork(); }
    MarkTipDialog *tip() const { return window.markTipDialog(); }
    CustomListWidget *rows() const { return window.objListWidget()->listWidget(); }
    QPushButton *button(const char *name) const
    {
        return window.pauseButton()->parentWidget()->findChild<QPushButton *>(QLatin1String(name),
                                                                             Qt::FindDirectChildrenOnly);
    }
    QString tipText() const { return tip()->findChild<QLabel *>(QStringLiteral("tipLabel"))->text(); }

    // A rectangle in scene units, placed relative to the field's centre, to
    // be marked.
    QGraphicsItem *addRect(const QRectF &rect)
    {
        QPainterPath path;
        path.addRect(QRectF(QPointF(0, 0), rect.size()));
        // The canvas puts a new shape on its centre; it is moved from there.
        QGraphicsItem *item = facade()->addScenePathItem(path, true);
        const QPointF centre = window.canvasView()->scene()->sceneRect().center();
        item->moveBy(centre.x() + rect.center().x() - item->sceneBoundingRect().center().x(),
                     centre.y() + rect.center().y() - item->sceneBoundingRect().center().y());
        // The outline is what gets marked.
        fillParam fill = facade()->getItemPropety(item).fill;
        fill.enableOutline = true;
        facade()->setFillParam(item, fill, true, 1);
        return item;
    }
    QGraphicsItem *addQRCode(const QString &text)
    {
        facade()->setTTFFonts({QStringLiteral("arial.ttf")});
        facade()->setSHXSmallFonts({QStringLiteral("romans.shx")});
        facade()->setSHXBigFonts({QStringLiteral("gbcbig.shx")});
        QGraphicsItem *code = added([this] { facade()->addQRToScene(QStringLiteral("hello")); });
        if (code)
            setQRText(code, text);
        return code;
    }
    // A text in the program's first TrueType font, and a barcode; neither
    // selected.
    QGraphicsItem *addText(const QString &text)
    {
        return added([this, &text] { facade()->addTextToScene(text); });
    }
    QGraphicsItem *addCode(const QString &text)
    {
        return added([this, &text] { facade()->addBCToScene(text); });
    }
    QGraphicsItem *added(const std::function<void()> &place)
    {
        const QList<QGraphicsItem *> before = facade()->getGraphicsItems();
        place();
        QGraphicsItem *item = nullptr;
        for (QGraphicsItem *one : facade()->getGraphicsItems()) {
            if (!before.contains(one))
                item = one;
        }
        facade()->setSelected(nullptr, false);
        return item;
    }
    void setQRText(QGraphicsItem *code, const QString &text)
    {
        qrCodeParam record = *facade()->getQRParam(code);
        record.text = text;
        facade()->setQRParam(code, &record);
    }
    void selectMode(int number)
    {
        QComboBox *modes = panel()->form().comboBox;
        const int index = modes->findData(number);
        if (index >= 0)
            modes->setCurrentIndex(index);
    }

    // The window on screen and active, as the operator has it.
    bool shown()
    {
        if (!window.isVisible()) {
            window.resize(1600, 900);
            window.show();
        }
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }
    // The key as the operator presses it, on the active window.
    bool press(Qt::Key key)
    {
        if (!shown())
            return false;
        QTest::keyClick(&window, key);
        return true;
    }
    // A click on the object's row of the object list, as the operator picks
    // an object.
    bool clickRowOf(QGraphicsItem *item)
    {
        if (!shown())
            return false;
        for (int row = 0; row < rows()->count(); ++row) {
            if (rows()->item(row)->data(CustomListWidget::ItemRole).value<QGraphicsItem *>() != item)
                continue;
            QTest::mouseClick(rows()->viewport(), Qt::LeftButton, {},
                              rows()->visualItemRect(rows()->item(row)).center());
            return true;
        }
        return false;
    }

    // The operator picks the object by its row and types a frequency into
    // the panel's field key by key; the field, or null when the object could
    // not be picked.
    QLineEdit *typeFrequency(QGraphicsItem *item, const QString &typed)
    {
        if (!clickRowOf(item) || !TestWait::until([&] { return facade()->selectedItems().contains(item); }))
            return nullptr;
        QLineEdit *field = panel()->form().frequencyLineEdit;
        if (!field->isEnabled())
            return nullptr;
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, typed);
        return field;
    }

    // Both network sockets open and the opening exchange done; `own`: dump
    // entries of the case (jobParameters).
    bool connectNetwork(const QString &model, const QList<QPair<QString, QString>> &own = {})
    {
        const auto open = [this] {
            link()->setConnectType(0);
            link()->connectTelnet(QHostAddress(QHostAddress::LocalHost));
            link()->connectDevice(QHostAddress(QHostAddress::LocalHost));
            return TestWait::until(
                [this] {
                    // The simulator holds these sockets, not those of a case before.
                    return link()->isTelnetConnected() && link()->isDeviceConnected()
                        && simulator().telnetPeerPort() == link()->getTelnetSocket()->localPort()
                        && simulator().dataPeerPort() == link()->getDeviceSocket()->localPort();
                },
                5000);
        };
        return connectWith(model, open, own);
    }
    // The two serial ports; the exchange runs over the command port.
    bool connectUsb(const QString &model, const QList<QPair<QString, QString>> &own = {})
    {
        const auto open = [this] {
            link()->setConnectType(1);
            link()->updateSerialPorts();
            return link()->isDeviceConnected() && link()->isTelnetConnected();
        };
        return connectWith(model, open, own);
    }
    // Opens the link as `open` does, as a controller of that model whose
    // dump lists every mode, and waits for the exchange to hand the dump
    // to the panel (a USB link is asked for it).
    bool connectWith(const QString &model, const std::function<bool()> &open,
                     const QList<QPair<QString, QString>> &own = {})
    {
        QJsonObject info = simulator().deviceInfo();
        info.insert(QStringLiteral("DevModel"), model);
        simulator().setDeviceInfo(info);
        const auto saved = simulator().parameters();
        simulator().setParameters(saved + jobParameters(own));
        QSignalSpy dumped(window.connectPanel(), &ConnectDevicesWidget::sendUpdateMarkSettingWidget);
        bool done = open();
        if (done && dumped.isEmpty() && link()->getConnectType() == 1)
            link()->sendTelnet("$AI\n");
        done = done && (!dumped.isEmpty() || dumped.wait(10000)) && settle();
        simulator().setParameters(saved);
        return done;
    }
    // The opening exchange's last answer is in; the records start empty.
    bool settle()
    {
        const bool quiet = TestWait::until([] { return simulator().commandLines().contains("$$H"); }, 5000);
        sentLines();
        simulator().clearRecords();
        return quiet;
    }
    // The command lines the simulator received, once everything sent before
    // has arrived (a marker line goes last and is left out, as are logins).
    QList<QByteArray> sentLines()
    {
        simulator().setReply("$SYNC", "sync\r\n");
        const qsizetype markers = simulator().commandLines().count("$SYNC");
        link()->sendTelnet(QByteArrayLiteral("$SYNC\n"));
        const bool arrived = TestWait::until(
            [markers] { return simulator().commandLines().count("$SYNC") > markers; }, 5000);
        if (!arrived)
            return {"marker never arrived"};
        QList<QByteArray> lines = simulator().commandLines();
        lines.removeAll("$SYNC");
        // The exchange renews the login after replies when a key is stored;
        // that is not the road's.
        lines.removeIf([](const QByteArray &line) { return line.startsWith("$LI="); });
        return lines;
    }
    // Forgets what the set-up sent (light source and mode lines).
    void clearSent()
    {
        sentLines();
        simulator().clearRecords();
    }
    // The controller's text, once the link has read it.
    bool reply(const QByteArray &text)
    {
        QSignalSpy read(link(), &ComNetwork::readTelnet);
        simulator().sendTelnetText(text);
        return TestWait::until(
            [&read, &text] {
                for (const QList<QVariant> &arguments : read) {
                    if (arguments.first().toString().contains(QString::fromLatin1(text.trimmed())))
                        return true;
                }
                return false;
            },
            5000);
    }
    // Past the static board's lead from now, with the timer's slack: what a
    // start would send after it has been sent by then.
    void waitOutLead() const { QTest::qWait(link()->settings().staticBoardLeadMs * 11 / 10 + 10); }
    QList<uint32_t> fileTypes() const
    {
        QList<uint32_t> types;
        for (const ControllerSimulator::ReceivedFile &file : simulator().receivedFiles())
            types << file.type;
        return types;
    }
};
