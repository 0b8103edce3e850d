#pragma once

#include <QSizeF>
#include <QString>
#include <QVector3D>

#include <optional>

// How the relief page sizes its source: which model sides make the relief's
// width and height in each view, the crystal frame around the scaled model,
// and the scale a typed size asks for. Directions are the view tool bar's
// axis groups: 1 front/back, 2 left/right, 3 top/bottom.
class ReliefSizing
{
public:
    enum class SourceKind { Model, Image, Unsupported };

    // By the file suffix, compared in lower case.
    static SourceKind sourceKind(const QString &suffix);

    // Width and height of the relief for a model of the given size:
    // (X, Z) front/back, (Z, Y) left/right, (X, Y) otherwise.
    static QSizeF reliefArea(const QVector3D &size, int direction);

    // The frame around the model at scale s: each margin is added once, along
    // the side that is the relief's width (leftRight) or height (topBottom).
    static QVector3D crystalFrame(const QVector3D &unitSize, double scale, int direction, double topBottom,
                                  double leftRight);

    // The uniform scale that gives a typed relief width (or height) in the
    // given view; 1 for a direction that names no view; nothing when the
    // model has no extent along that side.
    static std::optional<double> scaleForTypedSize(const QVector3D &unitSize, int direction, bool width,
                                                   double typed);

    // A typed width or height the page acts on: a finite number above
    // 0.02 mm; an image size is first rounded to hundredths.
    static std::optional<double> acceptedSize(const QString &text, bool image);

    // Sizes as the width and height fields show them (6 significant digits).
    static QString sizeText(double value);

    static double roundToHundredths(double value);
};
