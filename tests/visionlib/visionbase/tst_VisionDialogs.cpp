/*
 * Drives real widgets with simulated clicks and checks the message dialog, the prompt functions
 * and the custom title bar by their text, icons and pixels. Prompt tests keep a
 * VisionPrompt::Answers object alive around the call; its callbacks get the dialog or the file
 * request, so the prompt is settled inside the call and the test goes on with the answer. Title
 * bar tests build a TitledWindow and wait until it is exposed before they click or grab. Children
 * are looked up by object name, so these names are part of what the tests rely on.
 */
#include "widgets/GeneralTitleWidget.h"
#include "widgets/MessageDialog.h"
#include "widgets/VisionPrompt.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include "TestWait.h"
#include <QVBoxLayout>

#include "TestRegistry.h"

namespace {
// Rendering at one fixed size and converting to one pixel format makes two icons comparable with
// ==, whatever format they were loaded in.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Goes through iconImage as well, so the expected picture is scaled and converted exactly like the
// one taken from a button.
QImage resourceIcon(const char *name)
{
    return iconImage(QIcon(QStringLiteral(":/image/icon_sources/") + QLatin1String(name)));
}

// Set VISION_GRAB_DIR to keep the pictures of the dialogs for a look.
void keepGrab(const QImage &image, const QString &name)
{
    // An unset variable reads as an empty string, so a normal run writes nothing. The folder has
    // to exist already, because saving an image does not create it.
    const QString folder = qEnvironmentVariable("VISION_GRAB_DIR");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// A frameless window with the title bar on top, as the vision window builds it.
struct TitledWindow
{
    // The window owns the bar and its layout as children, so bar stays valid exactly as long as
    // this struct and is not deleted separately.
    QWidget window;
    GeneralTitleWidget *bar;

    explicit TitledWindow(const QString &title = QString())
    {
        // Set before the bar exists and before it filters events, so the bar gets no change event
        // for this first title; titleFollowsTheWindow depends on that order.
        window.setWindowTitle(title);
        window.setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        bar = new GeneralTitleWidget(&window);
        layout->addWidget(bar);
        // The stretch takes the height left over, which keeps the bar at the top edge at its own
        // height.
        layout->addStretch();
        // From here on the bar sees the window's events, such as title and state changes, before
        // the window handles them.
        window.installEventFilter(bar);
        window.resize(640, 400);
    }
    // The name must match the child's object name exactly: findChild gives null otherwise, and the
    // tests use the result directly.
    QPushButton *button(const char *name) { return bar->findChild<QPushButton *>(QLatin1String(name)); }
    QLabel *title() { return bar->findChild<QLabel *>(QStringLiteral("titleLabel")); }
};
} // namespace

class TestVisionDialogs : public QObject
{
    Q_OBJECT
private slots:
    void messageButtons_data()
    {
        QTest::addColumn<bool>("withCancel");
        QTest::addColumn<QString>("press"); // confirmBtn, closeBtn or "" for the window's close
        QTest::addColumn<bool>("confirmed");

        QTest::newRow("confirm only") << false << "confirmBtn" << true;
        QTest::newRow("confirm only, window closed") << false << "" << false;
        QTest::newRow("with cancel, confirm") << true << "confirmBtn" << true;
        QTest::newRow("with cancel, cancel") << true << "closeBtn" << false;
    }

