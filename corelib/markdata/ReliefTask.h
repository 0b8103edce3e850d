#pragma once

#include <QList>
#include <QMutex>

#include <array>

class DataGeneration;
class QImage;
struct MarkItemView;
namespace cv {
class Mat;
}

// Inputs of one relief layer; everything behind the pointers is shared by
// all layers of the item and only read.
struct ReliefTask
{
    int interval = 1;   // grey levels per layer
    int maxGrey = 255;  // brightest grey of the image
    int startLevel = 1; // this layer marks grey <= maxGrey - startLevel
    double pixelStep = 1.0; // hatch pitch in pixels of the grey image
    int bidirectional = 0;
    double galvoRange = 65535.0;
    double fieldWidth = 100.0;
    bool keepOrder = true;
    bool mirrorX = false;
    bool mirrorY = false;
    double scaleX = 1.0;
    double scaleY = 1.0;
    double offsetX = 0.0;
    double offsetY = 0.0;
    const cv::Mat *greyMatrix = nullptr;
    const QImage *greyImage = nullptr;
    const MarkItemView *item = nullptr;
    const DataGeneration *generation = nullptr;
};

struct ReliefLayerResult
{
    int index = 0;
    double time = 0.0; // seconds
    QList<quint64> words;
    bool beyondWords = false; // a point lies where no point word reaches
};

// Results of the layers of one relief, one slot per layer.
struct ReliefTable
{
    static constexpr int Slots = 256;
    std::array<QList<quint64>, Slots> layers;
    double time = 0.0;
    bool beyondWords = false; // of any layer
    QMutex mutex;
};
