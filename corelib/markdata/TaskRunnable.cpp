/*
 * Computes one relief layer outside the lock, so layers run in parallel, and holds the table's
 * mutex only while adding the time and flag and storing the words.
 */
#include "TaskRunnable.h"

#include <QMutexLocker>

TaskRunnable::TaskRunnable(const ReliefTask &task, Body body, ReliefTable *table)
    : m_task(task)
    , m_body(body)
    , m_table(table)
{
    setAutoDelete(true);
}

void TaskRunnable::run()
{
    ReliefLayerResult result = m_body(m_task);
    if (result.index < 0 || result.index >= ReliefTable::Slots)
        return;
    QMutexLocker lock(&m_table->mutex);
    m_table->time += result.time;
    m_table->beyondWords = m_table->beyondWords || result.beyondWords;
    m_table->layers[result.index] = std::move(result.words);
}
