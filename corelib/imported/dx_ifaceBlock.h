#pragma once

#include "imported/DxfEntity.h"

#include <QPointF>
#include <QString>

#include <vector>

// One block definition (or the model space) with its entities in file order.
struct dx_ifaceBlock
{
    QString name;
    QPointF basePoint;
    int flags = 0;
    std::vector<DxfEntity> ent;
};
