#include "FieldTable.h"

#include "PrivateProertyBar/ObjPrivatePropertyBar.h"
#include "TopCommonWindows/ObjectPropertyWidget.h"
#include "canvas/items/ItemRecords.h"
#include "text/TextParam.h"

#include <QGraphicsView>
#include <QMouseEvent>

#include <cmath>

// The object property bar's fields: a text's letter spacing, a delay
// object's wait and a rounded rectangle's corner. (A barcode's text height is kept on a grid of 1/50 mm that
// the table's generic cases do not follow; its own tests type it.)
namespace {

QGraphicsItem *text = nullptr;
QGraphicsItem *delay = nullptr;
QGraphicsItem *rounded = nullptr;

// A rounded rectangle drawn with its tool, as the operator drags it on the
// canvas, then 20 x 10 mm at the centre with its outline marked.
QGraphicsItem *drawRounded(FieldTableWindow &w)
{
    return w.road.added([&w] {
        w.facade()->addRectRoundToScene();
        QWidget *viewport = w.window().canvasView()->viewport();
        const QPoint from = viewport->rect().center() - QPoint(60, 30);
        const QPoint to = viewport->rect().center() + QPoint(60, 30);
        const auto send = [viewport](QEvent::Type type, const QPoint &at, Qt::MouseButtons held) {
            QMouseEvent event(type, QPointF(at), QPointF(viewport->mapToGlobal(at)), Qt::LeftButton, held,
                              Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    });
}

// The objects of these rows, made once beside the table's own.
void makeObjects(FieldTableWindow &w)
{
    if (!text) {
        text = w.road.addText(QStringLiteral("AB"));
        w.facade()->setSelected(nullptr, false);
    }
    if (!delay) {
        delay = w.road.added([&w] { w.facade()->addDelayToScene(100); });
        w.facade()->setSelected(nullptr, false);
    }
    if (!rounded) {
        rounded = drawRounded(w);
        if (!rounded)
            return;
        w.facade()->setSelected(rounded, true);
        w.facade()->setItemWH(20, 10);
        w.facade()->setItemXY(0, 0, true, true);
        fillParam fill = w.facade()->getItemPropety(rounded).fill;
        fill.enableOutline = true;
        w.facade()->setFillParam(rounded, fill, true, 1);
        w.facade()->setSelected(nullptr, false);
    }
}

// The corner of a marked rounded rectangle: half of what its top side
// lacks of a straight line, in mm; its width and height from the extent.
struct MarkedCorner
{
    double radiusX = 0;
    double radiusY = 0;
    QSizeF size;
};

MarkedCorner cornerOf(FieldTableWindow &w, const ControllerSimulator::DecodedJob &job)
{
    const QRectF box = w.extent(job);
    // A stroke on a side lies on the side's own galvo step (0.0017 mm on a
    // 110 mm field); the arc leaves it at once.
    const double onSide = 0.0008;
    double top = 0;
    double left = 0;
    for (const FieldTableWindow::Stroke &s : w.strokes(job)) {
        if (std::abs(s.from.y() - box.top()) < onSide && std::abs(s.to.y() - box.top()) < onSide)
            top += std::abs(s.to.x() - s.from.x());
        if (std::abs(s.from.x() - box.left()) < onSide && std::abs(s.to.x() - box.left()) < onSide)
            left += std::abs(s.to.y() - s.from.y());
    }
    return {(box.width() - top) / 2, (box.height() - left) / 2, box.size()};
}

NumberField *barField(FieldTableWindow &w, QGraphicsItem *item, const char *name)
{
    if (!item || !w.pick(item))
        return nullptr;
    return w.window().privatePropertyBar()->findChild<NumberField *>(QLatin1String(name));
}

// The selected object where the position bar shows it, mm.
QRectF shownRect(FieldTableWindow &w)
{
    const auto value = [&w](const char *name) {
        return w.window().objectPropertyWidget()->findChild<NumberField *>(QLatin1String(name))->value();
    };
    const QSizeF size(value("WidthlineEdit"), value("HeightLineEdit"));
    const QPointF centre(value("XpLineEdit"), value("YpLineEdit"));
    return QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
}

// The job of the selected object marks where the screen shows it; an
// object the edit took beyond the field is refused with nothing sent.
QString markedAsShown(FieldTableWindow &w)
{
    const QRectF shown = shownRect(w);
    const double half = w.facade()->getSceneSize() / 2.0;
    const bool inField = shown.left() >= -half && shown.right() <= half && shown.top() >= -half && shown.bottom() <= half;
    if (!inField) {
        const ControllerSimulator::DecodedJob job = w.markAndDecode(false);
        return job.ok || !simulator().receivedFiles().isEmpty() ? QStringLiteral("an object beyond the field was sent")
                                                                 : QString();
    }
    const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
    if (!job.ok)
        return QStringLiteral("no job arrived");
    const QRectF marked = w.extent(job);
    // The galvo grid of a 110 mm field is 0.0017 mm; glyph outlines are
    // flattened into lines within a few hundredths.
    const double tolerance = 0.05;
    if (std::abs(marked.left() - shown.left()) > tolerance || std::abs(marked.right() - shown.right()) > tolerance
        || std::abs(marked.top() - shown.top()) > tolerance || std::abs(marked.bottom() - shown.bottom()) > tolerance)
        return QStringLiteral("marked %1,%2 %3x%4, shown %5,%6 %7x%8")
            .arg(marked.left())
            .arg(marked.top())
            .arg(marked.width())
            .arg(marked.height())
            .arg(shown.left())
            .arg(shown.top())
            .arg(shown.width())
            .arg(shown.height());
    return {};
}

const FieldTable::Registration objectBarRows("ObjectBar", [](std::vector<FieldRow> &rows) {
    FieldRow spacing{QStringLiteral("object bar, text"), QStringLiteral("TextSpacingLineEdit"), -1000, 1000, true, 2,
                     QStringLiteral("mm")};
    spacing.inside = 1.25;
    spacing.reset = [](FieldTableWindow &w) {
        makeObjects(w);
        w.facade()->setTextColMargin(text, 0);
    };
    spacing.open = [](FieldTableWindow &w) { return barField(w, text, "TextSpacingLineEdit"); };
    spacing.controllerHolds = [](FieldTableWindow &w, double value, bool) -> QString {
        const double held = w.facade()->getTextParam(text)->col_margin;
        if (std::abs(held - value * 50) > 1e-9)
            return QStringLiteral("the text holds a spacing of %1 units for %2 mm").arg(held).arg(value);
        return markedAsShown(w);
    };
    rows.push_back(spacing);

    // The wait the controller counts: half microseconds, less one.
    FieldRow wait{QStringLiteral("object bar, delay"), QStringLiteral("DelayTimeLineEdit"), 0, 1073741, true, 0,
                  QStringLiteral("ms")};
    wait.reset = [](FieldTableWindow &w) {
        makeObjects(w);
        w.facade()->setDelay(delay, 100);
    };
    wait.open = [](FieldTableWindow &w) { return barField(w, delay, "DelayTimeLineEdit"); };
    wait.controllerHolds = [](FieldTableWindow &w, double value, bool) -> QString {
        const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
        if (!job.ok)
            return QStringLiteral("no job arrived");
        const quint64 count = value > 0 ? quint64(value) * 2000 - 1 : 0;
        const QList<quint64> waits = operandsOf(job, QStringLiteral("WAIT"));
        if (waits == QList<quint64>{count})
            return {};
        QStringList seen;
        for (quint64 one : waits)
            seen << QString::number(one);
        return QStringLiteral("waits [%1] for %2 ms").arg(seen.join(QLatin1Char(' '))).arg(value);
    };
    rows.push_back(wait);

    // A rounded rectangle's corner: its radii are the ratio of the width
    // and of the height (and half a scene unit, 0.01 mm, more), so half of
    // each side is the roundest corner there is.
    FieldRow corner{QStringLiteral("object bar, rounded rectangle"), QStringLiteral("TLSpinBox"), 0, 50, true, 2,
                    QStringLiteral("%")};
    corner.reset = [](FieldTableWindow &w) {
        makeObjects(w);
        w.facade()->setRectRoundRatio(rounded, 0.3);
    };
    corner.open = [](FieldTableWindow &w) { return barField(w, rounded, "TLSpinBox"); };
    corner.controllerHolds = [](FieldTableWindow &w, double value, bool) -> QString {
        const double held = w.facade()->getRectRoundRatio(rounded);
        if (std::abs(held - value / 100) > 1e-12)
            return QStringLiteral("the rectangle holds a ratio of %1 for %2 %").arg(held).arg(value);
        if (!w.pick(rounded))
            return QStringLiteral("the rectangle could not be picked");
        const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
        if (!job.ok)
            return QStringLiteral("no job arrived");
        const MarkedCorner marked = cornerOf(w, job);
        if (std::abs(marked.size.width() - 20) > 0.01 || std::abs(marked.size.height() - 10) > 0.01)
            return QStringLiteral("marked %1 x %2 mm, not 20 x 10").arg(marked.size.width()).arg(marked.size.height());
        const double extra = 0.5 / 50;
        const double wantX = value / 100 * 20 + extra;
        const double wantY = value / 100 * 10 + extra;
        // The arc is flattened into short lines, which leave the sides a
        // few hundredths early.
        const double tolerance = 0.03;
        if (std::abs(marked.radiusX - wantX) > tolerance || std::abs(marked.radiusY - wantY) > tolerance)
            return QStringLiteral("corner %1 x %2 mm marked for %3 %, want %4 x %5")
                .arg(marked.radiusX)
                .arg(marked.radiusY)
                .arg(value)
                .arg(wantX)
                .arg(wantY);
        return {};
    };
    rows.push_back(corner);
});

} // namespace
