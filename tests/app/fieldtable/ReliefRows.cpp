#include "ReliefRows.h"

#include "ReliefFixture.h"

#include "GeneralWidget/LaserProgressDialog.h"
#include "MarkingFlags.h"
#include "stl3D/Relief3D.h"

#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <optional>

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

} // namespace

void ReliefRows::putValue(FieldTableWindow &w, const char *name, double value)
{
    NumberField *field = child<NumberField>(w, name);
    field->setText(field->rule().format(value, true));
    field->commit();
}

void ReliefRows::useMopa(FieldTableWindow &w, bool mopa)
{
    const int types = mopa ? 0x003 : 0x001;
    if (CommonApi::GlobaDevParam.value(QStringLiteral("$LATY")).toInt() == types)
        return;
    // As a controller's answer reaches the program and the core library.
    CommonApi::GlobaDevParam.insert(QStringLiteral("$LATY"), QString::number(types));
    w.facade()->setGlobaDevParam(CommonApi::GlobaDevParam);
    page(w)->updateSource();
}

NumberField *ReliefRows::field(FieldTableWindow &w, const char *name, Source source)
{
    Relief3D *page = ReliefRows::page(w);
    if (!page->isVisible()) {
        page->updateSource();
        page->show();
        if (!QTest::qWaitForWindowExposed(page))
            return nullptr;
    }
    const bool model = source == Source::Model;
    if (!page->isSourceLoaded() || page->sourceIsModel() != model) {
        static QTemporaryDir folder;
        const QString file = model ? ReliefFiles::writeBox(folder.filePath(QStringLiteral("box.stl")), 200, 100, 50)
                                   : ReliefFiles::writeImage(folder.filePath(QStringLiteral("depth.png")),
                                                             kImageWidth, kImageHeight);
        Prompt::Answers answers({file});
        QTest::mouseClick(child<QPushButton>(w, "openReliefFileBtn_2"), Qt::LeftButton);
        if (!page->isSourceLoaded() || page->sourceIsModel() != model)
            return nullptr;
        child<QComboBox>(w, "comboBox_layeringCount")->setCurrentText(QString::number(kLayers));
    }
    // The lift's lead and pulses a turn, so that a step depth can be made.
    CommonApi::GlobaDevParam.insert(QStringLiteral("$M201"), QStringLiteral("1"));
    CommonApi::GlobaDevParam.insert(QStringLiteral("$M207"), QStringLiteral("8"));
    NumberField *field = child<NumberField>(w, name);
    if (field)
        field->setFocus();
    return field;
}

void ReliefRows::clickMark(FieldTableWindow &w)
{
    QTest::mouseClick(child<QPushButton>(w, "markBtn_2"), Qt::LeftButton);
}

ControllerSimulator::DecodedJob ReliefRows::job(FieldTableWindow &w, bool *started, QString *why)
{
    *started = MarkingFlags::relief3DActive;
    if (!*started)
        return {};
    // The run ends on the controller's answer to "$SM", or on a failure the
    // page shows. Its generation takes what the machine gives it, so the
    // wait is for that end, not for a share of it: a loaded machine once
    // took longer than the 20 s this test gave the job to arrive.
    const bool ended = TestWait::until([] { return !MarkingFlags::relief3DActive; }, 180000);
    // The page takes any line after "$SM" as its answer; the command has
    // reached the simulator only once a marker sent after it has.
    w.road.sentLines();
    w.road.tip()->close();
    const bool marked = simulator().commandLines().contains("$SM");
    if (ended && marked)
        return ControllerSimulator::decodeJob(lastFileOf(2), true);
    if (why) {
        LaserProgressDialog *progress = page(w)->runProgressDialog();
        *why = !ended ? QStringLiteral("the run had not ended after 180 s (%1 %2)")
                            .arg(progress->windowTitle(), progress->percentText())
                      : QStringLiteral("the run ended without \"$SM\": %1 %2 (%3 files at the controller)")
                            .arg(progress->isVisible() ? progress->windowTitle() : QStringLiteral("no box"),
                                 progress->isVisible() ? progress->messageText() : QString())
                            .arg(simulator().receivedFiles().size());
    }
    return {};
}

QString ReliefRows::noJob(const QString &why, const QString &what)
{
    return QStringLiteral("no job arrived%1: %2").arg(what.isEmpty() ? QString() : QLatin1Char(' ') + what, why);
}

QString ReliefRows::nothingSent(bool started)
{
    if (started)
        return QStringLiteral("a run started");
    return simulator().receivedFiles().isEmpty() ? QString() : QStringLiteral("a file reached the controller");
}

using namespace ReliefRows;

