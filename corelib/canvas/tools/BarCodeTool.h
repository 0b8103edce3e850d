#pragma once

#include "canvas/tools/RecordTool.h"
#include "codes/CodeParams.h"

// Places barcodes (id 11) from the typed record the facade sets before its
// simulated click; the tool value becomes the barcode's net-text count.
class BarCodeTool : public RecordTool
{
public:
    BarCodeTool();

    s_barCodeParam param;

protected:
    QGraphicsItem *createItem() override;
    // An item made without a scene would have no owner.
    bool needsScene() const override { return true; }
};
