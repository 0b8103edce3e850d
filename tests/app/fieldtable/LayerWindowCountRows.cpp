/*
 * Registers two rows that type a value into the layer window, save it and look for it in the
 * decoded job. layerRow supplies the opening, the saving and the second pick of the rectangle;
 * added here are the limits from MarkParamRules and the checks, which answer with an empty string
 * for a match and a message otherwise.
 */
#include "LayerRows.h"

// The layer window's frequency and passes.
namespace layerWindowCountRows {

using namespace LayerRows;

const FieldTable::Registration layerWindowCountRows("LayerWindowCount", [](std::vector<FieldRow> &rows) {
    rows.push_back(layerRow("FrequanceSpinBox",
                            MarkParamRules::frequency(LaserParamRanges::frequency.minimum,
                                                      LaserParamRanges::frequency.maximum),
                            45.25, [](FieldTableWindow &, const ControllerSimulator::DecodedJob &job, double value) {
                                const QList<quint64> periods = periodWords(job);
                                // Comparing with a one-word list fails a job with no period word
                                // as well as one with a second word.
                                return periods == QList<quint64>{periodWord(value)}
                                    ? QString()
                                    : QStringLiteral("period words %1, want %2 for %3 kHz")
                                          .arg(periods.value(0))
                                          .arg(periodWord(value))
                                          .arg(value);
                            }));
    // Passes: a count as large as the field takes comes back from the
    // layer's file as saved.
    rows.push_back(layerRow("NumberMachiningSpinBox", MarkParamRules::markCount(), 3,
                            [](FieldTableWindow &, const ControllerSimulator::DecodedJob &job, double value) {
                                return FieldTableWindow::repeatedAsCounted(job, value);
                            }));
});

} // namespace layerWindowCountRows
