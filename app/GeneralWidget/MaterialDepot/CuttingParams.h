#pragma once

#include <QMetaType>
#include <QVariantMap>

// The parameter set of one library description. The library stores and
// returns the map whole; only the editors know its keys. Files hold the map,
// never the record, so it has no comparison or stream operators.
struct CuttingParams
{
    QVariantMap dataMap;
};

Q_DECLARE_METATYPE(CuttingParams)
