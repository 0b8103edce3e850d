#include "ShownTexts.h"

#include "AppTranslation.h"
#include "Device/ConfigSettings.h"
#include "TolvicWidget.h"

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include "TestRegistry.h"

namespace {
enum Language { Chinese = 0, English = 1, Japanese = 5 };

// Languages whose catalogues cover every text the main window shows; the
// walk must find no source text left in them. A language joins the list
// when its catalogues are complete.
const QList<int> completeLanguages = {};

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

// The window as the program opens it, in the language of code; its texts,
// and a picture of it beside the test programs.
QList<ShownText> shownIn(int code)
{
    chooseLanguage(code);
    TolvicWidget window;
    window.showMaximized();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    window.grab().save(QStringLiteral(TEST_BINARY_DIR "/languages-%1-%2.png").arg(code).arg(screenName()));
    return ShownTexts::collect(&window);
}
} // namespace

// Switches the program to each language the way it does at start and lists
// the texts of the main window still in the source language.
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
        for (const ShownText &shown : shownIn(Chinese)) {
            if (ShownTexts::hasHan(shown.text))
                m_sourceTexts.insert(shown.text);
        }
        // The walk reads the window: menus, panels and pages in the source
        // language.
        QVERIFY2(m_sourceTexts.size() > 50, qPrintable(QString::number(m_sourceTexts.size())));
        QVERIFY(m_sourceTexts.contains(QStringLiteral("文件")));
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
