#pragma once

#include "clientCore/OrderInfo.h"

#include <QSet>
#include <QString>

// One batch download whose files are on their way.
struct BatchTask
{
    OrderInfo order;
    QSet<QString> pendingFileIds;
};
