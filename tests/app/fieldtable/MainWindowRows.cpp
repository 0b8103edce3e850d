/*
 * Builds the rows that type into the main window and compare what the simulated controller
 * receives with what was typed or shown. A row's open picks the object and returns its field,
 * apply confirms the fill dialog, and controllerHolds marks the object and answers with an empty
 * string for a match or a message for a mismatch. The thickness row reads the sent lines instead
 * of a job. The resets bring the two shared objects back to known shapes, which the geometry and
 * hatch checks rely on.
 */
#include "FieldTable.h"

#include "TopCommonWindows/FillWidget.h"
#include "TopCommonWindows/ObjectPropertyWidget.h"
#include "TopCommonWindows/TopPropertyBar.h"

#include <QToolButton>

#include <algorithm>
#include <cmath>

// The main window's fields: the marking panel, the position and size bar,
// the Z row and the fill dialog.
namespace {

// The speed word of a job for a speed in mm/s, as the controller reads it:
// galvo units per 10 us with 20 fraction bits (scale 1, work area W mm).
quint64 mainRowsSpeedWord(double mmPerSecond, int workArea)
{
    // With a work area of 100 mm, 1000 mm/s is 0.65535 galvo units per 10 us, times 1048576 x 10 /
    // 10 for the fraction bits and the units of time: 6871842.8, cut to 6871842. The rows look for
    // the exact word, so the narrowing to float and the cut, not a rounding, both matter.
    return quint64(1048576.0 * 10.0 * (65535.0 / workArea / 1e6 * double(float(mmPerSecond))));
}

// Picks the outlined rectangle before looking the field up. Null means that the pick failed or
// that the panel has no field of that name.
NumberField *panelField(FieldTableWindow &w, const char *name)
{
    if (!w.pick(w.outlined))
        return nullptr;
    return w.road.panel()->findChild<NumberField *>(QLatin1String(name));
}

NumberField *barField(FieldTableWindow &w, const char *name)
{
    if (!w.pick(w.outlined))
        return nullptr;
    return w.window().objectPropertyWidget()->findChild<NumberField *>(QLatin1String(name));
}

// Picks the hatched square first, then opens the dialog with its button and waits until it is
// visible, so that nothing is typed into a hidden field. Null stands for a failed pick, a dialog
// that did not appear or an unknown name.
NumberField *fillField(FieldTableWindow &w, const char *name)
{
    if (!w.pick(w.hatched))
        return nullptr;
    QToolButton *fill = w.window().topPropertyBar()->button(TopPropertyBar::Fill);
    QTest::mouseClick(fill, Qt::LeftButton);
    FillWidget *dialog = w.window().topPropertyBar()->fillWidget();
    if (!TestWait::until([dialog] { return dialog->isVisible(); }))
        return nullptr;
    return dialog->findChild<NumberField *>(QLatin1String(name));
}

void clickFillOk(FieldTableWindow &w)
{
    FillWidget *dialog = w.window().topPropertyBar()->fillWidget();
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
    // A refused value keeps the dialog open on the value in force: closed
    // then as the operator does.
    if (dialog->isVisible())
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("CancleBtn")), Qt::LeftButton);
}

// The outlined rectangle back at 20 x 8 mm, centred, upright.
void resetOutlined(FieldTableWindow &w)
{
    w.facade()->setSelected(w.outlined, true);
    w.facade()->setItemRotate(0);
    w.facade()->setItemWH(20, 8);
    // Read after the turn and the resize, so that the position tested below is the one the
    // rectangle has in its final shape. An axis already at 0 is left alone.
    const s_itemPropety p = w.facade()->getItemPropety(w.outlined);
    if (p.pos.x() != 0)
        w.facade()->setItemXY(0, p.pos.y(), true, false);
    if (p.pos.y() != 0)
        w.facade()->setItemXY(0, 0, false, true);
    w.facade()->setSelected(nullptr, false);
}

// Starts from the square's present fill, so members not set here keep their values. The outline is
// switched off because hatchOf takes any stroke of 1 mm or more for a hatch line, and the sides of
// the square would spoil both count and spacing.
void resetHatched(FieldTableWindow &w)
{
    fillParam fill = w.facade()->getItemPropety(w.hatched).fill;
    fill.enableFill = true;
    fill.enableOutline = false;
    fill.dist = float(0.5 * 50);
    fill.angle = 0;
    fill.indent = 0;
    w.facade()->setFillParam(w.hatched, fill, true, 1);
}

// Words of a job for the outlined rectangle: each check reads one.
QString jobWord(FieldTableWindow &w, const std::function<QString(const ControllerSimulator::DecodedJob &)> &check)
{
    const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
    // The check runs only on a job that arrived, so the rows' lambdas need not test job.ok
    // themselves.
    if (!job.ok)
        return QStringLiteral("no job arrived");
    return check(job);
}

