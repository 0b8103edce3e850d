/*
 * Tests the drawing tool bar alone, for widths, overflow and feature bits, and inside a real
 * TolvicWidget, for placing, importing and dropping. Window cases mostly follow one path: a click,
 * menu entry or drop goes through the bar, Prompt::Answers supplies the dialogs' replies in order
 * and records what was asked, and the outcome is read back from the Quarvel facade, its undo stack
 * and the bar's addObjSignal. The cases listed in sharesTheWindow() take turns on one window,
 * which cleanup() restores; init() drops it before any other case. The marking mode and the device
 * parameters are process-wide, so cleanup() resets them after each case.
 */
#include "ControllerSimulator.h"
#include "Device/ComNetwork.h"
#include "Device/ConfigSettings.h"
#include "Device/DeviceState.h"
#include "GeneralWidget/Prompt.h"
#include "MarkingTranslator.h"
#include "ObjectRegistry.h"
#include "PrivateProertyBar/FontListRules.h"
#include "SystemSwitches.h"
#include "TolvicWidget.h"
#include "TopCommonWindows/DrawToolBar.h"
#include "TopCommonWindows/ImportProgress.h"
#include "TopCommonWindows/NewItemDefaults.h"
#include "TopCommonWindows/ObjectPropertyWidget.h"

#include "GenerationFeedback.h"
#include "codes/CodeParams.h"
#include "facade/Quarvel.h"
#include "imported/ImportLimitSettings.h"
#include "imported/PictureFileReader.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsView>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPolygonF>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include "TestWait.h"
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

#include "BrokenFiles.h"
#include "SharedMainWindow.h"
#include "TestRegistry.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>

namespace {
// Collects the warnings written while it lives.
class Warnings
{
public:
    // qInstallMessageHandler() takes a plain function, so the static handler reaches the living
    // object through s_current. Only one object may therefore be alive at a time. While it lives,
    // messages are collected and not passed on to the previous handler.
    Warnings() : m_previous(qInstallMessageHandler(&Warnings::handler)) { s_current = this; }
    ~Warnings()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    bool contains(const QString &text) const
    {
        // The text has to lie within one message. importBySuffix() asks for the warning and for
        // the path in two separate calls, so those two may come from different messages.
        return std::any_of(m_lines.begin(), m_lines.end(), [&](const QString &l) { return l.contains(text); });
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        // The null test covers the moment in the constructor when the handler is already installed
        // but s_current is not yet set and m_lines is not yet built. Debug output is dropped; the
        // other types, information included, are kept.
        if (s_current && type != QtDebugMsg)
            s_current->m_lines.append(message);
    }
    static inline Warnings *s_current = nullptr;
    QtMessageHandler m_previous;
    QStringList m_lines;
};

// Compares the whole text, so 矩形 does not find 圆角矩形. Returns null when there is no such entry,
// which the overflow test uses as proof that a button was not offered; callers that trigger the
// result count on the entry being there.
QAction *actionNamed(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Also the number of polygons expected of the placed drawing, because each path or rectangle in
// the file has to come out as one polygon.
constexpr int pathsInManyPathSvg = 40000;

// An SVG of many short paths in groups of a hundred: lines, cubics and
// rectangles, one path each; big enough that reading it takes seconds.
QByteArray manyPathSvg(int paths)
{
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200mm\" height=\"200mm\" "
                     "viewBox=\"0 0 1000 1000\">\n";
    for (int k = 0; k < paths; ++k) {
        // k walks a grid of 100 by 100 places, 10 units apart: k = 12345 gives x = 45 * 10 = 450
        // and y = 23 * 10 = 230. After 10000 shapes the grid starts over, so 40000 shapes lie four
        // deep inside the 1000 unit view box.
        const QByteArray x = QByteArray::number(k % 100 * 10);
        const QByteArray y = QByteArray::number(k / 100 % 100 * 10);
        // Each hundredth shape closes one group and opens the next; the very first only opens. The
        // tag after the loop closes the last group, so the markup balances only when paths is at
        // least 1.
        if (k % 100 == 0)
            svg += k == 0 ? "<g>\n" : "</g><g>\n";
        // The three kinds take turns, so the reader meets relative lines, a smooth cubic with a
        // closing command, and a shape that is not a path element at all.
        if (k % 3 == 0)
            svg += "<path d=\"M" + x + ' ' + y + " l6 0 l0 6\"/>\n";
        else if (k % 3 == 1)
            svg += "<path d=\"M" + x + ' ' + y + " c2 -3 5 3 7 0 s4 4 1 6z\"/>\n";
        else
            svg += "<rect x=\"" + x + "\" y=\"" + y + "\" width=\"5\" height=\"4\"/>\n";
    }
    return svg + "</g></svg>\n";
}

// A plot of small squares, tens of megabytes: reading it takes well over
// the pause before the progress box shows, on any machine.
QByteArray bigPlot(qsizetype bytes)
{
    QByteArray plot = "IN;SP1;\n";
    // The loop ends as soon as the size is reached, so the last record can overshoot it. The
    // longest record has 48 bytes, which the 64 spare ones cover without the buffer growing again.
    plot.reserve(bytes + 64);
    for (int k = 0; plot.size() < bytes; ++k) {
        // The starting points walk a grid of 1000 by 1000 places, 40 units apart: k = 1002 gives x
        // = 2 * 40 = 80 and y = 1 * 40 = 40.
        const QByteArray x = QByteArray::number(k % 1000 * 40);
        const QByteArray y = QByteArray::number(k / 1000 % 1000 * 40);
        plot += "PU" + x + ',' + y + ";PD" + x + ",30;PD30,30;PD" + x + ',' + y + ";\n";
    }
    return plot + "PU;";
}

// Sums over the layers, because new items go to different ones (258 or 259, for instance) and a
// test that counts items should not depend on which.
int itemCount(Quarvel *facade)
{
    int count = 0;
    for (const auto &layer : facade->allGraphicsItems())
        count += int(layer.size());
    return count;
}

// Argument 3 of addObjSignal is the item itself; tests also read argument 0 as the shape id and
// argument 2 as the line value. The index is not checked here, so callers compare the spy's count
// first.
QGraphicsItem *addedItem(const QSignalSpy &spy, int index = 0)
{
    return spy.at(index).at(3).value<QGraphicsItem *>();
}

// The text of the message box `act` opens, read off the real box as the
// operator meets it, which is then closed with OK; its picture is kept in
// VELTRANE_GRAB_DIR under `name` when that is set. Empty when no box opened
// within five seconds.
QString realBoxText(const QString &name, const std::function<void()> &act)
{
    QString shown;
    QTimer boxes;
    // A modal box can keep act() from returning, so it has to be read and closed from a timer that
    // runs in the box's own event loop. Once a text has been taken, later ticks do nothing, so a
    // second box would not be closed here.
    QObject::connect(&boxes, &QTimer::timeout, &boxes, [&shown, &name] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !shown.isEmpty())
            return;
        shown = box->text();
        const QString dir = qEnvironmentVariable("VELTRANE_GRAB_DIR");
        if (!dir.isEmpty())
            box->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
        box->accept();
    });
    // Started before act(), since act() may return only after the timer has accepted the box. The
    // wait that follows is for a box that opens only after act() has returned.
    boxes.start(20);
    act();
    (void)TestWait::until([&shown] { return !shown.isEmpty(); }, 5000);
    return shown;
}
} // namespace

// The drawing tool bar alone and in the real main window, offscreen.
class TestDrawToolBar : public QObject
{
    Q_OBJECT
private:
    // Lives as long as the test object, so files stay for later cases and rows.
    // bigVectorFileImportCancelsOrPlaces() uses this to generate each of its large files only
    // once.
    QTemporaryDir m_files;
    // The cases that need no window built for them alone take turns on one
    // (a window takes a second or more to build), put back as new after each.
    SharedMainWindow m_shared;

    // A case whose body uses m_shared has to be listed here under its exact function name. init()
    // drops the shared window for a name it does not find, so a renamed case must be renamed in
    // this list too.
    static bool sharesTheWindow()
    {
        static const QByteArrayList sharing{"placedItemIsTheSelectionAlone",
                                            "importBySuffix",
                                            "bigVectorFileImportCancelsOrPlaces",
                                            "motorSpeedByMode",
                                            "sourcesOfTheMachine",
                                            "droppedFilesOfOtherKindsAreNamedOnce",
                                            "imageToolSaysWhyItTakesNothing",
                                            "overflowingDrawingIsRefusedInTheOperatorsLanguage",
                                            "unreadableFilesAreRefusedByName"};
        return sharing.contains(QByteArray(QTest::currentTestFunction()));
    }

