#include "MaterialRows.h"

// The material test's parameter editor (its "edit" button): the speed,
// frequency and pass count every cell takes where the grid's axes leave
// them, typed in the editor, confirmed with its OK and marked with the
// page's Start. Every cell of the job is decoded. The texts' and the
// border's sets: MaterialEditorSetRows.cpp.
namespace {

// The grid on the given axes, none of them the row's parameter, and the
// editor open on it with the field at its start value.
void materialEditorGrid(FieldTableWindow &w, int vIndex, int hIndex, const char *field, double startValue)
{
    materialRowsGrid(w, vIndex, hIndex);
    if (NumberField *start = materialRowsEditorField(w, field))
        start->setValue(startValue);
}

FieldRow materialEditorRow(const char *field, double low, double high, bool lowIncluded, int decimals,
                           const QString &unit, int vIndex, int hIndex, double startValue)
{
    FieldRow row{QStringLiteral("material test editor"), QLatin1String(field), low, high, lowIncluded, decimals, unit};
    row.reset = [=](FieldTableWindow &w) { materialEditorGrid(w, vIndex, hIndex, field, startValue); };
    row.open = [field](FieldTableWindow &w) { return materialRowsEditorField(w, field); };
    row.apply = materialRowsConfirmAndStart;
    return row;
}

const FieldTable::Registration materialEditorRows("MaterialEditor", [](std::vector<FieldRow> &rows) {
    // Rows of power against columns of frequency: every cell at the
    // editor's speed.
    FieldRow speed = materialEditorRow("doubleSpinBox_speed", 0, 10000, false, 2, {}, 1, 4, 1000);
    speed.controllerHolds =
        materialRowsHolds([](FieldTableWindow &w, const ControllerSimulator::DecodedJob &job, double value) {
            const quint64 word = materialRowsSpeedWord(value, w.facade()->getSceneSize());
            const QList<quint64> words = operandsOf(job, QStringLiteral("SPEED"));
            return words == QList<quint64>{word}
                ? QString()
                : QStringLiteral("%1 speed words, first %2; want %3 only").arg(words.size()).arg(words.value(0)).arg(
                      word);
        });
    rows.push_back(speed);

    // Rows of speed against columns of power: every cell at the editor's
    // frequency.
    FieldRow frequency = materialEditorRow("doubleSpinBox_frequence", 1, 2000, true, 2, {}, 0, 1, 30);
    frequency.controllerHolds =
        materialRowsHolds([](FieldTableWindow &, const ControllerSimulator::DecodedJob &job, double value) {
            const QList<quint64> periods = periodWords(job);
            return periods == QList<quint64>{periodWord(value)}
                ? QString()
                : QStringLiteral("%1 period words, first %2; want %3 only")
                      .arg(periods.size())
                      .arg(periods.value(0))
                      .arg(periodWord(value));
        });
    rows.push_back(frequency);

    // Rows of speed against columns of power, outlines only: every cell
    // marked as often as the editor's line passes say.
    FieldRow passes = materialEditorRow("spinBox_linePassTimes", 1, 500, true, 0, {}, 0, 1, 1);
    passes.inside = 3;
    passes.controllerHolds =
        materialRowsHolds([](FieldTableWindow &, const ControllerSimulator::DecodedJob &job, double value) {
            return FieldTableWindow::repeatedAsCounted(job, value);
        });
    rows.push_back(passes);
});

} // namespace
