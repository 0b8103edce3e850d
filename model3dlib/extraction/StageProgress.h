#pragma once

#include "extraction/ExtractionReport.h"

#include <QElapsedTimer>
#include <QString>

// Progress of one extraction between its fixed stage marks: the marks are
// always reported, and within a stage its share done moves the percentage
// on, at most ten times a second, so a long stage still shows it works.
class StageProgress
{
public:
    explicit StageProgress(const ExtractionReport &report);

    // Reports a stage mark at once.
    void mark(const QString &stage, int percent);
    // Within the stage begun at the last mark and ending at `endPercent`,
    // `done` (0 to 1) of its work is over.
    void within(int endPercent, double done);

private:
    const ExtractionReport &m_report;
    QElapsedTimer m_sinceReport;
    QString m_stage;
    int m_stageStart = 0;
    int m_percent = -1;
};
