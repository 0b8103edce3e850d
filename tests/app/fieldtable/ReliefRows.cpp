#include "FieldTable.h"

#include "ReliefFixture.h"

#include "GeneralWidget/LaserProgressDialog.h"
#include "MarkingFlags.h"
#include "stl3D/Relief3D.h"

#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>

#include <cmath>

// The relief page's fields, on a depth image of 3 x 2 mm opened once: its
// size and scale, the layering, the laser values and the lift's step. A
// job is small at 254 dots per inch (a pixel a tenth of a millimetre) and
// 32 layers.
namespace {

constexpr double kImageWidth = 3;
constexpr double kImageHeight = 2;
constexpr int kLayers = 32;
// The ramp's greys fill 15 of those layers: 14 drops of the lift a pass.
constexpr int kLayerSteps = 14;
// A pixel at 254 dots per inch, mm.
constexpr double kPixel = 0.1;
// The lift's lead over its pulses a turn: a step of 0.125 mm a pulse.
constexpr double kMmPerPulse = 0.125;

Relief3D *reliefPage(FieldTableWindow &w)
{
    return w.window().relief3D();
}

template<typename T>
T *reliefChild(FieldTableWindow &w, const char *name)
{
    return reliefPage(w)->findChild<T *>(QLatin1String(name));
}

// A value the row starts from, put in force as the operator would type it.
void putValue(FieldTableWindow &w, const char *name, double value)
{
    NumberField *field = reliefChild<NumberField>(w, name);
    field->setText(field->rule().format(value, true));
    field->commit();
}

// The page on screen with the depth image loaded, set up for small jobs.
NumberField *reliefField(FieldTableWindow &w, const char *name)
{
    Relief3D *page = reliefPage(w);
    if (!page->isVisible()) {
        page->updateSource();
        page->show();
        if (!QTest::qWaitForWindowExposed(page))
            return nullptr;
    }
    if (!page->isSourceLoaded()) {
        static QTemporaryDir folder;
        const QString image = ReliefFiles::writeImage(folder.filePath(QStringLiteral("depth.png")), kImageWidth,
                                                      kImageHeight);
        Prompt::Answers answers({image});
        QTest::mouseClick(reliefChild<QPushButton>(w, "openReliefFileBtn_2"), Qt::LeftButton);
        if (!page->isSourceLoaded())
            return nullptr;
        reliefChild<QComboBox>(w, "comboBox_layeringCount")->setCurrentText(QString::number(kLayers));
    }
    // The lift's lead and pulses a turn, so that a step depth can be made.
    CommonApi::GlobaDevParam.insert(QStringLiteral("$M201"), QStringLiteral("1"));
    CommonApi::GlobaDevParam.insert(QStringLiteral("$M207"), QStringLiteral("8"));
    NumberField *field = reliefChild<NumberField>(w, name);
    if (field)
        field->setFocus();
    return field;
}

// The values every row starts from but its own.
void resetRelief(FieldTableWindow &w, const char *own)
{
    if (!reliefField(w, own))
        return;
    const QList<QPair<const char *, double>> start = {
        {"lineEdit_ModelSize", 1.5}, {"lineEdit_StepNumber", 0},   {"lineEdit_LaMination_Times", 1},
        {"lineEdit_frequency_2", 30}, {"lineEdit_power_2", 60},    {"lineEdit_speed_2", 1000},
        {"lineEdit_DPI", 254}};
    for (const auto &[name, value] : start) {
        if (qstrcmp(name, own) != 0)
            putValue(w, name, value);
    }
}

// The operator's Mark: what the page commits and checks before a run.
void clickMark(FieldTableWindow &w)
{
    QTest::mouseClick(reliefChild<QPushButton>(w, "markBtn_2"), Qt::LeftButton);
}

// The job a run started by Mark delivered, decoded; not ok when Mark
// started no run (a refusal said why), or the run sent nothing.
ControllerSimulator::DecodedJob reliefJob(FieldTableWindow &w, bool *started)
{
    *started = MarkingFlags::relief3DActive;
    if (!*started)
        return {};
    const bool arrived = QTest::qWaitFor(
        [] { return simulator().commandLines().contains("$SM") || !MarkingFlags::relief3DActive; }, 20000);
    const bool ended = arrived && QTest::qWaitFor([] { return !MarkingFlags::relief3DActive; }, 10000);
    w.road.tip()->close();
    if (!ended || !simulator().commandLines().contains("$SM"))
        return {};
    return ControllerSimulator::decodeJob(lastFileOf(2), true);
}

// Refused before anything was sent: no run, no file at the controller.
QString nothingSent(bool started)
{
    if (started)
        return QStringLiteral("a run started");
    return simulator().receivedFiles().isEmpty() ? QString() : QStringLiteral("a file reached the controller");
}

// The relief marked over `size` mm, or, larger than the field, refused with
// nothing sent.
QString marksSize(FieldTableWindow &w, QSizeF size, bool typedAccepted)
{
    bool started = false;
    const ControllerSimulator::DecodedJob job = reliefJob(w, &started);
    // Mark itself refused what was still typed.
    if (!typedAccepted && !started)
        return nothingSent(started);
    const double field = w.facade()->getSceneSize();
    if (size.width() > field || size.height() > field)
        return nothingSent(started);
    // Smaller than a pixel leaves nothing to mark: the run fails on screen
    // with the reason, and nothing reaches the controller.
    if (size.width() < kPixel || size.height() < kPixel) {
        LaserProgressDialog *progress = reliefPage(w)->runProgressDialog();
        const bool said = progress->isVisible() && progress->windowTitle() == QStringLiteral("数据生成失败");
        progress->hideAndReset();
        if (!said)
            return QStringLiteral("no failure shown for %1 x %2 mm").arg(size.width()).arg(size.height());
        return simulator().receivedFiles().isEmpty() ? QString() : QStringLiteral("a file reached the controller");
    }
    if (!job.ok)
        return QStringLiteral("no job arrived for %1 x %2 mm").arg(size.width()).arg(size.height());
    const QRectF marked = w.extent(job);
    // A pixel, and a stroke's end, may fall short of the edge.
    const double pixel = kPixel + 0.05;
    if (std::abs(marked.width() - size.width()) > pixel || std::abs(marked.height() - size.height()) > pixel)
        return QStringLiteral("marked %1 x %2 mm, shown %3 x %4 mm")
            .arg(marked.width())
            .arg(marked.height())
            .arg(size.width())
            .arg(size.height());
    return {};
}

// The lift's steps of a job: each layer's drop, and the climb back at the end.
struct LiftSteps
{
    QList<quint64> drops;
    QList<quint64> back;
};
LiftSteps liftSteps(const ControllerSimulator::DecodedJob &job)
{
    static const QRegularExpression step(QStringLiteral("^ZSTEP (\\d+)( bit31)?"));
    LiftSteps steps;
    for (const QString &line : job.lines) {
        const QRegularExpressionMatch m = step.match(line);
        if (m.hasMatch())
            (m.capturedLength(2) > 0 ? steps.drops : steps.back) << m.captured(1).toULongLong();
    }
    return steps;
}

// The descent of every layer step: beyond the lift's travel (100 mm, none
// reported) a run is refused.
bool descentFits(double step, double passes)
{
    return step * (kLayers - 1) * passes <= 100;
}

QString holdsLayering(FieldTableWindow &w, double step, double passes, bool typedAccepted)
{
    bool started = false;
    const ControllerSimulator::DecodedJob job = reliefJob(w, &started);
    if (!typedAccepted && !started)
        return nothingSent(started);
    if (!descentFits(step, passes))
        return nothingSent(started);
    if (!job.ok)
        return QStringLiteral("no job arrived");
    const LiftSteps steps = liftSteps(job);
    const quint64 pulses = quint64(std::floor(step / kMmPerPulse + 1e-9));
    if (pulses == 0)
        return steps.drops.isEmpty() && steps.back.isEmpty() ? QString() : QStringLiteral("a step of 0 moved the lift");
    const qsizetype drops = qsizetype(kLayerSteps * passes);
    const QList<quint64> wantDrops(drops, pulses);
    const QList<quint64> wantBack{quint64(drops) * pulses};
    if (steps.drops != wantDrops || steps.back != wantBack)
        return QStringLiteral("%1 drops of %2, back %3; want %4 drops of %5, back %6")
            .arg(steps.drops.size())
            .arg(steps.drops.value(0))
            .arg(steps.back.value(0))
            .arg(drops)
            .arg(pulses)
            .arg(wantBack.first());
    return {};
}

// One laser word of the job against the value.
QString holdsWord(FieldTableWindow &w, bool typedAccepted,
                  const std::function<QString(const ControllerSimulator::DecodedJob &)> &check)
{
    bool started = false;
    const ControllerSimulator::DecodedJob job = reliefJob(w, &started);
    if (!typedAccepted && !started)
        return nothingSent(started);
    if (!job.ok)
        return QStringLiteral("no job arrived");
    return check(job);
}

const FieldTable::Registration reliefRows("Relief", [](std::vector<FieldRow> &rows) {
    const auto open = [](const char *name) { return [name](FieldTableWindow &w) { return reliefField(w, name); }; };
    const auto reset = [](const char *name) { return [name](FieldTableWindow &w) { resetRelief(w, name); }; };
    const auto row = [&](const char *name, double low, double high, bool lowIncluded, int decimals, const char *unit,
                         double inside) {
        FieldRow r{QStringLiteral("relief page"), QLatin1String(name), low, high, lowIncluded, decimals,
                   QLatin1String(unit)};
        r.inside = inside;
        r.reset = reset(name);
        r.open = open(name);
        r.apply = clickMark;
        return r;
    };

    // The image's sides: any size the scale's range gives them.
    FieldRow width = row("lineEdit_width", kImageWidth / 100, kImageWidth * 100, true, 2, "mm", 4.5);
    width.controllerHolds = [](FieldTableWindow &w, double value, bool accepted) {
        return marksSize(w, {value, value * kImageHeight / kImageWidth}, accepted);
    };
    rows.push_back(width);
    FieldRow height = row("lineEdit_height", kImageHeight / 100, kImageHeight * 100, true, 2, "mm", 3);
    height.controllerHolds = [](FieldTableWindow &w, double value, bool accepted) {
        return marksSize(w, {value * kImageWidth / kImageHeight, value}, accepted);
    };
    rows.push_back(height);
    FieldRow scale = row("lineEdit_ModelSize", 0.01, 100, true, 2, "", 1.5);
    scale.controllerHolds = [](FieldTableWindow &w, double value, bool accepted) {
        return marksSize(w, {value * kImageWidth, value * kImageHeight}, accepted);
    };
    rows.push_back(scale);

    FieldRow step = row("lineEdit_StepNumber", 0, 100, true, 3, "mm", 0.5);
    step.controllerHolds = [](FieldTableWindow &w, double value, bool accepted) {
        return holdsLayering(w, value, 1, accepted);
    };
    rows.push_back(step);
    FieldRow passes = row("lineEdit_LaMination_Times", 1, 100, true, 0, "", 2);
    passes.reset = [](FieldTableWindow &w) {
        resetRelief(w, "lineEdit_LaMination_Times");
        putValue(w, "lineEdit_StepNumber", 0.125);
    };
    passes.controllerHolds = [](FieldTableWindow &w, double value, bool accepted) {
        return holdsLayering(w, 0.125, value, accepted);
    };
    rows.push_back(passes);

    FieldRow frequency = row("lineEdit_frequency_2", 1, 2000, true, 2, "kHz", 30.5);
    frequency.controllerHolds = [](FieldTableWindow &w, double value, bool accepted) {
        return holdsWord(w, accepted, [value](const ControllerSimulator::DecodedJob &job) {
            const QList<quint64> periods = periodWords(job);
            return !periods.isEmpty() && periods.count(periods.first()) == periods.size()
                    && periods.first() == periodWord(value)
                ? QString()
                : QStringLiteral("period words %1, want %2").arg(periods.value(0)).arg(periodWord(value));
        });
    };
    rows.push_back(frequency);
    FieldRow speed = row("lineEdit_speed_2", 0, 5000, false, 2, "mm/s", 1000.5);
    speed.controllerHolds = [](FieldTableWindow &w, double value, bool accepted) {
        return holdsWord(w, accepted, [&w, value](const ControllerSimulator::DecodedJob &job) {
            // Galvo units per 10 us with 20 fraction bits.
            const quint64 word = quint64(1048576.0 * 10.0
                                         * (65535.0 / w.facade()->getSceneSize() / 1e6 * double(float(value))));
            return operandsOf(job, QStringLiteral("SPEED")).contains(word) ? QString()
                                                                          : QStringLiteral("no speed word %1").arg(word);
        });
    };
    rows.push_back(speed);

    // The lift's step sends "$FS2=" itself from the up button.
    FieldRow lift{QStringLiteral("relief page"), QStringLiteral("lineEdit_ZaxisHeight_2"), 0, 100, false, 3,
                  QStringLiteral("mm")};
    lift.inside = 2.5;
    lift.open = open("lineEdit_ZaxisHeight_2");
    lift.sentByJob = false;
    lift.apply = [](FieldTableWindow &w) {
        QTest::mouseClick(reliefChild<QPushButton>(w, "upwardBtn_2"), Qt::LeftButton);
    };
    lift.controllerHolds = [](FieldTableWindow &w, double value, bool) {
        QList<QByteArray> sent = w.road.sentLines();
        sent.removeIf([](const QByteArray &line) { return !line.startsWith("$FS"); });
        const QList<QByteArray> want{"$FS2=" + NumberRule::plainNumber(value).toLatin1()};
        return sent == want ? QString() : QStringLiteral("sent %1").arg(QString::fromLatin1(sent.join(' ')));
    };
    rows.push_back(lift);
});

} // namespace
