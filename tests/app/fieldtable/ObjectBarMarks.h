#pragma once

#include "FieldTable.h"

#include "PrivateProertyBar/ObjPrivatePropertyBar.h"
#include "TopCommonWindows/ObjectPropertyWidget.h"
#include "PrivateProertyBar/PropertyBarValues.h"
#include "codes/CodeParams.h"

#include <cmath>

// What the object property bar's rows of the text and code pages share:
// the field of the picked object, and the marks of a job measured against
// where the screen shows the object or where the typed value must put them.
namespace ObjectBarMarks {

// The galvo grid of a 110 mm field is 0.0017 mm; outlines are flattened
// into lines within a few hundredths.
constexpr double tolerance = 0.02;

inline NumberField *barField(FieldTableWindow &w, QGraphicsItem *item, const char *name)
{
    if (!item || !w.pick(item))
        return nullptr;
    return w.window().privatePropertyBar()->findChild<NumberField *>(QLatin1String(name));
}

// The selected object where the position bar shows it, mm.
inline QRectF shownRect(FieldTableWindow &w)
{
    const auto value = [&w](const char *name) {
        return w.window().objectPropertyWidget()->findChild<NumberField *>(QLatin1String(name))->value();
    };
    const QSizeF size(value("WidthlineEdit"), value("HeightLineEdit"));
    const QPointF centre(value("XpLineEdit"), value("YpLineEdit"));
    return QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
}

inline bool inField(FieldTableWindow &w, const QRectF &box)
{
    const double half = w.facade()->getSceneSize() / 2.0;
    return box.left() >= -half && box.right() <= half && box.top() >= -half && box.bottom() <= half;
}

inline QString described(const QRectF &box)
{
    return QStringLiteral("%1,%2 %3x%4").arg(box.left()).arg(box.top()).arg(box.width()).arg(box.height());
}

// Empty when both boxes agree within the tolerance.
inline QString sameBox(const QRectF &marked, const QRectF &wanted, const QString &what)
{
    if (std::abs(marked.left() - wanted.left()) > tolerance || std::abs(marked.right() - wanted.right()) > tolerance
        || std::abs(marked.top() - wanted.top()) > tolerance || std::abs(marked.bottom() - wanted.bottom()) > tolerance)
        return QStringLiteral("marked %1, %2 %3").arg(described(marked), what, described(wanted));
    return {};
}

// F2 on the selected object, whose marks should cover `wanted` (mm from
// the field's centre): a job marked exactly there, or, where that lies
// beyond the field, nothing sent (the case's boxes answer the refusal).
// `job` receives the decoded job where one came.
inline QString markedWithin(FieldTableWindow &w, const QRectF &wanted, const QString &what,
                            ControllerSimulator::DecodedJob *job = nullptr)
{
    if (!inField(w, wanted)) {
        const ControllerSimulator::DecodedJob none = w.markAndDecode(false);
        if (none.ok || !simulator().receivedFiles().isEmpty())
            return QStringLiteral("an object beyond the field was sent (%1)").arg(described(wanted));
        return {};
    }
    const ControllerSimulator::DecodedJob marked = w.markAndDecode(true);
    if (!marked.ok)
        return QStringLiteral("no job arrived");
    if (job)
        *job = marked;
    return sameBox(w.extent(marked), wanted, what);
}

// The selected object marked where the position bar shows it.
inline QString markedAsShown(FieldTableWindow &w, ControllerSimulator::DecodedJob *job = nullptr)
{
    return markedWithin(w, shownRect(w), QStringLiteral("shown at"), job);
}

// The extent of the strokes that lie wholly on one side of a line across
// the field at `y` mm: below it (larger y) or above.
inline QRectF extentBeside(FieldTableWindow &w, const ControllerSimulator::DecodedJob &job, double y, bool below)
{
    QRectF box;
    for (const FieldTableWindow::Stroke &s : w.strokes(job)) {
        const bool beside = below ? s.from.y() > y && s.to.y() > y : s.from.y() < y && s.to.y() < y;
        if (!beside)
            continue;
        const QRectF one = QRectF(s.from, s.to).normalized();
        box = box.isNull() ? one : box.united(one);
    }
    return box;
}

// A barcode of the rows' own, "12" with its readable text, marked by its
// outline; made once and left unselected.
inline QGraphicsItem *barcode(FieldTableWindow &w)
{
    static QGraphicsItem *code = nullptr;
    if (!code) {
        code = w.road.addCode(QStringLiteral("12"));
        if (!code)
            return nullptr;
        fillParam fill = w.facade()->getItemPropety(code).fill;
        fill.enableOutline = true;
        w.facade()->setFillParam(code, fill, true, 1);
        w.facade()->setSelected(nullptr, false);
    }
    return code;
}

// The barcode back at what each row starts from: its text shown 3 mm high
// in the program's own SHX font (or hidden), no spacing or offset;
// reversed or not, with no quiet zone.
inline void resetBarcode(FieldTableWindow &w, bool text, bool reverse)
{
    QGraphicsItem *code = barcode(w);
    if (!code)
        return;
    s_barCodeParam record = *w.facade()->getBCParam(code);
    record.reverse = reverse;
    record.LRWidth = 0;
    record.TBWidth = 0;
    record.textParam.enableText = text;
    record.textParam.type = 0;
    record.textParam.fontpath = QStringLiteral("hershey_romans.shx");
    record.textParam.size = 3 * PropertyBarValues::sceneUnitsPerMm;
    record.textParam.col_margin = 0;
    record.textParam.x_offset = 0;
    record.textParam.y_offset = 0;
    w.facade()->setBCParam(code, &record);
    w.facade()->setSelected(nullptr, false);
}

// Where the barcode as reset marks its bars (the text hidden), its bars
// reversed with no quiet zone, and its text (the strokes the text adds to
// the bars'), mm; measured once.
struct BarcodeMarks
{
    QRectF bars;
    QRectF reversed;
    QRectF text;
    bool measured() const { return !bars.isEmpty() && !reversed.isEmpty() && !text.isEmpty(); }
};

// A stroke either way round, as decoded in whole galvo units.
inline QString strokeKey(const FieldTableWindow::Stroke &s)
{
    const auto at = [](QPointF p) { return QStringLiteral("%1,%2").arg(p.x(), 0, 'f', 6).arg(p.y(), 0, 'f', 6); };
    const QString a = at(s.from);
    const QString b = at(s.to);
    return a < b ? a + QLatin1Char(' ') + b : b + QLatin1Char(' ') + a;
}

inline BarcodeMarks barcodeMarks(FieldTableWindow &w)
{
    static BarcodeMarks marks;
    if (marks.measured())
        return marks;
    QGraphicsItem *code = barcode(w);
    const auto markedAs = [&w, code](bool text, bool reverse) {
        resetBarcode(w, text, reverse);
        if (!code || !w.pick(code))
            return ControllerSimulator::DecodedJob();
        const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
        w.facade()->setSelected(nullptr, false);
        return job;
    };
    const ControllerSimulator::DecodedJob bars = markedAs(false, false);
    const ControllerSimulator::DecodedJob reversed = markedAs(false, true);
    const ControllerSimulator::DecodedJob both = markedAs(true, false);
    if (!bars.ok || !reversed.ok || !both.ok)
        return marks;
    marks.bars = w.extent(bars);
    marks.reversed = w.extent(reversed);
    QSet<QString> barStrokes;
    for (const FieldTableWindow::Stroke &s : w.strokes(bars))
        barStrokes.insert(strokeKey(s));
    for (const FieldTableWindow::Stroke &s : w.strokes(both)) {
        if (barStrokes.contains(strokeKey(s)))
            continue;
        const QRectF one = QRectF(s.from, s.to).normalized();
        marks.text = marks.text.isNull() ? one : marks.text.united(one);
    }
    return marks;
}

} // namespace ObjectBarMarks
