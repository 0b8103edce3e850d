#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVariantMap>
#include <QVector3D>

// The numbers of the relief page's mark and frame preview: the snapshot's
// pixel size, its black margins, the frame the red pointer traces, the
// layering step in lift pulses and the file a USB "VK-A" board gets.
class ReliefRunRules
{
public:
    // Both the snapshot and the scene use 50 units per millimetre.
    static constexpr double unitsPerMm = 50.0;

    // Pixel size of the relief snapshot of a model of `unitSize` at `scale`,
    // seen along the tool bar's direction; fractions dropped.
    static QSize snapshotPixels(const QVector3D &unitSize, double scale, int direction);

    // Paints the image at `path` on a black canvas larger by `horizontal`
    // pixels left and right and `vertical` above and below, and saves it
    // back in the format of its suffix. Margins of 0 leave the file alone.
    // False when the file cannot be read, the canvas cannot be made or the
    // result cannot be saved; the file is then unchanged.
    // error, when given, receives the file and the reason of a failed write.
    static bool addBorderToImage(const QString &path, double horizontal, double vertical, QString *error = nullptr);

    // The rectangle, in scene units, the frame preview traces around the
    // relief a mark would make, margins on both sides included. `offsets`
    // are the tool bar's model offsets (x, y, z).
    static QRectF previewFrame(int direction, const QVector3D &unitSize, const QList<int> &offsets, double scale,
                               double topBottomMm, double leftRightMm);

    // The layering step of `stepText` millimetres in lift pulses, the
    // nearest whole one ("$M201" lead in mm per turn, "$M207" pulses per
    // turn). Text, a
    // negative step, a missing pulse count or a lead of 0 (which would
    // divide by zero) give 0.
    static int stepDepthPulses(const QString &stepText, const QVariantMap &deviceParams);

    // What a "VK-A" board gets over USB: with continuous marking the body
    // repeated `markCount` times and the closing word once, else the data
    // as generated.
    static QByteArray serialVkAData(const QByteArray &markData, bool continuousMarking, int markCount);
};
