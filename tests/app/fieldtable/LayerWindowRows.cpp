#include "FieldTable.h"

#include "CommonPropertyBar/MarkSettingsForm.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "CommonPropertyBar/MarkParamRules.h"
#include "CommonPropertyBar/MaterialParWidget.h"
#include "stl3D/LaserParamRanges.h"

#include <cmath>

// The layer window, opened with the marking panel's settings button for
// the picked rectangle and ended with Save: the layer's values reach the
// rectangle, which the job then marks with them (power, speed, frequency
// and passes; the pulse width is marked by a MOPA source only, which the
// panel's own row covers).
namespace layerWindowRows {

MaterialParWidget *layerWindow(FieldTableWindow &w)
{
    return w.road.panel()->materialParWidget();
}

QLineEdit *layerField(FieldTableWindow &w, const char *name)
{
    if (!w.pick(w.outlined))
        return nullptr;
    MaterialParWidget *layers = layerWindow(w);
    if (!layers->isVisible())
        QTest::mouseClick(w.road.panel()->form().AdvancedBtn, Qt::LeftButton);
    if (!QTest::qWaitFor([layers] { return layers->isVisible(); }))
        return nullptr;
    return layers->findChild<NumberField *>(QLatin1String(name));
}

void save(FieldTableWindow &w)
{
    MaterialParWidget *layers = layerWindow(w);
    if (!layers->isVisible())
        return;
    QTest::mouseClick(layers->findChild<QPushButton *>(QStringLiteral("SaveBtn")), Qt::LeftButton);
    // A refused value keeps the window open on it: the operator closes it.
    if (layers->isVisible())
        layers->close();
}

QString jobOf(FieldTableWindow &w, const std::function<QString(const ControllerSimulator::DecodedJob &)> &check)
{
    if (!w.pick(w.outlined))
        return QStringLiteral("the rectangle could not be picked");
    const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
    if (!job.ok)
        return QStringLiteral("no job arrived");
    return check(job);
}

// The speed word for mm/s, as the controller reads it: galvo units per
// 10 us with 20 fraction bits (scale 1, work area W mm).
quint64 speedWord(double mmPerSecond, int workArea)
{
    return quint64(1048576.0 * 10.0 * (65535.0 / workArea / 1e6 * double(float(mmPerSecond))));
}

FieldRow layerRow(const char *name, const NumberRule &rule, double inside,
                  const std::function<QString(FieldTableWindow &, const ControllerSimulator::DecodedJob &, double)> &check)
{
    FieldRow row{QStringLiteral("layer window"), QLatin1String(name), rule.low, rule.high, rule.lowIncluded,
                 rule.decimals, rule.unit};
    row.inside = inside;
    row.open = [name](FieldTableWindow &w) { return layerField(w, name); };
    row.apply = save;
    row.controllerHolds = [check](FieldTableWindow &w, double value, bool) {
        return jobOf(w, [&](const ControllerSimulator::DecodedJob &job) { return check(w, job, value); });
    };
    return row;
}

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
                                    if (std::abs(m.captured(1).toDouble() - want) > 1)
                                        return QStringLiteral("power word %1, want %2").arg(m.captured(1)).arg(want);
                                }
                                return moves > 0 ? QString() : QStringLiteral("nothing marked");
                            }));
    rows.push_back(layerRow("CodingSpeedSpinBox", MarkParamRules::speed(), 1250.25,
                            [](FieldTableWindow &w, const ControllerSimulator::DecodedJob &job, double value) {
                                const quint64 word = speedWord(value, w.facade()->getSceneSize());
                                return operandsOf(job, QStringLiteral("SPEED")).contains(word)
                                    ? QString()
                                    : QStringLiteral("no speed word %1 for %2 mm/s").arg(word).arg(value);
                            }));
    rows.push_back(layerRow("FrequanceSpinBox",
                            MarkParamRules::frequency(LaserParamRanges::frequency.minimum,
                                                      LaserParamRanges::frequency.maximum),
                            45.25, [](FieldTableWindow &, const ControllerSimulator::DecodedJob &job, double value) {
                                const QList<quint64> periods = periodWords(job);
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

} // namespace layerWindowRows
