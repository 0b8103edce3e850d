#pragma once

#include "canvas/items/GraphicsBaseShape.h"

// A pause in the job (id 15): the controller waits for a time or for a
// conveyor travel at this place in the marking order. It marks nothing and
// has no outline.
class GraphicsDelayShape : public GraphicsBaseShape
{
    Q_OBJECT
public:
    enum DelayKind { TimeDelay = 0, ConveyorDelay = 1 };

    // build false: the project reader supplies the value from the element.
    GraphicsDelayShape(int delayTime, bool build, QGraphicsItem *parent = nullptr);

    int delayTime() const { return m_delayTime; }
    void setDelayTime(int value) { m_delayTime = value; }
    int delayType() const { return m_delayType; }
    void setDelayType(int kind) { m_delayType = kind; }

    QGraphicsItem *duplicate() const override;
    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;

private:
    int m_delayTime = 0;
    int m_delayType = TimeDelay;
};
