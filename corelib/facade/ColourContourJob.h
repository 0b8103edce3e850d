#pragma once

#include "QuarvelGlobal.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QPointer>

#include <atomic>
#include <memory>

class GenerationFeedback;

// One contour request of a colour image, taken whole on the user-interface
// thread: the worker that traces it reads only the picture copied here, and
// the shape is reached again, through a guarded handle, only when the
// traced groups come back to that thread. A shape deleted meanwhile (the
// canvas closed, the program ending) is then simply found gone.
struct QUARVEL_EXPORT ColourContourJob
{
    using Groups = QList<QList<QList<QPointF>>>;

    QPointer<QObject> shape; // the colour image; null once it is gone
    QImage working;          // the picture to trace, in the shape's pixels
    bool recompute = false;  // trace afresh; else the shape's own groups stand
    // Set by whoever gives up on the request; the tracing stops at its next
    // check and its result is not used.
    std::shared_ptr<std::atomic<bool>> cancel = std::make_shared<std::atomic<bool>>(false);

    bool cancelled() const { return cancel && cancel->load(); }
    void requestCancel() const
    {
        if (cancel)
            cancel->store(true);
    }

    // The tracing itself, on any thread; empty when nothing is to be
    // traced or the request, or the feedback, was cancelled.
    static Groups trace(const ColourContourJob &job, GenerationFeedback *feedback = nullptr);
};

Q_DECLARE_METATYPE(ColourContourJob)
