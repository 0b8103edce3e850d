#pragma once

#include "GalvoMapping.h"
#include "MarkItemView.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointF>
#include <QPolygonF>

#include <initializer_list>

class DataGeneration;

// One pointer-light preview: the outline of every item, or the frame
// around the job traced ten times (in rotary modes with an arrow showing
// the turning direction). With a segment array it writes the project
// preview form, whose segments the header describes.
class PreviewRun
{
public:
    PreviewRun(DataGeneration &gen, QJsonArray *segments);

    QList<quint64> generate(const QList<MarkItemView> &items, bool frameOnly);

    // Output channel and power value of the pointer for a "$FRTY" type.
    static int channelFor(int frty);
    static double powerValueFor(int frty, double freqKHz, double powerPercent);
    // Mark speed operand of the pointer speed in mm/s.
    static quint64 pointerSpeedOperand(double speed, int workArea);
    // Exchange sort by smallest x (order 1) or largest x (order 2); other
    // orders keep the units as they are.
    static QList<int> unitOrder(const QList<QList<QPolygonF>> &units, int order);

private:
    void parameterWords(std::initializer_list<int> order);
    void outline(const QList<MarkItemView> &items);
    void frame(const QList<MarkItemView> &items);
    QList<QList<QPolygonF>> outlineUnits(const MarkItemView &item) const;
    static QList<QPolygonF> imageOutline(const MarkItemView &item);
    // Notes a point no point word holds (m_beyondWords).
    QPointF map(const QPointF &p, const QPointF &itemPos);
    GalvoMapping::Options mapping() const;
    // Fails the run with the reason and drops the words written.
    void refuse(const QString &reason);
    void emitPoint(const QPointF &g, int j, double jumpValue);
    void closing();
    QJsonObject openSegment(double times) const;
    void closeSegment(QJsonObject &segment);

    DataGeneration &m_gen;
    QJsonArray *m_segments;
    QList<quint64> m_words;
    QPointF m_last{32767.5, 32767.5}; // last emitted point
    QPointF m_visited{32767.5, 32767.5};
    bool m_mirrorX = false;
    bool m_mirrorY = false;
    int m_channel = 0;
    double m_value = 0.0;
    double m_freq = 0.0;
    double m_pointerSpeed = 0.0;
    double m_axisSpeed = 30.0;
    int m_ltoR = 0;
    bool m_beyondWords = false; // of the item being traced
};
