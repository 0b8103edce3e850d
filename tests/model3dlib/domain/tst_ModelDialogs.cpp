/*
 * Drives three Qt dialogs through their child widgets, found by object name, and compares what
 * they emit, show and refuse with expected values. Where a test has a data table, the table
 * supplies typed text and expected outcome, and the matching slot builds a fresh dialog for that
 * row, sends keys and clicks, and reads the signals back. Helpers at the top do the typing, log
 * the transform signals and answer message boxes so that a refusal cannot stall the run. Spies and
 * box collectors have to exist before the click that sets them off. The default locale is shared
 * by the whole process, so tests that change it rely on the cleanup between rows.
 */
#include "dialogs/ModelRTSTranformationDialog.h"
#include "dialogs/SlicingSettingsDialog.h"
#include "dialogs/SnapShotSettingDialog.h"
#include "window/ModelPrompt.h"

#include "NumberField.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include "TestWait.h"

#include "TestRegistry.h"

#include <stdexcept>

namespace {
// Reports of the transform dialog as readable lines, in the order emitted.
void recordTransformReports(ModelRTSTranformationDialog &dialog, QStringList &log)
{
    // Builds one slot per signal name. The log is captured by reference and has to exist whenever
    // the dialog reports; the name is a bare pointer, which is fine for the string literals passed
    // below. Numbers print without trailing zeros, so 30.0f gives "rotate 30 0 0", the form the
    // expected lists use.
    const auto line = [&log](const char *name) {
        return [&log, name](float x, float y, float z) {
            log << QStringLiteral("%1 %2 %3 %4").arg(QLatin1String(name)).arg(x).arg(y).arg(z);
        };
    };
    // All four signals write to the same log, which keeps their order relative to each other: the
    // scale rows depend on seeing each "size" line right after its "scale" line.
    QObject::connect(&dialog, &ModelRTSTranformationDialog::rotateChanged, &dialog, line("rotate"));
    QObject::connect(&dialog, &ModelRTSTranformationDialog::translateChanged, &dialog, line("translate"));
    QObject::connect(&dialog, &ModelRTSTranformationDialog::scaleChanged, &dialog, line("scale"));
    QObject::connect(&dialog, &ModelRTSTranformationDialog::requestModelInfo, &dialog, line("size"));
}

// QString::toFloat reads the C locale whatever the default is, so scripts always write a decimal
// point. Text that is not a number would silently become 0.
QVector3D floats(const QString &x, const QString &y, const QString &z)
{
    return {x.toFloat(), y.toFloat(), z.toFloat()};
}

// Runs one line of a small script against the dialog: a setter with three
// values, typing into a box and pressing Enter, an arrow step, or clearing
// the log.
void runStep(ModelRTSTranformationDialog &dialog, const QString &step, QStringList &log)
{
    // The first word picks the action and the rest are its arguments, so a step must hold at least
    // one word, and a setter needs three numbers after its name.
    const QStringList words = step.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString &verb = words.at(0);
    if (verb == QLatin1String("clear")) {
        log.clear();
    } else if (verb == QLatin1String("setRotation")) {
        const QVector3D v = floats(words[1], words[2], words[3]);
        dialog.setRotation(v.x(), v.y(), v.z());
    } else if (verb == QLatin1String("setScaling")) {
        const QVector3D v = floats(words[1], words[2], words[3]);
        dialog.setScaling(v.x(), v.y(), v.z());
    } else if (verb == QLatin1String("setTranslation")) {
        const QVector3D v = floats(words[1], words[2], words[3]);
        dialog.setTranslation(v.x(), v.y(), v.z());
    } else {
        // For the remaining verbs the second word is the object name of a spin box, as in "type
        // x_rotate_dsb 30".
        auto *box = dialog.findChild<QDoubleSpinBox *>(words.at(1));
        // A failed check here returns from this helper only; the calling test has to ask
        // currentTestFailed() to stop the script.
        QVERIFY2(box, qPrintable(words.at(1)));
        box->setFocus();
        if (verb == QLatin1String("type")) {
            // Selecting first makes the typed digits replace the old value instead of being added
            // to it. Return then commits the text, and the first row expects a single step to 30,
            // with no report for the "3" typed on the way.
            box->selectAll();
            QTest::keyClicks(box, words.at(2));
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            // Any verb not handled above must be "up", so a misspelt one fails here instead of
            // passing as a step that did nothing.
            QCOMPARE(verb, QStringLiteral("up"));
            QTest::keyClick(box, Qt::Key_Up);
        }
    }
}

// The texts of the boxes shown while it lives; each is answered OK.
struct RefusalBoxes
{
    // Declared before the answers because the callback appends to it: members are built in this
    // order and destroyed in reverse, so the list outlives the callback. The callback holds this,
    // so the object has to stay where it was created.
    QStringList texts;
    ModelPrompt::Answers answers {[this](QDialog *dialog) {
        // A dialog that is not a message box still adds an entry, an empty text, so the counts
        // checked by the tests include unexpected dialogs too.
        auto *box = qobject_cast<QMessageBox *>(dialog);
        texts << (box ? box->text() : QString());
        return int(QMessageBox::Ok);
    }};
};

// Active, as the operator's dialog is: a click may then move the focus and
// with it commit what a field holds.
bool activate(QDialog &dialog)
{
    // Activation is asynchronous on most window systems, so the result is waited for; false means
    // the window did not become active in time, and callers fail the test on it.
    dialog.activateWindow();
    return QTest::qWaitForWindowActive(&dialog);
}

// Replaces the field's text by typing, as the operator does.
void typeInto(QLineEdit *edit, const QString &text)
{
    // Deleting the selection as a separate key press matters for the rows that type an empty text:
    // keyClicks then sends nothing, and the field must still end up empty. Real key events also
    // pass through the field's own input handling, which setText would bypass.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Gives null when the dialog has no button box of that name or the box lacks the requested button.
QPushButton *standardButton(QDialog &dialog, const char *boxName, QDialogButtonBox::StandardButton which)
{
    auto *box = dialog.findChild<QDialogButtonBox *>(QLatin1String(boxName));
    return box ? box->button(which) : nullptr;
}
} // namespace

// The transform, slicing and snapshot dialogs, driven through their fields
// and buttons as a user would.
class TestModelDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after every row, also after a failed one. Without it a French default
    // would leak into later tests, and a check such as the one for "0.71" would meet "0,71".
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Every change leaves as an increment against the last report; the
    // boxes round, clamp and never keep a zero scale.
    void transformReports_data()
    {
        // The script column holds steps for runStep, the reports column the full log expected
        // after the last "clear". The box and shown columns name one spin box and the value it
        // must hold at the end.
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("shown");

        // The first report carries the change from 0 to 30; a second one with zero increments is
        // expected after it. The arrow step in the next row, by contrast, is expected to give one
        // report only.
        QTest::newRow("typed rotation and Enter")
            << QStringList {"type x_rotate_dsb 30"} << QStringList {"rotate 30 0 0", "rotate 0 0 0"}
            << "x_rotate_dsb" << 30.0;
        QTest::newRow("one arrow step")
            << QStringList {"setRotation 30 0 0", "clear", "up x_rotate_dsb"} << QStringList {"rotate 1 0 0"}
            << "x_rotate_dsb" << 31.0;
        // The box turns the typed 0 into 0.001, and the report is the ratio to the previous scale:
        // 0.001 / 2 = 0.0005. The size lines carry the resulting scale itself, and the later
        // reports have ratio 1 because nothing changes any more.
        QTest::newRow("typed zero scale")
            << QStringList {"setScaling 1 2 1", "clear", "type y_scale_dsb 0"}
            << QStringList {"scale 1 0.0005 1", "size 1 0.001 1", "scale 1 1 1", "size 1 0.001 1",
                            "scale 1 1 1", "size 1 0.001 1"}
            << "y_scale_dsb" << 0.001;
        // One setter call leaves as one report per axis, x then y then z, each followed by the
        // size reached so far: 2 1 1, then 2 2 1, then 2 2 2. The closing pair has ratio 1.
        QTest::newRow("uniform scaling")
            << QStringList {"setScaling 2 2 2"}
            << QStringList {"scale 2 1 1", "size 2 1 1", "scale 1 2 1", "size 2 2 1", "scale 1 1 2",
                            "size 2 2 2", "scale 1 1 1", "size 2 2 2"}
            << "z_scale_dsb" << 2.0;
        // Going from 4 to 1 is reported as 1 / 4 = 0.25, so a receiver that multiplies the reports
        // together arrives back at 1.
        QTest::newRow("scaling back reports the inverse ratio")
            << QStringList {"setScaling 4 1 1", "clear", "setScaling 1 1 1"}
            << QStringList {"scale 0.25 1 1", "size 1 1 1", "scale 1 1 1", "size 1 1 1"} << "x_scale_dsb" << 1.0;
        QTest::newRow("translation, unchanged axis silent")
            << QStringList {"setTranslation 5 -3 0"}
            << QStringList {"translate 5 0 0", "translate 0 -3 0", "translate 0 0 0"} << "y_translate_dsb" << -3.0;
        QTest::newRow("rotation above range clamps")
            << QStringList {"setRotation 400 0 0"} << QStringList {"rotate 360 0 0", "rotate 0 0 0"}
            << "x_rotate_dsb" << 360.0;
        // -90 is held at the lower end, 0, and the increment is taken from the clamped value: 0 -
        // 30 = -30, not -120.
        QTest::newRow("rotation below range clamps")
            << QStringList {"setRotation 30 0 0", "clear", "setRotation -90 0 0"}
            << QStringList {"rotate -30 0 0", "rotate 0 0 0"} << "x_rotate_dsb" << 0.0;
        QTest::newRow("rotation rounds to two decimals")
            << QStringList {"setRotation 0 0 12.346"} << QStringList {"rotate 0 0 12.35", "rotate 0 0 0"}
            << "z_rotate_dsb" << 12.35;
    }

