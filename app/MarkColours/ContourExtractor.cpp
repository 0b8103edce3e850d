/*
 * Passes a contour job to the static tracer; the slot emits the resulting groups as a signal.
 */
#include "MarkColours/ContourExtractor.h"

void ContourExtractor::extractContours(const ColourContourJob &job, double angle)
{
    Q_UNUSED(angle);
    emit contoursReady(trace(job));
}

ColourGrouping::Groups ContourExtractor::trace(const ColourContourJob &job, GenerationFeedback *feedback)
{
    return ColourContourJob::trace(job, feedback);
}
