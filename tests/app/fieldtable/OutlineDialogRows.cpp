#include "FieldTable.h"

#include "TopCommonWindows/OutlineParamWidget.h"
#include "TopCommonWindows/TopPropertyBar.h"

#include <QRadioButton>
#include <QToolButton>

#include <cmath>

// The Outline dialog, opened with the window's Outline button for the
// table's outlined rectangle (20 x 8 mm at the field's centre) and ended
// with OK: the outline it adds is selected and marked. Square corners, so
// the outline is the rectangle grown by the offset on every side; an outer
// double outline grows it by the distance between the frames more, an
// inward one shrinks it. An outline beyond the field is refused at the job
// with nothing sent.
namespace outlineDialogRows {

constexpr QSizeF objectSize(20, 8);

OutlineParamWidget *dialogOf(FieldTableWindow &w)
{
    return w.window().topPropertyBar()->outlineWidget();
}

// Only the table's own objects: the outlines earlier cases added are
// picked and deleted with the Delete key.
void dropOutlines(FieldTableWindow &w)
{
    for (QGraphicsItem *item : w.facade()->getGraphicsItems()) {
        if (item == w.outlined || item == w.hatched)
            continue;
        if (w.pick(item))
            w.road.press(Qt::Key_Delete);
    }
    w.facade()->setSelected(nullptr, false);
}

// The dialog opened for the rectangle; with `direction` that direction's
// button clicked (the dialog opens outward). The dialog's field `name`.
QLineEdit *openField(FieldTableWindow &w, const char *name, const char *direction = nullptr)
{
    if (!w.pick(w.outlined))
        return nullptr;
    QTest::mouseClick(w.window().topPropertyBar()->button(TopPropertyBar::Outline), Qt::LeftButton);
    OutlineParamWidget *dialog = dialogOf(w);
    if (!TestWait::until([dialog] { return dialog->isVisible(); }))
        return nullptr;
    if (direction) {
        auto *chosen = dialog->findChild<QRadioButton *>(QLatin1String(direction));
        QTest::mouseClick(chosen, Qt::LeftButton, {}, QPoint(5, chosen->height() / 2));
        if (!chosen->isChecked())
            return nullptr;
    }
    return dialog->findChild<NumberField *>(QLatin1String(name));
}

// Whether the last OK left the dialog open: it refused the values in force.
bool refusedAtOk = false;

void clickOk(FieldTableWindow &w)
{
    OutlineParamWidget *dialog = dialogOf(w);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
    // A refused value keeps the dialog open on the value in force: closed
    // then as the operator does.
    refusedAtOk = dialog->isVisible();
    if (refusedAtOk)
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("CancelBtn")), Qt::LeftButton);
}

// The outline added, selected, marked `grown` mm outside the rectangle on
// every side; or refused with nothing sent beyond the field.
QString outlineMarked(FieldTableWindow &w, double grown)
{
    const auto selected = w.facade()->selectedItems();
    if (selected.size() != 1 || selected.contains(w.outlined))
        return QStringLiteral("no outline was added and selected");
    const QRectF expected(-objectSize.width() / 2 - grown, -objectSize.height() / 2 - grown,
                          objectSize.width() + 2 * grown, objectSize.height() + 2 * grown);
    const double half = w.facade()->getSceneSize() / 2.0;
    const bool inField = expected.left() >= -half && expected.right() <= half && expected.top() >= -half
        && expected.bottom() <= half;
    if (!inField) {
        const ControllerSimulator::DecodedJob job = w.markAndDecode(false);
        return job.ok || !simulator().receivedFiles().isEmpty() ? QStringLiteral("an outline beyond the field was sent")
                                                                 : QString();
    }
    const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
    if (!job.ok)
        return QStringLiteral("no job arrived");
    const QRectF marked = w.extent(job);
    const double tolerance = 0.01;
    if (std::abs(marked.left() - expected.left()) > tolerance || std::abs(marked.right() - expected.right()) > tolerance
        || std::abs(marked.top() - expected.top()) > tolerance
        || std::abs(marked.bottom() - expected.bottom()) > tolerance)
        return QStringLiteral("marked %1,%2 %3x%4, want %5,%6 %7x%8")
            .arg(marked.left())
            .arg(marked.top())
            .arg(marked.width())
            .arg(marked.height())
            .arg(expected.left())
            .arg(expected.top())
            .arg(expected.width())
            .arg(expected.height());
    return {};
}

const FieldTable::Registration outlineDialogRows("OutlineDialog", [](std::vector<FieldRow> &rows) {
    const double far = OutlineParamWidget::maximumDistance;
    // The offset outward, as the dialog opens.
    FieldRow offset{QStringLiteral("outline dialog"), QStringLiteral("IOBorderLineEdit"), 0, far, false, 3,
                    QStringLiteral("mm")};
    offset.inside = 1.25;
    offset.reset = dropOutlines;
    offset.open = [](FieldTableWindow &w) { return openField(w, "IOBorderLineEdit"); };
    offset.apply = clickOk;
    offset.controllerHolds = [](FieldTableWindow &w, double value, bool) { return outlineMarked(w, value); };
    rows.push_back(offset);

    // The offset inward: the rectangle shrunk by it on every side, up to
    // half its height; one that leaves nothing of it is refused at OK,
    // which names the offset, and adds nothing.
    FieldRow inward{QStringLiteral("outline dialog, inward"), QStringLiteral("IOBorderLineEdit"), 0, far, false, 3,
                    QStringLiteral("mm")};
    inward.inside = 1.25;
    inward.reset = dropOutlines;
    inward.open = [](FieldTableWindow &w) { return openField(w, "IOBorderLineEdit", "TurnInRB"); };
    inward.apply = clickOk;
    inward.controllerHolds = [](FieldTableWindow &w, double value, bool) -> QString {
        if (value < objectSize.height() / 2)
            return outlineMarked(w, -value);
        const auto selected = w.facade()->selectedItems();
        if (!refusedAtOk || selected.size() != 1 || !selected.contains(w.outlined))
            return QStringLiteral("an inward offset of %1 mm that leaves nothing was not refused at OK").arg(value);
        return {};
    };
    rows.push_back(inward);

    // The distance between the two frames of an outer double outline,
    // around the dialog's offset of 1 mm.
    FieldRow frames{QStringLiteral("outline dialog, outer double"), QStringLiteral("OffsetLineEdit"), 0, far, true, 3,
                    QStringLiteral("mm")};
    frames.inside = 2.25;
    frames.reset = dropOutlines;
    frames.open = [](FieldTableWindow &w) { return openField(w, "OffsetLineEdit", "ExternalDoubleRB_2"); };
    frames.apply = clickOk;
    frames.controllerHolds = [](FieldTableWindow &w, double value, bool) { return outlineMarked(w, 1 + value); };
    rows.push_back(frames);
});

} // namespace outlineDialogRows
