#pragma once

#include "QuarvelGlobal.h"

#include <QList>
#include <QPaintDevice>
#include <QPainterPath>

#include <memory>

class GenerationFeedback;
class PathRecordingEngine;

// A paint device that draws nothing and keeps every outline painted on it,
// already mapped by the painter's transform. Text and images are not kept:
// only drawn geometry becomes an outline.
class QUARVEL_EXPORT PathRecordingDevice : public QPaintDevice
{
public:
    // feedback, when given, is polled as outlines arrive: once it is
    // cancelled the device keeps nothing more, so that the painting left
    // (which cannot be stopped) costs no more than walking the document.
    // expected: about how many outlines will come, for the progress from
    // 40 to 60 percent; 0 reports none.
    explicit PathRecordingDevice(GenerationFeedback *feedback = nullptr, qsizetype expected = 0);
    ~PathRecordingDevice() override;

    QPaintEngine *paintEngine() const override;
    QList<QPainterPath> paths() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<PathRecordingEngine> m_engine;
};