    void messageButtons()
    {
        QFETCH(bool, withCancel);
        QFETCH(QString, press);
        QFETCH(bool, confirmed);

        MessageDialog dialog(nullptr, withCancel, QStringLiteral("模板保存成功"));
        // The spy has to be connected before the press, since it records only signals sent after
        // its creation.
        QSignalSpy confirm(&dialog, &MessageDialog::confirmBtnClicked);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *confirmBtn = dialog.findChild<QPushButton *>(QStringLiteral("confirmBtn"));
        auto *closeBtn = dialog.findChild<QPushButton *>(QStringLiteral("closeBtn"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("提示"));
        QCOMPARE(confirmBtn->text(), QStringLiteral("确认"));
        QVERIFY(confirmBtn->isVisible());
        // Without cancel the button still exists but is hidden. isVisible is also false while the
        // dialog itself is hidden, so this check must follow show().
        QCOMPARE(closeBtn->isVisible(), withCancel);
        if (withCancel)
            QCOMPARE(closeBtn->text(), QStringLiteral("取消"));

        if (press.isEmpty())
            dialog.close();
        else
            QTest::mouseClick(dialog.findChild<QPushButton *>(press), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(confirm.count(), confirmed ? 1 : 0);
        // Confirming does not accept the dialog: the result is Rejected in all four rows, and only
        // confirmBtnClicked tells the two outcomes apart.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void grabOfShownMessage()
    {
        const QString text = QStringLiteral("标定失败，请检查标定图像");
        QImage grab;
        QString shown;
        QSize size;
        QRect textArea;
        // Whatever is checked later is copied into locals here, as the test has no dialog to ask
        // once message() has returned.
        VisionPrompt::Answers answers([&](QDialog *dialog) {
            dialog->show();
            // QVERIFY cannot be used in a lambda that returns int, because it expands to a plain
            // return. Leaving early keeps shown empty, so the text comparison below fails instead.
            if (!QTest::qWaitForWindowExposed(dialog))
                return -1;
            auto *tip = dialog->findChild<QLabel *>(QStringLiteral("tipLabel"));
            shown = tip->text();
            // Maps the label into the dialog's coordinates, which are also the pixel coordinates
            // of the grab as long as both have the same size.
            textArea = QRect(tip->mapTo(dialog, QPoint(0, 0)), tip->size());
            size = dialog->size();
            grab = dialog->grab().toImage();
            dialog->close();
            return int(dialog->result());
        });
        // A cancel button is offered but the dialog is just closed, which must count as not
        // confirmed.
        QVERIFY(!VisionPrompt::message(nullptr, text, true));
        keepGrab(grab, QStringLiteral("MessageDialog"));
        QCOMPARE(shown, text);
        QCOMPARE(grab.size(), size);
        QCOMPARE(size, QSize(443, 186));
        // White background with dark text in the middle.
        QCOMPARE(grab.pixelColor(5, 5), QColor(Qt::white));
        // Counts label pixels with a grey value under 100. QRect's bottom() and right() are the
        // last row and column inside, so top 10 and height 20 give rows 10 to 29, hence the <= in
        // the loops. More than 50 such pixels show that text was painted, without depending on
        // exact glyph shapes.
        int darkPixels = 0;
        for (int y = textArea.top(); y <= textArea.bottom(); ++y)
            for (int x = textArea.left(); x <= textArea.right(); ++x)
                darkPixels += qGray(grab.pixel(x, y)) < 100 ? 1 : 0;
        QVERIFY2(darkPixels > 50, qPrintable(QString::number(darkPixels)));
    }

    // A message asked for inside a slot (the way the library's windows do)
    // is answered through the seam; nothing waits on a modal loop.
    void seamAnswersPromptsRaisedInSlots_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("confirm") << "confirmBtn" << true;
        QTest::newRow("cancel") << "closeBtn" << false;
    }

    void seamAnswersPromptsRaisedInSlots()
    {
        QFETCH(QString, press);
        QFETCH(bool, confirmed);

        QWidget window;
        auto *save = new QPushButton(QStringLiteral("保存"), &window);
        QStringList asked;
        // click() works on a button that is not on screen, so this callback neither shows the
        // dialog nor waits for exposure.
        VisionPrompt::Answers answers([&](QDialog *dialog) {
            asked << dialog->findChild<QLabel *>(QStringLiteral("tipLabel"))->text();
            dialog->findChild<QPushButton *>(press)->click();
            return int(dialog->result());
        });
        // Starts as the opposite of the expected answer, so the test also fails if the slot never
        // runs: the confirm row starts at false and expects true.
        bool answer = !confirmed;
        connect(save, &QPushButton::clicked, &window,
                [&] { answer = VisionPrompt::message(&window, QStringLiteral("图片已保存"), true); });
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(asked, QStringList{QStringLiteral("图片已保存")});
        QCOMPARE(answer, confirmed);
        // The dialog does not pile up under its parent.
        QTRY_COMPARE(window.findChildren<MessageDialog *>().size(), 0);
    }

    void seamAnswersFileDialogsAndBoxes()
    {
        QList<VisionPrompt::FileRequest> requests;
        QStringList boxes;
        // The first callback serves dialogs and boxes, the second serves file requests. The single
        // title expected in boxes at the end proves that file requests do not reach the first one.
        VisionPrompt::Answers answers(
            [&](QDialog *dialog) {
                boxes << dialog->windowTitle();
                return 0;
            },
            [&](const VisionPrompt::FileRequest &request) {
                requests << request;
                // Save requests get a path and others an empty string, which is also what a
                // cancelled Qt file dialog returns. No file is touched.
                return request.kind == VisionPrompt::FileKind::Save ? QStringLiteral("/tmp/model.zpr") : QString();
            });
        QCOMPARE(VisionPrompt::saveFileName(nullptr, QStringLiteral("保存模板"), QStringLiteral("/data"),
                                            QStringLiteral("*.zpr")),
                 QStringLiteral("/tmp/model.zpr"));
        QCOMPARE(VisionPrompt::openFileName(nullptr, QStringLiteral("读取模板"), QStringLiteral("/data")), QString());
        VisionPrompt::box(nullptr, QMessageBox::Warning, QStringLiteral("提示"), QStringLiteral("未找到模板"));
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests[0].caption, QStringLiteral("保存模板"));
        QCOMPARE(requests[0].filter, QStringLiteral("*.zpr"));
        QCOMPARE(requests[1].kind, VisionPrompt::FileKind::Open);
        QCOMPARE(boxes, QStringList{QStringLiteral("提示")});
    }

    void doubleClickTogglesMaximised()
    {
        TitledWindow titled;
        titled.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&titled.window));
        QPushButton *maxi = titled.button("MaxiBtn");
        QCOMPARE(iconImage(maxi->icon()), resourceIcon("maximization.png"));

