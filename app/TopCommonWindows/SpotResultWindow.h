#pragma once

#include <QDialog>
#include <QImage>
#include <QSize>

// Shows one focusing measurement to the operator: the frame with the two
// spots marked and their distance in pixels. The focusing waits until the
// operator closes it.
class SpotResultWindow : public QDialog
{
    Q_OBJECT
public:
    SpotResultWindow(const QImage &annotated, double distance, QWidget *parent = nullptr);

    // Share of the screen the picture may take in each direction.
    static constexpr double screenShare = 0.7;
    // The picture's size on a screen of the given size: unchanged when it
    // fits into the screen share, else shrunk with its aspect kept.
    static QSize fittedSize(const QSize &image, const QSize &screen);
    static QString distanceText(double distance);
};
