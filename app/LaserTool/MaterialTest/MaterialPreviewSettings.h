#pragma once

#include <QString>

// Everything the preview window needs to lay out one test matrix, as the
// matrix page reads it from its fields and the cutting settings editor.
// Lengths in millimetres; offsets positive to the right and downwards.
struct MaterialPreviewSettings
{
    int rows = 10;
    int columns = 10;
    double cellWidth = 5;
    double cellHeight = 5;
    double offsetX = 0;
    double offsetY = 0;
    double gap = 1.5;
    double cellRadius = 0;
    double textRadius = 0; // carried for the text target; the window draws no rounded text
    double borderRadius = 0;
    QString vTitle;
    double vMin = 0;
    double vMax = 0;
    QString hTitle;
    double hMin = 0;
    double hMax = 0;
    int passes = 1;
    double speed = 1000;
    double power = 25;
    double frequency = 30;
    double pulse = 200;
    QString headline;
    bool showText = false;
    bool showEdge = false;
    bool fillCells = false;
    bool fillText = false;
};
