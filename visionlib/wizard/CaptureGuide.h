#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QPoint>

// The small pictures that show the operator where to lay the board in the
// camera field for each of the twelve calibration views.
class CaptureGuide
{
    Q_DECLARE_TR_FUNCTIONS(CaptureGuide)

public:
    struct Placement
    {
        QPoint at;   // where the board's pivot sits, in picture pixels
        int angle;   // degrees, clockwise on the picture
    };

    static constexpr int PictureSize = 200;

    // Placement for image index + 1; indices past the twelfth get the
    // neutral place at the top left.
    static Placement placement(int index);
    // 200 x 200 picture: the camera field, the board, the caption "第n张".
    static QImage picture(int index);
};
