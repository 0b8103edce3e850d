#include "ObjectBarMarks.h"

#include "PrivateProertyBar/PropertyBarValues.h"
#include "text/TextParam.h"

#include <cmath>

// The object property bar's text page: row spacing, and the circular
// text's radius (its angles are a group of their own, ObjectBarArcRows.cpp,
// so that each stays within its time). Each value must be the one the text
// holds, and the job must mark the text where the screen shows it; the row
// spacing is also read back from the marks, as the distance between the
// text's two lines.
namespace {

namespace Marks = ObjectBarMarks;

QGraphicsItem *twoLines = nullptr;
QGraphicsItem *oneLine = nullptr;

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

    rows.push_back(Marks::arcRow("lineEdit_ArcRadius", 0, 1000, false, 10.25, &s_textParam::arcradius,
                                 PropertyBarValues::sceneUnitsPerMm));
});

} // namespace