// What the position bar shows of the selected object, mm.
struct BarShows
{
    QPointF centre;
    QSizeF size;
};
// Reads the four fields by name from the bar, so the object in question must be the selected one
// when this is called.
BarShows barShows(FieldTableWindow &w)
{
    const auto value = [&w](const char *name) {
        return w.window().objectPropertyWidget()->findChild<NumberField *>(QLatin1String(name))->value();
    };
    return {{value("XpLineEdit"), value("YpLineEdit")}, {value("WidthlineEdit"), value("HeightLineEdit")}};
}

// The outlined rectangle with one of its settings at `value`: where the job
// marks it, or, beyond what the field can be marked at, a refusal and no job.
QString geometryHolds(FieldTableWindow &w, QPointF centre, QSizeF size, double angle)
{
    const double a = qDegreesToRadians(angle);
    // The upright box around the turned rectangle, since the extent of the marked strokes is
    // upright too. 20 x 8 mm at 90° becomes 8 x 20 mm; at 0° it stays as it is.
    const QSizeF box(size.width() * std::abs(std::cos(a)) + size.height() * std::abs(std::sin(a)),
                     size.width() * std::abs(std::sin(a)) + size.height() * std::abs(std::cos(a)));
    const double half = w.facade()->getSceneSize() / 2.0;
    // The whole box has to fit, not just the centre: in a 100 mm field half is 50, so a box 20 mm
    // wide may have its centre at x = 40 but not at 40.5. Touching the edge still counts as
    // inside.
    const bool inField = std::abs(centre.x()) + box.width() / 2 <= half && std::abs(centre.y()) + box.height() / 2 <= half;
    if (!inField) {
        const ControllerSimulator::DecodedJob job = w.markAndDecode(false);
        // A refusal has to leave no trace: a file received by the simulator fails the row even if
        // no job could be decoded from it.
        if (job.ok || !simulator().receivedFiles().isEmpty())
            return QStringLiteral("an object beyond the field was sent");
        return {};
    }
    const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
    if (!job.ok)
        return QStringLiteral("no job arrived");
    const QRectF marked = w.extent(job);
    const QRectF expected(centre.x() - box.width() / 2, centre.y() - box.height() / 2, box.width(), box.height());
    const double tolerance = 0.01;
    if (std::abs(marked.left() - expected.left()) > tolerance || std::abs(marked.right() - expected.right()) > tolerance
        || std::abs(marked.top() - expected.top()) > tolerance
        || std::abs(marked.bottom() - expected.bottom()) > tolerance)
        return QStringLiteral("marked %1,%2 %3x%4, shown %5,%6 %7x%8")
            .arg(marked.center().x())
            .arg(marked.center().y())
            .arg(marked.width())
            .arg(marked.height())
            .arg(centre.x())
            .arg(centre.y())
            .arg(box.width())
            .arg(box.height());
    return {};
}

// The hatch lines of the square: their direction in degrees (0 … 180) and
// the distance between neighbours, mm.
struct Hatch
{
    int lines = 0;
    double angle = 0;
    double spacing = 0;
};
Hatch hatchOf(FieldTableWindow &w, const ControllerSimulator::DecodedJob &job)
{
    Hatch hatch;
    const QList<FieldTableWindow::Stroke> strokes = w.strokes(job);
    // The longest line gives the direction most exactly on the galvo grid.
    double longest = 0;
    for (const FieldTableWindow::Stroke &s : strokes) {
        const QPointF d = s.to - s.from;
        const double length = std::hypot(d.x(), d.y());
        if (length > longest) {
            longest = length;
            // A line has no sense of direction, so opposite strokes must give one angle: -30° and
            // 150° both end at 150. Adding 360 first keeps fmod from returning a negative result.
            hatch.angle = std::fmod(qRadiansToDegrees(std::atan2(d.y(), d.x())) + 360.0, 180.0);
        }
    }
    // Each hatch line's distance from the centre, across the lines.
    const double across = qDegreesToRadians(hatch.angle + 90);
    QList<double> offsets;
    for (const FieldTableWindow::Stroke &s : strokes) {
        const QPointF d = s.to - s.from;
        // Strokes under 1 mm are left out of the count and the spacing. The start point alone is
        // enough for the offset, because the points of one line share the same distance across it.
        if (std::hypot(d.x(), d.y()) >= 1)
            offsets << s.from.x() * std::cos(across) + s.from.y() * std::sin(across);
    }
    std::sort(offsets.begin(), offsets.end());
    hatch.lines = int(offsets.size());
    // The mean over the gaps, one fewer than the lines: five lines spread over 1 mm are 0.25 mm
    // apart. With fewer than two lines the spacing stays 0, so callers test the number of lines as
    // well.
    if (offsets.size() > 1)
        hatch.spacing = (offsets.last() - offsets.first()) / (offsets.size() - 1);
    return hatch;
}

