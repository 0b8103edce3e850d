#pragma once

#include <QHash>
#include <QString>

// The names the PostScript path reader knows, each with the number of
// operands it consumes. Knowing every common operator's appetite keeps the
// operand stack in step while the reader skips procedures, arithmetic, colour
// and text; a word that is not here empties the operand stack instead.
using PsOperatorTable = QHash<QString, int>;

// Builds a fresh table; psOperatorArity() holds the one the reader uses.
PsOperatorTable buildPsOperatorTable();

// Built on first use (safe when several threads ask at once), never changed
// afterwards, shared by every import. Names compare exactly.
const PsOperatorTable &psOperatorArity();
