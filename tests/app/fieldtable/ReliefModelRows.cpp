#include "ReliefRows.h"

#include <QRectF>

#include <cmath>

// The relief page's margins: black bands beside a model's picture, which
// only a model has. A box of 200 x 100 x 50 mm at scale 0.02 seen from
// above is 4 x 2 mm of one level, so only its bands give the relief
// something to cut: each row holds the other margin at 0.3 mm. The model
// is rendered, which takes a display: this group runs under Xvfb.
namespace {

using namespace ReliefRows;

constexpr double kBoxScale = 0.02;
constexpr double kBoxWidth = 200 * kBoxScale;
constexpr double kBoxHeight = 100 * kBoxScale;
constexpr double kOtherMargin = 0.3;
// A pixel at 254 dots per inch, mm.
constexpr double kBandPixel = 0.1;

// The values every row starts from but its own.
void resetModel(FieldTableWindow &w, const char *own)
{
    if (!field(w, own, Source::Model))
        return;
    useMopa(w, false);
    const QList<QPair<const char *, double>> start = {
        {"lineEdit_ModelSize", kBoxScale},       {"lineEdit_TopBottomMargins", kOtherMargin},
        {"lineEdit_LeftRightMargins", kOtherMargin}, {"lineEdit_frequency_2", 30},
        {"lineEdit_power_2", 60},             {"lineEdit_speed_2", 1000},
        {"lineEdit_DPI", 254}};
    for (const auto &[name, value] : start) {
        if (qstrcmp(name, own) != 0)
            putValue(w, name, value);
    }
}

// The bands marked around the box: the job spans the box with each margin
// on both of its sides; larger than the field, nothing is sent.
QString marksBands(FieldTableWindow &w, double topBottom, double leftRight, bool typedAccepted)
{
    bool started = false;
    QString why;
    const ControllerSimulator::DecodedJob job = ReliefRows::job(w, &started, &why);
    // Mark itself refused what was still typed.
    if (!typedAccepted && !started)
        return nothingSent(started);
    const QSizeF size(kBoxWidth + 2 * leftRight, kBoxHeight + 2 * topBottom);
    const double fieldSize = w.facade()->getSceneSize();
    if (size.width() > fieldSize || size.height() > fieldSize)
        return nothingSent(started);
    if (!job.ok)
        return noJob(why, QStringLiteral("for %1 x %2 mm").arg(size.width()).arg(size.height()));
    const QRectF marked = w.extent(job);
    // A row of the hatch, and a stroke's end, may fall short of the edge.
    const double pixel = kBandPixel + 0.05;
    if (std::abs(marked.width() - size.width()) > pixel || std::abs(marked.height() - size.height()) > pixel)
        return QStringLiteral("marked %1 x %2 mm, shown %3 x %4 mm")
            .arg(marked.width())
            .arg(marked.height())
            .arg(size.width())
            .arg(size.height());
    return {};
}

const FieldTable::Registration reliefModelRows("ReliefModel", [](std::vector<FieldRow> &rows) {
    const auto row = [](const char *name) {
        FieldRow r{QStringLiteral("relief page, model"), QLatin1String(name), 0, 1000, true, 2, QStringLiteral("mm")};
        r.inside = 0.5;
        r.reset = [name](FieldTableWindow &w) { resetModel(w, name); };
        r.open = [name](FieldTableWindow &w) { return field(w, name, Source::Model); };
        r.apply = clickMark;
        return r;
    };
    FieldRow topBottom = row("lineEdit_TopBottomMargins");
    topBottom.controllerHolds = [](FieldTableWindow &w, double value, bool accepted) {
        return marksBands(w, value, kOtherMargin, accepted);
    };
    rows.push_back(topBottom);
    FieldRow leftRight = row("lineEdit_LeftRightMargins");
    leftRight.controllerHolds = [](FieldTableWindow &w, double value, bool accepted) {
        return marksBands(w, kOtherMargin, value, accepted);
    };
    rows.push_back(leftRight);
});

} // namespace
