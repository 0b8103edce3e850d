#pragma once

#include "canvas/items/GraphicsBaseShape.h"
#include "imported/VectorDrawing.h"

#include <QPolygonF>
#include <QStringList>

class GenerationFeedback;

// Plain vector outline without a parameter record of its own (id 14): what
// every finished rectangle, ellipse, polygon, polyline and bezier becomes,
// and what combining, splitting and contour offsets make. Built from an
// HPGL, SVG or Illustrator file (chosen by a suffix containing "plt", "svg"
// or "ai"), from a given path, or empty for the project reader, which fills
// it from its element.
// Its id only names the project element ("rect" ... "polyline", else "plt").
class GraphicsPLTShape : public GraphicsBaseShape
{
    Q_OBJECT
public:
    // build false, a file that cannot be read, a file name of a kind this
    // shape does not read, or an empty name with an empty path: the shape
    // stays empty. Otherwise the drawing becomes the outline, centred on the
    // item origin.
    GraphicsPLTShape(const QString &fileName, bool build, const QPainterPath &path, QGraphicsItem *parent = nullptr);

    // Rebuilds the outline from the source file (an SVG or Illustrator
    // file, read from the open project's copy) or else from the source
    // polygons; the item transform stays and is baked again. A missing or
    // unreadable file leaves the previous outline.
    void reloadSourceFile();

    // Reads the file at path into its shape on any thread, as the
    // constructor builds it, without keeping the project's copy of the file
    // yet (keepSourceCopy() does that where the shape is placed, so a
    // cancelled or refused read leaves the project's folder alone). feedback
    // may cancel the read; the result then says so and holds no shape.
    static VectorDrawing readDrawing(const QString &path, GenerationFeedback *feedback);
    // Makes the shape read and later pack the project's own copy of its
    // source file, as a shape built from a file does from the start.
    void keepSourceCopy();

    QList<QPolygonF> sourcePolygons() const { return m_sourcePolygons; }
    void setSourcePolygons(const QList<QPolygonF> &polygons) { m_sourcePolygons = polygons; }
    QStringList commandList() const { return m_commands; }
    QString svgPath() const { return m_svgPath; }
    // Whether an outline was built from a file or path, as the shape was
    // made or its file reread; a shape read from a project says false.
    bool hasOutline() const { return m_hasOutline; }
    // Why the file given at construction gave no outline, in the operator's
    // language; empty when it gave one, or when no file was given.
    QString readError() const { return m_readError; }
    // What the file given at construction held that gives no outline (an
    // SVG's texts and pictures), left out.
    ImportLeftOut leftOut() const { return m_leftOut; }

    QString displayName() const override { return tr("vector"); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QGraphicsItem *duplicate() const override;
    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;
    QString filePath() const override { return m_svgPath; }
    void rebuild() override;
    bool rebuildFill() override { return rebuildOutlineFill(); }
    void rebuildArray() override;

    // Element name of a shape id, and the id an element name stands for.
    static QString elementName(int shapeId);
    static int shapeIdOfElement(QStringView name);

private:
    // keepCopy: read from the project's copy of the file, made here.
    void buildFromFile(const QString &fileName, const QPainterPath &path, bool keepCopy,
                       GenerationFeedback *feedback = nullptr);
    // drawing: the outline in source orientation (y up). A cancel through
    // feedback leaves the shape unfinished, for its reader to drop.
    void buildFromDrawing(const QPainterPath &drawing, GenerationFeedback *feedback = nullptr);
    void writeElementBody(QXmlStreamWriter *xml) const;
    void readParam(QXmlStreamReader *xml);

    QStringList m_commands;
    QString m_svgPath;
    QString m_readError;
    ImportLeftOut m_leftOut;
    QList<QPolygonF> m_sourcePolygons;
    bool m_hasOutline = false;
};
