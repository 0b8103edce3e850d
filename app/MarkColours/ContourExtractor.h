#pragma once

#include "MarkColours/ColourGrouping.h"
#include "facade/ColourContourJob.h"

#include <QImage>
#include <QObject>

// The worker of the colour-marking page, living on the page's contour
// thread. It is handed a request taken whole on the user-interface thread
// and traces the picture copied into it; it never reaches the canvas or the
// facade, so the page may close, or the program end, while it runs: the
// page cancels the request and waits for it without either thread waiting
// for the other.
class ContourExtractor : public QObject
{
    Q_OBJECT
public:
    ContourExtractor() = default;

    QImage m_image;

public slots:
    // angle travels with the request; the groups come back as traced, in
    // the picture's pixels, for the page to place through the shape.
    void extractContours(const ColourContourJob &job, double angle);

signals:
    void contoursReady(ColourGrouping::Groups contours);

public:
    // The tracing alone, also called on a pool thread for the page's
    // silent regeneration, whose progress box gives the feedback.
    virtual ColourGrouping::Groups trace(const ColourContourJob &job, GenerationFeedback *feedback = nullptr);
};
