#pragma once

#include "canvas/items/GraphicsRectItem.h"

#include <functional>
#include <memory>

class GenerationFeedback;
struct ShapeFill;
namespace ItemPainting {
struct KeptPicture;
}

// Base of every shape the laser marks: the laser parameters and the geometry
// all marking shapes share. A shape sets its outline (setPath) and bakes it
// through its own transform into the marking polygons; every later edit
// changes mappedCornerPolygon and m_transform and re-derives the rest.
class GraphicsBaseShape : public GraphicsRectItem
{
    Q_OBJECT
public:
    GraphicsBaseShape(QGraphicsItem *parent, const QRect &rect);

    MARK_PARAM baseParam() const override { return markParam; }
    void setBaseParam(const MARK_PARAM &param) override { markParam = param; }
    void setNetCount(int count) { netCount = count; }

    // New outline, recentred on the origin; the shape bakes afterwards.
    void setPath(QPainterPath path);
    virtual void bakeTransform();
    // Rebuilds fillPoints, the layer runs and indentOutlines from the
    // marking polygons and fillParams, in list order. A ring fill replaces
    // the marking polygons by its rings (widest first) and drops the hatch
    // of earlier settings. Call it on freshly baked polygons only: a second
    // call would ring the rings. The first cellPolygons marking polygons
    // are barcode bars or 2D-code modules, whose hatch is laid out over
    // each bar and module; the others get the plain hatch.
    void generateFill(qsizetype cellPolygons = 0);
    // Why the last generateFill left a fill setting out (the first such
    // setting's reason), empty when it made every one: the shape then
    // shows and would mark without that fill.
    QString fillLeftOut() const { return m_fillLeftOut; }
    // What the shape's fill with these settings is made from, as the last
    // generateFill was fed: a fill can then be made elsewhere (on a worker
    // thread) and handed in through useMadeFill before a rebuild.
    ShapeFill fillSource(const QList<fillParam> &settings) const;
    // The same for every generateFill of the shape's last build, in order:
    // a text fills each character apart, a code its bars and its figures.
    QList<ShapeFill> fillSources(const QList<fillParam> &settings) const;
    // While set, generateFill takes one of these fills in place of making
    // its own wherever one was made from exactly what generateFill is fed;
    // otherwise it makes its own as ever. Empty (or null) clears them.
    void useMadeFills(QList<std::shared_ptr<const ShapeFill>> fills);
    void useMadeFill(std::shared_ptr<const ShapeFill> fill);
    // A fill edit's rebuild: the fill made again from what the last build
    // fed it, the outline as baked, then the array; what rebuild gives, at
    // a fraction of its time on a drawing of many outlines. False, with
    // nothing done, where the shape must rebuild whole instead (its build
    // makes more than one fill, or more than its outline and fill).
    virtual bool rebuildFill() { return false; }
    // The file name of the source (picture, drawing) the shape is built
    // from when it could not be read as the shape was opened: the shape then
    // holds nothing of it, shows nothing and marks nothing, but keeps its
    // stored reference for saving. Empty when the source was read, or the
    // shape has none.
    QString lostSource() const { return m_lostSource; }

    // pulseFirst: "PLUSE" before "FREQ", as the vector-file element has it.
    void writeMarkParamXml(QXmlStreamWriter *xml, bool pulseFirst = false) const;

    // Array copies: the marking geometry becomes the saved cell
    // (cellPolygons, cellFillPoints, cellLayers) again, shared by every
    // copy; arrayCopies gets the copies' offsets in the order the laser
    // marks them, and arrayPath their bounds.
    void buildArray();
    // (column, row) of every cell in marking order; none for a grid that
    // arrayCellsAllowed refuses.
    QList<QPoint> arrayCellOrder() const;
    // The offsets of the grid's copies in marking order for a cell of
    // cellPoints points (outline and hatch); none, with a log line, for a
    // grid beyond maxArrayCells or whose copies would hold more than
    // maxArrayPoints points in all.
    QList<QPointF> arrayCopyOffsets(qint64 cellPoints) const;
    // A thousand by a thousand copies; no work area has room for more.
    static constexpr qint64 maxArrayCells = 1000000;
    // Points (outline and hatch) all copies of an array may mark together:
    // a job of that many words (400 MB) is as much as a run should hold.
    // The copies share one cell, so the canvas holds them at no cost; only
    // the job spells them out.
    static constexpr qint64 maxArrayPoints = 50000000;
    // Whether a grid's cell count, taken in 64 bits, stays within
    // maxArrayCells (a grid without columns or rows has none).
    static constexpr bool arrayCellsAllowed(qint64 columns, qint64 rows)
    {
        return columns <= 0 || rows <= 0 || columns * rows <= maxArrayCells;
    }
    // Offset of cell (column, row) from the first cell, in item coordinates.
    QPointF arrayCellOffset(int column, int row) const;

