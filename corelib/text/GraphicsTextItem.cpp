/*
 * Turns a text's parameters into polygons, hatch and display paths, and paints, stores and copies
 * the result. rebuild empties the old result with startBuild and branches on the font type:
 * buildTrueType keeps lists per character, while SHX and dot-matrix strokes pass through
 * finishStrokes as one shape. Both then place the array copies, which the placed and array
 * functions repeat for marking. setTextParam, loadFromXml and updateCustomText change m_param
 * first and then call rebuild, so the parameter is the source and the geometry is derived from it.
 */
#include "text/GraphicsTextItem.h"

#include "canvas/items/ItemPainting.h"
#include "canvas/items/PainterStateKeeper.h"
#include "canvas/scene/CanvasValues.h"
#include "facade/FacadeValues.h"
#include "geometry/ArrayPlacement.h"
#include "text/ArabicShaping.h"
#include "text/DotMatrixTextLayout.h"
#include "text/FontCoverage.h"
#include "text/FontFamily.h"
#include "text/FontPathResolver.h"
#include "text/GlyphOutlineCache.h"
#include "text/ShxCodec.h"
#include "text/ShxTextLayout.h"
#include "text/TextLayoutRules.h"
#include "text/TextParamXml.h"
#include "text/VarTextDataFile.h"
#include "text/VarTextShapeXml.h"
#include "text/WidthGlyphCallback.h"

#include <QDebug>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

// The corners run clockwise with y down, and the first one is not repeated at the end.
QPolygonF corners(const QRectF &r)
{
    return QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
}

QPainterPath characterPath(const QFont &font, QChar character)
{
    return GlyphOutlineCache::outline(font, character);
}

} // namespace

GraphicsTextItem::GraphicsTextItem(const s_textParam &param, QGraphicsItem *parent)
    : GraphicsBaseShape(parent, QRect(QPoint(-200, -200), QPoint(200, 200))),
      m_glyphSink(std::make_unique<WidthGlyphCallback>())
{
    shapeId = TextShapeId;
    // Without a font path the item stays empty, with no parameter taken over; setTextParam or
    // loadFromXml can fill it later.
    if (param.fontpath.isEmpty())
        return;
    m_param = param;
    m_editNow = param.editNow;
    rebuild();
    updateHandles();
}

GraphicsTextItem::~GraphicsTextItem() = default;

// A build appends to the per-character lists, so leftovers would double the text and shift the
// layer runs. The item's width and height are written into m_param here, so a caller with new
// sizes must set them on the item before rebuild.
void GraphicsTextItem::startBuild()
{
    m_param.width = width;
    m_param.height = height;
    m_polygons.clear();
    fillPoints.clear();
    m_subPathLayers.clear();
    indentOutlines.clear();
    m_textPositions.clear();
    m_charMaps.clear();
    m_textPolygons.clear();
    m_charPolygons.clear();
    m_charOutlineFills.clear();
    restartFillSources();
    cellPolygons.clear();
    cellFillPoints.clear();
    cellLayers.clear();
    arrayCopies.clear();
}

void GraphicsTextItem::rebuild()
{
    startBuild();
    switch (m_param.type) {
    case 0: {
        // Single strokes have no inside to hatch: the text is marked as
        // its outline only.
        fillParam1.enableFill = false;
        fillParam1.enableOutline = true;
        // paint reads the outline switch from fillParam1 but the fill switches from fillParams
        // when that list is not empty, so both have to say the same.
        if (!fillParams.isEmpty()) {
            fillParams[0].enableFill = false;
            fillParams[0].enableOutline = true;
        }
        ShxTextLayout layout(m_shxRenderer, *m_glyphSink);
        finishStrokes(layout.build(m_param));
        break;
    }
    case 1:
        buildTrueType();
        break;
    case 2:
        // No value is treated like an empty text: finishStrokes then clears what was on show, as
        // it does for an unknown type.
        finishStrokes(DotMatrixTextLayout::build(m_param).value_or(QList<QPolygonF>()));
        break;
    default:
        finishStrokes({});
        break;
    }
}

// No point size is set, so the glyphs come at the default size and buildTrueType scales them.
// missingCharacters asks this same font, which keeps its answer in line with the drawing.
QFont GraphicsTextItem::trueTypeGlyphFont() const
{
    QFont font;
    font.setFamily(fontFamilyForFile(m_param.fontpath));
    font.setBold(m_param.bBold);
    font.setItalic(m_param.bItalic);
    return font;
}

