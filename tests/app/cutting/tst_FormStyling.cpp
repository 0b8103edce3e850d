/*
 * Checks the helpers that style spin box arrows and combo popups on real widgets, without showing
 * a window. The arrow helpers write the upIcon and downIcon properties, which up and down read
 * back, and the init helper also names unnamed boxes and keeps the arrows in step with
 * valueChanged. CountingStyle stands in for the box's style where the test needs to know whether a
 * box was polished again.
 */
#include "GeneralWidget/CuttingLayerWidget/FormStyling.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QListView>
#include <QPointer>
#include <QImage>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QSpinBox>
#include "TestWait.h"
#include <QVBoxLayout>

#include "TestRegistry.h"

namespace {

// Counts the polish calls a box receives, so a needless re-polish shows.
class CountingStyle : public QProxyStyle
{
public:
    using QProxyStyle::polish;
    // Counts first and then forwards to the base style, so the box is still polished as usual.
    void polish(QWidget *widget) override
    {
        ++polishes;
        QProxyStyle::polish(widget);
    }
    int polishes = 0;
};

// A property that was never set reads as an empty string, so a box the helpers missed fails the
// comparison with either state.
QString up(const QWidget *w) { return w->property("upIcon").toString(); }
QString down(const QWidget *w) { return w->property("downIcon").toString(); }

} // namespace

// The arrow properties the page style sheets test, the names given to
// unnamed boxes and the shared combo popup.
class TestFormStyling : public QObject
{
    Q_OBJECT

private slots:
    // Every image the arrow rules name is in the program's resources.
    void arrowImagesExist()
    {
        const QString rules = QString::fromLatin1(FormStyling::spinBoxArrowRules());
        // Captures the resource path between the brackets, starting at the colon: url(:/a.png)
        // gives :/a.png.
        const QRegularExpression url(QStringLiteral("url\\((:[^)]+)\\)"));
        int images = 0;
        for (const QRegularExpressionMatch &match : url.globalMatch(rules)) {
            QVERIFY2(!QImage(match.captured(1)).isNull(), qPrintable(match.captured(1)));
            ++images;
        }
        // Without the count, rules in which the pattern matches nothing would pass, because the
        // loop would never run.
        QCOMPARE(images, 4);
    }

