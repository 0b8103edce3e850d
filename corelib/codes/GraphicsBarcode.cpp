/*
 * Encodes a record's text into bars, traces them into one outline centred on the item's origin,
 * hatches it and sets the human-readable text below. Changes to the record, such as a new
 * parameter set, a loaded file or a resolved font path, end in rebuild(), which starts from the
 * record each time. Its results lie in shared members: m_polygons holds the lines and fillPoints
 * the hatch, and paint() draws from them and the array copies. If encoding fails, failBuild()
 * empties these members. Variable text is handled by a VarTextShape made for each call.
 */
#include "codes/GraphicsBarcode.h"

#include "canvas/items/ItemPainting.h"
#include "canvas/items/PainterStateKeeper.h"
#include "codes/BarCode.h"
#include "codes/BarcodeRenderer.h"
#include "codes/CodeHumanText.h"
#include "codes/CodeParamXml.h"
#include "facade/FacadeValues.h"
#include "geometry/FillPolygonDry.h"
#include "text/FontCoverage.h"
#include "text/FontPathResolver.h"
#include "text/VarTextShapeXml.h"
#include "UnitHelpers.h"

#include <QDebug>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <map>
#include <tuple>

namespace {
// The values must equal the numbers stored in s_codeTextParam::type, which is compared with them
// directly.
enum TextKind { ShxText = 0, TrueTypeText = 1, DotMatrixText = 2 };

// For these symbologies the renderer can give several rectangles for one run, so rebuild() thins
// them with widestOfEachRun() before tracing.
bool deliversOverlappingRuns(int symbology)
{
    return symbology == BarcodeRenderer::Pdf417 || symbology == BarcodeRenderer::DataMatrix
           || symbology == BarcodeRenderer::Aztec;
}
} // namespace

GraphicsBarcode::GraphicsBarcode(const s_barCodeParam &param, QGraphicsItem *parent)
    : GraphicsBaseShape(parent, QRect(QPoint(-200, -200), QPoint(200, 200)))
{
    shapeId = BarcodeShapeId;
    // Without text the record is not taken over and nothing is built; the item has no symbol until
    // a record is set or loaded.
    if (param.text.isEmpty())
        return;
    fillParam1.enableFill = true;
    fillParam1.enableOutline = false;
    fillParam1.type = 1;
    fillParam1.dist = float(toSceneUnit(0.1));
    fillParam1.index = 0;
    // Setting 0 alone fills; the outline is off in all of them.
    for (qsizetype i = 0; i < fillParams.size(); ++i) {
        fillParams[i].enableFill = i == 0;
        fillParams[i].enableOutline = false;
        // The hatch spacing is stored with the fill settings only: the
        // summary record is rebuilt from setting 0 when a project is read.
        fillParams[i].dist = fillParam1.dist;
        fillParams[i].index = 0;
    }
    m_record = param;
    // The constructor overrides the text kind given in the record with SHX, while
    // setBarCodeParam() keeps the given one.
    m_record.textParam.type = ShxText;
    rebuild();
}

void GraphicsBarcode::setBarCodeParam(const s_barCodeParam &param)
{
    m_record = param;
    // The size has to reach the item before rebuild(), which copies width and height back into the
    // record and would otherwise replace the new values with the old ones.
    width = m_record.width;
    height = m_record.height;
    moveFontsToFolders();
    rebuild();
}

void GraphicsBarcode::resolveFontPaths()
{
    // Saving and the variable-text methods go through m_param, so it has to point at this item's
    // own record.
    m_param = &m_record;
    width = m_record.width;
    height = m_record.height;
    moveFontsToFolders();
    rebuild();
}

bool GraphicsBarcode::saveToXml(QXmlStreamWriter *xml)
{
    VarTextShapeXml::writeHead(xml, *this, QStringLiteral("barcode"), ItemXml::NumberForm::SixDigits);
    CodeParamXml::write(xml, *m_param);
    VarTextShapeXml::writeTail(xml, *this);
    return true;
}

bool GraphicsBarcode::loadFromXml(QXmlStreamReader *xml)
{
    VarTextShapeXml::readElement(xml, *this, [this](QXmlStreamReader *param, VarTextXml::ReadState &state) {
        CodeParamXml::read(param, m_record, state);
    });
    // Reading fills the record but builds nothing; this call maps the font paths to the local
    // folders and then builds the symbol. It must therefore follow readElement().
    resolveFontPaths();
    return true;
}