QString GraphicsTextItem::trueTypeText() const
{
    QTextCodec *codec = nullptr;
    // Only the returned number matters here; the codec is not used. Drawing and the coverage test
    // both take their text from this method, so coverage is judged on the characters really drawn.
    if (chooseShxCodec(m_param.text, codec, QString(), QString()) == 5)
        return QString::fromUtf8(arabicDisplayText(m_param.text, true));
    return m_param.text;
}

void GraphicsTextItem::buildTrueType()
{
    // Glyphs drawn at the application's point size and scaled up by a whole
    // factor, so that the outline does not depend on the font's hinting at
    // each size.
    const QFont glyphFont = trueTypeGlyphFont();
    QFont base = glyphFont;
    if (m_param.size > 0)
        base.setPointSize(m_param.size);
    // base carries the requested size and spacing. It measures the advances and draws the bTBAlign
    // glyphs directly, while the other two layouts draw with glyphFont and scale.
    base.setLetterSpacing(QFont::AbsoluteSpacing, m_param.col_margin);
    const int defaultSize = glyphFont.pointSize();
    // Integer division drops the remainder: with a default of 9 points, sizes 36 and 40 both give
    // a factor of 4.
    const int q = defaultSize > 0 ? m_param.size / defaultSize : 0;
    const QTransform glyphScale = QTransform::fromScale(q, q);
    const QFontMetricsF metrics(base);

    const QStringList lines = trueTypeText().split(u'\n');

    QList<QList<QPainterPath>> characters;
    QList<QPainterPath> linePaths;
    for (const QString &line : lines) {
        QList<QPainterPath> paths;
        QPainterPath linePath;
        const int c = int(line.size());
        QList<double> advances;
        // Only the plain layout reads the advances; the arc and bTBAlign layouts place a character
        // by its index.
        if (!m_param.arcenable && !m_param.bTBAlign) {
            for (const QChar ch : line)
                advances.append(metrics.horizontalAdvance(ch));
        }
        for (int m = 0; m < c; ++m) {
            QPainterPath p;
            if (m_param.arcenable) {
                p = glyphScale.map(characterPath(glyphFont, line.at(m)));
                const QRectF box = p.boundingRect();
                const double r = m_param.arcradius;
                const double k = m_param.arcreverse ? -1.0 : 1.0;
                // A glyph wider than the arc's diameter (or a zero radius)
                // would give no angle at all; it is set at the widest one.
                const double half = r != 0.0 ? box.width() / 2 / r : 0.0;
                // The range is divided by the character count, not by the gaps, so four characters
                // over 360 degrees stand at 0, 90, 180 and 270 and the last does not land on the
                // first. The arcsine takes off the angle of half a glyph: a width of 10 on a
                // radius of 50 gives asin(0.1), about 5.7 degrees.
                const double theta = qDegreesToRadians(m_param.arcstart) + m * qDegreesToRadians(m_param.arcrange) / c
                    - std::asin(std::clamp(half, -1.0, 1.0));
                const float t = float(theta);
                QTransform place;
                // The turn comes first and the shifts are appended, so the glyph turns about its
                // own origin before it moves. With four characters, a range of 180 and a start of
                // 0, character 2 gets 2 * 180 / 4 - 90 = 0 degrees and stands upright at the top.
                // arcreverse negates both the turn and the y shift.
                place.rotate((m * m_param.arcrange / float(c) - 90.0 + m_param.arcstart) * k);
                place *= QTransform::fromTranslate(-box.width() / 2, -box.height() / 2);
                place *= QTransform::fromTranslate(r - r * std::cos(t), -r * std::sin(t) * k);
                p = place.map(p);
            } else if (m_param.bTBAlign) {
                p = characterPath(base, line.at(m));
                TextLayoutRules::placeInCell(p, m_param.size, m_param.col_margin, m);
            } else {
                // The sum runs from the previous character back to the first and is cut to a whole
                // number at each step. With advances 10.6 and 8.7 and a margin of 1, the third
                // character starts at int(8.7 + 1 + 4) = 13, then int(10.6 + 1 + 4 + 13) = 28.
                int offset = 0;
                for (int j = m - 1; j >= 0; --j)
                    offset = int(advances.at(j) + m_param.col_margin + 4 + offset);
                p = glyphScale.map(characterPath(glyphFont, line.at(m)));
                p.translate(offset, 0);
            }
            paths.append(p);
            linePath.addPath(p);
        }
        characters.append(paths);
        linePaths.append(linePath);
    }

    // One width and one height serve all lines, so the line pitch stays even whatever the letters
    // in a line.
    const double w = TextLayoutRules::largestWidth(linePaths);
    const double h = TextLayoutRules::largestHeight(linePaths);
    const qsizetype n = lines.size();
    QList<double> ys;
    // This is the baseline of line l in a block centred on zero. Two lines with h 10 and a row
    // margin of 4 make a block of 24, so the baselines lie at 10 - 12 = -2 and 10 + 14 - 12 = 12.
    for (qsizetype l = 0; l < n; ++l)
        ys.append(h + (m_param.row_margin + h) * l - ((n - 1) * m_param.row_margin + n * h) / 2);

    QPainterPath all;
    for (qsizetype l = 0; l < n; ++l) {
        for (const QPainterPath &p : std::as_const(characters.at(l)))
            all.addPath(p.translated(-w / 2, ys.at(l)));
    }
    // The centre is measured after m_transform and with the lines at a common start, before the
    // alignment shifts. It is therefore the same for each value of direction.
    const QPointF centre = m_transform.map(all).boundingRect().center();

    QList<double> xs = TextLayoutRules::alignmentShifts(linePaths, m_param.direction);
    QPainterPath untransformed;
    QPainterPath shown;
    QList<QPolygonF> allPolygons;
    QList<QPointF> allPoints;
    for (qsizetype l = 0; l < xs.size(); ++l) {
        for (const QPainterPath &character : std::as_const(characters.at(l))) {
            const QPainterPath p = character.translated(xs.at(l) - w / 2, ys.at(l));
            untransformed.addPath(p);
            QPainterPath o;
            // The transform is baked into the points first; centre was measured in that
            // transformed frame, so it can only be taken off afterwards.
            for (const QPolygonF &polygon : p.toSubpathPolygons(m_transform))
                o.addPolygon(polygon.translated(-centre));
            // generateFill takes no arguments: one character goes in through m_polygons, and its
            // hatch, layer runs and inner outlines are read back from the shared members. They
            // must be saved before the next round overwrites them.
            m_polygons = o.toSubpathPolygons();
            generateFill();
            // Blanks get entries too, so index i means the same character in all the per-character
            // lists; combineCharacterLayers and paint rely on that.
            m_textPolygons.append(QPolygonF(fillPoints));
            m_charPolygons.append(m_polygons);
            m_charMaps.append(m_subPathLayers);
            m_charOutlineFills.append(indentOutlines);
            shown.addPath(o);
            allPolygons += m_polygons;
            allPoints += fillPoints;
            m_textPositions.append(o.boundingRect().center().x());
        }
    }

    // Qt needs this call before the bounding rectangle changes, or the scene's index keeps the old
    // one.
    prepareGeometryChange();
    const QRectF u = untransformed.boundingRect();
    cornerPolygon = corners(u);
    mappedCornerPolygon = m_transform.map(cornerPolygon).translated(-centre);
    bakedPath = shown;
    displayPath = shown;
    localRect = shown.boundingRect();
    width = localRect.width();
    height = localRect.height();
    outline = untransformed;
    outlineWidth = u.width();
    outlineHeight = u.height();
    propertyWidth = width;
    propertyHeight = height;
    // The loop left the last character's polygons and hatch in these members; the whole text's now
    // replace them.
    m_polygons = allPolygons;
    fillPoints = allPoints;
    indentOutlines.clear();
    for (const QList<QPolygonF> &fills : std::as_const(m_charOutlineFills))
        indentOutlines += fills;
    // This has to come before placeArrayCopies, which saves m_subPathLayers as the cell's layers.
    combineCharacterLayers();
    placeArrayCopies(true);
    const QTransform &t = m_transform;
    const double coefficients[9] = {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()};
    std::copy(std::begin(coefficients), std::end(coefficients), matrix);
    update();
}

