#pragma once

#include "SolvaneGlobal.h"
#include "extraction/ExtractionReport.h"
#include "types/Vertex.h"
#include "types/extractionParams.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>

#include <memory>

// Turns a loaded model into point layers on detached worker threads. The
// manager keeps no state of a run, so runs may overlap; their signals then
// interleave. Each run shares ownership of the manager, so it must itself be
// owned by a std::shared_ptr: a run may outlive every other owner and the
// manager is then released on the run's thread (it has no children, timers
// or events to keep on its own thread).
class SOLVANE_EXPORT ModelAlgoManager : public QObject,
                                        public std::enable_shared_from_this<ModelAlgoManager>
{
    Q_OBJECT

public:
    ModelAlgoManager();
    ~ModelAlgoManager() override;

    // Starts the path the model calls for and returns at once: nothing for a
    // model without faces, the textured or the untextured extraction.
    void extractModelContours(const extractionParams &params);

    // The sampling spacing's scale: scales below 1e-6 count as 1.
    static float effectiveScale(float uniformScaleFactor);

signals:
    void sendProcessedContours(const QList<QList<Vertex>> &processed_contours);
    void sendAllContours(const QList<QList<QList<QPointF>>> &all_contours, float stride,
                         const QList<float> &spaces);
    void sendAlgoProgress(const QString &algo_name, int progress_value);

private:
    void extractContoursWithTexture(const extractionParams &params);
    void extractContoursWithoutTexture(const extractionParams &params);
    void processPointCloudWithTexture(const extractionParams &params);

    // The owner a run keeps; empty, with a warning, when the manager is not
    // held by a shared pointer and a run could outlive it.
    std::shared_ptr<ModelAlgoManager> runOwner();
    ExtractionReport report();
};
