/*
 * Drives the 3D operation bar through its real buttons and fields and checks what it emits, stores
 * and shows. View buttons set a view code and its group, the Move button opens a panel with a move
 * and a rotate half, and the panel's buttons send accumulated offsets or an axis with an angle.
 * Each case builds its own bar, so nothing carries over between rows. Spies are created after the
 * set-up steps, since those can emit the same signals.
 */
#include "stl3D/Quick3DOperationBar.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {

// The order is part of the tests: a button's index plus one is its view code, from 1 for back to 6
// for bottom.
const QStringList kViewButtons = {"View3DBackBtn", "View3DFontBtn",  "View3DLeftBtn",
                                  "View3DRightBtn", "View3DTopBtn", "View3DBottomBtn"};

QPushButton *button(Quick3DOperationBar &bar, const QString &name)
{
    auto *b = bar.findChild<QPushButton *>(name);
    Q_ASSERT(b);
    return b;
}

// Names of the view and Move buttons that carry the selected look.
QStringList highlighted(Quick3DOperationBar &bar)
{
    QStringList out;
    for (const QString &name : kViewButtons + QStringList{"View3DMoveBtn"}) {
        // The selected look is recognised by its colour in the style sheet, so a change of that
        // colour in the bar has to be made here too.
        if (button(bar, name)->styleSheet().contains(QLatin1String("#a1ffd8")))
            out << name;
    }
    return out;
}

QWidget *movePanel(Quick3DOperationBar &bar)
{
    // The panel is reached as the parent of the first group box, so this relies on both halves
    // lying directly in the panel.
    return bar.findChildren<QGroupBox *>().value(0)->parentWidget();
}

// Radio of one axis (0 X, 1 Y, 2 Z) in the move (group 0) or rotate (1) half.
QRadioButton *axis(Quick3DOperationBar &bar, int group, int index)
{
    // Both lookups go by position among the children, so the order in which the bar creates its
    // group boxes and radios matters here.
    return bar.findChildren<QGroupBox *>().value(group)->findChildren<QRadioButton *>().value(index);
}

QString describe(const QList<QVariant> &args)
{
    QStringList parts;
    for (const QVariant &a : args)
        parts << a.toString();
    return parts.join(QLatin1Char(','));
}

QStringList emitted(const QSignalSpy &spy)
{
    QStringList out;
    // One text per emission in the order sent, so a single comparison covers the number of
    // signals, their order and their arguments.
    for (const QList<QVariant> &args : spy)
        out << describe(args);
    return out;
}

} // namespace

