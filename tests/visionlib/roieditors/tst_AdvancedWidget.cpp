/*
 * Drives the threshold dialog as an operator would, by keys, slider, radio buttons and the OK and
 * cancel buttons, and checks what it sends out. A Fixture holds one dialog and records its
 * previews and results, so a case acts on the controls and then compares those lists with the
 * threshold in force. Functions ending in _data fill a table, and Qt Test runs the function of the
 * same name once per row. The picture is a small ramp with known gray values, which lets the
 * expected white counts be worked out by hand.
 */
#include "widgets/AdvancedWidget.h"
#include "widgets/VisionPrompt.h"

#include <QDialog>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QLabel>
#include "TestWait.h"

#include "KeepPicture.h"
#include "OperatorKeys.h"
#include "TestRegistry.h"

namespace {
// Gray ramp 0, 1, 2, ... 15 in all three planes.
cv::Mat rampPicture()
{
    cv::Mat gray(4, 4, CV_8UC1);
    // Row is i / 4 and column i % 4, so i = 7 lands in row 1, column 3. Each value from 0 to 15
    // occurs exactly once, and a threshold t within the ramp leaves 15 - t pixels above it.
    for (int i = 0; i < 16; ++i)
        gray.at<uchar>(i / 4, i % 4) = uchar(i);
    cv::Mat colour;
    cv::merge(std::vector<cv::Mat>{gray, gray, gray}, colour);
    return colour;
}

// The dialog with its controls and everything it has sent.
struct Fixture
{
    // The connections below capture this, so a Fixture must stay where it was built; a copy or
    // move would leave them writing to the old lists. Signals sent while the dialog is being
    // constructed come before the connections and are not recorded.
    AdvancedWidget widget;
    QList<cv::Mat> previews;
    QList<QList<int>> results;

    explicit Fixture(const cv::Mat &image, int channel = 0, int threshold = 128)
        : widget(nullptr, image, channel, threshold)
    {
        // Copying a cv::Mat shares its pixels. The clone keeps each preview as it was when sent,
        // even if the sender reuses its buffer for the next one.
        QObject::connect(&widget, &AdvancedWidget::ReturnShowMat, &widget,
                         [this](const cv::Mat &mat) { previews.append(mat.clone()); });
        // The three arguments become one list of ints, so {1, 4, 40} means confirmed, channel 4,
        // threshold 40, and a whole result compares in one step.
        QObject::connect(&widget, &AdvancedWidget::ReturnResult, &widget,
                         [this](bool symbol, int c, int t) { results.append({int(symbol), c, t}); });
    }
    // These lookups go by object name and give null when no such child exists, so renaming a
    // control in the dialog breaks the cases that use it.
    QSlider *slider() { return widget.findChild<QSlider *>(QStringLiteral("graySlider")); }
    QLineEdit *field() { return widget.findChild<QLineEdit *>(QStringLiteral("lineEdit_gray")); }
    QPushButton *button(const char *name) { return widget.findChild<QPushButton *>(QLatin1String(name)); }
};
} // namespace