namespace {

// The values every row starts from but its own; a fibre source alone
// unless the row needs the MOPA one.
void resetRelief(FieldTableWindow &w, const char *own, bool mopa = false)
{
    if (!field(w, own, Source::Image))
        return;
    useMopa(w, mopa);
    const QList<QPair<const char *, double>> start = {
        {"lineEdit_ModelSize", 1.5},  {"lineEdit_StepNumber", 0}, {"lineEdit_LaMination_Times", 1},
        {"lineEdit_StepAngle", 0},    {"lineEdit_frequency_2", 30}, {"lineEdit_power_2", 60},
        {"lineEdit_speed_2", 1000},   {"lineEdit_DPI", 254}};
    for (const auto &[name, value] : start) {
        if (qstrcmp(name, own) != 0)
            putValue(w, name, value);
    }
    if (mopa && qstrcmp("lineEdit_pulse_2", own) != 0)
        putValue(w, "lineEdit_pulse_2", 200);
}

// A run that had nothing to mark: it failed on screen with the reason,
// and nothing reached the controller.
QString failedOnScreen(FieldTableWindow &w, const QString &what)
{
    LaserProgressDialog *progress = page(w)->runProgressDialog();
    const bool said = progress->isVisible() && progress->windowTitle() == QStringLiteral("数据生成失败");
    progress->hideAndReset();
    if (!said)
        return QStringLiteral("no failure shown for %1").arg(what);
    return simulator().receivedFiles().isEmpty() ? QString() : QStringLiteral("a file reached the controller");
}

// The relief marked over `size` mm, or, larger than the field, refused with
// nothing sent.
QString marksSize(FieldTableWindow &w, QSizeF size, bool typedAccepted)
{
    bool started = false;
    QString why;
    const ControllerSimulator::DecodedJob job = ReliefRows::job(w, &started, &why);
    // Mark itself refused what was still typed.
    if (!typedAccepted && !started)
        return nothingSent(started);
    const double field = w.facade()->getSceneSize();
    if (size.width() > field || size.height() > field)
        return nothingSent(started);
    // Smaller than a pixel leaves nothing to mark: the run fails on screen
    // with the reason, and nothing reaches the controller.
    if (size.width() < kPixel || size.height() < kPixel)
        return failedOnScreen(w, QStringLiteral("%1 x %2 mm").arg(size.width()).arg(size.height()));
    if (!job.ok)
        return noJob(why, QStringLiteral("for %1 x %2 mm").arg(size.width()).arg(size.height()));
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
    QString why;
    const ControllerSimulator::DecodedJob job = ReliefRows::job(w, &started, &why);
    if (!typedAccepted && !started)
        return nothingSent(started);
    if (!descentFits(step, passes))
        return nothingSent(started);
    if (!job.ok)
        return noJob(why);
    const LiftSteps steps = liftSteps(job);
    // The page refuses a step between two pulses: one that got through
    // would be cut to another depth.
    const double exact = step / kMmPerPulse;
    if (std::abs(exact - std::round(exact)) > 1e-9)
        return QStringLiteral("a step of %1 mm, %2 pulses, was not refused").arg(step).arg(exact);
    const quint64 pulses = quint64(std::llround(exact));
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
    QString why;
    const ControllerSimulator::DecodedJob job = ReliefRows::job(w, &started, &why);
    if (!typedAccepted && !started)
        return nothingSent(started);
    if (!job.ok)
        return noJob(why);
    return check(job);
}

// The marked strokes of a job in mm from the field's centre, one list a
// layer: a layer ends where the lift drops.
QList<QList<FieldTableWindow::Stroke>> layerStrokes(FieldTableWindow &w, const ControllerSimulator::DecodedJob &job)
{
    static const QRegularExpression point(QStringLiteral("^(JUMP|MOVE) (-?\\d+),(-?\\d+)"));
    static const QRegularExpression drop(QStringLiteral("^ZSTEP \\d+ bit31"));
    const double field = w.facade()->galvoFieldWidth();
    const double half = w.facade()->getSceneSize() / 2.0;
    const auto mm = [field, half](const QString &galvo) { return galvo.toDouble() * field / 65535.0 - half; };
    QList<QList<FieldTableWindow::Stroke>> layers{{}};
    std::optional<QPointF> beam;
    for (const QString &line : job.lines) {
        if (drop.match(line).hasMatch()) {
            layers.append(QList<FieldTableWindow::Stroke>());
            continue;
        }
        const QRegularExpressionMatch m = point.match(line);
        if (!m.hasMatch())
            continue;
        const QPointF at(mm(m.captured(2)), mm(m.captured(3)));
        if (m.captured(1) == QLatin1String("MOVE") && beam)
            layers.last().append({*beam, at});
        beam = at;
    }
    return layers;
}

// The power byte of every marked move: the percent x 255 / 100, whole (a
// fibre source and the linear power map).
QString holdsPower(const ControllerSimulator::DecodedJob &job, double percent)
{
    static const QRegularExpression move(QStringLiteral("^MOVE -?\\d+,-?\\d+ v=(\\d+)"));
    QList<int> bytes;
    for (const QString &line : job.lines) {
        const QRegularExpressionMatch m = move.match(line);
        if (m.hasMatch() && !bytes.contains(m.captured(1).toInt()))
            bytes << m.captured(1).toInt();
    }
    const QList<int> want{int(percent * 255.0 / 100.0)};
    if (bytes == want)
        return {};
    QStringList seen;
    for (int b : std::as_const(bytes))
        seen << QString::number(b);
    return QStringLiteral("power bytes %1, want %2").arg(seen.join(QLatin1Char(' ')), QString::number(want.first()));
}

// The rows of the first layer lie 25.4 mm / DPI apart: each gap within a
// galvo step of it, and their mean within a step over the whole height.
QString holdsPitch(FieldTableWindow &w, const ControllerSimulator::DecodedJob &job, double dpi, double height)
{
    const QList<QList<FieldTableWindow::Stroke>> layers = layerStrokes(w, job);
    const QList<FieldTableWindow::Stroke> &first = layers.first();
    if (first.isEmpty())
        return QStringLiteral("the first layer marks nothing");
    // Rows along x or along y, whichever the strokes follow.
    const QPointF along = first.first().to - first.first().from;
    const bool acrossY = std::abs(along.x()) >= std::abs(along.y());
    QList<double> rows;
    for (const FieldTableWindow::Stroke &s : first) {
        const double at = acrossY ? s.from.y() : s.from.x();
        if (std::abs(at - (acrossY ? s.to.y() : s.to.x())) > 1e-9)
            return QStringLiteral("a stroke leaves its row");
        if (std::none_of(rows.cbegin(), rows.cend(), [at](double r) { return std::abs(r - at) < 1e-6; }))
            rows << at;
    }
    std::sort(rows.begin(), rows.end());
    const double pitch = 25.4 / dpi;
    if (rows.size() < 2)
        return height < 2 * pitch ? QString() : QStringLiteral("one row over %1 mm at %2 mm").arg(height).arg(pitch);
    const double unit = w.facade()->galvoFieldWidth() / 65535.0;
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const double gap = rows.at(i) - rows.at(i - 1);
        if (std::abs(gap - pitch) > unit * 1.01)
            return QStringLiteral("rows %1 mm apart at %2, want %3 mm").arg(gap).arg(i).arg(pitch);
    }
    const double mean = (rows.last() - rows.first()) / double(rows.size() - 1);
    if (std::abs(mean - pitch) > unit * 1.01 / double(rows.size() - 1))
        return QStringLiteral("%1 rows %2 mm apart on average, want %3 mm").arg(rows.size()).arg(mean, 0, 'f', 6).arg(
            pitch, 0, 'f', 6);
    return {};
}

