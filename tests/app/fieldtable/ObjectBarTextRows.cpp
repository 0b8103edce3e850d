#include "ObjectBarMarks.h"

#include "PrivateProertyBar/PropertyBarValues.h"
#include "text/TextParam.h"

#include <cmath>

// The object property bar's text page: row spacing, and the circular
// text's radius, start angle and angle range. Each value must be the one
// the text holds, and the job must mark the text where the screen shows
// it; the row spacing is also read back from the marks, as the distance
// between the text's two lines.
namespace {

namespace Marks = ObjectBarMarks;

QGraphicsItem *twoLines = nullptr;
QGraphicsItem *oneLine = nullptr;
QGraphicsItem *circular = nullptr;

QGraphicsItem *barTextOnce(FieldTableWindow &w, QGraphicsItem *&text, const QString &content)
{
    if (!text) {
        text = w.road.addText(content);
        w.facade()->setSelected(nullptr, false);
    }
    return text;
}

// The marked height of one line of the two-line text, from a text of that
// one line marked alone (once).
double lineHeight(FieldTableWindow &w)
{
    static double height = -1;
    if (height < 0 && barTextOnce(w, oneLine, QStringLiteral("H")) && w.pick(oneLine)) {
        const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
        if (job.ok)
            height = w.extent(job).height();
    }
    return height;
}

// The circular text each arc row starts from: 20 mm radius, from 0° all
// the way round.
void resetCircular(FieldTableWindow &w)
{
    barTextOnce(w, circular, QStringLiteral("ABCD"));
    s_textParam *p = w.facade()->getTextParam(circular);
    p->arcenable = true;
    p->arcreverse = false;
    p->arcradius = 20 * PropertyBarValues::sceneUnitsPerMm;
    p->arcstart = 0;
    p->arcrange = 360;
    w.facade()->setTextParam(circular, p);
}

FieldRow arcRow(const char *name, double low, double high, bool lowIncluded, double inside, double s_textParam::*held,
                double heldPerUnit)
{
    FieldRow row{QStringLiteral("object bar, circular text"), QLatin1String(name), low, high, lowIncluded, 2,
                 QLatin1String(name) == QLatin1String("lineEdit_ArcRadius") ? QStringLiteral("mm")
                                                                              : QStringLiteral("°")};
    row.inside = inside;
    row.reset = resetCircular;
    row.open = [name](FieldTableWindow &w) { return Marks::barField(w, circular, name); };
    row.controllerHolds = [held, heldPerUnit](FieldTableWindow &w, double value, bool) -> QString {
        const double holds = w.facade()->getTextParam(circular)->*held;
        if (std::abs(holds - value * heldPerUnit) > 1e-9)
            return QStringLiteral("the text holds %1 for %2").arg(holds).arg(value);
        if (!w.pick(circular))
            return QStringLiteral("the text could not be picked");
        return Marks::markedAsShown(w);
    };
    return row;
}

const FieldTable::Registration objectBarTextRows("ObjectBarText", [](std::vector<FieldRow> &rows) {
    // Two lines of "H": the second lies a line's height and the spacing
    // below the first (above it, for a spacing below minus that height).
    FieldRow spacing{QStringLiteral("object bar, text"), QStringLiteral("TextRowSpacingLineEdit"), -1000, 1000, true,
                     2, QStringLiteral("mm")};
    spacing.inside = 1.25;
    spacing.reset = [](FieldTableWindow &w) {
        w.facade()->setTextRowMargin(barTextOnce(w, twoLines, QStringLiteral("H\nH")), 0);
        lineHeight(w);
    };
    spacing.open = [](FieldTableWindow &w) { return Marks::barField(w, twoLines, "TextRowSpacingLineEdit"); };
    spacing.controllerHolds = [](FieldTableWindow &w, double value, bool) -> QString {
        const double held = w.facade()->getTextParam(twoLines)->row_margin;
        if (std::abs(held - value * PropertyBarValues::sceneUnitsPerMm) > 1e-9)
            return QStringLiteral("the text holds a row spacing of %1 units for %2 mm").arg(held).arg(value);
        const double line = lineHeight(w);
        if (line <= 0)
            return QStringLiteral("the one-line text marked nothing");
        if (!w.pick(twoLines))
            return QStringLiteral("the text could not be picked");
        ControllerSimulator::DecodedJob job;
        const QString differs = Marks::markedAsShown(w, &job);
        if (!differs.isEmpty() || !job.ok)
            return differs;
        const double marked = w.extent(job).height();
        const double wanted = line + std::abs(line + value);
        if (std::abs(marked - wanted) > Marks::tolerance)
            return QStringLiteral("two lines marked %1 mm high for a spacing of %2 mm, want %3")
                .arg(marked)
                .arg(value)
                .arg(wanted);
        return {};
    };
    rows.push_back(spacing);

    rows.push_back(arcRow("lineEdit_ArcRadius", 0, 1000, false, 10.25, &s_textParam::arcradius,
                          PropertyBarValues::sceneUnitsPerMm));
    rows.push_back(arcRow("StartAngleLineEdit", 0, 360, true, 108.25, &s_textParam::arcstart, 1));
    rows.push_back(arcRow("AngleRangeLineEdit", 0, 360, false, 108.25, &s_textParam::arcrange, 1));
});

} // namespace
