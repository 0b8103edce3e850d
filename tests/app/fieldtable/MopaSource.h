#pragma once

#include "FieldTable.h"

// Source 0 a MOPA laser, chosen once on the laser page as the operator
// does; the page stays open beside the window. False when the window never
// learnt of the source.
bool mopaSourceChosen(FieldTableWindow &w);
