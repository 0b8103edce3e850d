#pragma once

#include <QList>
#include <QPainterPath>

// One outline painted by a vector file, in the file's own units with the Y
// axis pointing down. filled: painted by a fill or fill-and-stroke operator
// rather than by a stroke alone.
struct ImportedPath
{
    QPainterPath path;
    bool filled = false;
};

using ImportedPathList = QList<ImportedPath>;