// Layer i of the job is hatched at i times the step angle: every stroke
// of half a millimetre or more, to within the galvo's steps.
QString holdsAngle(FieldTableWindow &w, const ControllerSimulator::DecodedJob &job, double angle)
{
    const QList<QList<FieldTableWindow::Stroke>> layers = layerStrokes(w, job);
    const auto apart = [](double a, double b) {
        const double d = std::fmod(std::abs(a - b), 180.0);
        return std::min(d, 180.0 - d);
    };
    int checked = 0;
    for (qsizetype i = 0; i < layers.size(); ++i) {
        const double want = std::fmod(double(i) * angle, 180.0);
        for (const FieldTableWindow::Stroke &s : layers.at(i)) {
            const QPointF d = s.to - s.from;
            if (std::hypot(d.x(), d.y()) < 0.5)
                continue;
            const double at = qRadiansToDegrees(std::atan2(d.y(), d.x()));
            // The picture's rows run downward: an angle shows mirrored.
            if (std::min(apart(at, want), apart(at, -want)) > 0.45)
                return QStringLiteral("layer %1 hatched at %2°, want %3°").arg(i).arg(at, 0, 'f', 2).arg(want);
            if (i > 0)
                ++checked;
        }
    }
    return checked > 0 ? QString() : QStringLiteral("no layer past the first has a stroke to measure");
}

