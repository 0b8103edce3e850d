#include "ArrayRows.h"

// The Array dialog's counts and centre distances, opened with the window's
// Array button for the table's outlined rectangle (20 x 8 mm at the
// field's centre) and saved: the job marks a copy in every cell, the first
// where the rectangle stands, the others the distances on. An array that
// reaches beyond the field is refused at the job with nothing sent.
namespace arrayDialogRows {

using namespace ArrayRows;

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
