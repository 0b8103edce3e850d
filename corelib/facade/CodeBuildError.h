#pragma once

#include "QuarvelGlobal.h"

#include <QString>

class QGraphicsItem;

// Why the last build of a barcode or 2D code made no symbol (the encoder's
// message); empty after a good build and for every other item.
QUARVEL_EXPORT QString codeBuildError(QGraphicsItem *item);
