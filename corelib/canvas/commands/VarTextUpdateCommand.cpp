/*
 * Keeps snapshots of variable text around an update, so that undo and redo write stored states
 * back instead of updating again. updateShape runs the update and fills the change list, which
 * apply later walks in either direction, rebuilding the shapes first and then the groups around
 * them. Both take and apply reach the text through varTextFieldsOf, so a further kind of shape has
 * to be added there to take part.
 */
#include "canvas/commands/VarTextUpdateCommand.h"

#include "canvas/commands/CommandSupport.h"
#include "canvas/items/GraphicsItem.h"
#include "codes/GraphicsBarcode.h"
#include "codes/GraphicsQRcode.h"
#include "text/GraphicsTextItem.h"

namespace {

// The joined text and the parts of a text, barcode or 2D code; none for
// any other shape.
struct VarTextFields
{
    QString *text = nullptr;
    s_varTextData *parts = nullptr;
};

// The pointers lead into the shape's own parameters: take reads through them and apply writes
// through them. A code without a parameter block gives null pointers, which callers must check
// before use.
VarTextFields varTextFieldsOf(GraphicsItem *shape)
{
    if (auto *text = qobject_cast<GraphicsTextItem *>(shape))
        return {&text->getTextParam()->text, &text->getTextParam()->varTextData};
    if (auto *barcode = qobject_cast<GraphicsBarcode *>(shape)) {
        if (s_barCodeParam *p = barcode->getBarCodeParam())
            return {&p->text, &p->varText};
    }
    if (auto *code = qobject_cast<GraphicsQRcode *>(shape)) {
        if (qrCodeParam *p = code->getQrCodeParam())
            return {&p->text, &p->varText};
    }
    return {};
}

// The group a grouped shape belongs to at the top, or the shape itself.
QGraphicsItem *outermostOf(QGraphicsItem *item)
{
    while (item && item->parentItem())
        item = item->parentItem();
    return item;
}

} // namespace

VarTextUpdateCommand::VarTextUpdateCommand(DrawScene *scene)
    : m_scene(scene)
{
}

bool VarTextUpdateCommand::take(GraphicsItem *shape, State &state)
{
    const VarTextFields fields = varTextFieldsOf(shape);
    if (!fields.text || !shape->varText)
        return false;
    state.text = *fields.text;
    state.parts = *fields.parts;
    state.serialCounter = shape->serialCounter;
    state.serialFlag = shape->serialFlag;
    state.dataFileEnd = shape->dataFileEnd;
    state.netTexts = shape->m_netTexts;
    return true;
}

void VarTextUpdateCommand::updateShape(GraphicsItem *shape)
{
    if (!shape)
        return;
    Change change;
    change.shape = shape;
    // The first snapshot has to come before updateVarText, which changes the state in place.
    const bool kept = take(shape, change.before);
    shape->updateVarText();
    // A shape is recorded only when both snapshots succeed; otherwise its update stands and undo
    // passes it over.
    if (kept && take(shape, change.after))
        m_changes.append(change);
}

void VarTextUpdateCommand::apply(bool updated)
{
    QList<QGraphicsItem *> groups;
    for (const Change &change : std::as_const(m_changes)) {
        const VarTextFields fields = varTextFieldsOf(change.shape);
        if (!fields.text)
            continue;
        const State &state = updated ? change.after : change.before;
        *fields.text = state.text;
        *fields.parts = state.parts;
        change.shape->serialCounter = state.serialCounter;
        change.shape->serialFlag = state.serialFlag;
        change.shape->dataFileEnd = state.dataFileEnd;
        change.shape->m_netTexts = state.netTexts;
        change.shape->rebuild();
        QGraphicsItem *outer = outermostOf(change.shape);
        // Members of one group share the outermost item, so three changed barcodes in it cause one
        // refresh. An ungrouped shape is its own outermost item and needs none.
        if (outer != change.shape && !groups.contains(outer))
            groups.append(outer);
    }
    // A group's outline follows its rebuilt members; rebuilding a group
    // loses the selection, which comes back as it was.
    const QList<QGraphicsItem *> selected = m_scene ? m_scene->selectedItems() : QList<QGraphicsItem *>();
    for (QGraphicsItem *group : std::as_const(groups))
        CommandSupport::refreshGroup(m_scene, group);
    if (m_scene && !groups.isEmpty()) {
        m_scene->clearSelection();
        for (QGraphicsItem *item : selected) {
            if (item->scene() == m_scene)
                item->setSelected(true);
        }
    }
    CommandSupport::announce(m_scene);
}

// If an update took a serial counter from 5 to 6, the push leaves 6, undo writes 5 and the next
// redo writes 6.
void VarTextUpdateCommand::redo()
{
    if (!m_pushed) {
        m_pushed = true;
        return;
    }
    apply(true);
}

void VarTextUpdateCommand::undo()
{
    apply(false);
}
