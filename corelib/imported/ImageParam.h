#pragma once

// Processing settings of an image shape. The shape uses the adjustment,
// mode, border and transparency fields; tiles, layers and steps are carried
// for the mark-data generator.
struct s_imageParam
{
    bool bReversal = false;
    int brightness = 0;
    double constrast = 1.0;
    int grayMin = 0;
    int grayMax = 255;
    int imgMode = 1; // 0 grey, 1 Atkinson, 2 black and white, 3 Floyd-Steinberg, 4 Stucki, 5 Jarvis-Judice-Ninke
    bool BPARTION = false;
    double PARTION_SIZE = 500.0;
    bool BLAMINATION = false;
    int LAMINATION_SIZE = 256;
    bool BORDER = false;
    double BORDER_SIZE = 100.0; // pixels, truncated
    bool BORER_TYPE = false;    // false a rectangular frame, true a disc
    int STEP_DEEP = 0;
    int STEP_ANGLE = 0;
    int LAMINATION_TIMES = 1;
    bool bKeepTransparency = true;
};
