/*
 * Registers the nested list types under their exact spellings, so that lookups by those names find
 * them.
 */
#include "algo/ModelMetaTypes.h"

#include "types/Vertex.h"

#include <QList>
#include <QMetaType>
#include <QPointF>

void registerModelMetaTypes()
{
    qRegisterMetaType<QList<QList<Vertex>>>("QList<QList<Vertex>>");
    qRegisterMetaType<QList<QList<QList<QPointF>>>>("QList<QList<QList<QPointF>>>");
    qRegisterMetaType<QList<float>>("QList<float>");
}
