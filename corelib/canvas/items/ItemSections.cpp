/*
 * Converts a shape's general settings, array layout and fill settings to XML elements and back.
 * Each writer emits one complete element from a shape it doesn't change, so the element around it
 * must already be open. Each reader copies its element's attributes first and then moves the
 * stream to the end tag, which lets readSection dispatch the sections in whatever order they come.
 * Numbers go through ItemXml, so a missing or malformed one becomes 0 rather than keeping the
 * shape's earlier value. A value out of range is reported through ItemXml::refuse and reading
 * still goes on to the end of the element.
 */
#include "canvas/items/ItemSections.h"

#include "canvas/items/GraphicsBaseShape.h"
#include "canvas/items/ItemXml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
// Any nonzero integer counts as on. A missing attribute or a word such as "true" doesn't parse,
// reads as 0 and so is off.
bool flag(const QXmlStreamAttributes &a, const QString &name)
{
    return ItemXml::toInt(a, name) != 0;
}

// The fill fields written both with an index and, for the first setting,
// without one.
void readFillBasics(const QXmlStreamAttributes &a, const QString &suffix, fillParam &f)
{
    // The suffix picks the spelling: "1" turns "dist" into "dist1", an empty suffix leaves "dist".
    const auto key = [&suffix](const char *name) { return QString::fromLatin1(name) + suffix; };
    f.dist = float(ItemXml::toDouble(a, key("dist")));
    f.type = ItemXml::toInt(a, key("type"));
    f.angle = ItemXml::toDouble(a, key("angle"));
    f.enableFill = flag(a, key("enableFill"));
    f.enableOutline = flag(a, key("enableOutline"));
    f.indent = ItemXml::toDouble(a, key("indent"));
    f.index = ItemXml::toInt(a, key("index"));
    f.useCustom = flag(a, key("useCustom"));
}

// The offset tables may be smaller than the array's column and row counts, so a cell outside them
// counts as not shifted. Only the upper bounds are checked; callers must pass indices from 0 up.
double cellOffset(const QList<QList<double>> &offsets, int column, int row)
{
    return column < offsets.size() && row < offsets.at(column).size() ? offsets.at(column).at(row) : 0.0;
}

QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

