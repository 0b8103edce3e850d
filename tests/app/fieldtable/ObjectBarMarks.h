#pragma once

#include "FieldTable.h"

#include "PrivateProertyBar/ObjPrivatePropertyBar.h"
#include "TopCommonWindows/ObjectPropertyWidget.h"
#include "PrivateProertyBar/PropertyBarValues.h"
#include "codes/CodeParams.h"
#include "text/TextParam.h"

#include <functional>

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

// A circular text of the rows' own, "ABCD", made once and left unselected.
inline QGraphicsItem *&circularText()
{
    static QGraphicsItem *text = nullptr;
    return text;
}

// The circular text each arc row starts from: 20 mm radius, from 0° all
// the way round.
inline void resetCircular(FieldTableWindow &w)
{
    if (!circularText()) {
        circularText() = w.road.addText(QStringLiteral("ABCD"));
        w.facade()->setSelected(nullptr, false);
    }
    s_textParam *p = w.facade()->getTextParam(circularText());
    p->arcenable = true;
    p->arcreverse = false;
    p->arcradius = 20 * PropertyBarValues::sceneUnitsPerMm;
    p->arcstart = 0;
    p->arcrange = 360;
    w.facade()->setTextParam(circularText(), p);
}

// A row of the circular text: the record holds `held`, the value typed
// times `heldPerUnit`, and the job marks the text where the screen shows it.
inline FieldRow arcRow(const char *name, double low, double high, bool lowIncluded, double inside,
                       double s_textParam::*held, double heldPerUnit)
{
    FieldRow row{QStringLiteral("object bar, circular text"), QLatin1String(name), low, high, lowIncluded, 2,
                 QLatin1String(name) == QLatin1String("lineEdit_ArcRadius") ? QStringLiteral("mm")
                                                                              : QStringLiteral("°")};
    row.inside = inside;
    row.reset = resetCircular;
    row.open = [name](FieldTableWindow &w) { return barField(w, circularText(), name); };
    row.controllerHolds = [held, heldPerUnit](FieldTableWindow &w, double value, bool) -> QString {
        const double holds = w.facade()->getTextParam(circularText())->*held;
        if (std::abs(holds - value * heldPerUnit) > 1e-9)
            return QStringLiteral("the text holds %1 for %2").arg(holds).arg(value);
        if (!w.pick(circularText()))
            return QStringLiteral("the text could not be picked");
        return markedAsShown(w);
    };
    return row;
}

// The readable text "12" has one space between characters.
inline constexpr int codeTextGaps = 1;

// A row of the readable text: the record holds `held` of the value typed,
// and the text is marked where `textAt` puts it from where it is marked
// with every value at 0.
inline FieldRow codeTextRow(const char *name, double low, double high, bool lowIncluded, double inside,
                     std::function<double(const s_codeTextParam &)> held,
                     std::function<QRectF(const QRectF &text, double value)> textAt)
{
    FieldRow row{QStringLiteral("object bar, barcode text"), QLatin1String(name), low, high, lowIncluded, 2,
                 QStringLiteral("mm")};
    row.inside = inside;
    row.reset = [](FieldTableWindow &w) {
        barcodeMarks(w);
        resetBarcode(w, true, false);
    };
    row.open = [name](FieldTableWindow &w) { return barField(w, barcode(w), name); };
    row.controllerHolds = [held, textAt](FieldTableWindow &w, double value, bool) -> QString {
        const BarcodeMarks marks = barcodeMarks(w);
        if (!marks.measured())
            return QStringLiteral("the barcode as reset marked nothing");
        const s_codeTextParam record = w.facade()->getBCParam(barcode(w))->textParam;
        if (std::abs(held(record) - value * PropertyBarValues::sceneUnitsPerMm) > 1e-9)
            return QStringLiteral("the barcode holds %1 units for %2 mm").arg(held(record)).arg(value);
        if (!w.pick(barcode(w)))
            return QStringLiteral("the barcode could not be picked");
        const QRectF wanted = marks.bars.united(textAt(marks.text, value).normalized());
        return markedWithin(w, wanted, QStringLiteral("the value puts the barcode at"));
    };
    return row;
}

} // namespace ObjectBarMarks
