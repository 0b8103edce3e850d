#pragma once

#include "canvas/items/GraphicsBaseShape.h"
#include "codes/CodeParams.h"
#include "text/MissingCharacters.h"
#include "text/VarTextShape.h"

#include <QPainterPath>
#include <QString>

// A 2D code on the canvas (id 10): QR Code, Data Matrix or Micro QR, with
// an optional line of text under the symbol. The summary fill record picks
// the module style: 0 and 1 trace the dark area (hatched by the item's
// fill, or column by column with fill index 5), 2 to 6 draw a figure per
// module. In style 1 a module is 1000/21 scene units (20/21 mm).
class GraphicsQRcode : public GraphicsBaseShape
{
    Q_OBJECT
public:
    // Built at once unless the text is empty; the text of a new code is
    // always SHX and the symbol is hatched at 0.1 mm.
    explicit GraphicsQRcode(qrCodeParam param, QGraphicsItem *parent = nullptr);

    // The live record; it stays at this address for the shape's life.
    // Changes take effect at the next build.
    qrCodeParam *getQrCodeParam() { return m_param; }
    const qrCodeParam *getQrCodeParam() const { return m_param; }
    // Takes a copy of the record, sizes the item from its width and height,
    // moves its fonts to the fonts folders and rebuilds.
    void setQrCodeParam(const qrCodeParam &param);
    // The project reader's last step: size, font folders, then the build.
    void resolveFontPaths();

    // Polygons of the symbol at the head of the outline and of the marking
    // polygons; the text's follow. -1 before the first build.
    int symbolPolygonCount() const { return m_symbolPolygonCount; }
    // Why the last build made no symbol, empty after a good build.
    QString errorString() const { return m_error; }
    // Human-readable text outline, item coordinates before the transform.
    QPainterPath textPath() const { return m_textPath; }

    void buildCodeText();
    // The characters of the text under the symbol its font lacks, with the
    // text and the font files' names; none when the last build left the
    // text out.
    s_missingCharacters missingCharacters() const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QGraphicsItem *duplicate() const override;
    void rebuild() override;
    // The "qrcode" element of the project document. Reading is meant for a
    // shape made from a default record: parts are added to its lists, the
    // data files of file parts are read again, and resolveFontPaths()
    // finishes the shape.
    bool saveToXml(QXmlStreamWriter *xml) override;
    bool loadFromXml(QXmlStreamReader *xml) override;

    // Variable text: the record's text is the join of its parts. Each
    // update steps the serial, data-file and received-text parts once,
    // refreshes the dates and rebuilds only when the joined text changed.
    void updateVarText() override;
    // The text becomes the join of the stored part texts, unevaluated.
    void buildVarText() override;
    // Recomputes the date parts alone and always rebuilds.
    void updateTimeText() override;
    void advanceSerials(int mode) override;
    // Evaluates the record's parts and stores the joined text in it.
    QString evaluateVarText(qrCodeParam &param);

    // Item units per module of a style-1 symbol: 21 modules make 20 mm.
    static double moduleScale();

protected:
    // The traced modules of styles 0 and 1; a TrueType text after them, and
    // the figures of the other styles, are no modules to spread lines over.
    qsizetype codeCellPolygonCount() const override;

private:
    VarTextShape varTextShape(qrCodeParam &param);
    void moveFontsToFolders();
    void clearMarking();
    void failBuild(const QString &reason);
    void buildColumnHatch(const QList<QPainterPath> &columnPaths, const QList<bool> &directions);
    // Mirror, shear and rotation of the item without its scale.
    QTransform columnTransform() const;
    // What maps item coordinates before the transform onto the baked ones.
    QTransform bakedTransform() const;
    void storeOutlineSize();
    void refreshArray();

    qrCodeParam m_record;
    qrCodeParam *m_param = &m_record;
    QPainterPath m_textPath;
    // The last build laid out the text under the symbol.
    bool m_textBuilt = false;
    int m_symbolPolygonCount = -1;
    QString m_error;
};
