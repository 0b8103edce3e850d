/*
 * Turns a 2D code record into the outline, hatch and stroke polygons of a canvas item, with an
 * optional line of text below. Setting, reading and duplicating a shape all lead to rebuild(),
 * which encodes the text into a module grid, lets QrSymbolBuild draw it, bakes the item transform
 * and adds the text as its font kind and the module style require. Where symbol and text polygons
 * share a list, the symbol's come first and m_symbolPolygonCount marks the border. Item and record
 * both hold a size, and rebuild() writes the item's into the record, so a new record's size must
 * reach the item first.
 */
#include "codes/GraphicsQRcode.h"

#include "canvas/items/ItemPainting.h"
#include "canvas/items/PainterStateKeeper.h"
#include "codes/CodeHumanText.h"
#include "codes/CodeParamXml.h"
#include "codes/QrSymbolBuild.h"
#include "facade/FacadeValues.h"
#include "geometry/FillPolygonDry.h"
#include "text/FontCoverage.h"
#include "text/FontPathResolver.h"
#include "text/VarTextShapeXml.h"
#include "UnitHelpers.h"

#include <QDebug>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace {
// Values of textParam.type. 0 and 2 are laid out alike from stroke fonts; buildCodeText() lays out
// nothing for a value outside these three.
enum QrTextKind { QrShxText = 0, QrTrueTypeText = 1, QrShxText2 = 2 };

bool isShx(int type)
{
    return type == QrShxText || type == QrShxText2;
}

// Symbol polygons are drawn as wide as a marked dot in these styles.
bool widePolygonStyle(int style)
{
    return style == 0 || style == 3;
}
} // namespace

GraphicsQRcode::GraphicsQRcode(qrCodeParam param, QGraphicsItem *parent)
    : GraphicsBaseShape(parent, QRect(QPoint(-200, -200), QPoint(200, 200)))
{
    shapeId = QRCodeShapeId;
    // An empty text drops the whole record, not only its text: m_record and the fill settings keep
    // their defaults until a record is set or read.
    if (param.text.isEmpty())
        return;
    m_record = std::move(param);
    fillParam1.enableFill = true;
    fillParam1.enableOutline = false;
    fillParam1.type = 1;
    // 0.1 mm is 5 scene units, as 20 mm are 1000.
    fillParam1.dist = float(toSceneUnit(0.1));
    for (qsizetype i = 0; i < fillParams.size(); ++i) {
        // Setting 0 alone hatches; the others start switched off with the same spacing and type.
        fillParams[i].enableFill = i == 0;
        fillParams[i].enableOutline = false;
        // The hatch spacing is stored with the fill settings only: the
        // summary record is rebuilt from setting 0 when a project is read.
        fillParams[i].dist = fillParam1.dist;
        fillParams[i].type = 1;
    }
    m_record.textParam.type = QrShxText;
    rebuild();
}

double GraphicsQRcode::moduleScale()
{
    // The module size is fixed, so more modules make a larger symbol: 25 of them span 25 * 1000 /
    // 21, about 1190 units or 23.8 mm.
    return toSceneUnit(20.0) / 21.0;
}

void GraphicsQRcode::setQrCodeParam(const qrCodeParam &param)
{
    m_record = param;
    resolveFontPaths();
}

void GraphicsQRcode::resolveFontPaths()
{
    // The size must move to the item before rebuild(), which copies the item's size back and would
    // overwrite the record's.
    width = m_record.width;
    height = m_record.height;
    moveFontsToFolders();
    rebuild();
}

bool GraphicsQRcode::saveToXml(QXmlStreamWriter *xml)
{
    VarTextShapeXml::writeHead(xml, *this, QStringLiteral("qrcode"), ItemXml::NumberForm::SixDigits);
    CodeParamXml::write(xml, *m_param);
    VarTextShapeXml::writeTail(xml, *this);
    return true;
}

bool GraphicsQRcode::loadFromXml(QXmlStreamReader *xml)
{
    VarTextShapeXml::readElement(xml, *this, [this](QXmlStreamReader *param, VarTextXml::ReadState &state) {
        CodeParamXml::read(param, m_record, state);
    });
    // The callback fills m_record directly, so item size, font paths and symbol are stale until
    // this call.
    resolveFontPaths();
    return true;
}

void GraphicsQRcode::moveFontsToFolders()
{
    const FontPathResolver resolver(fontsRootPath);
    s_codeTextParam &t = m_record.textParam;
    t.fontpath = resolver.fontPath(t.fontpath);
    t.fontzhpath = resolver.bigFontPath(t.fontzhpath);
}

