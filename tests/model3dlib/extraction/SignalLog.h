#pragma once

#include "slicing/LayerStack.h"
#include "types/Vertex.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>

// Records what a manager or pipeline emits. It lives in the test's thread,
// so signals from worker threads arrive queued, as they do in the window.
class SignalLog : public QObject
{
    Q_OBJECT

public:
    QStringList stages;
    QList<int> percents;
    QList<PlaneLayers> results;
    QList<float> strides;
    QList<QList<float>> spaces;
    QList<QList<QList<Vertex>>> previews;

    template<class Source>
    void listenTo(Source *source)
    {
        connect(source, &Source::sendAlgoProgress, this, &SignalLog::onProgress);
        connect(source, &Source::sendProcessedContours, this, &SignalLog::onPreview);
    }

    // The stage that closes a run, or an empty string while none came.
    QString lastStage() const { return stages.isEmpty() ? QString() : stages.last(); }
    int count(const QString &stage) const { return int(stages.count(stage)); }

public slots:
    void onProgress(const QString &stage, int percent)
    {
        stages.append(stage);
        percents.append(percent);
    }
    void onContours(const PlaneLayers &contours, float stride, const QList<float> &gaps)
    {
        results.append(contours);
        strides.append(stride);
        spaces.append(gaps);
    }
    void onPreview(const QList<QList<Vertex>> &points) { previews.append(points); }
};
