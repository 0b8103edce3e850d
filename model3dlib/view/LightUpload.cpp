/*
 * Turns the model file's lights into shader records. The records stop at MaxLights while count
 * keeps the full number: twelve lights give a count of 12 and ten records, so a loop over the
 * records must go by the list's size.
 */
#include "view/LightUpload.h"

#include <cmath>

float LightUpload::coneCosine(float degrees)
{
    // Converts to radians first; 60 degrees give about 0.5. A wider cone has the smaller cosine,
    // so comparisons of angles turn round.
    return std::cos(degrees * 0.017453292f);
}

LightUpload LightUpload::from(const QList<Light> &lights)
{
    LightUpload upload;
    upload.count = int(lights.size());
    const qsizetype uploaded = qMin<qsizetype>(lights.size(), MaxLights);
    for (qsizetype i = 0; i < uploaded; ++i) {
        const Light &light = lights[i];
        Record record;
        record.type = light.type;
        record.color = light.color;
        record.position = light.position;
        record.direction = light.direction;
        record.constant = light.constant;
        record.linear = light.linear;
        record.quadratic = light.quadratic;
        record.cutOff = coneCosine(light.cutOff);
        record.outerCutOff = coneCosine(light.outerCutOff);
        upload.records.append(record);
    }
    return upload;
}