void GraphicsQRcode::clearMarking()
{
    // rebuild() clears before it encodes, so an empty or refused text leaves no earlier polygons,
    // hatch or array copies. The flag also stops missingCharacters() from reporting on a text that
    // was not laid out.
    m_textBuilt = false;
    m_polygons.clear();
    fillPoints.clear();
    m_subPathLayers.clear();
    cellPolygons.clear();
    cellFillPoints.clear();
    cellLayers.clear();
    arrayCopies.clear();
    arrayPath = QPainterPath();
}

void GraphicsQRcode::failBuild(const QString &reason)
{
    // The previous symbol must not be marked for a text that has none.
    m_error = reason;
    // Both strings go into one arg() call, so a "%2" inside the code's own text is not taken for a
    // placeholder.
    qWarning().noquote() << QStringLiteral("[GraphicsQRcode::rebuild] \"%1\" not encoded: %2")
                                .arg(m_record.text, m_error);
    update();
}

QTransform GraphicsQRcode::columnTransform() const
{
    const double sx = hMirror ? -1 : 1;
    const double sy = vMirror ? -1 : 1;
    QTransform shearing;
    shearing.shear(shear, 0);
    QTransform turn;
    turn.translate(dx, dy);
    turn.rotate(angle);
    turn.translate(-dx, -dy);
    // The left factor acts first: mirror, then shear, then the rotation about (dx, dy). Another
    // order would give a different shape as soon as two of them are in use.
    return QTransform::fromScale(sx, sy) * shearing * turn;
}

QTransform GraphicsQRcode::bakedTransform() const
{
    // bakeTransform recentres the mapped outline on the origin.
    const QPointF c = m_transform.map(outline).boundingRect().center();
    // The shift depends on what the outline holds at the moment of the call, so text mapped with
    // it fits the baked symbol only while the outline is the one that was baked.
    return m_transform * QTransform::fromTranslate(-c.x(), -c.y());
}

qsizetype GraphicsQRcode::codeCellPolygonCount() const
{
    // Reads the summary fill type, where 0 and 1 both mean traced modules. The count of -1 before
    // the first build becomes 0.
    const bool traced = fillParam1.type == 0 || fillParam1.type == 1;
    return traced ? qMax(m_symbolPolygonCount, 0) : 0;
}

void GraphicsQRcode::storeOutlineSize()
{
    const QRectF box = outline.boundingRect();
    outlineWidth = box.width();
    outlineHeight = box.height();
}

void GraphicsQRcode::refreshArray()
{
    // clearMarking() emptied the cell and the array, so a build that made a symbol must end here,
    // after its polygons and hatch are final.
    saveCellAndBuildArray();
}