void GraphicsBarcode::moveFontsToFolders()
{
    // A missing file is not looked for here: its text then draws nothing.
    const FontPathResolver resolver(fontsRootPath);
    s_codeTextParam &t = m_record.textParam;
    // The resolved paths replace the old ones in the record itself, so later builds use them too.
    t.fontpath = resolver.fontPath(t.fontpath);
    t.fontzhpath = resolver.bigFontPath(t.fontzhpath);
}

void GraphicsBarcode::failBuild(const QString &reason)
{
    // The old symbol's geometry must not be marked as the new one.
    m_error = reason.isEmpty() ? tr("no bars") : reason;
    // Both the single cell and the array are emptied, because paint() works from the copies as
    // well as from the polygons and the fill. rebuild() returns right after this call, so nothing
    // fills them again.
    m_polygons.clear();
    fillPoints.clear();
    m_subPathLayers.clear();
    indentOutlines.clear();
    cellPolygons.clear();
    cellFillPoints.clear();
    cellLayers.clear();
    arrayCopies.clear();
    arrayPath = QPainterPath();
    qWarning().noquote() << QStringLiteral("[GraphicsBarcode::rebuild] \"%1\" not encoded: %2")
                                .arg(m_record.text, m_error);
    // The early return in rebuild() skips setPath(), so the repaint is requested here.
    update();
}

QList<QRectF> GraphicsBarcode::widestOfEachRun(const QList<QRectF> &rects)
{
    // Every rectangle of a run shares the run's row and right end; the one
    // starting furthest left covers the others.
    using RunKey = std::tuple<double, double, double>;
    // Holds positions in kept, which stay valid while the list grows and keep the order in which
    // the runs first appeared.
    std::map<RunKey, qsizetype> widest;
    QList<QRectF> kept;
    for (const QRectF &r : rects) {
        // Edges are compared exactly. On one row, a bar from 2 to 5 and one from 0 to 5 share the
        // right end 5, so the second takes the first one's place; an equal duplicate is dropped.
        const RunKey key{r.top(), r.bottom(), r.right()};
        const auto found = widest.find(key);
        if (found == widest.end()) {
            widest.emplace(key, kept.size());
            kept.append(r);
        } else if (r.width() > kept.at(found->second).width()) {
            kept[found->second] = r;
        }
    }
    return kept;
}

QTransform GraphicsBarcode::bakedTransform() const
{
    // bakeTransform recentres the mapped outline on the origin.
    const QPointF c = m_transform.map(outline).boundingRect().center();
    // The left factor acts first, so the shift follows the item's transform. If the mapped outline
    // is centred at (30, 10), everything moves by (-30, -10). Text must take the same path as the
    // bars or it would drift away from them.
    return m_transform * QTransform::fromTranslate(-c.x(), -c.y());
}