    void transformReports()
    {
        QFETCH(QStringList, script);
        QFETCH(QStringList, reports);
        QFETCH(QString, box);
        QFETCH(double, shown);

        ModelRTSTranformationDialog dialog;
        QStringList log;
        recordTransformReports(dialog, log);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Let the first size request pass before the script starts.
        QTRY_VERIFY(log.contains(QStringLiteral("size 1 1 1")));
        // Only what the script causes may be compared, so the opening size request is dropped
        // here.
        log.clear();
        for (const QString &step : script) {
            runStep(dialog, step, log);
            // Stops at the first step that failed inside runStep, since its checks cannot return
            // from this function.
            if (QTest::currentTestFailed())
                return;
        }
        // Compares the whole list, so an extra, missing or reordered report fails the row just as
        // a wrong number does.
        QCOMPARE(log, reports);
        QCOMPARE(dialog.findChild<QDoubleSpinBox *>(box)->value(), shown);
    }

    void transformAsksForTheSizeOnceTheLoopRuns()
    {
        ModelRTSTranformationDialog dialog;
        QSignalSpy requests(&dialog, &ModelRTSTranformationDialog::requestModelInfo);
        // Nothing may arrive before events are processed; the QTRY_COMPARE below spins the loop
        // and lets the request through. The dialog is never shown here, so the request must not
        // depend on being visible.
        QCOMPARE(requests.count(), 0);
        QTRY_COMPARE(requests.count(), 1);
        QCOMPARE(requests.at(0), (QVariantList {1.0f, 1.0f, 1.0f}));
        // One more round of events shows that the request is not repeated.
        QCoreApplication::processEvents();
        QCOMPARE(requests.count(), 1);
    }

