/*
 * Defines the shared variables with their start-up values; reset repeats the same figures, so a
 * changed default has to be changed in both places.
 */
#include "settings/VisionValues.h"

int SceneSize = 110;
double Redcorrect_scale = 0.0;
double Redcorrect_scaleY = 0.0;
double Bluecorrect_scale = 0.0;
double RedMesure_Scale = 0.0;
double BlueMesure_Scale = 0.0;
int ImageWidth = 5000;
int ImageHeight = 5000;

void VisionValues::reset()
{
    SceneSize = 110;
    Redcorrect_scale = 0.0;
    Redcorrect_scaleY = 0.0;
    Bluecorrect_scale = 0.0;
    RedMesure_Scale = 0.0;
    BlueMesure_Scale = 0.0;
    ImageWidth = 5000;
    ImageHeight = 5000;
}