        // The bar is 30 pixels high, so y = 15 hits its middle row. The state change may arrive
        // later from the window system, hence the retrying check.
        QTest::mouseDClick(titled.bar, Qt::LeftButton, {}, QPoint(200, 15));
        QTRY_VERIFY(titled.window.isMaximized());
        // Icon and property are compared without a retry, so the bar must have switched both by
        // the time the window reports itself maximised. They describe what the button will do
        // next, not the current state.
        QCOMPARE(iconImage(maxi->icon()), resourceIcon("recoveryWidget.png"));
        QCOMPARE(maxi->property("maximizeProperty").toString(), QStringLiteral("restore"));
        keepGrab(titled.bar->grab().toImage(), QStringLiteral("TitleBarMaximised"));

        QTest::mouseDClick(titled.bar, Qt::LeftButton, {}, QPoint(200, 15));
        QTRY_VERIFY(!titled.window.isMaximized());
        QCOMPARE(iconImage(maxi->icon()), resourceIcon("maximization.png"));
        QCOMPARE(maxi->property("maximizeProperty").toString(), QStringLiteral("maximize"));
    }

    void titleFollowsTheWindow()
    {
        // A title set before the bar was watching shows once the window does.
        TitledWindow titled(QStringLiteral("视觉标定"));
        titled.bar->hideIcon();
        titled.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&titled.window));
        QCOMPARE(titled.title()->text(), QStringLiteral("视觉标定"));
        titled.window.setWindowTitle(QStringLiteral("视觉定位"));
        // setWindowTitle delivers its change event directly, so the label must be right at once
        // and no retry is needed.
        QCOMPARE(titled.title()->text(), QStringLiteral("视觉定位"));
        QCOMPARE(titled.bar->height(), 30);
        // The style sheet paints the bar blue with white title text.
        const QImage bar = titled.bar->grab().toImage();
        // The sampled centre must be bare background: a title long enough to reach the middle of
        // the bar would break this exact colour match.
        QCOMPARE(bar.pixelColor(bar.width() / 2, bar.height() / 2), QColor(0x15, 0x8c, 0xc5));
        keepGrab(bar, QStringLiteral("TitleBar"));

        QTest::mouseClick(titled.button("CloseBtn"), Qt::LeftButton);
        QVERIFY(!titled.window.isVisible());
    }
};

VELTRANE_TEST(TestVisionDialogs)
#include "tst_VisionDialogs.moc"