    QString displayName() const override { return tr("rectangle"); }
    void control(int handle, const QPointF &scenePos) override;
    void stretch(int handle, double sx, double sy, const QPointF &origin) override;
    void updateCoordinate(bool force = false) override;
    void updateHandles() override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;

    MARK_PARAM markParam;
    bool serialEvaluation = false;

protected:
    // While the shape is built off the user-interface thread (an import),
    // the passes of setPath and bakeTransform hear this feedback's cancel
    // within the outline; a cancelled pass leaves the shape unfinished, for
    // its builder to drop.
    const GenerationFeedback *m_buildFeedback = nullptr;

    // How many of the polygons bakeTransform has just baked, from the
    // first, are code bars or modules (see generateFill).
    virtual qsizetype codeCellPolygonCount() const { return 0; }
    void rebuildAfterEdit(bool shear) override;
    // A build starts: the fills it makes are the ones fillSources names.
    void restartFillSources() { m_fillSources.clear(); }
    // Logs a fill setting that failed and is left out, and keeps the first
    // reason for fillLeftOut; true when it failed.
    bool warnFillLeftOut(int position, const GenerationFeedback &feedback);
    void warnFillLeftOut(int position, const QString &reason);
    bool cornersDegenerate() const;
    // The stretch and rotation previews, in magenta, while either is going on.
    void paintPreviews(QPainter *painter) const;
    // Scaling by (sx, sy) about origin; yFollowsX scales y by sx as well.
    QTransform stretchTransform(double sx, double sy, const QPointF &origin, bool yFollowsX) const;
    // What a duplicate shares with its source whatever its kind: fills,
    // outline and transform, mirrors, laser parameters, array, layer and
    // shape id. The position is left to the caller, which rebuilds first.
    void copyShapeStateTo(GraphicsBaseShape *copy) const;
    // rebuild and rebuildArray of shapes that are nothing but their outline
    // (vector files, DXF drawings). rebuildOutlineArray keeps the single
    // copy as the array cell, builds the copies of a grid of more than one
    // cell and updates the handles; it does not bake. rebuildOutline bakes
    // first.
    void rebuildOutline();
    void rebuildOutlineArray();
    // rebuildFill of such shapes.
    bool rebuildOutlineFill();
    // Keeps the geometry just built as the array's cell, then places the
    // copies of a grid of more than one cell, or drops an earlier grid's.
    void saveCellAndBuildArray();

    // Called by a shape each time it rebuilds from its source file: `path`
    // names the file, `read` says whether it gave the shape its content.
    void noteSourceRead(const QString &path, bool read);

    // Paints the cell (paintCell) of a shape that may hold tens of
    // thousands of outlines, a drawing or a vector file, through a picture
    // kept while the shape looks the same (ItemPainting::paintKept).
    void paintCellKept(QPainter *painter, const QRectF &cell, const std::function<void(QPainter *)> &paintCell);

private:
    // What the shape shows: its geometry's version, bumped at every change
    // of its bounds, with its layer and fill colours.
    quint64 lookKey() const;
    // The made fill (useMadeFills) that stands for a fill of these
    // polygons with the shape's settings, if any.
    const ShapeFill *madeFillFor(const QList<QPolygonF> &polygons, qsizetype cells);

    QString m_fillLeftOut;
    // What each generateFill of the last build was fed (see fillSources):
    // the polygons and how many of them are code cells.
    QList<QPair<QList<QPolygonF>, qsizetype>> m_fillSources;
    // Fills made elsewhere (useMadeFills), and the one the next
    // generateFill tries first: a build asks for them in order.
    QList<std::shared_ptr<const ShapeFill>> m_madeFills;
    qsizetype m_nextMadeFill = 0;
    QString m_lostSource;
    quint64 m_geometryVersion = 0;
    std::shared_ptr<ItemPainting::KeptPicture> m_keptPicture;
};

// Reads the mark-parameter group and the position from the current element
// into a marking shape.
void readMarkParamXml(GraphicsItem *item, QXmlStreamReader *xml);
