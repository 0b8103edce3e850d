/*
 * Drives a TolvicWidget through one menu action and the life of the pages it opens. Two triggers
 * must yield two separate pages, which are then closed one at a time, with a title signal emitted
 * from the connect panel after each close. The config folder is wiped before and after the run, so
 * state saved there cannot carry over.
 */
#include "Device/ConnectDevicesWidget.h"
#include "GeneralWidget/LaserProgressDialog.h"
#include "LaserTool/MaterialTest/MaterialMatrixProcessWidget.h"
#include "TolvicWidget.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QStandardPaths>
#include "TestWait.h"

#include "TestRegistry.h"

// The Tools menu's material test entry and the page's progress titles.
class TestMaterialTestMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Set before the folder is looked up, so any path taken from QStandardPaths is the test
        // one when the recursive delete runs.
        QStandardPaths::setTestModeEnabled(true);
        QDir(TolvicWidget::markConfigFolder()).removeRecursively();
    }

    void cleanupTestCase() { QDir(TolvicWidget::markConfigFolder()).removeRecursively(); }

    void eachTriggerOpensAPage()
    {
        TolvicWidget window;
        auto *action = window.findChild<QAction *>(QStringLiteral("MaterialTestingAction"));
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        bool inTools = false;
        for (QMenu *menu : window.findChildren<QMenu *>()) {
            if (menu->title() == QStringLiteral("工具") && menu->actions().contains(action))
                inTools = true;
        }
        QVERIFY(inTools);
        QCOMPARE(action->text(), QStringLiteral("材料测试"));

        // A page reused by the second trigger would give a count of 1 below, not 2.
        action->trigger();
        action->trigger();
        const QList<MaterialMatrixProcessWidget *> pages = window.findChildren<MaterialMatrixProcessWidget *>();
        QCOMPARE(pages.size(), 2);
        for (MaterialMatrixProcessWidget *page : pages) {
            QVERIFY(page->isVisible());
            QCOMPARE(page->parentWidget(), &window);
            QVERIFY(page->testAttribute(Qt::WA_DeleteOnClose));
        }

        // Titles reach the open pages only; a closed page is gone, and a
        // title sent after it went does nothing.
        QPointer<MaterialMatrixProcessWidget> closed(pages[0]);
        MaterialMatrixProcessWidget *open = pages[1];
        QVERIFY(closed->close());
        // WA_DeleteOnClose deletes through deleteLater(), so the page outlives close() until
        // events are processed; QTRY_VERIFY keeps processing them until the QPointer clears. After
        // this pages[0] dangles.
        QTRY_VERIFY(closed.isNull());
        emit window.connectPanel()->sendProgressDialogSignal(QStringLiteral("数据发送失败"));
        // Compared without waiting, so the title must already be set when the emit returns.
        QCOMPARE(open->progressDialog()->windowTitle(), QStringLiteral("数据发送失败"));
        QVERIFY(open->close());
        QTRY_VERIFY(window.findChildren<MaterialMatrixProcessWidget *>().isEmpty());
        // With no page left to inspect, this step passes by not crashing.
        emit window.connectPanel()->sendProgressDialogSignal(QStringLiteral("发送激光数据"));
    }
};

VELTRANE_TEST(TestMaterialTestMenu)
#include "tst_MaterialTestMenu.moc"
