#pragma once

#include "MarkColours/ColourGrouping.h"

#include <QGraphicsItem>
#include <QImage>
#include <QObject>

class Quarvel;

// The worker of the colour-marking page, living on the page's contour
// thread: fetches the contour groups of a colour-image item through the
// facade the page handed over at creation.
class ContourExtractor : public QObject
{
    Q_OBJECT
public:
    explicit ContourExtractor(Quarvel *facade);

    QImage m_image;

public slots:
    // angle travels with the request; the groups come back as traced.
    void extractContours(QGraphicsItem *item, double angle);

signals:
    void contoursReady(ColourGrouping::Groups contours);

protected:
    // The item's groups: traced afresh when it was never configured, else
    // the groups its saved colour indexes belong to.
    virtual ColourGrouping::Groups fetchContours(QGraphicsItem *item);

    Quarvel *m_facade = nullptr;
};