s_missingCharacters GraphicsTextItem::missingCharacters() const
{
    s_missingCharacters missing;
    missing.text = m_param.text;
    // Only SHX text draws from a second font, so case 0 replaces this with both names. An unknown
    // type keeps the name and reports no characters.
    missing.fonts = FontCoverage::fontNames(m_param.fontpath);
    switch (m_param.type) {
    case 0:
        missing.characters = FontCoverage::missingShx(m_param.fontpath, m_param.fontzhpath, m_param.text);
        missing.fonts = FontCoverage::fontNames(m_param.fontpath, m_param.fontzhpath);
        break;
    case 1:
        missing.characters =
            FontCoverage::missingTrueType(trueTypeGlyphFont(), trueTypeText(), FontCoverage::Drawing::ByUtf16Unit);
        break;
    case 2: missing.characters = FontCoverage::missingDotMatrix(m_param.fontpath, m_param.text); break;
    default: break;
    }
    return missing;
}

void GraphicsTextItem::combineCharacterLayers()
{
    // The whole text's hatch is the characters' hatches in order: each
    // character's run keys move by the points before it.
    m_subPathLayers.clear();
    // If the first character has 6 hatch points and the second a run with key 4, that run is
    // stored under 10.
    int before = 0;
    for (qsizetype i = 0; i < m_charMaps.size() && i < m_textPolygons.size(); ++i) {
        const QMap<int, QString> &map = m_charMaps.at(i);
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            m_subPathLayers.insert(it.key() + before, it.value());
        before += int(m_textPolygons.at(i).size());
    }
}

