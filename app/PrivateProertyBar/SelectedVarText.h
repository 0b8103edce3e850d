#pragma once

#include "text/TextParam.h"

class QGraphicsItem;
class Quarvel;

// The variable text of the first selected item when that item is a text,
// 2D code or barcode. The facade hands out the item's own record; store()
// changes the seven part fields in it and gives it back to the facade's
// setter, which rebuilds the shape. Any other item is neither read nor
// written.
class SelectedVarText
{
public:
    explicit SelectedVarText(Quarvel *facade);

    bool hasSelection() const { return m_item != nullptr; }
    // A text, 2D code or barcode is selected first.
    bool isValid() const;
    QGraphicsItem *item() const { return m_item; }
    int shapeId() const { return m_shapeId; }

    // The item's parts and elements; empty when it has none.
    s_varTextData data() const;
    // Writes textList and the six element maps, then rebuilds the shape.
    void store(const s_varTextData &data) const;

private:
    s_varTextData *liveRecord() const;

    Quarvel *m_facade = nullptr;
    QGraphicsItem *m_item = nullptr;
    int m_shapeId = -1;
};