    void transformShowsSizesWithThreeDecimals()
    {
        ModelRTSTranformationDialog dialog;
        dialog.setSize(10.0f, 2.5f, 0.12345f);
        QCOMPARE(dialog.findChild<QLineEdit *>("x_size_le")->text(), QStringLiteral("10.000"));
        QCOMPARE(dialog.findChild<QLineEdit *>("y_size_le")->text(), QStringLiteral("2.500"));
        QCOMPARE(dialog.findChild<QLineEdit *>("z_size_le")->text(), QStringLiteral("0.123"));
    }

    // Each field read in the program's language, every character kept as
    // typed; OK emits only with every value in its range, and a refusal
    // names the field, what was typed and the range, keeps the dialog open
    // and emits nothing.
    void slicingFields_data()
    {
        // The refusal column is a part of the message to look for, so some rows give only its
        // beginning. Carried is the value expected in the emitted setting and is not looked at in
        // refused rows.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        QTest::addColumn<double>("carried");

        QTest::newRow("stride lowest") << "slicingStride" << "zh" << "0.0001" << "" << 0.0001;
        QTest::newRow("stride highest, French comma") << "slicingStride" << "fr" << "0,1" << "" << 0.1;
        QTest::newRow("stride above")
            << "slicingStride" << "zh" << "0.11" << "层间距：“0.11”不在允许范围 0.0001 … 0.1 内" << 0.0;
        QTest::newRow("stride above, French")
            << "slicingStride" << "fr" << "0,2" << "层间距：“0,2”不在允许范围 0,0001 … 0,1 内" << 0.0;
        // 0.00009 is both below the lowest stride and too fine for four decimals; the message
        // about decimals is the one expected.
        QTest::newRow("stride finer than its step")
            << "slicingStride" << "zh" << "0.00009" << "层间距：“0.00009”最多只能有 4 位小数" << 0.0;
        QTest::newRow("stride minus kept and refused")
            << "slicingStride" << "zh" << "-0.01" << "层间距：“-0.01”不在允许范围" << 0.0;
        QTest::newRow("stride empty")
            << "slicingStride" << "zh" << "" << "层间距：未填写数值（允许范围 0.0001 … 0.1）" << 0.0;
        QTest::newRow("stride not a number, French")
            << "slicingStride" << "fr" << "0,0a" << "层间距：“0,0a”不是数字" << 0.0;
        QTest::newRow("dither highest, French") << "ditherCoefficient" << "fr" << "5" << "" << 5.0;
        QTest::newRow("dither above")
            << "ditherCoefficient" << "zh" << "5.01" << "抖动系数：“5.01”不在允许范围 0.0001 … 5 内" << 0.0;
        QTest::newRow("merge lowest, French comma") << "mergeCoefficient" << "fr" << "0,000001" << "" << 1e-6;
        QTest::newRow("merge highest") << "mergeCoefficient" << "zh" << "0.01" << "" << 0.01;
        QTest::newRow("merge finer than its step")
            << "mergeCoefficient" << "zh" << "0.0000009" << "层合并阈值：“0.0000009”最多只能有 6 位小数" << 0.0;
        QTest::newRow("scale French comma") << "uniformScaleFactor" << "fr" << "2,5" << "" << 2.5;
        QTest::newRow("scale lowest") << "uniformScaleFactor" << "zh" << "0.001" << "" << 0.001;
        QTest::newRow("scale highest") << "uniformScaleFactor" << "fr" << "500" << "" << 500.0;
        // The extraction would take a zero scale for 1: refused here.
        QTest::newRow("scale zero")
            << "uniformScaleFactor" << "zh" << "0" << "等比缩放：“0”不在允许范围 0.001 … 500 内" << 0.0;
        // Sixty nines lie far above the largest float, about 3.4e38. The text must still be
        // refused with the digits as typed, not turned into infinity and accepted.
        QTest::newRow("scale beyond float range")
            << "uniformScaleFactor" << "zh" << QString(60, QLatin1Char('9')) << "等比缩放：“999" << 0.0;
    }

