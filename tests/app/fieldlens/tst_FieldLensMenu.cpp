/*
 * Checks how the main window opens the correction page from two of its actions and what it does
 * with it afterwards. One action shows a lasting page that follows the active lens and the
 * window's signals; the other opens a modal dialog while a page without a parent stays hidden and
 * answers the camera's write request. The tests reach both ends by emitting signals themselves.
 * Parameters, link settings and the active lens have to be in place before the window or the page
 * is made.
 */
#include "FieldLensFixture.h"

#include "Device/ConnectDevicesWidget.h"
#include "Device/DeviceState.h"
#include "DeviceInfo/AreaMirrorCorrect.h"
#include "GeneralWidget/Prompt.h"
#include "TolvicWidget.h"
#include "CorrectionCoefficients.h"
#include "Device/ComNetwork.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMetaMethod>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {

// Searches all widgets of the application, so hidden pages and pages without a parent are found as
// well.
QList<AreaMirrorCorrect *> pages()
{
    QList<AreaMirrorCorrect *> found;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *page = qobject_cast<AreaMirrorCorrect *>(widget))
            found << page;
    }
    return found;
}

} // namespace

// The main window's two roads to the correction page.
class TestFieldLensMenu : public QObject
{
    Q_OBJECT
private slots:
    void init() { lens().reset(); }

    void correctionActionOpensTheActiveLens()
    {
        FieldLens::setParams({{"$FUN0", "64"}, {"$CF00", "0"}});
        // With "fm" at 1 the second lens is active, so the page must open at index 1 with
        // rdScanMirror1 chosen.
        DeviceStatusMap.insert("fm", 1);
        {
            // The window's own link reaches the simulator.
            QSettings file(TolvicWidget::systemSettingsPath(), QSettings::IniFormat);
            file.setValue("Link/TelnetPort", lens().exchange.simulator.telnetPort());
            file.setValue("Link/CommandSerialPort", "/nonexistent/command");
            file.setValue("Link/DataSerialPort", "/nonexistent/data");
        }
        TolvicWidget window;
        window.findChild<QAction *>("actioncorrection")->trigger();
        auto *page = window.findChild<AreaMirrorCorrect *>();
        QVERIFY(page);
        QVERIFY(page->isVisible());
        QCOMPARE(page->windowModality(), Qt::NonModal);
        QCOMPARE(page->findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 1);
        QVERIFY(page->findChild<QRadioButton *>("rdScanMirror1")->isChecked());

        // The circles need the controller.
        QVERIFY(lens().connect());
        page->findChild<QPushButton *>("CircleBtn")->click();
        QCOMPARE(lens().panel.circles.size(), 1);
        // The fixture's link is closed before the window connects to the same simulator with its
        // own.
        lens().exchange.link->DestroyTelnet();

        // Switching visual correction off has the window reset the second
        // lens's coefficients on its own link.
        QSignalSpy opened(&lens().exchange.simulator, &ControllerSimulator::telnetChannelOpened);
        window.comNetwork()->connectTelnet(QHostAddress(QHostAddress::LocalHost));
        QVERIFY(opened.wait(5000));
        QTRY_VERIFY(window.comNetwork()->isTelnetConnected());
        emit page->resetCorXYCoefficient();
        const QStringList reset = CorrectionCoefficients::resetLines(true);
        // Waiting for the last reset line suffices to show the batch arrived. It is trimmed
        // because the simulator keeps lines without their ending.
        QTRY_VERIFY(lens().exchange.simulator.commandLines().contains(reset.last().trimmed().toUtf8()));
        window.comNetwork()->DestroyTelnet();

        // The window's visual-correction change shows on the page.
        CommonApi::GlobaDevParam.insert("$CF00", "4");
        emit window.updateVisCorSymbol();
        QVERIFY(page->findChild<QCheckBox *>("checkBox_VisualCorrection")->isChecked());
        // A refresh from the connection panel shows the active lens again.
        DeviceStatusMap.insert("fm", 0);
        emit window.connectPanel()->updateMirrorCorrectWidget();
        QCOMPARE(page->findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 0);

        // The guard turns null when the page is deleted; the plain pointer must not be used after
        // close().
        const QPointer<AreaMirrorCorrect> guard(page);
        page->close();
        QTRY_VERIFY(!guard);
    }

    void offsetDialogKeepsAHiddenPage()
    {
        TolvicWidget window;
        QList<AreaMirrorCorrect *> during;
        // Starts as true so that the check below fails if the dialog handler never ran.
        bool visible = true;
        QStringList asked;
        // Must be set up before trigger(), which returns only once the modal dialog has closed.
        // For the same reason the handler may capture locals by reference, and it has to end with
        // reject().
        answerNextModal("QDialog", [&](QWidget *dialog) {
            during = pages();
            visible = !during.isEmpty() && during.first()->isVisible();
            Prompt::Answers answers({});
            // The write request reaches the hidden page.
            emit lens().camera.SendWriteCPSignal();
            for (const Prompt::Request &request : answers.requests())
                asked << request.text;
            static_cast<QDialog *>(dialog)->reject();
        });
        window.findChild<QAction *>("actionCorrectingDeviations")->trigger();
        QCOMPARE(during.size(), 1);
        QVERIFY(!visible);
        // Without a parent the page is not deleted along with the window, so the test waits at the
        // end for it to go by itself.
        QCOMPARE(during.first()->parent(), nullptr);
        QCOMPARE(asked, QStringList{"设备连接已断开，矫正参数保存失败，确认设备已连接再进行矫正!"});
        // Afterwards it no longer answers, and goes.
        {
            Prompt::Answers answers({});
            emit lens().camera.SendWriteCPSignal();
            QVERIFY(answers.requests().isEmpty());
        }
        QTRY_VERIFY_WITH_TIMEOUT(pages().isEmpty(), 10000);
    }
};

VELTRANE_TEST(TestFieldLensMenu)
#include "tst_FieldLensMenu.moc"
