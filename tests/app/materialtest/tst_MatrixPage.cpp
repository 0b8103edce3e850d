/*
 * Tests the material test page by driving its real child widgets, found by object name, and
 * reading the outcome from the fields or from the parameters the facade holds for each built
 * graphics item. Where cell values are checked, the order matters: choose the laser source and the
 * axes, call buildTestItems() to create the items, then call the setter that writes speed, power,
 * pulse, passes or fill to them. Dialogs and prompts block the click that opens them, so their
 * answer is queued before that click. The fixture and its facade are shared by the tests and reset
 * between them, while each test creates its own page.
 */
#include "MaterialTestFixture.h"

#include "NumberField.h"
#include "GeneralWidget/Prompt.h"
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"
#include "LaserTool/MaterialTest/MaterialMatrixProcessWidget.h"
#include "LaserTool/MaterialTest/MaterialTestParameters.h"
#include "facade/Quarvel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsItem>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include "TestWait.h"

#include <cmath>

#include "TestRegistry.h"

namespace {

// The pointer is read from the shared fixture at each call, so no test holds on to one across the
// reset in init().
Quarvel *facade()
{
    return MaterialTestFixture::instance().exchange.quarvel;
}

QStringList itemTexts(QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// The editor's OK after choosing the material's laser source, as the
// operator confirms it.
void confirmMaterialSource(MaterialMatrixProcessWidget &page, int sourceType)
{
    // sourceType is the item's data, not its position in the list, hence findData() below. A type
    // the combo does not list gives -1, which would clear the choice instead of selecting a
    // source.
    auto *combo = childNamed<QComboBox>(page.cuttingSettings(), "comboBox_MaterialSource");
    // Queued before the click at the end, since that click opens the dialog and the lambda has to
    // press OK from inside it.
    answerNextModal("CuttingSettingsWidget", [combo, sourceType](QWidget *dialog) {
        combo->setCurrentIndex(combo->findData(sourceType));
        childNamed<QPushButton>(dialog, "OKBtn")->click();
    });
    childNamed<QPushButton>(&page, "EditMaterialSettingBtn")->click();
}

// The four controls of one grid direction. The pointers are borrowed from the page and are valid
// only while that page lives.
struct Axis
{
    QComboBox *parameter;
    NumberField *count;
    NumberField *min;
    NumberField *max;
};

// Maps the direction to the page's object names: true gives the "v" controls, whose values vary by
// row, and false the "h" controls, whose values vary by column.
Axis axis(MaterialMatrixProcessWidget &page, bool vertical)
{
    if (vertical)
        return {childNamed<QComboBox>(&page, "comboBox_vParameter"), childNamed<NumberField>(&page, "spinBox_vNum"),
                childNamed<NumberField>(&page, "doubleSpinBox_vMinValue"),
                childNamed<NumberField>(&page, "doubleSpinBox_vMaxValue")};
    return {childNamed<QComboBox>(&page, "comboBox_hParameter"), childNamed<NumberField>(&page, "spinBox_hNum"),
            childNamed<NumberField>(&page, "doubleSpinBox_hMinValue"),
            childNamed<NumberField>(&page, "doubleSpinBox_hMaxValue")};
}

} // namespace

// The matrix page's fields, parameter lists and per-cell values.
class TestMatrixPage : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so one row's
    // changes to the fixture do not reach the next.
    void init() { MaterialTestFixture::instance().reset(); }

