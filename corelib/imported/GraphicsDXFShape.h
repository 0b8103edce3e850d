#pragma once

#include "canvas/items/GraphicsBaseShape.h"
#include "imported/DxfDrawing.h"
#include "imported/ImportLeftOut.h"

#include <QString>

// An imported DXF or DWG drawing on the canvas (id 13). The drawing is read
// once when the shape is placed and again when a project holding it opens;
// from then on it is an ordinary outline shape: baked through the item
// transform, filled, arrayed and marked. The drawing itself is never edited.
class GraphicsDXFShape : public GraphicsBaseShape
{
    Q_OBJECT
public:
    // build false: an empty shape for the project reader and duplicate. build
    // true: the drawing at path is read where it lies and becomes the
    // outline; a drawing that cannot be read leaves a shape of size 0.
    GraphicsDXFShape(const QString &path, bool build, QGraphicsItem *parent = nullptr);
    // The drawing at path as readDrawing read it.
    GraphicsDXFShape(const QString &path, const DxfDrawing &drawing, QGraphicsItem *parent = nullptr);
    ~GraphicsDXFShape() override;

    // Reads the drawing at path, on any thread; feedback, when given, hears
    // the progress and may cancel the read. withShape: the drawing's shape
    // is made too, on the calling thread, and handed to the user-interface
    // thread's.
    static DxfDrawing readDrawing(const QString &path, GenerationFeedback *feedback = nullptr, bool withShape = false);

    // Reads the drawing again from the open project's copy of the file that
    // dxfPath names; only its file name counts, so a project opened on
    // another machine still finds its drawing.
    void reloadSourceFile();
    // Why the latest read failed; empty after a successful one.
    QString readError() const { return m_readError; }
    // What the latest read left out of the drawing; the rest is the outline.
    ImportLeftOut leftOut() const { return m_leftOut; }

    QString displayName() const override { return tr("DXF"); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    // A copy of the outline and settings without reading the drawing again.
    QGraphicsItem *duplicate() const override;
    // Always true: a drawing that cannot be read still leaves its shape.
    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;
    QString filePath() const override { return dxfPath; }
    void rebuild() override;
    bool rebuildFill() override { return rebuildOutlineFill(); }
    void rebuildArray() override;

    QString dxfPath;

private:
    // The drawing at dxfPath, mirrored to y down; empty when it cannot be
    // read, with the reason kept and reported.
    QPainterPath readOutline();
    // Takes what readDrawing made of the file.
    QPainterPath takeDrawing(const DxfDrawing &drawing);
    void buildFromOutline(const QPainterPath &drawing);
    void readParam(QXmlStreamReader *xml);

    QString m_readError;
    ImportLeftOut m_leftOut;
};
