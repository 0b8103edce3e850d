#pragma once

#include <QMap>
#include <QPointF>
#include <QString>

#include <optional>

// The arithmetic of the position and size bar, apart from its widgets.
// Lengths in millimetres; the anchor is the point of an object's bounding
// box (1..9, row by row from the top left) that the shown X and Y refer to.
namespace PositionRules {

// The offset of an anchor from the object's centre; (0, 0) outside 1..9.
QPointF anchorOffset(int anchor, double width, double height);
QMap<int, QPointF> anchorOffsetMap(double width, double height);

// A typed coordinate or angle. Nothing for an empty text, the intermediate
// texts "-", "." and "-.", anything that is not a finite number.
std::optional<double> readNumber(const QString &text);

// Changes smaller than this are display rounding, not a move.
inline constexpr double minimumMove = 0.01;
bool isMove(double typed, double remembered);

// Shown coordinates: values that only differ from 0 by rounding show as 0.
double shownCoordinate(double value);

enum class Edited { Width, Height };

// What the facade is handed when one size edit is confirmed: (width,
// height), with -1 for the dimension that stays. Nothing when the typed
// size is 0.02 or less, or when the lock asks for a proportional size that
// cannot be computed (an old size of 0).
struct SizeChange
{
    double width = -1;
    double height = -1;
};
std::optional<SizeChange> sizeChange(Edited edited, const QString &typed, double oldWidth, double oldHeight,
                                     bool locked);

// Two decimals, then single precision, as the bar stores sizes.
double roundedSize(double value);

} // namespace PositionRules
