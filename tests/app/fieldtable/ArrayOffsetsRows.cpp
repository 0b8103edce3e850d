#include "ArrayRows.h"

#include "facade/ArrayPreviewGrid.h"

#include <QGraphicsView>
#include <QScrollArea>

// The Array dialog's offsets of one cell: two columns 20 mm apart, the
// second column's cell clicked in the dialog's preview and its offset
// typed. The job marks that copy moved by it; an offset that takes the
// copy beyond the field is refused at the job with nothing sent.
namespace arrayOffsetsRows {

using namespace ArrayRows;

const ArrayOffsets::Cell moved{1, 0};

// The dialog's offset field once the cell is picked in its preview, as
// the operator clicks it.
QLineEdit *offsetField(FieldTableWindow &w, const char *name)
{
    ItemArrayDialog *dialog = openDialog();
    const ArrayPreviewGrid *grid = w.facade()->getArrayGrid(w.outlined);
    auto *area = dialog ? dialog->findChild<QScrollArea *>(QStringLiteral("scrollArea")) : nullptr;
    auto *view = area ? qobject_cast<QGraphicsView *>(area->widget()) : nullptr;
    if (!grid || !view || grid->columns() != 2)
        return nullptr;
    const QPoint at = view->mapFromScene(grid->cellRect(moved.first, moved.second).center());
    if (!view->viewport()->rect().contains(at))
        return nullptr;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    if (grid->selectedCells() != QList<ArrayOffsets::Cell>{moved})
        return nullptr;
    return dialog->findChild<NumberField *>(QLatin1String(name));
}

FieldRow offsetRow(const char *name, double inside, bool alongX)
{
    const double far = ItemArrayDialog::maximumDistance;
    FieldRow row{QStringLiteral("array dialog, a cell's offset"), QLatin1String(name), -far, far, true, 2,
                 QStringLiteral("mm")};
    row.inside = inside;
    row.reset = [](FieldTableWindow &w) { arrayOf(w, 2, 1, 20, 10); };
    row.modalOpener = arrayButton;
    row.open = [name](FieldTableWindow &w) { return offsetField(w, name); };
    row.apply = save;
    row.sentByJob = false;
    row.controllerHolds = [alongX](FieldTableWindow &w, double value, bool) -> QString {
        const s_arrayParam p = w.facade()->getItemArrayParam(w.outlined);
        const double held = (alongX ? p.xOffsets : p.yOffsets).value(moved.first).value(moved.second);
        if (held != value)
            return QStringLiteral("the cell holds an offset of %1 for %2").arg(held).arg(value);
        return copiesMarked(w);
    };
    return row;
}

const FieldTable::Registration arrayOffsetsRows("ArrayOffsets", [](std::vector<FieldRow> &rows) {
    rows.push_back(offsetRow("offsetXLineEdit", 7.25, true));
    rows.push_back(offsetRow("offsetYLineEdit", -6.25, false));
});

} // namespace arrayOffsetsRows
