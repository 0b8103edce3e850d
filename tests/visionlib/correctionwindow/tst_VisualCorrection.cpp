/*
 * Qt Test cases that drive a VisualCorrection window through its child widgets, found by object
 * name, and check the resulting mode, settings, signals, messages and drawn pixels. init() builds
 * a CorrectionWindowEnvironment with a file camera before a test function or data row runs, and
 * cleanup() drops it afterwards. The window is a local of the test, so it dies before the
 * environment it works with. A function ending in _data fills the table that its namesake fetches
 * row by row. Tests of camera pictures show the window, call restartCamera() and poll with a
 * timeout, since frames arrive asynchronously.
 */
#include "calibration/CircleDetector.h"
#include "correction/CorrectionParamsFile.h"
#include "correctionwindow/ImageViewer.h"
#include "correctionwindow/VisCorAdvanceParamWidget.h"

#include <QComboBox>
#include <QFutureWatcher>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QScopeGuard>
#include "TestWait.h"

#include "CorrectionWindowFixtures.h"
#include "OperatorKeys.h"
#include "TestRegistry.h"
#include "ViewerInput.h"

namespace {
// Milliseconds the QTRY checks keep polling before they fail. It is an upper limit, not a delay:
// polling ends as soon as the condition holds.
constexpr int FrameTimeout = 20000;

// Builds a rising list in steps of 1, so a value tells its own position: series(-1) is -1, 0, … 7.
// The default length of nine matches the coefficient count that the parameter file loader demands
// for a first correction. Different starts keep the x and y lists, or the first and second models,
// distinguishable in a comparison.
std::vector<double> series(double start, int count = 9)
{
    std::vector<double> values;
    for (int i = 0; i < count; ++i)
        values.push_back(start + i);
    return values;
}
} // namespace

// QSignalSpy stores signal arguments as QVariant. This declaration lets coefficientsSent() take
// the coefficient lists back out with value<std::vector<double>>().
Q_DECLARE_METATYPE(std::vector<double>)

class TestVisualCorrection : public QObject
{
    Q_OBJECT

    std::unique_ptr<CorrectionWindowEnvironment> m_env;

    // Searches the whole widget tree below the window for an object with this type and name. A
    // miss ends the test program through qFatal, which is why callers use the result without a
    // null check. The widget still belongs to the window and must not be kept beyond it.
    template <typename T = QWidget> static T *child(QWidget *window, const char *name)
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    static ImageViewer *viewer(QWidget *window) { return child<ImageViewer>(window, "imageView"); }

    // The controls that only the wizard's window offers.
    static QStringList wizardOnly()
    {
        // A control added to or removed from the wizard's own set has to be changed here too:
        // standaloneAndWizardOpening() expects all of these hidden in standalone mode and shown
        // again after the switch back.
        return {QStringLiteral("RefreshImgBtn"),     QStringLiteral("WorkAreaCorBtn"), QStringLiteral("visDetectRBtn"),
                QStringLiteral("ManuallyClickRBtn"), QStringLiteral("RevokeBtn"),      QStringLiteral("restoreBtn")};
    }
    static bool shown(QWidget *window, const QString &name)
    {
        // isHidden() is asked instead of isVisible() because many tests never show the window. In
        // an unshown window isVisible() is false for all children, while isHidden() is true just
        // for those hidden explicitly. A control on a stacked page counts by its own flag here,
        // not by that of its page.
        return !child<QWidget>(window, qPrintable(name))->isHidden();
    }

private slots:
    // Qt Test calls this before each test function, and again before each data row, so no row sees
    // settings left in the environment by the one before. The environment has to exist before a
    // window is constructed, as the tests read the window's effects through m_env.
    void init()
    {
        m_env = std::make_unique<CorrectionWindowEnvironment>();
        m_env->fileCamera({halvesFrame()});
    }
    // Runs after the test function has returned, when its local window is already destroyed.
    // Keeping a window alive in a member would reverse that order.
    void cleanup() { m_env.reset(); }

    void constructionDefaults()
    {
        VisualCorrection window;
        QCOMPARE(window.objectName(), QStringLiteral("VisualCorrection"));
        QCOMPARE(window.windowTitle(), QStringLiteral("视觉矫正"));
        QCOMPARE(window.windowModality(), Qt::ApplicationModal);
        QCOMPARE(window.size(), QSize(1202, 884));
        QCOMPARE(child<QLineEdit>(&window, "lineEdit_FieldOfView")->text(), QStringLiteral("100"));
        // The text field says 100 while the correction still holds 150: opening the window does
        // not push the displayed size into the correction. The typing tests below rely on these
        // two different starting values.
        QCOMPARE(m_env->correction->mirrorSize, 150.0);
        QCOMPARE(child<QStackedWidget>(&window, "stackedWidget")->currentIndex(), 0);
        QCOMPARE(child<QStackedWidget>(&window, "stackedWidget_2")->currentIndex(), 0);
        QCOMPARE(window.correctionMode(), 0);
        QCOMPARE(window.gridSize(), 3);
        QCOMPARE(viewer(&window)->pointMode(), 0);
        QVERIFY(child<QRadioButton>(&window, "ManuallyClickRBtn")->isChecked());
        QCOMPARE(child<QPushButton>(&window, "pushButton_Check")->text(), QStringLiteral("添加"));
        // These controls start hidden. The name is passed as the failure message, so a failing
        // loop tells which control was wrong.
        for (const char *name : {"xTestBtn", "saveImgBtn", "groupBox_3", "frame", "pushButton_Add", "pushButton_rotate",
                                 "radioButton_rotate", "pushButton_OpenParams", "pushButton_SaveParams"})
            QVERIFY2(!shown(&window, QLatin1String(name)), name);
        QVERIFY(child<QPushButton>(&window, "RevokeBtn")->isEnabled());
        QVERIFY(!child<QPushButton>(&window, "restoreBtn")->isEnabled());
        QVERIFY(!child<QLabel>(&window, "label_Help")->pixmap().isNull());
        QVERIFY(!child<QLabel>(&window, "label_Help_2")->pixmap().isNull());

        // SceneSize is a global. showFieldMirrorSize() carries it to both places at once, the text
        // field and the correction's mirrorSize, so after this call the 100 and 150 from above
        // have both become 130.
        SceneSize = 130;
        window.showFieldMirrorSize();
        QCOMPARE(child<QLineEdit>(&window, "lineEdit_FieldOfView")->text(), QStringLiteral("130"));
        QCOMPARE(m_env->correction->mirrorSize, 130.0);
    }

