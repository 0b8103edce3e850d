#pragma once

#include "NumberRule.h"
#include "camera/CameraControl.h"

#include <QCoreApplication>

// What the camera panel's exposure, gain and frame-rate fields take: the
// range, step and unit the open camera's driver reports, in the driver's
// own units (exposure in 100 µs steps, gain in the driver's steps, whole
// frames per second), and how the driver's answer to a set is named.
class CameraFieldRules
{
    Q_DECLARE_TR_FUNCTIONS(CameraFieldRules)
public:
    // property: cv::CAP_PROP_EXPOSURE, CAP_PROP_GAIN or CAP_PROP_FPS.
    static QString caption(int property);
    static QString unit(int property);
    // The field's rule over the driver's range; whole numbers where the
    // step is whole, as V4L2's integer controls are, except the frame rate,
    // which the driver may hold as a fraction.
    static NumberRule rule(int property, const CameraControl &control);
    // The refusal of a value between two of the driver's steps (which the
    // driver would round), empty when it lies on one.
    static QString stepRefusal(const NumberRule &rule, const CameraControl &control, double value,
                               const QLocale &locale = QLocale());
    // The driver's answer to a set, empty when it holds what was asked:
    // refused, or held as another value (read back).
    static QString answerRefusal(const NumberRule &rule, double asked, double held, bool accepted,
                                 const QLocale &locale = QLocale());
    // The refusal of an exposure given as log2 of seconds (the calibration
    // wizard's and the device page's steps) whose driver units lie outside
    // the driver's range.
    static QString exposureRefusal(double log2Seconds, double units, const CameraControl &control,
                                   const QLocale &locale = QLocale());
    // The refusal of an exposure (log2 of seconds, as the settings file
    // holds it or as it was asked) that is none of the camera's steps:
    // field, value and the steps; the camera keeps its exposure. stored:
    // the value is the settings file's.
    static QString exposureStepRefusal(const QString &value, bool stored, const QLocale &locale = QLocale());
    // The slider's position of a value (steps from the minimum) and back.
    static int position(const CameraControl &control, double value);
    static double valueAt(const CameraControl &control, int position);
};
