#pragma once

// The matching parameters the camera window holds and a model file stores
// under the same names. Scores and ratios are fractions (0.85 is 85 %).
struct MatchParams
{
    int MatchMethod = 0;   // 0 pyramid NCC, 1 edge features
    int MatchNumber = 20;
    double MatchScore = 0.85;
    double IOUThreshold = 0.2;
    double maxDefectRatio = 0.05;
    int Channel = 0;       // used when GraySymbol is off
    int ThresholdValue = 128;
    bool GraySymbol = true;

    bool operator==(const MatchParams &other) const
    {
        return MatchMethod == other.MatchMethod && MatchNumber == other.MatchNumber
               && MatchScore == other.MatchScore && IOUThreshold == other.IOUThreshold
               && maxDefectRatio == other.maxDefectRatio && Channel == other.Channel
               && ThresholdValue == other.ThresholdValue && GraySymbol == other.GraySymbol;
    }
    bool operator!=(const MatchParams &other) const { return !(*this == other); }
};
