#include "MaterialRows.h"

// The material test grid's ranges: the start and end of its frequency,
// speed and power axes and the number of steps, each typed on the page and
// marked with Start. Every cell is decoded: its frequency, speed or power
// is the one the grid's fields give it, from the start at the first step to
// the end at the last, each step between at its label's value.
namespace {

// Digits after the separator of a value as typed into these fields (at
// most two).
int materialRangeDigits(double value)
{
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text.endsWith(QLatin1Char('.')) ? 0 : int(text.size() - text.indexOf(QLatin1Char('.')) - 1);
}

// The value of step `step` of `count` from lo to hi, as the grid marks
// them: the ends as typed, a step between them at the value its label
// reads, with as many digits as the ends are typed with (the labels of
// these axes show none at least), halves away from zero.
double materialRangeStep(double lo, double hi, int step, int count)
{
    if (count <= 1)
        return lo;
    if (step == count - 1)
        return hi;
    const double scale = std::pow(10.0, qMax(materialRangeDigits(lo), materialRangeDigits(hi)));
    return std::round((lo + (hi - lo) * step / (count - 1)) * scale) / scale;
}

// What the axis's fields show now: start, end and number of steps.
struct MaterialRangeAxis
{
    double lo = 0;
    double hi = 0;
    int count = 0;
};
MaterialRangeAxis materialRangeShown(bool vertical)
{
    const char *lo = vertical ? "doubleSpinBox_vMinValue" : "doubleSpinBox_hMinValue";
    const char *hi = vertical ? "doubleSpinBox_vMaxValue" : "doubleSpinBox_hMaxValue";
    const char *count = vertical ? "spinBox_vNum" : "spinBox_hNum";
    return {materialRowsChild<NumberField>(lo)->value(), materialRowsChild<NumberField>(hi)->value(),
            int(materialRowsChild<NumberField>(count)->value())};
}

// The set of values an axis's cells are marked at, each turned into the
// word the controller takes; compared with the words the job carries.
QString materialRangeWords(const QList<quint64> &marked, const MaterialRangeAxis &axis,
                           const std::function<quint64(double)> &word, const char *what)
{
    QList<quint64> want;
    for (int k = 0; k < axis.count; ++k) {
        const quint64 one = word(materialRangeStep(axis.lo, axis.hi, k, axis.count));
        if (!want.contains(one))
            want << one;
    }
    QList<quint64> got = marked;
    std::sort(want.begin(), want.end());
    std::sort(got.begin(), got.end());
    if (got == want)
        return {};
    QStringList a, b;
    for (quint64 v : std::as_const(got))
        a << QString::number(v);
    for (quint64 v : std::as_const(want))
        b << QString::number(v);
    return QStringLiteral("%1 words %2, want %3 (%4 … %5 in %6 steps)")
        .arg(QLatin1String(what), a.join(' '), b.join(' '))
        .arg(axis.lo)
        .arg(axis.hi)
        .arg(axis.count);
}

// The power byte of a percent with the linear power map.
quint64 materialRangePowerByte(double percent)
{
    return quint64(std::trunc(percent * 255.0 / 100.0));
}

QList<quint64> materialRangePowers(const ControllerSimulator::DecodedJob &job)
{
    QList<quint64> bytes;
    for (double v : materialRowsPowers(job))
        bytes << quint64(v);
    return bytes;
}

// The grid with three rows of frequency (v = 4) or speed (v = 0), so that
// a step lies between the ends, against `columns` columns of power.
void materialRangeGrid(FieldTableWindow &w, int vIndex, int columns)
{
    materialRowsGrid(w, vIndex, 1);
    if (NumberField *field = materialRowsChild<NumberField>("spinBox_vNum"))
        field->setValue(3);
    if (NumberField *field = materialRowsChild<NumberField>("spinBox_hNum"))
        field->setValue(columns);
}

FieldRow materialRangeRow(const char *field, double low, double high, int decimals, const QString &unit, int vIndex,
                          int columns = 3)
{
    FieldRow row{QStringLiteral("material test"), QLatin1String(field), low, high, true, decimals, unit};
    row.reset = [vIndex, columns](FieldTableWindow &w) { materialRangeGrid(w, vIndex, columns); };
    row.open = [field](FieldTableWindow &w) { return materialRowsField(w, field); };
    row.apply = materialRowsClickStart;
    return row;
}

// Every row's frequency and every column's power as the fields give them.
MaterialRowsCheck materialRangeFrequencyAndPower()
{
    return [](FieldTableWindow &, const ControllerSimulator::DecodedJob &job, double) {
        QString differs = materialRangeWords(periodWords(job), materialRangeShown(true),
                                             [](double kHz) { return periodWord(kHz); }, "period");
        if (differs.isEmpty())
            differs = materialRangeWords(materialRangePowers(job), materialRangeShown(false), materialRangePowerByte,
                                         "power");
        return differs;
    };
}

// Every row's speed and every column's power.
MaterialRowsCheck materialRangeSpeedAndPower()
{
    return [](FieldTableWindow &w, const ControllerSimulator::DecodedJob &job, double) {
        const int area = w.facade()->getSceneSize();
        QString differs = materialRangeWords(
            operandsOf(job, QStringLiteral("SPEED")), materialRangeShown(true),
            [area](double speed) { return materialRowsSpeedWord(speed, area); }, "speed");
        if (differs.isEmpty())
            differs = materialRangeWords(materialRangePowers(job), materialRangeShown(false), materialRangePowerByte,
                                         "power");
        return differs;
    };
}

const FieldTable::Registration materialRangeRows("MaterialRange", [](std::vector<FieldRow> &rows) {
    // Rows of frequency: the first row's (the end stays at 100 kHz).
    FieldRow frequencyStart =
        materialRangeRow("doubleSpinBox_vMinValue", 1, 2000, 2, QStringLiteral("kHz"), 4);
    frequencyStart.controllerHolds = materialRowsHolds(materialRangeFrequencyAndPower());
    rows.push_back(frequencyStart);

    // Rows of speed: the last row's (the start stays at 600 mm/s).
    FieldRow speedEnd = materialRangeRow("doubleSpinBox_vMaxValue", 1, 10000, 2, QStringLiteral("毫米/秒"), 0);
    speedEnd.controllerHolds = materialRowsHolds(materialRangeSpeedAndPower());
    rows.push_back(speedEnd);

    // Columns of power: the first column's (the end stays at 100 %). A job
    // marks whole percent, so the field takes whole numbers; two columns, as
    // a step between two starts a percent apart would fall on a half.
    FieldRow powerStart = materialRangeRow("doubleSpinBox_hMinValue", 1, 100, 0, QStringLiteral("%"), 0, 2);
    powerStart.inside = 40;
    powerStart.controllerHolds = materialRowsHolds(materialRangeSpeedAndPower());
    rows.push_back(powerStart);

    // The number of power steps from 10 to 100 %: each column is marked at
    // its step. Counts whose steps fall between whole percent are refused
    // at Start (tst_app_materialtest); the cases here stay on whole ones.
    FieldRow powerSteps = materialRangeRow("spinBox_hNum", 1, 11, 0, {}, 0);
    powerSteps.inside = 3;
    powerSteps.controllerHolds = materialRowsHolds(materialRangeSpeedAndPower());
    rows.push_back(powerSteps);

    // The number of frequency steps from 30 to 100 kHz: a step between
    // whole kHz is marked at the whole kHz its label reads.
    FieldRow frequencySteps = materialRangeRow("spinBox_vNum", 1, 11, 0, {}, 4);
    frequencySteps.inside = 4;
    frequencySteps.controllerHolds = materialRowsHolds(materialRangeFrequencyAndPower());
    rows.push_back(frequencySteps);
});

} // namespace
