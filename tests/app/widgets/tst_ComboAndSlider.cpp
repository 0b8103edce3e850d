/*
 * Drives a combo box of coloured rows and a slider with one or two handles through simulated mouse
 * input and direct setters. The combo tests follow a click from the box to its popup rows and back
 * to the chosen value, and from the colour button to a bound table cell, with the colour dialog
 * answered in advance by Prompt::Answers. The slider tests check clamping, the signals sent, and
 * the geometry that turns values into handle positions. Starting values are set before the signal
 * spies exist, so that the spies count only the tested call.
 */
#include "GeneralWidget/CustomComboBox.h"
#include "GeneralWidget/ItemClickWidget.h"
#include "GeneralWidget/Prompt.h"
#include "GeneralWidget/RangeSlider.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTableWidget>
#include "TestWait.h"

#include "TestRegistry.h"

// The colour combo box and the range slider.
class TestComboAndSlider : public QObject
{
    Q_OBJECT
private:
    static QPushButton *button(QWidget *box, const char *name)
    {
        return box->findChild<QPushButton *>(QLatin1String(name));
    }

private slots:
    void choosingARowShowsItAndReportsItsIndex()
    {
        CustomComboBox box;
        box.addItem(QStringLiteral("blue"), 3, QColor(0, 0, 255));
        box.addItem(QStringLiteral("red"), 7, QColor(255, 0, 0));
        box.show();
        QSignalSpy chosen(&box, &CustomComboBox::selectionChanged);
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(200, 10));
        QVERIFY(box.popup()->isVisible());
        // A press alone chooses the row; no release is sent. This is the second row, but the value
        // reported is 7, the number given to addItem(), not the position 1.
        QTest::mousePress(box.rows().at(1), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.at(0).at(0).toInt(), 7);
        QCOMPARE(box.currentIndex(), 7);
        QVERIFY(!box.popup()->isVisible());
        QCOMPARE(button(&box, "ColorBtn")->styleSheet(), QStringLiteral("background-color: rgb(255, 0, 0);"));
        QCOMPARE(box.findChild<QLabel *>(QStringLiteral("content_label"))->text(), QStringLiteral("red"));

