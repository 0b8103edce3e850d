#include "MaterialRows.h"

// The material test's parameter editor on the texts' and the border's sets
// (its other "edit" buttons): the speed each marks at, typed in the editor,
// confirmed with its OK and marked with the page's Start beside the cells'
// own speed.
namespace {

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

const FieldTable::Registration materialEditorSetRows("MaterialEditorSet", [](std::vector<FieldRow> &rows) {
    rows.push_back(materialEditorSetRow("doubleSpinBox_wordSpeed", "checkBox_EnableText",
                                        CuttingSettingsWidget::TextTarget));
    rows.push_back(materialEditorSetRow("doubleSpinBox_EdgeSpeed", "checkBox_EnableEdge",
                                        CuttingSettingsWidget::EdgeTarget));
});

} // namespace
