#pragma once

#include <QRegularExpression>

class QLabel;

// What the correction window and the mirror panel share on their forms.
namespace PatternPicture {
// The numbered 3 x 3 pattern picture, scaled into the label's current size
// (aspect kept, smooth) and centred; a window never shown is laid out
// first, so the label has its real size.
void showOn(QLabel *label);

// Field and pattern sizes in mm: 0, or a positive integer without leading zeros.
QRegularExpression sizePattern();
} // namespace PatternPicture
