#include "EngravingRows.h"

// The 3D engraving page's laser values, its scale and its refractive index:
// each decoded in the job the page's Mark sent (EngravingRows.h).
namespace {

using namespace EngravingRows;

const FieldTable::Registration engravingRows("Engraving", [](std::vector<FieldRow> &rows) {
    FieldRow frequency = engravingRow("lineEdit_frequency", 1, 2000, true, 2, "kHz", 30.5);
    frequency.controllerHolds = [](FieldTableWindow &w, double value, bool accepted) {
        return engravingHoldsWord(w, accepted, [value](const ControllerSimulator::DecodedJob &job) {
            const QList<quint64> periods = periodWords(job);
            return periods == QList<quint64>{periodWord(value)}
                ? QString()
                : QStringLiteral("period words %1, want %2").arg(periods.value(0)).arg(periodWord(value));
        });
    };
    rows.push_back(frequency);

    FieldRow power = engravingRow("lineEdit_power", 0, 100, true, 0, "%", 45);
    power.controllerHolds = [](FieldTableWindow &w, double value, bool accepted) {
        return engravingHoldsWord(w, accepted, [value](const ControllerSimulator::DecodedJob &job) {
            // A fibre source, the power map linear: percent x 2.55.
            static const QRegularExpression dot(QStringLiteral("^MOVE\\S* -?\\d+,-?\\d+ v=(\\d+)"));
            const double want = value * 255.0 / 100.0;
            int dots = 0;
            for (const QString &line : job.lines) {
                const QRegularExpressionMatch m = dot.match(line);
                if (!m.hasMatch())
                    continue;
                ++dots;
                if (std::abs(m.captured(1).toDouble() - want) > 1)
                    return QStringLiteral("power word %1, want %2").arg(m.captured(1)).arg(want);
            }
            return dots > 0 ? QString() : QStringLiteral("no dot carries a power");
        });
    };
    rows.push_back(power);

    FieldRow delay = engravingRow("lineEdit_dotDelay", 0, 2000, true, 0, "us", 250);
    delay.controllerHolds = [](FieldTableWindow &w, double value, bool accepted) {
        return engravingHoldsWord(w, accepted, [value](const ControllerSimulator::DecodedJob &job) {
            // The controller waits in half microseconds.
            const QList<quint64> delays = operandsOf(job, QStringLiteral("DELAY"));
            const quint64 want = quint64(value * 2);
            return delays == QList<quint64>{want}
                ? QString()
                : QStringLiteral("delay words %1, want %2").arg(delays.value(0)).arg(want);
        });
    };
    rows.push_back(delay);

    FieldRow scale = engravingRow("doubleSpinBox_ScaleModel", 0.001, 500, true, 3, "", 1.5);
    scale.controllerHolds = [](FieldTableWindow &w, double value, bool accepted) {
        return engravingMarksBox(w, value, {}, accepted);
    };
    rows.push_back(scale);

    // The lift's way back over the whole depth grows with the index; the
    // first job at an index of 1 is the measure.
    FieldRow refractive = engravingRow("doubleSpinBox_refractiveIndex", 0, 1, false, 2, "", 0.5);
    refractive.controllerHolds = [](FieldTableWindow &w, double value, bool accepted) {
        static std::optional<quint64> atOne;
        bool started = false;
        const ControllerSimulator::DecodedJob job = engravingJob(w, &started);
        if (!accepted && !started)
            return engravingNothingSent(started);
        if (!job.ok)
            return QStringLiteral("no job arrived");
        const quint64 back = engravingWayBack(job);
        if (!atOne) {
            NumberField *index = engravingChild<NumberField>(w, "doubleSpinBox_refractiveIndex");
            const double held = index->value();
            index->setValue(1);
            simulator().clearRecords();
            clickEngravingMark(w);
            bool measured = false;
            const ControllerSimulator::DecodedJob one = engravingJob(w, &measured);
            index->setValue(held);
            if (!one.ok)
                return QStringLiteral("no job arrived at an index of 1");
            atOne = engravingWayBack(one);
        }
        const double want = double(*atOne) * value;
        return std::abs(double(back) - want) <= 2
            ? QString()
            : QStringLiteral("way back %1 pulses, want %2").arg(back).arg(want);
    };
    rows.push_back(refractive);
});

} // namespace
