/*
 * Drives a CuttingSettingsWidget dialog through its named controls and checks what its getters,
 * labels, signals and prompts report. Each test builds a fresh dialog, finds a control with child,
 * changes it by setValue, by a confirmed text or by key strokes, and then reads the result back.
 * Targets 0, 1 and 2 stand for material, text and edge throughout and index the name tables at the
 * top. The device map in CuttingFixture is state shared between tests: init clears it, and a test
 * that needs certain laser types sets them before it constructs the dialog.
 */
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"

#include "NumberField.h"
#include "GeneralWidget/Prompt.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include "TestWait.h"

#include "CuttingFixture.h"
#include "TestRegistry.h"

using CuttingFixture::child;

namespace {

// Keeps the order of the combo, so comparing the result with an expected list catches a misplaced
// entry as well as a missing one.
QStringList itemTexts(QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Indexed by target, so the order here must match the numbers passed to setEditTarget and the
// getters.
const char *const kSourceCombos[] = {"comboBox_MaterialSource", "comboBox_WordSource", "comboBox_EdgeSource"};
// Runs parallel to kOffsetLabels: the box at an index drives the label at the same index, and
// offsetLabelShowsDirection relies on that pairing.
const char *const kOffsetBoxes[] = {"doubleSpinBox_IncisionOffset", "doubleSpinBox_wordIncisionOffset",
                                    "doubleSpinBox_EdgeIncisionOffset"};
const char *const kOffsetLabels[] = {"label_6", "label_17", "label_28"};
// Frequency and pulse rows of each target: label, box.
const char *const kFrequencyRows[3][2] = {{"label_40", "doubleSpinBox_frequence"},
                                          {"label_42", "doubleSpinBox_wordFrequence"},
                                          {"label_44", "doubleSpinBox_edgeFrequence"}};
// Same layout as kFrequencyRows, so rowsFollowTheSelectedSource can walk both tables with one page
// index and check the label and the box of each row.
const char *const kPulseRows[3][2] = {{"label_41", "doubleSpinBox_pulse"},
                                      {"label_43", "doubleSpinBox_wordPulse"},
                                      {"label_45", "doubleSpinBox_edgePulse"}};

QComboBox *source(CuttingSettingsWidget &w, int target) { return child<QComboBox>(&w, kSourceCombos[target]); }

// Selects by visible text because the index of a source depends on which laser types the machine
// has. A text that is not listed fails the test, but QVERIFY2 returns from this helper only, so
// the caller runs on with the old selection.
void selectText(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
}

// Typed and confirmed with Return, as the operator does; false when refused.
bool typeInto(NumberField *field, const QString &text)
{
    // Setting the text alone does not put a value in force; commit checks it, and its result tells
    // the caller whether the text was taken.
    field->setText(text);
    return field->commit();
}

} // namespace

// The cutting settings editor: sources from the machine, rows that follow
// the source, the kerf direction label, presets, getters and OK.
class TestCuttingSettingsWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CuttingFixture::facade(); }
    // Qt Test calls this before each data row too, so laser types set by one row cannot reach the
    // next. The rows and tests that need no device map depend on it.
    void init() { CuttingFixture::clearDeviceMap(); }

    void sourcesFollowTheMachine_data()
    {
        QTest::addColumn<int>("laserTypes"); // -1: no device map
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<bool>("fallback");
        QTest::newRow("every kind") << CuttingFixture::EveryKind
                                    << QStringList{"光纤", "MOPA", "UV(紫外)", "蓝光", "CO₂(二氧化碳)", "外部光源",
                                                   "UV1(紫外)"}
                                    << false;
        // Listed in "$LATY" bit order blue first; infrared still leads.
        QTest::newRow("blue and UV") << 0x104 << QStringList{"UV(紫外)", "蓝光"} << false;
        // With -1 the test never calls setLaserTypes, so the map stays as init left it. The list
        // is the same two-source fallback as in the next row, but no debug message is expected.
        QTest::newRow("no device map") << -1 << QStringList{"光纤", "蓝光"} << false;
        // A map is present, yet its one bit matches no listed source. The dialog falls back to
        // fibre and blue and says so, which is why fallback is true here.
        QTest::newRow("no known bit") << 0x008 << QStringList{"光纤", "蓝光"} << true;
    }

    // Checks that the material, text and edge combos all hold the same list in the same order, and
    // that the material starts on the first entry.
    void sourcesFollowTheMachine()
    {
        QFETCH(int, laserTypes);
        QFETCH(QStringList, items);
        QFETCH(bool, fallback);
        if (laserTypes >= 0)
            CuttingFixture::setLaserTypes(laserTypes);
        // Registered before the dialog is built, so that a message from the constructor is
        // matched. Qt Test also fails the test when an expected message never comes, so this
        // checks that the fallback is announced.
        if (fallback)
            QTest::ignoreMessage(QtDebugMsg, "当前光源为空");
        CuttingSettingsWidget dialog;
        for (int target = 0; target < 3; ++target)
            QCOMPARE(itemTexts(source(dialog, target)), items);
        QCOMPARE(source(dialog, 0)->currentIndex(), 0);
    }

    void rowsFollowTheSelectedSource_data()
    {
        QTest::addColumn<QString>("sourceText");
        QTest::addColumn<bool>("frequency");
        QTest::addColumn<bool>("pulse");
        // The two flags are the expected visibility of the frequency and pulse rows. MOPA is the
        // one source here that shows both; CO₂ and blue show neither.
        QTest::newRow("fibre") << "光纤" << true << false;
        QTest::newRow("MOPA") << "MOPA" << true << true;
        QTest::newRow("UV") << "UV(紫外)" << true << false;
        QTest::newRow("CO2") << "CO₂(二氧化碳)" << false << false;
        QTest::newRow("blue") << "蓝光" << false << false;
    }

    void rowsFollowTheSelectedSource()
    {
        QFETCH(QString, sourceText);
        QFETCH(bool, frequency);
        QFETCH(bool, pulse);
        CuttingFixture::setLaserTypes(CuttingFixture::EveryKind);
        CuttingSettingsWidget dialog;
        // The text target is chosen before its combo changes, so the rows are decided by the
        // source being edited rather than by the material's, which stays on the first entry.
        dialog.setEditTarget(1);
        dialog.show();
        // isVisible is true only when the widget and all its parents are shown, so the checks
        // below would mean nothing on a dialog that is not on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        selectText(source(dialog, 1), sourceText);
        // setEditTarget does not re-evaluate, so each page shows what the
        // text target's source decided.
        for (int page = 0; page < 3; ++page) {
            // The page has to be brought to the front first: widgets on a hidden page of a stack
            // report isVisible as false whatever the source decided.
            dialog.setEditTarget(page);
            for (const char *name : kFrequencyRows[page])
                QVERIFY2(child<QWidget>(&dialog, name)->isVisible() == frequency, name);
            for (const char *name : kPulseRows[page])
                QVERIFY2(child<QWidget>(&dialog, name)->isVisible() == pulse, name);
        }
    }

    void noDeviceMapShowsFrequencyOnly()
    {
        // With the map cleared, the combos fall back to a list that starts with fibre. The rows
        // must therefore match the fibre case, frequency without pulse, before anyone has touched
        // a combo.
        CuttingSettingsWidget dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(child<QWidget>(&dialog, "label_40")->isVisible());
        QVERIFY(child<QWidget>(&dialog, "doubleSpinBox_frequence")->isVisible());
        QVERIFY(!child<QWidget>(&dialog, "label_41")->isVisible());
        QVERIFY(!child<QWidget>(&dialog, "doubleSpinBox_pulse")->isVisible());
    }

    void lightChannelBySource_data()
    {
        QTest::addColumn<QString>("sourceText");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("typeId");
        // The type id is not the combo index. With every kind listed, blue sits at index 3 but has
        // id 0, and fibre sits at index 0 but has id 1, so a getter that returned the index would
        // fail.
        QTest::newRow("fibre") << "光纤" << 1 << 1;
        QTest::newRow("MOPA") << "MOPA" << 1 << 2;
        QTest::newRow("UV") << "UV(紫外)" << 1 << 4;
        QTest::newRow("blue") << "蓝光" << 0 << 0;
        QTest::newRow("CO2") << "CO₂(二氧化碳)" << 0 << 3;
        QTest::newRow("external") << "外部光源" << 0 << 5;
        QTest::newRow("UV1") << "UV1(紫外)" << 0 << 7;
    }

    void lightChannelBySource()
    {
        QFETCH(QString, sourceText);
        QFETCH(int, channel);
        QFETCH(int, typeId);
        CuttingFixture::setLaserTypes(CuttingFixture::EveryKind);
        CuttingSettingsWidget dialog;
        // The combos are changed one after the other and checked at once, while the later ones
        // still show their first entry. A getter that read the wrong combo would show up for
        // sources whose numbers differ from fibre's.
        for (int target = 0; target < 3; ++target) {
            selectText(source(dialog, target), sourceText);
            QCOMPARE(dialog.getLightChannel(target), channel);
            QCOMPARE(dialog.getSourceType(target), typeId);
        }
        // A target outside 0 to 2 gives 1 for both getters, the same numbers as fibre. In the blue
        // row all three combos stand at 0 and 0, so the 1 cannot come from one of them.
        QCOMPARE(dialog.getLightChannel(5), 1);
        QCOMPARE(dialog.getSourceType(-1), 1);
    }

    void offsetLabelShowsDirection_data()
    {
        QTest::addColumn<int>("target");
        QTest::newRow("material") << 0;
        QTest::newRow("text") << 1;
        QTest::newRow("edge") << 2;
    }

    void offsetLabelShowsDirection()
    {
        QFETCH(int, target);
        CuttingSettingsWidget dialog;
        auto *box = child<NumberField>(&dialog, kOffsetBoxes[target]);
        auto *label = child<QLabel>(&dialog, kOffsetLabels[target]);
        // Picks the next target as a bystander: 0 gives 1, 1 gives 2 and 2 wraps round to 0.
        const int other = (target + 1) % 3;
        auto *otherBox = child<NumberField>(&dialog, kOffsetBoxes[other]);
        // The bystander gets a negative offset first, so the checks at the end can tell that
        // editing the tested box changed neither its value nor its label.
        QVERIFY(typeInto(otherBox, QStringLiteral("-0.05")));

        // The sign picks the word: above zero the label reads outward, below zero inward, and
        // exactly zero reads off.
        QVERIFY(typeInto(box, QStringLiteral("0.025")));
        QCOMPARE(label->text(), QStringLiteral("向外"));
        QVERIFY(typeInto(box, QStringLiteral("-0.025")));
        QCOMPARE(label->text(), QStringLiteral("向内"));
        QVERIFY(typeInto(box, QStringLiteral("0")));
        QCOMPARE(label->text(), QStringLiteral("(关)"));
        QCOMPARE(box->value(), 0.0);
        QCOMPARE(dialog.getIncisionOffset(target), 0.0);
        QCOMPARE(otherBox->value(), -0.05);
        QCOMPARE(child<QLabel>(&dialog, kOffsetLabels[other])->text(), QStringLiteral("向内"));
    }

    void fillPresetSetsMaterialAndText()
    {
        CuttingSettingsWidget dialog;
        // The starting values differ from what the preset must leave, so a field it skipped would
        // show: edge passes go from 7 to 1, the edge offset from 0.5 to 0, and the text type from
        // line to fill.
        child<NumberField>(&dialog, "spinBox_EdgeLinePassTimes")->setValue(7);
        child<NumberField>(&dialog, "doubleSpinBox_EdgeIncisionOffset")->setValue(0.5);
        child<QComboBox>(&dialog, "comboBox_wordType")->setCurrentIndex(0);
        // 45 differs from the field's default of 90, so the last check can tell an angle left
        // alone from one reset to its default.
        QVERIFY(typeInto(child<NumberField>(&dialog, "FillAngleLineEdit"), QStringLiteral("45")));
        dialog.applyFillPreset(0, 0.04, 0, 0, 1);
        for (const char *name : {"FillSpaceLineEdit", "wordFillSpaceLineEdit"})
            QCOMPARE(child<NumberField>(&dialog, name)->value(), 0.04);
        for (const char *name : {"IndentationLineEdit", "wordIndentationLineEdit"})
            QCOMPARE(child<NumberField>(&dialog, name)->value(), 0.0);
        QVERIFY(dialog.isFillMode(0));
        QVERIFY(dialog.isFillMode(1));
        // A fill preset switches material and text to fill but leaves the edge in line mode, while
        // still resetting the edge's passes and offset.
        QVERIFY(!dialog.isFillMode(2));
        // The mode combo and the page stack must move together, or the operator would see line
        // fields while fill values are in force.
        QCOMPARE(child<QStackedWidget>(&dialog, "stackedWidget_word")->currentIndex(), 1);
        QCOMPARE(dialog.getPassTimes(2), 1);
        QCOMPARE(dialog.getIncisionOffset(2), 0.0);
        // The angle is no part of a preset.
        QCOMPARE(child<NumberField>(&dialog, "FillAngleLineEdit")->value(), 45.0);
    }

    void linePresetPutsEveryTargetInLineMode()
    {
        CuttingSettingsWidget dialog;
        // Puts fill values in place first, so the line preset has something to undo. The spacing
        // of 0.1, for instance, must be back at 0.04 afterwards.
        dialog.applyFillPreset(0, 0.1, 0.2, 2, 4);
        dialog.applyLinePreset(1, 0);
        for (int target = 0; target < 3; ++target) {
            QVERIFY(!dialog.isFillMode(target));
            QCOMPARE(dialog.getPassTimes(target), 1);
            QCOMPARE(dialog.getIncisionOffset(target), 0.0);
        }
        QCOMPARE(child<QStackedWidget>(&dialog, "stackedWidget")->currentIndex(), 0);
        QCOMPARE(child<NumberField>(&dialog, "FillSpaceLineEdit")->value(), 0.04);
        QCOMPARE(dialog.getFillSettings(0).fillMode, 0);
    }

    // The fill values are read as the program's language writes numbers,
    // on commit; a text that is no number, or whose separator is in doubt,
    // is refused with a box and the value in force stays: never read as 0.
    void fillTextsCommitAsNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("value");
        QTest::newRow("letters") << "abc" << false << 0.0;
        // Blanks at either end are dropped before the number is read, so this text commits as
        // 0.25.
        QTest::newRow("blanks around") << "  0.25 " << true << 0.25;
        QTest::newRow("comma in Chinese") << "0,5" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("exponent") << "1e2" << false << 0.0;
    }

    void fillTextsCommitAsNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(double, value);
        CuttingSettingsWidget dialog;
        auto *spacing = child<NumberField>(&dialog, "FillSpaceLineEdit");
        auto *angle = child<NumberField>(&dialog, "FillAngleLineEdit");
        // One answer for each of the two commits that may be refused, queued before the first one
        // because a refusal asks through Prompt. Accepted rows must leave both unused, which the
        // request count checks.
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok), QVariant::fromValue(QMessageBox::Ok)});
        QCOMPARE(typeInto(spacing, text), accepted);
        QCOMPARE(typeInto(angle, text), accepted);
        QCOMPARE(answers.requests().size(), accepted ? 0 : 2);
        // After a refusal the getters still return the defaults, 0.04 and 90. The edge spacing,
        // read last, stays at 0.04 in all rows because typing went to the material fields alone.
        QCOMPARE(dialog.getFillSpace(0), accepted ? value : 0.04);
        QCOMPARE(dialog.getFillSettings(0).angle, accepted ? value : 90.0);
        QCOMPARE(dialog.getFillSpace(2), 0.04);
    }

    void passTimesFollowEachModeStack()
    {
        CuttingSettingsWidget dialog;
        // Four different counts, so the number a getter returns tells which field it read.
        // Material in line mode must give 3 and text in fill mode 6; 4 or 5 would mean the mode
        // was ignored.
        child<NumberField>(&dialog, "spinBox_linePassTimes")->setValue(3);
        child<NumberField>(&dialog, "spinBox_fillTimes")->setValue(4);
        child<NumberField>(&dialog, "spinBox_wordLinePassTimes")->setValue(5);
        child<NumberField>(&dialog, "spinBox_wordFillTimes")->setValue(6);
        child<QComboBox>(&dialog, "comboBox_type")->setCurrentIndex(0);
        child<QComboBox>(&dialog, "comboBox_wordType")->setCurrentIndex(1);
        QCOMPARE(dialog.getPassTimes(0), 3);
        QCOMPARE(dialog.getPassTimes(1), 6);
        // Any target but 0 reads the text fill page.
        QCOMPARE(dialog.getFillSettings(2).fillPasses, 6);
        QCOMPARE(dialog.getFillSettings(0).fillPasses, 4);
    }

    void okNotifiesOnlyForTheMaterial_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("notified");
        QTest::newRow("material") << 0 << 1;
        QTest::newRow("text") << 1 << 0;
        QTest::newRow("edge") << 2 << 0;
        // A target that matches no page still lets OK close the dialog; what it must not do is
        // announce a new material source.
        QTest::newRow("outside") << 3 << 0;
    }

    void okNotifiesOnlyForTheMaterial()
    {
        QFETCH(int, target);
        QFETCH(int, notified);
        CuttingSettingsWidget dialog;
        dialog.setEditTarget(target);
        // The spies are attached after setEditTarget, so they count just what the click causes.
        QSignalSpy updated(&dialog, &CuttingSettingsWidget::materialSourceUpdated);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        child<QPushButton>(&dialog, "OKBtn")->click();
        QCOMPARE(updated.count(), notified);
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // A frequency the edited source cannot take is refused where it is
    // typed: its commit (here the OK that commits it) names the field and
    // the source's range, and the dialog stays open on the value in force
    // for the operator to mend. Sources that show no frequency take the
    // editor's own range.
    void okRefusesAFrequencyTheSourceCannotTake_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("material, fibre, 5000 kHz") << 0 << "光纤" << "5000" << true;
        // This row and the next pin the upper limit for fibre: 2000 is still taken, 2001 is not.
        QTest::newRow("material, fibre, 2001 kHz") << 0 << "光纤" << "2001" << true;
        QTest::newRow("material, fibre, 2000 kHz") << 0 << "光纤" << "2000" << false;
        QTest::newRow("text, UV, 3000 kHz") << 1 << "UV(紫外)" << "3000" << true;
        QTest::newRow("edge, MOPA, 4000 kHz") << 2 << "MOPA" << "4000" << true;
        // The same 5000 that fibre refuses passes here, because this source shows no frequency row
        // and so sets no narrower range.
        QTest::newRow("material, CO₂, 5000 kHz") << 0 << "CO₂(二氧化碳)" << "5000" << false;
    }
    void okRefusesAFrequencyTheSourceCannotTake()
    {
        QFETCH(int, target);
        QFETCH(QString, source);
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        CuttingFixture::setLaserTypes(CuttingFixture::EveryKind);
        CuttingSettingsWidget dialog;
        dialog.setEditTarget(target);
        // The leading :: is needed: QFETCH declares a local string named source, which hides the
        // helper function.
        selectText(::source(dialog, target), source);
        auto *box = child<NumberField>(&dialog, kFrequencyRows[target][1]);
        const double before = box->value();
        // Selects the old number so that the keys replace it instead of being added to it.
        box->selectAll();
        // Keys are sent without Return, unlike typeInto, so the text is still uncommitted when OK
        // is clicked. The next check shows that no key was filtered or capped on the way.
        QTest::keyClicks(box, typed);
        QCOMPARE(box->text(), typed);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        QTest::mouseClick(child<QPushButton>(&dialog, "OKBtn"), Qt::LeftButton);
        QCOMPARE(accepted.count(), refused ? 0 : 1);
        QCOMPARE(answers.requests().size(), refused ? 1 : 0);
        if (refused) {
            // The message has to carry the field's caption, its range and the text as typed, so
            // the operator can tell what to mend without searching.
            const QString text = answers.requests().first().text;
            QVERIFY2(text.contains(QStringLiteral("频率(kHz)")) && text.contains(box->rule().rangeText())
                         && text.contains(typed),
                     qPrintable(text));
            QCOMPARE(box->value(), before);
        } else {
            QCOMPARE(box->value(), typed.toDouble());
        }
    }

    // A value a library, a preset or a layer file holds outside its field's
    // range is shown as held and named by OK; nothing is moved into range.
    void okNamesAHeldValue_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("held");
        QTest::newRow("speed 20000") << "doubleSpinBox_speed" << 20000.0;
        QTest::newRow("power 150") << "doubleSpinBox_power" << 150.0;
        // A new dialog starts with the material in fill mode, so this field and the spacing below
        // belong to the mode in force when OK is clicked.
        QTest::newRow("passes 0") << "spinBox_fillTimes" << 0.0;
        QTest::newRow("spacing 0") << "FillSpaceLineEdit" << 0.0;
    }
    void okNamesAHeldValue()
    {
        QFETCH(QString, field);
        QFETCH(double, held);
        CuttingSettingsWidget dialog;
        dialog.setEditTarget(0);
        auto *box = child<NumberField>(&dialog, qPrintable(field));
        // setValue takes a number outside the range without asking, unlike a typed text. The check
        // is therefore left to OK, which must refuse once and leave the number as it is.
        box->setValue(held);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        QTest::mouseClick(child<QPushButton>(&dialog, "OKBtn"), Qt::LeftButton);
        QCOMPARE(accepted.count(), 0);
        QCOMPARE(answers.requests().size(), 1);
        QVERIFY2(answers.requests().first().text.contains(box->rule().caption),
                 qPrintable(answers.requests().first().text));
        QCOMPARE(box->value(), held);
    }

    // Each page at the dialog's own size: every row fits above the buttons.
    // VELTRANE_GRAB_DIR=<dir> keeps the pictures.
    void pagesFitTheDialog()
    {
        CuttingFixture::setLaserTypes(CuttingFixture::EveryKind);
        CuttingSettingsWidget dialog;
        // MOPA shows both the frequency and the pulse row, which makes the pages as full as they
        // get. Changing the target does not decide the rows again, so the text and edge pages keep
        // both as well.
        selectText(source(dialog, 0), QStringLiteral("MOPA"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Empty when the variable is not set, and then no picture is written.
        const QString grabDir = qEnvironmentVariable("VELTRANE_GRAB_DIR");
        auto *ok = child<QPushButton>(&dialog, "OKBtn");
        for (int target = 0; target < 3; ++target) {
            dialog.setEditTarget(target);
            auto *stack = child<QStackedWidget>(&dialog, "stackedWidget_2");
            QWidget *page = stack->currentWidget();
            for (QWidget *control : page->findChildren<QWidget *>()) {
                // The spin boxes' own line edits and the like belong to Qt.
                if (!control->isVisible() || control->objectName().startsWith(QLatin1String("qt_")))
                    continue;
                // Positions are relative to the parent widget, so they are mapped to the dialog
                // before they are compared with the OK button.
                const QRect box(control->mapTo(&dialog, QPoint(0, 0)), control->size());
                // QRect::bottom is top + height - 1, so a control may touch the button but not
                // overlap it: with top 100 and height 20 the bottom is 119, which passes for a
                // button at 120.
                QVERIFY2(box.bottom() < ok->y(), qPrintable(control->objectName()));
                // Catches the other way of running out of room, where the layout squeezes a
                // control below its minimum height instead of pushing it down.
                QVERIFY2(box.height() >= control->minimumSizeHint().height(), qPrintable(control->objectName()));
            }
            if (!grabDir.isEmpty())
                dialog.grab().save(grabDir + QStringLiteral("/cutting-settings-%1.png").arg(target));
        }
    }

    void constructionDefaults()
    {
        // Built with no device map, so these are the values the dialog has by itself, without a
        // machine or a preset.
        CuttingSettingsWidget dialog;
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("切割设置编辑器"));
        QVERIFY(dialog.isFillMode(0));
        QVERIFY(!dialog.isFillMode(1));
        QCOMPARE(dialog.getSpeed(0), 1000.0);
        QCOMPARE(dialog.getPower(1), 25.0);
        QCOMPARE(dialog.getFrequency(2), 30.0);
        QCOMPARE(dialog.getPulse(0), 200.0);
        // One entry means the edge offers no choice of mode, in line with isFillMode(2) being
        // false after either preset.
        QCOMPARE(child<QComboBox>(&dialog, "comboBox_EdgeType")->count(), 1);
        QCOMPARE(child<QComboBox>(&dialog, "FillModeComboBox")->count(), 5);
        QCOMPARE(child<NumberField>(&dialog, "spinBox_fillTimes_3")->value(), 0.0);
        // No value of the editor sits in a box that caps or filters as keys arrive.
        QCOMPARE(dialog.findChildren<QAbstractSpinBox *>().size(), 0);
    }
};

VELTRANE_TEST(TestCuttingSettingsWidget)
#include "tst_CuttingSettingsWidget.moc"
