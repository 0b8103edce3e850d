#include "FieldTable.h"

#include "EngravingFixture.h"
#include "GalvoExtent.h"

#include "GeneralWidget/LaserProgressDialog.h"
#include "MarkingFlags.h"
#include "stl3D/stl3DModelWidget.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <optional>

// The 3D engraving page's fields, on a box model of 4 x 2 x 2 mm opened
// once and seen from the top: the scale, a side, the place, the refractive
// index and the laser values. Every case ends with the page's Mark, and the
// job the controller got is decoded.
namespace {

constexpr double kBoxX = 4;
constexpr double kBoxY = 2;
constexpr double kBoxZ = 2;

// The lift most controllers report: 5 mm lead, 51200 pulses, 0.1 to 10 mm/s at 20 mm/s².
const QList<QPair<QString, QString>> kLift{
    {"$M201", "5"}, {"$M207", "51200"}, {"$M212", "0.1"}, {"$M213", "20"}, {"$M204", "10"}};

stl3DModelWidget *engravingPage(FieldTableWindow &w)
{
    return w.window().engravingPage();
}

template<typename T>
T *engravingChild(FieldTableWindow &w, const char *name)
{
    return engravingPage(w)->findChild<T *>(QLatin1String(name));
}

// The page on screen with the box loaded and the lift reported.
NumberField *engravingField(FieldTableWindow &w, const char *name)
{
    for (const auto &[code, value] : kLift)
        CommonApi::GlobaDevParam.insert(code, value);
    stl3DModelWidget *page = engravingPage(w);
    if (!page->isVisible()) {
        page->show();
        if (!QTest::qWaitForWindowExposed(page))
            return nullptr;
    }
    if (!page->modelLoaded()) {
        static QTemporaryDir folder;
        const QString box = EngravingModels::writeBox(folder.filePath(QStringLiteral("box.stl")), kBoxX, kBoxY, kBoxZ);
        Prompt::Answers answers({box});
        QTest::mouseClick(engravingChild<QPushButton>(w, "openReliefFileBtn"), Qt::LeftButton);
        if (!page->modelLoaded())
            return nullptr;
    }
    NumberField *field = engravingChild<NumberField>(w, name);
    if (field)
        field->setFocus();
    return field;
}

// Every value back to where the rows start, put in force as the operator
// would type it; the row's own field too, so that its "before" is known.
void resetEngraving(FieldTableWindow &w, const char *own)
{
    if (!engravingField(w, own))
        return;
    const QList<QPair<const char *, double>> start = {
        {"doubleSpinBox_ScaleModel", 1},   {"doubleSpinBox_skewX", 0},     {"doubleSpinBox_skewY", 0},
        {"doubleSpinBox_refractiveIndex", 0.65}, {"lineEdit_frequency", 30}, {"lineEdit_power", 60},
        {"lineEdit_dotDelay", 120}};
    for (const auto &[name, value] : start) {
        NumberField *field = engravingChild<NumberField>(w, name);
        field->setText(field->rule().format(value, true));
        field->commit();
    }
}

void clickEngravingMark(FieldTableWindow &w)
{
    QTest::mouseClick(engravingChild<QPushButton>(w, "markBtn"), Qt::LeftButton);
}

// The job a run started by Mark delivered, decoded; not ok when Mark
// started no run (a box said why) or the run sent nothing.
ControllerSimulator::DecodedJob engravingJob(FieldTableWindow &w, bool *started)
{
    *started = MarkingFlags::engraving3DActive;
    if (!*started)
        return {};
    const bool arrived = QTest::qWaitFor(
        [] { return simulator().commandLines().contains("$SM") || !MarkingFlags::engraving3DActive; }, 60000);
    const bool ended = arrived && QTest::qWaitFor([] { return !MarkingFlags::engraving3DActive; }, 15000);
    w.road.tip()->close();
    if (!ended || !simulator().commandLines().contains("$SM"))
        return {};
    return ControllerSimulator::decodeJob(lastFileOf(2), true);
}

QString engravingNothingSent(bool started)
{
    if (started)
        return QStringLiteral("a run started");
    return simulator().receivedFiles().isEmpty() ? QString() : QStringLiteral("a file reached the controller");
}

// The box the job's dots span, in mm from the field's centre.
QRectF engravingDotsExtent(FieldTableWindow &w, const ControllerSimulator::DecodedJob &job)
{
    const std::optional<QRectF> galvo = galvoPointExtent(job.lines);
    if (!galvo)
        return {};
    const double field = w.facade()->galvoFieldWidth();
    return QRectF(QPointF(galvoToMm(galvo->left(), field), galvoToMm(galvo->top(), field)),
                  QPointF(galvoToMm(galvo->right(), field), galvoToMm(galvo->bottom(), field)));
}

// The job's dots span the box at `scale`, centred `at` mm from the field's
// centre; a box reaching past the field is the operator's choice, asked
// and here declined, so nothing is sent; one too small to slice fails on
// screen with its reason and sends nothing.
QString engravingMarksBox(FieldTableWindow &w, double scale, QPointF at, bool typedAccepted)
{
    bool started = false;
    const ControllerSimulator::DecodedJob job = engravingJob(w, &started);
    if (!typedAccepted && !started)
        return engravingNothingSent(started);
    const QSizeF size(kBoxX * scale, kBoxY * scale);
    const double half = w.facade()->galvoFieldWidth() / 2;
    if (std::abs(at.x()) + size.width() / 2 > half || std::abs(at.y()) + size.height() / 2 > half)
        return engravingNothingSent(started);
    if (!job.ok) {
        LaserProgressDialog *progress = engravingPage(w)->progressDialog();
        const QString title = progress->isVisible() ? progress->windowTitle() : QString();
        progress->hideAndReset();
        // A model of a few micrometres leaves no layer to step between, or
        // no contour: the run fails on screen with its reason.
        const bool said = title == QStringLiteral("没有提取到轮廓") || title == QStringLiteral("数据生成失败");
        if (size.width() < 0.1 && said)
            return engravingNothingSent(false);
        return QStringLiteral("no job arrived for %1 x %2 mm (%3)").arg(size.width()).arg(size.height()).arg(title);
    }
    const QRectF marked = engravingDotsExtent(w, job);
    // The dots lie on the model's surface and inside it, a slice's spacing
    // apart at most.
    const double slack = 0.05 + 0.05 * size.width();
    if (std::abs(marked.width() - size.width()) > slack || std::abs(marked.height() - size.height()) > slack
        || std::abs(marked.center().x() - at.x()) > slack || std::abs(std::abs(marked.center().y()) - std::abs(at.y())) > slack)
        return QStringLiteral("marked %1 x %2 mm at %3, %4; shown %5 x %6 mm at %7, %8")
            .arg(marked.width())
            .arg(marked.height())
            .arg(marked.center().x())
            .arg(marked.center().y())
            .arg(size.width())
            .arg(size.height())
            .arg(at.x())
            .arg(at.y());
    return {};
}

QString engravingHoldsWord(FieldTableWindow &w, bool typedAccepted,
                  const std::function<QString(const ControllerSimulator::DecodedJob &)> &check)
{
    bool started = false;
    const ControllerSimulator::DecodedJob job = engravingJob(w, &started);
    if (!typedAccepted && !started)
        return engravingNothingSent(started);
    if (!job.ok)
        return QStringLiteral("no job arrived");
    return check(job);
}

// The lift's longest step: the way back over every slice's depth.
quint64 engravingWayBack(const ControllerSimulator::DecodedJob &job)
{
    static const QRegularExpression step(QStringLiteral("^ZSTEP (\\d+)"));
    quint64 longest = 0;
    for (const QString &line : job.lines) {
        const QRegularExpressionMatch m = step.match(line);
        if (m.hasMatch())
            longest = std::max(longest, m.captured(1).toULongLong());
    }
    return longest;
}

const FieldTable::Registration engravingRows("Engraving", [](std::vector<FieldRow> &rows) {
    const QString page = QStringLiteral("3D engraving page");
    const auto row = [&](const char *name, double low, double high, bool lowIncluded, int decimals, const char *unit,
                         double inside) {
        FieldRow r{page, QLatin1String(name), low, high, lowIncluded, decimals, QLatin1String(unit)};
        r.inside = inside;
        r.reset = [name](FieldTableWindow &w) { resetEngraving(w, name); };
        r.open = [name](FieldTableWindow &w) { return engravingField(w, name); };
        r.apply = clickEngravingMark;
        return r;
    };

    FieldRow frequency = row("lineEdit_frequency", 1, 2000, true, 2, "kHz", 30.5);
    frequency.controllerHolds = [](FieldTableWindow &w, double value, bool accepted) {
        return engravingHoldsWord(w, accepted, [value](const ControllerSimulator::DecodedJob &job) {
            const QList<quint64> periods = periodWords(job);
            return periods == QList<quint64>{periodWord(value)}
                ? QString()
                : QStringLiteral("period words %1, want %2").arg(periods.value(0)).arg(periodWord(value));
        });
    };
    rows.push_back(frequency);

    FieldRow power = row("lineEdit_power", 0, 100, true, 0, "%", 45);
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

    FieldRow delay = row("lineEdit_dotDelay", 0, 2000, true, 0, "us", 250);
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

    FieldRow scale = row("doubleSpinBox_ScaleModel", 0.001, 500, true, 3, "", 1.5);
    scale.controllerHolds = [](FieldTableWindow &w, double value, bool accepted) {
        return engravingMarksBox(w, value, {}, accepted);
    };
    rows.push_back(scale);

    // A side sets the one scale that keeps the proportions.
    FieldRow side = row("doubleSpinBox_ModelXSize", kBoxX * 0.001, kBoxX * 500, true, 3, "mm", 6);
    side.reset = [](FieldTableWindow &w) {
        // The sides follow the scale as it is put in force.
        resetEngraving(w, "doubleSpinBox_ModelXSize");
    };
    side.controllerHolds = [](FieldTableWindow &w, double value, bool accepted) {
        return engravingMarksBox(w, value / kBoxX, {}, accepted);
    };
    rows.push_back(side);

    FieldRow placeX = row("doubleSpinBox_skewX", -500, 500, true, 2, "mm", 10.5);
    placeX.controllerHolds = [](FieldTableWindow &w, double value, bool accepted) {
        return engravingMarksBox(w, 1, {value, 0}, accepted);
    };
    rows.push_back(placeX);
    FieldRow placeY = row("doubleSpinBox_skewY", -500, 500, true, 2, "mm", 10.5);
    placeY.controllerHolds = [](FieldTableWindow &w, double value, bool accepted) {
        return engravingMarksBox(w, 1, {0, value}, accepted);
    };
    rows.push_back(placeY);

    // The lift's way back over the whole depth grows with the index; the
    // first job at an index of 1 is the measure.
    FieldRow refractive = row("doubleSpinBox_refractiveIndex", 0, 1, false, 2, "", 0.5);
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
