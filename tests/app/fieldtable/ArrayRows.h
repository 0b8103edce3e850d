#pragma once

#include "FieldTable.h"

#include "GeneralWidget/Prompt.h"
#include "TopCommonWindows/ItemArrayDialog.h"
#include "TopCommonWindows/TopPropertyBar.h"

#include <QToolButton>

#include <cmath>

// The Array dialog's rows, opened with the window's Array button for the
// table's outlined rectangle (20 x 8 mm at the field's centre) and saved:
// the job marks a copy in every cell. Shared by the groups of its counts
// and distances and of its cell offsets, each within its time.
namespace ArrayRows {

inline constexpr QSizeF objectSize(20, 8);

// The rectangle back to one cell, the distances as `columnDistance` and
// `rowDistance` mm, with `columns` x `rows` cells.
inline void arrayOf(FieldTableWindow &w, int columns, int rows, double columnDistance, double rowDistance)
{
    s_arrayParam param = w.facade()->getItemArrayParam(w.outlined);
    param.cols = columns;
    param.rows = rows;
    param.colMargin = columnDistance;
    param.rowMargin = rowDistance;
    param.xOffsets.clear();
    param.yOffsets.clear();
    for (int c = 0; c < columns; ++c) {
        param.xOffsets.append(QList<double>(rows, 0.0));
        param.yOffsets.append(QList<double>(rows, 0.0));
    }
    w.facade()->setItemArrayParam(w.outlined, param);
    w.facade()->setFillParam(w.outlined, w.facade()->getItemPropety(w.outlined).fill, true, 1);
}

inline ItemArrayDialog *openDialog()
{
    return qobject_cast<ItemArrayDialog *>(QApplication::activeModalWidget());
}

inline QAbstractButton *arrayButton(FieldTableWindow &w)
{
    if (!w.pick(w.outlined))
        return nullptr;
    return w.window().topPropertyBar()->button(TopPropertyBar::Array);
}

// Save, as the operator ends; a dialog that stays open (a value refused)
// is closed with its window's close.
inline void save(FieldTableWindow &)
{
    ItemArrayDialog *dialog = openDialog();
    if (!dialog)
        return;
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("SaveBtn")), Qt::LeftButton);
    if (dialog->isVisible())
        dialog->close();
}

// The job of the arrayed rectangle: marked over exactly the cells' extent
// (each cell the distances on from the first, moved by its own offsets),
// or, beyond the field, refused with nothing sent.
inline QString copiesMarked(FieldTableWindow &w)
{
    const s_arrayParam held = w.facade()->getItemArrayParam(w.outlined);
    const QRectF first(-objectSize.width() / 2, -objectSize.height() / 2, objectSize.width(), objectSize.height());
    QRectF expected;
    for (int c = 0; c < held.cols; ++c) {
        for (int r = 0; r < held.rows; ++r) {
            const double dx = c * held.colMargin + held.xOffsets.value(c).value(r);
            const double dy = r * held.rowMargin + held.yOffsets.value(c).value(r);
            const QRectF cell = first.translated(dx, dy);
            expected = expected.isNull() ? cell : expected.united(cell);
        }
    }
    const double half = w.facade()->getSceneSize() / 2.0;
    const bool inField = expected.left() >= -half && expected.right() <= half && expected.top() >= -half
        && expected.bottom() <= half;
    if (!inField) {
        // The dialog has closed: the refusal's box is answered here.
        Prompt::Answers boxes({QMessageBox::Ok});
        const ControllerSimulator::DecodedJob job = w.markAndDecode(false);
        if (job.ok || !simulator().receivedFiles().isEmpty())
            return QStringLiteral("an array beyond the field was sent");
        return boxes.requests().size() == 1 ? QString() : QStringLiteral("%1 boxes for an array beyond the field")
                                                              .arg(boxes.requests().size());
    }
    const ControllerSimulator::DecodedJob job = w.markAndDecode(true);
    if (!job.ok)
        return QStringLiteral("no job arrived");
    const QRectF marked = w.extent(job);
    const double tolerance = 0.01;
    if (std::abs(marked.left() - expected.left()) > tolerance || std::abs(marked.right() - expected.right()) > tolerance
        || std::abs(marked.top() - expected.top()) > tolerance
        || std::abs(marked.bottom() - expected.bottom()) > tolerance)
        return QStringLiteral("marked %1,%2 %3x%4 for %5 x %6 cells %7 / %8 mm apart, want %9,%10 %11x%12")
            .arg(marked.left())
            .arg(marked.top())
            .arg(marked.width())
            .arg(marked.height())
            .arg(held.cols)
            .arg(held.rows)
            .arg(held.colMargin)
            .arg(held.rowMargin)
            .arg(expected.left())
            .arg(expected.top())
            .arg(expected.width())
            .arg(expected.height());
    return {};
}

} // namespace ArrayRows
