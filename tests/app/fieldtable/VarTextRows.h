#pragma once

#include "FieldTable.h"

class TextElementsWidget;
struct s_serialText;
struct s_varTextData;

// The variable-text element window as the field table's variable-text
// groups drive it (VarTextRows.cpp: the serial page's number and fill;
// VarTextStepRows.cpp, VarTextPrintsRows.cpp, VarTextCountRows.cpp and
// VarTextMinimumRows.cpp: the serial fields that act as the number
// advances; VarTextDigitsRows.cpp: its width; VarTextDateRows.cpp and
// VarTextDayRows.cpp: the date page; VarTextFileRows.cpp: the data-file
// page and the date's seconds), groups of their own. What a text
// marks is compared with the strokes of a plain text holding what it
// should read.
namespace VarTextMarks {

// The largest and least numbers a serial element keeps (its int).
inline constexpr double largestNumber = 2147483647;
inline constexpr double leastNumber = -2147483648.0;

TextElementsWidget *elementWindow(FieldTableWindow &w);

// The element window opened as the operator opens it: the text picked by
// its row, its one part double-clicked in the part list; the named field
// of the window, or null.
NumberField *elementField(FieldTableWindow &w, QGraphicsItem *text, const char *name);
// OK clicked; a window OK refused is then cancelled, as the operator gives up.
void closeElementWindow(FieldTableWindow &w);

// Strokes from the top left of what they mark.
QList<FieldTableWindow::Stroke> fromCorner(FieldTableWindow &w, const ControllerSimulator::DecodedJob &job);
// What a plain text holding `text` marks, from its corner (made once per
// text and size; size 0: a new text's); empty when no job arrived.
QList<FieldTableWindow::Stroke> plainTextMarks(FieldTableWindow &w, const QString &text, int size = 0);
// Empty when both mark the same strokes within the galvo's grid.
QString sameMarks(const QList<FieldTableWindow::Stroke> &marked, const QList<FieldTableWindow::Stroke> &wanted,
                  const QString &text);
// The text marked alone marks what `expected` gives, asked just before and
// just after the job (a text that follows the clock may pass a boundary
// while it is marked): empty, or what differs.
QString marksAsText(FieldTableWindow &w, QGraphicsItem *text, const std::function<QString()> &expected);

// A serial number's field, typed in the element window of `text` (made
// once by the row, its element set by `start` before each case). The job
// marks the number the element holds; where `next` is given, the controller
// ends that job, the number advances as a finished job advances it, and the
// next job marks `next` of the element as typed. textSize: the text's
// size in scene units where a new text's would not fit the field.
FieldRow serialRow(QGraphicsItem *&text, const char *name, double low, double high,
                   const std::function<double(const s_serialText &)> &field,
                   const std::function<void(s_serialText &)> &start,
                   const std::function<qint64(const s_serialText &)> &next = {}, int textSize = 0);
// The element serial rows start from: 0 … the largest int, current 0,
// four digits, each number marked once, counting up by 1 and round.
s_serialText startingSerial();

// A text of the rows' own, made once and left unselected.
QGraphicsItem *textOnce(FieldTableWindow &w, QGraphicsItem *&text);
// The text made of one part, `data`, showing `shown`; nothing selected.
void setPart(FieldTableWindow &w, QGraphicsItem *text, const s_varTextData &data, const QString &shown);
// A date offset of the date page (unit 0 years … 5 seconds, as the page
// orders them), up to ±limit: a date of whole days with only that offset,
// marked as the clock then reads it moved by the offset.
FieldRow dateOffsetRow(const char *name, int unit, double limit);

} // namespace VarTextMarks
