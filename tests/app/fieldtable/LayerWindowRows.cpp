/*
 * Registers two rows that send a power and a speed through the layer window and compare the words
 * of the resulting job. layerRow does the opening, saving and marking, so each check here only
 * reads a job that did arrive and returns an empty string when it agrees.
 */
#include "LayerRows.h"

// The layer window's power and speed (the pulse width is marked by a MOPA
// source only, which the marking panel's own row covers).
namespace layerWindowRows {

using namespace LayerRows;

const FieldTable::Registration layerWindowRows("LayerWindow", [](std::vector<FieldRow> &rows) {
    rows.push_back(layerRow("PowerSpinBox", MarkParamRules::power(), 35,
                            [](FieldTableWindow &, const ControllerSimulator::DecodedJob &job, double value) {
                                // A fibre source, the power map linear: percent x 2.55.
                                static const QRegularExpression move(QStringLiteral("^MOVE -?\\d+,-?\\d+ v=(\\d+)"));
                                const double want = value * 255.0 / 100.0;
                                int moves = 0;
                                for (const QString &line : job.lines) {
                                    const QRegularExpressionMatch m = move.match(line);
                                    if (!m.hasMatch())
                                        continue;
                                    ++moves;
                                    // 35 % gives 89.25, so the whole words 89 and 90 pass while 88
                                    // is already too far off.
                                    if (std::abs(m.captured(1).toDouble() - want) > 1)
                                        return QStringLiteral("power word %1, want %2").arg(m.captured(1)).arg(want);
                                }
                                // Without the count, a job with no matching MOVE line would pass,
                                // since nothing in it could disagree.
                                return moves > 0 ? QString() : QStringLiteral("nothing marked");
                            }));
    rows.push_back(layerRow("CodingSpeedSpinBox", MarkParamRules::speed(), 1250.25,
                            [](FieldTableWindow &w, const ControllerSimulator::DecodedJob &job, double value) {
                                const quint64 word = speedWord(value, w.facade()->getSceneSize());
                                // The word has to be present exactly, but other speed words may
                                // stand beside it in the job.
                                return operandsOf(job, QStringLiteral("SPEED")).contains(word)
                                    ? QString()
                                    : QStringLiteral("no speed word %1 for %2 mm/s").arg(word).arg(value);
                            }));
});

} // namespace layerWindowRows
