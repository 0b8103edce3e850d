#pragma once

#include "BitmapWords.h"
#include "MarkWordBuffer.h"
#include "ReliefTask.h"

#include <QImage>
#include <QJsonArray>
#include <QList>

class DataGeneration;
class ProgressThrottle;

// A grey image engraved as a relief: its grey range cut into layers, each
// layer the hatched mask of the pixels at least as dark as its level,
// computed in parallel and joined in layer order with Z steps between.
// The layer table belongs to one relief, so reliefs never share results.
class ReliefLayers
{
public:
    ReliefLayers(DataGeneration &gen, const MarkItemView &item, const QImage &grey, const BitmapWords::Scan &scan,
                 int maxGrey, int minGrey);

    // Writes nothing, and fails the run, when the item's Z steps do not fit
    // a step word (zTravelRefusal).
    void run(MarkWordBuffer &words, QJsonArray &segments, double &estimatedTime, ProgressThrottle &progress);
    // Some point of a layer lies where no point word reaches.
    bool beyondWords() const { return m_beyondWords; }
    // Why a relief of this many layers cannot go out: its step depth is
    // negative, or the way back exceeds a step word. Empty when it can.
    static QString zTravelRefusal(const MarkItemView &item, int layers);

    // Grey levels per layer for the wanted number of layers.
    static int levelInterval(int maxGrey, int layers);
    // The distance of the hatch lines in pixels of the grey image at the
    // item's dots per inch, fractions kept.
    static double hatchPitch(double dpi);
    // Start levels of the layers, in marking order.
    static QList<int> startLevels(int maxGrey, int minGrey, int layers);
    // The layers a relief of a processed image makes when `layers` are
    // wanted: one a start level of its grey range, which may be one or two
    // more than wanted where the range does not divide evenly, fewer for a
    // picture of few greys, none for a single grey.
    static int layerCount(const QImage &processed, int layers);
    // One layer's words (on a pool thread).
    static ReliefLayerResult reliefLayerWords(const ReliefTask &task);

private:
    DataGeneration &m_gen;
    const MarkItemView &m_item;
    const QImage &m_grey;
    BitmapWords::Scan m_scan;
    int m_maxGrey;
    int m_minGrey;
    bool m_beyondWords = false;
};
