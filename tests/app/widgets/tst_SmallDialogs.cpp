/*
 * Drives each small dialog as a user would, through child widgets looked up by object name, and
 * then checks signals, results and visibility. Those names are therefore part of what the tests
 * rely on: renaming a child makes findChild() return null. Each test builds its own dialog, so
 * their order does not matter. Where exec() blocks, the click that ends it is queued beforehand.
 */
#include "GeneralWidget/DisclaimerDialog.h"
#include "GeneralWidget/GeneralSettingWidget.h"
#include "GeneralWidget/GeneralTitleWidget.h"
#include "GeneralWidget/ImagePreviewWindow.h"
#include "GeneralWidget/LaserProgressDialog.h"
#include "GeneralWidget/MessageboxDialog.h"
#include "GeneralWidget/VxProcessBar.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include "TestWait.h"
#include <QTimer>

#include "TestRegistry.h"

// The one-line dialog, the title bar and the progress, busy, message,
// disclaimer and preview dialogs.
class TestSmallDialogs : public QObject
{
    Q_OBJECT
private:
    // QIcon has no comparison operator, so icons are compared by their pixels. Both sides go
    // through this function and are drawn at the same size.
    static QImage iconImage(const QIcon &icon) { return icon.pixmap(16, 16).toImage(); }
    static QImage resourceImage(const char *path) { return iconImage(QIcon(QLatin1String(path))); }

private slots:
    void oneLineDialogSendsOnlyOnOk_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("sent");
        QTest::newRow("enter") << "enter" << 1;
        QTest::newRow("ok") << "ok" << 1;
        QTest::newRow("cancel") << "cancel" << 0;
        QTest::newRow("close") << "close" << 0;
    }
    void oneLineDialogSendsOnlyOnOk()
    {
        QFETCH(QString, how);
        QFETCH(int, sent);
        GeneralSettingWidget dialog(QStringLiteral("设置对象名称"), QStringLiteral("对象名称"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("设置对象名称"));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("对象名称"));
        auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        QSignalSpy content(&dialog, &GeneralSettingWidget::sendContent);
        dialog.show();
        dialog.setContent(QStringLiteral("old"));
        // The preset is selected as a whole, so that typing replaces it.
        QCOMPARE(edit->selectedText(), QStringLiteral("old"));
        // Entered on all four paths, so cancel and close show that an edited name is dropped. The
        // spaces around it must arrive untouched.
        edit->setText(QStringLiteral(" new name "));
        if (how == QLatin1String("enter"))
            QTest::keyClick(edit, Qt::Key_Return);
        else if (how == QLatin1String("ok"))
            dialog.findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
        else if (how == QLatin1String("cancel"))
            dialog.findChild<QPushButton *>(QStringLiteral("CancelBtn"))->click();
        else
            dialog.close();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(content.size(), sent);
        // The spy is empty for the rows that send nothing, and at(0) needs an entry.
        if (sent)
            QCOMPARE(content.at(0).at(0).toString(), QStringLiteral(" new name "));
    }

    void oneLineDialogEmptyPresetSelectsNothing()
    {
        GeneralSettingWidget dialog(QStringLiteral("t"), QStringLiteral("p"));
        // With no text there is nothing to select, so the edit must report no selection.
        dialog.setContent(QString());
        QVERIFY(!dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->hasSelectedText());
    }

    void titleBarMaximisesAndRestores()
    {
        QMainWindow window;
        auto *bar = new GeneralTitleWidget(&window);
        // The main window takes ownership of the bar, which is why it is created without a
        // matching delete.
        window.setMenuWidget(bar);
        window.setGeometry(100, 100, 500, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Read after the window is exposed, so it holds the place the window system really gave
        // it; restoring must return to exactly this.
        const QRect normal = window.geometry();
        auto *maxi = bar->findChild<QPushButton *>(QStringLiteral("MaxiBtn"));
        QCOMPARE(iconImage(maxi->icon()), resourceImage(":/image/Title/w_recoveryWidget.png"));
        maxi->click();
        // The window system may change the state later than the click, so this waits rather than
        // checking once.
        QTRY_VERIFY(window.isMaximized());
        QCOMPARE(iconImage(maxi->icon()), resourceImage(":/image/Title/w_recoveryWidget.png"));
        maxi->click();
        QTRY_VERIFY(!window.isMaximized());
        QTRY_COMPARE(window.geometry(), normal);
        // A normal window offers to maximise.
        QCOMPARE(iconImage(maxi->icon()), resourceImage(":/image/Title/w_maximization.png"));

        // A double click on an empty part of the bar maximises again.
        QTest::mouseDClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 5));
        QTRY_VERIFY(window.isMaximized());

        bar->findChild<QPushButton *>(QStringLiteral("CloseBtn"))->click();
        QVERIFY(!window.isVisible());
    }

    void titleBarWithoutAWindowDoesNothing()
    {
        // The bar is its own top-level window here. Buttons that acted on whatever window()
        // returns would maximise or close the bar itself, which the last two checks would catch.
        GeneralTitleWidget bar;
        bar.show();
        bar.findChild<QPushButton *>(QStringLiteral("MaxiBtn"))->click();
        bar.findChild<QPushButton *>(QStringLiteral("CloseBtn"))->click();
        QVERIFY(!bar.isMaximized());
        QVERIFY(bar.isVisible());
    }

    // Closing the window or pressing Escape asks the owner to cancel; the
    // dialog stays until the owner has stopped the work and hides it.
    void progressDialogStaysOpenOnClose_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("window closed") << false;
        QTest::newRow("Escape") << true;
    }
    void progressDialogStaysOpenOnClose()
    {
        QFETCH(bool, escape);
        LaserProgressDialog dialog;
        QSignalSpy cancel(&dialog, &LaserProgressDialog::cancelRequested);
        dialog.showWithTitle(QStringLiteral("生成激光数据"), true);
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            QVERIFY(!dialog.close());
        QVERIFY(dialog.isVisible());
        // One request per attempt: an Escape that also went through the close path must not ask
        // twice.
        QCOMPARE(cancel.size(), 1);

        // Moves the text off its starting value, so that the 0% read after the next
        // showWithTitle() proves the reset.
        dialog.setPercentText(QStringLiteral("42%"));
        dialog.hideAndReset();
        QVERIFY(!dialog.isVisible());
        dialog.showWithTitle(QStringLiteral("正在提取轮廓"), false);
        QCOMPARE(dialog.percentText(), QStringLiteral("0%"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("正在提取轮廓"));
        dialog.hideAndReset();
    }

    void spinnerTurnsAndScales()
    {
        VxProcessBar spinner;
        QList<double> angles;
        for (int i = 0; i < 73; ++i) {
            // Stored before the step, so entry i is 5 * i degrees: entry 71 is 355, and entry 72
            // would be 360 and wraps to 0.
            angles << spinner.angle();
            spinner.updaterRotation();
        }
        QCOMPARE(angles.first(), 0.0);
        QCOMPARE(angles.at(1), 5.0);
        QCOMPARE(angles.at(71), 355.0);
        QCOMPARE(angles.at(72), 0.0);
        // QCOMPARE allows doubles a small relative error, so the scale need not be bit for bit
        // 0.3.
        QCOMPARE(VxProcessBar::drawingScale(QSize(100, 60)), 0.3);

        // The ring is drawn in blue somewhere inside the widget.
        spinner.resize(100, 100);
        QImage image(spinner.size(), QImage::Format_ARGB32);
        // A new QImage has undefined contents, and the count below relies on untouched pixels
        // having alpha 0.
        image.fill(Qt::transparent);
        spinner.render(&image);
        int painted = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                painted += qAlpha(image.pixel(x, y)) > 0;
        QVERIFY(painted > 200);
    }

    void messageBoxModes()
    {
        MessageboxDialog box(nullptr, 0, 1);
        auto *confirm = box.findChild<QPushButton *>(QStringLiteral("ConfirmBtn"));
        auto *close = box.findChild<QPushButton *>(QStringLiteral("CloseBtn"));
        QCOMPARE(box.windowTitle(), QStringLiteral("Veltrane"));
        // Fires only once exec() runs the event loop, so the checks in between still see the open
        // box.
        QTimer::singleShot(0, confirm, &QPushButton::click);
        // Shown first because isVisible() is false for the children of a hidden window, which
        // would make the check on the close button meaningless.
        box.show();
        QCOMPARE(confirm->text(), QStringLiteral("确定"));
        QVERIFY(!close->isVisible());
        QCOMPARE(box.exec(), 1);

        MessageboxDialog twoButtons;
        QCOMPARE(twoButtons.findChild<QPushButton *>(QStringLiteral("CloseBtn"))->text(), QStringLiteral("取消"));
        QTimer::singleShot(0, twoButtons.findChild<QPushButton *>(QStringLiteral("CloseBtn")), &QPushButton::click);
        // The confirm button ends exec() with 1 and the close button with 2.
        QCOMPARE(twoButtons.exec(), 2);
    }

    void enterRefusesTheDisclaimer()
    {
        DisclaimerDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // A dialog's result starts as Rejected, so it is the closing that shows the key was acted
        // on.
        QVERIFY(!dialog.isVisible());
        // The same dialog is opened again, so accepting must also replace the earlier refusal.
        dialog.show();
        dialog.agreeButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void previewScalesAndTracksTheCamera()
    {
        ImagePreviewWindow window;
        QSignalSpy open(&window, &ImagePreviewWindow::openCamera);
        window.imageLabel()->setFixedSize(320, 240);
        QImage frame(1280, 720, QImage::Format_RGB32);
        frame.fill(Qt::red);
        window.setImage(frame);
        // The picture keeps its proportions: the width allows 320 / 1280 = 0.25 and the height 240
        // / 720 = 0.33, so the smaller wins and 720 becomes 180.
        QCOMPARE(window.imageLabel()->pixmap().size(), QSize(320, 180));
        window.openCameraButton()->click();
        QCOMPARE(open.size(), 1);
        // The owner reports the camera's state through this call; the button is off while the
        // camera is open and usable again afterwards.
        window.setCameraOpened(true);
        QVERIFY(!window.openCameraButton()->isEnabled());
        window.setCameraOpened(false);
        QVERIFY(window.openCameraButton()->isEnabled());
    }
};

VELTRANE_TEST(TestSmallDialogs)
#include "tst_SmallDialogs.moc"
