#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariantMap>

// What the relief page's layering fields ask of the machine, checked before
// a mark: the passes per layer, the fill-angle step, and the step depth with
// the lift's whole descent over the layer steps against the travel the
// controller reports. A value the generator or the lift cannot take is
// refused, never clamped or read as 0.
class ReliefLayerChecks
{
    Q_DECLARE_TR_FUNCTIONS(Relief3D)
public:
    // Each pass repeats a layer's words: the job grows with them.
    static constexpr int minimumPasses = 1;
    static constexpr int maximumPasses = 100;
    static constexpr double maximumStepAngle = 360.0;
    // The lift's travel when the controller reports no coordinate limits:
    // deeper than any relief a galvo head keeps in focus.
    static constexpr double assumedTravelMm = 100.0;

    struct Travel
    {
        double mm = assumedTravelMm;
        bool reported = false; // from "$M211" - "$M210"
    };
    // The lift's travel from its minimum and maximum coordinates ("$M210",
    // "$M211", mm) when both are numbers and the maximum lies above.
    static Travel travel(const QVariantMap &deviceParams);
    // Millimetres the lift moves a pulse: the lead ("$M201", mm a turn) over
    // the pulses a turn ("$M207"); 0 while either is unknown or not above 0.
    static double millimetresPerPulse(const QVariantMap &deviceParams);
    // The step depth field's refusal of a depth the lift's pulses cannot
    // reach exactly; empty when they can or the pulse size is unknown.
    static QString stepOffPulses(const QString &caption, double step, const QVariantMap &deviceParams);

    // How often the lift drops over a layered engraving: before every
    // layer but the first, and again for each pass of a layer (each pass
    // repeats the layer's words, its drop among them).
    static qint64 layerDrops(int layers, int passes);

    // A layered engraving of the image page as it would descend: the layer
    // count chosen, the step in mm and the passes of each layer, with the
    // captions the operator knows them by, and the layers the picture
    // really makes of that count (its grey range may not divide evenly).
    struct Descent
    {
        QString layersCaption;
        int layers = 0;
        QString stepCaption;
        double step = 0;
        QString passesCaption;
        int passes = 1;
        int madeLayers = 0;
    };
    // The refusal of a descent deeper than the lift's travel (travel()) over
    // the layers the picture makes, naming the layer count (and the layers
    // made where they differ), the step, the passes and the travel; empty
    // when the lift can go that deep.
    static QString descentRefusal(const Descent &descent, const QVariantMap &deviceParams);

    struct Fields
    {
        QString stepCaption;
        QString step; // mm the lift descends between layers
        QString passesCaption;
        QString passes; // per layer, fractions dropped
        QString angleCaption;
        QString angle;  // degrees added from one layer to the next
        int layers = 0; // the layer count chosen
    };
    // The first refusal in the order of the form, empty when the values can
    // be marked. A step needs the lead and pulse count ("$M201", "$M207")
    // to become lift pulses, and must land on a whole one; the descent is
    // the step over every gap between layers, each pass of a layer stepping
    // again.
    static QString refusal(const Fields &fields, const QVariantMap &deviceParams);
};