    // Pins the starting state that other tests build on without setting it: 10 by 10 cells, speed
    // 600 to 3000 up the rows and power 10 to 100 along the columns.
    void defaultPage()
    {
        MaterialMatrixProcessWidget page;
        QCOMPARE(page.windowTitle(), QStringLiteral("材料测试"));
        QVERIFY(page.windowModality() == Qt::ApplicationModal);
        const Axis v = axis(page, true);
        const Axis h = axis(page, false);
        QCOMPARE(v.parameter->currentText(), QStringLiteral("速度"));
        QCOMPARE(v.count->value(), 10.0);
        QCOMPARE(v.min->value(), 600.0);
        QCOMPARE(v.max->value(), 3000.0);
        QCOMPARE(v.min->rule().unit, QStringLiteral("毫米/秒"));
        QCOMPARE(h.parameter->currentText(), QStringLiteral("功率"));
        QCOMPARE(h.count->value(), 10.0);
        QCOMPARE(h.min->value(), 10.0);
        QCOMPARE(h.max->value(), 100.0);
        // Whole percent, as the job takes it.
        QCOMPARE(h.min->rule().decimals, 0);
        QCOMPARE(childNamed<NumberField>(&page, "doubleSpinBox_vHeight")->value(), 5.0);
        QCOMPARE(childNamed<NumberField>(&page, "doubleSpinBox_hWidth")->value(), 5.0);
        QCOMPARE(childNamed<NumberField>(&page, "doubleSpinBox_vYCenter")->value(), 0.0);
        QCOMPARE(childNamed<NumberField>(&page, "doubleSpinBox_hXCenter")->value(), 0.0);
        QVERIFY(!childNamed<QCheckBox>(&page, "checkBox_EnableText")->isChecked());
        QVERIFY(!childNamed<QCheckBox>(&page, "checkBox_EnableEdge")->isChecked());
        for (const char *name : {"SavePreinstallBtn", "DeletePresetBtn", "ImportPresetBtn", "ExportPresetBtn"})
            QVERIFY2(childNamed<QPushButton>(&page, name)->isEnabled(), name);
        // The picture is taken only once the window is exposed, so the page has really been laid
        // out and shown by then.
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        keepPicture(&page, QStringLiteral("materialtest-page"));
    }

    // Every cell of the default matrix gets its row's speed and its
    // column's power, each at the value its label reads (whole mm/s, as
    // the ends are typed); the ends are the typed values exactly.
    void defaultCellsSpeedAndPower()
    {
        MaterialMatrixProcessWidget page;
        // The cells must exist before setSpeed() and setPower() run, since those write to the
        // items built here.
        page.buildTestItems();
        page.setSpeed();
        page.setPower();
        const QList<QGraphicsItem *> cells = page.cellItems();
        QCOMPARE(cells.size(), 100);
        // Cells are numbered along a row first, so k / 10 is the row and k % 10 the column. Cell
        // 37 is row 3, column 7: speed 600 + 2400 * 3 / 9 = 1400 and power 10 + 90 * 7 / 9 = 80.
        // Row 1 shows the rounding: 866.67 becomes 867.
        for (int k = 0; k < 100; ++k) {
            const MARK_PARAM p = facade()->getBaseParam(cells[k]);
            QCOMPARE(p.SPEED, std::round(600 + 2400.0 * (k / 10) / 9));
            QCOMPARE(p.POWER_MIN, 10 + 90.0 * (k % 10) / 9);
        }
        // Compared with == because QCOMPARE allows a small tolerance on doubles, and the two ends
        // must be the typed values to the last bit.
        QVERIFY(facade()->getBaseParam(cells[0]).SPEED == 600 && facade()->getBaseParam(cells[0]).POWER_MIN == 10);
        QVERIFY(facade()->getBaseParam(cells[99]).SPEED == 3000 && facade()->getBaseParam(cells[99]).POWER_MIN == 100);
    }