const FieldTable::Registration reliefRows("Relief", [](std::vector<FieldRow> &rows) {
    const auto open = [](const char *name) { return [name](FieldTableWindow &w) { return field(w, name, Source::Image); }; };
    const auto reset = [](const char *name) { return [name](FieldTableWindow &w) { resetRelief(w, name); }; };
    const auto row = [&](const char *name, double low, double high, bool lowIncluded, int decimals, const char *unit,
                         double inside) {
        FieldRow r{QStringLiteral("relief page"), QLatin1String(name), low, high, lowIncluded, decimals,
                   QString::fromUtf8(unit)};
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
    // Between two pulses of the lift: 0.8 pulses, and 25.6 (whose descent
    // would still fit the travel).
    step.alsoRefused = {QStringLiteral("0.1"), QStringLiteral("3.2")};
    rows.push_back(step);
    // The reachable steps' ends, each sent as its exact pulse count: a
    // single pulse (the Chinese case), and the deepest step whose 31 drops
    // fit the 100 mm travel (25 pulses, the French case two pulses above
    // 23).
    FieldRow onePulse = step;
    onePulse.page = QStringLiteral("relief page, one lift pulse");
    onePulse.inside = kMmPerPulse;
    onePulse.alsoRefused.clear();
    rows.push_back(onePulse);
    FieldRow deepest = onePulse;
    deepest.page = QStringLiteral("relief page, deepest step");
    deepest.inside = 23 * kMmPerPulse;
    rows.push_back(deepest);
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

    // The laser values the job carries in its words.
    FieldRow power = row("lineEdit_power_2", 0, 100, true, 0, "%", 45);
    power.controllerHolds = [](FieldTableWindow &w, double value, bool accepted) {
        return holdsWord(w, accepted,
                         [value](const ControllerSimulator::DecodedJob &job) { return holdsPower(job, value); });
    };
    rows.push_back(power);
    // Only a MOPA source has a pulse width; the pulse table holds ten bits.
    FieldRow pulse = row("lineEdit_pulse_2", 1, 1023, true, 0, "ns", 200);
    pulse.alsoRefused = {QStringLiteral("1024"), QStringLiteral("0"), QStringLiteral("abc"), QStringLiteral("12.5")};
    pulse.reset = [](FieldTableWindow &w) { resetRelief(w, "lineEdit_pulse_2", true); };
    pulse.controllerHolds = [](FieldTableWindow &w, double value, bool accepted) {
        return holdsWord(w, accepted, [value](const ControllerSimulator::DecodedJob &job) {
            const QList<quint64> widths = operandsOf(job, QStringLiteral("PULSE"));
            return widths == QList<quint64>{quint64(value)}
                ? QString()
                : QStringLiteral("%1 pulse widths, first %2; want %3").arg(widths.size()).arg(widths.value(0)).arg(value);
        });
    };
    rows.push_back(pulse);
    // The pitch of the hatch in the layers; the layers apart, so that the
    // first one's rows can be told from the others'.
    FieldRow dpi = row("lineEdit_DPI", 0, 1270, false, 0, "", 254);
    dpi.reset = [](FieldTableWindow &w) {
        resetRelief(w, "lineEdit_DPI");
        putValue(w, "lineEdit_StepNumber", 0.125);
    };
    dpi.controllerHolds = [](FieldTableWindow &w, double value, bool accepted) {
        bool started = false;
        QString why;
        const ControllerSimulator::DecodedJob job = ReliefRows::job(w, &started, &why);
        if (!accepted && !started)
            return nothingSent(started);
        const double height = 1.5 * kImageHeight;
        // Rows further apart than the picture is high may leave nothing to
        // mark.
        if (!job.ok && 25.4 / value > height)
            return failedOnScreen(w, QStringLiteral("%1 dots per inch").arg(value));
        if (!job.ok)
            return noJob(why);
        return holdsPitch(w, job, value, height);
    };
    rows.push_back(dpi);
    // Each layer turns the hatch by the step angle.
    FieldRow angle = row("lineEdit_StepAngle", 0, 360, true, 0, "°", 15);
    angle.reset = [](FieldTableWindow &w) {
        resetRelief(w, "lineEdit_StepAngle");
        putValue(w, "lineEdit_StepNumber", 0.125);
    };
    angle.controllerHolds = [](FieldTableWindow &w, double value, bool accepted) {
        return holdsWord(w, accepted,
                         [&w, value](const ControllerSimulator::DecodedJob &job) { return holdsAngle(w, job, value); });
    };
    rows.push_back(angle);

    // The lift's step sends "$FS2=" itself from the up button.
    FieldRow lift{QStringLiteral("relief page"), QStringLiteral("lineEdit_ZaxisHeight_2"), 0, 100, false, 3,
                  QStringLiteral("mm")};
    lift.inside = 2.5;
    lift.open = open("lineEdit_ZaxisHeight_2");
    lift.reset = [](FieldTableWindow &w) {
        if (field(w, "lineEdit_ZaxisHeight_2", Source::Image))
            useMopa(w, false);
    };
    lift.sentByJob = false;
    lift.apply = [](FieldTableWindow &w) {
        QTest::mouseClick(child<QPushButton>(w, "upwardBtn_2"), Qt::LeftButton);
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
