#pragma once

#include "geometry/ScanEdge.h"

#include <QList>
#include <QMap>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>

#include <vector>

class GenerationFeedback;

// Polygon fill engine: hatch lines clipped to polygons (even-odd rule),
// concentric offset rings, the 2D-code hatch and the merged outlines of
// barcode bars and 2D-code modules.
//
// A hatch is a flat list of points; points 2k and 2k+1 are the start and the
// end of one marked line, joins included. An engine is built for one
// operation and is not shared between threads.
//
// Long fills poll a feedback between scan lines and rings and stop once it
// is cancelled or failed, leaving their output empty. A fill that would need
// more scan lines or ring segments than segmentLimit(), or whose coordinates
// the clipping library cannot take, fails the feedback with the reason
// (without a feedback the reason is logged) and delivers nothing.
class FillPolygonDry
{
public:
    FillPolygonDry();
    explicit FillPolygonDry(double indent);
    ~FillPolygonDry();

    static constexpr qint64 DefaultSegmentLimit = 20000000;
    // Scan lines or ring segments one fill may need; process-wide, set from
    // the generation settings.
    static qint64 segmentLimit();
    static void setSegmentLimit(qint64 limit);

    void setFeedback(GenerationFeedback *feedback) { m_feedback = feedback; }

    // Where listScanLineGetPoints lays its lines.
    enum class LinePlacement {
        // One line distance apart from the band start, each line running
        // from outline to outline.
        BandGrid,
        // For barcode bars and 2D-code modules: the band is cut at every
        // edge that runs along the lines, each cut spread with lines half a
        // line distance inside both of its edges and no more than a line
        // distance apart (one line through the middle of a cut narrower
        // than that), and every line ends half a line distance inside the
        // outline. Burnt as wide as the line distance, the hatch then
        // covers each bar and module as drawn, whatever the outline's
        // position against a grid. shiftStart is not read: no line lies on
        // the outline.
        CentredInCells,
    };
    void setLinePlacement(LinePlacement placement) { m_placement = placement; }

    // Hatch of the marking shapes, methods 0 to 4 (see the .cpp). The
    // polygons are treated as closed. When the indent is at least 0.005 the
    // polygons are first shrunk by it and indentOutlines receives the result;
    // otherwise indentOutlines is left alone. No hatch for lineDistance <= 0.
    void listScanLineGetPoints(QList<QPolygonF> polygons, QList<QPointF> &points,
                               QList<QPolygonF> &indentOutlines, float lineDistance, int angle,
                               int method, bool shiftStart);

    // Threads the scan-line hatch may use; 0 (the default) is one per
    // core.
    void setThreadCount(int threads) { m_threads = threads; }

    // Row scan of image hatching; spare is not read; alternate != 0 reverses
    // every second row that met the polygons.
    void scanLineRows(QList<QPolygonF> polygons, QList<QPointF> &points, float lineDistance,
                      int angle, qint32 spare, qint32 alternate);

    // Hatch points of the scan line at y with the given index, polygons
    // already in the hatch frame. The angle is not used.
    QList<QPointF> scanLineIntersections(double y, const QList<QPolygonF> &polygons, int angle,
                                         int method, int index) const;

    static void rotatePointDegrees(double x, double y, double angle, double &outX, double &outY);
    static void getYRange(const QList<QPointF> &points, float &maxY, float &minY);

    // Hatch of 2D-code polygons; each polygon is expected closed (last point
    // repeating the first). No hatch for lineDistance <= 0.
    void hatchPolygons(QList<QPolygonF> polygons, QList<QPointF> &points, float lineDistance,
                       int angle, int method, bool shiftStart);

    // Boundary of a union of axis-parallel rectangles as closed rectilinear
    // polygons. Malformed corner sets give no outline at all.
    static void barsToOutline(QList<QPolygonF> bars, QPainterPath &path);
    static void modulesToOutline(QList<QPointF> corners, QList<QPainterPath> &paths,
                                 bool ascending);
    static void moduleGridToOutline(QList<QPointF> corners, QPainterPath &path);

    // Fill setting angle as the engine takes it: truncated toward zero.
    static int truncateAngle(double angle);

    // One scan-line fill setting of a marking shape: an engine indented by
    // indent hatches the polygons at the truncated angle, its lines laid as
    // placement says. points and indentOutlines are replaced;
    // indentOutlines stays empty when the indent is not applied.
    static void scanFill(const QList<QPolygonF> &polygons, float lineDistance, double angle, int method, double indent,
                         bool shiftStart, QList<QPointF> &points, QList<QPolygonF> &indentOutlines,
                         GenerationFeedback *feedback = nullptr, LinePlacement placement = LinePlacement::BandGrid);

    // Concentric rings of a ring-fill setting, each offset from the
    // outline (whole scene units) by a multiple of ringDistance, at most
    // maxRings of them, widest first, each closed. Returns false and leaves
    // rings alone when ringDistance is not greater than zero: no ring fill
    // is made then. Also false, rings left alone, when the fill stopped.
    static bool ringFill(const QList<QPolygonF> &polygons, float ringDistance, int maxRings,
                         QList<QPolygonF> &rings, GenerationFeedback *feedback = nullptr);

private:
    static bool offsetRings(const QList<QPolygonF> &polygons, float ringDistance, int maxRings,
                            QList<QPolygonF> &rings, const GenerationFeedback *feedback);
    QList<QPolygonF> rotateIntoFrame(const QList<QPolygonF> &polygons, int angle,
                                     float &bandStart, float &bandEnd);
    // The lines of LinePlacement::CentredInCells, ascending, for polygons in
    // the hatch frame; false when the fill stopped or was refused.
    bool cellLines(const QList<QPolygonF> &polygons, double lineDistance, std::vector<double> &lines) const;

    ScanEdge m_edge;
    qint32 m_pointCount = 0;
    QMap<float, QList<ScanEdge>> m_rows;
    double m_indent = 0.0;
    GenerationFeedback *m_feedback = nullptr;
    int m_threads = 0;
    LinePlacement m_placement = LinePlacement::BandGrid;
};
