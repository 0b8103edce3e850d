#include "WorkArea.h"

// Defined in this order on purpose: each value is derived from the one
// before it while the library loads.
int workAreaSize = 100;
int workAreaUnits = 50 * workAreaSize;
int sceneRectSize = 10 * workAreaUnits;

void setWorkAreaSize(int millimetres)
{
    workAreaSize = millimetres;
    workAreaUnits = 50 * millimetres;
}
