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
// double outline grows it by the distance between the frames more. An
// outline beyond the field is refused at the job with nothing sent.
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

// The dialog opened for the rectangle; with `outerDouble` its outer double
// outline chosen. The dialog's field `name`.
QLineEdit *openField(FieldTableWindow &w, const char *name, bool outerDouble)
{
    if (!w.pick(w.outlined))
        return nullptr;
    QTest::mouseClick(w.window().topPropertyBar()->button(TopPropertyBar::Outline), Qt::LeftButton);
    OutlineParamWidget *dialog = dialogOf(w);
    if (!QTest::qWaitFor([dialog] { return dialog->isVisible(); }))
        return nullptr;
    if (outerDouble) {
        auto *twice = dialog->findChild<QRadioButton *>(QStringLiteral("ExternalDoubleRB_2"));
        QTest::mouseClick(twice, Qt::LeftButton, {}, QPoint(5, twice->height() / 2));
        if (!twice->isChecked())
            return nullptr;
    }
    return dialog->findChild<NumberField *>(QLatin1String(name));
}

void clickOk(FieldTableWindow &w)
{
    OutlineParamWidget *dialog = dialogOf(w);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
    // A refused value keeps the dialog open on the value in force: closed
    // then as the operator does.
    if (dialog->isVisible())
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
    offset.open = [](FieldTableWindow &w) { return openField(w, "IOBorderLineEdit", false); };
    offset.apply = clickOk;
    offset.controllerHolds = [](FieldTableWindow &w, double value, bool) { return outlineMarked(w, value); };
    rows.push_back(offset);

    // The distance between the two frames of an outer double outline,
    // around the dialog's offset of 1 mm.
    FieldRow frames{QStringLiteral("outline dialog, outer double"), QStringLiteral("OffsetLineEdit"), 0, far, true, 3,
                    QStringLiteral("mm")};
    frames.inside = 2.25;
    frames.reset = dropOutlines;
    frames.open = [](FieldTableWindow &w) { return openField(w, "OffsetLineEdit", true); };
    frames.apply = clickOk;
    frames.controllerHolds = [](FieldTableWindow &w, double value, bool) { return outlineMarked(w, 1 + value); };
    rows.push_back(frames);
});

} // namespace outlineDialogRows
