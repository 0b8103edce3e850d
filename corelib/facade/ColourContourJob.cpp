/*
 * Runs the contour tracer for one job under a single stop test that combines the job's cancel flag
 * with the feedback's.
 */
#include "facade/ColourContourJob.h"

#include "GenerationFeedback.h"
#include "imported/ColorClusterContours.h"

ColourContourJob::Groups ColourContourJob::trace(const ColourContourJob &job, GenerationFeedback *feedback)
{
    const auto stop = [&job, feedback] { return job.cancelled() || stopRequested(feedback); };
    if (!job.recompute || job.working.isNull() || stop())
        return {};
    ColorClusterContours tracer;
    tracer.shouldStop = stop;
    if (feedback)
        tracer.reportProgress = [feedback](int percent) { feedback->setProgress(percent); };
    Groups traced = tracer.extract(job.working);
    // Asked again because a stop during extraction discards the groups it returned.
    return stop() ? Groups() : traced;
}
