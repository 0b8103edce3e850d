#pragma once

#include "imported/dx_ifaceBlock.h"
#include "imported/dx_ifaceImg.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

// Everything one read of a drawing collected: header variables, table
// entries, the block definitions in file order (several may share a name),
// the images and the model space. One store per read.
struct dx_ifaceData
{
    // Header variables as text ("$ACADVER" -> "AC1015").
    QMap<QString, QString> header;
    QStringList lineTypes;
    QStringList layers;
    QStringList textStyles;
    std::vector<dx_ifaceBlock> blocks;
    std::vector<dx_ifaceImg> images;
    dx_ifaceBlock mBlock;
};
