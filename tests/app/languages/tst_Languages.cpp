#include "Languages.h"
#include "ShownTexts.h"

#include "DeviceInfo/DeviceInformationWidget.h"
#include "TolvicWidget.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStackedWidget>
#include <QStandardPaths>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {
using namespace Languages;

// Languages whose catalogues cover every text the walk shows; it must find
// no source text left in them. A language joins the list when its
// catalogues are complete.
const QList<int> completeLanguages = {English, Portuguese, Spanish, French, Japanese, German, Italian};

// Texts that stay as they are in every language (names, not words of the
// program). Keep it short: each entry says why it stays.
const QSet<QString> allowed = {};

QString screenName()
{
    const QSize size = QGuiApplication::primaryScreen()->size();
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// A picture in the test's picture folder, named by what it shows, the language
// and the screen, for a person to look at.
void savePicture(QWidget *widget, const QString &what, int code)
{
    // A page just turned to is laid out by posted requests.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    widget->grab().save(
        QStringLiteral(TEST_SHOT_DIR "/languages-%1-%2-%3.png").arg(what).arg(code).arg(screenName()));
}

// The menu entries that open a page of their own; the others act on the
// drawing, ask for a file or talk to the controller.
const char *const pageActions[] = {"actionDeviceInformation", "actionLaser",           "actionport", "actioncorrection",
                                   "actionSystemSettings",    "MaterialTestingAction", "actionabout"};

// A window of its own, not the list of a combo box, a menu or a tip.
bool isPage(const QWidget *widget)
{
    return widget->isWindow() && widget->windowType() != Qt::Popup && widget->windowType() != Qt::ToolTip
        && !qobject_cast<const QMenu *>(widget);
}

QSet<QWidget *> shownWindows()
{
    QSet<QWidget *> shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && isPage(widget))
            shown.insert(widget);
    }
    return shown;
}

// What the walk read: the texts shown, and those shown cut off.
struct Reading
{
    QList<ShownText> texts;
    QList<ShownText> clipped;
    // Windows larger than the free area of their screen, as shown.
    QStringList tooLarge;

    void read(QWidget *widget)
    {
        texts += ShownTexts::collect(widget);
        clipped += ShownTexts::clipped(widget);
        if (widget->isWindow()) {
            const QSize room = widget->screen()->availableGeometry().size();
            const QSize size = widget->frameGeometry().size();
            if (size.width() > room.width() || size.height() > room.height())
                tooLarge << QStringLiteral("%1: %2x%3 on %4x%5")
                                .arg(ShownTexts::objectPath(widget))
                                .arg(size.width())
                                .arg(size.height())
                                .arg(room.width())
                                .arg(room.height());
        }
    }
};

