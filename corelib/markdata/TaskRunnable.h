#pragma once

#include "ReliefTask.h"

#include <QRunnable>

// One relief layer on the private pool; stores its words in the layer's
// slot of the table. Deleted by the pool after it ran.
class TaskRunnable : public QRunnable
{
public:
    using Body = ReliefLayerResult (*)(const ReliefTask &);

    TaskRunnable(const ReliefTask &task, Body body, ReliefTable *table);
    void run() override;

private:
    ReliefTask m_task;
    Body m_body;
    ReliefTable *m_table;
};