void GraphicsBarcode::rebuild()
{
    m_error.clear();

    QPainterPath barPath;
    QPainterPath rendererText;
    {
        BarCode code;
        code.setBarcodeType(m_record.bartype);
        code.setValue(m_record.text);
        code.setTextParam(m_record.textParam);
        code.setBothWhite(m_record.bothWhite);
        // Drawing needs a painter, but the result comes back through barPath and rendererText. The
        // pixels are thrown away, so a tiny image is enough.
        QImage scratch(10, 10, QImage::Format_ARGB32);
        scratch.fill(QColor(255, 255, 255, 0));
        QPainter painter(&scratch);
        QString humanText;
        code.draw(&painter, barPath, rendererText, 0, 0, 10, 10, humanText, m_record.reverse);
        if (barPath.isEmpty()) {
            failBuild(code.renderer().lastError());
            return;
        }
    }
    // Still in the renderer's units. For EAN this is the input of buildHumanText(), which
    // overwrites it with the placed text, so it has to be set afresh in every build or the text
    // would be scaled twice.
    m_textPath = rendererText;
    // Taken before setPath() and bakeTransform() so that the record keeps the size from the start
    // of the build.
    m_record.width = width;
    m_record.height = height;

    QList<QRectF> rects;
    // Each subpath is reduced to its bounding box, which makes every bar an upright rectangle.
    for (const QPolygonF &bar : barPath.toSubpathPolygons())
        rects.append(bar.boundingRect());
    if (deliversOverlappingRuns(m_record.bartype))
        rects = widestOfEachRun(rects);
    QList<QPolygonF> bars;
    bars.reserve(rects.size());
    for (const QRectF &r : std::as_const(rects))
        bars.append(QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}));

    QPainterPath traced;
    FillPolygonDry::barsToOutline(bars, traced);
    const QList<QPolygonF> outlinePolygons = traced.toSubpathPolygons();
    if (outlinePolygons.isEmpty()) {
        failBuild(QString());
        return;
    }

    QRectF box;
    for (const QPolygonF &polygon : outlinePolygons)
        box |= polygon.boundingRect();
    m_symbolCentre = box.center();
    QPainterPath symbol;
    // Shift first, then scale: the centre goes to (0, 0) and a point one module to its right goes
    // to (ModuleSize, 0).
    const QTransform toItem = QTransform::fromTranslate(-m_symbolCentre.x(), -m_symbolCentre.y())
                              * QTransform::fromScale(ModuleSize, ModuleSize);
    for (const QPolygonF &polygon : outlinePolygons)
        symbol.addPolygon(toItem.map(polygon));
    if (m_record.reverse) {
        // The quiet zone and the spaces lie inside, the bars outside.
        symbol.setFillRule(Qt::OddEvenFill);
        // The margins are added after scaling and are therefore scene units, not modules: an
        // LRWidth of 80 makes the symbol 160 wider in all.
        symbol.addRect(symbol.boundingRect().adjusted(-m_record.LRWidth, -m_record.TBWidth, m_record.LRWidth,
                                                      m_record.TBWidth));
    }
    setPath(symbol);
    mappedCornerPolygon = m_transform.map(cornerPolygon);

    bakeTransform();
    // The bars are marked by their hatch, and by their outline where the
    // outline is switched on: a barcode set to outline only must not come
    // out blank.
    const QList<QPolygonF> barOutlines = fillParam1.enableOutline ? m_polygons : QList<QPolygonF>();
    const s_codeTextParam &t = m_record.textParam;
    if (t.type == TrueTypeText) {
        if (t.enableText) {
            // generateFill() works on the same members for the text, so the hatch and layers of
            // the bars are set aside first.
            const QList<QPointF> barHatch = fillPoints;
            const QMap<int, QString> barLayers = m_subPathLayers;
            buildHumanText();
            // Holds the text alone at this point, so that generateFill() does not hatch the bars a
            // second time.
            m_polygons = m_textPath.toSubpathPolygons(bakedTransform());
            generateFill();
            // Text runs follow the bars' runs in the layer map.
            QMap<int, QString> layers = barLayers;
            // The keys are positions in fillPoints. With 120 bar entries, a text run at key 0
            // moves to 120, which is right only because the bars' hatch is put first when the
            // lists are joined.
            for (auto it = m_subPathLayers.cbegin(); it != m_subPathLayers.cend(); ++it)
                layers.insert(it.key() + int(barHatch.size()), it.value());
            fillPoints = barHatch + fillPoints;
            m_subPathLayers = layers;
            m_polygons = barOutlines + m_polygons;
            outlineWidth = outline.boundingRect().width();
            outlineHeight = outline.boundingRect().height();
        }
    } else {
        // SHX and dot text is marked by its strokes.
        const QPainterPath itemPath = bakedPath;
        if (t.enableText) {
            buildHumanText();
            // The strokes go straight into the line list and no fill is generated, so fillPoints
            // still holds the hatch of the bars alone.
            m_polygons = barOutlines + m_textPath.toSubpathPolygons(bakedTransform());
            outlineWidth = outline.boundingRect().width();
            outlineHeight = outline.boundingRect().height();
        } else {
            m_polygons = barOutlines;
        }
        // Both paths are set back to the bars' path, so the text strokes do not become part of
        // them.
        bakedPath = itemPath;
        displayPath = itemPath;
    }
    updateHandles();
    // Comes last because the cell must hold bars and text together; saved earlier, the array
    // copies would lack the text.
    saveCellAndBuildArray();
}