    // Rows for the interpolation alone, without a page. The vertical axis is speed with the limits
    // given here; the horizontal one is power from 1 to 10, fixed in cellValue().
    void cellValue_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("vMin");
        QTest::addColumn<double>("vMax");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("value");
        // Cell 7 of 10 columns lies in row 0, so it takes the minimum whatever its column.
        QTest::newRow("bottom row") << 10 << 10 << 600.0 << 3000.0 << 7 << "速度" << 600.0;
        // Cell 95 is in row 9, the last, and must give the very double 0.3, not a sum of steps
        // that lands next to it.
        QTest::newRow("top row exact") << 10 << 10 << 0.1 << 0.3 << 95 << "速度" << 0.3;
        // With one row there are no steps to divide the range by (rows - 1 is 0), so the minimum
        // stands for the whole axis. The next row checks the same for a single column.
        QTest::newRow("one row: the minimum") << 1 << 10 << 600.0 << 3000.0 << 9 << "速度" << 600.0;
        QTest::newRow("one column: the minimum") << 10 << 1 << 5.0 << 9.0 << 0 << "功率" << 1.0;
        // A minimum above the maximum is allowed and counts down. Cell 10 is row 1 of 3, halfway
        // from 3000 to 600, which is 1800; cell 29 in the next case is row 2 and reaches 600.
        QTest::newRow("falling axis") << 3 << 10 << 3000.0 << 600.0 << 10 << "速度" << 1800.0;
        QTest::newRow("falling axis, top") << 3 << 10 << 3000.0 << 600.0 << 29 << "速度" << 600.0;
        // With 4 columns, cell 6 is column 2: 1 + 9 * 2 / 3 = 7.
        QTest::newRow("column value") << 10 << 4 << 600.0 << 3000.0 << 6 << "功率" << 7.0;
        // Frequency is on neither axis here, so the cell number plays no part and the caller's
        // third argument comes back.
        QTest::newRow("on no axis: the fallback") << 10 << 10 << 600.0 << 3000.0 << 55 << "频率" << 42.0;
    }

    void cellValue()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(double, vMin);
        QFETCH(double, vMax);
        QFETCH(int, cell);
        QFETCH(QString, name);
        QFETCH(double, value);
        MaterialTestParameters::Axes axes;
        axes.rows = rows;
        axes.columns = columns;
        axes.vName = QStringLiteral("速度");
        axes.vMin = vMin;
        axes.vMax = vMax;
        axes.hName = QStringLiteral("功率");
        axes.hMin = 1;
        axes.hMax = 10;
        // 42 is the fallback, chosen outside the values both axes give in these rows, so a wrong
        // match on the name would show.
        const double got = axes.cellValue(cell, name, 42);
        // Exact on purpose. The message prints 17 significant digits, enough to tell apart two
        // doubles that differ only in the last bit.
        QVERIFY2(got == value, qPrintable(QString::number(got, 'g', 17)));
    }

    // Both axes may not hold the same parameter. When one takes the other's choice, the other
    // moves to the next item in the list, or to the one before if there is no next, and its range
    // is reset to that parameter's defaults.
    void axesStayApart_data()
    {
        QTest::addColumn<int>("firstH");  // horizontal choice made first, -1 none
        QTest::addColumn<bool>("vertical"); // then this axis chooses
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("vIndex");
        QTest::addColumn<int>("hIndex");
        QTest::addColumn<double>("movedMin"); // the moved axis's reset values
        QTest::addColumn<double>("movedMax");
        // The page starts with speed (0) vertical and power (1) horizontal. Vertical taking 1
        // pushes horizontal to 2, whose default range is 2 to 2.
        QTest::newRow("vertical takes power: horizontal to interval") << -1 << true << 1 << 1 << 2 << 2.0 << 2.0;
        QTest::newRow("horizontal takes speed: vertical to power") << -1 << false << 0 << 1 << 0 << 10.0 << 100.0;
        // Horizontal is first put on item 4, the last under the page's default source. When
        // vertical takes 4 as well, horizontal steps back to 3, with its range of 1 to 100.
        QTest::newRow("the last item: the one before") << 4 << true << 4 << 4 << 3 << 1.0 << 100.0;
    }

    void axesStayApart()
    {
        QFETCH(int, firstH);
        QFETCH(bool, vertical);
        QFETCH(int, index);
        QFETCH(int, vIndex);
        QFETCH(int, hIndex);
        QFETCH(double, movedMin);
        QFETCH(double, movedMax);
        MaterialMatrixProcessWidget page;
        const Axis v = axis(page, true);
        const Axis h = axis(page, false);
        if (firstH >= 0)
            h.parameter->setCurrentIndex(firstH);
        // The axis that did not choose is the one that has to give way.
        const Axis &moved = vertical ? h : v;
        // 5 is none of the expected minimums, so a range that was kept rather than reset fails the
        // comparison below.
        moved.min->setValue(5);
        (vertical ? v : h).parameter->setCurrentIndex(index);
        QCOMPARE(v.parameter->currentIndex(), vIndex);
        QCOMPARE(h.parameter->currentIndex(), hIndex);
        QCOMPARE(moved.min->value(), movedMin);
        QCOMPARE(moved.max->value(), movedMax);
    }

    // Confirming CO2 for the material leaves four parameters; an axis on
    // the frequency falls back with reset values, the other keeps its range.
    void sourceChangeKeepsOrResetsAxes_data()
    {
        QTest::addColumn<bool>("frequencyVertical");
        QTest::addColumn<int>("vIndex");
        QTest::addColumn<int>("hIndex");
        QTest::addColumn<QList<double>>("ranges"); // vMin, vMax, hMin, hMax
        // Vertical loses the frequency and returns to speed with 600 to 3000, while horizontal
        // keeps the 20 to 80 set in the test. The second row mirrors this: horizontal returns to
        // power with 10 to 100 and vertical keeps 700 to 2000.
        QTest::newRow("vertical on frequency") << true << 0 << 1 << QList<double>{600, 3000, 20, 80};
        QTest::newRow("horizontal on frequency") << false << 0 << 1 << QList<double>{700, 2000, 10, 100};
    }

    void sourceChangeKeepsOrResetsAxes()
    {
        QFETCH(bool, frequencyVertical);
        QFETCH(int, vIndex);
        QFETCH(int, hIndex);
        QFETCH(QList<double>, ranges);
        MaterialMatrixProcessWidget page;
        const Axis v = axis(page, true);
        const Axis h = axis(page, false);
        // Source 2 lists the frequency at index 4, so an axis can be put on it before source 3
        // takes it away.
        confirmMaterialSource(page, 2);
        QCOMPARE(itemTexts(v.parameter), (QStringList{"速度", "功率", "间隔", "通过次数", "频率", "Q脉冲宽度"}));
        const Axis &onFrequency = frequencyVertical ? v : h;
        const Axis &other = frequencyVertical ? h : v;
        onFrequency.parameter->setCurrentIndex(4);
        // Shows that the axis really took the frequency's own range, so the later reset is a
        // change and not a leftover.
        QCOMPARE(onFrequency.min->value(), 30.0);
        // These differ from the defaults of power and speed, so a needless reset of the axis that
        // stays would be seen.
        other.min->setValue(frequencyVertical ? 20 : 700);
        other.max->setValue(frequencyVertical ? 80 : 2000);

        confirmMaterialSource(page, 3);
        QCOMPARE(itemTexts(v.parameter), (QStringList{"速度", "功率", "间隔", "通过次数"}));
        QCOMPARE(itemTexts(h.parameter), itemTexts(v.parameter));
        QCOMPARE(v.parameter->currentIndex(), vIndex);
        QCOMPARE(h.parameter->currentIndex(), hIndex);
        QCOMPARE((QList<double>{v.min->value(), v.max->value(), h.min->value(), h.max->value()}), ranges);
    }

    // Pulse widths and pass counts are whole: half away from zero.
    void roundedCellValues_data()
    {
        QTest::addColumn<int>("parameter");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QList<double>>("rowValues");
        // Three rows from 1 to 4 step by 1.5: 1, 2.5 and 4. The middle one is the half that goes
        // up to 3.
        QTest::newRow("pulse 1, 2.5, 4") << 5 << 1.0 << 4.0 << QList<double>{1, 3, 4};
        // Six rows from 1 to 3 step by 0.4: 1, 1.4, 1.8, 2.2, 2.6 and 3, which round to 1, 1, 2,
        // 2, 3 and 3.
        QTest::newRow("passes 1, 1.4, ... 3") << 3 << 1.0 << 3.0 << QList<double>{1, 1, 2, 2, 3, 3};
    }

    void roundedCellValues()
    {
        QFETCH(int, parameter);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(QList<double>, rowValues);
        MaterialMatrixProcessWidget page;
        confirmMaterialSource(page, 2);
        const Axis v = axis(page, true);
        // The parameter goes first because changing it can reset the axis's range, which would
        // overwrite limits set earlier.
        v.parameter->setCurrentIndex(parameter);
        // The expected list also sets the number of rows, so its length must stay within what the
        // grid can hold.
        v.count->setValue(rowValues.size());
        v.min->setValue(minimum);
        v.max->setValue(maximum);
        // Two columns put two cells in each row, which is why the expected value is looked up by k
        // / 2.
        axis(page, false).count->setValue(2);
        page.buildTestItems();
        // Both setters run for both data rows; only the field that belongs to the chosen parameter
        // is compared afterwards.
        page.setPluse();
        page.setPassTimes();
        for (int k = 0; k < page.cellItems().size(); ++k) {
            const MARK_PARAM p = facade()->getBaseParam(page.cellItems()[k]);
            QCOMPARE(parameter == 5 ? p.PLUSE : p.REPEAT, rowValues[k / 2]);
        }
    }

    // Off the axes, each group takes its own target's width, cut to whole ns.
    void pulseFallbacksAreCut()
    {
        MaterialMatrixProcessWidget page;
        confirmMaterialSource(page, 2);
        // Texts and border are switched on before the build, so that there are items of all three
        // groups to read back.
        childNamed<QCheckBox>(&page, "checkBox_EnableText")->setChecked(true);
        childNamed<QCheckBox>(&page, "checkBox_EnableEdge")->setChecked(true);
        const struct
        {
            // Each fraction would round up, to 201, 151 and 100, so the expected 200, 150 and 99
            // can only come from cutting. This differs from values on an axis, which are rounded.
            const char *box;
            double value;
        } widths[] = {{"doubleSpinBox_pulse", 200.9}, {"doubleSpinBox_wordPulse", 150.5}, {"doubleSpinBox_edgePulse", 99.99}};
        for (const auto &width : widths) {
            childNamed<NumberField>(page.cuttingSettings(), width.box)->setValue(width.value);
        }
        page.buildTestItems();
        page.setPluse();
        for (QGraphicsItem *cell : page.cellItems())
            QCOMPARE(facade()->getBaseParam(cell).PLUSE, 200.0);
        // Without this check an empty list would let the loop below pass with nothing compared.
        QVERIFY(!page.textItems().isEmpty());
        for (QGraphicsItem *text : page.textItems())
            QCOMPARE(facade()->getBaseParam(text).PLUSE, 150.0);
        QCOMPARE(facade()->getBaseParam(page.borderItem()).PLUSE, 99.0);
    }

    void intervalAxisFill_data()
    {
        QTest::addColumn<bool>("fillMode");
        QTest::newRow("line mode leaves the fill") << false;
        QTest::newRow("fill mode: value times 50") << true;
    }

    void intervalAxisFill()
    {
        QFETCH(bool, fillMode);
        MaterialMatrixProcessWidget page;
        // Index 1 is fill mode and index 0 line mode. It is set before the build because the
        // interval is applied only in fill mode.
        childNamed<QComboBox>(page.cuttingSettings(), "comboBox_type")->setCurrentIndex(fillMode ? 1 : 0);
        const Axis v = axis(page, true);
        v.parameter->setCurrentIndex(2);
        v.count->setValue(4);
        v.min->setValue(0.01);
        v.max->setValue(0.04);
        axis(page, false).count->setValue(3);
        page.buildTestItems();
        // Taken after the build but before setFillInterval(), so line mode can be checked as a
        // true no-change rather than against assumed defaults.
        QList<fillParam> before;
        for (QGraphicsItem *cell : page.cellItems())
            before << facade()->getFillParam(cell).value(0);
        page.setFillInterval();
        for (int k = 0; k < page.cellItems().size(); ++k) {
            const fillParam after = facade()->getFillParam(page.cellItems()[k]).value(0);
            if (!fillMode) {
                QCOMPARE(after.dist, before[k].dist);
                QCOMPARE(after.enableFill, before[k].enableFill);
                continue;
            }
            // With 3 columns, k / 3 is the row, and four rows from 0.01 to 0.04 step by 0.01. Cell
            // 7 is row 2: 0.03 * 50 = 1.5. The tolerance absorbs floating-point error in the
            // steps.
            QVERIFY2(qAbs(after.dist - 0.01 * (k / 3 + 1) * 50) < 1e-4, qPrintable(QString::number(after.dist)));
            QVERIFY(after.enableOutline);
        }
    }

    // Cancel puts back what the dialog showed when it opened; OK keeps the edit.
    void editDialogCancelRestores_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("speedBox");
        QTest::addColumn<bool>("accept");
        QTest::newRow("material, cancel") << "EditMaterialSettingBtn" << 0 << "doubleSpinBox_speed" << false;
        QTest::newRow("text, cancel") << "EditorialTextSettingBtn" << 1 << "doubleSpinBox_wordSpeed" << false;
        QTest::newRow("edge, cancel") << "EditingEdgeSettingBtn" << 2 << "doubleSpinBox_EdgeSpeed" << false;
        QTest::newRow("edge, OK") << "EditingEdgeSettingBtn" << 2 << "doubleSpinBox_EdgeSpeed" << true;
    }

    void editDialogCancelRestores()
    {
        QFETCH(QString, button);
        QFETCH(int, target);
        QFETCH(QString, speedBox);
        QFETCH(bool, accept);
        MaterialMatrixProcessWidget page;
        CuttingSettingsWidget *editor = page.cuttingSettings();
        // Read before the dialog opens, since this is the value Cancel has to bring back.
        const double before = editor->getSpeed(target);
        auto *box = childNamed<NumberField>(editor, qPrintable(speedBox));
        // Runs while the dialog is open. It changes the speed first, so that Cancel has something
        // to undo and OK something to keep.
        answerNextModal("CuttingSettingsWidget", [box, accept, editor, target](QWidget *dialog) {
            QCOMPARE(editor->editTargetIndex(), target);
            box->setValue(1234.5);
            childNamed<QPushButton>(dialog, accept ? "OKBtn" : "CancleBtn")->click();
        });
        childNamed<QPushButton>(&page, qPrintable(button))->click();
        QCOMPARE(editor->getSpeed(target), accept ? 1234.5 : before);
    }

    // A hatch spacing that is not above 0 is refused as the fill dialog
    // refuses it: typed, on commit, whatever the mode; held (a preset's, a
    // library's) by the editor's OK where the cells or the texts hatch with
    // it. The editor stays open naming the field and keeps nothing until
    // the spacing is mended. A held spacing nobody uses is kept as it is.
    void editorRefusesAHatchSpacingOfZero_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("hatch");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<bool>("fillMode");
        QTest::addColumn<bool>("hatchOn");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("refused");
        // The order is fixed by the row helper below: the page's edit button, then the editor's
        // mode combo, hatch check box and spacing field.
        const QStringList cells{"EditMaterialSettingBtn", "comboBox_type", "EnableFillCheckBox", "FillSpaceLineEdit"};
        const QStringList texts{"EditorialTextSettingBtn", "comboBox_wordType", "EnableFillCheckBox_word",
                                "wordFillSpaceLineEdit"};
        const auto row = [](const char *name, const QStringList &names, bool fill, bool hatch, const char *typed,
                            bool held, bool refused) {
            QTest::newRow(name) << names.at(0) << names.at(1) << names.at(2) << names.at(3) << fill << hatch
                                << QString::fromLatin1(typed) << held << refused;
        };
        row("cells, typed 0", cells, true, true, "0", false, true);
        row("texts, typed negative", texts, true, true, "-0.1", false, true);
        row("cells, typed nothing", cells, true, true, "", false, true);
        row("cells, typed 0 in line mode", cells, false, true, "0", false, true);
        row("cells, held 0", cells, true, true, "0", true, true);
        // Here and in the next row the spacing of 0 has no effect on the job, once because
        // hatching is off and once because the mode is line, so OK accepts it.
        row("cells, held 0, hatch off", cells, true, false, "0", true, false);
        row("cells, held 0, line mode", cells, false, true, "0", true, false);
    }
    void editorRefusesAHatchSpacingOfZero()
    {
        QFETCH(QString, button);
        QFETCH(QString, mode);
        QFETCH(QString, hatch);
        QFETCH(QString, spacing);
        QFETCH(bool, fillMode);
        QFETCH(bool, hatchOn);
        QFETCH(QString, typed);
        QFETCH(bool, held);
        QFETCH(bool, refused);
        MaterialMatrixProcessWidget page;
        CuttingSettingsWidget *editor = page.cuttingSettings();
        auto *field = childNamed<NumberField>(editor, qPrintable(spacing));
        // Filled inside the dialog's callback and checked after the dialog has closed, so it has
        // to outlive the Prompt::Answers object that gathers the requests.
        QList<Prompt::Request> asked;
        bool openAfterOk = false;
        answerNextModal("CuttingSettingsWidget", [&](QWidget *dialog) {
            childNamed<QComboBox>(dialog, qPrintable(mode))->setCurrentIndex(fillMode ? 1 : 0);
            childNamed<QCheckBox>(dialog, qPrintable(hatch))->setChecked(hatchOn);
            // The two ways a bad value gets in: setValue() stores it as a preset would, without
            // asking, while setText() only puts text in the field, to be judged when it is
            // committed.
            if (held)
                field->setValue(typed.toDouble());
            else
                field->setText(typed);
            {
                // Queued before OK so a refusal can be answered at once. The inner block ends the
                // queue after the first OK, so the second OK further down must go through without
                // a prompt.
                Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
                childNamed<QPushButton>(dialog, "OKBtn")->click();
                asked = answers.requests();
            }
            // Still visible after OK means the editor refused to close.
            openAfterOk = dialog->isVisible();
            if (openAfterOk) {
                // Mends the spacing and confirms again. Otherwise the modal dialog would stay open
                // and the click that opened it would not return.
                field->setText(QStringLiteral("0.05"));
                childNamed<QPushButton>(dialog, "OKBtn")->click();
            }
        });
        childNamed<QPushButton>(&page, qPrintable(button))->click();
        QCOMPARE(openAfterOk, refused);
        QCOMPARE(asked.size(), refused ? 1 : 0);
        if (refused) {
            // The prompt must let the operator find the field and correct it, so it has to carry
            // both the caption and the permitted range.
            QVERIFY2(asked.first().text.contains(field->rule().caption)
                         && asked.first().text.contains(field->rule().rangeText()),
                     qPrintable(asked.first().text));
            QCOMPARE(field->value(), 0.05);
        } else {
            // The unused 0 is still there, neither reset nor replaced by a default.
            QCOMPARE(field->value(), 0.0);
        }
    }

    // The grid's fields read what is typed in the program's language and
    // refuse, on commit, what the test job could not take; Start and Border
    // then build from the values in force only. A value outside the range
    // held from a preset is named by Start, not cut to fit.
    void gridFieldsRefuseOnCommit_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("parameter"); // on the vertical axis; -1 leaves it
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("french");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("value");
        QTest::newRow("frequency 5000 kHz") << "doubleSpinBox_vMaxValue" << 4 << "5000" << false << false << 0.0;
        QTest::newRow("frequency 2000 kHz") << "doubleSpinBox_vMaxValue" << 4 << "2000" << false << true << 2000.0;
        QTest::newRow("frequency 12,5 in French") << "doubleSpinBox_vMinValue" << 4 << "12,5" << true << true << 12.5;
        QTest::newRow("speed beyond the panel's") << "doubleSpinBox_vMaxValue" << 0 << "20000" << false << false << 0.0;
        QTest::newRow("speed 0") << "doubleSpinBox_vMinValue" << 0 << "0" << false << false << 0.0;
        QTest::newRow("power 150") << "doubleSpinBox_vMaxValue" << 1 << "150" << false << false << 0.0;
        QTest::newRow("power 12,5: whole percent") << "doubleSpinBox_vMaxValue" << 1 << "12,5" << true << false << 0.0;
        QTest::newRow("power 100") << "doubleSpinBox_vMaxValue" << 1 << "100" << false << true << 100.0;
        QTest::newRow("passes 0") << "doubleSpinBox_vMinValue" << 3 << "0" << false << false << 0.0;
        QTest::newRow("pulse 5000 ns") << "doubleSpinBox_vMaxValue" << 5 << "5000" << false << false << 0.0;
        // The widths the controller's pulse table holds, as every pulse field.
        QTest::newRow("pulse 1023 ns") << "doubleSpinBox_vMaxValue" << 5 << "1023" << false << true << 1023.0;
        QTest::newRow("pulse 1024 ns") << "doubleSpinBox_vMaxValue" << 5 << "1024" << false << false << 0.0;
        QTest::newRow("interval 3 mm") << "doubleSpinBox_vMaxValue" << 2 << "3" << false << false << 0.0;
        QTest::newRow("rows 12") << "spinBox_vNum" << -1 << "12" << false << false << 0.0;
        QTest::newRow("rows 2,5") << "spinBox_vNum" << -1 << "2,5" << true << false << 0.0;
        QTest::newRow("height 0,5") << "doubleSpinBox_vHeight" << -1 << "0,5" << true << false << 0.0;
        QTest::newRow("height 12,25 in French") << "doubleSpinBox_vHeight" << -1 << "12,25" << true << true << 12.25;
        QTest::newRow("centre 2501") << "doubleSpinBox_hXCenter" << -1 << "2501" << false << false << 0.0;
        QTest::newRow("centre not a number") << "doubleSpinBox_vYCenter" << -1 << "1e3" << false << false << 0.0;
        QTest::newRow("centre empty") << "doubleSpinBox_vYCenter" << -1 << "" << false << false << 0.0;
    }
    void gridFieldsRefuseOnCommit()
    {
        QFETCH(QString, field);
        QFETCH(int, parameter);
        QFETCH(QString, typed);
        QFETCH(bool, french);
        QFETCH(bool, accepted);
        QFETCH(double, value);
        MaterialMatrixProcessWidget page;
        // MOPA lists every parameter.
        confirmMaterialSource(page, 2);
        // Chosen before the old value is read, because the parameter decides the limit field's
        // range, unit and decimals as well as its current value.
        if (parameter >= 0)
            axis(page, true).parameter->setCurrentIndex(parameter);
        auto *box = childNamed<NumberField>(&page, qPrintable(field));
        const double before = box->value();
        QLocale::setDefault(french ? QLocale(QLocale::French, QLocale::France)
                                   : QLocale(QLocale::Chinese, QLocale::China));
        // QCOMPARE and QVERIFY leave the function on failure, so the guard is what keeps a French
        // or Chinese default from reaching later tests. It sets the C locale.
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        box->setFocus();
        box->selectAll();
        // Clears the field so the typed text replaces the old value. In the empty row no keys
        // follow, and the field is committed blank.
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, typed);
        // Shown as typed, character for character, until committed.
        QCOMPARE(box->text(), typed);
        // Return commits the text; up to here nothing has been judged and no prompt is expected.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(answers.requests().size(), accepted ? 0 : 1);
        // A refusal puts the former value back in force rather than the nearest permitted one.
        QCOMPARE(box->value(), accepted ? value : before);
        if (!accepted)
            QVERIFY2(answers.requests().first().text.contains(box->rule().caption)
                         && answers.requests().first().text.contains(box->rule().rangeText()),
                     qPrintable(answers.requests().first().text));
    }

    // A preset's value the grid's rule refuses is kept and shown as stored,
    // and Start names it before anything is built or sent.
    void heldValueNamedAtStart()
    {
        QVERIFY(MaterialTestFixture::instance().connectAs(QStringLiteral("VK-B")));
        MaterialMatrixProcessWidget page;
        confirmMaterialSource(page, 1);
        const Axis v = axis(page, true);
        v.parameter->setCurrentIndex(4);
        // Set from code, as a preset would set it. The same 5000 typed by hand is refused in the
        // frequency row of gridFieldsRefuseOnCommit_data().
        v.max->setValue(5000);
        QCOMPARE(v.max->value(), 5000.0);
        // Connected before Start is pressed, so a mark signal sent during the click would be
        // counted.
        QSignalSpy marks(&page, &MaterialMatrixProcessWidget::SendMarkSignal);
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        QTest::mouseClick(childNamed<QPushButton>(&page, "StartBtn"), Qt::LeftButton);
        QCOMPARE(answers.requests().size(), 1);
        QVERIFY2(answers.requests().first().text.contains(v.max->rule().caption)
                     && answers.requests().first().text.contains(QStringLiteral("5000")),
                 qPrintable(answers.requests().first().text));
        QVERIFY(marks.isEmpty());
        // No build was called in this test, so any cell here would mean Start had begun building
        // before it checked the fields.
        QVERIFY(page.cellItems().isEmpty());
        QCOMPARE(v.max->value(), 5000.0);
    }

    // Previews get windows and items of their own. The build window and its cells, to which the
    // setters write, must come through any number of previews unchanged.
    void previewsLeaveTheBuildAlone()
    {
        MaterialMatrixProcessWidget page;
        page.buildTestItems();
        const QList<QGraphicsItem *> cells = page.cellItems();
        MarerialCutPreviewWindow *build = page.buildWindow();
        for (int i = 0; i < 3; ++i) {
            childNamed<QPushButton>(&page, "PreviewBtn")->click();
            // Windows closed earlier stay children of the page, so visibility picks out the one
            // this click has just opened. OK hides it again.
            for (auto *window : page.findChildren<MarerialCutPreviewWindow *>(Qt::FindDirectChildrenOnly)) {
                if (window->isVisible())
                    childNamed<QPushButton>(window, "OKBtn")->click();
            }
        }
        const QList<MarerialCutPreviewWindow *> windows =
            page.findChildren<MarerialCutPreviewWindow *>(Qt::FindDirectChildrenOnly);
        // Three previews and the one build window, all still direct children of the page.
        QCOMPARE(windows.size(), 4);
        int previews = 0;
        for (MarerialCutPreviewWindow *window : windows) {
            QVERIFY(window->isHidden());
            if (window == build)
                continue;
            ++previews;
            QCOMPARE(window->cellItems().size(), 100);
        }
        QCOMPARE(previews, 3);
        QCOMPARE(page.buildWindow(), build);
        // Compares the item pointers, so cells that were rebuilt with equal values would fail too.
        QCOMPARE(page.cellItems(), cells);
    }
};

// Registers the class with the test runner. The moc output is included below because a Q_OBJECT
// class defined in a .cpp file needs its generated code in the same translation unit.
VELTRANE_TEST(TestMatrixPage)
#include "tst_MatrixPage.moc"
