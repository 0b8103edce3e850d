#pragma once

#include "imported/ImportedPath.h"

#include <QByteArrayView>
#include <QPointF>

class DecodeBudget;

// One element of the path a PostScript program is building.
struct PathCommand
{
    char type = 'M'; // 'M' move, 'L' line, 'C' cubic curve, 'H' close
    QPointF end;
    QPointF control1; // curves only
    QPointF control2; // curves only
};

// Collects the outlines a PostScript program paints: the native drawing of
// an Illustrator file, an EPS or PostScript file, or decoded PDF content.
// Not a PostScript machine: numbers go on an operand stack, every operator of
// psOperatorArity() consumes its operands, and only the path and painting
// operators act. Coordinates are used as written (no matrix), y negated.
// Only the drawing between "%%EndSetup" and "%%PageTrailer" (or "%%EOF") is
// read when the program marks it. The outlines draw on the budget (a
// default-sized one when none is given); when it is spent the run stops and
// gives nothing.
ImportedPathList runPostScript(QByteArrayView program, DecodeBudget *budget = nullptr);