void GraphicsTextItem::finishStrokes(QList<QPolygonF> polygons)
{
    prepareGeometryChange();
    if (polygons.isEmpty()) {
        // Nothing to mark, so nothing may stay on show either.
        bakedPath = QPainterPath();
        displayPath = QPainterPath();
        arrayPath = QPainterPath();
        localRect = QRectF();
        width = 0;
        height = 0;
        updateHandles();
        update();
        return;
    }
    // The first polygon seeds the bounds, so a non-empty list must start with a polygon that has a
    // point.
    double minX = polygons.first().first().x();
    double maxX = minX;
    double minY = polygons.first().first().y();
    double maxY = minY;
    for (const QPolygonF &polygon : std::as_const(polygons)) {
        for (const QPointF &p : polygon) {
            minX = std::min(minX, p.x());
            maxX = std::max(maxX, p.x());
            minY = std::min(minY, p.y());
            maxY = std::max(maxY, p.y());
        }
    }
    // Moves the middle of the bounds to the origin: x from 10 to 30 gives a shift of -10 - 10 =
    // -20, and the text then spans -10 to 10.
    const QPointF shift(-minX - (maxX - minX) / 2, -minY - (maxY - minY) / 2);
    QPainterPath v;
    for (QPolygonF &polygon : polygons)
        v.addPolygon(polygon.translated(shift));
    const QRectF r = v.boundingRect();
    // outline and cornerPolygon keep the centred text before m_transform; mappedCornerPolygon is
    // the same box after it.
    outline = v;
    outlineWidth = r.width();
    outlineHeight = r.height();
    cornerPolygon = corners(r);
    mappedCornerPolygon = m_transform.map(cornerPolygon);
    bakeTransform();
    placeArrayCopies(false);
    update();
}

// buildTrueType passes true, as it has filled the per-character lists. finishStrokes passes false,
// and the base class then saves the cell and builds the array from the whole shape.
void GraphicsTextItem::placeArrayCopies(bool perCharacter)
{
    if (!perCharacter) {
        arrayPath = QPainterPath();
        saveCellAndBuildArray();
        updateHandles();
        return;
    }
    // The per-character lists stay one cell's, shared by every copy; the
    // laser takes a copy's characters one after the other.
    cellPolygons = m_polygons;
    cellFillPoints = fillPoints;
    cellLayers = m_subPathLayers;
    arrayPath = QPainterPath();
    arrayCopies.clear();
    if (arrayCols > 1 || arrayRows > 1) {
        // One copy's size is counted as its hatch points plus its contour points, in 64 bits, and
        // handed to arrayCopyOffsets.
        qint64 cellPoints = fillPoints.size();
        for (const QPolygonF &polygon : std::as_const(m_polygons))
            cellPoints += polygon.size();
        if (!arrayCellsAllowed(arrayCols, arrayRows)) {
            // A grid past the cell limit leaves the text nothing to mark.
            qWarning() << "Text array of" << arrayCols << "x" << arrayRows << "cells not built: more than"
                       << maxArrayCells;
            m_charPolygons.clear();
            m_textPolygons.clear();
            m_charMaps.clear();
            m_subPathLayers.clear();
        } else {
            arrayCopies = arrayCopyOffsets(cellPoints);
        }
        // With no copies, as after a refused grid, or nothing to bound, the array path is just the
        // single cell's path.
        arrayPath = arrayCopies.isEmpty() || m_polygons.isEmpty() ? bakedPath
                                                                  : ArrayPlacement::boundsPath(m_polygons, arrayCopies);
    }
    updateHandles();
}