    QString writePng(const QString &name) const
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::black);
        const QString path = m_files.filePath(name);
        // The suffix may be upper case: name the format.
        image.save(path, "PNG");
        return path;
    }

    // Opened without text mode, so zero bytes and line ends reach the disk exactly as given. A
    // file of the same name from an earlier case is replaced.
    QString writeText(const QString &name, const QByteArray &text) const
    {
        const QString path = m_files.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text);
        return path;
    }

    // Looked up anew at each call, because windows, and the settings object the registry hands out
    // for them, come and go between cases.
    static ConfigSettings *settings() { return ObjectRegistry::find<ConfigSettings>(QStringLiteral("ConfigSettings")); }

    // A file of the kind its suffix names: a picture, a G-code path, a DWG
    // drawing's start, or a line of text.
    QString writeFileOfItsKind(const QString &name) const
    {
        const QString suffix = QFileInfo(name).suffix();
        if (suffix == QLatin1String("png"))
            return writePng(name);
        if (suffix == QLatin1String("nc"))
            return writeText(name, "G1 X0 Y0\nG1 X80 Y40\n");
        // The length is given because the literal contains zero bytes, at which a plain C string
        // would end: six characters, five zeros and a final 1 make 12.
        if (suffix == QLatin1String("dwg"))
            return writeText(name, QByteArray("AC1018\0\0\0\0\0\x01", 12));
        return writeText(name, "x\n");
    }

    // Drags the files onto the canvas and drops them there, as a file
    // manager does; false when the canvas refuses the drag or the drop.
    static bool dropOnCanvas(TolvicWidget &window, const QStringList &paths)
    {
        // The events go to the viewport, not the view, because a scroll area such as QGraphicsView
        // receives its mouse and drag events there.
        QWidget *viewport = window.canvasView()->viewport();
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls << QUrl::fromLocalFile(path);
        // The events hold only a pointer to the data, so it has to outlive both of them. That
        // holds here because sendEvent() returns after the event has been handled.
        QMimeData mime;
        mime.setUrls(urls);
        // Outside a real drag the drop counts only after an entry.
        QDragEnterEvent enter(viewport->rect().center(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(viewport->rect().center()), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &drop);
        // The import runs inside sendEvent(), so callers can count items and read the recorded
        // requests straight after this returns.
        return drop.isAccepted();
    }

    // Keeps the order in which the messages came and leaves out file dialogs. A case that also
    // compares the number of all requests learns that nothing besides these messages was asked.
    static QStringList messageTexts(const Prompt::Answers &answers)
    {
        QStringList texts;
        for (const Prompt::Request &request : answers.requests()) {
            if (request.kind == Prompt::Kind::Message)
                texts << request.text;
        }
        return texts;
    }

private slots:
    void initTestCase()
    {
        // Sends the standard settings and data locations to folders for tests, away from the
        // user's own. It has to come before the first window, and
        // unreadableFilesAreRefusedByName() later writes a limit file into such a folder.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_files.isValid());
        // QSignalSpy stores arguments as QVariant, so the pointer type has to be registered before
        // a spy records a signal that carries it; addedItem() takes it out again.
        qRegisterMetaType<QGraphicsItem *>("QGraphicsItem*");
    }

    // The program's parts find each other through the registry, which hands
    // out the first living window's: a case on a window of its own runs
    // without the shared one.
    void init()
    {
        if (!sharesTheWindow())
            m_shared.drop();
    }
    void cleanup()
    {
        // A failed check leaves its test function at once, so the shared window can be in the
        // middle of anything. The flag tells restore() that the case ended that way.
        m_shared.restore(QTest::currentTestFailed());
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
        // Both values outlive any window. motorSpeedByMode() changes the mode and the parameters
        // and does not put them back itself; left over, they would change the speed or the visible
        // buttons in the next case. cleanup() also runs after a failed case, so this is the one
        // place that needs to do it.
        SystemSwitches::mode = QString::fromUtf8(SystemSwitches::planarMarkingMode);
        CommonApi::GlobaDevParam.clear();
    }
    void cleanupTestCase() { m_shared.drop(); }

    // Must stay the first test: only the first bar shown in the process
    // settles its width a second time.
    void firstShowNarrowsOnlyTheFirstBar()
    {
        DrawToolBar first;
        first.applyScale(0.6);
        QCOMPARE(first.width(), 55);
        first.show();
        // The width goes from 55 to 50 only after show(), once events have been processed, so it
        // is polled rather than compared at once.
        QTRY_COMPARE(first.width(), 50);

        DrawToolBar second;
        second.applyScale(0.6);
        second.show();
        // Two rounds, so that work queued during the first is carried out as well. Without them an
        // unchanged width could merely mean that the change had not happened yet.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(second.width(), 55);
    }

    void scaling_data()
    {
        // The expected sizes fit base sizes times the scale, cut to whole pixels: an icon of 28 by
        // 18 at 0.6 is 16.8 by 10.8 and gives 16 by 10, and the library icon's height of 26 gives
        // 15.6, so 15. Fonts fit 9 points times the scale. The bar is 80 wide times the scale at
        // 1.5 and 2, but at 0.6 it is expected at 55, not 48.
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("width");
        QTest::addColumn<QSize>("icon");
        QTest::addColumn<QSize>("libraryIcon");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("lineHeight");
        QTest::newRow("0.6") << 0.6 << 55 << QSize(16, 10) << QSize(16, 15) << 5.4 << 1;
        QTest::newRow("1.5") << 1.5 << 120 << QSize(42, 27) << QSize(42, 39) << 13.5 << 1;
        QTest::newRow("2") << 2.0 << 160 << QSize(56, 36) << QSize(56, 52) << 18.0 << 2;
    }

    void scaling()
    {
        QFETCH(double, scale);
        QFETCH(int, width);
        QFETCH(QSize, icon);
        QFETCH(QSize, libraryIcon);
        QFETCH(double, points);
        QFETCH(int, lineHeight);
        DrawToolBar bar;
        bar.applyScale(scale);
        QCOMPARE(bar.width(), width);
        for (QToolButton *b : bar.findChildren<QToolButton *>()) {
            // The library button is the one with an icon height of its own; the font and the text
            // under the icon are the same for all of them.
            const bool library = b->objectName() == QLatin1String("ResLibraryBtn");
            QCOMPARE(b->iconSize(), library ? libraryIcon : icon);
            QCOMPARE(b->font().pointSizeF(), points);
            QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        }
        QCOMPARE(bar.findChild<QFrame *>(QStringLiteral("line"))->height(), lineHeight);
    }

    void fittingCount_data()
    {
        QTest::addColumn<QList<int>>("heights");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("expected");
        // m is 20 throughout: all stay while their sum is at most h - 5.
        QTest::newRow("all fit exactly") << QList<int>{40, 40, 15} << 100 << 3;
        // 40 + 40 + 16 = 96 is one more than the 95 that 100 - 5 allows, so the last button goes.
        // The row above comes to exactly 95 and keeps all three.
        QTest::newRow("one pixel short") << QList<int>{40, 40, 16} << 100 << 2;
        // The replaced height decides the result: 40 + 30 + 40 = 110 is too much and leaves two
        // buttons, whereas a plain 0 would give 80 and keep all three.
        QTest::newRow("zero counts as 30") << QList<int>{40, 0, 40} << 100 << 2;
        // Taken literally, -1 + 40 + 40 = 79 would fit; counted as 30 the sum is 110 and one
        // button has to go.
        QTest::newRow("negative counts as 30") << QList<int>{-1, 40, 40} << 100 << 2;
        QTest::newRow("first already too high") << QList<int>{200, 10} << 100 << 0;
        QTest::newRow("nothing to place") << QList<int>{} << 10 << 0;
    }

    void fittingCount()
    {
        QFETCH(QList<int>, heights);
        QFETCH(int, h);
        QFETCH(int, expected);
        QCOMPARE(DrawToolBar::fittingCount(heights, h, 20), expected);
    }

    void shrinkingMovesTheLowestButtonsIntoTheMenu()
    {
        DrawToolBar bar;
        bar.applyScale(1.0);
        // High enough for the whole column, so the overflow button must start hidden and its menu
        // empty. The test then shrinks the bar twice and grows it back to this height.
        bar.resize(80, 2000);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QVERIFY(bar.overflowButton()->isHidden());
        QVERIFY(bar.overflowMenu()->isEmpty());
        auto *line = bar.findChild<QFrame *>(QStringLiteral("line"));

        for (int height : {300, 60}) {
            // Nothing waits for the event loop after this call: the buttons and the menu have to
            // be rearranged by the time resize() returns.
            bar.resize(80, height);
            QVERIFY2(!bar.overflowButton()->isHidden(), qPrintable(QString::number(height)));
            const QList<QAction *> moved = bar.overflowMenu()->actions();
            QVERIFY(!moved.isEmpty());
            // The lowest offered button is always among the moved ones.
            QCOMPARE(moved.last()->text(), QStringLiteral("二维码"));
            QVERIFY(bar.button(QStringLiteral("二维码"))->isHidden());
            const bool separator =
                std::any_of(moved.begin(), moved.end(), [](QAction *a) { return a->isSeparator(); });
            // The line in the column is carried into the menu as a separator, so the menu has one
            // exactly when the line is hidden.
            QCOMPARE(separator, line->isHidden());
            // Buttons the machine lacks are never offered.
            QVERIFY(!actionNamed(bar.overflowMenu(), QStringLiteral("3DMark")));
            QVERIFY(!actionNamed(bar.overflowMenu(), QStringLiteral("素材")));
        }
        QVERIFY(line->isHidden()); // 60 px leave room for one button at most

        // Growing back has to undo the move completely; the line and the lowest buttons return and
        // the overflow button disappears again.
        bar.resize(80, 2000);
        QVERIFY(bar.overflowButton()->isHidden());
        QVERIFY(!line->isHidden());
    }

    void featureBitsShowButtons_data()
    {
        QTest::addColumn<QVariant>("fun0");
        QTest::addColumn<bool>("threeD");
        QTest::addColumn<bool>("colours");
        // $FUN0 is a sum of bits: 2 shows the 3D button and 4 the colour button, so 6 shows both.
        // It arrives as text, and the row with a space and a carriage return around the 6 has to
        // read the same.
        QTest::newRow("both") << QVariant(QStringLiteral("6")) << true << true;
        QTest::newRow("3D only") << QVariant(QStringLiteral("2")) << true << false;
        QTest::newRow("colours only") << QVariant(QStringLiteral("4")) << false << true;
        QTest::newRow("dump text with spaces") << QVariant(QStringLiteral(" 6\r")) << true << true;
        QTest::newRow("missing") << QVariant() << false << false;
    }

    void featureBitsShowButtons()
    {
        QFETCH(QVariant, fun0);
        QFETCH(bool, threeD);
        QFETCH(bool, colours);
        DrawToolBar bar;
        bar.resize(80, 2000);
        // For an invalid value the key is left out altogether, as with a machine that has not
        // reported it. Both buttons must then stay hidden.
        if (fun0.isValid())
            CommonApi::GlobaDevParam.insert(QStringLiteral("$FUN0"), fun0);
        bar.DetermineIsHave3DMark();
        bar.DetermineIsHaveColours();
        QCOMPARE(!bar.button(QStringLiteral("3DMark"))->isHidden(), threeD);
        QCOMPARE(!bar.button(QStringLiteral("打彩"))->isHidden(), colours);
        // Delay and library stay away whatever the machine offers.
        QVERIFY(bar.button(QStringLiteral("延时器"))->isHidden());
        QVERIFY(bar.button(QStringLiteral("素材"))->isHidden());
    }

    void featureBitsFromTheController()
    {
        ControllerSimulator simulator;
        auto parameters = simulator.parameters();
        // Carries the colour bit alone, so the colour button has to appear while 3DMark stays
        // hidden. That shows the reported value is looked at, not merely the fact that parameters
        // arrived.
        parameters.append({QStringLiteral("$FUN0"), QStringLiteral("4")});
        simulator.setParameters(parameters);
        QVERIFY(simulator.start());
        {
            // The block ends the QSettings object, which writes the file before the window below
            // is built. The serial port names do not exist, so the parameters can come only over
            // Telnet.
            QSettings file(TolvicWidget::systemSettingsPath(), QSettings::IniFormat);
            file.setValue("Link/TelnetPort", simulator.telnetPort());
            file.setValue("Link/CommandSerialPort", "/nonexistent/command");
            file.setValue("Link/DataSerialPort", "/nonexistent/data");
        }
        TolvicWidget window;
        DrawToolBar *bar = window.drawToolBar();
        window.resize(1600, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Hidden before the connection, so that its appearing afterwards can only be due to the
        // parameters the simulator sent.
        QVERIFY(bar->button(QStringLiteral("打彩"))->isHidden());
        window.comNetwork()->connectTelnet(QHostAddress(QHostAddress::LocalHost));
        QTRY_VERIFY_WITH_TIMEOUT(!bar->button(QStringLiteral("打彩"))->isHidden(), 10000);
        QVERIFY(bar->button(QStringLiteral("3DMark"))->isHidden());
        window.comNetwork()->DestroyTelnet();
    }

    void menuPresses()
    {
        TolvicWidget window;
        window.resize(1600, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        DrawToolBar *bar = window.drawToolBar();
        QToolButton *draw = bar->button(QStringLiteral("绘画"));
        // Counts the signal that hides the library panel. Opening the drawing menu must not raise
        // it; a click on an ordinary button must, exactly once.
        QSignalSpy hides(bar, &DrawToolBar::hideResLibrary);

        QTest::mousePress(draw, Qt::RightButton);
        QTest::mouseRelease(draw, Qt::RightButton);
        QVERIFY(!bar->drawMenu()->isVisible());

        // The menu opens on the press, not on a completed click, and the button stays down for as
        // long as the menu is open; hiding the menu raises it again.
        QTest::mousePress(draw, Qt::LeftButton);
        QTRY_VERIFY(bar->drawMenu()->isVisible());
        QVERIFY(draw->isDown());
        // The release of that press neither clicks nor hides the library.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), draw->mapToGlobal(QPointF(5, 5)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QVERIFY(QCoreApplication::sendEvent(draw, &release));
        QCOMPARE(hides.count(), 0);
        bar->drawMenu()->hide();
        QVERIFY(!draw->isDown());

        // dragdropMode() disables the button and selectionMode() enables it again. Between the two
        // a press must not open the menu.
        bar->dragdropMode();
        QVERIFY(!draw->isEnabled());
        QTest::mousePress(draw, Qt::LeftButton);
        QVERIFY(!bar->drawMenu()->isVisible());
        bar->selectionMode();
        QVERIFY(draw->isEnabled());

        // An ordinary button hides the library panel.
        bar->button(QStringLiteral("抓取"))->click();
        QCOMPARE(hides.count(), 1);
        bar->button(QStringLiteral("选择"))->click();
    }

    void rectangleAddsASquarePolygon()
    {
        TolvicWidget window;
        DrawToolBar *bar = window.drawToolBar();
        Quarvel *facade = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
        QSignalSpy added(bar, &DrawToolBar::addObjSignal);
        auto *action = window.findChild<QAction *>(QStringLiteral("actionRectAngle"));
        QVERIFY(action);
        action->trigger();
        // Waited for before the second trigger, so that index 0 of the spy belongs to the window's
        // action and index 1 to the menu entry. Both roads have to give shape id 7, in the signal
        // as well as in the item's properties.
        QTRY_COMPARE(added.count(), 1);
        actionNamed(bar->drawMenu(), QStringLiteral("矩形"))->trigger();
        QTRY_COMPARE(added.count(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(added.at(i).at(0).toInt(), 7);
            QCOMPARE(facade->getItemPropety(addedItem(added, i)).id, 7);
        }
    }

    // Every placing and drawing tool, from the real tool bar while another
    // object is selected: the new item is the selection alone, the position
    // bar shows it, and the width typed next changes it and nothing else.
    void placedItemIsTheSelectionAlone_data()
    {
        // An empty entry means the button places the object by itself, and an empty list of points
        // means no canvas gesture is needed. Two points are drawn as one drag; three are clicked
        // one after the other and finished with a double click. sized is false for the delay
        // alone, which skips the width part of the test.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("entry");       // of the drawing menu, or none
        QTest::addColumn<QList<QPoint>>("drawn"); // canvas clicks that draw it, from the centre
        QTest::addColumn<bool>("sized");
        const QList<QPoint> none;
        const QString draw = QStringLiteral("绘画");
        QTest::newRow("text") << "文本" << QString() << none << true;
        QTest::newRow("2D code") << "二维码" << QString() << none << true;
        QTest::newRow("barcode") << "条形码" << QString() << none << true;
        QTest::newRow("picture") << "图片" << QString() << none << true;
        QTest::newRow("delay") << "延时器" << QString() << none << false;
        QTest::newRow("line") << draw << "线" << none << true;
        QTest::newRow("rectangle") << draw << "矩形" << none << true;
        QTest::newRow("pentagon") << draw << "五边形" << none << true;
        QTest::newRow("hexagon") << draw << "六边形" << none << true;
        QTest::newRow("rounded rectangle") << draw << "圆角矩形" << QList<QPoint>{{-60, -40}, {60, 40}} << true;
        QTest::newRow("circle") << draw << "圆" << QList<QPoint>{{-60, -40}, {60, 40}} << true;
        QTest::newRow("polyline") << draw << "折线" << QList<QPoint>{{-60, -40}, {60, -40}, {60, 40}} << true;
        QTest::newRow("bezier") << draw << "贝塞尔曲线" << QList<QPoint>{{-60, -40}, {0, 60}, {60, -40}} << true;
    }
    void placedItemIsTheSelectionAlone()
    {
        QFETCH(QString, button);
        QFETCH(QString, entry);
        QFETCH(QList<QPoint>, drawn);
        QFETCH(bool, sized);
        TolvicWidget &window = m_shared.window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Quarvel *facade = window.quarvel();
        QPainterPath square;
        square.addRect(QRectF(-2000, 1000, 500, 500));
        QGraphicsItem *old = facade->addScenePathItem(square, true);
        QVERIFY(old);
        // The starting position the case depends on: another object is selected, so the new item
        // has to take the selection away from it. Its properties are kept in before and compared
        // at the end.
        QCOMPARE(facade->selectedItems().keys(), QList<QGraphicsItem *>{old});
        const s_itemPropety before = facade->getItemPropety(old);
        // Created after the square has been placed, so the count begins with the object from the
        // tool.
        QSignalSpy added(facade, &Quarvel::itemAdded);

        {
            // The file name answers the picture tool's dialog. The block ends this object, and
            // with it the prepared answer, before the canvas is touched.
            Prompt::Answers file({QVariant(writePng(QStringLiteral("placed.png")))});
            QToolButton *tool = window.drawToolBar()->button(button);
            QVERIFY(tool);
            QTest::mouseClick(tool, Qt::LeftButton);
            if (!entry.isEmpty()) {
                QMenu *menu = window.drawToolBar()->drawMenu();
                QTRY_VERIFY(menu->isVisible());
                QAction *action = actionNamed(menu, entry);
                QVERIFY(action);
                // Clicks the entry's own rectangle in the open menu instead of triggering the
                // action, so the menu closes and the tool starts as they do for the operator.
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            }
        }
        QWidget *canvas = window.canvasView()->viewport();
        const QPoint centre = canvas->rect().center();
        // The number of points chooses the gesture: the rounded rectangle and the circle have two,
        // the polyline and the Bezier curve three.
        if (drawn.size() == 2) {
            // Dragged from corner to corner.
            QTest::mousePress(canvas, Qt::LeftButton, {}, centre + drawn.first());
            QTest::mouseMove(canvas, centre + drawn.last());
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, centre + drawn.last());
        } else if (!drawn.isEmpty()) {
            // A click per point, the last one double: press, release, the
            // double click and its release, as the window system sends them.
            for (const QPoint &point : drawn) {
                QTest::mouseMove(canvas, centre + point);
                QTest::mouseClick(canvas, Qt::LeftButton, {}, centre + point);
            }
            QTest::mouseDClick(canvas, Qt::LeftButton, {}, centre + drawn.last());
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, centre + drawn.last());
        }
        QTRY_COMPARE(added.count(), 1);
        QGraphicsItem *placed = added.first().first().value<QGraphicsItem *>();
        QVERIFY(placed != old);
        // The selection is checked twice, in the scene and through the facade, because the two
        // could disagree.
        QCOMPARE(window.canvasView()->scene()->selectedItems(), QList<QGraphicsItem *>{placed});
        QCOMPARE(facade->selectedItems().keys(), QList<QGraphicsItem *>{placed});
        auto *width = window.objectPropertyWidget()->findChild<QLineEdit *>(QStringLiteral("WidthlineEdit"));
        // The field keeps two decimals of the width.
        QTRY_COMPARE(QLocale().toDouble(width->text()), std::round(facade->getItemPropety(placed).width * 100) / 100);
        if (!sized)
            return;
        QTest::mouseClick(width, Qt::LeftButton);
        // Selects the old number so that the 7 replaces it; typed into it, the 7 would give a
        // different width. Return then hands the value over, and it has to reach the new item
        // alone.
        QTest::keyClick(width, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(width, QStringLiteral("7"));
        QTest::keyClick(width, Qt::Key_Return);
        QCOMPARE(facade->getItemPropety(placed).width, 7.0);
        const s_itemPropety after = facade->getItemPropety(old);
        QCOMPARE(after.width, before.width);
        QCOMPARE(after.height, before.height);
        QCOMPARE(after.pos, before.pos);
    }

    void importBySuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // "png" writes an image
        QTest::addColumn<bool>("added");
        QTest::addColumn<QString>("warning");
        // Whether ImgDirectory holds the file's folder afterwards. In these rows that depends on
        // the kind being accepted and the file being readable, not on anything being placed: the
        // DWG row has true, the .tar.gz and the missing PNG rows false.
        QTest::addColumn<bool>("remembered");
        QTest::addColumn<QString>("refusal"); // what the operator is told, when anything
        QTest::newRow("upper-case suffix") << "Logo.PNG" << QByteArray("png") << true << QString() << true
                                           << QString();
        // Only the part after the last dot counts, so this file is judged as gz and refused as a
        // kind, without a look at its content.
        QTest::newRow("last suffix only")
            << "archive.tar.gz" << QByteArray("x") << false << "不支持的文件类型:" << false
            << "未能添加文件 archive.tar.gz：不支持的文件类型";
        // No reader is packaged for DWG: the operator is told so, and what to do.
        QTest::newRow("dwg said on screen")
            << "plan.dwg" << QByteArray("AC1015\0\0\0\0\0\x01", 12) << false << "cannot be read" << true
            << "plan.dwg：本软件无法读取 DWG 图纸，请在 CAD 软件中将其另存为 DXF 格式后再导入";
        // The reader's reason reaches the message in the operator's language.
        QTest::newRow("damaged drawing") << "damaged.dxf" << QByteArray("0\nSECTION\nX\nY\n") << false
                                         << "cannot be read" << true << "damaged.dxf：第 3 行不是组码";
        // Here only the file name is looked for in the message, so the row does not tie down the
        // wording of the reason.
        QTest::newRow("cad adds nothing") << "part.cad" << QByteArray("0\nEOF\n") << false << QString() << true
                                          << "part.cad";
        // A picture no image reader decodes (a WebP file where Qt's WebP
        // plug-in is not installed reads the same) adds nothing and says so.
        QTest::newRow("picture that does not decode")
            << "photo.webp" << QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16) << false << QString() << true
            << "未能添加文件 photo.webp：不是可以读取的图片文件";
        QTest::newRow("outline file without outlines")
            << "empty.svg" << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"/>") << false << QString() << true
            << "未能添加文件 empty.svg：文件中没有可添加的图形";
        // 1e+300 is an ordinary finite double, so the line is read without trouble and refused
        // only for lying outside the canvas. It is the drawing's sole outline, so nothing is left
        // to place.
        QTest::newRow("drawing beyond the canvas")
            << "far.dxf"
            << QByteArray("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1e+300\n21\n0\n0\nENDSEC\n0\nEOF\n")
            << false << QString() << true << "far.dxf：1 个轮廓超出坐标范围";
        // The rest of a drawing is placed; the operator is told how many of
        // its outlines were left out, and why.
        QTest::newRow("drawing partly beyond the canvas")
            << "part-far.dxf"
            << QByteArray("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n0\n"
                          "0\nLINE\n8\n0\n10\n50\n20\n50\n11\n1e+300\n21\n50\n"
                          "0\nLINE\n8\n0\n10\n80\n20\n80\n11\n-1e+300\n21\n80\n0\nENDSEC\n0\nEOF\n")
            << true << QString() << true << "已添加文件 part-far.dxf，其中 2 个轮廓被略去：2 个轮廓超出坐标范围";
        // The far line shares its end with a good one: only it is left out.
        QTest::newRow("drawing with a line meeting a far one")
            << "meets-far.dxf"
            << QByteArray("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n30\n21\n0\n"
                          "0\nCIRCLE\n8\n0\n10\n50\n20\n0\n40\n5\n"
                          "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1e+300\n21\n1e+300\n0\nENDSEC\n0\nEOF\n")
            << true << QString() << true << "已添加文件 meets-far.dxf，其中 1 个轮廓被略去：1 个轮廓超出坐标范围";
        // Separates the two reasons. At fifty scene units to the millimetre 1e+308 becomes 5e+309,
        // past the largest double of about 1.8e+308, and counts as not finite; 1e+300 becomes
        // 5e+301, still a number but off the canvas. The first line is good and is placed.
        QTest::newRow("drawing partly not finite")
            << "part-inf.dxf"
            << QByteArray("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n0\n"
                          "0\nLINE\n8\n0\n10\n50\n20\n50\n11\n1e+308\n21\n50\n"
                          "0\nLINE\n8\n0\n10\n80\n20\n80\n11\n1e+300\n21\n80\n0\nENDSEC\n0\nEOF\n")
            << true << QString() << true
            << "其中 2 个轮廓被略去：1 个轮廓超出坐标范围；1 个轮廓含有无效数值";
        QTest::newRow("G-code") << "path.nc" << QByteArray("G0 X0 Y0\nG1 X100 Y0\nG1 X100 Y50\n") << true
                                << QString() << true << QString();
        // Empty content means that no file is written, so this path does not exist when it is
        // imported.
        QTest::newRow("unreadable") << "missing.png" << QByteArray() << false << "无法读取文件:" << false
                                    << "未能添加文件 missing.png：无法读取该文件";
    }

    void importBySuffix()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, added);
        QFETCH(QString, warning);
        QFETCH(bool, remembered);
        QFETCH(QString, refusal);
        // A new folder for each row. With a common one, the folder remembered from an earlier row
        // would match and hide whether this row stored it.
        QTemporaryDir folder;
        QString path = folder.filePath(name);
        if (content == "png") {
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(Qt::black);
            QVERIFY(image.save(path, "PNG"));
        } else if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }

        TolvicWidget &window = m_shared.window();
        DrawToolBar *bar = window.drawToolBar();
        Quarvel *facade = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
        QSignalSpy announced(bar, &DrawToolBar::addObjSignal);
        Warnings warnings;
        // When no refusal is expected there is no prepared answer and the number of requests has
        // to be 0; otherwise a single OK closes the one message.
        Prompt::Answers answers(refusal.isEmpty() ? QList<QVariant>()
                                                  : QList<QVariant>{QVariant::fromValue(QMessageBox::Ok)});
        QCOMPARE(bar->addFileToScene(path), added);
        QCOMPARE(answers.requests().size(), refusal.isEmpty() ? 0 : 1);
        if (!refusal.isEmpty())
            QVERIFY2(answers.requests().first().text.contains(refusal), qPrintable(answers.requests().first().text));
        // Absolute counts work on the shared window because cleanup() has put it back as new after
        // the case before.
        QCOMPARE(itemCount(facade), added ? 1 : 0);
        // Every added item passed the new-item defaults.
        QCOMPARE(announced.count(), added ? 1 : 0);
        // One undo step for each import, and none when nothing was placed: a refused file must not
        // leave an empty step in the history.
        QCOMPARE(facade->getUndoStack()->count(), added ? 1 : 0);
        if (!warning.isEmpty())
            QVERIFY(warnings.contains(warning) && warnings.contains(path));
        const QString folderKept = settings()->value(QStringLiteral("System"), QStringLiteral("ImgDirectory")).toString();
        QCOMPARE(folderKept == QFileInfo(path).absolutePath(), remembered);
        if (name.endsWith(QLatin1String(".nc"))) {
            QGraphicsItem *item = addedItem(announced);
            QCOMPARE(facade->getItemPropety(item).layer, QStringLiteral("258"));
            // One file unit is one scene unit (1/50 mm): 100 by 50 units.
            const s_itemPropety property = facade->getItemPropety(item);
            // 100 units / 50 = 2 mm wide and 50 / 50 = 1 mm high, each compared with a tolerance
            // of 0.05 mm.
            QVERIFY2(qAbs(property.width - 2) < 0.05 && qAbs(property.height - 1) < 0.05,
                     qPrintable(QStringLiteral("%1 x %2").arg(property.width).arg(property.height)));
        }
    }

    // A reading that takes more than a moment shows its progress over the
    // window, holds back the operator's clicks meanwhile, and stops at the
    // box's Cancel, which the caller learns; Escape stops it too, so that no
    // held input waits on a box no longer there.
    void longReadingShowsItsProgressAndCancels_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel button") << QStringLiteral("button");
        QTest::newRow("Escape") << QStringLiteral("escape");
    }
    void longReadingShowsItsProgressAndCancels()
    {
        QFETCH(QString, how);
        TolvicWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // An ordinary button of the window to click while the reading runs. Its clicked signal
        // shows whether input gets through behind the progress box.
        auto *button = new QPushButton(QStringLiteral("probe"), &window);
        button->show();
        QSignalSpy clicked(button, &QPushButton::clicked);
        QPointer<QProgressDialog> box;
        QString label;
        int shownAt = -1;
        QElapsedTimer clock;
        clock.start();
        QTimer watch;
        watch.setInterval(10);
        // Fires while ImportProgress::run() is still busy, because run() keeps handling events.
        // The one cancelling click or key has to come from here, as the test function itself is
        // waiting for run().
        connect(&watch, &QTimer::timeout, this, [&] {
            // Clicks on each tick until the box is found. The signal must still be silent at the
            // end, so input has to be held back from the start of the reading and not just from
            // the moment the box shows.
            if (clicked.isEmpty() && !box)
                QTest::mouseClick(button, Qt::LeftButton);
            if (!box)
                box = window.findChild<QProgressDialog *>();
            // Waiting for 30 percent also proves that the values given to setProgress() reach the
            // box. After the cancel the timer stops itself, so it is sent only once.
            if (box && box->isVisible() && box->value() >= 30) {
                shownAt = int(clock.elapsed());
                label = box->labelText();
                watch.stop();
                if (how == QLatin1String("button"))
                    QTest::mouseClick(box->findChild<QPushButton *>(), Qt::LeftButton);
                else
                    QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        watch.start();
        // Atomic, because the reading may set it on another thread than the one that checks it
        // after run() has returned.
        std::atomic<bool> stoppedByCancel{false};
        const bool finished =
            ImportProgress::run(&window, QStringLiteral("big.dxf"), [&](GenerationFeedback &feedback) {
                // Ends on a cancel alone: the value climbs by one every 5 ms and then stays at 99.
                // A cancel that never arrived would therefore show as a hanging test, not as a
                // pass.
                for (int percent = 0; !feedback.isCanceled(); percent = std::min(percent + 1, 99)) {
                    feedback.setProgress(percent);
                    QThread::msleep(5);
                }
                stoppedByCancel = true;
            });
        QVERIFY(!finished);
        QVERIFY(stoppedByCancel);
        QVERIFY(shownAt >= ImportProgress::ShowAfterMs);
        QVERIFY2(label.contains(QStringLiteral("big.dxf")), qPrintable(label));
        QVERIFY(clicked.isEmpty());
        // box is a QPointer, which turns null only when the dialog is destroyed, so this excludes
        // one that was merely hidden.
        QVERIFY(!box);

        // A quick reading ends before anything shows.
        QVERIFY(ImportProgress::run(&window, QStringLiteral("small.dxf"), [](GenerationFeedback &) {}));
        QVERIFY(!window.findChild<QProgressDialog *>());
        // Without a reading the window takes clicks again.
        QTest::mouseClick(button, Qt::LeftButton);
        // Exactly one: the earlier clicks were discarded, not stored up and delivered once the
        // reading was over.
        QCOMPARE(clicked.count(), 1);
    }

    // A large vector file is read off the user-interface thread behind the
    // progress box. The operator's Cancel or Escape leaves the canvas, the
    // project's modified state and the undo history as they were; a read
    // left to its end places the drawing in one undo step.
    void bigVectorFileImportCancelsOrPlaces_data()
    {
        QTest::addColumn<QString>("name");
        // "button" and "escape" cancel as soon as the box is visible; "end" leaves the import
        // alone and only notes that the box appeared.
        QTest::addColumn<QString>("how");
        QTest::newRow("SVG, Cancel button") << QStringLiteral("many-paths.svg") << QStringLiteral("button");
        QTest::newRow("SVG, Escape") << QStringLiteral("many-paths.svg") << QStringLiteral("escape");
        QTest::newRow("SVG, to its end") << QStringLiteral("many-paths.svg") << QStringLiteral("end");
        // A plot file hears the cancel as it reads; placing one whole is
        // the SVG's road and the facade's test.
        QTest::newRow("plot, Cancel button") << QStringLiteral("big-plot.plt") << QStringLiteral("button");
        QTest::newRow("plot, Escape") << QStringLiteral("big-plot.plt") << QStringLiteral("escape");
    }
    void bigVectorFileImportCancelsOrPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QString, how);
        const QString path = m_files.filePath(name);
        if (!QFileInfo::exists(path)) {
            // Either takes well over the box's pause to read on any machine.
            if (name.endsWith(QLatin1String(".svg")))
                writeText(name, manyPathSvg(pathsInManyPathSvg));
            else
                writeText(name, bigPlot(40 * 1000 * 1000));
        }
        TolvicWidget &window = m_shared.window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Quarvel *facade = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
        // Checked at the start because the cancelled rows later require the project to be
        // unmodified, which says something only if it was so before.
        QVERIFY(!facade->isProjectModified());
        QSignalSpy announced(window.drawToolBar(), &DrawToolBar::addObjSignal);

        bool shown = false;
        QTimer watch;
        watch.setInterval(10);
        // The click on the picture button returns only when the import is over, so the cancel has
        // to be sent from this timer. shown lets it act once and afterwards proves that the box
        // was visible at all.
        connect(&watch, &QTimer::timeout, this, [&] {
            QProgressDialog *box = window.findChild<QProgressDialog *>();
            if (!box || !box->isVisible() || shown)
                return;
            shown = true;
            if (how == QLatin1String("button"))
                QTest::mouseClick(box->findChild<QPushButton *>(), Qt::LeftButton);
            else if (how == QLatin1String("escape"))
                QTest::keyClick(box, Qt::Key_Escape);
        });
        watch.start();
        Prompt::Answers answers({path});
        // The click returns once the import has ended, placed or cancelled.
        QTest::mouseClick(window.drawToolBar()->button(QStringLiteral("图片")), Qt::LeftButton);
        watch.stop();
        QVERIFY(shown);
        QVERIFY(!window.findChild<QProgressDialog *>());
        // Asked for the file, and nothing more: a cancel needs no words.
        QCOMPARE(answers.requests().size(), 1);

        // A cancelled import must leave no trace in any of the places that record a change: items,
        // announcements, undo history, and the modified state of the project and of the window.
        if (how != QLatin1String("end")) {
            QCOMPARE(itemCount(facade), 0);
            QCOMPARE(announced.count(), 0);
            QCOMPARE(facade->getUndoStack()->count(), 0);
            QVERIFY(!facade->isProjectModified());
            QVERIFY(!window.isWindowModified());
            return;
        }
        QCOMPARE(itemCount(facade), 1);
        QCOMPARE(announced.count(), 1);
        QCOMPARE(facade->getUndoStack()->count(), 1);
        QVERIFY(facade->isProjectModified());
        // The whole file becomes one item with 40000 polygons, one for each path or rectangle in
        // it, so a single undo removes everything.
        QCOMPARE(facade->getItemPolygons(addedItem(announced)).size(), pathsInManyPathSvg);
        facade->getUndoStack()->undo();
        QCOMPARE(itemCount(facade), 0);
    }

    void greyReliefOnlyForThePictureItChose()
    {
        const QString png = writePng(QStringLiteral("relief.png"));
        TolvicWidget window;
        DrawToolBar *bar = window.drawToolBar();
        Quarvel *facade = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
        QSignalSpy added(bar, &DrawToolBar::addObjSignal);
        {
            Prompt::Answers answers({png});
            // The entry asks for the file, places the picture and then gives that one item the
            // relief settings, imgMode 0 and BLAMINATION on. The pending mark has to be gone
            // afterwards.
            actionNamed(bar->reliefMenu(), QStringLiteral("灰度图"))->trigger();
            QCOMPARE(answers.requests().size(), 1);
            QCOMPARE(answers.requests().first().title, QStringLiteral("打开图片"));
        }
        QCOMPARE(added.count(), 1);
        s_imageParam grey = facade->getImgParam(addedItem(added));
        QCOMPARE(grey.imgMode, 0);
        QVERIFY(grey.BLAMINATION);
        QVERIFY(!bar->grayReliefPending());

        {
            // An empty file name is what a cancelled file dialog returns. The wish for a relief
            // has to lapse with it, or the next plain picture would get the relief settings.
            Prompt::Answers cancelled({QString()});
            actionNamed(bar->reliefMenu(), QStringLiteral("灰度图"))->trigger();
        }
        QVERIFY(!bar->grayReliefPending());
        QCOMPARE(added.count(), 1);

        {
            Prompt::Answers answers({png});
            bar->printBitmap();
            // The dialog starts where the last file came from.
            QCOMPARE(answers.requests().first().text, m_files.path());
        }
        QCOMPARE(added.count(), 2);
        const s_imageParam plain = facade->getImgParam(addedItem(added, 1));
        // Compared with a default-constructed parameter set, so the test follows the default mode
        // instead of repeating its number.
        QCOMPARE(plain.imgMode, s_imageParam().imgMode);
        QVERIFY(!plain.BLAMINATION);
    }

    void motorSpeedByMode_data()
    {
        // Each of three modes reads its speed from a key of its own: $M308 for 滚轴标刻, $M408 for
        // 夹爪标刻 and $M508 for 扩幅标刻. A value that is missing, zero or negative gives 10, and so does
        // 平面标刻, which pays no attention to $M308.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("speed");
        QTest::newRow("roller") << "滚轴标刻" << "$M308" << "25" << 25.0;
        QTest::newRow("roller zero") << "滚轴标刻" << "$M308" << "0" << 10.0;
        QTest::newRow("roller negative") << "滚轴标刻" << "$M308" << "-5" << 10.0;
        QTest::newRow("roller missing") << "滚轴标刻" << "$M999" << "25" << 10.0;
        QTest::newRow("gripper") << "夹爪标刻" << "$M408" << "30" << 30.0;
        QTest::newRow("widening") << "扩幅标刻" << "$M508" << " 12.5\r" << 12.5;
        QTest::newRow("planar") << "平面标刻" << "$M308" << "25" << 10.0;
    }

    void motorSpeedByMode()
    {
        QFETCH(QString, mode);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(double, speed);
        TolvicWidget &window = m_shared.window();
        Quarvel *facade = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
        QSignalSpy added(window.drawToolBar(), &DrawToolBar::addObjSignal);
        // Mode and parameter have to be set before the line is placed, since the speed is written
        // into the item as part of placing it.
        SystemSwitches::mode = mode;
        CommonApi::GlobaDevParam.insert(key, value);
        window.drawToolBar()->printLine();
        QTRY_COMPARE(added.count(), 1);
        QCOMPARE(facade->getBaseParam(addedItem(added)).MSPEED, speed);
    }

    void sourceChoice_data()
    {
        // In these rows 1, 2 and 4 act as red sources and 0 and 7 as blue ones, while 6 belongs to
        // neither group. With one group present the result is fixed by that group; with both, the
        // item's own source is kept.
        QTest::addColumn<QList<int>>("sources");
        QTest::addColumn<int>("itemSource");
        QTest::addColumn<int>("blueLight");
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("lineValue");
        // The red-light default is 3 here so it shows where it is used.
        QTest::newRow("none reported") << QList<int>{} << 5 << 1 << 258 << 1;
        QTest::newRow("red only") << QList<int>{1, 2} << 5 << 3 << 258 << 1;
        QTest::newRow("blue only") << QList<int>{0} << 5 << 0 << 259 << 0;
        QTest::newRow("both keep the item's") << QList<int>{1, 0} << 5 << 5 << 258 << 5;
        QTest::newRow("neither group") << QList<int>{6} << 5 << 1 << 258 << 1;
        // One source from each group, so the item's 2 is kept as blueLight and lineValue and the
        // layer is 258. It confirms that the groups reach beyond the numbers 0 and 1.
        QTest::newRow("blue 7 and red 4") << QList<int>{7, 4} << 2 << 2 << 258 << 2;
    }

    void sourceChoice()
    {
        QFETCH(QList<int>, sources);
        QFETCH(int, itemSource);
        QFETCH(int, blueLight);
        QFETCH(int, layer);
        QFETCH(int, lineValue);
        const NewItemDefaults::SourceChoice choice = NewItemDefaults::chooseSource(sources, itemSource, 3);
        QCOMPARE(choice.blueLight, blueLight);
        QCOMPARE(choice.layer, layer);
        QCOMPARE(choice.lineValue, lineValue);
    }

    void sourcesOfTheMachine_data()
    {
        QTest::addColumn<int>("laserTypes"); // "$LATY" bits
        QTest::addColumn<int>("blueLight");
        QTest::addColumn<QString>("layer");
        QTest::addColumn<int>("lineValue");
        // Bits 0 and 1 report red 1 and 2, and bit 8 reports blue 0, so 0x101 reports one of each.
        // With both kinds present the new line keeps its own source, which is 1.
        QTest::newRow("red 1 and 2") << 0x003 << 0 << "258" << 1; // the default red source was set to 0
        QTest::newRow("blue 0") << 0x100 << 0 << "259" << 0;
        QTest::newRow("red 1 and blue 0") << 0x101 << 1 << "258" << 1;
    }

    void sourcesOfTheMachine()
    {
        QFETCH(int, laserTypes);
        QFETCH(int, blueLight);
        QFETCH(QString, layer);
        QFETCH(int, lineValue);
        TolvicWidget &window = m_shared.window();
        DrawToolBar *bar = window.drawToolBar();
        Quarvel *facade = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
        facade->setGlobaDevParam({{QStringLiteral("$LATY"), laserTypes}});
        bar->updateSourceLight({3});
        // The {3} above has moved the default to 0. That makes it visible in the red-only row,
        // which expects BLUE_LIGHT 0 although its line value is 1.
        QCOMPARE(bar->defaultRedSource(), 0);
        QSignalSpy added(bar, &DrawToolBar::addObjSignal);
        bar->printLine();
        QTRY_COMPARE(added.count(), 1);
        QGraphicsItem *item = addedItem(added);
        QCOMPARE(facade->getBaseParam(item).BLUE_LIGHT, blueLight);
        QCOMPARE(facade->getItemPropety(item).layer, layer);
        QCOMPARE(added.at(0).at(2).toInt(), lineValue);
    }

    void updateSourceLight_data()
    {
        QTest::addColumn<QList<int>>("sources");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // A list with a blue source and no red one sets the default to 0, and a red source
        // anywhere in the list sets it to 1. A list with neither, or an empty one, leaves it as it
        // was.
        QTest::newRow("blue only") << QList<int>{0, 3} << 1 << 0;
        QTest::newRow("red 4") << QList<int>{4} << 0 << 1;
        QTest::newRow("empty keeps") << QList<int>{} << 0 << 0;
        QTest::newRow("neither keeps") << QList<int>{6} << 0 << 0;
        QTest::newRow("red wins over blue") << QList<int>{0, 2} << 0 << 1;
    }

    void updateSourceLight()
    {
        QFETCH(QList<int>, sources);
        QFETCH(int, before);
        QFETCH(int, after);
        DrawToolBar bar;
        // Brings the bar to the row's starting value through the same method: source 1 gives 1 and
        // source 0 gives 0. The comparison that follows makes sure of it.
        bar.updateSourceLight({before == 1 ? 1 : 0});
        QCOMPARE(bar.defaultRedSource(), before);
        bar.updateSourceLight(sources);
        QCOMPARE(bar.defaultRedSource(), after);
    }

    void temporaryGroupIsOnlyAnnounced()
    {
        TolvicWidget window;
        DrawToolBar *bar = window.drawToolBar();
        Quarvel *facade = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
        QSignalSpy added(bar, &DrawToolBar::addObjSignal);
        bar->printLine();
        bar->printLine();
        QTRY_COMPARE(added.count(), 2);
        for (int i = 0; i < 2; ++i)
            addedItem(added, i)->setSelected(true);
        facade->sceneItemToGroup(false);
        // The group is reached as the parent of one of its lines. Its id 18 with keep false is
        // what marks it as temporary.
        QGraphicsItem *group = addedItem(added, 0)->parentItem();
        QVERIFY(group);
        QCOMPARE(facade->getItemPropety(group).id, 18);
        QVERIFY(!facade->getItemPropety(group).keep);

        QSignalSpy temporary(bar, &DrawToolBar::addTemporaray);
        // Forgets the two lines, so the count of 0 below speaks for the group alone.
        added.clear();
        const double speedBefore = facade->getBaseParam(group).MSPEED;
        SystemSwitches::mode = QStringLiteral("滚轴标刻");
        // Were the new-item defaults applied to the group, this mode and value would set its speed
        // to 33. An unchanged speed therefore shows that they were skipped.
        CommonApi::GlobaDevParam.insert(QStringLiteral("$M308"), QStringLiteral("33"));
        bar->onAddDrawSingleItem(group);
        QCOMPARE(temporary.count(), 1);
        QCOMPARE(added.count(), 0);
        QCOMPARE(facade->getBaseParam(group).MSPEED, speedBefore);
    }

    void textsAndCodesGetArial_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("shapeId");
        QTest::addColumn<QString>("font");
        QTest::newRow("text") << "actionFixText" << 9 << "arial";
        // "arial" names a TrueType font: a code's SHX text keeps its small font.
        QTest::newRow("barcode") << "actionBarcode" << 11 << "romans.shx";
        QTest::newRow("2D code") << "actionTdCode" << 10 << "romans.shx";
    }

    void textsAndCodesGetArial()
    {
        QFETCH(QString, action);
        QFETCH(int, shapeId);
        QFETCH(QString, font);
        // The property bar shows the new object: with "arial.ttf" listed it
        // keeps the name (an unlisted TrueType font would give way to the
        // first one listed).
        QTemporaryDir fonts;
        QVERIFY(QDir(fonts.path()).mkpath(QStringLiteral("ttffont")));
        // Any readable TrueType font will do: the file name in the list is what counts here, not
        // the typeface inside.
        QVERIFY(QFile::copy(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
                            fonts.filePath(QStringLiteral("ttffont/arial.ttf"))));
        FontListRules::setFontsRoot(fonts.path());
        // The fonts root is process-wide. The guard resets it on every way out of the function,
        // including the early return of a failed check, and so keeps later cases off a temporary
        // folder that no longer exists.
        const auto restore = qScopeGuard([] { FontListRules::setFontsRoot(QString()); });
        TolvicWidget window;
        DrawToolBar *bar = window.drawToolBar();
        Quarvel *facade = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
        // Codes are placed only while every font list has an entry.
        facade->setTTFFonts({QStringLiteral("DejaVuSans.ttf")});
        facade->setSHXSmallFonts({QStringLiteral("romans.shx")});
        facade->setSHXBigFonts({QStringLiteral("gbcbig.shx")});
        QSignalSpy added(bar, &DrawToolBar::addObjSignal);
        window.findChild<QAction *>(action)->trigger();
        QTRY_COMPARE(added.count(), 1);
        QCOMPARE(added.at(0).at(0).toInt(), shapeId);
        QGraphicsItem *item = addedItem(added);
        QString fontpath;
        // A text holds the font path in its own parameters, while both kinds of code hold it in
        // the nested textParam.
        if (shapeId == 9)
            fontpath = facade->getTextParam(item)->fontpath;
        else if (shapeId == 11)
            fontpath = facade->getBCParam(item)->textParam.fontpath;
        else
            fontpath = facade->getQRParam(item)->textParam.fontpath;
        // The item keeps the name resolved into the program's font folder.
        QCOMPARE(QFileInfo(fontpath).fileName(), font);
    }

    // A fresh install: the program's own font folders, as the build fills
    // them, and the operator's clicks on the tool bar.
    void freshInstallPlacesCodesInTheShippedFonts_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("shapeId");
        QTest::newRow("barcode") << QStringLiteral("条形码") << 11;
        QTest::newRow("2D code") << QStringLiteral("二维码") << 10;
    }
    void freshInstallPlacesCodesInTheShippedFonts()
    {
        QFETCH(QString, button);
        QFETCH(int, shapeId);
        const QString shxFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/shxfont");
        // The case depends on fonts made by the build. Where there is not one SHX file beside the
        // program it is skipped, since a code could not be placed then.
        if (QDir(shxFolder).entryList({QStringLiteral("*.shx")}, QDir::Files).isEmpty())
            QSKIP("no SHX font was built: install hershey-fonts-data");
        TolvicWidget window;
        window.resize(1366, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        DrawToolBar *bar = window.drawToolBar();
        Quarvel *facade = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
        QSignalSpy added(bar, &DrawToolBar::addObjSignal);
        // No answer is prepared, and the number of requests is compared with 0 below: with the
        // shipped fonts in place the click must not bring up any message.
        Prompt::Answers noPrompt{QList<QVariant>()};
        QTest::mouseClick(bar->button(button), Qt::LeftButton);
        QTRY_COMPARE(added.count(), 1);
        QCOMPARE(noPrompt.requests().size(), 0);
        QCOMPARE(added.at(0).at(0).toInt(), shapeId);
        QGraphicsItem *item = addedItem(added);
        QVERIFY(item->scene());
        QVERIFY(!item->sceneBoundingRect().isEmpty());

        // The human-readable text, once shown, is drawn in the shipped
        // stroke fonts, one text height high, as open strokes.
        const QList<QPolygonF> symbol = facade->getItemPolygons(item);
        s_codeTextParam text;
        if (shapeId == 11) {
            s_barCodeParam *p = facade->getBCParam(item);
            p->textParam.enableText = true;
            facade->setBCParam(item, p);
            // Read back after setting, so that the font paths and the size checked below are those
            // the item really holds, not those of the structure that was passed in.
            text = facade->getBCParam(item)->textParam;
        } else {
            qrCodeParam *p = facade->getQRParam(item);
            p->textParam.enableText = true;
            facade->setQRParam(item, p);
            text = facade->getQRParam(item)->textParam;
        }
        QCOMPARE(text.type, 0);
        QCOMPARE(QFileInfo(text.fontpath).fileName(), QStringLiteral("hershey_romans.shx"));
        QCOMPARE(QFileInfo(text.fontzhpath).fileName(), QStringLiteral("hershey_jpn.shx"));
        QVERIFY2(QFile::exists(text.fontpath), qPrintable(text.fontpath));
        QRectF strokes;
        int open = 0;
        for (const QPolygonF &stroke : facade->getItemPolygons(item)) {
            // Compares polygons point by point, so this relies on the symbol staying exactly where
            // it was when the text is switched on. Symbol polygons that had moved would be counted
            // as text and spoil the height.
            if (symbol.contains(stroke))
                continue;
            strokes |= stroke.boundingRect();
            // A stroke that does not return to its starting point is open. Letters filled from
            // outlines would consist of closed polygons alone.
            open += stroke.first() != stroke.last() ? 1 : 0;
        }
        QVERIFY2(open > 0, "no human-readable text drawn in strokes");
        // The height of all strokes together has to agree with the text size to within less than
        // 1.
        QVERIFY2(std::abs(strokes.height() - text.size) < 1, qPrintable(QString::number(strokes.height())));
    }

    // Without the fonts a code needs, the click says which folders are
    // empty and places nothing.
    void codesWithoutFontsSaySo_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("barcode") << QStringLiteral("条形码");
        QTest::newRow("2D code") << QStringLiteral("二维码");
    }
    void codesWithoutFontsSaySo()
    {
        QFETCH(QString, button);
        QTemporaryDir fonts;
        // Only the TrueType folder is created and filled; the two SHX folders do not exist. The
        // message must therefore name shxfont and shxzhfont and must not mention ttffont.
        QVERIFY(QDir(fonts.path()).mkpath(QStringLiteral("ttffont")));
        QVERIFY(QFile::copy(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
                            fonts.filePath(QStringLiteral("ttffont/DejaVuSans.ttf"))));
        FontListRules::setFontsRoot(fonts.path());
        const auto restore = qScopeGuard([] { FontListRules::setFontsRoot(QString()); });
        TolvicWidget window;
        window.resize(1366, 768);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        DrawToolBar *bar = window.drawToolBar();
        Quarvel *facade = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
        const int before = itemCount(facade);
        QSignalSpy added(bar, &DrawToolBar::addObjSignal);
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        QTest::mouseClick(bar->button(button), Qt::LeftButton);
        QCOMPARE(answers.requests().size(), 1);
        const QString message = answers.requests().first().text;
        QVERIFY2(message.contains(QDir::toNativeSeparators(fonts.filePath(QStringLiteral("shxfont")))), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(fonts.filePath(QStringLiteral("shxzhfont")))), qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("ttffont")), qPrintable(message));
        // Gives an item that is placed only from the event loop the chance to turn up before the
        // counts are compared.
        QCoreApplication::processEvents();
        QCOMPARE(added.count(), 0);
        QCOMPARE(itemCount(facade), before);
    }

    // Files dropped on the canvas are taken one by one: a picture and a
    // G-code path add an item each; a DWG drawing is taken as well, and the
    // window says why it adds nothing.
    void droppedFilesAreTakenOneByOne()
    {
        const QString png = writePng(QStringLiteral("dropped.png"));
        const QString nc = writeText(QStringLiteral("dropped.nc"), "G1 X0 Y0\nG1 X80 Y40\n");
        const QString dwg = writeText(QStringLiteral("dropped.dwg"), QByteArray("AC1018\0\0\0\0\0\x01", 12));
        TolvicWidget window;
        window.resize(1600, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Quarvel *facade = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
        // items is the running total on one window: 1 after the picture, 2 after the path, and
        // still 2 after the drawing, which is refused.
        const struct
        {
            QString path;
            int items;
            QString refusal;
        } drops[] = {
            {png, 1, QString()}, {nc, 2, QString()}, {dwg, 2, QStringLiteral("dropped.dwg：本软件无法读取 DWG 图纸")}};
        for (const auto &dropped : drops) {
            Prompt::Answers answers(dropped.refusal.isEmpty() ? QList<QVariant>()
                                                              : QList<QVariant>{QVariant::fromValue(QMessageBox::Ok)});
            // Holds for the DWG file as well: the drop itself is accepted, and the refusal comes
            // as a message.
            QVERIFY(dropOnCanvas(window, {dropped.path}));
            QCOMPARE(itemCount(facade), dropped.items);
            QCOMPARE(answers.requests().size(), dropped.refusal.isEmpty() ? 0 : 1);
            if (!dropped.refusal.isEmpty())
                QVERIFY2(answers.requests().first().text.contains(dropped.refusal),
                         qPrintable(answers.requests().first().text));
        }
    }

    // Files of kinds the bar does not import, dropped together with ones it
    // does: those are placed, and one message names the rest and why.
    void droppedFilesOfOtherKindsAreNamedOnce_data()
    {
        // The names are in drop order. writeFileOfItsKind() gives each file a content to match its
        // suffix; other suffixes, and names without one, get a line of plain text.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("items");
        QTest::addColumn<QStringList>("messages"); // in the order shown
        QTest::newRow("a picture, a text file and a project")
            << QStringList{"beside.png", "notes.txt", "job.pvkx"} << 1
            << QStringList{"未能添加文件 notes.txt、job.pvkx：不支持的文件类型"};
        // The DWG drawing is refused on its own as it is met; the files of
        // other kinds after everything the drop could take.
        QTest::newRow("a DWG drawing, a G-code path and two of other kinds")
            << QStringList{"notes.txt", "plan.dwg", "path.nc", "Makefile"} << 1
            << QStringList{"未能添加文件 plan.dwg：本软件无法读取 DWG 图纸，请在 CAD 软件中将其另存为 DXF 格式后再导入",
                           "未能添加文件 notes.txt、Makefile：不支持的文件类型"};
        QStringList many{"many.png"};
        QStringList shown;
        for (int i = 1; i <= 12; ++i) {
            // Pads the number to two digits, giving n01.txt to n12.txt. Only the first ten are
            // expected in the message, followed by the total of twelve; the picture is placed and
            // not counted there.
            many << QStringLiteral("n%1.txt").arg(i, 2, 10, QLatin1Char('0'));
            if (i <= 10)
                shown << many.last();
        }
        QTest::newRow("a picture and twelve of another kind")
            << many << 1
            << QStringList{QStringLiteral("未能添加文件 %1 等 12 个文件：不支持的文件类型").arg(shown.join("、"))};
    }
    void droppedFilesOfOtherKindsAreNamedOnce()
    {
        QFETCH(QStringList, names);
        QFETCH(int, items);
        QFETCH(QStringList, messages);
        QStringList paths;
        for (const QString &name : names)
            paths << writeFileOfItsKind(name);
        TolvicWidget &window = m_shared.window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Quarvel *facade = window.quarvel();
        QSignalSpy announced(window.drawToolBar(), &DrawToolBar::addObjSignal);
        // One OK for each expected message. Comparing the number of all requests as well rules out
        // a further dialog of another kind.
        Prompt::Answers answers(QList<QVariant>(messages.size(), QVariant::fromValue(QMessageBox::Ok)));
        QVERIFY(dropOnCanvas(window, paths));
        QCOMPARE(messageTexts(answers), messages);
        QCOMPARE(answers.requests().size(), messages.size());
        QCOMPARE(itemCount(facade), items);
        QCOMPARE(announced.count(), items);
    }

    // A name typed into the Image tool's file dialog that the bar cannot
    // take is refused on screen, and the canvas, its history and the
    // remembered folder stay as they were.
    void imageToolSaysWhyItTakesNothing_data()
    {
        QTest::addColumn<QString>("name");
        // False leaves the file out, so that the name has a suffix the bar takes but nothing can
        // be read under it.
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("message");
        QTest::newRow("text file") << "notes.txt" << true << "未能添加文件 notes.txt：不支持的文件类型";
        QTest::newRow("no suffix") << "Makefile" << true << "未能添加文件 Makefile：不支持的文件类型";
        QTest::newRow("project") << "job.pvkx" << true << "未能添加文件 job.pvkx：不支持的文件类型";
        QTest::newRow("picture that is not there") << "gone.png" << false << "未能添加文件 gone.png：无法读取该文件";
    }
    void imageToolSaysWhyItTakesNothing()
    {
        QFETCH(QString, name);
        QFETCH(bool, written);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        if (written) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x\n");
        }
        TolvicWidget &window = m_shared.window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Quarvel *facade = window.quarvel();
        const int edits = facade->getUndoStack()->count();
        {
            // The first answer is the name chosen in the file dialog, the second closes the
            // refusal. The order matters, because the answers are used up in the order of the
            // questions.
            Prompt::Answers answers({QVariant(path), QVariant::fromValue(QMessageBox::Ok)});
            QTest::mouseClick(window.drawToolBar()->button(QStringLiteral("图片")), Qt::LeftButton);
            QCOMPARE(answers.requests().size(), 2);
            QCOMPARE(answers.requests().first().kind, Prompt::Kind::OpenFile);
            const Prompt::Request refusal = answers.requests().last();
            QCOMPARE(refusal.kind, Prompt::Kind::Message);
            QCOMPARE(refusal.title, QStringLiteral("提示"));
            QCOMPARE(refusal.text, message);
        }
        QCOMPARE(itemCount(facade), 0);
        QCOMPARE(facade->getUndoStack()->count(), edits);
        // The folder was made for this row alone, so finding it in the settings could only mean
        // that the refused file had been remembered.
        QVERIFY(settings()->value(QStringLiteral("System"), QStringLiteral("ImgDirectory")).toString()
                != QFileInfo(path).absolutePath());
    }

    // A drawing with nothing but outlines the canvas cannot hold is refused
    // with a reason made wholly of translated texts.
    void overflowingDrawingIsRefusedInTheOperatorsLanguage_data()
    {
        QTest::addColumn<QByteArray>("entities");
        QTest::addColumn<QString>("reason");
        // A line along y from x 0 to x2 mm.
        const auto line = [](const char *y, const char *x2) {
            return QByteArray("0\nLINE\n8\n0\n10\n0\n20\n") + y + "\n11\n" + x2 + "\n21\n" + y + "\n";
        };
        const QString beyond = MarkingTranslator::marked(QStringLiteral("%1 个轮廓超出坐标范围")).arg(1);
        const QString nonFinite = MarkingTranslator::marked(QStringLiteral("%1 个轮廓含有无效数值")).arg(1);
        QTest::newRow("beyond the canvas") << line("0", "1e+300") << beyond;
        QTest::newRow("not finite on the canvas") << line("0", "1e+308") << nonFinite;
        // Two lines, each failing for a different reason, so the message has to join both parts
        // with the separator, and the separator has to be a translated text too.
        QTest::newRow("both") << line("0", "1e+300") + line("50", "-1e+308")
                              << beyond + MarkingTranslator::marked(QStringLiteral("；")) + nonFinite;
    }
    void overflowingDrawingIsRefusedInTheOperatorsLanguage()
    {
        QFETCH(QByteArray, entities);
        QFETCH(QString, reason);
        const QString path = writeText(QStringLiteral("overflowing.dxf"),
                                       "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n");
        TolvicWidget &window = m_shared.window();
        // Has to be alive during the import. It marks the texts that pass through translation, so
        // a piece put into the message untranslated would lack the mark and the comparison would
        // fail.
        const MarkingTranslator translated;
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        QVERIFY(!window.drawToolBar()->addFileToScene(path));
        // marked() is applied to each template before arg() fills it in, because the file name and
        // the counts are not translated themselves.
        QCOMPARE(messageTexts(answers),
                 QStringList{MarkingTranslator::marked(QStringLiteral("未能添加文件 %1：%2"))
                                 .arg(QStringLiteral("overflowing.dxf"), reason)});
        QCOMPARE(answers.requests().first().title, MarkingTranslator::marked(QStringLiteral("提示")));
        QCOMPARE(itemCount(window.quarvel()), 0);
    }

    // Files no reader can take whole, through the Image tool as the
    // operator picks them: each is refused naming the file and the reason,
    // and the canvas keeps what it had, its selected object still the
    // selection, its history unchanged. No empty object is placed.
    void unreadableFilesAreRefusedByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // Written into the limit file before the import; the decode limit is in force for the one
        // row that sets it.
        QTest::addColumn<int>("decodeLimitMiB"); // 0: the default
        QTest::addColumn<qint64>("freeMemory");  // 0: the machine's
        const QByteArray lying = BrokenFiles::declaringSize(BrokenFiles::plainPng(QSize(40, 30)), QSize(60000, 60000));
        const QByteArray noisy = BrokenFiles::noisyPng(QSize(64, 64));
        QTest::newRow("picture of garbage") << "garbage.png" << BrokenFiles::garbage(2000)
                                            << "不是可以读取的图片文件" << 0 << qint64(0);
        QTest::newRow("empty picture") << "empty.png" << QByteArray("") << "文件为空" << 0 << qint64(0);
        // Noise hardly compresses, so the pixel data makes up nearly the whole file and a cut at
        // three fifths falls inside it while the header stays whole.
        QTest::newRow("picture cut short") << "cut.png" << noisy.left(noisy.size() * 3 / 5)
                                           << "图片文件不完整或已损坏" << 0 << qint64(0);
        QTest::newRow("picture whose header says 60000 x 60000")
            << "huge.png" << lying
            << QStringLiteral("图片声明的尺寸 60000 × 60000 像素远大于文件（%1 字节）所能容纳的数据，文件已损坏")
                   .arg(lying.size())
            << 0 << qint64(0);
        // The numbers fit 12 bytes a pixel: 4000 * 3000 * 12 = 144,000,000 bytes, or 137.3 MiB,
        // rounded up to 138. One bit a pixel keeps the file itself small, and the 64 MiB come from
        // the provider installed below, not from the machine.
        QTest::newRow("picture too large to hold")
            << "large.png" << BrokenFiles::plainPng(QSize(4000, 3000), QImage::Format_Mono)
            << "图片有 4000 × 3000 像素，需要约 138 MiB 内存，而系统当前可用的内存只有 64 MiB" << 0
            << qint64(64) * 1024 * 1024;
        QTest::newRow("Illustrator file cut short")
            << "cut.ai" << BrokenFiles::pdfPage("0 0 m 100 0 l 100 100 l S").left(60)
            << "未能从文件中提取到矢量路径" << 0 << qint64(0);
        QTest::newRow("Illustrator file of NaN and 1e308")
            << "nan.ai" << BrokenFiles::pdfPage("NaN 0 m 1e308 1e308 l 0 1e308 l h S")
            << "未能从文件中提取到矢量路径" << 0 << qint64(0);
        QTest::newRow("Illustrator file with far-off coordinates")
            << "far.ai" << BrokenFiles::pdfPage("1000000000 0 m 1000000000 1000000000 l 0 1000000000 l h S")
            << "文件中的 1 条路径全部含有无效数值、超出坐标范围或没有面积" << 0 << qint64(0);
        // 3 << 20 is 3,145,728 spaces, 3 MiB, which compress to very little. With the limit set to
        // 1 MiB the data passes it only while being inflated, not by the size of the file.
        QTest::newRow("Illustrator file inflating past the decode limit")
            << "bomb.ai" << BrokenFiles::pdfPage(BrokenFiles::flate(QByteArray(3 << 20, ' ')), " /Filter /FlateDecode")
            << "文件解压后的数据超过 1 MiB 的上限" << 1 << qint64(0);
        QTest::newRow("SVG nested too deep") << "deep.svg" << BrokenFiles::nestedSvg(300)
                                             << "元素嵌套超过 256 层" << 0 << qint64(0);
        QTest::newRow("SVG cut short") << "cut.svg" << BrokenFiles::nestedSvg(2).left(90)
                                       << "文件不完整（第 1 行后中断）" << 0 << qint64(0);
        // The radius is a finite number in the file and overflows once it is turned into scene
        // units, as does the 1e+308 line in importBySuffix_data().
        QTest::newRow("drawing of a circle whose radius overflows")
            << "circle.dxf" << BrokenFiles::dxf(BrokenFiles::dxfCircle("0", "0", "1e308"))
            << "1 个轮廓含有无效数值" << 0 << qint64(0);
        QTest::newRow("drawing of a circle centred on NaN")
            << "nan.dxf" << BrokenFiles::dxf(BrokenFiles::dxfCircle("NaN", "0", "5")) << "1 个轮廓含有无效数值" << 0
            << qint64(0);
    }
    void unreadableFilesAreRefusedByName()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QFETCH(int, decodeLimitMiB);
        QFETCH(qint64, freeMemory);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
        }
        // The site's settings of the core library, where the README names them.
        const QString configFolder =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/config/");
        const QString limitFile = configFolder + ImportLimitSettings::fileName();
        // Takes the path by value and runs on every way out, a failed check included. A limit file
        // or memory provider left behind would change later imports; an empty provider gives the
        // question back to the machine.
        const auto restore = qScopeGuard([limitFile] {
            QFile::remove(limitFile);
            PictureFileReader::setAvailableMemoryProvider({});
        });
        if (decodeLimitMiB > 0) {
            QDir().mkpath(configFolder);
            QFile file(limitFile);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("[Import]\nDecodeLimitMiB=" + QByteArray::number(decodeLimitMiB) + "\n");
        }
        if (freeMemory > 0)
            PictureFileReader::setAvailableMemoryProvider([freeMemory] { return freeMemory; });

        TolvicWidget &window = m_shared.window();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Quarvel *facade = window.quarvel();
        QPainterPath square;
        square.addRect(QRectF(-2000, 1000, 500, 500));
        // Gives the canvas something to lose. The item count and the undo count are taken only
        // after this, so any difference at the end comes from the refused file.
        QGraphicsItem *kept = facade->addScenePathItem(square, true);
        QVERIFY(kept);
        const int items = itemCount(facade);
        const int edits = facade->getUndoStack()->count();
        QSignalSpy announced(window.drawToolBar(), &DrawToolBar::addObjSignal);
        {
            Prompt::Answers answers({QVariant(path), QVariant::fromValue(QMessageBox::Ok)});
            QTest::mouseClick(window.drawToolBar()->button(QStringLiteral("图片")), Qt::LeftButton);
            // The file dialog and one refusal, nothing more. The refusal is compared as a whole,
            // so the file name and the reason both have to be right.
            QCOMPARE(answers.requests().size(), 2);
            QCOMPARE(answers.requests().last().title, QStringLiteral("提示"));
            QCOMPARE(answers.requests().last().text, QStringLiteral("未能添加文件 %1：%2").arg(name, reason));
        }
        // Runs whatever the import may have queued, so that an empty object placed late would
        // still be noticed by the checks below.
        QCoreApplication::processEvents();
        QCOMPARE(announced.count(), 0);
        QCOMPARE(itemCount(facade), items);
        QCOMPARE(window.canvasView()->scene()->selectedItems(), QList<QGraphicsItem *>{kept});
        QCOMPARE(facade->getUndoStack()->count(), edits);
    }

    // The other roads a file takes onto the canvas from the bar meet the
    // same refusal: a drop (beside a good picture, which is placed) and
    // the colour-image dialog.
    void otherRoadsRefuseTheSame()
    {
        const QString good = writePng(QStringLiteral("good.png"));
        const QString bad = writeText(QStringLiteral("bad.png"), BrokenFiles::garbage(2000));
        // Carries the colour bit, without which the colour button used further down stays hidden.
        CommonApi::GlobaDevParam.insert(QStringLiteral("$FUN0"), QStringLiteral("4"));
        TolvicWidget window;
        window.resize(1600, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Quarvel *facade = window.quarvel();
        // No Prompt::Answers object is alive during the drop, so a real message box opens and
        // realBoxText() reads and closes it. The colour dialog below is answered through
        // Prompt::Answers again.
        const QString refusal = QStringLiteral("未能添加文件 bad.png：不是可以读取的图片文件");
        // The drop's refusal as the real box shows it.
        QCOMPARE(realBoxText(QStringLiteral("dropped-picture-refused"),
                             [&window, &bad, &good] { QVERIFY(dropOnCanvas(window, {bad, good})); }),
                 refusal);
        // The unreadable file comes first in the drop, so this also shows that its refusal does
        // not keep the good picture after it from being placed.
        QCOMPARE(itemCount(facade), 1);
        // Applies the $FUN0 value set above to the button, which has to be visible before it can
        // be clicked.
        window.drawToolBar()->DetermineIsHaveColours();
        QToolButton *colours = window.drawToolBar()->button(QStringLiteral("打彩"));
        QVERIFY(!colours->isHidden());
        {
            Prompt::Answers answers({QVariant(bad), QVariant::fromValue(QMessageBox::Ok)});
            QTest::mouseClick(colours, Qt::LeftButton);
            QCOMPARE(messageTexts(answers), QStringList{refusal});
        }
        QCOMPARE(itemCount(facade), 1);
    }

    // Qt refuses any picture above its fixed allocation limit (128 MB by
    // default; 8 MB here, so that the case stays small): a picture the
    // machine can hold is placed whole all the same, at its size.
    void pictureBeyondQtsFixedLimitIsPlaced()
    {
        const int previous = QImageReader::allocationLimit();
        // The limit belongs to the whole process, so it goes back to its previous value even when
        // a check fails; otherwise every later picture would be read under 8 MB.
        const auto restore = qScopeGuard([previous] { QImageReader::setAllocationLimit(previous); });
        QImageReader::setAllocationLimit(8);
        const QString path = m_files.filePath(QStringLiteral("wide.png"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // At four bytes a pixel, 2000 by 1200 pixels come to 9,600,000 bytes, more than the
            // limit set above.
            file.write(BrokenFiles::plainPng(QSize(2000, 1200)));
        }
        TolvicWidget window;
        window.resize(1600, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy announced(window.drawToolBar(), &DrawToolBar::addObjSignal);
        Prompt::Answers answers({QVariant(path)});
        QTest::mouseClick(window.drawToolBar()->button(QStringLiteral("图片")), Qt::LeftButton);
        // The file dialog is the only request; a refusal would have been a second one.
        QCOMPARE(answers.requests().size(), 1);
        QTRY_COMPARE(announced.count(), 1);
        const s_itemPropety placed = window.quarvel()->getItemPropety(addedItem(announced));
        // One pixel is one scene unit of 1/50 mm, so 2000 / 50 = 40 mm and 1200 / 50 = 24 mm. A
        // picture scaled down to get under the limit would not have this size.
        QCOMPARE(placed.width, 40.0);
        QCOMPARE(placed.height, 24.0);
    }

    void barStandsLeftOfTheCanvas()
    {
        TolvicWidget window;
        window.resize(1600, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        DrawToolBar *bar = window.drawToolBar();
        QCOMPARE(bar->parent(), window.centralWidget());
        QVERIFY(bar->isVisible());
        QGraphicsView *view = window.canvasView();
        // Both rectangles are mapped into the window's coordinates, since positions relative to
        // two different parents could not be compared.
        const QRect barRect(bar->mapTo(&window, QPoint(0, 0)), bar->size());
        const QRect viewRect(view->mapTo(&window, QPoint(0, 0)), view->size());
        QVERIFY(barRect.right() < viewRect.left());
        QVERIFY(barRect.top() <= viewRect.top() + 1);
        QVERIFY(!bar->button(QStringLiteral("选择"))->icon().isNull());
        const QImage shot = window.grab().toImage();
        // When the variable is set, the grabbed window is also saved under that path for looking
        // at; the checks do not depend on it.
        const QString out = qEnvironmentVariable("VELTRANE_DRAWBAR_SHOT");
        if (!out.isEmpty())
            shot.save(out);
        // The column is white beside the grey canvas.
        QCOMPARE(shot.pixelColor(barRect.left() + 2, barRect.bottom() - 40), QColor(Qt::white));
    }
};

VELTRANE_TEST(TestDrawToolBar)
#include "tst_DrawToolBar.moc"
