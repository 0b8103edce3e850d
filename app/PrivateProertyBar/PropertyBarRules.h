#pragma once

#include "NumberRule.h"

#include <QCoreApplication>
#include <QVariantMap>

// The ranges of the object property bar's value fields: what each takes
// before the object (and so the job) carries it. Lengths are millimetres,
// kept in scene units of 1/50 mm by the bar.
class PropertyBarRules
{
    Q_DECLARE_TR_FUNCTIONS(ObjPrivatePropertyBar)
public:
    // No object or spacing reaches past a lens field this wide.
    static constexpr double longestLength = 1000;

    // Text page.
    static NumberRule textSpacing();
    static NumberRule textRowSpacing();
    static NumberRule arcRadius();
    static NumberRule arcStart();
    static NumberRule arcRange();
    // Code page: the borders of a reversed code and its plain text.
    static NumberRule leftRightBorder();
    static NumberRule topBottomBorder();
    static NumberRule codeTextHeight();
    static NumberRule codeTextSpacing();
    static NumberRule codeTextOffsetX();
    static NumberRule codeTextOffsetY();
    // Image page.
    static NumberRule contrast();
    static NumberRule brightness();
    // shorterSide: the picture's shorter side in mm, 0 when none is known.
    // A line of the picture marks once it holds two dots; at a pitch
    // (25.4 / DPI mm) past the picture's span its lines hold one, and the
    // picture marks nothing. The range starts at the least DPI at which
    // every line holds two, whichever way the picture is hatched. imageMode:
    // the picture's mode; a halftone one (not 0 grey, not 2 black and
    // white) is first cut into whole dots of the pitch.
    static NumberRule dpi(double shorterSide = 0, int imageMode = 0);
    static NumberRule layerStepDepth();
    static NumberRule layerStepAngle();
    static NumberRule passesPerLayer();
    // A picture engraved in layers drops the lift by the step before every
    // layer but the first, again for each pass: past the lift's travel the
    // refusal naming the layer count, the step (mm), the passes and the
    // travel; empty when the lift goes that deep.
    static QString layerDescentRefusal(int layers, int madeLayers, double stepMm, int passes,
                                       const QVariantMap &deviceParams);
    static NumberRule colourBlending();
    // Rounded rectangle: the corner's radii in percent of width and height.
    static NumberRule roundRatio();
    // Delay object: whole milliseconds, as long as the controller can wait.
    static NumberRule delay();

    // The character height is kept in whole scene units: a height between
    // two of them would be marked as another one. The refusal, empty when
    // the height lands on one.
    static QString heightOffGrid(double millimetres);
};