    // The correction range typed with keys and confirmed with Return
    // becomes the nine-point correction's field size; a refused text (named
    // with the range) leaves it, and the field shows the size in force.
    void fieldOfViewTyping_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("fieldSize"); // of the nine-point correction
        QTest::addColumn<QString>("refusal");
        // The lower end is exclusive and the upper one inclusive, which the rows probe from both
        // sides: 1 and 2000 are accepted, 0 and 2001 are refused. In refused rows fieldSize is
        // 150, the value mirrorSize has before anything is typed.
        const QString range = QStringLiteral("> 0 … 2000 mm");
        // Typed in full-width digits, as a Chinese input method can produce them. They must be
        // read as 120, and the field afterwards shows the plain ASCII form, because the test
        // compares with QString::number(120.0).
        QTest::newRow("Chinese") << "zh_CN" << QStringLiteral("１２０") << 120.0 << QString();
        QTest::newRow("French") << "fr_FR" << "175" << 175.0 << QString();
        QTest::newRow("low end") << "zh_CN" << "1" << 1.0 << QString();
        QTest::newRow("high end") << "zh_CN" << "2000" << 2000.0 << QString();
        QTest::newRow("zero") << "zh_CN" << "0" << 150.0
                              << QStringLiteral("校正范围：“0”不在允许范围 %1 内").arg(range);
        QTest::newRow("beyond") << "zh_CN" << "2001" << 150.0
                                << QStringLiteral("校正范围：“2001”不在允许范围 %1 内").arg(range);
        // In the French locale the comma is the decimal mark, so 110,5 is a valid number and lies
        // within the range. It is refused for not being whole, which has its own wording,
        // different from the out-of-range text.
        QTest::newRow("French comma") << "fr_FR" << "110,5" << 150.0
                                      << QStringLiteral("校正范围：“110,5”必须是整数（允许范围 %1）").arg(range);
        QTest::newRow("empty") << "zh_CN" << "" << 150.0
                               << QStringLiteral("校正范围：未填写数值（允许范围 %1）").arg(range);
        QTest::newRow("not a number") << "zh_CN" << "abc" << 150.0
                                      << QStringLiteral("校正范围：“abc”不是数字（允许范围 %1）").arg(range);
    }
    void fieldOfViewTyping()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(double, fieldSize);
        QFETCH(QString, refusal);
        // A default-constructed QLocale is the default in force at that moment, so this has to be
        // taken before setDefault() replaces it.
        const QLocale previous;
        QLocale::setDefault(QLocale(locale));
        // A failing QCOMPARE returns from the function at once. The guard puts the locale back on
        // that path too; otherwise a failed French row would change how later tests read and write
        // numbers.
        const auto restore = qScopeGuard([&previous] { QLocale::setDefault(previous); });
        // Created ahead of the window, so messages raised during construction would be recorded as
        // well and would break the exact comparison below.
        MessageLog messages;
        VisualCorrection window;
        auto *edit = child<QLineEdit>(&window, "lineEdit_FieldOfView");
        retypeAsOperator(edit, typed);
        QCOMPARE(edit->text(), typed);
        // Typing alone must change nothing: the correction still holds 150 until Return is
        // pressed.
        QCOMPARE(m_env->correction->mirrorSize, 150.0);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(messages.texts, refusal.isEmpty() ? QStringList() : QStringList {refusal});
        QCOMPARE(m_env->correction->mirrorSize, fieldSize);
        // After a refusal the field goes back to 100, the text it opened with, and not to the
        // correction's 150. After success it shows the accepted size, for example 175.
        QCOMPARE(edit->text(), refusal.isEmpty() ? QString::number(fieldSize) : QStringLiteral("100"));
    }

    // The circle mark size typed with keys: the test pattern is marked with
    // exactly that size, or the size is refused naming the field and
    // nothing (not even the clearing of the correction) is sent.
    void circleRadiusTyping_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("radius"); // 0: refused
        QTest::addColumn<QString>("refusal");
        // Both ends are inclusive: 0.06 and 100 are accepted, 0.05 and 100,001 are refused. Unlike
        // the field of view, this size may have decimals.
        const QString range = QStringLiteral("0.06 … 100 mm");
        QTest::newRow("Chinese") << "zh_CN" << QStringLiteral("２.５") << 2.5 << QString();
        QTest::newRow("French") << "fr_FR"
                                << "2,5" << 2.5 << QString();
        QTest::newRow("low end") << "fr_FR"
                                 << "0,06" << 0.06 << QString();
        QTest::newRow("high end") << "zh_CN"
                                  << "100" << 100.0 << QString();
        QTest::newRow("below") << "zh_CN"
                               << "0.05" << 0.0 << QStringLiteral("圆标记尺寸：“0.05”不在允许范围 %1 内").arg(range);
        // The expected range is written out here because numbers in the message follow the locale:
        // French shows 0,06 where the shared range text has 0.06. The other refused rows use zh_CN
        // and can insert the shared text.
        QTest::newRow("beyond") << "fr_FR"
                                << "100,001" << 0.0
                                << QStringLiteral("圆标记尺寸：“100,001”不在允许范围 0,06 … 100 mm 内");
        QTest::newRow("empty") << "zh_CN"
                               << "" << 0.0 << QStringLiteral("圆标记尺寸：未填写数值（允许范围 %1）").arg(range);
        QTest::newRow("not a number") << "zh_CN"
                                      << "x" << 0.0
                                      << QStringLiteral("圆标记尺寸：“x”不是数字（允许范围 %1）").arg(range);
    }
    void circleRadiusTyping()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(double, radius);
        QFETCH(QString, refusal);
        const QLocale previous;
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([&previous] { QLocale::setDefault(previous); });
        MessageLog messages;
        VisualCorrection window;
        QCOMPARE(window.circleRadius(), 4.0);
        // Both signal handlers append to one list, so the test sees the sequence and not just that
        // both signals came. An empty list later proves that neither was sent.
        QStringList order;
        QPainterPath pattern;
        // Clearing has to come before the pattern, as the final comparison of order demands.
        connect(&window, &VisualCorrection::sendClearParams, &window, [&] { order << "clear"; });
        connect(&window, &VisualCorrection::StandardRectangle, &window, [&](const QPainterPath &sent) {
            order << "pattern";
            pattern = sent;
        });
        // The size and the pattern button belong to the detection mode.
        QTest::mouseClick(child<QRadioButton>(&window, "visDetectRBtn"), Qt::LeftButton);
        auto *edit = child<QLineEdit>(&window, "lineEdit_circleRadius");
        QVERIFY(!edit->isHidden());
        QCOMPARE(edit->text(), QStringLiteral("4"));
        // The text is left without Return on purpose. The click on the pattern button must itself
        // read, check and store the size, so a value typed but never confirmed is neither ignored
        // nor replaced by the old 4.
        retypeAsOperator(edit, typed);
        QCOMPARE(edit->text(), typed);
        // Not confirmed: the button commits it.
        QTest::mouseClick(child<QPushButton>(&window, "GenerateCirclesArrayBtn"), Qt::LeftButton);
        QCOMPARE(messages.texts, refusal.isEmpty() ? QStringList() : QStringList{refusal});
        // Zero marks a refused row. Then no signal may have left, the stored radius stays 4 and
        // the field returns to 4, so display and state agree again.
        if (radius == 0.0) {
            QCOMPARE(order, QStringList());
            QCOMPARE(window.circleRadius(), 4.0);
            QCOMPARE(edit->text(), QStringLiteral("4"));
            return;
        }
        QCOMPARE(order, (QStringList{"clear", "pattern"}));
        QCOMPARE(window.circleRadius(), radius);
        // The outer circles' centres lie at ±45.4545 mm (2272.727 in 1/50
        // mm); their outermost ring is the largest multiple of the 0.06 mm
        // ring spacing within the size typed.
        const double outer = std::floor(radius * 50.0 / 3.0 + 1e-9) * 3.0;
        // The right edge of the path is the outer circle's centre plus its ring radius: for 2.5 mm
        // that is 2272.727 + 123 = 2395.727. The small tolerance covers the rounded centre value.
        const QRectF bounds = pattern.boundingRect();
        QVERIFY2(std::abs(bounds.right() - (2272.727 + outer)) < 0.01, qPrintable(QString::number(bounds.right())));
    }

    // Goes into standalone mode and back on the same window. Entering selects mode 1 with its
    // picking mode and button caption. Leaving brings the wizard's controls back but does not undo
    // the mode: it stays 1 and the caption stays as mode 1 set it.
    void standaloneAndWizardOpening()
    {
        VisualCorrection window;
        window.setStandaloneMode(true);
        QVERIFY(window.isStandalone());
        for (const QString &name : wizardOnly() + QStringList{QStringLiteral("radioButton_rotate")})
            QVERIFY2(!shown(&window, name), qPrintable(name));
        QCOMPARE(window.correctionMode(), 1);
        QVERIFY(child<QRadioButton>(&window, "manualMeasureRBtn")->isChecked());
        QCOMPARE(child<QPushButton>(&window, "pushButton_Check")->text(), QStringLiteral("查看"));
        QCOMPARE(viewer(&window)->pointMode(), 1);
        for (const char *name : {"MarkTestRectBtn", "pushButton_Check", "pushButton_Add", "MarkNineTestRectangleBtn",
                                 "RepeatCorrectBtn", "ImportNinePointsBtn", "ImportMulPointsBtn"})
            QVERIFY2(shown(&window, QLatin1String(name)), name);

        window.setStandaloneMode(false);
        QVERIFY(!window.isStandalone());
        for (const QString &name : wizardOnly())
            QVERIFY2(shown(&window, name), qPrintable(name));
        // The rotation button is not among the wizard's controls. It is hidden at construction and
        // stays hidden through both switches.
        QVERIFY(!shown(&window, QStringLiteral("radioButton_rotate")));
        QCOMPARE(window.correctionMode(), 1);
        QCOMPARE(child<QPushButton>(&window, "pushButton_Check")->text(), QStringLiteral("查看"));
        QCOMPARE(window.size(), QSize(1202, 884));
    }

    void cancelAndClose_data()
    {
        QTest::addColumn<bool>("standalone");
        QTest::addColumn<bool>("byFrame");
        // Expected numbers of m_back and m_close signals. Cancel sends m_back in the wizard and
        // m_close in standalone mode. Closing by the frame sends nothing in the wizard but still
        // sends m_close in standalone mode.
        QTest::addColumn<int>("back");
        QTest::addColumn<int>("closed");
        QTest::newRow("wizard, cancel") << false << false << 1 << 0;
        QTest::newRow("standalone, cancel") << true << false << 0 << 1;
        QTest::newRow("wizard, frame") << false << true << 0 << 0;
        QTest::newRow("standalone, frame") << true << true << 0 << 1;
    }
    void cancelAndClose()
    {
        QFETCH(bool, standalone);
        QFETCH(bool, byFrame);
        QFETCH(int, back);
        QFETCH(int, closed);
        VisualCorrection window;
        window.setStandaloneMode(standalone);
        window.show();
        // The spies are attached after setStandaloneMode() and show(), so they count just what the
        // cancel or close produces.
        QSignalSpy backSpy(&window, &VisualCorrection::m_back);
        QSignalSpy closeSpy(&window, &VisualCorrection::m_close);
        if (byFrame)
            QVERIFY(window.close());
        else
            child<QPushButton>(&window, "CancleBtn")->click();
        QCOMPARE(backSpy.size(), back);
        QCOMPARE(closeSpy.size(), closed);
        // The cancel button only announces: the window is still visible afterwards, in both modes.
        // Closing by the frame does hide it.
        QCOMPARE(window.isVisible(), !byFrame);

        // The frame rows have hidden the window, so it is shown again before the finish button is
        // tried. The spy is emptied first because the standalone rows already hold one m_close.
        // Finishing sends m_close once, in the wizard as well as standalone.
        closeSpy.clear();
        window.show();
        child<QPushButton>(&window, "FinishBtn")->click();
        QCOMPARE(closeSpy.size(), 1);
    }

    void pointCountSelectsGridAndPicking_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("grid");
        // The viewer's picking modes do not follow the list index: 3x3 uses 0, and the larger
        // grids use 3, 4 and 5. Modes 1 and 2 belong to measurement, detection and rotation, as
        // the correctionModes rows show.
        QTest::addColumn<int>("mode");
        QTest::newRow("3x3") << 0 << 3 << 0;
        QTest::newRow("5x5") << 1 << 5 << 3;
        QTest::newRow("7x7") << 2 << 7 << 4;
        QTest::newRow("9x9") << 3 << 9 << 5;
        // Clearing the combo box sets its index to -1. The window then ends up with the same
        // values as for 9x9, so an unknown index falls to the largest grid.
        QTest::newRow("empty list") << -1 << 9 << 5;
    }
    void pointCountSelectsGridAndPicking()
    {
        QFETCH(int, index);
        QFETCH(int, grid);
        QFETCH(int, mode);
        VisualCorrection window;
        auto *counts = child<QComboBox>(&window, "comboBox_pointCount");
        QCOMPARE(counts->count(), 4);
        if (index == 1)
            counts->setCurrentIndex(2); // start elsewhere so each row changes something
        if (index < 0)
            counts->clear();
        else
            counts->setCurrentIndex(index);
        QCOMPARE(window.gridSize(), grid);
        QCOMPARE(viewer(&window)->pointMode(), mode);
    }

    // The radio buttons switch the mode and the controls that go with it.
    void correctionModes_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("picking");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("hidden");
        // The six buttons that clicking and measuring by hand share. Detection hides them all and
        // shows its two panels instead.
        const QStringList manualButtons{"MarkTestRectBtn",  "pushButton_Check",    "MarkNineTestRectangleBtn",
                                        "RepeatCorrectBtn", "ImportNinePointsBtn", "ImportMulPointsBtn"};
        QTest::newRow("detection") << QStringList{"visDetectRBtn"} << 2 << 1 << QStringList{"groupBox_3", "frame"}
                                   << manualButtons + QStringList{"pushButton_Add", "pushButton_rotate"};
        // Going to detection and back checks that the return also hides the detection panels and
        // restores the buttons, which a single click from the initial mode 0 could not show.
        QTest::newRow("detection, then click")
            << QStringList{"visDetectRBtn", "ManuallyClickRBtn"} << 0 << 0 << manualButtons
            << QStringList{"groupBox_3", "frame", "pushButton_Add", "pushButton_rotate"};
        QTest::newRow("measurement") << QStringList{"manualMeasureRBtn"} << 1 << 1
                                     << manualButtons + QStringList{"pushButton_Add"}
                                     << QStringList{"groupBox_3", "frame", "pushButton_rotate"};
        QTest::newRow("rotation") << QStringList{"radioButton_rotate"} << 3 << 2 << QStringList{"pushButton_rotate"}
                                  << QStringList{"pushButton_Check", "pushButton_Add"};
    }
    void correctionModes()
    {
        QFETCH(QStringList, clicks);
        QFETCH(int, mode);
        QFETCH(int, picking);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, hidden);
        VisualCorrection window;
        // A mouse click sent to a hidden widget would not work as an operator's click, so the
        // button is made visible first. The rotation row depends on this.
        child<QRadioButton>(&window, "radioButton_rotate")->show(); // hidden on the form, clickable here
        for (const QString &name : clicks)
            QTest::mouseClick(child<QRadioButton>(&window, qPrintable(name)), Qt::LeftButton);
        QCOMPARE(window.correctionMode(), mode);
        QCOMPARE(viewer(&window)->pointMode(), picking);
        for (const QString &name : visible)
            QVERIFY2(shown(&window, name), qPrintable(name));
        for (const QString &name : hidden)
            QVERIFY2(!shown(&window, name), qPrintable(name));
    }

    // Modes 0, 1 and 3 ignore their own button while active: the grid
    // chosen stays.
    void activeModeIgnoresItsButton()
    {
        VisualCorrection window;
        // Index 2 is the 7x7 grid with picking mode 4. Both differ from the initial 3 and 0, so a
        // mode switch that ran again and reset them would be noticed.
        child<QComboBox>(&window, "comboBox_pointCount")->setCurrentIndex(2);
        QTest::mouseClick(child<QRadioButton>(&window, "ManuallyClickRBtn"), Qt::LeftButton);
        QCOMPARE(window.gridSize(), 7);
        QCOMPARE(viewer(&window)->pointMode(), 4);
    }

    void coefficientsSent_data()
    {
        QTest::addColumn<bool>("second");
        QTest::addColumn<QString>("missing");
        QTest::newRow("first") << false << QStringLiteral("还未进行初次校正");
        QTest::newRow("second") << true << QStringLiteral("还未进行二次校正");
    }
    // The y list leaves with the x/y and x²y/xy² terms exchanged; the
    // window keeps its own lists in basis order.
    void coefficientsSent()
    {
        QFETCH(bool, second);
        QFETCH(QString, missing);
        VisualCorrection window;
        QSignalSpy sent(&window, &VisualCorrection::sendDirectionCoefficient);
        // One call for both corrections, chosen by the row. The references bx and by below choose
        // the matching pair of lists, so the checks are written once.
        auto send = [&] { second ? window.sendSecondCorrection() : window.sendFirstCorrection(); };
        {
            MessageLog messages;
            // With the lists still empty the window must report the missing correction and send
            // nothing.
            send();
            QCOMPARE(messages.texts, QStringList{missing});
            QCOMPARE(sent.size(), 0);
        }
        std::vector<double> &bx = second ? window.b_x2 : window.b_x1;
        std::vector<double> &by = second ? window.b_y2 : window.b_y1;
        bx = series(-1);
        by = series(0);
        // x goes out unchanged. In y, positions 1 and 2 and positions 6 and 7 change places: 0 1 2
        // 3 4 5 6 7 8 leaves as 0 2 1 3 4 5 7 6 8. The last check makes sure the exchange is done
        // on a copy, since otherwise a second send would swap the terms back.
        send();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().at(0).value<std::vector<double>>(), series(-1));
        QCOMPARE(sent.first().at(1).value<std::vector<double>>(), (std::vector<double>{0, 2, 1, 3, 4, 5, 7, 6, 8}));
        QCOMPARE(by, series(0));
    }

    // A list too short for the exchange goes out as it is instead of
    // reading past its end.
    void shortCoefficientListsAreSentUnchanged()
    {
        VisualCorrection window;
        QSignalSpy sent(&window, &VisualCorrection::sendDirectionCoefficient);
        window.b_x1 = series(-1, 3);
        // The exchange reaches position 7, so it needs at least eight entries. With five, not even
        // the possible swap of positions 1 and 2 is made: the list goes out whole and in its old
        // order.
        window.b_y1 = series(0, 5);
        window.sendFirstCorrection();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().at(1).value<std::vector<double>>(), series(0, 5));
    }

    void resetClearsTheCoefficients()
    {
        VisualCorrection window;
        window.b_x1 = series(1);
        window.b_y1 = series(2);
        window.b_x2 = series(3);
        window.b_y2 = series(4);
        // The picked points are not coefficients, and the reset has to leave them in place.
        window.first_actualPoints = {cv::Point2f(1, 2)};
        QStringList order;
        connect(&window, &VisualCorrection::calCorrectionParam, this,
                [&](bool visCor) { order << QStringLiteral("calCorrectionParam %1").arg(visCor); });
        // The handler records the list size at the moment of the signal. The expected 9 shows that
        // sendClearParams leaves while the coefficients are still there and that they are emptied
        // afterwards.
        connect(&window, &VisualCorrection::sendClearParams, this,
                [&] { order << QStringLiteral("sendClearParams %1").arg(window.b_x1.size()); });
        child<QPushButton>(&window, "ResetBtn")->click();
        QCOMPARE(order, (QStringList{"calCorrectionParam 1", "sendClearParams 9"}));
        QVERIFY(window.b_x1.empty() && window.b_y1.empty() && window.b_x2.empty() && window.b_y2.empty());
        QCOMPARE(window.first_actualPoints.size(), size_t(1));

        // After the reset the window must behave as if no first correction had ever been made: the
        // same message as on a new window, and no signal.
        MessageLog messages;
        QSignalSpy sent(&window, &VisualCorrection::sendDirectionCoefficient);
        window.sendFirstCorrection();
        QCOMPARE(messages.texts, QStringList{QStringLiteral("还未进行初次校正")});
        QCOMPARE(sent.size(), 0);
    }

    // The file holds every key by the time sendROI leaves: the receiver
    // reloads the work area from it.
    void workAreaIsStoredBeforeItIsAnnounced()
    {
        // The values differ from one another, so a value stored under the wrong key would show up
        // in the comparisons.
        Redcorrect_scale = 0.05;
        Redcorrect_scaleY = 0.06;
        Bluecorrect_scale = 0.07;
        RedMesure_Scale = 20.0;
        BlueMesure_Scale = 14.5;
        ImageWidth = 1280;
        ImageHeight = 960;
        VisualCorrection window;
        QHash<QString, QVariant> stored;
        int announced = 0;
        // The file is read inside the handler, while sendROI is still being delivered. Reading it
        // after saveWorkAreaSettings() had returned would also pass if the signal were sent before
        // the last key was written.
        connect(&window, &VisualCorrection::sendROI, this, [&] {
            ++announced;
            ConfigSettings file(VisionSettings::visionSettingsPath());
            for (const char *key : {"m_roiRect", "Redcorrect_scale", "Redcorrect_scaleY", "Bluecorrect_scale",
                                    "RedMesure_Scale", "BlueMesure_Scale", "ImageWidth", "ImageHeight"})
                stored.insert(QLatin1String(key), file.value(VisionSettings::correctionGroup, QLatin1String(key)));
        });
        window.saveWorkAreaSettings(QRectF(12, 8.5, 600, 600));
        QCOMPARE(announced, 1);
        // The rectangle is stored as text in the order x, y, width, height, with fractions kept.
        QCOMPARE(stored.value("m_roiRect").toString(), QStringLiteral("12,8.5,600,600"));
        QCOMPARE(stored.value("Redcorrect_scale").toDouble(), 0.05);
        QCOMPARE(stored.value("Redcorrect_scaleY").toDouble(), 0.06);
        QCOMPARE(stored.value("Bluecorrect_scale").toDouble(), 0.07);
        QCOMPARE(stored.value("RedMesure_Scale").toDouble(), 20.0);
        QCOMPARE(stored.value("BlueMesure_Scale").toDouble(), 14.5);
        QCOMPARE(stored.value("ImageWidth").toInt(), 1280);
        QCOMPARE(stored.value("ImageHeight").toInt(), 960);
    }

    void secondCorrectionNeedsFieldAndFirstModel_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("firstModel");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty size") << "" << true << QStringLiteral("校正范围：未填写数值（允许范围 > 0 … 2000 mm）");
        QTest::newRow("size 0") << "0" << true << QStringLiteral("校正范围：“0”不在允许范围 > 0 … 2000 mm 内");
        QTest::newRow("no first model") << "100" << false << QStringLiteral("还未进行初次校正");
    }
    void secondCorrectionNeedsFieldAndFirstModel()
    {
        QFETCH(QString, field);
        QFETCH(bool, firstModel);
        QFETCH(QString, message);
        VisualCorrection window;
        // The rows with a bad field size do have a first model, so their message can come from the
        // size check alone. The last row is the reverse: a good size without a model.
        if (firstModel) {
            window.b_x1 = series(0);
            window.b_y1 = series(0);
        }
        // A marker list: it has to survive the refusal, which shows that an older second
        // correction is not lost when a new one cannot be computed.
        window.b_x2 = series(50);
        // setText() is not a confirmed entry, so computeSecondCorrection() has to check the
        // field's text itself.
        child<QLineEdit>(&window, "lineEdit_FieldOfView")->setText(field);
        MessageLog messages;
        const GalvoCorrectionModel::Points points{cv::Point2f(0, 0)};
        QVERIFY(window.computeSecondCorrection(points, points) != GalvoCorrectionModel::SecondCorrectionResult::Done);
        QCOMPARE(messages.texts, QStringList{message});
        QCOMPARE(window.b_x2, series(50));
    }

    void setXYScaleReachesTheModel()
    {
        VisualCorrection window;
        window.setXYScale(1.25, 0.75);
        QCOMPARE(window.model().m_scaleX, 1.25);
        QCOMPARE(window.model().m_scaleY, 0.75);
    }

    void isNearlyZero_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("zero");
        QTest::newRow("zero") << 0.0 << true;
        // The bound belongs to the zero range, on the positive and the negative side alike. A
        // value slightly above 1e-12 already counts as different from zero.
        QTest::newRow("at the bound") << 1e-12 << true;
        QTest::newRow("negative bound") << -1e-12 << true;
        QTest::newRow("just above") << 1.0000001e-12 << false;
        QTest::newRow("one") << 1.0 << false;
    }
    void isNearlyZero()
    {
        QFETCH(double, value);
        QFETCH(bool, zero);
        QCOMPARE(VisualCorrection::isNearlyZero(value), zero);
    }

    // The file dialogs: a save and a load through the operator's answers.
    void parameterFileDialogs()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("mine.txt"));
        QStringList asked;
        QString answer = path;
        MessageLog messages;
        // Answers both kinds of prompt in the operator's place. Message dialogs have their text
        // noted and are rejected; file requests have their caption noted and receive the current
        // answer. Since answer is captured by reference, assigning it later changes what the next
        // file request returns.
        VisionPrompt::Answers files(
            [&](QDialog *dialog) {
                messages.texts << dialog->findChild<QLabel *>(QStringLiteral("tipLabel"))->text();
                return int(QDialog::Rejected);
            },
            [&](const VisionPrompt::FileRequest &request) {
                asked << request.caption;
                return answer;
            });

        VisualCorrection window;
        // Without a first correction the save stops at its message and never asks for a file, so
        // asked stays empty.
        window.saveParamsWithDialog();
        QCOMPARE(messages.texts, QStringList{QStringLiteral("还未进行初次校正")});
        QCOMPARE(asked, QStringList{});

        window.b_x1 = series(1);
        window.b_y1 = series(20);
        window.saveParamsWithDialog();
        QCOMPARE(asked, QStringList{QStringLiteral("保存校正参数")});
        QCOMPARE(messages.texts.last(), QStringLiteral("参数保存成功！\n文件: ") + path);
        QVERIFY(QDir(CorrectionParamsFile::folder()).exists());

        // The lists are emptied so that the comparisons after loading can pass only if the values
        // came from the file. The starts 1 and 20 would also reveal x and y being exchanged on the
        // way.
        window.b_x1.clear();
        window.b_y1.clear();
        window.loadParamsWithDialog();
        QCOMPARE(asked.last(), QStringLiteral("选择校正参数文件"));
        QCOMPARE(messages.texts.last(), QStringLiteral("参数加载并发送成功！\n文件: ") + path);
        QCOMPARE(window.b_x1, series(1));
        QCOMPARE(window.b_y1, series(20));

        QFile junk(folder.filePath(QStringLiteral("junk.txt")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a parameter file\n");
        junk.close();
        answer = junk.fileName();
        window.loadParamsWithDialog();
        // Named with its reason: text that unscrambles to no section at all.
        QCOMPARE(messages.texts.last(),
                 QStringLiteral("参数加载失败！\n初次校正参数应各有9个，文件中为 0/0。\n文件: %1")
                     .arg(QDir::toNativeSeparators(answer)));
        // A failed load must leave the coefficients from the earlier load untouched.
        QCOMPARE(window.b_x1, series(1));

        // An empty path stands for a cancelled file dialog. Load and save both have to end without
        // any message, so the count taken here must not grow.
        answer.clear(); // cancelled: nothing said
        const int said = messages.texts.size();
        window.loadParamsWithDialog();
        // Coefficients are set so that the save gets as far as the file dialog. With empty lists
        // it would stop earlier and add a message of its own.
        window.b_x1 = series(1);
        window.b_y1 = series(20);
        window.saveParamsWithDialog();
        QCOMPARE(messages.texts.size(), said);

        answer = folder.filePath(QStringLiteral("missing/folder/x.txt"));
        window.saveParamsWithDialog();
        // The writer names the file and the folder that is not there.
        QVERIFY2(messages.texts.last().startsWith(QStringLiteral("参数保存失败！\n")), qPrintable(messages.texts.last()));
        QVERIFY(messages.texts.last().contains(QDir::toNativeSeparators(answer)));
    }

    // Undo and redo follow the viewer's history.
    void undoRedoButtonsFollowTheViewer()
    {
        VisualCorrection window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Brings up the page that holds the viewer (index 1 of stackedWidget, see
        // captureShowsTheCorrectedFrame), so that the double clicks below land on a visible
        // widget.
        window.restartCamera();
        ImageViewer *view = viewer(&window);
        view->setImage(filledImage(400, 300));
        auto *revoke = child<QPushButton>(&window, "RevokeBtn");
        auto *restore = child<QPushButton>(&window, "restoreBtn");
        // The positions are given in image coordinates and converted, because the view may scale
        // or shift the picture.
        doubleClick(view, view->imageToView(QPointF(50, 50)));
        doubleClick(view, view->imageToView(QPointF(150, 80)));
        const QList<QPointF> picked = view->getPoints();
        QCOMPARE(picked.size(), 2);
        QVERIFY(revoke->isEnabled());
        QVERIFY(!restore->isEnabled());
        // Two undos and two redos walk the whole history. After one undo the first point is left;
        // after the second the undo button is disabled, and after the second redo the redo button
        // is. The list must then equal the original, in the same order.
        revoke->click();
        QCOMPARE(view->getPoints(), picked.mid(0, 1));
        QVERIFY(restore->isEnabled());
        revoke->click();
        QVERIFY(!revoke->isEnabled());
        restore->click();
        restore->click();
        QCOMPARE(view->getPoints(), picked);
        QVERIFY(!restore->isEnabled());
    }

    void panelsOpenFromTheWindow()
    {
        VisualCorrection window;
        child<QPushButton>(&window, "SetParametersMirrorBtn")->click();
        QVERIFY(m_env->mirror->isVisible());
        QVERIFY(!m_env->mirror->findChild<QLabel *>(QStringLiteral("label"))->pixmap().isNull());

        // The advanced panel's OK reaches the circle detector.
        auto *detector = window.findChild<CircleDetector *>();
        auto *panel = window.findChild<VisCorAdvanceParamWidget *>();
        QVERIFY(detector && panel);
        child<QPushButton>(&window, "advanceBtn")->click();
        QVERIFY(panel->isVisible());
        panel->findChild<QSlider *>(QStringLiteral("BlockSize_Slider"))->setValue(31);
        // Moving the slider alone does not touch the detector, which still has 19. The value
        // arrives with OK, so a panel that is merely closed would leave the detection as it was.
        QCOMPARE(detector->blockSize, 19);
        panel->findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
        QCOMPARE(detector->blockSize, 31);
        QCOMPARE(detector->closeSize, 3);
    }

    void coefficientPages()
    {
        VisualCorrection window;
        auto *pages = child<QStackedWidget>(&window, "stackedWidget_2");
        // xTestBtn is hidden in this window, so its slot is called by name. That binds the test to
        // the slot's name: after a renaming the call would fail at run time, not at compile time.
        QMetaObject::invokeMethod(&window, "on_xTestBtn_clicked");
        QCOMPARE(pages->currentIndex(), 1);
        child<QPushButton>(&window, "xTestBtn_2")->click();
        QCOMPARE(pages->currentIndex(), 0);
        QSignalSpy focus(&window, &VisualCorrection::sendFocus);
        child<QPushButton>(&window, "CheckCorrectResultBtn")->click();
        QCOMPARE(focus.size(), 1);
    }

    // With a camera correction that mirrors the picture left to right,
    // raw frames reach m_currentFrame as they are, and a capture shows the
    // corrected picture on the picking page.
    void captureShowsTheCorrectedFrame()
    {
        // The raw picture is red on the left and blue on the right. After the mirroring matrix it
        // is blue on the left, so the colour at one pixel tells whether a frame was corrected.
        m_env->storeCorrection(flipMatrix(160), QStringLiteral("0,0,0,0"));
        VisualCorrection window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.restartCamera();
        QCOMPARE(child<QStackedWidget>(&window, "stackedWidget")->currentIndex(), 1);
        QVERIFY(m_env->thread->correctedStream);
        // QTRY keeps the event loop running while it waits, so work queued for the window's thread
        // can be done. A plain blocking wait would hold that up.
        QTRY_VERIFY_WITH_TIMEOUT(!window.currentFrame().empty(), FrameTimeout);
        QVERIFY(samePixels(window.currentFrame(), halvesFrame()));

        auto *refresh = child<QPushButton>(&window, "RefreshImgBtn");
        // Disabled here to prove that the capture enables the button again when it is finished.
        refresh->setEnabled(false);
        QFuture<QImage> capture = window.startReturnOneImg();
        QTRY_VERIFY_WITH_TIMEOUT(capture.isFinished(), FrameTimeout);
        QVERIFY(refresh->isEnabled());
        const QImage picture = capture.result();
        QCOMPARE(picture.size(), QSize(160, 120));
        QVERIFY(isBlue(picture.pixel(20, 60)));
        QVERIFY(isRed(picture.pixel(140, 60)));

        ImageViewer *view = viewer(&window);
        view->setImage(picture); // as the capture pass hands it on
        const QImage grab = window.grab().toImage();
        keepGrab(grab, QStringLiteral("correction-capture"));
        // imageToView() gives positions inside the view, while the grab covers the whole window,
        // so the view's origin is added. Using the sum as a pixel index fits a device pixel ratio
        // of 1.
        const QPoint origin = view->mapTo(&window, QPoint(0, 0));
        const QPointF left = view->imageToView(QPointF(30, 60));
        const QPointF right = view->imageToView(QPointF(130, 60));
        QVERIFY(isBlue(grab.pixel(origin + left.toPoint())));
        QVERIFY(isRed(grab.pixel(origin + right.toPoint())));

        QFuture<cv::Mat> rotated = window.startGrabRotatedFrame();
        QTRY_VERIFY_WITH_TIMEOUT(rotated.isFinished(), FrameTimeout);
        const cv::Mat frame = rotated.result(); // blurred a little on its way
        QCOMPARE(frame.cols, 160);
        // OpenCV stores pixels as blue, green, red, and at() takes the row first: this is x 20, y
        // 60 and must be pure blue. Both samples lie far from the colour edge in the middle, where
        // the blur cannot reach them.
        QCOMPARE(frame.at<cv::Vec3b>(60, 20), cv::Vec3b(255, 0, 0));
        QCOMPARE(frame.at<cv::Vec3b>(60, 140), cv::Vec3b(0, 0, 255));
    }

    // While a pass asks for processed frames, the live page shows the
    // corrected stream scaled into its label.
    void livePageShowsTheCorrectedStream()
    {
        // This test needs a camera that does not run out of frames, so the environment from init()
        // is replaced. It is dropped first: assigning directly would build the new one while the
        // old one was still alive.
        m_env.reset();
        m_env = std::make_unique<CorrectionWindowEnvironment>();
        m_env->endlessCamera(halvesFrame());
        m_env->storeCorrection(flipMatrix(160), QStringLiteral("0,0,0,0"));
        VisualCorrection window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.restartCamera();
        m_env->thread->processFrames = true;
        auto *live = child<QLabel>(&window, "label_25");
        QTRY_VERIFY_WITH_TIMEOUT(!live->pixmap().isNull(), FrameTimeout);
        const QImage shown = live->pixmap().toImage();
        // Together these two checks mean that the picture fits inside the label and touches it in
        // at least one direction, so it was scaled as large as possible with its proportions kept.
        QVERIFY(shown.width() <= live->width() && shown.height() <= live->height());
        QVERIFY(shown.width() == live->width() || shown.height() == live->height());
        // Sampled at one eighth and seven eighths of the width, well inside either half. The local
        // variable hides the helper function shown() for the rest of this test.
        QVERIFY(isBlue(shown.pixel(shown.width() / 8, shown.height() / 2)));
        QVERIFY(isRed(shown.pixel(shown.width() * 7 / 8, shown.height() / 2)));

        // Selects the page with the live label so that the grab contains it. The label's own
        // pixmap was checked without regard to the page.
        child<QStackedWidget>(&window, "stackedWidget")->setCurrentIndex(0);
        const QImage grab = window.grab().toImage();
        keepGrab(grab, QStringLiteral("correction-live"));
        const QPoint centre = live->mapTo(&window, live->rect().center());
        // The picture is centred in the label, so a quarter of its width to either side of the
        // centre is the middle of a colour half.
        QVERIFY(isBlue(grab.pixel(centre - QPoint(shown.width() / 4, 0))));
        QVERIFY(isRed(grab.pixel(centre + QPoint(shown.width() / 4, 0))));
    }

    // Frames that cannot be shown change nothing on the page.
    void liveViewSkipsUnshowableFrames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("empty");
        QTest::newRow("empty") << CV_8UC3 << true;
        QTest::newRow("grey") << CV_8UC1 << false;
        QTest::newRow("with alpha") << CV_8UC4 << false;
    }
    void liveViewSkipsUnshowableFrames()
    {
        QFETCH(int, type);
        QFETCH(bool, empty);
        VisualCorrection window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The filled frames are 80 wide and 60 high; the empty row uses a Mat without data.
        const cv::Mat frame = empty ? cv::Mat() : cv::Mat(60, 80, type, cv::Scalar::all(200));
        window.updateFrame(frame);
        auto *live = child<QLabel>(&window, "label_25");
        // For the empty frame neither the label nor m_currentFrame may receive anything. The
        // one-channel and four-channel frames are expected in both places.
        QCOMPARE(live->pixmap().isNull(), empty);
        QCOMPARE(window.currentFrame().empty(), empty);
    }

    void windowLooksRight()
    {
        VisualCorrection window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Keeps a picture of the window in its wizard, detection and standalone states under
        // different names. The pictures are not compared; the check that can fail here is the one
        // on button widths.
        keepGrab(window.grab().toImage(), QStringLiteral("correction-wizard"));
        QMetaObject::invokeMethod(&window, "on_visDetectRBtn_clicked");
        keepGrab(window.grab().toImage(), QStringLiteral("correction-detection"));
        window.setStandaloneMode(true);
        keepGrab(window.grab().toImage(), QStringLiteral("correction-standalone"));
        // Every shown button is wide enough for its text.
        for (QPushButton *button : window.findChildren<QPushButton *>()) {
            // Skips buttons that would not be seen, including those on stacked pages not in front.
            // The window is in standalone mode by now, so the widths are checked for that state.
            if (!button->isVisibleTo(&window))
                continue;
            const int needed = button->fontMetrics().horizontalAdvance(button->text());
            QVERIFY2(button->width() >= needed, qPrintable(button->objectName()));
        }
    }
};

// Q_OBJECT is used in a source file here, so the generated moc file has to be included after the
// class definition.
VELTRANE_TEST(TestVisualCorrection)
#include "tst_VisualCorrection.moc"
