#pragma once

#include "canvas/items/GraphicsBaseShape.h"
#include "codes/CodeParams.h"
#include "text/MissingCharacters.h"
#include "text/VarTextShape.h"

#include <QPainterPath>
#include <QString>

// A linear barcode on the canvas (id 11). The bars become closed outline
// polygons at 16 scene units per module, centred on the item, marked by the
// item's hatch; reverse mode marks the quiet zone and the spaces instead.
// The human-readable text goes below the bars. Only the item transform
// resizes the symbol.
class GraphicsBarcode : public GraphicsBaseShape
{
    Q_OBJECT
public:
    // Scene units per module before the item transform.
    static constexpr double ModuleSize = 16.0;

    // Built at once unless the text is empty. The human-readable text of a
    // new barcode is always SHX, whatever the record says.
    explicit GraphicsBarcode(const s_barCodeParam &param, QGraphicsItem *parent = nullptr);

    // The live record; it stays at this address for the shape's life.
    s_barCodeParam *getBarCodeParam() { return m_param; }
    // Takes a copy of the record, moves its fonts to the fonts folders and
    // rebuilds; the record's width and height do not resize the symbol.
    void setBarCodeParam(const s_barCodeParam &param);
    // The project reader's last step: font folders, then the build.
    void resolveFontPaths();

    // Why the last build made no symbol (zint's message), empty after a
    // good build. A failed build leaves nothing to mark.
    QString errorString() const { return m_error; }
    // Human-readable text outline, item coordinates before the transform.
    QPainterPath textPath() const { return m_textPath; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QGraphicsItem *duplicate() const override;
    void rebuild() override;
    // The "barcode" element of the project document. Reading is meant for a
    // shape made from a default record: parts are added to its lists, the
    // data files of file parts are read again, and resolveFontPaths()
    // finishes the shape.
    bool saveToXml(QXmlStreamWriter *xml) override;
    bool loadFromXml(QXmlStreamReader *xml) override;

    // Variable text: the record's text is the join of its parts. Each
    // update steps the serial, data-file and received-text parts once,
    // refreshes the dates (a code marked after midnight must carry the new
    // day, like a text beside it) and rebuilds only when the joined text
    // changed.
    void updateVarText() override;
    // The text becomes the join of the stored part texts, unevaluated.
    void buildVarText() override;
    // Recomputes the date parts alone and always rebuilds.
    void updateTimeText() override;
    void advanceSerials(int mode) override;
    // Evaluates the record's parts and stores the joined text in it.
    QString evaluateVarText(s_barCodeParam &param);

    // Builds the human-readable text under the bars into textPath() and
    // measures it into the record's textParam.
    void buildHumanText();
    // The characters of the human-readable text its font lacks, with the
    // text and the font file's name; none while the text is not shown.
    s_missingCharacters missingCharacters() const;

    // Reduces the overlapping rectangles PDF417, Data Matrix and Aztec
    // deliver (one from every dark module to its run's end) to the widest
    // of each run, in one pass.
    static QList<QRectF> widestOfEachRun(const QList<QRectF> &rects);

protected:
    // The outline is the bars alone (reversed: the spaces and the quiet
    // zone); a TrueType text is hatched apart.
    qsizetype codeCellPolygonCount() const override { return m_polygons.size(); }

private:
    VarTextShape varTextShape(s_barCodeParam &param);
    void moveFontsToFolders();
    void failBuild(const QString &reason);
    // What maps item coordinates before the transform onto the baked ones.
    QTransform bakedTransform() const;

    QPainterPath m_textPath;
    s_barCodeParam m_record;
    s_barCodeParam *m_param = &m_record;
    QString m_error;
    // Centre of the bars in module units: EAN digits keep their place
    // against the guards.
    QPointF m_symbolCentre;
};