namespace ItemSections {

// Numbers keep six significant digits, so an angle of 123.456789 is stored as 123.457 and comes
// back as that.
void writeProperty(const GraphicsBaseShape &shape, QXmlStreamWriter *xml)
{
    using ItemXml::number;
    xml->writeStartElement(QStringLiteral("property"));
    xml->writeAttribute(QStringLiteral("m_rotate"), number(shape.angle));
    xml->writeAttribute(QStringLiteral("m_shear"), number(shape.shear));
    xml->writeAttribute(QStringLiteral("m_bVmirror"), flagText(shape.vMirror));
    xml->writeAttribute(QStringLiteral("m_bHmirror"), flagText(shape.hMirror));
    xml->writeAttribute(QStringLiteral("m_bPrint"), flagText(shape.print));
    xml->writeAttribute(QStringLiteral("m_bInterval"), flagText(shape.interval));
    xml->writeAttribute(QStringLiteral("m_iInterval"), ItemXml::integer(shape.intervalCount));
    xml->writeAttribute(QStringLiteral("m_indexlayer"), shape.layerIndex);
    xml->writeAttribute(QStringLiteral("m_dx"), number(shape.dx));
    xml->writeAttribute(QStringLiteral("m_dy"), number(shape.dy));
    xml->writeEndElement();
}

// Columns become child elements and rows become attribute pairs: 2 columns by 1 row gives data0
// and data1, each with x0 and y0. readArray relies on these names and on the columns standing in
// ascending order from data0.
void writeArray(const GraphicsBaseShape &shape, QXmlStreamWriter *xml)
{
    using ItemXml::number;
    xml->writeStartElement(QStringLiteral("array"));
    xml->writeAttribute(QStringLiteral("m_array_cols"), ItemXml::integer(shape.arrayCols));
    xml->writeAttribute(QStringLiteral("m_array_rows"), ItemXml::integer(shape.arrayRows));
    xml->writeAttribute(QStringLiteral("m_array_col_margin"), number(shape.arrayColMargin));
    xml->writeAttribute(QStringLiteral("m_array_row_margin"), number(shape.arrayRowMargin));
    xml->writeAttribute(QStringLiteral("m_array_mode"), ItemXml::integer(shape.arrayMode));
    xml->writeStartElement(QStringLiteral("array_offset"));
    for (int c = 0; c < shape.arrayCols; ++c) {
        xml->writeStartElement(QStringLiteral("data%1").arg(c));
        for (int r = 0; r < shape.arrayRows; ++r) {
            const double x = cellOffset(shape.arrayOffsetX, c, r);
            const double y = cellOffset(shape.arrayOffsetY, c, r);
            xml->writeAttribute(QStringLiteral("x%1").arg(r), number(x));
            xml->writeAttribute(QStringLiteral("y%1").arg(r), number(y));
        }
        xml->writeEndElement();
    }
    xml->writeEndElement();
    xml->writeEndElement();
}

void writeFill(const GraphicsBaseShape &shape, QXmlStreamWriter *xml)
{
    using ItemXml::number;
    xml->writeStartElement(QStringLiteral("fill"));
    for (int i = 0; i < 3; ++i) {
        // Exactly three settings are written, whatever the list holds: missing ones are filled
        // with fillParam defaults (speed 1000, layer "1"), and entries past the third are dropped.
        const fillParam f = i < shape.fillParams.size() ? shape.fillParams.at(i) : fillParam();
        const auto key = [i](const char *name) { return QString::fromLatin1(name) + QString::number(i); };
        xml->writeAttribute(key("dist"), number(f.dist));
        xml->writeAttribute(key("type"), ItemXml::integer(f.type));
        xml->writeAttribute(key("angle"), number(f.angle));
        xml->writeAttribute(key("enableFill"), flagText(f.enableFill));
        xml->writeAttribute(key("enableOutline"), flagText(f.enableOutline));
        xml->writeAttribute(key("indent"), number(f.indent));
        xml->writeAttribute(key("index"), ItemXml::integer(f.index));
        xml->writeAttribute(key("useCustom"), flagText(f.useCustom));
        xml->writeAttribute(key("speed"), number(f.speed));
        xml->writeAttribute(key("power"), number(f.power));
        xml->writeAttribute(key("freq"), number(f.freq));
        xml->writeAttribute(key("pulse"), number(f.pulse));
        xml->writeAttribute(key("enbaleindentOutline"), flagText(f.enbaleindentOutline));
        xml->writeAttribute(key("fillLayer"), f.fillLayer);
    }
    // The first setting is repeated under names without an index, the form readFill falls back to
    // when dist0 is zero.
    const fillParam first = shape.fillParams.isEmpty() ? fillParam() : shape.fillParams.constFirst();
    xml->writeAttribute(QStringLiteral("dist"), number(first.dist));
    xml->writeAttribute(QStringLiteral("type"), ItemXml::integer(first.type));
    xml->writeAttribute(QStringLiteral("angle"), number(first.angle));
    xml->writeAttribute(QStringLiteral("enableFill"), flagText(first.enableFill));
    xml->writeAttribute(QStringLiteral("enableOutline"), flagText(first.enableOutline));
    xml->writeAttribute(QStringLiteral("indent"), number(first.indent));
    xml->writeAttribute(QStringLiteral("index"), ItemXml::integer(first.index));
    xml->writeEndElement();
}

bool readSection(GraphicsBaseShape &shape, QXmlStreamReader *xml)
{
    // The name is a view into the reader's own data, so it is compared before a section reader
    // moves the stream and must not be used after that.
    const QStringView name = xml->name();
    if (name == QLatin1String("property"))
        readProperty(shape, xml);
    else if (name == QLatin1String("fill"))
        readFill(shape, xml);
    else if (name == QLatin1String("array"))
        readArray(shape, xml);
    else
        return false;
    return true;
}

void readProperty(GraphicsBaseShape &shape, QXmlStreamReader *xml)
{
    const QXmlStreamAttributes a = xml->attributes();
    shape.angle = ItemXml::toDouble(a, QStringLiteral("m_rotate"));
    shape.shear = ItemXml::toDouble(a, QStringLiteral("m_shear"));
    shape.vMirror = flag(a, QStringLiteral("m_bVmirror"));
    shape.hMirror = flag(a, QStringLiteral("m_bHmirror"));
    shape.print = flag(a, QStringLiteral("m_bPrint"));
    shape.interval = flag(a, QStringLiteral("m_bInterval"));
    shape.intervalCount = ItemXml::toInt(a, QStringLiteral("m_iInterval"));
    shape.layerIndex = a.value(QStringLiteral("m_indexlayer")).toString();
    // Layer numbers start at 1, so a missing layer or "0" becomes the first layer.
    if (shape.layerIndex.isEmpty() || shape.layerIndex == QLatin1String("0"))
        shape.layerIndex = QStringLiteral("1");
    // Unlike the angle and shear, which only have to be finite, the offsets have a range: beyond
    // coordinateLimit they read as 0 and the item is refused.
    shape.dx = ItemXml::toCoordinate(a, QStringLiteral("m_dx"));
    shape.dy = ItemXml::toCoordinate(a, QStringLiteral("m_dy"));
    xml->skipCurrentElement();
}

void readFill(GraphicsBaseShape &shape, QXmlStreamReader *xml)
{
    const QXmlStreamAttributes a = xml->attributes();
    QList<fillParam> settings;
    for (int i = 0; i < 3; ++i) {
        const auto key = [i](const char *name) { return QString::fromLatin1(name) + QString::number(i); };
        // The fillParam defaults don't survive here, as every field is overwritten: a missing
        // speed1 gives 0, not 1000, and a missing fillLayer1 gives an empty string.
        fillParam f;
        readFillBasics(a, QString::number(i), f);
        f.speed = ItemXml::toDouble(a, key("speed"));
        f.power = ItemXml::toDouble(a, key("power"));
        f.freq = ItemXml::toDouble(a, key("freq"));
        f.pulse = ItemXml::toDouble(a, key("pulse"));
        f.enbaleindentOutline = flag(a, key("enbaleindentOutline"));
        f.fillLayer = a.value(key("fillLayer")).toString();
        settings.append(f);
    }
    // A missing dist0 also reads as 0 and leads here. With only dist="0.05" present, all three
    // settings get 0.05.
    if (settings.at(0).dist == 0) {
        // The older single-fill form.
        fillParam &f = settings[0];
        readFillBasics(a, QString(), f);
        settings[1] = f;
        settings[2] = f;
        // The copies keep the distance and angle but are switched off, so that the one stored fill
        // isn't applied three times.
        settings[1].enableFill = false;
        settings[2].enableFill = false;
    }
    shape.fillParams = settings;
    // fillParam1 has the first setting's values, but its two enable flags tell whether any of the
    // three has them on. If only the third is enabled, fillParam1.enableFill is true while
    // fillParams.at(0).enableFill stays false. fillParam2 and fillParam3 are plain copies.
    shape.fillParam1 = settings.at(0);
    shape.fillParam1.enableOutline = false;
    shape.fillParam1.enableFill = false;
    for (const fillParam &f : std::as_const(settings)) {
        shape.fillParam1.enableOutline = shape.fillParam1.enableOutline || f.enableOutline;
        shape.fillParam1.enableFill = shape.fillParam1.enableFill || f.enableFill;
    }
    shape.fillParam2 = settings.at(1);
    shape.fillParam3 = settings.at(2);
    xml->skipCurrentElement();
}

void readArray(GraphicsBaseShape &shape, QXmlStreamReader *xml)
{
    const QXmlStreamAttributes a = xml->attributes();
    shape.arrayCols = ItemXml::toInt(a, QStringLiteral("m_array_cols"));
    shape.arrayRows = ItemXml::toInt(a, QStringLiteral("m_array_rows"));
    shape.arrayColMargin = ItemXml::toCoordinate(a, QStringLiteral("m_array_col_margin"));
    shape.arrayRowMargin = ItemXml::toCoordinate(a, QStringLiteral("m_array_row_margin"));
    shape.arrayMode = ItemXml::toInt(a, QStringLiteral("m_array_mode"));
    // Checked before the offset tables are made: they hold a number per cell.
    if (!GraphicsBaseShape::arrayCellsAllowed(shape.arrayCols, shape.arrayRows)) {
        // Refusing only logs and records the reason, so the shape still needs a usable size: as 1
        // x 1 the tables below stay small, and columns past the first are skipped.
        ItemXml::refuse(GraphicsBaseShape::tr("an array of %1 x %2 cells is more than the %3 a shape may have")
                            .arg(shape.arrayCols)
                            .arg(shape.arrayRows)
                            .arg(GraphicsBaseShape::maxArrayCells));
        shape.arrayCols = 1;
        shape.arrayRows = 1;
    }
    // Without a child the reader already stands on the array's end tag; one more skip would
    // swallow the rest of the parent element. The offset tables then keep what they held.
    if (!xml->readNextStartElement())
        return; // no offsets child: the element has ended
    // The counts size the lists below and so must not be negative; a missing column count reads as
    // 0 and leaves the offsets unread.
    if (xml->name() == QLatin1String("array_offset") && shape.arrayCols >= 1 && shape.arrayRows >= 0) {
        shape.arrayOffsetX = QList<QList<double>>(shape.arrayCols, QList<double>(shape.arrayRows, 0.0));
        shape.arrayOffsetY = shape.arrayOffsetX;
        int c = 0;
        while (xml->readNextStartElement()) {
            // A column must have both the right name and the right place: c grows with each child,
            // matching or not, so a data1 that comes first is ignored and its column stays at
            // zero.
            if (c < shape.arrayCols && xml->name() == QStringLiteral("data%1").arg(c)) {
                // A column written short keeps zeros for the rows it lacks.
                const QList<QPointF> offsets =
                    ItemXml::indexedPoints(xml->attributes(), shape.arrayRows, xml->name().toString(), false);
                // The list holds either arrayRows points or none, so r stays inside the tables.
                // With 3 rows and only x0 to y1 stored, the third point is (0, 0).
                for (int r = 0; r < offsets.size(); ++r) {
                    shape.arrayOffsetX[c][r] = offsets.at(r).x();
                    shape.arrayOffsetY[c][r] = offsets.at(r).y();
                }
            }
            ++c;
            // Closes this column, so the next readNextStartElement finds its sibling, or ends the
            // loop at the end of array_offset.
            xml->skipCurrentElement();
        }
    } else {
        xml->skipCurrentElement();
    }
    // Both branches stop on the child's end tag; this passes over further children and ends on the
    // array's own end tag.
    xml->skipCurrentElement();
}

} // namespace ItemSections