const FieldTable::Registration mainWindowRows("MainWindow", [](std::vector<FieldRow> &rows) {
    // The returned lambda keeps the bare pointer, not a copy of the text. The names must therefore
    // outlive the rows, as string literals do.
    const auto panel = [](const char *name) { return [name](FieldTableWindow &w) { return panelField(w, name); }; };

    FieldRow speed{QStringLiteral("marking panel"), QStringLiteral("SpeedEdit"), 0, 10000, false, 2, {}};
    speed.reset = resetOutlined;
    speed.open = panel("SpeedEdit");
    speed.controllerHolds = [](FieldTableWindow &w, double value, bool) {
        return jobWord(w, [&w, value](const ControllerSimulator::DecodedJob &job) {
            const quint64 word = mainRowsSpeedWord(value, w.facade()->getSceneSize());
            return operandsOf(job, QStringLiteral("SPEED")).contains(word) ? QString()
                                                                           : QStringLiteral("no speed word %1").arg(word);
        });
    };
    rows.push_back(speed);

    FieldRow frequency{QStringLiteral("marking panel"), QStringLiteral("frequencyLineEdit"), 1, 2000, true, 2, {}};
    frequency.reset = resetOutlined;
    frequency.open = panel("frequencyLineEdit");
    frequency.controllerHolds = [](FieldTableWindow &w, double value, bool) {
        return jobWord(w, [value](const ControllerSimulator::DecodedJob &job) {
            const QList<quint64> periods = periodWords(job);
            // Stricter than the speed check above: the job may hold this one period word and no
            // other.
            return periods == QList<quint64>{periodWord(value)}
                ? QString()
                : QStringLiteral("period words %1, want %2").arg(periods.value(0)).arg(periodWord(value));
        });
    };
    rows.push_back(frequency);

    FieldRow power{QStringLiteral("marking panel"), QStringLiteral("powerLineEdit"), 0, 100, true, 0, {}};
    power.reset = resetOutlined;
    power.open = panel("powerLineEdit");
    power.controllerHolds = [](FieldTableWindow &w, double value, bool) {
        return jobWord(w, [value](const ControllerSimulator::DecodedJob &job) {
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
            // A job in which no MOVE line matched has nothing to disagree with, so the count turns
            // it into a failure.
            return moves > 0 ? QString() : QStringLiteral("nothing marked");
        });
    };
    rows.push_back(power);

    FieldRow count{QStringLiteral("marking panel"), QStringLiteral("MarkNumberLineEdit"), 1, 1000000, true, 0, {}};
    count.reset = resetOutlined;
    count.open = panel("MarkNumberLineEdit");
    count.controllerHolds = [](FieldTableWindow &w, double value, bool) {
        return jobWord(w, [value](const ControllerSimulator::DecodedJob &job) {
            return FieldTableWindow::repeatedAsCounted(job, value);
        });
    };
    rows.push_back(count);

    // The Z row in thickness mode sends "$FS=" itself; the lift's travel is
    // 100 mm while the controller reports no coordinates.
    FieldRow thickness{QStringLiteral("marking panel"), QStringLiteral("thicklessLineEdit"), 0, 100, true, 2, {}};
    thickness.open = panel("thicklessLineEdit");
    thickness.sentByJob = false;
    thickness.controllerHolds = [](FieldTableWindow &w, double value, bool typedAccepted) {
        QList<QByteArray> sent = w.road.sentLines();
        // Only the "$FS" lines matter here; others sent over the same road are dropped from this
        // local copy. A refused value must leave the list empty, an accepted one exactly one line,
        // so sending it twice fails too.
        sent.removeIf([](const QByteArray &line) { return !line.startsWith("$FS"); });
        const QList<QByteArray> want =
            typedAccepted ? QList<QByteArray>{"$FS=" + NumberRule::plainNumber(value).toLatin1()} : QList<QByteArray>{};
        return sent == want ? QString() : QStringLiteral("sent %1").arg(QString::fromLatin1(sent.join(' ')));
    };
    rows.push_back(thickness);

    const auto bar = [](const char *name) { return [name](FieldTableWindow &w) { return barField(w, name); }; };
    const double far = ObjectPropertyWidget::maximumCoordinate;
    FieldRow x{QStringLiteral("position bar"), QStringLiteral("XpLineEdit"), -far, far, true, 3, QStringLiteral("mm")};
    x.inside = 12.25;
    x.reset = resetOutlined;
    x.open = bar("XpLineEdit");
    // The job holds the rectangle where and as large as the bar shows it
    // (the lock may size the other side with the typed one).
    const auto asTheBarShows = [](FieldTableWindow &w, double, bool) {
        const BarShows shown = barShows(w);
        return geometryHolds(w, shown.centre, shown.size, 0);
    };
    x.controllerHolds = asTheBarShows;
    rows.push_back(x);
    // The copy keeps the limits, decimals, unit and reset of x. The opener must be replaced along
    // with the name, or this row would type into the X field again.
    FieldRow y = x;
    y.field = QStringLiteral("YpLineEdit");
    y.inside = -7.5;
    y.open = bar("YpLineEdit");
    y.controllerHolds = asTheBarShows;
    rows.push_back(y);
    const double large = ObjectPropertyWidget::maximumSize;
    FieldRow width{QStringLiteral("position bar"), QStringLiteral("WidthlineEdit"), 0.02, large, false, 2,
                   QStringLiteral("mm")};
    width.inside = 12.25;
    width.reset = resetOutlined;
    width.open = bar("WidthlineEdit");
    width.controllerHolds = asTheBarShows;
    rows.push_back(width);
    FieldRow height = width;
    height.field = QStringLiteral("HeightLineEdit");
    height.inside = 6.25;
    height.open = bar("HeightLineEdit");
    height.controllerHolds = asTheBarShows;
    rows.push_back(height);
    FieldRow rotation{QStringLiteral("position bar"), QStringLiteral("AngleLineEdit"), -360, 360, true, 3,
                      QStringLiteral("°")};
    rotation.inside = 30.125;
    rotation.reset = resetOutlined;
    rotation.open = bar("AngleLineEdit");
    rotation.controllerHolds = [](FieldTableWindow &w, double value, bool) {
        // Here the typed angle is the expectation, together with the centre and the 20 x 8 mm that
        // resetOutlined sets; a change of that shape has to be made here as well.
        return geometryHolds(w, {0, 0}, {20, 8}, value);
    };
    rows.push_back(rotation);

    // The fill dialog, on the hatched square (10 mm).
    FieldRow spacing{QStringLiteral("fill dialog"), QStringLiteral("FillSpaceLineEdit"), 0, FillWidget::maximumSpacing,
                     false, 3, QStringLiteral("mm")};
    spacing.inside = 0.25;
    spacing.reset = resetHatched;
    spacing.open = [](FieldTableWindow &w) { return fillField(w, "FillSpaceLineEdit"); };
    spacing.apply = clickFillOk;
    spacing.controllerHolds = [](FieldTableWindow &w, double value, bool) -> QString {
        // Wider than the square leaves nothing to hatch: refused, not sent.
        if (value >= 10) {
            w.markAndDecode(false);
            return simulator().receivedFiles().isEmpty() ? QString() : QStringLiteral("an empty hatch was sent");
        }
        const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
        if (!job.ok)
            return QStringLiteral("no job arrived");
        // Lines closer than one galvo step land on its grid: their mean
        // distance is the typed one all the same.
        const Hatch hatch = hatchOf(w, job);
        // The tolerance is 1 % of the spacing but not below 0.0005 mm: 0.0025 mm for 0.25, and the
        // fixed floor for spacings under 0.05.
        if (hatch.lines < 2 || std::abs(hatch.spacing - value) > std::max(0.0005, value / 100))
            return QStringLiteral("%1 lines %2 mm apart, want %3").arg(hatch.lines).arg(hatch.spacing).arg(value);
        return {};
    };
    rows.push_back(spacing);
    FieldRow angle{QStringLiteral("fill dialog"), QStringLiteral("AngleLineEdit"), 0, 360, true, 0, QStringLiteral("°")};
    angle.inside = 30;
    angle.reset = resetHatched;
    angle.open = [](FieldTableWindow &w) { return fillField(w, "AngleLineEdit"); };
    angle.apply = clickFillOk;
    angle.controllerHolds = [](FieldTableWindow &w, double value, bool) -> QString {
        const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
        if (!job.ok)
            return QStringLiteral("no job arrived");
        const Hatch hatch = hatchOf(w, job);
        // Either sense of turning: the lines lie along the angle.
        const double want = std::fmod(value, 180.0);
        const double got = hatch.angle;
        // Angles are compared around the half turn: 179.98 and 0 differ by 0.02°, not by 179.98°,
        // and so count as near.
        const auto near = [](double a, double b) {
            const double d = std::fmod(std::abs(a - b), 180.0);
            return std::min(d, 180.0 - d) < 0.05;
        };
        // For a typed 30 lines at 30° or at 150° pass, and a typed 210 is first brought down to
        // 30. At least two lines are needed, since without any stroke the angle would stay 0 and
        // match a typed 0.
        if (hatch.lines < 2 || !(near(got, want) || near(got, 180.0 - want)))
            return QStringLiteral("%1 lines at %2°, want %3°").arg(hatch.lines).arg(got).arg(want);
        return {};
    };
    rows.push_back(angle);
});

} // namespace
