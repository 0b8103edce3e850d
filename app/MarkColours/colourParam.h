#pragma once

#include "canvas/items/ItemRecords.h"

#include <QColor>
#include <QString>

// One entry of the colour library: the parameters that objects of this
// colour receive, the name shown to the user and the colour it stands for.
// A default entry has the record defaults, no name and no colour (invalid).
struct colourParam
{
    MARK_PARAM mark;
    fillParam fill;
    QString name;
    QColor color;
};
