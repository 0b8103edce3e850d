#pragma once

#include <QString>

class MarkTipDialog;

// The shared marking tip as the 3D pages show it once their board runs.
namespace MarkTipSteps {
// A job runs: the tip text, the estimate and the running time, no mark
// button; pause only where the board can pause ("VK-B").
void showMarking(MarkTipDialog *tip, const QString &text, double estimatedSeconds, bool pauseVisible);
// The board frames the job: the tip text and its mark button, no times.
void showPreview(MarkTipDialog *tip, const QString &text);
} // namespace MarkTipSteps