    void slicingFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(double, carried);
        // Set before the dialog is built, so that its construction, the typing and the messages
        // all run under the row's language.
        QLocale::setDefault(language == QLatin1String("fr") ? QLocale(QLocale::French, QLocale::France)
                                                            : QLocale(QLocale::Chinese, QLocale::China));

        SlicingSettingsDialog dialog;
        // A known unit normal that an accepted row must send back unchanged.
        dialog.setPlaneNormal(QVector3D(0, 0, 1));
        dialog.show();
        QVERIFY(activate(dialog));
        auto *edit = dialog.findChild<NumberField *>(field);
        QVERIFY(edit);
        // Taken before typing, because a refusal has to bring this very text back.
        const QString before = edit->text();
        typeInto(edit, typed);
        QCOMPARE(edit->text(), typed);
        QSignalSpy confirmed(&dialog, &SlicingSettingsDialog::slicingSettingsConfirmed);
        // Must be alive before the click: the boxes come up while the click is being handled.
        RefusalBoxes boxes;
        QTest::mouseClick(standardButton(dialog, "settingConfirmed", QDialogButtonBox::Ok), Qt::LeftButton);

        if (!refusal.isEmpty()) {
            // Exactly one box: leaving the field and pressing OK must not report the same bad text
            // twice.
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY2(boxes.texts.first().contains(refusal), qPrintable(boxes.texts.first()));
            QCOMPARE(confirmed.count(), 0);
            QVERIFY(dialog.isVisible());
            // The value in force is shown again.
            QCOMPARE(edit->text(), before);
            return;
        }
        QCOMPARE(boxes.texts, QStringList());
        QCOMPARE(confirmed.count(), 1);
        QVERIFY(!dialog.isVisible());
        const auto setting = confirmed.at(0).at(0).value<SlicingSetting>();
        // Picks the member that belongs to the field under test; a name not listed falls through
        // to the uniform scale.
        const float sent = field == QLatin1String("slicingStride")       ? setting.slicingStride
                           : field == QLatin1String("ditherCoefficient") ? setting.ditherCoefficient
                           : field == QLatin1String("mergeCoefficient")  ? setting.mergeCoefficient
                                                                         : setting.uniformScaleFactor;
        // The setting holds floats, so the expected double is narrowed first: 0.1 as a double and
        // 0.1f are different numbers.
        QCOMPARE(sent, float(carried));
        QCOMPARE(setting.planeNormal, QVector3D(0, 0, 1));
        // Values this test never types; they have to arrive as the dialog starts with them,
        // whichever field was edited.
        QCOMPARE(setting.untexturedDensity, 3238.67f);
        QCOMPARE(setting.untexturedThickenLayers, 1);
        QCOMPARE(setting.texturedDensity, 4488.21f);
        QCOMPARE(setting.texturedSparsity, 738.458f);
        QCOMPARE(setting.densityThreshold, 19.45f);
    }

    // Two bad fields are each named; nothing leaves until both are
    // corrected. Return on a refused text does not reach the OK button.
    void slicingRefusalsStopOkAndReturn()
    {
        SlicingSettingsDialog dialog;
        dialog.setPlaneNormal(QVector3D(0, 1, 0));
        dialog.show();
        QVERIFY(activate(dialog));
        auto *stride = dialog.findChild<NumberField *>("slicingStride");
        auto *merge = dialog.findChild<NumberField *>("mergeCoefficient");
        QPushButton *ok = standardButton(dialog, "settingConfirmed", QDialogButtonBox::Ok);
        QSignalSpy confirmed(&dialog, &SlicingSettingsDialog::slicingSettingsConfirmed);
        RefusalBoxes boxes;

        typeInto(merge, QStringLiteral("0.5"));
        typeInto(stride, QStringLiteral("0.5"));
        QTest::mouseClick(ok, Qt::LeftButton);
        // Counted after the click, so the test does not fix whether a box appears when the focus
        // moves from one field to the next or on OK itself. For the same reason the texts are
        // joined below and searched without regard to order.
        QCOMPARE(boxes.texts.size(), 2);
        QVERIFY2(boxes.texts.join(QLatin1Char('|')).contains(QStringLiteral("层间距")), qPrintable(boxes.texts.join('|')));
        QVERIFY2(boxes.texts.join(QLatin1Char('|')).contains(QStringLiteral("层合并阈值")), qPrintable(boxes.texts.join('|')));
        QCOMPARE(confirmed.count(), 0);
        QVERIFY(dialog.isVisible());
        QCOMPARE(stride->text(), QStringLiteral("0.001"));

        typeInto(stride, QStringLiteral("0.5"));
        // Return in a line edit can trigger a dialog's default button. Here it may only add the
        // third box; the dialog stays open and no settings leave.
        QTest::keyClick(stride, Qt::Key_Return);
        QCOMPARE(boxes.texts.size(), 3);
        QCOMPARE(confirmed.count(), 0);
        QVERIFY(dialog.isVisible());

        typeInto(merge, QStringLiteral("0.002"));
        typeInto(stride, QStringLiteral("0.01"));
        QTest::mouseClick(ok, Qt::LeftButton);
        // Still three: the corrected values raise no further box.
        QCOMPARE(boxes.texts.size(), 3);
        QCOMPARE(confirmed.count(), 1);
        const auto setting = confirmed.at(0).at(0).value<SlicingSetting>();
        QCOMPARE(setting.slicingStride, 0.01f);
        QCOMPARE(setting.mergeCoefficient, 0.002f);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // The normal is scaled to unit length; a component beyond a unit
    // vector's, an empty one or a zero vector is named and nothing leaves.
    void slicingNormal_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        QTest::addColumn<QVector3D>("emitted");
        // A length of 0.5 is divided out, giving 0, 0, 1. The French row already has length 1, as
        // 0.36 + 0.64 = 1, and should come through unchanged.
        QTest::newRow("scaled to unit length") << "zh" << QStringList {"0", "0", "0.5"} << "" << QVector3D(0, 0, 1);
        QTest::newRow("negative, French comma")
            << "fr" << QStringList {"-0,6", "0", "0,8"} << "" << QVector3D(-0.6f, 0, 0.8f);
        QTest::newRow("ends of the range") << "zh" << QStringList {"-1", "1", "0"} << ""
                                           << QVector3D(-1, 1, 0).normalized();
        QTest::newRow("zero refused")
            << "zh" << QStringList {"0", "0", "0"} << "切片法向量X、切片法向量Y、切片法向量Z 不能全为 0"
            << QVector3D();
        // "0,00" and "-0" are different texts but both read as zero, so the check must work on the
        // values and not on what was typed.
        QTest::newRow("zero refused, French")
            << "fr" << QStringList {"0,00", "-0", "0"} << "不能全为 0" << QVector3D();
        QTest::newRow("beyond a unit component")
            << "zh" << QStringList {"0", "0", "2"} << "切片法向量Z：“2”不在允许范围 -1 … 1 内" << QVector3D();
        // X and Z are both empty, yet one box is expected; the row looks only for the part about
        // X.
        QTest::newRow("empty refused")
            << "zh" << QStringList {"", "1", ""} << "切片法向量X：未填写数值（允许范围 -1 … 1）" << QVector3D();
    }

    void slicingNormal()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, typed);
        QFETCH(QString, refusal);
        QFETCH(QVector3D, emitted);
        QLocale::setDefault(language == QLatin1String("fr") ? QLocale(QLocale::French, QLocale::France)
                                                            : QLocale(QLocale::Chinese, QLocale::China));
        SlicingSettingsDialog dialog;
        dialog.show();
        QVERIFY(activate(dialog));
        const char *names[] = {"sliceNormX", "sliceNormY", "sliceNormZ"};
        for (int axis = 0; axis < 3; ++axis) {
            auto *edit = dialog.findChild<NumberField *>(names[axis]);
            typeInto(edit, typed[axis]);
            QCOMPARE(edit->text(), typed[axis]);
        }
        QSignalSpy confirmed(&dialog, &SlicingSettingsDialog::slicingSettingsConfirmed);
        RefusalBoxes boxes;
        QTest::mouseClick(standardButton(dialog, "settingConfirmed", QDialogButtonBox::Ok), Qt::LeftButton);
        if (!refusal.isEmpty()) {
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY2(boxes.texts.first().contains(refusal), qPrintable(boxes.texts.first()));
            QCOMPARE(confirmed.count(), 0);
            QVERIFY(dialog.isVisible());
            return;
        }
        QCOMPARE(boxes.texts, QStringList());
        QCOMPARE(confirmed.count(), 1);
        const QVector3D normal = confirmed.at(0).at(0).value<SlicingSetting>().planeNormal;
        // Normalising involves a square root in floats, so the result is compared by distance with
        // a small tolerance instead of exactly.
        QVERIFY2((normal - emitted).length() < 1e-5f, qPrintable(QStringLiteral("%1 %2 %3")
                                                                     .arg(normal.x()).arg(normal.y()).arg(normal.z())));
    }


    void slicingShowsTheNormalWithTwoDecimals()
    {
        SlicingSettingsDialog dialog;
        // The length of 1, 1, 0 is about 1.414, so each component becomes 0.7071 and shows as
        // "0.71". The getter is expected to give that rounded 0.71 too, not the finer value.
        dialog.setPlaneNormal(QVector3D(1, 1, 0));
        QCOMPARE(dialog.findChild<QLineEdit *>("sliceNormX")->text(), QStringLiteral("0.71"));
        QCOMPARE(dialog.findChild<QLineEdit *>("sliceNormY")->text(), QStringLiteral("0.71"));
        QCOMPARE(dialog.findChild<QLineEdit *>("sliceNormZ")->text(), QStringLiteral("0.00"));
        QCOMPARE(dialog.getNormX(), 0.71f);
    }

    void slicingCancelEmitsNothing()
    {
        SlicingSettingsDialog dialog;
        dialog.show();
        auto *stride = dialog.findChild<QLineEdit *>("slicingStride");
        stride->setText(QStringLiteral("0.05"));
        QSignalSpy confirmed(&dialog, &SlicingSettingsDialog::slicingSettingsConfirmed);
        QTest::mouseClick(standardButton(dialog, "settingConfirmed", QDialogButtonBox::Cancel), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(confirmed.count(), 0);
        // Cancel discards nothing in the field itself: the edited text is still there after the
        // dialog closes.
        QCOMPARE(stride->text(), QStringLiteral("0.05"));
    }

    // What each field keeps of what is typed: a number field every
    // character (a text it cannot take is refused on OK, named), the file
    // name only what a file name beside the program may hold.
    void fieldTyping_data()
    {
        // 0 selects the slicing dialog, 1 the snapshot dialog.
        QTest::addColumn<int>("dialogKind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("stride keeps a minus") << 0 << "slicingStride" << "-0.01" << "-0.01";
        QTest::newRow("scale keeps a minus") << 0 << "uniformScaleFactor" << "-2" << "-2";
        QTest::newRow("normal takes a minus") << 0 << "sliceNormX" << "-0.5" << "-0.5";
        // The dot, space, hyphen and slash are dropped one by one as they are typed, while the
        // characters after them are still taken: "a.b c-d_1/" leaves "abcd_1".
        QTest::newRow("file name keeps letters, digits, underscore")
            << 1 << "fileNameLe" << "a.b c-d_1/" << "abcd_1";
        QTest::newRow("width keeps every character") << 1 << "resWidthLe" << "12a-3" << "12a-3";
    }

    void fieldTyping()
    {
        QFETCH(int, dialogKind);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        SlicingSettingsDialog slicing;
        SnapShotSettingDialog snapshot;
        // The cast gives both branches the common base type the conditional needs. Both dialogs
        // are built for every row so that the reference has a living object either way.
        QDialog &dialog = dialogKind == 0 ? static_cast<QDialog &>(slicing) : snapshot;
        auto *edit = dialog.findChild<QLineEdit *>(field);
        QVERIFY(edit);
        edit->clear();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), kept);
    }


    void snapshotStartsAtTemp1024Png()
    {
        SnapShotSettingDialog dialog;
        QCOMPARE(dialog.getFileName(), QStringLiteral("temp"));
        QCOMPARE(dialog.getResWidth(), 1024);
        QCOMPARE(dialog.getResHeight(), 1024);
        QCOMPARE(dialog.getFileFormat(), QStringLiteral("PNG"));
        auto *formats = dialog.findChild<QComboBox *>("fileFormationCmb");
        // findText gives -1 for a missing entry, which would clear the selection and make the next
        // comparison fail.
        formats->setCurrentIndex(formats->findText(QStringLiteral("JPG")));
        QCOMPARE(dialog.getFileFormat(), QStringLiteral("JPG"));
        QCOMPARE(dialog.getSupportedFormats(), (std::vector<std::string> {"PNG", "JPG", "TIFF"}));
    }

    void snapshotFormatNames_data()
    {
        QTest::addColumn<QString>("text");
        // The numbers are the values of the dialog's format enumeration. "JPG" and "JPEG" share
        // one value, and matching is case-sensitive, so "jpg" finds nothing.
        QTest::addColumn<int>("format"); // -1: none
        QTest::newRow("PNG") << "PNG" << 0;
        QTest::newRow("JPG") << "JPG" << 1;
        QTest::newRow("JPEG") << "JPEG" << 1;
        QTest::newRow("TIFF") << "TIFF" << 2;
        QTest::newRow("lower case jpg") << "jpg" << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void snapshotFormatNames()
    {
        QFETCH(QString, text);
        QFETCH(int, format);
        SnapShotSettingDialog dialog;
        const auto found = dialog.getFormatFromString(text.toStdString());
        // An unknown name must yield an empty optional, not some default format.
        QCOMPARE(found.has_value(), format >= 0);
        if (found)
            QCOMPARE(int(*found), format);
    }

    void snapshotUnknownFormatThrows()
    {
        SnapShotSettingDialog dialog;
        // The way back is not symmetric: "JPEG" is understood as a name, but the format is always
        // written as "JPG".
        QCOMPARE(dialog.getStringFromFormat(SnapShotSettingDialog::JPEG), std::string("JPG"));
        // 3 is the first number past PNG, JPG and TIFF (0 to 2); it must throw instead of
        // returning an empty name.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                                 dialog.getStringFromFormat(SnapShotSettingDialog::ImageFormat(3)));
    }

    // A size typed in the program's language: whole pixels up to the
    // largest picture the view renders; a refusal names the field and keeps
    // the dialog open with the size in force.
    void snapshotSizes_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        // What the getter gives after OK: the typed size when accepted, and the starting 1024 when
        // refused.
        QTest::addColumn<qint64>("read");
        QTest::newRow("French") << "fr" << "800" << "" << qint64(800);
        QTest::newRow("leading zero") << "zh" << "0800" << "" << qint64(800);
        QTest::newRow("smallest") << "zh" << "1" << "" << qint64(1);
        QTest::newRow("largest") << "fr" << "16384" << "" << qint64(16384);
        QTest::newRow("beyond") << "zh" << "16385" << "分辨率 宽：“16385”不在允许范围 1 … 16384 px 内" << qint64(1024);
        QTest::newRow("zero") << "zh" << "0" << "分辨率 宽：“0”不在允许范围" << qint64(1024);
        // Too large even for a 64-bit integer, where a plain conversion would fail; it must still
        // be reported as out of range and not as something other than a number.
        QTest::newRow("beyond 64 bits") << "zh" << "99999999999999999999" << "不在允许范围" << qint64(1024);
        QTest::newRow("fraction, French comma") << "fr" << "12,5" << "分辨率 宽：“12,5”必须是整数" << qint64(1024);
        QTest::newRow("letters kept and refused") << "zh" << "12a" << "分辨率 宽：“12a”不是数字" << qint64(1024);
        QTest::newRow("empty") << "zh" << "" << "分辨率 宽：未填写数值（允许范围 1 … 16384 px）" << qint64(1024);
    }

    void snapshotSizes()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(qint64, read);
        QLocale::setDefault(language == QLatin1String("fr") ? QLocale(QLocale::French, QLocale::France)
                                                            : QLocale(QLocale::Chinese, QLocale::China));
        SnapShotSettingDialog dialog;
        dialog.show();
        QVERIFY(activate(dialog));
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        auto *width = dialog.findChild<NumberField *>("resWidthLe");
        typeInto(width, typed);
        QCOMPARE(width->text(), typed);
        RefusalBoxes boxes;
        QTest::mouseClick(standardButton(dialog, "snapShotSettingBtns", QDialogButtonBox::Ok), Qt::LeftButton);
        // Acceptance, closing and the absence of a box must go together: an accepted row has one
        // signal, a hidden dialog and no box, a refused one the reverse.
        QCOMPARE(accepted.count(), refusal.isEmpty() ? 1 : 0);
        QCOMPARE(dialog.isVisible(), !refusal.isEmpty());
        QCOMPARE(boxes.texts.size(), refusal.isEmpty() ? 0 : 1);
        if (!refusal.isEmpty())
            QVERIFY2(boxes.texts.first().contains(refusal), qPrintable(boxes.texts.first()));
        QCOMPARE(dialog.getResWidth(), read);
        // The height is never touched, so a refused or changed width must leave it alone.
        QCOMPARE(dialog.getResHeight(), qint64(1024));
    }

    void snapshotNeedsAName()
    {
        SnapShotSettingDialog dialog;
        dialog.show();
        QVERIFY(activate(dialog));
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        // Only the name is emptied; both sizes keep their valid starting values, so the single box
        // expected below can only be about the name.
        dialog.findChild<QLineEdit *>("fileNameLe")->clear();
        RefusalBoxes boxes;
        QTest::mouseClick(standardButton(dialog, "snapShotSettingBtns", QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(accepted.count(), 0);
        QVERIFY(dialog.isVisible());
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().contains(QStringLiteral("文件名")), qPrintable(boxes.texts.first()));
    }

};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output is included below, after
// the full class definition it needs.
VELTRANE_TEST(TestModelDialogs)
#include "tst_ModelDialogs.moc"
