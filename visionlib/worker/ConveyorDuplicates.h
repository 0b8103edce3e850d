#pragma once

#include "matcher/Pattern_Matching/MatchResult.h"

#include <vector>

// Parts found again after one conveyor step are not new: each part of the
// previous processed frame is expected one step further along image x (y
// unshifted), and a match within the margin of such a place is a duplicate.
struct ConveyorDuplicates
{
    std::vector<template_matching::MatchResult> kept;
    std::vector<int> duplicateIndices;   // positions in the frame's match list

    // stepPx and marginPx in pixels of the corrected frame; moveLeft: parts
    // travel towards smaller x. A distance equal to the margin is a duplicate;
    // each match is compared with the first fitting previous part only.
    static ConveyorDuplicates remove(const std::vector<template_matching::MatchResult> &current,
                                     const std::vector<template_matching::MatchResult> &previous, double stepPx,
                                     double marginPx, bool moveLeft);
};
