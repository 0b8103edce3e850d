#include "FieldTable.h"

#include "GeneralWidget/Prompt.h"
#include "TopCommonWindows/ItemArrayDialog.h"
#include "TopCommonWindows/TopPropertyBar.h"

#include <QToolButton>

#include <cmath>

// The Array dialog's counts and centre distances, opened with the window's
// Array button for the table's outlined rectangle (20 x 8 mm at the
// field's centre) and saved: the job marks a copy in every cell, the first
// where the rectangle stands, the others the distances on. An array that
// reaches beyond the field is refused at the job with nothing sent.
namespace arrayDialogRows {

constexpr QSizeF objectSize(20, 8);

// The rectangle back to one cell, the distances as `columnDistance` and
// `rowDistance` mm, with `columns` x `rows` cells.
void arrayOf(FieldTableWindow &w, int columns, int rows, double columnDistance, double rowDistance)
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

ItemArrayDialog *openDialog()
{
    return qobject_cast<ItemArrayDialog *>(QApplication::activeModalWidget());
}

QAbstractButton *arrayButton(FieldTableWindow &w)
{
    if (!w.pick(w.outlined))
        return nullptr;
    return w.window().topPropertyBar()->button(TopPropertyBar::Array);
}

// Save, as the operator ends; a dialog that stays open (a value refused)
// is closed with its window's close.
void save(FieldTableWindow &)
{
    ItemArrayDialog *dialog = openDialog();
    if (!dialog)
        return;
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("SaveBtn")), Qt::LeftButton);
    if (dialog->isVisible())
        dialog->close();
}

// The job of the arrayed rectangle: marked over exactly the cells' extent,
// or, beyond the field, refused with nothing sent.
QString copiesMarked(FieldTableWindow &w)
{
    const s_arrayParam held = w.facade()->getItemArrayParam(w.outlined);
    const double spanX = (held.cols - 1) * held.colMargin;
    const double spanY = (held.rows - 1) * held.rowMargin;
    const QRectF expected(-objectSize.width() / 2 + std::min(0.0, spanX), -objectSize.height() / 2 + std::min(0.0, spanY),
                          objectSize.width() + std::abs(spanX), objectSize.height() + std::abs(spanY));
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

// The array the job marks is the one the dialog's field holds: the count
// or distance typed (or the one in force), the others as reset.
FieldRow arrayRow(const char *name, double low, double high, int decimals, double inside,
                  const std::function<void(FieldTableWindow &)> &reset,
                  const std::function<double(const s_arrayParam &)> &heldOf)
{
    FieldRow row{QStringLiteral("array dialog"), QLatin1String(name), low, high, true, decimals, QString()};
    row.inside = inside;
    row.reset = reset;
    row.modalOpener = arrayButton;
    row.open = [name](FieldTableWindow &) -> QLineEdit * {
        ItemArrayDialog *dialog = openDialog();
        return dialog ? dialog->findChild<NumberField *>(QLatin1String(name)) : nullptr;
    };
    row.apply = save;
    // Save writes the array: the job then carries it.
    row.sentByJob = false;
    row.controllerHolds = [heldOf](FieldTableWindow &w, double value, bool) -> QString {
        const double held = heldOf(w.facade()->getItemArrayParam(w.outlined));
        if (held != value)
            return QStringLiteral("the rectangle holds %1 for %2").arg(held).arg(value);
        return copiesMarked(w);
    };
    return row;
}

const FieldTable::Registration arrayDialogRows("ArrayDialog", [](std::vector<FieldRow> &rows) {
    const double maximumCount = ItemArrayDialog::maximumCount;
    const double far = ItemArrayDialog::maximumDistance;
    // Counts over 20 mm columns and 10 mm rows: 2 or 3 cells fit the field.
    rows.push_back(arrayRow(
        "spinBox_ArrayCol", 1, maximumCount, 0, 2, [](FieldTableWindow &w) { arrayOf(w, 1, 1, 20, 10); },
        [](const s_arrayParam &p) { return double(p.cols); }));
    rows.push_back(arrayRow(
        "spinBox_ArrayRow", 1, maximumCount, 0, 2, [](FieldTableWindow &w) { arrayOf(w, 1, 1, 20, 10); },
        [](const s_arrayParam &p) { return double(p.rows); }));
    // Distances between two columns or two rows, either way.
    rows.push_back(arrayRow(
        "CenterColLineEdit", -far, far, 2, 22.25, [](FieldTableWindow &w) { arrayOf(w, 2, 1, 25, 10); },
        [](const s_arrayParam &p) { return p.colMargin; }));
    rows.push_back(arrayRow(
        "CenterRowLineEdit", -far, far, 2, 12.25, [](FieldTableWindow &w) { arrayOf(w, 1, 2, 25, 10); },
        [](const s_arrayParam &p) { return p.rowMargin; }));
});

} // namespace arrayDialogRows
