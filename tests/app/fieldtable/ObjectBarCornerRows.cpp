#include "FieldTable.h"

#include "PrivateProertyBar/ObjPrivatePropertyBar.h"

#include <QGraphicsView>
#include <QMouseEvent>

#include <cmath>

// The object property bar's rounded-rectangle page: the corner typed is the
// corner marked. A group of its own beside the bar's other rows, so that
// each stays within its time on two busy cores.
namespace {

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

QGraphicsItem *roundedOnce(FieldTableWindow &w)
{
    if (!rounded) {
        rounded = drawRounded(w);
        if (!rounded)
            return nullptr;
        w.facade()->setSelected(rounded, true);
        w.facade()->setItemWH(20, 10);
        w.facade()->setItemXY(0, 0, true, true);
        fillParam fill = w.facade()->getItemPropety(rounded).fill;
        fill.enableOutline = true;
        w.facade()->setFillParam(rounded, fill, true, 1);
        w.facade()->setSelected(nullptr, false);
    }
    return rounded;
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

const FieldTable::Registration objectBarCornerRows("ObjectBarCorner", [](std::vector<FieldRow> &rows) {
    // A rounded rectangle's corner: its radii are the ratio of the width
    // and of the height (and half a scene unit, 0.01 mm, more), so half of
    // each side is the roundest corner there is.
    FieldRow corner{QStringLiteral("object bar, rounded rectangle"), QStringLiteral("TLSpinBox"), 0, 50, true, 2,
                    QStringLiteral("%")};
    corner.reset = [](FieldTableWindow &w) {
        if (roundedOnce(w))
            w.facade()->setRectRoundRatio(rounded, 0.3);
    };
    corner.open = [](FieldTableWindow &w) -> QLineEdit * {
        if (!rounded || !w.pick(rounded))
            return nullptr;
        return w.window().privatePropertyBar()->findChild<NumberField *>(QStringLiteral("TLSpinBox"));
    };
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
