#pragma once

#include "canvas/tools/RecordTool.h"
#include "codes/CodeParams.h"

// Places 2D codes (id 10) from the typed record the facade sets before its
// simulated click; the tool value becomes the code's net-text count.
class QRcodeTool : public RecordTool
{
public:
    QRcodeTool();

    qrCodeParam param;

protected:
    QGraphicsItem *createItem() override;
    // An item made without a scene would have no owner.
    bool needsScene() const override { return true; }
};