class TestAdvancedWidget : public QObject
{
    Q_OBJECT
private slots:
    // The threshold typed with keys and confirmed with Return: taken as
    // typed, or refused in a message naming it and its range, the threshold
    // in force kept (no longer cut to 255 or put back silently).
    void typedThreshold_data()
    {
        // The threshold column is the value in force after Return. Refused rows expect 77, the
        // value the dialog starts with, and an empty refusal means that no message may appear.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<QString>("refusal");
        const QString range = QStringLiteral("0 … 255");
        // Full-width digits must be read as the number 200. The field shows them as typed until
        // Return, then the plain digits "200".
        QTest::newRow("Chinese") << QStringLiteral("２００") << 200 << QString();
        QTest::newRow("low end") << "0" << 0 << QString();
        QTest::newRow("high end") << "255" << 255 << QString();
        QTest::newRow("beyond") << "300" << 77 << QStringLiteral("二值化阈值：“300”不在允许范围 %1 内").arg(range);
        QTest::newRow("negative") << "-1" << 77 << QStringLiteral("二值化阈值：“-1”不在允许范围 %1 内").arg(range);
        QTest::newRow("fraction") << "12.5" << 77
                                  << QStringLiteral("二值化阈值：“12.5”必须是整数（允许范围 %1）").arg(range);
        QTest::newRow("empty") << "" << 77 << QStringLiteral("二值化阈值：未填写数值（允许范围 %1）").arg(range);
        QTest::newRow("not a number") << "abc" << 77
                                      << QStringLiteral("二值化阈值：“abc”不是数字（允许范围 %1）").arg(range);
    }
    void typedThreshold()
    {
        QFETCH(QString, typed);
        QFETCH(int, threshold);
        QFETCH(QString, refusal);
        QStringList messages;
        // Answers the message dialog in the operator's place and notes its text. If the label is
        // missing, a marker is noted instead, so the comparison fails with a readable text rather
        // than a crash on null.
        const VisionPrompt::Answers answers([&messages](QDialog *dialog) {
            auto *label = dialog->findChild<QLabel *>(QStringLiteral("tipLabel"));
            messages << (label ? label->text() : QStringLiteral("<no tipLabel>"));
            return int(QDialog::Rejected);
        });
        Fixture f(rampPicture(), 0, 77);
        QCOMPARE(f.field()->text(), QStringLiteral("77"));
        // The field is emptied by keys first, so the "empty" row, which types nothing more, still
        // goes through a real edit.
        f.field()->selectAll();
        QTest::keyClick(f.field(), Qt::Key_Backspace);
        typeAsOperator(f.field(), typed);
        QCOMPARE(f.field()->text(), typed);
        // Typing alone must not change the threshold; it takes effect only with the Return below.
        QCOMPARE(f.widget.threshold(), 77);
        QTest::keyClick(f.field(), Qt::Key_Return);
        // Comparing the whole list also catches a message shown twice, or one shown for an
        // accepted value.
        QCOMPARE(messages, refusal.isEmpty() ? QStringList() : QStringList {refusal});
        QCOMPARE(f.widget.threshold(), threshold);
        QCOMPARE(f.slider()->value(), threshold);
        QCOMPARE(f.field()->text(), QString::number(threshold));
        // OK hands on the threshold in force.
        QTest::mouseClick(f.button("OKBtn"), Qt::LeftButton);
        QCOMPARE(f.results, (QList<QList<int>> {{1, 0, threshold}}));
    }

    // A refused text typed and not confirmed stops OK: nothing is handed on.
    void okWithARefusedText()
    {
        QStringList messages;
        const VisionPrompt::Answers answers([&messages](QDialog *) {
            messages << QStringLiteral("refused");
            return int(QDialog::Rejected);
        });
        Fixture f(rampPicture(), 0, 77);
        f.field()->selectAll();
        // The selected 77 is replaced by the first key. 256 is the smallest whole number above the
        // range, and with no Return the click on OK is what has to check it.
        QTest::keyClicks(f.field(), QStringLiteral("256"));
        QTest::mouseClick(f.button("OKBtn"), Qt::LeftButton);
        QCOMPARE(messages, QStringList {QStringLiteral("refused")});
        QVERIFY(f.results.isEmpty());
        QCOMPARE(f.widget.threshold(), 77);
    }

    void dragPreviewsOnRelease()
    {
        Fixture f(rampPicture());
        // Drops previews received so far, so the counts below belong to the drag alone.
        f.previews.clear();
        // Puts the slider in its dragging state without a mouse. While it is down, the field
        // follows the values 10 and 12, but the threshold stays at 128 and no preview is sent.
        f.slider()->setSliderDown(true);
        f.slider()->setValue(10);
        f.slider()->setValue(12);
        QCOMPARE(f.field()->text(), QStringLiteral("12"));
        QVERIFY(f.previews.isEmpty());
        QCOMPARE(f.widget.threshold(), 128);
        // Letting go sends one preview for the whole drag, made with the last value.
        f.slider()->setSliderDown(false);
        QCOMPARE(f.previews.size(), 1);
        QCOMPARE(f.widget.threshold(), 12);
        // Ramp values 13, 14 and 15 lie above 12.
        QCOMPARE(cv::countNonZero(f.previews.last()), 3);

        // A keyboard step previews at once.
        f.previews.clear();
        f.slider()->setFocus();
        // The slider is not held down here, so one step from 12 to 13 takes effect without waiting
        // for a release.
        QTest::keyClick(f.slider(), Qt::Key_Right);
        QCOMPARE(f.previews.size(), 1);
        QCOMPARE(f.widget.threshold(), 13);
    }

