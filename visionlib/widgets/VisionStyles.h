#pragma once

#include <QString>

// The library's shared control styles: blue push buttons, plain line edits
// and the blue-filled slider.
namespace VisionStyles {
QString button();
QString lineEdit();
QString slider();
} // namespace VisionStyles
