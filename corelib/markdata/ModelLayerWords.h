#pragma once

#include "BitmapWords.h"
#include "MarkWordBuffer.h"
#include "MarkItemView.h"

#include <QJsonArray>
#include <QList>
#include <QPointF>

class DataGeneration;

// Mark words of a 3D-contour item engraved inside a transparent block:
// every contour point one dot, the layers from the last slice to the
// first with a Z step between two layers and one step back at the end.
class ModelLayerWords
{
public:
    // Range, width, mirrors and order; the scale set, mode and rotary axis
    // are filled in per item.
    using Mapping = BitmapWords::Scan;

    ModelLayerWords(DataGeneration &gen, const MarkItemView &item, MarkWordBuffer &words, QJsonArray &segments,
                    const Mapping &mapping);

    // False (nothing written) when the item's per-layer values do not cover
    // its layers; errorString() then says why.
    bool run(QPointF &working, double &estimatedTime);
    QString errorString() const { return m_error; }
    // Some dot written lies where no point word reaches.
    bool beyondWords() const { return m_beyondWords; }

    // Z steps before the layers after the first, in marking order, and the
    // step back, which is their sum. The slice marked after k steps is its
    // own depth from the last slice, which is marked first: the sum of the
    // values of the gaps between the two. With per-layer values the steps
    // carry the rounding: they add up to the total depth rounded once.
    // False, with no steps and the reason in `error`, when the values cannot
    // cover the layers, one is not a number or the travel exceeds a step
    // word.
    static bool layerSteps(const Mark3DData &model, QList<quint32> &steps, quint32 &back, QString *error = nullptr);

private:
    DataGeneration &m_gen;
    const MarkItemView &m_item;
    MarkWordBuffer &m_words;
    QJsonArray &m_segments;
    Mapping m_mapping;
    QString m_error;
    bool m_beyondWords = false;
};
