#include "MaterialRows.h"

// The material test's parameter editor (its "edit" button): the speed,
// frequency and pass count every cell takes where the grid's axes leave
// them, typed in the editor, confirmed with its OK and marked with the
// page's Start. Every cell of the job is decoded.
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

// The speed words of a job whose cells mark at the cells' set's speed and
// whose texts or border at the row's value: exactly those two.
std::function<QString(FieldTableWindow &, double, bool)> materialEditorTwoSpeeds()
{
    return materialRowsHolds([](FieldTableWindow &w, const ControllerSimulator::DecodedJob &job, double value) {
        const int area = w.facade()->getSceneSize();
        const double cells = materialRowsPage()->cuttingSettings()->getSpeed(CuttingSettingsWidget::MaterialTarget);
        QList<quint64> want{materialRowsSpeedWord(cells, area)};
        if (!want.contains(materialRowsSpeedWord(value, area)))
            want << materialRowsSpeedWord(value, area);
        QList<quint64> words = operandsOf(job, QStringLiteral("SPEED"));
        std::sort(want.begin(), want.end());
        std::sort(words.begin(), words.end());
        return words == want ? QString()
                             : QStringLiteral("%1 speed words, first %2; want %3 and %4")
                                   .arg(words.size())
                                   .arg(words.value(0))
                                   .arg(materialRowsSpeedWord(cells, area))
                                   .arg(materialRowsSpeedWord(value, area));
    });
}

// The texts' or the border's set, shown on the grid, open in the editor
// with the field at its start value.
FieldRow materialEditorSetRow(const char *field, const char *shownBy, int target)
{
    FieldRow row{QStringLiteral("material test editor"), QLatin1String(field), 0, 10000, false, 2, {}};
    row.reset = [=](FieldTableWindow &w) {
        materialRowsGrid(w, 1, 4);
        materialRowsChild<QCheckBox>(shownBy)->setChecked(true);
        if (NumberField *start = materialRowsEditorField(w, field, target))
            start->setValue(500);
    };
    row.open = [=](FieldTableWindow &w) { return materialRowsEditorField(w, field, target); };
    row.apply = materialRowsConfirmAndStart;
    row.controllerHolds = materialEditorTwoSpeeds();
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

    // The texts' speed and the border's: each marks at its own, the cells
    // at theirs.
    rows.push_back(materialEditorSetRow("doubleSpinBox_wordSpeed", "checkBox_EnableText",
                                        CuttingSettingsWidget::TextTarget));
    rows.push_back(materialEditorSetRow("doubleSpinBox_EdgeSpeed", "checkBox_EnableEdge",
                                        CuttingSettingsWidget::EdgeTarget));
});

} // namespace