class TestQuick3DOperationBar : public QObject
{
    Q_OBJECT

private slots:
    void viewButtonAppliesItsPreset_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("viewDirection");
        QTest::addColumn<int>("currentDirection");
        // Integer division pairs the codes into groups: 1 and 2 give 1, 3 and 4 give 2, 5 and 6
        // give 3.
        for (int code = 1; code <= 6; ++code)
            QTest::newRow(qPrintable(kViewButtons.at(code - 1))) << kViewButtons.at(code - 1) << code << (code + 1) / 2;
    }
    void viewButtonAppliesItsPreset()
    {
        QFETCH(QString, name);
        QFETCH(int, viewDirection);
        QFETCH(int, currentDirection);
        Quick3DOperationBar bar;
        bar.show();
        // Opens the panel first; otherwise the check that a view button closes it would pass
        // without anything having been closed.
        button(bar, "View3DMoveBtn")->click();
        QVERIFY(movePanel(bar)->isVisible());
        // Start from another view so the stored codes must change.
        bar.setViewDirection(viewDirection == 1 ? 6 : 1);
        // Created only now because setViewDirection emits sendChangeView as well, which would make
        // the count 2.
        QSignalSpy changes(&bar, &Quick3DOperationBar::sendChangeView);

        button(bar, name)->click();

        QCOMPARE(bar.getViewDirection(), viewDirection);
        QCOMPARE(bar.getCurrentDirection(), currentDirection);
        QCOMPARE(highlighted(bar), QStringList{name});
        QVERIFY(movePanel(bar)->isHidden());
        QCOMPARE(changes.count(), 1);
        // Closed by a view button, the panel stays closed when the page is shown again.
        bar.setMovePanelVisible(true);
        QVERIFY(movePanel(bar)->isHidden());
    }

    void moveButtonTogglesThePanel()
    {
        Quick3DOperationBar bar;
        bar.move(100, 50);
        bar.show();
        // Selects group 2 before the panel is used, so the last check can show that opening and
        // closing it leaves the stored direction alone.
        button(bar, "View3DLeftBtn")->click();
        QSignalSpy changes(&bar, &Quick3DOperationBar::sendChangeView);

        button(bar, "View3DMoveBtn")->click();
        QVERIFY(movePanel(bar)->isVisible());
        QCOMPARE(movePanel(bar)->mapToGlobal(QPoint(0, 0)),
                 bar.mapToGlobal(QPoint(0, 0)) + QPoint(bar.width() / 2 - 211, 40));
        QCOMPARE(highlighted(bar), QStringList{"View3DMoveBtn"});
        // The bar reaches over its open panel and is cut to its row and the
        // panel: what lies beside the panel, under the bar, takes the clicks.
        const QRect panel = movePanel(bar)->geometry();
        QVERIFY(bar.rect().contains(panel));
        QVERIFY(bar.mask().contains(panel));
        QVERIFY(bar.mask().contains(QRect(0, 0, bar.width(), 38)));
        QVERIFY(!bar.mask().contains(QPoint(panel.right() + 10, panel.center().y())));
        // The button row ends at y 37 and the panel starts at y 40; this point lies in the gap
        // between them, at the bar's far right.
        QVERIFY(!bar.mask().contains(QPoint(bar.width() - 1, 39)));

        // Hiding the panel this way keeps in mind that it was open, so the next call with true
        // brings it back. Closing it with a view or Move button does not.
        bar.setMovePanelVisible(false);
        QVERIFY(movePanel(bar)->isHidden());
        bar.setMovePanelVisible(true); // the operator had it open
        QVERIFY(movePanel(bar)->isVisible());

        button(bar, "View3DMoveBtn")->click();
        QVERIFY(movePanel(bar)->isHidden());
        // Closed, the bar is its row of buttons again.
        QTRY_COMPARE(bar.size(), QSize(422, 38));
        // QWidget::mask() is an empty region when no mask is set, so the whole bar takes clicks
        // again.
        QVERIFY(bar.mask().isEmpty());
        // The left button does not get its selected look back, although the stored direction is
        // still that of the left view.
        QCOMPARE(highlighted(bar), QStringList{});
        QCOMPARE(changes.count(), 0);
        QCOMPARE(bar.getCurrentDirection(), 2);
    }

    void moveEmitsAccumulatedOffsets_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("axisIndex");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("X by 10") << "10" << 0 << 3 << QStringList{"10,0,0", "20,0,0", "30,0,0"};
        // The value for Y is the second argument. It runs 0 + 2.5 to 2, 4.5 to 4, 6.5 to 6 and 8.5
        // to 8.
        QTest::newRow("Y by 2.5 truncates each sum") << "2.5" << 1 << 4 << QStringList{"0,2,0", "0,4,0", "0,6,0", "0,8,0"};
        QTest::newRow("Z by -2.5") << "-2.5" << 2 << 3 << QStringList{"0,0,-2", "0,0,-4", "0,0,-6"};
        // A usable step emits on each click even when the truncated offset stays 0; an unusable
        // one emits nothing.
        QTest::newRow("0.5 never moves yet reports") << "0.5" << 0 << 2 << QStringList{"0,0,0", "0,0,0"};
        QTest::newRow("empty step reports nothing") << "" << 0 << 2 << QStringList{};
        QTest::newRow("letters report nothing") << "ten" << 1 << 2 << QStringList{};
    }
    void moveEmitsAccumulatedOffsets()
    {
        QFETCH(QString, step);
        QFETCH(int, axisIndex);
        QFETCH(int, clicks);
        QFETCH(QStringList, expected);
        Quick3DOperationBar bar;
        bar.findChild<QLineEdit *>()->setText(step);
        axis(bar, 0, axisIndex)->setChecked(true);
        QSignalSpy moves(&bar, &Quick3DOperationBar::sendmoveView);
        for (int i = 0; i < clicks; ++i)
            button(bar, "moveBtn")->click();
        QCOMPARE(emitted(moves), expected);

        bar.resetModelOffset();
        QCOMPARE(bar.getModelOffset(), (QList<int>{0, 0, 0}));
    }

    void rotateEmitsAxisAndAngle_data()
    {
        QTest::addColumn<int>("axisIndex");
        QTest::addColumn<int>("angleIndex");
        QTest::addColumn<QString>("expected");
        // The first argument is the axis index plus one, the second the angle in degrees; entry 0
        // of the angle box is 90 and entry 1 is -90.
        QTest::newRow("X +90") << 0 << 0 << "1,90";
        QTest::newRow("Y -90") << 1 << 1 << "2,-90";
        QTest::newRow("Z -90") << 2 << 1 << "3,-90";
    }
    void rotateEmitsAxisAndAngle()
    {
        QFETCH(int, axisIndex);
        QFETCH(int, angleIndex);
        QFETCH(QString, expected);
        Quick3DOperationBar bar;
        axis(bar, 1, axisIndex)->setChecked(true);
        bar.findChild<QComboBox *>()->setCurrentIndex(angleIndex);
        QSignalSpy turns(&bar, &Quick3DOperationBar::sendrotateView);
        button(bar, "rotateBtn")->click();
        QCOMPARE(emitted(turns), QStringList{expected});
        // Turning is the page's business: the bar's offsets stay.
        QCOMPARE(bar.getModelOffset(), (QList<int>{0, 0, 0}));
    }

    void setViewDirection_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("highlight");
        QTest::addColumn<int>("viewDirection");
        QTest::addColumn<int>("currentDirection");
        // The bar starts at top (5, group 3); codes outside 1 to 6 keep that.
        QTest::newRow("below the codes") << 0 << QStringList{} << 5 << 3;
        // A code out of range leaves no button with the selected look but keeps the stored view,
        // and it still emits one change signal.
        QTest::newRow("above the codes") << 7 << QStringList{} << 5 << 3;
        QTest::newRow("right") << 4 << QStringList{"View3DRightBtn"} << 4 << 2;
        QTest::newRow("front") << 2 << QStringList{"View3DFontBtn"} << 2 << 1;
    }
    void setViewDirection()
    {
        QFETCH(int, code);
        QFETCH(QStringList, highlight);
        QFETCH(int, viewDirection);
        QFETCH(int, currentDirection);
        Quick3DOperationBar bar;
        bar.resetViewButtons();
        QSignalSpy changes(&bar, &Quick3DOperationBar::sendChangeView);
        bar.setViewDirection(code);
        QCOMPARE(highlighted(bar), highlight);
        QCOMPARE(bar.getViewDirection(), viewDirection);
        QCOMPARE(bar.getCurrentDirection(), currentDirection);
        QCOMPARE(changes.count(), 1);
    }

    void resetsRestoreTheLoadedModelState()
    {
        Quick3DOperationBar bar;
        button(bar, "View3DBottomBtn")->click();
        bar.findChild<QLineEdit *>()->setText("5");
        button(bar, "moveBtn")->click();
        // No axis was chosen here, so the step of 5 goes to X, the axis a new bar starts with.
        QCOMPARE(bar.getModelOffset(), (QList<int>{5, 0, 0}));

        bar.restartButtonStyle();
        QCOMPARE(highlighted(bar), QStringList{});
        QVERIFY(!button(bar, "moveBtn")->styleSheet().contains(QLatin1String("background:white")));
        // By now the bar has left its start state in view (bottom, code 6), offset (5 on X) and
        // highlight (none). The three resets together must bring back top, zero offsets and the
        // lit top button.
        bar.resetViewState();
        bar.resetModelOffset();
        bar.resetViewButtons();
        QCOMPARE(bar.getViewDirection(), 5);
        QCOMPARE(bar.getCurrentDirection(), 3);
        QCOMPARE(bar.getModelOffset(), (QList<int>{0, 0, 0}));
        QCOMPARE(highlighted(bar), QStringList{"View3DTopBtn"});
    }
};

VELTRANE_TEST(TestQuick3DOperationBar)
#include "tst_Quick3DOperationBar.moc"
