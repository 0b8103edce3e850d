/*
 * Puts one shared dialog into one of two states, job running or preview. Both functions set the
 * text and the visibility of the same four parts, so nothing is left over from the state before.
 */
#include "stl3D/MarkTipSteps.h"

#include "GeneralWidget/MarkTipDialog.h"

namespace {
void bringUp(MarkTipDialog *tip)
{
    // show alone would not lift a tip that is already visible behind another window.
    tip->show();
    tip->raise();
    tip->activateWindow();
}
} // namespace

void MarkTipSteps::showMarking(MarkTipDialog *tip, const QString &text, double estimatedSeconds, bool pauseVisible)
{
    if (!tip)
        return;
    tip->setTipText(text);
    tip->setEstimatedTime(estimatedSeconds);
    tip->setMarkBtnVisible(false);
    tip->setEstimatedTimeVisible(true);
    tip->setTimingVisible(true);
    tip->setPauseBtnVisible(pauseVisible);
    bringUp(tip);
}

void MarkTipSteps::showPreview(MarkTipDialog *tip, const QString &text)
{
    if (!tip)
        return;
    tip->setTipText(text);
    tip->setMarkBtnVisible(true);
    tip->setEstimatedTimeVisible(false);
    tip->setTimingVisible(false);
    tip->setPauseBtnVisible(false);
    bringUp(tip);
}