QList<QPolygonF> GraphicsTextItem::arrayPolygons() const
{
    // SHX and dot-matrix text leaves m_charPolygons empty, so the base class answers for it, as it
    // does for a text without copies. arrayFillPoints and arrayLayers make the same test, so the
    // three answers come from the same source.
    if (arrayCopies.isEmpty() || m_charPolygons.isEmpty())
        return GraphicsBaseShape::arrayPolygons();
    QList<QPolygonF> all;
    for (const QList<QPolygonF> &character : placedCharPolygons())
        all += character;
    return all.isEmpty() ? m_polygons : all;
}

QList<QPointF> GraphicsTextItem::arrayFillPoints() const
{
    if (arrayCopies.isEmpty() || m_charPolygons.isEmpty())
        return GraphicsBaseShape::arrayFillPoints();
    QList<QPointF> all;
    for (const QPolygonF &hatch : placedTextPolygons())
        all += hatch;
    return all.isEmpty() ? fillPoints : all;
}

QMap<int, QString> GraphicsTextItem::arrayLayers() const
{
    if (arrayCopies.isEmpty() || m_charPolygons.isEmpty())
        return GraphicsBaseShape::arrayLayers();
    // Each character's runs move by the hatch points before it, copies and
    // characters in marking order.
    const QList<QMap<int, QString>> maps = placedCharMaps();
    const QList<QPolygonF> hatches = placedTextPolygons();
    QMap<int, QString> all;
    // Two copies of a character with 6 hatch points and a run key of 6 give the keys 6 and 12.
    int before = 0;
    for (qsizetype i = 0; i < maps.size() && i < hatches.size(); ++i) {
        for (auto it = maps.at(i).cbegin(); it != maps.at(i).cend(); ++it)
            all.insert(it.key() + before, it.value());
        before += int(hatches.at(i).size());
    }
    return all;
}

QList<QList<QPolygonF>> GraphicsTextItem::placedCharPolygons() const
{
    if (arrayCopies.isEmpty())
        return m_charPolygons;
    // placedTextPolygons and placedCharMaps pass the same copies and the same arrayMode flag. They
    // have to, because arrayLayers pairs hatches and layer maps by index.
    return ArrayPlacement::polygonGroups(m_charPolygons, arrayCopies, arrayMode != 0);
}

QList<QPolygonF> GraphicsTextItem::placedTextPolygons() const
{
    if (arrayCopies.isEmpty())
        return m_textPolygons;
    return ArrayPlacement::pointGroups(m_textPolygons, arrayCopies, arrayMode != 0);
}

QList<QMap<int, QString>> GraphicsTextItem::placedCharMaps() const
{
    if (arrayCopies.isEmpty())
        return m_charMaps;
    return ArrayPlacement::repeated(m_charMaps, arrayCopies.size(), arrayMode != 0);
}

void GraphicsTextItem::setTextParam(const s_textParam &param)
{
    m_param = param;
    // startBuild copies the item's sizes back into m_param, so without these two lines the old
    // sizes would overwrite the new ones.
    width = m_param.width;
    height = m_param.height;
    m_editNow = m_param.editNow;
    const FontPathResolver paths(fontsRootPath);
    m_param.fontpath = paths.fontPath(m_param.fontpath);
    m_param.fontzhpath = paths.bigFontPath(m_param.fontzhpath);
    rebuild();
}

bool GraphicsTextItem::saveToXml(QXmlStreamWriter *xml)
{
    // Placement numbers are written in full: a text is often placed exactly.
    VarTextShapeXml::writeHead(xml, *this, QStringLiteral("text"), ItemXml::NumberForm::Shortest);
    TextParamXml::write(xml, m_param);
    VarTextShapeXml::writeTail(xml, *this);
    return true;
}

bool GraphicsTextItem::loadFromXml(QXmlStreamReader *xml)
{
    VarTextShapeXml::readElement(xml, *this, [this](QXmlStreamReader *param, VarTextXml::ReadState &state) {
        TextParamXml::read(param, m_param, state);
    });
    // As in setTextParam, the sizes read must reach the item before rebuild.
    width = m_param.width;
    height = m_param.height;
    m_editNow = m_param.editNow;
    const FontPathResolver paths(fontsRootPath);
    // With fontPath here, a dot-matrix font kept elsewhere would be looked for in the shxfont
    // folder when no fonts root is set.
    m_param.fontpath = paths.loadedFontPath(m_param.fontpath);
    m_param.fontzhpath = paths.bigFontPath(m_param.fontzhpath);
    rebuild();
    return true;
}

