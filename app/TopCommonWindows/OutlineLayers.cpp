/*
 * Puts an outline on the layer chosen for the given laser source and writes that layer's light
 * into its parameters, keeping the others as read.
 */
#include "TopCommonWindows/OutlineLayers.h"

#include "TopCommonWindows/TopBarRules.h"
#include "facade/Quarvel.h"

namespace OutlineLayers {

void assign(Quarvel &facade, QGraphicsItem *outline, int sourceLight)
{
    const TopBarRules::OutlineLayer target = TopBarRules::outlineLayerFor(sourceLight);
    MARK_PARAM param = facade.getBaseParam(outline);
    param.BLUE_LIGHT = target.light;
    facade.setIndexLayer(outline, target.layer);
    facade.setBaseParam(outline, param);
}

} // namespace OutlineLayers
