#pragma once

#include "stl3D/ZMotorParams.h"

#include <QList>

// What the engraving run derives from a stack of layers before it builds the
// slice item: the lift's pulses between layers and the time its moves take.
struct SlicePlan
{
    QList<double> pulses;       // Z pulses for each gap, not rounded
    double riseTime = 0.0;      // the lift's steps between layers, summed
    double fallTime = 0.0;      // one move back over the whole depth
    double totalDistance = 0.0; // gaps scaled as the model is
    int stepDepth = 0;          // layer thickness in pulses; only reported
    int failedMoves = 0;        // moves computeMoveTime refused; they add no time

    double estimatedTime() const { return riseTime + fallTime; }
};

class SliceMotion
{
public:
    // The time of one axis move over `distance` that starts at `startSpeed`,
    // speeds up to at most `maxSpeed` and slows down at `deceleration` at the
    // end. Bad input writes its reason to standard output and gives -1.
    static double computeMoveTime(double startSpeed, double maxSpeed, double acceleration, double deceleration,
                                  double distance);

    // `motor` must hold its fall-backs already. `stride` is the layer
    // thickness and `spaces` the gaps between layers, in millimetres before
    // `scale`; the pulses follow the unscaled gaps, the way back the scaled depth.
    static SlicePlan plan(const ZMotorParams &motor, float stride, const QList<float> &spaces, double scale);
};
