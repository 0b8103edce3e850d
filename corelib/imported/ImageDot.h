#pragma once

#include <QList>

// One dot of a dithered image, placed in pixels of the image before it was
// scaled to the marking resolution.
struct ImageDot
{
    double x = 0.0;
    double y = 0.0;
    float value = 0.0f; // 0 dark, 255 light
};

// The dots of one dithering, row by row, with the factors that map dithered
// pixels back to unscaled ones.
struct ImageDotData
{
    QList<QList<ImageDot>> rows;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};