void GraphicsQRcode::rebuild()
{
    m_error.clear();
    clearMarking();
    // An empty text is no failure: errorString() stays empty and there is just nothing to mark.
    if (m_record.text.isEmpty()) {
        update();
        return;
    }
    const QrModuleGrid grid = QrSymbolBuild::encode(m_record);
    if (grid.refused()) {
        failBuild(grid.error);
        return;
    }

    m_record.width = width;
    m_record.height = height;
    QrSymbolBuild::WalkSettings walk;
    walk.style = fillParam1.type;
    walk.columnHatch = fillParam1.index == QrSymbolBuild::ColumnHatchIndex;
    walk.reverse = m_record.reverse;
    walk.width = width;
    walk.height = height;
    walk.dist = fillParam1.dist;
    walk.indent = fillParam1.indent;
    const int style = walk.style == 0 ? 1 : walk.style;
    // This branch lays out no text and bypasses setPath() and bakeTransform(), because
    // buildColumnHatch() applies mirror, shear and rotation itself.
    if (style == 1 && walk.columnHatch) {
        QList<QrSymbolBuild::Column> columns;
        QrSymbolBuild::walk(grid, walk, &columns);
        QList<QPainterPath> paths;
        QList<bool> directions;
        for (const QrSymbolBuild::Column &column : std::as_const(columns)) {
            for (const QPainterPath &p : column.paths) {
                paths.append(p);
                directions.append(column.ascending);
            }
        }
        buildColumnHatch(paths, directions);
        refreshArray();
        return;
    }

    QPainterPath symbol;
    if (style == 1) {
        // A traced walk counts in modules, one unit each, so it is scaled here: 21 modules become
        // 1000 units.
        symbol = QTransform::fromScale(moduleScale(), moduleScale()).map(QrSymbolBuild::walk(grid, walk));
    } else {
        // The module figures get the module size of a traced symbol. Taken
        // from the item, whose size the last bake set, and scaled again,
        // every rebuild would multiply the symbol by some 47.
        walk.width = grid.columns * moduleScale();
        walk.height = grid.rows * moduleScale();
        symbol = QrSymbolBuild::walk(grid, walk);
    }
    setPath(symbol);
    // Counted before any text joins the outline; later the number would include the letters and
    // paint() and codeCellPolygonCount() would treat them as modules.
    m_symbolPolygonCount = int(outline.toSubpathPolygons().size());

    const s_codeTextParam &t = m_record.textParam;
    if (style == 1) {
        if (isShx(t.type)) {
            bakeTransform();
            if (t.enableText) {
                buildCodeText();
                const QList<QPolygonF> text = m_textPath.toSubpathPolygons(bakedTransform());
                // The SHX text is stroked in both cases. With the outline on it follows the
                // symbol's polygons; with it off it replaces them, which leaves the symbol to its
                // hatch.
                if (!fillParams.isEmpty() && fillParams.first().enableOutline)
                    m_polygons += text;
                else
                    m_polygons = text;
            }
        } else if (t.type == QrTrueTypeText) {
            if (t.enableText) {
                buildCodeText();
                // A TrueType text joins the outline before baking, so that symbol and text are
                // transformed and recentred as one.
                outline.addPath(m_textPath);
            }
            bakeTransform();
            storeOutlineSize();
        }
    } else if (style == 2 || style == 3) {
        bakeTransform();
        // With the hatch emptied after baking, the figures remain strokes; below, only a TrueType
        // text fills it again.
        fillPoints.clear();
        m_subPathLayers.clear();
        if (isShx(t.type)) {
            // The figures are marked as strokes, not hatched.
            fillParam1.enableOutline = true;
            if (t.enableText) {
                buildCodeText();
                m_polygons += m_textPath.toSubpathPolygons(bakedTransform());
            }
        } else if (t.type == QrTrueTypeText && t.enableText) {
            // Only the text is hatched; the figures stay strokes.
            const QList<QPolygonF> figures = m_polygons;
            // The figures are set aside so that generateFill() finds the text alone in m_polygons.
            // They then return in front of it, which keeps the symbol's polygons first.
            buildCodeText();
            m_polygons = m_textPath.toSubpathPolygons(bakedTransform());
            generateFill();
            m_polygons = figures + m_polygons;
            // Added only after the text was mapped: bakedTransform() centres on the outline, and a
            // text already in it would move that centre away from the baked figures.
            outline.addPath(m_textPath);
        }
    } else {
        // Styles 4 to 6 are shown but leave nothing to mark.
        bakeTransform();
        fillPoints.clear();
        m_subPathLayers.clear();
        m_polygons.clear();
    }
    updateHandles();
    refreshArray();
}

// Centres the columns on the origin by half the item size, then mirrors, shears and rotates them.
// Each path is hatched by itself in the given order, so the lines of one column come before those
// of the next. The directions do not influence the result.
void GraphicsQRcode::buildColumnHatch(const QList<QPainterPath> &columnPaths, const QList<bool> &directions)
{
    Q_UNUSED(directions)
    const QTransform toItem = QTransform::fromTranslate(-width / 2, -height / 2) * columnTransform();
    QPainterPath symbol;
    QList<QPointF> hatch;
    for (const QPainterPath &column : columnPaths) {
        const QPainterPath mapped = toItem.map(column);
        QList<QPointF> points;
        if (fillParam1.enableFill) {
            FillPolygonDry engine;
            engine.hatchPolygons(mapped.toSubpathPolygons(), points, fillParam1.dist,
                                 FillPolygonDry::truncateAngle(fillParam1.angle), fillParam1.index,
                                 fillParam1.enableOutline);
        }
        hatch += points;
        fillGroupSize = int(points.size() / 2);
        symbol.addPath(mapped);
    }
    // Qt must hear of a change of bounds before it happens, so this precedes the new localRect.
    prepareGeometryChange();
    fillPoints = hatch;
    // The points already carry the transform, so one path serves as plain, baked and displayed
    // outline.
    outline = symbol;
    bakedPath = symbol;
    displayPath = symbol;
    localRect = symbol.boundingRect();
    m_polygons = symbol.toSubpathPolygons();
    storeOutlineSize();
    m_symbolPolygonCount = int(m_polygons.size());
    update();
}

