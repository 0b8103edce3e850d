#include "FieldTable.h"

#include "PrivateProertyBar/ObjPrivatePropertyBar.h"
#include "TopCommonWindows/ObjectPropertyWidget.h"
#include "text/TextParam.h"

#include <cmath>

// The object property bar's fields: a text's letter spacing and a delay
// object's wait. (A barcode's text height is kept on a grid of 1/50 mm that
// the table's generic cases do not follow; its own tests type it.)
namespace {

QGraphicsItem *text = nullptr;
QGraphicsItem *delay = nullptr;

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
});

} // namespace
