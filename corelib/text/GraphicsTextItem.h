#pragma once

#include "canvas/items/GraphicsBaseShape.h"
#include "text/MissingCharacters.h"
#include "text/ShxTextRenderer.h"
#include "text/TextParam.h"
#include "text/VarTextShape.h"

#include <QFont>
#include <QList>
#include <QMap>
#include <QPolygonF>
#include <QSet>

#include <memory>

class WidthGlyphCallback;

// Text on the canvas (shape id 9): a parameter record turned into marking
// outlines with a TrueType, SHX or dot-matrix font. The outline is rebuilt
// from the record on every change, mirror, rotation and shear included,
// never patched. TrueType text also keeps per character its outline, hatch,
// layer runs and position, so that the laser can finish one character
// before it moves to the next.
class GraphicsTextItem : public GraphicsBaseShape
{
    Q_OBJECT
public:
    // A record without a font file is ignored: the shape keeps the default
    // record and stays without an outline.
    explicit GraphicsTextItem(const s_textParam &param, QGraphicsItem *parent = nullptr);
    ~GraphicsTextItem() override;

    QString displayName() const override { return tr("text"); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QGraphicsItem *duplicate() const override;
    void rebuild() override;
    // The "text" element of the project document. Reading is meant for a
    // shape made from a default record: parts are added to its lists, the
    // data files of file parts are read again, the font files are put under
    // the fonts folders and the outline is rebuilt.
    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;

    // Copies the record, takes its size, and puts its font files under the
    // fonts folder (only the file names travel with a text); then rebuilds.
    void setTextParam(const s_textParam &param);
    // The shape's own record; callers change it in place and rebuild.
    s_textParam *getTextParam() { return &m_param; }
    const s_textParam *getTextParam() const { return &m_param; }

    // Per character of one cell, TrueType text only (empty for the other
    // families): outline, hatch points and their layer runs.
    QList<QList<QPolygonF>> getCharPolygons() const { return m_charPolygons; }
    QList<QPolygonF> getTextPolygons() const { return m_textPolygons; }
    QList<QMap<int, QString>> getCharMaps() const { return m_charMaps; }
    // The same per character of every copy of an array, in marking order
    // (the cell's own without copies). Every copy keeps its characters'
    // layer runs, which count the character's own hatch points.
    QList<QList<QPolygonF>> placedCharPolygons() const;
    QList<QPolygonF> placedTextPolygons() const;
    QList<QMap<int, QString>> placedCharMaps() const;
    QList<QPolygonF> arrayPolygons() const override;
    QList<QPointF> arrayFillPoints() const override;
    QMap<int, QString> arrayLayers() const override;
    QList<double> getTextPosList() const { return m_textPositions; }
    QList<QList<QPolygonF>> charOutlineFills() const { return m_charOutlineFills; }

    // The characters of the text its font lacks, with the text and the
    // font files' names; no characters when the font has them all.
    s_missingCharacters missingCharacters() const;

    // Variable text. The parts advance only here, never while marking data
    // are generated: a job marks the text the last update left.
    // Steps every part; rebuilds only when the joined text changed.
    void updateVarText() override;
    // The text becomes the join of the stored part texts, unevaluated.
    void buildVarText() override;
    // Recomputes the date parts alone and always rebuilds.
    void updateTimeText() override;
    // Steps the custom-file parts, whether variable text is on or not.
    void updateCustomText() override;
    void advanceSerials(int mode) override;
    // Evaluates the record's parts and stores the joined text in it.
    QString evaluateVarText(s_textParam &param);
    // The text of a time-period table for the current time of day.
    QString periodText(const s_periodText &table) const;

private:
    VarTextShape varTextShape(s_textParam &param);
    // Reads the rows of custom-file parts that have none yet.
    void loadCustomFileRows();
    void loadDataFileRows(s_fileRead &file);

    void startBuild();
    // The family, weight and slant TrueType glyphs are drawn with, at the
    // application's point size.
    QFont trueTypeGlyphFont() const;
    // The text as TrueType draws it: Arabic in its shaped display form.
    QString trueTypeText() const;
    void buildTrueType();
    void finishStrokes(QList<QPolygonF> polygons);
    void combineCharacterLayers();
    // Keeps the built text as the array's cell and places its copies; a
    // TrueType text (perCharacter) keeps its per-character lists as the
    // cell's too.
    void placeArrayCopies(bool perCharacter);
    void paintHatch(QPainter *painter, const QList<QPointF> &points, const QMap<int, QString> &layers,
                    bool customLayers) const;

    QList<QPolygonF> m_textPolygons;
    QList<QList<QPolygonF>> m_charPolygons;
    QList<QList<QPolygonF>> m_charOutlineFills;
    s_textParam m_param;
    ShxTextRenderer m_shxRenderer;
    std::unique_ptr<WidthGlyphCallback> m_glyphSink;
    bool m_editNow = true;
    QList<double> m_textPositions;
    QList<QMap<int, QString>> m_charMaps;
    // Custom-file parts whose file has been read (by part index).
    QSet<int> m_customFilesRead;
};
