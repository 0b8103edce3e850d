// Item arrays and their previews.
#include "Quarvel.h"

#include "canvas/items/CanvasItemCast.h"
#include "canvas/scene/DrawView.h"
#include "canvas/items/GraphicsItem.h"
#include "facade/ArrayPreviewGrid.h"
#include "facade/ItemArrayDialog.h"
#include "facade/SetItemArrayParamCommand.h"

#include <QLocale>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>

namespace {
// Reals reach the preview as text with six significant digits.
QString realText(double value)
{
    // QString::number ignores the user's locale, so the decimal sign is a point everywhere.
    // 12.3456789 becomes "12.3457", and large values switch to exponent form: 1234567 becomes
    // "1.23457e+06".
    return QString::number(value, 'g', 6);
}
} // namespace

void Quarvel::PreviewDeleter::operator()(ItemArrayDialog *preview) const
{
    delete preview;
}

// Takes ownership of the preview and hands back a plain pointer for use. The sweep comes first, so
// the newcomer, which is not yet in m_arrayPreviews, is not itself judged by it.
ItemArrayDialog *Quarvel::storePreview(ItemArrayDialog *preview)
{
    dropUnusedPreviews();
    m_previewStore.emplace_back(preview);
    return preview;
}

void Quarvel::dropUnusedPreviews()
{
    // A preview goes only when both ties are gone: its view no longer exists and no item is mapped
    // to it. Dropping on either one alone would pull a view out of the host's dialog or leave a
    // dangling pointer in m_arrayPreviews.
    const auto unused = [this](const std::unique_ptr<ItemArrayDialog, PreviewDeleter> &preview) {
        return !preview->view() && !m_arrayPreviews.values().contains(preview.get());
    };
    m_previewStore.erase(std::remove_if(m_previewStore.begin(), m_previewStore.end(), unused), m_previewStore.end());
}

ItemArrayDialog *Quarvel::arrayPreview(QGraphicsItem *item)
{
    if (!CanvasItemCast::isShape(item))
        return nullptr;
    // Only CreateItemArray fills the map. For an item it has not been called for, each call here
    // therefore makes another preview.
    if (ItemArrayDialog *kept = m_arrayPreviews.value(item))
        return kept;
    // Not kept in the map, but alive as long as the facade: the host may hold
    // the cells it was given.
    return storePreview(new ItemArrayDialog(static_cast<GraphicsItem *>(item)));
}

QGraphicsView *Quarvel::CreateItemArray(QGraphicsItem *item)
{
    if (!CanvasItemCast::isShape(item))
        return nullptr;
    // A second call for the same item rebuilds the kept preview and returns its view, so there is
    // still one preview per mapped item and its signals stay connected once.
    if (ItemArrayDialog *kept = m_arrayPreviews.value(item)) {
        kept->rebuild();
        return kept->view();
    }
    ItemArrayDialog *preview = storePreview(new ItemArrayDialog(static_cast<GraphicsItem *>(item)));
    m_arrayPreviews.insert(item, preview);
    // Passes the cell selection on as the facade's own signal. Only previews made here are
    // connected, not those arrayPreview makes for itself.
    connect(preview, &ItemArrayDialog::arrayItemSelectd, this,
            [this](QList<QPair<int, int>> cells) { emit arrayItemSelectd(cells); });
    // Freed once the event that deleted the host's dialog has ended.
    connect(preview->view(), &QObject::destroyed, this,
            [this] { QTimer::singleShot(0, this, [this] { dropUnusedPreviews(); }); });
    return preview->view();
}

void Quarvel::DeleteItemArray(QGraphicsItem *item)
{
    // The host may still hold the view in its dialog: the preview itself
    // stays until that view goes too.
    m_arrayPreviews.remove(item);
    // If the view is already gone the preview is freed now; otherwise the handler set on the
    // view's destruction sweeps it later.
    dropUnusedPreviews();
}

ArrayPreviewGrid *Quarvel::getArrayGrid(QGraphicsItem *item)
{
    ItemArrayDialog *preview = arrayPreview(item);
    return preview ? preview->grid() : nullptr;
}

QList<QPair<int, int>> Quarvel::getArraySubIndx(QGraphicsItem *item)
{
    ItemArrayDialog *preview = arrayPreview(item);
    return preview ? preview->selectedCells() : QList<QPair<int, int>>();
}

s_arrayParam Quarvel::getItemArrayParam(QGraphicsItem *item)
{
    // Read straight from the item by the command's own reader, without making a preview.
    return SetItemArrayParamCommand::read(item);
}

void Quarvel::setItemArrayParam(QGraphicsItem *item, s_arrayParam param)
{
    if (!CanvasItemCast::isShape(item))
        return;
    // Pushing runs redo and gives the command to the stack. Without a stack the same redo is
    // called by hand and the command freed, so the edit happens once either way.
    auto *command = new SetItemArrayParamCommand(item, param);
    if (m_undoStack) {
        m_undoStack->push(command);
    } else {
        command->redo();
        delete command;
    }
}

// The body uses the name item, so each signature passed in must call its first parameter that. The
// value goes to the preview as text, as if typed into its field: setItemArrayCols(item, 5) calls
// on_lineEdit_cols_textChanged("5"). A non-shape is ignored.
#define ARRAY_PREVIEW_SETTER(name, slot, text)                                                                         \
    void Quarvel::name                                                                                                 \
    {                                                                                                                  \
        if (ItemArrayDialog *preview = arrayPreview(item))                                                             \
            preview->slot(text);                                                                                       \
    }

ARRAY_PREVIEW_SETTER(setItemArrayCols(QGraphicsItem *item, int n), on_lineEdit_cols_textChanged, QString::number(n))
ARRAY_PREVIEW_SETTER(setItemArrayRows(QGraphicsItem *item, int n), on_lineEdit_rows_textChanged, QString::number(n))
ARRAY_PREVIEW_SETTER(setItemArrayColMagin(QGraphicsItem *item, double mm), on_lineEdit_col_margin_textChanged,
                     realText(mm))
ARRAY_PREVIEW_SETTER(setItemArrayRowMagin(QGraphicsItem *item, double mm), on_lineEdit_row_magin_textChanged,
                     realText(mm))
ARRAY_PREVIEW_SETTER(setItemArrayCMOffset(QGraphicsItem *item, double mm), on_lineEdit_x_offset_textChanged,
                     realText(mm))
ARRAY_PREVIEW_SETTER(setItemArrayRMOffset(QGraphicsItem *item, double mm), on_lineEdit_y_offset_textChanged,
                     realText(mm))