        box.clearItems();
        QCOMPARE(box.currentIndex(), -1);
        QVERIFY(button(&box, "ColorBtn")->styleSheet().isEmpty());
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(200, 10));
        QVERIFY(!box.popup()->isVisible());
    }

    void outsidePressOnlyClearsTheFlagNextTime()
    {
        CustomComboBox box;
        box.addItem(QStringLiteral("red"), 7, QColor(255, 0, 0));
        box.show();
        box.showPopup();
        // The point lies outside the popup, so this click closes it and leaves a flag behind. The
        // first click on dropBtn only uses up that flag; the second one opens the popup.
        QTest::mouseClick(box.popup(), Qt::LeftButton, {}, QPoint(-10, -10));
        QVERIFY(!box.popup()->isVisible());
        QTest::mouseClick(button(&box, "dropBtn"), Qt::LeftButton);
        QVERIFY(!box.popup()->isVisible());
        QTest::mouseClick(button(&box, "dropBtn"), Qt::LeftButton);
        QVERIFY(box.popup()->isVisible());
    }

    void scalesItsParts()
    {
        CustomComboBox box;
        box.addItem(QStringLiteral("red"), 7, QColor(255, 0, 0));
        box.applyScale(1.5);
        // Sizes are whole pixels: 31, 52 and 67 are what 21, 35 and 45 give at 1.5 (31.5, 52.5,
        // 67.5) when the half is dropped rather than rounded up.
        QCOMPARE(button(&box, "ColorBtn")->size(), QSize(31, 31));
        QCOMPARE(button(&box, "dropBtn")->iconSize(), QSize(27, 27));
        QCOMPARE(button(&box, "dropBtn")->size(), QSize(31, 31));
        QCOMPARE(box.rows().at(0)->height(), 67);
        QCOMPARE(box.minimumHeight(), 52);
        QCOMPARE(box.maximumHeight(), 52);
        QCOMPARE(box.scrollArea()->maximumHeight(), 450);
        box.show();
        box.showPopup();
        // Showing the popup sets the limit anew, so the 450 from applyScale() does not last.
        QCOMPARE(box.scrollArea()->maximumHeight(), 300);
    }

    void colourButtonEditsTheBoundRow()
    {
        QTableWidget table(2, 1);
        // A new table has no items, and item() returns null for such a cell, while the checks
        // below read the background through that pointer.
        table.setItem(0, 0, new QTableWidgetItem);
        table.setItem(1, 0, new QTableWidgetItem);
        table.setCurrentCell(1, 0);
        CustomComboBox box;
        box.setTableWidget(&table);
        {
            // Two answers for two clicks: a colour, then an invalid QVariant that stands for a
            // cancelled dialog. The request count of 2 shows that the cancelled click did ask.
            Prompt::Answers answers({QColor(10, 20, 30), QVariant()});
            QTest::mouseClick(button(&box, "ColorBtn"), Qt::LeftButton);
            QCOMPARE(table.item(1, 0)->background().color(), QColor(10, 20, 30));
            QCOMPARE(button(&box, "ColorBtn")->styleSheet(), QStringLiteral("background-color: rgb(10, 20, 30);"));
            // Cancelled: nothing changes.
            QTest::mouseClick(button(&box, "ColorBtn"), Qt::LeftButton);
            QCOMPARE(table.item(1, 0)->background().color(), QColor(10, 20, 30));
            QCOMPARE(answers.requests().size(), 2);
        }
        // No current row: the dialog is not asked for.
        table.setCurrentCell(-1, -1);
        Prompt::Answers none({});
        QTest::mouseClick(button(&box, "ColorBtn"), Qt::LeftButton);
        QCOMPARE(none.requests().size(), 0);
    }

    void lowerValueClampsToTheUpper()
    {
        RangeSlider slider(Qt::Horizontal, RangeSlider::DoubleHandles);
        slider.setUpperValueOnly(80);
        QSignalSpy lower(&slider, &RangeSlider::lowerValueChanged);
        QSignalSpy range(&slider, &RangeSlider::rangeChanged);
        // 150 is above the upper handle at 80, so the lower one stops there, and rangeChanged
        // reports the clamped pair rather than the value asked for.
        slider.setLowerValueOnly(150);
        QCOMPARE(slider.lowerValue(), 80);
        QCOMPARE(lower.size(), 1);
        QCOMPARE(range.at(0), (QList<QVariant>{80, 80}));
    }

    void unchangedValueStillRewritesTheBoundEdit_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<QString>("text");
        QTest::newRow("lower only") << int(RangeSlider::LowerHandle) << QStringLiteral("20");
        QTest::newRow("both") << int(RangeSlider::DoubleHandles) << QStringLiteral("20-100");
        QTest::newRow("upper only") << int(RangeSlider::UpperHandle) << QStringLiteral("typed");
    }
    void unchangedValueStillRewritesTheBoundEdit()
    {
        QFETCH(int, options);
        QFETCH(QString, text);
        QLineEdit edit;
        QLabel label;
        RangeSlider slider(Qt::Horizontal, options, nullptr, false, &edit, &label);
        slider.setLowerValueOnly(20);
        edit.setText(QStringLiteral("typed"));
        label.setText(QStringLiteral("typed"));
        QSignalSpy lower(&slider, &RangeSlider::lowerValueChanged);
        QSignalSpy range(&slider, &RangeSlider::rangeChanged);
        // The value is already 20, so neither signal goes out, yet the bound texts are written
        // again. Returning early on an equal value, before that step, would leave the typed text
        // standing.
        slider.setLowerValue(slider.lowerValue());
        QCOMPARE(lower.size(), 0);
        QCOMPARE(range.size(), 0);
        QCOMPARE(edit.text(), text);
        QCOMPARE(label.text(), text);
    }

    void rangeSetters_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("argument");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::newRow("max below min") << "max" << -10 << -10 << 0 << 0 << 0;
        QTest::newRow("max inside") << "max" << 50 << 0 << 50 << 20 << 50;
        // The old maximum 100 becomes the minimum and 150 the maximum, and both handles move to
        // 100.
        QTest::newRow("min above max") << "min" << 150 << 100 << 150 << 100 << 100;
        QTest::newRow("min inside") << "min" << 30 << 30 << 100 << 30 << 80;
    }
    void rangeSetters()
    {
        QFETCH(QString, call);
        QFETCH(int, argument);
        RangeSlider slider(Qt::Horizontal, RangeSlider::DoubleHandles);
        slider.setLowerValueOnly(20);
        slider.setUpperValueOnly(80);
        QSignalSpy range(&slider, &RangeSlider::rangeChanged);
        QSignalSpy lower(&slider, &RangeSlider::lowerValueChanged);
        if (call == QLatin1String("max"))
            slider.setMaximum(argument);
        else
            slider.setMinimum(argument);
        QTEST(slider.minimum(), "minimum");
        QTEST(slider.maximum(), "maximum");
        QTEST(slider.lowerValue(), "lower");
        QTEST(slider.upperValue(), "upper");
        QCOMPARE(range.size(), 1);
        // The lower value moves in three of the rows, for example from 20 to 30, but the range
        // setters announce that only through rangeChanged.
        QCOMPARE(lower.size(), 0);
    }

    void handleGeometryAndGrabbing()
    {
        RangeSlider slider(Qt::Horizontal, RangeSlider::DoubleHandles);
        slider.resize(200, 20);
        // The travel is the width less two handles of 12 pixels, 200 - 24. The upper handle is
        // drawn 12 pixels further right than its value alone would put it, so at equal values the
        // two stand side by side instead of covering each other.
        QCOMPARE(slider.travelLength(), 176);
        QCOMPARE(slider.upperHandleRect(), QRectF(188, 4, 12, 12));
        QCOMPARE(slider.lowerHandleRect(), QRectF(0, 4, 12, 12));

        // Both at 50: the squares share their edge at x 100.
        slider.setUpperValueOnly(50);
        slider.setLowerValueOnly(50);
        QCOMPARE(slider.lowerHandleRect().x(), 88);
        QCOMPARE(slider.upperHandleRect().x(), 100);
        QSignalSpy upper(&slider, &RangeSlider::upperValueChanged);
        QSignalSpy lower(&slider, &RangeSlider::lowerValueChanged);
        slider.show();
        // x 100 is on the shared edge, and the upper handle must win it. Dragging 50 of 176 pixels
        // covers about 28.4 of the 100 values, so the upper value ends at 50 + 28 = 78.
        QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(100, 10));
        QMouseEvent move(QEvent::MouseMove, QPointF(150, 10), slider.mapToGlobal(QPointF(150, 10)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&slider, &move);
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(150, 10));
        QVERIFY(!upper.isEmpty());
        QVERIFY(lower.isEmpty());
        QCOMPARE(slider.upperValue(), 78);
        QCOMPARE(slider.lowerValue(), 50);
    }

    void zeroWidthRangePutsBothHandlesAtTheStart()
    {
        RangeSlider slider(Qt::Horizontal, RangeSlider::DoubleHandles);
        // The range has no span, so a position worked out as a share of the span would divide by
        // zero. The handles are expected at their starting places, 0 and 12.
        slider.setRange(40, 40);
        slider.resize(200, 20);
        QCOMPARE(slider.lowerValue(), 40);
        QCOMPARE(slider.upperValue(), 40);
        QCOMPARE(slider.lowerHandleRect().x(), 0);
        QCOMPARE(slider.upperHandleRect().x(), 12);
        QImage image(slider.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        slider.render(&image);
        // Everything right of the upper handle is outside the range.
        QCOMPARE(QColor(image.pixel(100, 10)), QColor(QStringLiteral("#158cc5")));
        QCOMPARE(QColor(image.pixel(6, 10)), QColor(Qt::white));
    }
};

VELTRANE_TEST(TestComboAndSlider)
#include "tst_ComboAndSlider.moc"