namespace {
// The pen of the hatch segment starting at point i: its layer run's, else
// the item's.
QPen hatchPen(const QPen &itemPen, qsizetype i, const QMap<int, QString> &layers, bool customLayers,
              const QList<fillParam> &fillParams)
{
    if (!customLayers || layers.isEmpty())
        return itemPen;
    // The run whose key is the first at or past the segment's end.
    const auto run = layers.lowerBound(int(i) + 1);
    // With run keys 6 and 10, the segment from point 4 searches from 5 and finds 6, while the one
    // from point 6 searches from 7 and finds 10. Segments past the last key take the item's pen.
    if (run == layers.cend())
        return itemPen;
    QString layer = run.value();
    // The values 100009 to 100011 point to a fill setting instead of naming a layer: 100010 gives
    // 1 and takes the layer of fillParams[1]. Smaller values turn negative here and are used as
    // layer numbers directly.
    const int custom = layer.toInt() - 100009;
    if (custom >= 0 && custom < 3 && custom < fillParams.size())
        layer = fillParams.at(custom).fillLayer;
    const int number = layer.toInt();
    // Layers count from 1. Text that is not a number converts to 0 and so falls back to the item's
    // pen.
    return number >= 1 && number <= layerColorList.size() ? ItemPainting::layerPen(number) : itemPen;
}
} // namespace

void GraphicsTextItem::paintHatch(QPainter *painter, const QList<QPointF> &points, const QMap<int, QString> &layers,
                                  bool customLayers) const
{
    const QPen itemPen = painter->pen();
    // Points are taken two by two, one line per pair; an odd last point has no partner and is left
    // out.
    for (qsizetype i = 0; i + 1 < points.size(); i += 2) {
        painter->setPen(hatchPen(itemPen, i, layers, customLayers, fillParams));
        painter->drawLine(points.at(i), points.at(i + 1));
    }
    painter->setPen(itemPen);
}

namespace {
// A hatch thinned to what the painter's zoom shows, each layer run in its
// colour; false, drawing nothing, where every line shows.
bool paintHatchThinned(QPainter *painter, const QList<QPointF> &points, const QMap<int, QString> &layers,
                       bool customLayers, const QList<fillParam> &fillParams,
                       std::shared_ptr<ItemPainting::ShownHatch> &kept)
{
    const qsizetype count = points.size() - points.size() % 2;
    // The layer runs' ends: a thinned run keeps its own colour.
    QList<qsizetype> breaks;
    if (customLayers) {
        for (auto run = layers.cbegin(); run != layers.cend(); ++run) {
            // An odd key is rounded up so that a run never splits a pair, and ends are capped at
            // count. With 10 points, the keys 5, 10 and 14 give the breaks 6 and 10; the third
            // would repeat 10 and is dropped.
            const qsizetype end = std::min<qsizetype>(count, run.key() + run.key() % 2);
            if (end > 0 && (breaks.isEmpty() || breaks.last() < end))
                breaks.append(end);
        }
    }
    const ItemPainting::ShownHatch *shown = ItemPainting::shownHatch(painter, points, breaks, kept);
    if (!shown)
        return false;
    const QPen itemPen = painter->pen();
    qsizetype from = 0;
    for (qsizetype j = 0; j <= breaks.size(); ++j) {
        // at(j) tells where break j falls among the thinned points. The round after the last break
        // takes what is left, or the whole hatch when there are no breaks.
        const qsizetype first = j == 0 ? 0 : shown->at.at(j - 1);
        const qsizetype last = j < breaks.size() ? shown->at.at(j) : shown->points.size();
        if (last - first >= 2) {
            // The pen is looked up with from, an index into the original points, because the run
            // keys count those and not the thinned ones.
            painter->setPen(hatchPen(itemPen, from, layers, customLayers, fillParams));
            painter->drawLines(shown->points.constData() + first, int((last - first) / 2));
        }
        from = j < breaks.size() ? breaks.at(j) : count;
    }
    painter->setPen(itemPen);
    return true;
}
} // namespace

void GraphicsTextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const PainterStateKeeper keeper(painter);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QPen layerPen = ItemPainting::layerPen(layerIndex);
    const QList<fillParam> fills = fillParams.isEmpty() ? QList<fillParam>{fillParam1} : fillParams;
    // The glyphs' contours are drawn where the job marks them: the first
    // fill setting's outline switch decides, as it does for every shape.
    // Settings 2 and 3 keep the outline switch of a new text, so asking
    // any of them drew contours a filled text never burns.
    const bool outlineOn = fillParam1.enableOutline;
    bool fillOn = false;
    bool customLayers = false;
    for (qsizetype i = 0; i < fills.size(); ++i) {
        fillOn = fillOn || fills.at(i).enableFill;
        // Only the first three settings can turn custom layers on, matching the three that
        // hatchPen can look up.
        customLayers = customLayers || (i < 3 && fills.at(i).useCustom);
    }
    ItemPainting::paintArrayCopies(painter, arrayCopies, ItemPainting::cellBounds(*this), [&](QPainter *p) {
        p->setPen(layerPen);
        // A long text mostly lies beyond a view zoomed in: every polygon and
        // hatch lies within a character's size of its first point, so that
        // point alone decides, against the area grown by the cell's size.
        std::optional<QRectF> area = ItemPainting::paintableArea(p);
        if (area) {
            const QRectF cell = bakedPath.boundingRect();
            const double reach = std::max(cell.width(), cell.height());
            area = area->adjusted(-reach, -reach, reach, reach);
        }
        const auto mayShow = [&area](const QList<QPointF> &points) {
            // Without a known area nothing is skipped.
            return !area || points.isEmpty() || area->contains(points.first());
        };
        if (outlineOn) {
            for (const QPolygonF &polygon : std::as_const(m_polygons)) {
                if (mayShow(polygon))
                    p->drawPolyline(polygon);
            }
        }
        if (fillOn) {
            // SHX and dot-matrix text keep no per-character hatch: their
            // hatch is the item's own.
            // Each character's hatch is thinned to what the zoom shows on
            // its own; the item's slot holds them all.
            if (!m_shownHatch)
                m_shownHatch = std::make_shared<ItemPainting::ShownHatch>();
            QList<std::shared_ptr<ItemPainting::ShownHatch>> &shown = m_shownHatch->parts;
            // The slots are matched to characters by index and kept from one paint to the next.
            // Stroke text has no per-character hatch but still needs slot 0.
            shown.resize(std::max<qsizetype>(1, m_textPolygons.size()));
            if (m_textPolygons.isEmpty()) {
                if (!paintHatchThinned(p, fillPoints, m_subPathLayers, customLayers, fillParams, shown[0]))
                    paintHatch(p, fillPoints, m_subPathLayers, customLayers);
            } else {
                for (qsizetype i = 0; i < m_textPolygons.size(); ++i) {
                    const QPolygonF &hatch = m_textPolygons.at(i);
                    if (!mayShow(hatch))
                        continue;
                    // value gives an empty map if there is none for this character, and hatchPen
                    // then uses the item's pen.
                    const QMap<int, QString> layers = m_charMaps.value(i);
                    if (!paintHatchThinned(p, hatch, layers, customLayers, fillParams, shown[i]))
                        paintHatch(p, hatch, layers, customLayers);
                }
            }
        }
    });

    // Width 0 makes a cosmetic pen in Qt, so the preview line stays one pixel wide at any zoom.
    const QPen magenta(QBrush(QColor(255, 0, 255)), 0);
    if (stretched) {
        painter->setPen(magenta);
        painter->drawPath(displayPath);
    } else if (rotating) {
        painter->setPen(magenta);
        painter->drawPath(rotationPreview);
    }
    if (option && (option->state & QStyle::State_Selected))
        ItemPainting::drawSelectionFrame(painter, boundingRect());
}

