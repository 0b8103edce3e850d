#pragma once

#include "SolvaneGlobal.h"
#include "relief/ReliefReconstructTask.h"
#include "types/ReliefReconstructParams.h"
#include "types/Vertex.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>

#include <memory>

// Turns a colour image and a depth image into relief point layers on
// detached worker threads; runs may overlap. As with the model manager,
// each run shares ownership of the pipeline, so it must be owned by a
// std::shared_ptr and may be released on a run's thread.
class SOLVANE_EXPORT ReliefReconstructPipeline
    : public QObject,
      public std::enable_shared_from_this<ReliefReconstructPipeline>
{
    Q_OBJECT

public:
    ReliefReconstructPipeline();
    ~ReliefReconstructPipeline() override;

    // Clears an earlier stop request, starts the run and returns at once.
    void run(const ReliefReconstructParams &params);

signals:
    void sendProcessedContours(const QList<QList<Vertex>> &processed_contours);
    void sendReliefData(const QList<QList<QList<QPointF>>> &all_contours, float stride,
                        const QList<float> &spaces);
    void sendAlgoProgress(const QString &algo_name, int progress_value);

private:
    ReliefReport report();
};
