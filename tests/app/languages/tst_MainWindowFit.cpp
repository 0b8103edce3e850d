#include "CutTexts.h"
#include "Languages.h"

#include "TolvicWidget.h"
#include "TopCommonWindows/ShortcutToolbar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include "TestWait.h"
#include <QToolButton>
#include <QVBoxLayout>

#include "TestRegistry.h"

// The main window, opened maximised on the screen the test runs on, shows
// every text of its bars and panels whole in each language: the longer
// words of some languages must not be elided, clipped or pushed past the
// window's edge.
class TestMainWindowFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
    }

    void cleanupTestCase()
    {
        Languages::choose(Languages::Chinese);
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
    }

    void textsShowWhole_data() { Languages::addRows(true); }

    void textsShowWhole()
    {
        QFETCH(int, code);
        Languages::choose(code);
        // A language change makes the program lay the centre out anew.
        QFile::remove(TolvicWidget::splitterStatePath());
        TolvicWidget window;
        window.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList cut = CutTexts::find(&window);
        // Qt Test shortens long failure messages: each finding on its own line.
        for (const QString &finding : cut)
            qInfo().noquote() << finding;
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 cut, the first: %2").arg(cut.size()).arg(cut.value(0))));
    }

    // The tool row drops its labels when they do not fit and takes them
    // back when the room returns; a dropped label stays in the tooltip.
    void toolRowLabelsFollowTheRoom()
    {
        // Held in a layout as in the window, where the screen's width caps it.
        QWidget holder;
        auto *bar = new ShortcutToolbar(&holder);
        (new QVBoxLayout(&holder))->addWidget(bar);
        // The screen's cap is lifted: any language's labels fit in 3000 pixels.
        bar->setMaximumWidth(QWIDGETSIZE_MAX);
        holder.resize(3000, 80);
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        QTRY_VERIFY(bar->labelsShown());
        const QSize labelled = bar->button(ShortcutToolbar::SaveAs)->size();

        bar->setMaximumWidth(300);
        QTRY_VERIFY(!bar->labelsShown());
        for (int i = 0; i < ShortcutToolbar::ButtonCount; ++i) {
            QToolButton *b = bar->button(ShortcutToolbar::Button(i));
            QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonIconOnly);
            QCOMPARE(b->toolTip(), b->text());
        }

        bar->setMaximumWidth(QWIDGETSIZE_MAX);
        QTRY_VERIFY(bar->labelsShown());
        QTRY_COMPARE(bar->button(ShortcutToolbar::SaveAs)->size(), labelled);
    }
};

VELTRANE_TEST(TestMainWindowFit)
#include "tst_MainWindowFit.moc"