    void arrowStates_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("upState");
        QTest::addColumn<QString>("downState");
        QTest::newRow("at maximum") << 0.0 << 10.0 << 10.0 << "disabled" << "normal";
        QTest::newRow("inside") << 0.0 << 10.0 << 9.0 << "normal" << "normal";
        QTest::newRow("at minimum") << 0.0 << 10.0 << 0.0 << "normal" << "disabled";
        // With no room in either direction, both arrows are disabled at once.
        QTest::newRow("min equals max") << 5.0 << 5.0 << 5.0 << "disabled" << "disabled";
    }

    void arrowStates()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, value);
        QFETCH(QString, upState);
        QFETCH(QString, downState);

        QSpinBox box;
        // The range comes before the value, since setValue clamps to the range in force at that
        // moment.
        box.setRange(int(minimum), int(maximum));
        box.setValue(int(value));
        updateSpinBoxBtnIcon(&box);
        QCOMPARE(up(&box), upState);
        QCOMPARE(down(&box), downState);

        QDoubleSpinBox dbox;
        dbox.setRange(minimum, maximum);
        dbox.setValue(value);
        updateDoubleSpinBoxBtnIcon(&dbox);
        QCOMPARE(up(&dbox), upState);
        QCOMPARE(down(&dbox), downState);
    }

    void arrowsFollowEmittedChangesOnly()
    {
        QWidget root;
        auto *box = new QSpinBox(&root);
        box->setRange(0, 10);
        box->setValue(10);
        // The value was set before this call, so the first arrow states must come from the call
        // itself and not from a change signal.
        initSpinBoxButtonIcons(&root);
        QCOMPARE(up(box), QStringLiteral("disabled"));
        QCOMPARE(down(box), QStringLiteral("normal"));

        // Goes from 10 to 9, away from the limit, and the signal alone has to enable the up arrow
        // again.
        box->stepDown();
        QCOMPARE(up(box), QStringLiteral("normal"));
        QCOMPARE(down(box), QStringLiteral("normal"));

        // No valueChanged reaches the connection: the arrows stay put until
        // the next emitted change or an explicit update.
        {
            const QSignalBlocker blocker(box);
            box->setValue(0);
        }
        QCOMPARE(down(box), QStringLiteral("normal"));
        updateSpinBoxBtnIcon(box);
        QCOMPARE(down(box), QStringLiteral("disabled"));
    }

    // Spin boxes and double spin boxes are counted apart, and a named box uses up no number. The
    // first unnamed QSpinBox becomes spinBox_0 although a named one was created before it.
    void unnamedBoxesAreNumberedPerKind()
    {
        QWidget root;
        auto *named = new QSpinBox(&root);
        named->setObjectName("speedBox");
        auto *first = new QSpinBox(&root);
        auto *second = new QSpinBox(&root);
        auto *dbl = new QDoubleSpinBox(&root);
        auto *namedDbl = new QDoubleSpinBox(&root);
        namedDbl->setObjectName("powerBox");
        initSpinBoxButtonIcons(&root);

        QCOMPARE(named->objectName(), QStringLiteral("speedBox"));
        QCOMPARE(first->objectName(), QStringLiteral("spinBox_0"));
        QCOMPARE(second->objectName(), QStringLiteral("spinBox_1"));
        QCOMPARE(dbl->objectName(), QStringLiteral("doubleSpinBox_0"));
        QCOMPARE(namedDbl->objectName(), QStringLiteral("powerBox"));
        QCOMPARE(up(dbl), QStringLiteral("normal"));
    }

    void unchangedStateRepolishesNothing()
    {
        // Declared before the box so that it is destroyed after it: QWidget::setStyle does not
        // take ownership.
        CountingStyle style;
        QDoubleSpinBox box;
        box.setStyle(&style);
        box.setRange(0, 1);
        box.setValue(0.5);
        updateDoubleSpinBoxBtnIcon(&box);
        const int afterFirst = style.polishes;
        // The first update sets properties that did not exist, so it has to polish. The second
        // finds the same states, and the count must stand still.
        QVERIFY(afterFirst > 0);
        updateDoubleSpinBoxBtnIcon(&box);
        QCOMPARE(style.polishes, afterFirst);
        box.setStyle(nullptr);
    }

    void comboPopupIsShared()
    {
        QWidget root;
        auto *layout = new QVBoxLayout(&root);
        auto *combo = new QComboBox;
        layout->addWidget(combo);
        // Eight entries, more than the six the popup may show at once.
        combo->addItems({"a", "b", "c", "d", "e", "f", "g", "h"});
        QAbstractItemView *oldView = combo->view();
        // The guarded pointer turns null when the view is deleted, which shows that the replaced
        // view is gone by the time the helper returns.
        QPointer<QAbstractItemView> oldGuard(oldView);
        styleComboBoxPopups(&root);

        auto *view = qobject_cast<QListView *>(combo->view());
        QVERIFY(view);
        QVERIFY(view != oldView);
        QVERIFY(oldGuard.isNull());
        QCOMPARE(view->styleSheet(), QString::fromLatin1(FormStyling::comboPopupStyleSheet()));
        QCOMPARE(view->textElideMode(), Qt::ElideNone);
        QCOMPARE(combo->maxVisibleItems(), 6);
        // The frame and background belong to the popup container around the list, so the window
        // attributes are checked on the view's parent.
        QWidget *popup = view->parentWidget();
        QVERIFY(popup);
        QVERIFY(popup->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(popup->windowFlags().testFlag(Qt::FramelessWindowHint));
    }
};

VELTRANE_TEST(TestFormStyling)
#include "tst_FormStyling.moc"
