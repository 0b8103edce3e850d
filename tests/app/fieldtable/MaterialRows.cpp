/*
 * Builds six field rows, each a set of callbacks that lay out a small grid, find the number field,
 * click Start and judge the decoded job. The callbacks share the one open page and the record of
 * the last Start, both kept in MaterialRows.h. A check reads that record, so Start must have been
 * clicked before it runs. Each check returns an empty string when the job matches, otherwise a
 * text saying what was found and what was wanted.
 */
#include "MaterialRows.h"

// The material test page's grid: its frequency, speed, power, row count and
// row height, and the parameter editor's power.
namespace {

// Page and window are touched only inside the callbacks, so filling the list needs no open window.
const FieldTable::Registration materialRows("Material", [](std::vector<FieldRow> &rows) {
    // The top row's frequency; the bottom row stays at 30 kHz.
    FieldRow frequency{QStringLiteral("material test"),
                       QStringLiteral("doubleSpinBox_vMaxValue"),
                       1,
                       2000,
                       true,
                       2,
                       QStringLiteral("kHz")};
    // Rows of frequency, columns of power. With two rows each end of the range is a row of its
    // own, so no step between has to be worked out.
    frequency.reset = [](FieldTableWindow &w) { materialRowsGrid(w, 4, 1); };
    frequency.open = [](FieldTableWindow &w) { return materialRowsField(w, "doubleSpinBox_vMaxValue"); };
    frequency.apply = materialRowsClickStart;
    // Where a refused text stops Start, the wrapper only makes sure that no file was received and
    // skips this check. If Start runs all the same, the job is checked for the value passed in.
    frequency.controllerHolds =
        materialRowsHolds([](FieldTableWindow &, const ControllerSimulator::DecodedJob &job, double value) {
            const QList<quint64> periods = periodWords(job);
            // Both rows must be found, and further words do not fail the check. With 30 typed,
            // both tests look for the same word.
            return periods.contains(periodWord(value)) && periods.contains(periodWord(30))
                ? QString()
                : QStringLiteral("%1 period words, want %2 and %3")
                      .arg(periods.size())
                      .arg(periodWord(value))
                      .arg(periodWord(30));
        });
    rows.push_back(frequency);

    // The bottom row's speed; the top row stays at 3000 mm/s.
    FieldRow speed{QStringLiteral("material test"), QStringLiteral("doubleSpinBox_vMinValue"), 1, 10000, true, 2,
                   QStringLiteral("毫米/秒")};
    speed.reset = [](FieldTableWindow &w) { materialRowsGrid(w, 0, 1); };
    speed.open = [](FieldTableWindow &w) { return materialRowsField(w, "doubleSpinBox_vMinValue"); };
    speed.apply = materialRowsClickStart;
    speed.controllerHolds =
        materialRowsHolds([](FieldTableWindow &w, const ControllerSimulator::DecodedJob &job, double value) {
            // The word depends on the work area as well as the speed: 1000 mm/s on a 100 mm area
            // gives 6871842, the fraction cut off. It is compared exactly, so the area must be the
            // one the job was made for.
            const quint64 word = materialRowsSpeedWord(value, w.facade()->getSceneSize());
            return operandsOf(job, QStringLiteral("SPEED")).contains(word)
                ? QString()
                : QStringLiteral("no speed word %1").arg(word);
        });
    rows.push_back(speed);

    // The right column's power; the left one stays at 10 %.
    FieldRow power{QStringLiteral("material test"),
                   QStringLiteral("doubleSpinBox_hMaxValue"),
                   1,
                   100,
                   true,
                   0,
                   QStringLiteral("%")};
    power.reset = [](FieldTableWindow &w) { materialRowsGrid(w, 0, 1); };
    power.open = [](FieldTableWindow &w) { return materialRowsField(w, "doubleSpinBox_hMaxValue"); };
    power.apply = materialRowsClickStart;
    power.controllerHolds =
        materialRowsHolds([](FieldTableWindow &, const ControllerSimulator::DecodedJob &job, double value) {
            const QList<double> powers = materialRowsPowers(job);
            const auto marked = [&powers](double percent) {
                // One byte either way is allowed, so rounding does not matter: 10 % is 25.5 and
                // matches 25 or 26, 40 % is 102 and matches 101 to 103.
                return std::any_of(powers.cbegin(), powers.cend(),
                                   [percent](double v) { return std::abs(v - percent * 2.55) <= 1; });
            };
            return marked(value) && marked(10) ? QString()
                                               : QStringLiteral("power bytes %1 and %2, none near %3")
                                                     .arg(powers.value(0))
                                                     .arg(powers.value(1))
                                                     .arg(value * 2.55);
        });
    rows.push_back(power);

    // The number of rows: as many rows of cells are marked.
    FieldRow count{QStringLiteral("material test"), QStringLiteral("spinBox_vNum"), 1, 11, true, 0, {}};
    // Differs from the 2 rows the reset sets, so a count that never reached the job shows up as
    // 11.5 mm instead of 24.5 mm.
    count.inside = 4;
    count.reset = [](FieldTableWindow &w) { materialRowsGrid(w, 0, 1); };
    count.open = [](FieldTableWindow &w) { return materialRowsField(w, "spinBox_vNum"); };
    count.apply = materialRowsClickStart;
    // Rows are not counted but inferred from the marked height, with cells 5 mm high and 1.5 mm
    // apart: 4 rows give 4 x 5 + 3 x 1.5 = 24.5 mm, a single row 5 mm. The cell height must
    // therefore stay as the reset leaves it.
    count.controllerHolds = materialRowsHolds([](FieldTableWindow &w, const ControllerSimulator::DecodedJob &job,
                                                 double value) { return materialRowsHeight(w, job, int(value), 5); });
    rows.push_back(count);

    // The rows' height.
    FieldRow height{QStringLiteral("material test"), QStringLiteral("doubleSpinBox_vHeight"), 1, 30, true, 2,
                    QStringLiteral("毫米")};
    height.inside = 7.5;
    height.reset = [](FieldTableWindow &w) { materialRowsGrid(w, 0, 1); };
    height.open = [](FieldTableWindow &w) { return materialRowsField(w, "doubleSpinBox_vHeight"); };
    height.apply = materialRowsClickStart;
    // Two rows and one gap: 7.5 mm cells give 2 x 7.5 + 1.5 = 16.5 mm, within 0.01 mm.
    height.controllerHolds = materialRowsHolds([](FieldTableWindow &w, const ControllerSimulator::DecodedJob &job,
                                                  double value) { return materialRowsHeight(w, job, 2, value); });
    rows.push_back(height);

    // The editor's power, which every cell takes where power is no axis of
    // the grid (rows of speed, columns of frequency). It shows a library's
    // 12.5 % with its fraction, but a job marks whole percent: a fraction
    // is refused naming the step.
    FieldRow editorPower{QStringLiteral("material test editor"),
                         QStringLiteral("doubleSpinBox_power"),
                         0,
                         100,
                         true,
                         2,
                         QStringLiteral("%")};
    editorPower.step = 1;
    editorPower.inside = 40;
    // All three lie between 0 and 100 with at most two decimals, so of this row's limits only the
    // step rules them out.
    editorPower.alsoRefused = {QStringLiteral("12.5"), QStringLiteral("99.99"), QStringLiteral("0.01")};
    editorPower.reset = [](FieldTableWindow &w) {
        materialRowsGrid(w, 0, 4);
        // Starts from 25 %, byte 63, so that a typed 40 %, byte 102, cannot be mistaken for the
        // value left from the reset.
        if (NumberField *power = materialRowsEditorField(w, "doubleSpinBox_power"))
            power->setValue(25);
    };
    editorPower.open = [](FieldTableWindow &w) { return materialRowsEditorField(w, "doubleSpinBox_power"); };
    // The editor's OK comes before Start here, as the value is typed in the editor and not on the
    // page.
    editorPower.apply = materialRowsConfirmAndStart;
    editorPower.controllerHolds =
        materialRowsHolds([](FieldTableWindow &, const ControllerSimulator::DecodedJob &job, double value) {
            const QList<double> powers = materialRowsPowers(job);
            // Cut off, not rounded: 99 % is 252.45 and gives 252. Multiplying first keeps whole
            // results exact, as 40 x 255 / 100 = 102.
            const double want = std::trunc(value * 255.0 / 100.0);
            // The list holds each byte once, so equality means that all marked moves share this
            // one power. At 0 % it must hold a single 0; an empty list fails.
            return powers == QList<double>{want}
                ? QString()
                : QStringLiteral("%1 power bytes, first %2; want %3 only").arg(powers.size()).arg(powers.value(0)).arg(
                      want);
        });
    rows.push_back(editorPower);
});

} // namespace