// Runs open, then reads each page it brought up (after visit has read what
// that page opens in turn) and closes it.
template <typename Open, typename Visit> void readPagesOpenedBy(Reading &reading, Open open, Visit visit)
{
    const QSet<QWidget *> before = shownWindows();
    open();
    for (QWidget *page : shownWindows() - before) {
        visit(page);
        reading.read(page);
        page->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The device page lists the machine's parts, each with a button opening
// its own settings page; the parts not fitted have theirs disabled, so the
// pages are opened through the buttons' slots.
void readDevicePages(Reading &reading, QWidget *device, int code)
{
    savePicture(device, QStringLiteral("device"), code);
    for (QPushButton *button : device->findChildren<QPushButton *>()) {
        const QByteArray slot = "on_" + button->objectName().toLatin1() + "_clicked";
        if (device->metaObject()->indexOfSlot(slot + "()") < 0)
            continue;
        readPagesOpenedBy(
            reading, [&] { QMetaObject::invokeMethod(device, slot.constData()); },
            [&](QWidget *page) { savePicture(page, QStringLiteral("device-") + button->objectName(), code); });
    }
}

// The window as the program opens it, in the language of code: its texts,
// those of the windows it keeps ready (camera, 3D, colours, settings) and
// those of the pages its menus open, the device page's own pages included.
// Pictures of the window, the marking panel and the device pages are saved
// on the way.
Reading shownIn(int code)
{
    choose(code);
    TolvicWidget window;
    window.showMaximized();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    savePicture(&window, "main", code);
    if (auto *panel = window.findChild<QWidget *>(QStringLiteral("MarkSettingsWidget")))
        savePicture(panel, "marking", code);
    Reading reading;
    reading.read(&window);
    // The object's own property pages show only while something is chosen.
    if (auto *objectPages = window.findChild<QWidget *>(QStringLiteral("ObjPrivatePropertyBar"))) {
        objectPages->show();
        reading.read(objectPages);
        if (auto *stack = objectPages->findChild<QStackedWidget *>()) {
            const int current = stack->currentIndex();
            for (int i = 0; i < stack->count(); ++i) {
                stack->setCurrentIndex(i);
                savePicture(objectPages, QStringLiteral("object-page%1").arg(i), code);
            }
            stack->setCurrentIndex(current);
        }
        objectPages->hide();
    }

    QList<QPointer<QWidget>> ready;
    for (QWidget *child : window.findChildren<QWidget *>()) {
        if (isPage(child) && !child->isVisible())
            ready << child;
    }
    for (const QPointer<QWidget> &page : std::as_const(ready)) {
        if (!page)
            continue;
        page->show();
        reading.read(page);
        savePicture(page, page->objectName(), code);
        page->hide();
    }

    for (const char *name : pageActions) {
        if (auto *action = window.findChild<QAction *>(QLatin1String(name))) {
            readPagesOpenedBy(
                reading, [action] { action->trigger(); },
                [&](QWidget *page) {
                    savePicture(page, QLatin1String(name), code);
                    if (qobject_cast<DeviceInformationWidget *>(page))
                        readDevicePages(reading, page, code);
                });
        }
    }
    return reading;
}

// The walk of a language, made once: the checks of cut and of untranslated
// texts both read it, and the walk (the window built, every page opened and
// pictured) is what the area spends its time on. A walk that read nothing
// is not kept.
Reading walkIn(int code)
{
    static QHash<int, Reading> walks;
    if (const auto walk = walks.constFind(code); walk != walks.constEnd())
        return walk.value();
    const Reading reading = shownIn(code);
    if (!reading.texts.isEmpty())
        walks.insert(code, reading);
    return reading;
}

QString listed(const QList<ShownText> &texts)
{
    QStringList lines;
    for (const ShownText &shown : texts)
        lines << shown.where + QStringLiteral(": ") + shown.text;
    return lines.join(QLatin1Char('\n'));
}
} // namespace

// Switches the program to each language the way it does at start and lists
// the texts of the main window, the windows it keeps ready and the pages its
// menus open that are still in the source language.
class TestLanguages : public QObject
{
    Q_OBJECT
private:
    QSet<QString> m_sourceTexts;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
        QSet<QString> windows;
        for (const ShownText &shown : walkIn(Chinese).texts) {
            windows.insert(shown.where.section(QLatin1Char('/'), 0, 0).section(QLatin1Char(':'), 0, 0));
            if (ShownTexts::hasHan(shown.text))
                m_sourceTexts.insert(shown.text);
        }
        // The walk reads the window: menus, panels and pages in the source
        // language.
        QVERIFY2(m_sourceTexts.size() > 50, qPrintable(QString::number(m_sourceTexts.size())));
        QVERIFY(m_sourceTexts.contains(QStringLiteral("文件")));
        QVERIFY(m_sourceTexts.contains(QStringLiteral("标刻设置")));
        // It reaches the device and settings pages, the camera, 3D and
        // material windows, not only the main window.
        for (const char *name : {"DeviceInformationWidget", "LaserSources", "PortWidget", "AreaMirrorCorrect",
                                 "VisionConfig", "ZAxisWidget", "SystemSettingWidget", "MaterialMatrixProcessWidget",
                                 "MainWindow", "stl3DModelWidget", "Relief3D", "MarkColoursWidget", "HelpWidget"})
            QVERIFY2(windows.contains(QLatin1String(name)), name);
    }

    void cleanupTestCase()
    {
        choose(Chinese);
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
    }

    // The program's own catalogue reaches the window: the menu titles of
    // the menu bar are English.
    void menuBarFollowsTheLanguage()
    {
        choose(English);
        TolvicWidget window;
        QStringList titles;
        for (QMenuBar *bar : window.findChildren<QMenuBar *>()) {
            if (bar->window() != &window)
                continue;
            for (QAction *action : bar->actions())
                titles << action->text();
        }
        QVERIFY(titles.contains(QStringLiteral("File")));
        for (const QString &title : std::as_const(titles))
            QVERIFY2(!ShownTexts::hasHan(title), qPrintable(title));
    }

    // Translated words are longer than the source's: no label or button of
    // the walk shows its text cut off, in any language.
    void textsFit_data() { untranslatedTexts_data(); }

    void textsFit()
    {
        QFETCH(int, code);
        const Reading reading = walkIn(code);
        QVERIFY(!reading.texts.isEmpty());
        // Qt Test shortens long failure messages: each finding on its own line.
        for (const ShownText &shown : reading.clipped)
            qInfo().noquote() << "cut:" << shown.where << shown.text;
        QVERIFY2(reading.clipped.isEmpty(), qPrintable(listed(reading.clipped)));
        // Every window and page it opens fits the screen.
        QVERIFY2(reading.tooLarge.isEmpty(), qPrintable(reading.tooLarge.join(QLatin1Char('\n'))));
    }

    void untranslatedTexts_data() { addRows(false); }

    void untranslatedTexts()
    {
        QFETCH(int, code);
        QStringList findings;
        QSet<QString> seen;
        const Reading reading = walkIn(code);
        QVERIFY(!reading.texts.isEmpty());
        for (const ShownText &shown : reading.texts) {
            if (!ShownTexts::hasHan(shown.text) || allowed.contains(shown.text))
                continue;
            // Japanese writes with Han characters too: there only a text
            // the window also shows in the source language counts.
            if (code == Japanese && !m_sourceTexts.contains(shown.text))
                continue;
            if (!seen.contains(shown.text)) {
                seen.insert(shown.text);
                findings << shown.where + QStringLiteral(": ") + shown.text;
            }
        }
        qInfo().noquote() << QTest::currentDataTag() << "shows" << findings.size()
                          << "texts in the source language";
        for (const QString &finding : std::as_const(findings))
            qInfo().noquote() << "  " << finding;
        if (completeLanguages.contains(code))
            QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
    }
};

VELTRANE_TEST(TestLanguages)
#include "tst_Languages.moc"
