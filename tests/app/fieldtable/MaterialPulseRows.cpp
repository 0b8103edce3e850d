#include "MaterialRows.h"
#include "MopaSource.h"

#include "CommonPropertyBar/MarkParamRules.h"

// The material test grid's rows of pulse width, offered for a MOPA source:
// the operator makes source 0 a MOPA laser on the laser page, opens the
// material test, chooses that source for the cells in its editor and puts
// the pulse width on the grid's rows. The last row's width is typed (the
// first stays at 1 ns); every cell's pulse word carries its row's width.
namespace {

// The editor's source for the cells: MOPA, confirmed with its OK, after
// which the page offers the pulse width as an axis.
bool materialPulseSource(FieldTableWindow &w)
{
    if (!mopaSourceChosen(w) || !materialRowsOpen(w))
        return false;
    CuttingSettingsWidget *editor = materialRowsPage()->cuttingSettings();
    auto *source = editor->findChild<QComboBox *>(QStringLiteral("comboBox_MaterialSource"));
    if (source->currentData().toInt() == 2)
        return true;
    if (!materialRowsEditorField(w, "doubleSpinBox_speed"))
        return false;
    const int mopa = source->findData(2);
    if (mopa < 0)
        return false;
    source->setCurrentIndex(mopa);
    QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
    return !editor->isVisible() && source->currentData().toInt() == 2;
}

const FieldTable::Registration materialPulseRows("MaterialPulse", [](std::vector<FieldRow> &rows) {
    FieldRow pulse{QStringLiteral("material test, MOPA source"), QStringLiteral("doubleSpinBox_vMaxValue"), 1,
                   MarkParamRules::maximumPulseWidth, true, 0, QStringLiteral("ns")};
    // The widest width and the first one past the table's ten bits.
    pulse.alsoRefused = {QStringLiteral("1024")};
    pulse.reset = [](FieldTableWindow &w) {
        if (!materialPulseSource(w))
            return;
        // The pulse width is the sixth parameter a MOPA source offers.
        materialRowsGrid(w, 5, 1);
    };
    pulse.open = [](FieldTableWindow &w) { return materialRowsField(w, "doubleSpinBox_vMaxValue"); };
    pulse.apply = materialRowsClickStart;
    pulse.controllerHolds =
        materialRowsHolds([](FieldTableWindow &, const ControllerSimulator::DecodedJob &job, double value) {
            QList<quint64> words = operandsOf(job, QStringLiteral("PULSE"));
            std::sort(words.begin(), words.end());
            words.erase(std::unique(words.begin(), words.end()), words.end());
            QList<quint64> want{1, quint64(value)};
            want.erase(std::unique(want.begin(), want.end()), want.end());
            if (words == want)
                return QString();
            QStringList got;
            for (quint64 word : std::as_const(words))
                got << QString::number(word);
            return QStringLiteral("pulse words %1, want 1 and %2").arg(got.join(' ')).arg(value);
        });
    rows.push_back(pulse);
});

} // namespace
