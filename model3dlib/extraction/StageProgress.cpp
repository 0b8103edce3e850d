/*
 * Turns shares of a stage's work into rising whole percentages, throttled by a timer each mark
 * restarts.
 */
#include "extraction/StageProgress.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr qint64 StageProgressIntervalMs = 100;
}

// The report is held by reference and must outlive this object.
StageProgress::StageProgress(const ExtractionReport &report)
    : m_report(report)
{
    m_sinceReport.start();
}

void StageProgress::mark(const QString &stage, int percent)
{
    m_stage = stage;
    m_stageStart = percent;
    m_percent = percent;
    m_sinceReport.restart();
    m_report.progress(stage, percent);
}

void StageProgress::within(int endPercent, double done)
{
    // Negated so that NaN is turned away too.
    if (!(done >= 0.0))
        return;
    // The next mark is the stage's end; within it the count stops short.
    const int percent = std::min(
        endPercent - 1,
        m_stageStart + int(std::floor(std::min(done, 1.0) * double(endPercent - m_stageStart))));
    // From a mark at 20 towards 60, done 0.5 gives 40 and 1.0 gives 59.
    if (percent <= m_percent || m_sinceReport.elapsed() < StageProgressIntervalMs)
        return;
    m_percent = percent;
    m_sinceReport.restart();
    m_report.progress(m_stage, percent);
}