QGraphicsItem *GraphicsTextItem::duplicate() const
{
    // The constructor already builds once, but with the new item's own transform, fill and array
    // settings. The real ones are copied below, and the rebuild at the end derives the geometry
    // again from them.
    auto *copy = new GraphicsTextItem(m_param);
    copy->fillParam1 = fillParam1;
    copy->fillParam2 = fillParam2;
    copy->fillParam3 = fillParam3;
    copy->fillParams = fillParams;
    copy->m_subPathLayers = m_subPathLayers;
    copy->indentOutlines = indentOutlines;
    copy->m_charMaps = m_charMaps;
    copy->outline = outline;
    copy->bakedPath = bakedPath;
    copy->displayPath = displayPath;
    copy->m_polygons = m_polygons;
    copy->fillPoints = fillPoints;
    // These must be copied before the last rebuild, where startBuild writes them into the copy's
    // m_param.
    copy->width = width;
    copy->height = height;
    copy->m_charPolygons = m_charPolygons;
    copy->m_textPolygons = m_textPolygons;
    copy->hMirror = hMirror;
    copy->vMirror = vMirror;
    copy->angle = angle;
    copy->shear = shear;
    copy->propertyWidth = propertyWidth;
    copy->propertyHeight = propertyHeight;
    copy->arrayMode = arrayMode;
    copy->arrayCols = arrayCols;
    copy->arrayRows = arrayRows;
    copy->arrayColMargin = arrayColMargin;
    copy->arrayRowMargin = arrayRowMargin;
    copy->arrayOffsetX = arrayOffsetX;
    copy->arrayOffsetY = arrayOffsetY;
    copy->cornerPolygon = cornerPolygon;
    copy->mappedCornerPolygon = mappedCornerPolygon;
    copy->m_transform = m_transform;
    copy->markParam = markParam;
    copy->layerIndex = layerIndex;
    copy->setProperty("useLayer", property("useLayer").toBool());
    copy->setPos(pos());
    // This comes last because it reads the fields set above; a field copied after it would have no
    // effect on the geometry. The copy is not added to a scene here, so the caller has to take it
    // over.
    copy->rebuild();
    return copy;
}

// --- Variable text -------------------------------------------------------------------

VarTextShape GraphicsTextItem::varTextShape(s_textParam &param)
{
    // The helper is made anew for each call and works on the parameter it is given, so
    // evaluateVarText can also serve one that is not m_param.
    return VarTextShape(*this, param.text, param.varTextData, VarTextEvaluator::textRules());
}

QString GraphicsTextItem::evaluateVarText(s_textParam &param)
{
    return varTextShape(param).evaluate();
}

QString GraphicsTextItem::periodText(const s_periodText &table) const
{
    return VarTextEvaluator(VarTextEvaluator::textRules()).periodText(table);
}

void GraphicsTextItem::updateVarText()
{
    varTextShape(m_param).update();
}

void GraphicsTextItem::buildVarText()
{
    varTextShape(m_param).build();
}

void GraphicsTextItem::updateTimeText()
{
    varTextShape(m_param).updateTimes();
}

void GraphicsTextItem::advanceSerials(int mode)
{
    varTextShape(m_param).resetSerials(mode);
}

void GraphicsTextItem::updateCustomText()
{
    // The rows must be there before stepCustomFiles runs, since a loaded project brings only the
    // path. The text it returns replaces m_param.text, and rebuild then redraws it.
    loadCustomFileRows();
    m_param.text = varTextShape(m_param).evaluator().stepCustomFiles(m_param.varTextData);
    qDebug().noquote().nospace() << "custom in " << m_param.text;
    rebuild();
}

void GraphicsTextItem::loadCustomFileRows()
{
    s_varTextData &data = m_param.varTextData;
    for (int i = 0; i < data.textList.size(); ++i) {
        const QMap<int, QString> &part = data.textList.at(i);
        // The smallest key of a part tells its kind. Parts already handled are skipped by their
        // index in textList.
        if (part.isEmpty() || part.firstKey() != CustomFile || m_customFilesRead.contains(i))
            continue;
        s_fileRead &file = data.customfile[i];
        // A project keeps the file's path but not its rows; read them once,
        // as a data file is read once when its part is loaded.
        if (file.rows.isEmpty() && !file.filePath.isEmpty())
            loadDataFileRows(file);
        // The index is noted even when reading failed or rows were already present, so a missing
        // file is not tried again on each step.
        m_customFilesRead.insert(i);
    }
}

void GraphicsTextItem::loadDataFileRows(s_fileRead &file)
{
    // A custom file is a list of rows whatever its suffix: only the text
    // rows are kept, the kind and cells of a spreadsheet are not used.
    QString kind;
    QMap<int, QMap<int, QString>> cells;
    QString error;
    readVarTextDataFile(file.filePath, file.rows, kind, cells, &error);
    // A failure is logged but not returned, so the caller goes on to the next part.
    if (!error.isEmpty())
        qWarning().noquote() << "custom file" << file.filePath << "not read:" << error;
}
