#pragma once

#include "DataGeneration.h"
#include "MarkItemView.h"
#include "MarkWordBuffer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

// State of one mark-data run: the words, the open segments, the pen and the
// layer in force. DataGeneration::genMarkWords feeds it the items in order.
class MarkRun
{
public:
    enum ShapeIds { TextId = 9, QrCodeId = 10, BarcodeId = 11, ImageId = 12, DelayId = 15, Model3DId = 19 };

    struct FillPolyline
    {
        int firstIndex;
        QPolygonF points;
    };

    // The words go behind a gap of headerSpace bytes, for the header block.
    MarkRun(DataGeneration &gen, QJsonArray &segments, qsizetype headerSpace = 0);

    // Reserves the output ahead from the item sizes, so long jobs are not
    // grown word by word.
    void reserveFor(const QList<MarkItemView> &items);
    void writeItem(MarkItemView &item);
    void finish();
    MarkWordBuffer takeWords() { return std::move(m_words); }
    // Whether the words written so far mark anything: a stroke of the laser
    // (a marked move, or a dot of a 3D layer) or the wait of a delay item.
    // A job of jumps and settings alone would run with nothing burnt.
    bool leavesMark() const;

    // Whether writeItem can leave a stroke (or, for a delay item, its wait)
    // for the item, judged from the item before it is written: a fill line
    // or an outline that is marked, of two points at least. Images and 3D
    // models count: what they mark is known only once they are processed.
    static bool mayLeaveMark(const MarkItemView &item);

    // Joins consecutive hatch lines that share an end point into polylines,
    // as a run walks them.
    static QList<FillPolyline> joinFillPolylines(const QPolygonF &fillPoints);
    // Layer key for a polyline starting at fill-point index; empty when the
    // map names none.
    static QString layerForIndex(const QMap<int, QString> &layers, int index);
    // Conveyor order ("LtoR" 1 lowest x first, 2 highest x first).
    static QList<int> conveyorOrder(const QList<QPolygonF> &polygons, int order);
    static QList<int> conveyorOrderCharacters(const QList<QList<QPolygonF>> &characters, int order);

    const MarkWordBuffer &words() const { return m_words; }
    QPointF currentPoint() const { return m_current; }
    QPointF previousPoint() const { return m_previous; }

private:
    // Fails the run with the reason; nothing of the job is delivered.
    void refuse(const QString &reason);
    // Refuses the item when a point of it lies where no point word reaches.
    void refuseBeyondWords(const MarkItemView &item);
    void itemHeaderWords(const MarkItemView &item);
    void delayWords(const MarkItemView &item);
    void laserWords(MarkItemView &item, double speed, double power, double freq, double pulse);
    void applyPowerRule(MarkItemView &item, double power, double freq);
    void itemParams(MarkItemView &item);
    void switchLayer(MarkItemView &item, const QMap<int, QString> &layers, int firstIndex);
    void fillPolylines(MarkItemView &item, const QPolygonF &fillPoints, const QMap<int, QString> &layers);
    void contour(const MarkItemView &item, const QPointF *points, qsizetype count);
    void contour(const MarkItemView &item, const QPolygonF &polyline);
    bool generalPath(MarkItemView &item);
    void characterPath(MarkItemView &item);
    static bool outlineMarked(const MarkItemView &item);
    QList<int> outlineOrder(const MarkItemView &item) const;

    QJsonObject openSegment(double times) const;
    void closeSegment(QJsonObject &segment);
    void imageOrModelWords(MarkItemView &item);
    bool geometryOpen() const;
    void closeGeometryAtItemStart();
    void closeGeometryAtItemEnd(double repeat);
    void closeGeometryAtRunEnd();
    void closingJump();

    DataGeneration &m_gen;
    QJsonArray &m_segments;
    MarkWordBuffer m_words;
    // The current item's, made at its first contour.
    std::optional<DataGeneration::ContourSetup> m_contourSetup;
    QPointF m_current{0.0, 0.0};
    QPointF m_previous{32767.5, 32767.5};
    QJsonObject m_geometry;
    double m_segmentTime = 0.0;
    double m_previousRepeat = 1.0;
    quint32 m_lastCornerDelay = 0;
    QString m_currentLayer = QStringLiteral("0");
    int m_itemNumber = 0; // items written so far
    bool m_waited = false; // a delay item wrote its wait
};
