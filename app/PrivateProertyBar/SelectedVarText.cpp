#include "PrivateProertyBar/SelectedVarText.h"

#include "canvas/items/ItemRecords.h"
#include "codes/CodeParams.h"
#include "facade/Quarvel.h"

SelectedVarText::SelectedVarText(Quarvel *facade)
    : m_facade(facade)
{
    if (!m_facade)
        return;
    const QMap<QGraphicsItem *, s_itemPropety> selected = m_facade->selectedItems();
    if (selected.isEmpty())
        return;
    m_item = selected.firstKey();
    m_shapeId = selected.first().id;
}

bool SelectedVarText::isValid() const
{
    return m_item && (m_shapeId == TextShapeId || m_shapeId == QRCodeShapeId || m_shapeId == BarcodeShapeId);
}

// Asked only for the item's own kind: for any other kind the facade's
// getters make a new record the caller would have to free.
s_varTextData *SelectedVarText::liveRecord() const
{
    if (!isValid())
        return nullptr;
    switch (m_shapeId) {
    case TextShapeId:
        return &m_facade->getTextParam(m_item)->varTextData;
    case QRCodeShapeId:
        return &m_facade->getQRParam(m_item)->varText;
    default:
        return &m_facade->getBCParam(m_item)->varText;
    }
}

s_varTextData SelectedVarText::data() const
{
    const s_varTextData *live = liveRecord();
    return live ? *live : s_varTextData();
}

void SelectedVarText::store(const s_varTextData &data) const
{
    s_varTextData *live = liveRecord();
    if (!live)
        return;
    // The time-period table is not the editor's: it stays as it is.
    const QMap<int, s_periodText> periods = live->periodList;
    *live = data;
    live->periodList = periods;
    switch (m_shapeId) {
    case TextShapeId:
        m_facade->setTextParam(m_item, m_facade->getTextParam(m_item));
        break;
    case QRCodeShapeId:
        m_facade->setQRParam(m_item, m_facade->getQRParam(m_item));
        break;
    default:
        m_facade->setBCParam(m_item, m_facade->getBCParam(m_item));
        break;
    }
}
