/*
 * Drives small widgets and event classes with synthetic clicks, keys, moves and posted events, and
 * reads the outcome from signal spies and getters. Each case builds its own objects on the stack,
 * and the test class has no fields. Cases that depend on the event loop wait in real time, process
 * events or run a dialog; the rest deliver input directly and check at once. Many expected numbers
 * are the widgets' own defaults, so changing a default breaks the case that pins it.
 */
#include "widgets/ClickableLabel.h"
#include "widgets/ClickableWidget.h"
#include "widgets/CustomSlider.h"
#include "widgets/QtAndJavaNotity.h"
#include "widgets/RangeSlider.h"
#include "widgets/SimpleCustomEvent.h"
#include "widgets/SlidingSelector.h"
#include "widgets/TMessageBox.h"
#include "widgets/WaitingSpinnerWidget.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include "TestWait.h"
#include <QTimer>

#include "TestRegistry.h"

class TestAuxiliaryWidgets : public QObject
{
    Q_OBJECT
private slots:
    // The two rows lie on either side of the limit: six clicks make a burst, five do not.
    void clickBurst_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("bursts");
        QTest::newRow("six clicks") << 6 << 1;
        QTest::newRow("five clicks") << 5 << 0;
    }
    // A burst is reported only after a pause, not on the sixth click itself, so its count is
    // checked before and after the wait.
    void clickBurst()
    {
        QFETCH(int, clicks);
        QFETCH(int, bursts);
        ClickableLabel label;
        QSignalSpy clicked(&label, &ClickableLabel::clicked);
        QSignalSpy burst(&label, &ClickableLabel::continuousClick);
        // Only releases are sent, which is enough for a click. Gaps of 20 ms keep them within one
        // burst.
        for (int i = 0; i < clicks; ++i) {
            QTest::mouseRelease(&label, Qt::LeftButton);
            QTest::qWait(20);
        }
        // Releasing the right button must not count as a click.
        QTest::mouseRelease(&label, Qt::RightButton);
        QCOMPARE(clicked.count(), clicks);
        QCOMPARE(burst.count(), 0);
        QTest::qWait(900);
        QCOMPARE(burst.count(), bursts);
        // The count starts again after the pause.
        QTest::mouseRelease(&label, Qt::LeftButton);
        // In the five-click row this follows the sixth left click in all, so a count kept across
        // the pause would now report a burst.
        QTest::qWait(900);
        QCOMPARE(burst.count(), bursts);
    }

    void rangeSliderBounds()
    {
        RangeSlider slider(Qt::Horizontal, RangeSlider::DoubleHandles);
        QSignalSpy range(&slider, &RangeSlider::rangeChanged);
        // The new minimum lies above the maximum of 100, so the bounds come out in order as 100 to
        // 150, with a single signal. The lower value is then 100, the new minimum.
        slider.setMinimum(150);
        QCOMPARE(range.count(), 1);
        QCOMPARE(range.first().at(0).toInt(), 100);
        QCOMPARE(range.first().at(1).toInt(), 150);
        QCOMPARE(slider.minimum(), 100);
        QCOMPARE(slider.maximum(), 150);
        QCOMPARE(slider.lowerValue(), 100);
        QCOMPARE(slider.upperValue(), 100);

        // Values clamp to the range, not to each other.
        QSignalSpy lower(&slider, &RangeSlider::lowerValueChanged);
        slider.setLowerValue(140);
        slider.setUpperValue(120);
        QCOMPARE(slider.lowerValue(), 140);
        QCOMPARE(slider.upperValue(), 120);
        // Still one signal: setting the upper value below the lower one does not move the lower
        // handle.
        QCOMPARE(lower.count(), 1);
        QLineEdit edit;
        slider.setBoundWidgets(&edit, nullptr);
        // Binding fills the edit at once, lower value first even when it is the larger one.
        QCOMPARE(edit.text(), QStringLiteral("140-120"));

        // Emitting on release holds the value signals back.
        slider.setEmitOnRelease(true);
        slider.setLowerValue(110);
        QCOMPARE(lower.count(), 1);
    }

    // Without a scale the value is shown as a whole number. With scale 0.1 the text is 25 * 0.1,
    // written with two decimals.
    void rangeSliderSingleHandleText()
    {
        RangeSlider slider(Qt::Horizontal, RangeSlider::LowerHandle);
        slider.setLowerValue(25);
        QCOMPARE(slider.boundText(), QStringLiteral("25"));
        slider.setDisplayScale(0.1);
        QCOMPARE(slider.boundText(), QStringLiteral("2.50"));
    }

    // Starting disables the parent and stopping enables it again; a second start must change
    // nothing.
    void spinnerStartedTwice()
    {
        QWidget parent;
        parent.resize(400, 400);
        WaitingSpinnerWidget spinner(&parent);
        QCOMPARE(spinner.size(), QSize(220, 220));
        QCOMPARE(spinner.timerInterval(), 31);
        QVERIFY(spinner.isHidden());
        spinner.start();
        // Moves the counter to 1 by hand, so a second start that reset it would show as 0 without
        // waiting for the timer.
        spinner.rotate();
        spinner.start();
        QVERIFY(spinner.isTimerActive());
        QCOMPARE(spinner.findChildren<QTimer *>().size(), 1);
        // A second start leaves the running timer and its counter alone.
        QCOMPARE(spinner.currentCounter(), 1);
        QVERIFY(!parent.isEnabled());
        // Centred in the parent: (400 - 220) / 2 = 90 on both axes.
        QCOMPARE(spinner.pos(), QPoint(90, 90));
        spinner.stop();
        QVERIFY(!spinner.isTimerActive());
        QVERIFY(parent.isEnabled());
        // Stopping a spinner that is not running still enables its parent.
        parent.setEnabled(false);
        spinner.stop();
        QVERIFY(spinner.isHidden());
        QVERIFY(parent.isEnabled());
    }

    void spinnerTrail()
    {
        WaitingSpinnerWidget spinner(nullptr, false, false);
        QCOMPARE(spinner.lineAlpha(0), 1.0);
        // 16 lines of trail fade from full to the floor; later lines sit on it.
        const double floor = 3.14159265358979323846 / 100.0;
        QVERIFY(spinner.lineAlpha(1) < 1.0 && spinner.lineAlpha(1) > spinner.lineAlpha(2));
        // The floor is about 0.031, so lines past the trail stay faintly visible.
        QCOMPARE(spinner.lineAlpha(17), floor);
        QCOMPARE(spinner.lineAlpha(19), floor);
        for (int i = 0; i < 20; ++i)
            spinner.rotate();
        // Twenty steps bring the counter round to 0, one for each line.
        QCOMPARE(spinner.currentCounter(), 0);
    }

    void customSliderKeyAtMinimum()
    {
        CustomSlider slider;
        slider.resize(200, 48);
        slider.setLayoutMode(CustomSlider::HorizontalDouble);
        slider.setActiveHandle(CustomSlider::First);
        QSignalSpy changed(&slider, &CustomSlider::valueChanged);
        QTest::keyClick(&slider, Qt::Key_Left);
        // The signal comes even though the value was already at its minimum and stays 0.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(slider.lowerValue(), 0.0f);
        QTest::keyClick(&slider, Qt::Key_Right);
        // One key press moves the active handle by 0.5.
        QCOMPARE(slider.lowerValue(), 0.5f);
        // Leaving the widget makes no handle active, so keys do nothing.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&slider, &leave);
        QTest::keyClick(&slider, Qt::Key_Right);
        // Two signals from the first two keys; the third key, sent after the leave event, adds
        // none.
        QCOMPARE(changed.count(), 2);
    }

    void slidingSelectorRelease()
    {
        SlidingSelector selector;
        selector.resize(400, 60);
        QSignalSpy changed(&selector, &SlidingSelector::currentValueChanged);
        QTest::mousePress(&selector, Qt::LeftButton, {}, QPoint(200, 30));
        // Built by hand so that it carries the left button as held, as in a drag from 200 to 270,
        // which gives the move length of 70.
        QMouseEvent move(QEvent::MouseMove, QPointF(270, 30), QPointF(270, 30), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&selector, &move);
        QCOMPARE(selector.mouseMoveLength(), 70);
        QTest::mouseRelease(&selector, Qt::LeftButton, {}, QPoint(270, 30));
        // The drag reports its value once, on release, and not for the move before it.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toInt(), 5);
        QCOMPARE(selector.textOf(5), QStringLiteral("5"));
        selector.setValueTexts({{5, QStringLiteral("May")}});
        // A text set for a value replaces its number, which is what was shown before.
        QCOMPARE(selector.textOf(5), QStringLiteral("May"));
    }

    void messageBoxEndsWithClickedButton()
    {
        TMessageBox box(nullptr, QStringLiteral("t"), QStringLiteral("text"),
                        QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No);
        QAbstractButton *yes = box.buttonBox()->button(QDialogButtonBox::Yes);
        QCOMPARE(yes->objectName(), QStringLiteral("blueButton"));
        QCOMPARE(yes->text(), QStringLiteral("是"));
        QVERIFY(box.buttonBox()->button(QDialogButtonBox::No)->property("default").toBool());
        // exec() blocks, so the click is queued first and runs once the dialog's own event loop
        // has started.
        QTimer::singleShot(0, yes, &QAbstractButton::click);
        // The result is the value of the clicked button, not the usual accepted or rejected code.
        QCOMPARE(box.exec(), int(QDialogButtonBox::Yes));
        QCOMPARE(box.clickedButton(), yes);

        // A box built without arguments has no text but still offers an Ok button.
        TMessageBox plain;
        QCOMPARE(plain.text(), QString());
        QVERIFY(plain.buttonBox()->button(QDialogButtonBox::Ok));
    }

    void pickedFileReported()
    {
        QtAndJavaNotity notifier;
        QCOMPARE(QtAndJavaNotity::instance(), &notifier);
        QSignalSpy photo(&notifier, &QtAndJavaNotity::finishPhoto);
        // postEvent takes ownership, so the events must come from the heap. Nothing is delivered
        // until processEvents; then the event with 1 is passed over and the one with 3 sends its
        // path on.
        QCoreApplication::postEvent(&notifier, new SimpleCustomEvent(1, QStringLiteral("/ignored")));
        QCoreApplication::postEvent(&notifier, new SimpleCustomEvent(3, QStringLiteral("/sdcard/a.png")));
        QCoreApplication::processEvents();
        QCOMPARE(photo.count(), 1);
        QCOMPARE(photo.first().first().toString(), QStringLiteral("/sdcard/a.png"));
        QCOMPARE(SimpleCustomEvent().type(), SimpleCustomEvent::eventType());
    }

    void pressClosesTarget()
    {
        QWidget target;
        target.show();
        ClickableWidget frame;
        frame.setTarget(&target);
        // The press alone is enough, with no release. The target was shown before, as otherwise
        // the check would pass without any press.
        QTest::mousePress(&frame, Qt::LeftButton);
        QVERIFY(!target.isVisible());
    }
};

VELTRANE_TEST(TestAuxiliaryWidgets)
#include "tst_AuxiliaryWidgets.moc"
