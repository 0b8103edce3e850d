/*
 * Maps an axis number and an angle's sign to one of six Domain rotations; the angle's size is
 * ignored, and 0 counts as positive.
 */
#include "stl3D/DomainTurn.h"

#include "window/Domain.h"

void turnDomain(Domain &domain, int direction, int angle)
{
    const bool negative = angle < 0;
    switch (direction) {
    case 1:
        negative ? domain.negativeXRotation() : domain.positiveXRotation();
        break;
    case 2:
        negative ? domain.negativeYRotation() : domain.positiveYRotation();
        break;
    default:
        negative ? domain.negativeZRotation() : domain.positiveZRotation();
        break;
    }
}
