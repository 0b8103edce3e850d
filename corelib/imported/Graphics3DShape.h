#pragma once

#include "canvas/items/GraphicsBaseShape.h"
#include "imported/Image3DParam.h"

#include <QList>
#include <QPointF>
#include <QPolygonF>

// A 3D model sliced for engraving inside a transparent block (id 19): layers
// of contours, every contour point one laser dot. The layers are kept as
// given, in scene units centred on the item origin; the canvas shows every
// dot of every layer on top of each other, the generator marks the layers
// one after another with a Z step between them. The layers never take the
// item's transform: a stretch, turn or mirror is undone by the rebuild that
// follows it, so the dots always keep their sliced size.
class Graphics3DShape : public GraphicsBaseShape
{
    Q_OBJECT
public:
    using Contours = QList<QList<QList<QPointF>>>;

    // build: the outline and the built layers are made at once; an empty
    // layer list then leaves a shape of zero size. The project reader builds
    // after reading instead. layerValues: one Z step per gap between layers,
    // or none to step by stepDeep.
    Graphics3DShape(const Contours &contours, int stepDeep, float sliceSpace, bool build,
                    QGraphicsItem *parent = nullptr, const QList<double> &layerValues = {});

    // The built layers the canvas draws and the generator marks.
    QList<QList<QPolygonF>> getSlices() const { return m_slices; }
    // The layers as given or read; what the project file stores.
    Contours contours() const { return m_contours; }
    QList<double> getLayerValues() const { return m_layerValues; }
    s_image3DParam get3DParam() const { return m_param; }
    // Replaces the record whole; nothing is rebuilt or repainted.
    void set3DParam(s_image3DParam param) { m_param = param; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    // A copy with the layers, per-layer values and parameters of this shape,
    // built and placed where this one is.
    QGraphicsItem *duplicate() const override;
    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;
    void rebuild() override;

    // The start tag's attributes: the common mark attributes, then the
    // stored fields of the 3D record (move_time stays out of the file).
    void writeMarkParamXml(QXmlStreamWriter *xml) const;
    void readMarkParamXml(QXmlStreamReader *xml);

protected:
    void makeHandles() override;
    void rebuildAfterEdit(bool shear) override;

private:
    // Reads "contourGroups"; false, with the stream's error raised, on a
    // point that is not a number.
    bool readContourGroups(QXmlStreamReader *xml);
    // Reads "param"; false as readContourGroups.
    bool readParam(QXmlStreamReader *xml);

    Contours m_contours;
    QList<QList<QPolygonF>> m_slices;
    s_image3DParam m_param;
    QList<double> m_layerValues;
};
