#pragma once

#include "canvas/items/AbstractShapeType.h"
#include "canvas/items/ItemRecords.h"
#include "QuarvelGlobal.h"

#include <QMap>
#include <QObject>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QTransform>

#include <memory>

class QXmlStreamReader;
class QXmlStreamWriter;
namespace ItemPainting {
struct ShownHatch;
}

// Root of every canvas shape: the data every shape carries (outline, marking
// polygons, fills, transform and mirrors, array, layer, print flag,
// variable-text state). Lengths in scene units, angles in degrees. Code that
// holds a QGraphicsItem checks type() == ShapeItemType and then converts
// statically.
class GraphicsItem : public QObject, public AbstractShapeType<QGraphicsItem>
{
    Q_OBJECT
    Q_PROPERTY(QColor pen READ penColor WRITE setPenColor)
    Q_PROPERTY(QColor brush READ brushColor WRITE setBrushColor)
    Q_PROPERTY(qreal width READ itemWidth WRITE setItemWidth)
    Q_PROPERTY(qreal height READ itemHeight WRITE setItemHeight)
    Q_PROPERTY(QPointF position READ pos WRITE setPos)

public:
    explicit GraphicsItem(QGraphicsItem *parent = nullptr);
    ~GraphicsItem() override;

    enum { Type = ShapeItemType };
    int type() const override { return Type; }

    // Icon of the item: a 64 x 64 picture drawn with a black pen on white.
    // The item keeps that pen and brush afterwards.
    virtual QPixmap image();

    // The laser parameters live in the marking shapes; a plain item reads
    // defaults and ignores writes.
    virtual MARK_PARAM baseParam() const { return MARK_PARAM(); }
    virtual void setBaseParam(const MARK_PARAM &param) { Q_UNUSED(param) }

    QString indexLayer() const { return layerIndex; }
    void setIndexLayer(const QString &layer);
    // The marking geometry of one cell: the whole shape when it has no array.
    QList<QPolygonF> polygons() const { return m_polygons; }
    QMap<int, QString> subPathLayers() const { return m_subPathLayers; }
    // An array's copies spelled out in marking order: every copy's marking
    // polygons, hatch points and hatch layer runs, as the laser meets them.
    // The shape keeps one cell and its copies' offsets (arrayCopies); these
    // place the cell at each, which for thousands of copies is slow and
    // large. Without copies they are the cell's own.
    virtual QList<QPolygonF> arrayPolygons() const;
    virtual QList<QPointF> arrayFillPoints() const;
    virtual QMap<int, QString> arrayLayers() const;
    QList<QString> netTexts() const { return m_netTexts; }
    // The queue must not be empty.
    QString popNetText() { return m_netTexts.takeFirst(); }
    void setSerialFlag(bool on) { serialFlag = on; }
    void setDataFileEnd(bool on) { dataFileEnd = on; }
    QRectF sizeRect() const { return QRectF(0, 0, width, height); }

    // Transform edits; (cx, cy) is relative to the item position.
    void setHMirror(bool on, double cx, double cy);
    void setVMirror(bool on, double cx, double cy);
    void rotateTo(double angle, double cx, double cy);
    void setShear(double factor);

    bool writeGeometryXml(QXmlStreamWriter *xml) const;
    bool readGeometryXml(QXmlStreamReader *xml);
    void writeTransformXml(QXmlStreamWriter *xml) const;
    void readTransformXml(QXmlStreamReader *xml);

    QColor penColor() const { return pen.color(); }
    void setPenColor(const QColor &color) { pen = QPen(color); }
    QColor brushColor() const { return brush.color(); }
    void setBrushColor(const QColor &color) { brush.setColor(color); }
    qreal itemWidth() const { return propertyWidth; }
    void setItemWidth(qreal value);
    qreal itemHeight() const { return propertyHeight; }
    void setItemHeight(qreal value);

    // Hatch points, two per hatch line, and their layer runs (key: index one
    // past the run's last point), of one cell.
    QList<QPointF> fillPoints;
    QMap<int, QString> m_subPathLayers;
    // The hatch as the last paint's zoom showed it (ItemPainting::shownHatch).
    mutable std::shared_ptr<ItemPainting::ShownHatch> m_shownHatch;
    QList<QPolygonF> m_polygons; // marking polygons of one cell: the baked outline
    QList<QPolygonF> indentOutlines;
    QPainterPath bakedPath; // outline through the transform, centred on the origin
    QPainterPath displayPath; // what the canvas shows and stretches
    fillParam fillParam1;
    fillParam fillParam2;
    fillParam fillParam3;
    QList<fillParam> fillParams; // what fill generation uses, in order
    double angle = 0;
    double handleAngle = 0;
    double dx = 0;
    double dy = 0;
    double shear = 0;
    double width = 0;
    double height = 0;
    bool hMirror = false;
    bool vMirror = false;
    QTransform m_transform; // the outline's own transform, not the Qt item transform
    QPolygonF cornerPolygon; // corners of the centred outline (two for a line)
    QPolygonF mappedCornerPolygon; // cornerPolygon after every edit
    QPainterPath rotationPreview;
    bool keepRatio = true;
    QPainterPath outline; // untransformed, centred on the origin
    QList<QPolygonF> cellPolygons;
    QList<QPointF> cellFillPoints;
    QMap<int, QString> cellLayers;
    double outlineWidth = 0;
    double outlineHeight = 0;
    int arrayMode = 0;
    int shapeId = -1;
    int arrayCols = 1;
    int arrayRows = 1;
    double arrayColMargin = 400.0;
    double arrayRowMargin = 400.0;
    QList<QList<double>> arrayOffsetX; // [column][row]
    QList<QList<double>> arrayOffsetY;
    // Where the array's copies lie, from the shape's last build: their
    // offsets from the cell in the order the laser marks them. Every copy
    // shares the cell's geometry. Empty when the shape is marked once (no
    // array, or a grid too large to build).
    QList<QPointF> arrayCopies;
    QPainterPath arrayPath; // its bounding rectangle is every copy's
    bool print = true;
    bool shown = true;
    bool interval = false;
    int intervalCount = 1;
    QString layerIndex = QStringLiteral("1");
    double matrix[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0}; // m11 ... m33 of the last bake
    bool varText = false;

    // Variable-text state.
    int netCount = 0;
    QList<QString> m_netTexts;
    bool serialFlag = false;
    int fillGroupSize = -1; // hatch lines per group in the fill preview, -1 none
    int serialCounter = 1;
    bool dataFileEnd = false;
    // The rotation handle is being dragged (ended by rotateTo).
    bool rotating = false;

signals:
    void selectedChange(QGraphicsItem *item);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void makeHandles() override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override { Q_UNUSED(event) }

    // Re-derives the geometry after a transform edit; the marking shapes
    // rebuild or bake here. shear: the edit was a shear.
    virtual void rebuildAfterEdit(bool shear) { Q_UNUSED(shear) }
    // Recomputes m_transform from the corner polygons; false when the
    // outline is degenerate.
    bool mapCornersQuad();
    void resetArrayOffsets();
};

// Maps P onto Q for outlines whose corner rectangle has no width or height:
// along the longest edges when both are valid quads, otherwise a translation.
QTransform lineTransform(const QPolygonF &from, const QPolygonF &to);
