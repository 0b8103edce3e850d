/*
 * Hands out one thread pool, created on first use and null after its destruction at exit.
 */
#include "WorkPool.h"

#include <QThreadPool>

Q_GLOBAL_STATIC(QThreadPool, longWorkPool)

QThreadPool *workPool()
{
    return longWorkPool();
}
