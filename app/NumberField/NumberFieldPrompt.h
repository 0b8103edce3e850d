#pragma once

class QString;
class QWidget;

// How a number field's refusal reaches the operator: a modal box over the
// field naming field, text and range. The field is compiled into the
// program and into the camera library, and each speaks through its own
// prompt seam (Prompt, VisionPrompt), which its tests answer; each defines
// this function once (NumberFieldPrompt.cpp beside its seam).
namespace NumberFieldPrompt {
void refuse(QWidget *field, const QString &title, const QString &text);
}