void GraphicsQRcode::buildCodeText()
{
    s_codeTextParam &t = m_record.textParam;
    // Set even if no outline results, for example with an unknown font kind: it tells that the
    // layout ran, not that it drew something.
    m_textBuilt = true;
    QPainterPath text;
    if (t.type == QrTrueTypeText)
        text = CodeHumanText::trueType(t, m_record.text);
    else if (isShx(t.type))
        text = CodeHumanText::shx(t, m_record.text, t.fontpath, t.fontzhpath);
    // The text's top edge sits 10 units under the symbol.
    m_textPath = text.isEmpty() ? QPainterPath() : CodeHumanText::place(text, outlineHeight / 2 + 10, t);
    // Measured after placing, so the record holds the final size, or zero when there is no text
    // outline.
    const QRectF box = m_textPath.boundingRect();
    t.width = box.width();
    t.height = box.height();
}

s_missingCharacters GraphicsQRcode::missingCharacters() const
{
    const s_codeTextParam &t = m_record.textParam;
    s_missingCharacters missing;
    missing.text = m_record.text;
    missing.fonts = FontCoverage::fontNames(t.fontpath);
    // Returns before any font is examined, so a text that is switched off never counts as having
    // gaps.
    if (!m_textBuilt)
        return missing;
    if (t.type == QrTrueTypeText) {
        missing.characters = FontCoverage::missingTrueType(CodeHumanText::trueTypeFont(t), m_record.text);
    } else if (isShx(t.type)) {
        missing.characters = FontCoverage::missingShx(t.fontpath, t.fontzhpath, m_record.text);
        // An SHX text draws on two fonts, so both names replace the single one set above.
        missing.fonts = FontCoverage::fontNames(t.fontpath, t.fontzhpath);
    }
    return missing;
}

QGraphicsItem *GraphicsQRcode::duplicate() const
{
    // The copy takes the transform, mirrors, angle and shear as they are;
    // replaying the mirror edits would flip it a second time.
    auto *copy = new GraphicsQRcode(m_record);
    // The constructor has already built a symbol with a new item's state. The copied state takes
    // effect only through the second build below.
    copyShapeStateTo(copy);
    copy->setPos(pos());
    copy->rebuild();
    return copy;
}

void GraphicsQRcode::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const PainterStateKeeper keeper(painter);
    paintPreviews(painter);
    const s_codeTextParam &t = m_record.textParam;
    // An SHX text is itself made of strokes, so the polylines must be drawn for it even when the
    // outline is off.
    const bool strokes = isShx(t.type) ? fillParam1.enableOutline || t.enableText : fillParam1.enableOutline;
    const QPen thin = ItemPainting::layerPen(layerIndex);
    QPen wide = thin;
    wide.setCosmetic(false);
    // Not cosmetic, so the 10 units (0.2 mm) grow and shrink with the view like the symbol itself.
    wide.setWidthF(10);
    const bool wideSymbol = widePolygonStyle(fillParam1.type);
    // The wide pen reaches half its width past the modules.
    const QRectF cell = ItemPainting::cellBounds(*this).adjusted(-5, -5, 5, 5);
    ItemPainting::paintArrayCopies(painter, arrayCopies, cell, [&](QPainter *p) {
        if (strokes) {
            for (qsizetype i = 0; i < m_polygons.size(); ++i) {
                p->setPen(wideSymbol && i < m_symbolPolygonCount ? wide : thin);
                p->drawPolyline(m_polygons.at(i));
            }
        }
        ItemPainting::drawFillLines(p, *this);
    });
    if (option && (option->state & QStyle::State_Selected)) {
        painter->setPen(QPen(QColor(QStringLiteral("lightskyblue")), 0));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(boundingRect());
    }
}

// --- Variable text -------------------------------------------------------------------

VarTextShape GraphicsQRcode::varTextShape(qrCodeParam &param)
{
    // Made anew for each call around the record passed in: evaluateVarText() may work on a
    // caller's record, while the overrides below use the live one.
    return VarTextShape(*this, param.text, param.varText, VarTextEvaluator::qrCodeRules());
}

QString GraphicsQRcode::evaluateVarText(qrCodeParam &param)
{
    return varTextShape(param).evaluate();
}

void GraphicsQRcode::updateVarText()
{
    varTextShape(*m_param).update();
}

void GraphicsQRcode::buildVarText()
{
    varTextShape(*m_param).build();
}

void GraphicsQRcode::updateTimeText()
{
    varTextShape(*m_param).updateTimes();
}

void GraphicsQRcode::advanceSerials(int mode)
{
    varTextShape(*m_param).resetSerials(mode);
}
