#include "ShownTexts.h"

#include "AppTranslation.h"
#include "Device/ConfigSettings.h"
#include "DeviceInfo/DeviceInformationWidget.h"
#include "TolvicWidget.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include "TestRegistry.h"

namespace {
enum Language { Chinese = 0, English = 1, Japanese = 5 };

// Languages whose catalogues cover every text the walk shows; it must find
// no source text left in them. A language joins the list when its
// catalogues are complete.
const QList<int> completeLanguages = {English};

// Texts that stay as they are in every language (names, not words of the
// program). Keep it short: each entry says why it stays.
const QSet<QString> allowed = {};

QString screenName()
{
    const QSize size = QGuiApplication::primaryScreen()->size();
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

void chooseLanguage(int code)
{
    ConfigSettings settings(TolvicWidget::systemSettingsPath());
    settings.setValue(QStringLiteral("System"), QStringLiteral("currentLanguage"), code);
    settings.sync();
    applyTranslation(qApp);
}

// A picture beside the test programs, named by what it shows, the language
// and the screen, for a person to look at.
void savePicture(QWidget *widget, const QString &what, int code)
{
    widget->grab().save(
        QStringLiteral(TEST_BINARY_DIR "/languages-%1-%2-%3.png").arg(what).arg(code).arg(screenName()));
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

// Runs open, then reads each page it brought up (after visit has read what
// that page opens in turn) and closes it.
template <typename Open, typename Visit> QList<ShownText> readPagesOpenedBy(Open open, Visit visit)
{
    const QSet<QWidget *> before = shownWindows();
    open();
    QList<ShownText> texts;
    for (QWidget *page : shownWindows() - before) {
        texts += visit(page);
        texts += ShownTexts::collect(page);
        page->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return texts;
}

// The device page lists the machine's parts, each with a button opening
// its own settings page; the parts not fitted have theirs disabled, so the
// pages are opened through the buttons' slots.
QList<ShownText> devicePages(QWidget *device, int code)
{
    savePicture(device, QStringLiteral("device"), code);
    QList<ShownText> texts;
    for (QPushButton *button : device->findChildren<QPushButton *>()) {
        const QByteArray slot = "on_" + button->objectName().toLatin1() + "_clicked";
        if (device->metaObject()->indexOfSlot(slot + "()") < 0)
            continue;
        texts += readPagesOpenedBy([&] { QMetaObject::invokeMethod(device, slot.constData()); },
                                   [&](QWidget *page) {
                                       savePicture(page, QStringLiteral("device-") + button->objectName(), code);
                                       return QList<ShownText>();
                                   });
    }
    return texts;
}

// The window as the program opens it, in the language of code: its texts,
// those of the windows it keeps ready (camera, 3D, colours, settings) and
// those of the pages its menus open, the device page's own pages included.
// Pictures of the window, the marking panel and the device pages are saved
// on the way.
QList<ShownText> shownIn(int code)
{
    chooseLanguage(code);
    TolvicWidget window;
    window.showMaximized();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    savePicture(&window, "main", code);
    if (auto *panel = window.findChild<QWidget *>(QStringLiteral("MarkSettingsWidget")))
        savePicture(panel, "marking", code);
    QList<ShownText> texts = ShownTexts::collect(&window);
    // The object's own property pages show only while something is chosen.
    if (auto *objectPages = window.findChild<QWidget *>(QStringLiteral("ObjPrivatePropertyBar"))) {
        objectPages->show();
        texts += ShownTexts::collect(objectPages);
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
        texts += ShownTexts::collect(page);
        page->hide();
    }

    for (const char *name : pageActions) {
        if (auto *action = window.findChild<QAction *>(QLatin1String(name))) {
            texts += readPagesOpenedBy([action] { action->trigger(); },
                                       [code](QWidget *page) {
                                           return qobject_cast<DeviceInformationWidget *>(page)
                                               ? devicePages(page, code)
                                               : QList<ShownText>();
                                       });
        }
    }
    return texts;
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
        for (const ShownText &shown : shownIn(Chinese)) {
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
        chooseLanguage(Chinese);
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
    }

    // The program's own catalogue reaches the window: the menu titles of
    // the menu bar are English.
    void menuBarFollowsTheLanguage()
    {
        chooseLanguage(English);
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

    void untranslatedTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("English") << 1;
        QTest::newRow("Portuguese") << 2;
        QTest::newRow("Spanish") << 3;
        QTest::newRow("French") << 4;
        QTest::newRow("Japanese") << 5;
        QTest::newRow("German") << 6;
        QTest::newRow("Italian") << 7;
    }

    void untranslatedTexts()
    {
        QFETCH(int, code);
        QStringList findings;
        QSet<QString> seen;
        for (const ShownText &shown : shownIn(code)) {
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