void GraphicsBarcode::buildHumanText()
{
    s_codeTextParam &t = m_record.textParam;
    // The symbol is centred on the origin, so half its height is its bottom edge: a height of 400
    // gives y = 200.
    const double symbolBottom = cornerPolygon.boundingRect().height() / 2;
    QPainterPath placed;
    // Checked before the text kind, since EAN uses the renderer's layout for all three kinds.
    if (m_record.bartype == BarcodeRenderer::EanX) {
        // The renderer laid the digit groups out against the guards, in
        // modules: they keep the bars' scale and horizontal place.
        const QTransform toItem = QTransform::fromTranslate(-m_symbolCentre.x(), 0)
                                  * QTransform::fromScale(ModuleSize * t.width_ratio,
                                                          t.type == ShxText ? -ModuleSize : ModuleSize);
        // No vertical shift is needed above, because placeBelow() sets the top edge itself.
        // place() would centre the digits again and break their alignment with the guards.
        placed = CodeHumanText::placeBelow(toItem.map(m_textPath), symbolBottom, t);
    } else if (t.type == TrueTypeText) {
        placed = CodeHumanText::place(CodeHumanText::trueType(t, m_record.text), symbolBottom, t);
    } else if (t.type == ShxText) {
        // The barcode draws both fonts from its small font.
        placed = CodeHumanText::place(CodeHumanText::shx(t, m_record.text, t.fontpath, t.fontpath), symbolBottom,
                                      t);
    } else {
        QPainterPath dots;
        if (!CodeHumanText::dotMatrix(t, m_record.text, dots))
            return;
        placed = CodeHumanText::place(dots, symbolBottom, t);
    }
    m_textPath = placed;
    const QRectF box = m_textPath.boundingRect();
    // Measured after placing but before the item's transform is applied, so rotating or scaling
    // the item does not change these values.
    t.width = box.width();
    t.height = box.height();
}

s_missingCharacters GraphicsBarcode::missingCharacters() const
{
    const s_codeTextParam &t = m_record.textParam;
    s_missingCharacters missing;
    missing.text = m_record.text;
    missing.fonts = FontCoverage::fontNames(t.fontpath);
    // Text that is switched off cannot lack characters; the list stays empty, but text and font
    // names are still filled in.
    if (!t.enableText)
        return missing;
    // The order of the tests follows the way the text is drawn: TrueType comes first so that it
    // also covers EAN. The small font is passed twice because the barcode uses it in both roles.
    if (t.type == TrueTypeText)
        missing.characters = FontCoverage::missingTrueType(CodeHumanText::trueTypeFont(t), m_record.text);
    else if (t.type == ShxText || m_record.bartype == BarcodeRenderer::EanX)
        // The renderer draws EAN digits in SHX unless they are TrueType.
        missing.characters = FontCoverage::missingShx(t.fontpath, t.fontpath, m_record.text);
    else
        missing.characters = FontCoverage::missingDotMatrix(t.fontpath, m_record.text);
    return missing;
}

QGraphicsItem *GraphicsBarcode::duplicate() const
{
    auto *copy = new GraphicsBarcode(m_record);
    copyShapeStateTo(copy);
    copy->setPos(pos());
    // The constructor built the copy before it had this item's shape state, so its geometry has to
    // be made again.
    copy->rebuild();
    return copy;
}

void GraphicsBarcode::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    // Needs a name: it has to live until the end of paint() to undo the pen and brush changes made
    // below.
    const PainterStateKeeper keeper(painter);
    paintPreviews(painter);
    const QPen pen = ItemPainting::layerPen(layerIndex);
    ItemPainting::paintArrayCopies(painter, arrayCopies, ItemPainting::cellBounds(*this), [&](QPainter *p) {
        p->setPen(pen);
        // Polylines leave open SHX strokes open; drawPolygon() would add a closing edge.
        for (const QPolygonF &polygon : std::as_const(m_polygons))
            p->drawPolyline(polygon);
        ItemPainting::drawFillLines(p, *this);
    });
    if (option && (option->state & QStyle::State_Selected)) {
        // Pen width 0 is cosmetic, so the selection frame stays one pixel wide at any zoom.
        painter->setPen(QPen(QColor(QStringLiteral("lightskyblue")), 0));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(boundingRect());
    }
}

// --- Variable text -------------------------------------------------------------------

VarTextShape GraphicsBarcode::varTextShape(s_barCodeParam &param)
{
    // Ties the shape to the text and variable-text data of the given record under the barcode
    // rules. The methods below each make one for a single call.
    return VarTextShape(*this, param.text, param.varText, VarTextEvaluator::barcodeRules());
}

QString GraphicsBarcode::evaluateVarText(s_barCodeParam &param)
{
    // Works on the record passed in, which need not be the item's own; the methods below use
    // m_param instead.
    return varTextShape(param).evaluate();
}

void GraphicsBarcode::updateVarText()
{
    varTextShape(*m_param).update();
}

void GraphicsBarcode::buildVarText()
{
    varTextShape(*m_param).build();
}

void GraphicsBarcode::updateTimeText()
{
    varTextShape(*m_param).updateTimes();
}

void GraphicsBarcode::advanceSerials(int mode)
{
    // The mode is handed on unchanged; resetSerials() decides what it means for the serial
    // numbers.
    varTextShape(*m_param).resetSerials(mode);
}