    void previewThresholds_data()
    {
        QTest::addColumn<int>("threshold");
        QTest::addColumn<int>("white");
        QTest::newRow("255 all black") << 255 << 0;
        QTest::newRow("0 whitens all above 0") << 0 << 15;
        // Only values above the threshold turn white: with 7, the values 8 to 15 give 8 white
        // pixels and 7 itself stays black.
        QTest::newRow("equal stays black") << 7 << 8;
    }
    void previewThresholds()
    {
        QFETCH(int, threshold);
        QFETCH(int, white);
        // Channel 5 is V, the largest of the three colour values. The ramp has equal planes, so V
        // is the ramp itself and the counts hold.
        Fixture f(rampPicture(), 5, threshold);
        // Asks for a preview explicitly, as one sent during construction would have been missed by
        // the fixture.
        f.widget.updatePreview();
        QVERIFY(!f.previews.isEmpty());
        const cv::Mat preview = f.previews.last();
        QCOMPARE(preview.type(), CV_8UC1);
        QCOMPARE(cv::countNonZero(preview), white);
        // The same count for exactly 255 shows that the preview holds no values in between.
        QCOMPARE(cv::countNonZero(preview == 255), white);
    }

    void outcomes_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QList<int>>("result");
        // Cancel sends zeros for channel and threshold too, not the values chosen before it.
        QTest::newRow("cancel after changes") << "CancleBtn" << QList<int>{0, 0, 0};
        QTest::newRow("ok") << "OKBtn" << QList<int>{1, 4, 40};
    }
    void outcomes()
    {
        QFETCH(QString, buttonName);
        QFETCH(QList<int>, result);
        Fixture f(rampPicture(), 0, 128);
        // Without showing the dialog first, the closing check on visibility would pass even if the
        // button did not close it.
        f.widget.show();
        QTest::mouseClick(f.widget.findChild<QRadioButton *>(QStringLiteral("SaturationRBtn")), Qt::LeftButton);
        f.slider()->setValue(40);
        QTest::mouseClick(f.button(qPrintable(buttonName)), Qt::LeftButton);
        QCOMPARE(f.results, QList<QList<int>>{result});
        QVERIFY(!f.widget.isVisible());
    }

    // The help icon beside the threshold carries the channel help and lights
    // up while hovered.
    void thresholdHelp()
    {
        Fixture f(rampPicture(), 0, 128);
        f.widget.show();
        auto *tip = f.widget.findChild<QLabel *>(QStringLiteral("label_BinaryThreshold"));
        QVERIFY(tip);
        QVERIFY(tip->toolTip().startsWith(QStringLiteral("【通道选择说明】\n1. R通道")));
        QVERIFY(tip->toolTip().contains(QStringLiteral("\n\n【二值化阈值作用】")));
        const QImage idle = tip->pixmap().toImage();
        QVERIFY(!idle.isNull());
        QEvent enter(QEvent::Enter);
        // sendEvent delivers before it returns, so the changed icon can be read on the next line
        // and the real pointer plays no part.
        QCoreApplication::sendEvent(tip, &enter);
        QVERIFY(tip->pixmap().toImage() != idle);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(tip, &leave);
        QCOMPARE(tip->pixmap().toImage(), idle);
        QVERIFY(tip->width() <= 18 && tip->height() <= 18);
        keepPicture(&f.widget, QStringLiteral("advanced-widget"));
    }

    void startChannelIsChecked()
    {
        Fixture f(rampPicture(), 2, 128);
        QVERIFY(f.widget.findChild<QRadioButton *>(QStringLiteral("BlueRBtn"))->isChecked());
        // A channel number without a button checks the red one, yet channel() still reports 9: the
        // fallback concerns only what is shown.
        Fixture unknown(rampPicture(), 9, 128);
        QVERIFY(unknown.widget.findChild<QRadioButton *>(QStringLiteral("RedRBtn"))->isChecked());
        QCOMPARE(unknown.widget.channel(), 9);
    }
};

VELTRANE_TEST(TestAdvancedWidget)
#include "tst_AdvancedWidget.moc"
