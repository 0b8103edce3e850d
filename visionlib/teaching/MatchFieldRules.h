#pragma once

#include "NumberRule.h"

#include <QCoreApplication>

// What the camera window's matching fields take, as the operator types
// them; the window keeps ratios as fractions, the fields show percent.
// The template-model file's reader holds the same bounds for the ratios.
class MatchFieldRules
{
    Q_DECLARE_TR_FUNCTIONS(MatchFieldRules)
public:
    // Most matches reported for one image: 0 would report none.
    static NumberRule matchNumber();
    // Lowest accepted score, percent.
    static NumberRule matchScore();
    // Overlap above which two matches count as one, percent.
    static NumberRule iouThreshold();
    // Share of differing pixels still taken as the template, percent.
    static NumberRule defectRatio();
};
