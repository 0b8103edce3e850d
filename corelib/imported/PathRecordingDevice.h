#pragma once

#include <QList>
#include <QPaintDevice>
#include <QPainterPath>

#include <memory>

class PathRecordingEngine;

// A paint device that draws nothing and keeps every outline painted on it,
// already mapped by the painter's transform. Text and images are not kept:
// only drawn geometry becomes an outline.
class PathRecordingDevice : public QPaintDevice
{
public:
    PathRecordingDevice();
    ~PathRecordingDevice() override;

    QPaintEngine *paintEngine() const override;
    QList<QPainterPath> paths() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<PathRecordingEngine> m_engine;
};
