#pragma once

#include <QString>

// The bound on a single fill: "MaxSegmentsPerItem" in group "fill" of
// "generation.ini" in the configuration folder, the scan lines or ring
// segments one fill setting of one item may need (20 million when absent
// or not a positive number). A fill beyond it is refused rather than left
// running for hours or exhausting memory.
class FillLimitSettings
{
public:
    static QString fileName() { return QStringLiteral("generation.ini"); }
    static qint64 maxSegmentsPerItem();
    // Hands the value to the fill engine.
    static void apply();
};
