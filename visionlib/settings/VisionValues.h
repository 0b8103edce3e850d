#pragma once

// Values the whole vision library shares: the field-lens size and the
// camera scales of the current correction. One instance per process; they
// are read and written on the user-interface thread (the matching worker
// only reads RedMesure_Scale).
extern int SceneSize;            // field-lens size, mm
extern double Redcorrect_scale;  // red set, millimetres per pixel in x
extern double Redcorrect_scaleY; // red set, millimetres per pixel in y
extern double Bluecorrect_scale; // blue set, millimetres per pixel
extern double RedMesure_Scale;   // red set, pixels per millimetre
extern double BlueMesure_Scale;  // blue set, pixels per millimetre
extern int ImageWidth;           // calibration image size, pixels
extern int ImageHeight;

namespace VisionValues {
// Back to the start-up values (110 mm, scales 0, 5000 x 5000 pixels);
// tests call it so that one case's correction does not leak into the next.
void reset();
} // namespace VisionValues
