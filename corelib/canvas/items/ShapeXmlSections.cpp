/*
 * Turns an item's property, array and fill sections, and lists of polygons, into XML elements and
 * back, with ItemXml converting the numbers both ways. The caller stands the reader on an
 * element's start; readCommonSection then chooses the section reader by the element's name. A
 * section reader takes the attributes first and then moves to that element's end, so the caller
 * can go straight on to the next sibling. Values go directly into the item's members, and no fill
 * or outline is made again here. Attribute names are the contract between the two sides: a name
 * changed in a writer must change in its reader too.
 */
#include "canvas/items/ShapeXmlSections.h"

#include "canvas/items/GraphicsBaseShape.h"
#include "canvas/items/ItemXml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
// Any number other than 0 counts as on, so a 2 reads as true just as a 1 does.
bool flag(const QXmlStreamAttributes &a, const QString &name)
{
    return ItemXml::toInt(a, name) != 0;
}

// The two texts are numbers because flag reads a switch back through toInt; a word such as true
// would not fit that.
QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Whether the fill section holds any field of the numbered setting.
bool holdsNumberedSetting(const QXmlStreamAttributes &a, int setting)
{
    // These are the same fourteen names that writeFill writes with an index. A field added there
    // belongs here too, or a setting holding only that field would go unnoticed.
    static const char *const names[] = {
        "dist",  "type",  "angle", "enableFill", "enableOutline",       "indent",   "index", "useCustom",
        "speed", "power", "freq",  "pulse",      "enbaleindentOutline", "fillLayer"};
    const QString suffix = QString::number(setting);
    for (const char *name : names) {
        // Only the presence of the attribute counts, not its value: dist1 written as 0 still shows
        // that the file has a setting 1.
        if (a.hasAttribute(QString::fromLatin1(name) + suffix))
            return true;
    }
    return false;
}

// The seven fill fields written both with an index and without one.
void readFillBasics(const QXmlStreamAttributes &a, const QString &suffix, fillParam &f)
{
    // The suffix is put behind the bare name: "2" gives dist2 and an empty suffix gives dist. All
    // seven fields of f are overwritten, while its custom laser values, indent outline switch and
    // layer stay as they were.
    const auto key = [&suffix](const char *name) { return QString::fromLatin1(name) + suffix; };
    f.dist = float(ItemXml::toDouble(a, key("dist")));
    f.type = ItemXml::toInt(a, key("type"));
    f.angle = ItemXml::toDouble(a, key("angle"));
    f.enableFill = flag(a, key("enableFill"));
    f.enableOutline = flag(a, key("enableOutline"));
    f.indent = ItemXml::toDouble(a, key("indent"));
    f.index = ItemXml::toInt(a, key("index"));
}
} // namespace

// The form applies to the angle, shear, dx and dy alike, so a caller chooses one way of writing
// decimals for the whole element. Counts and switches do not depend on it.
void ShapeXmlSections::writeProperty(QXmlStreamWriter *xml, const GraphicsItem &item, ItemXml::NumberForm form,
                                     bool withNetCount)
{
    const auto number = [form](double value) { return ItemXml::number(value, form); };
    xml->writeStartElement(QStringLiteral("property"));
    xml->writeAttribute(QStringLiteral("m_rotate"), number(item.angle));
    xml->writeAttribute(QStringLiteral("m_shear"), number(item.shear));
    xml->writeAttribute(QStringLiteral("m_bVmirror"), flagText(item.vMirror));
    xml->writeAttribute(QStringLiteral("m_bHmirror"), flagText(item.hMirror));
    xml->writeAttribute(QStringLiteral("m_bPrint"), flagText(item.print));
    xml->writeAttribute(QStringLiteral("m_bInterval"), flagText(item.interval));
    xml->writeAttribute(QStringLiteral("m_iInterval"), ItemXml::integer(item.intervalCount));
    xml->writeAttribute(QStringLiteral("m_indexlayer"), item.layerIndex);
    xml->writeAttribute(QStringLiteral("m_dx"), number(item.dx));
    xml->writeAttribute(QStringLiteral("m_dy"), number(item.dy));
    // Without the flag the attribute is left out altogether, not written as 0. readProperty does
    // not read it and leaves the item's netCount alone.
    if (withNetCount)
        xml->writeAttribute(QStringLiteral("m_netCounts"), ItemXml::integer(item.netCount));
    xml->writeEndElement();
}

// The caller's form governs the two margins only; the cell offsets are written in the default form
// of ItemXml::number.
void ShapeXmlSections::writeArray(QXmlStreamWriter *xml, const GraphicsItem &item, ItemXml::NumberForm marginForm)
{
    using ItemXml::number;
    xml->writeStartElement(QStringLiteral("array"));
    xml->writeAttribute(QStringLiteral("m_array_cols"), ItemXml::integer(item.arrayCols));
    xml->writeAttribute(QStringLiteral("m_array_rows"), ItemXml::integer(item.arrayRows));
    xml->writeAttribute(QStringLiteral("m_array_col_margin"), number(item.arrayColMargin, marginForm));
    xml->writeAttribute(QStringLiteral("m_array_row_margin"), number(item.arrayRowMargin, marginForm));
    xml->writeAttribute(QStringLiteral("m_array_mode"), ItemXml::integer(item.arrayMode));
    xml->writeStartElement(QStringLiteral("array_offset"));
    // The offset tables are indexed by column first, then row, and may be smaller than the array.
    // A cell they lack is written as 0: with 3 columns and a table of one, data1 and data2 hold
    // only zeros.
    const auto offset = [](const QList<QList<double>> &offsets, int c, int r) {
        return c < offsets.size() && r < offsets.at(c).size() ? offsets.at(c).at(r) : 0.0;
    };
    // One child per column, with its rows as numbered attributes: the cell in column 2, row 1 is
    // x1 and y1 of data2. readArray relies on the columns coming in this order.
    for (int c = 0; c < item.arrayCols; ++c) {
        xml->writeStartElement(QStringLiteral("data%1").arg(c));
        for (int r = 0; r < item.arrayRows; ++r) {
            xml->writeAttribute(QStringLiteral("x%1").arg(r), number(offset(item.arrayOffsetX, c, r)));
            xml->writeAttribute(QStringLiteral("y%1").arg(r), number(offset(item.arrayOffsetY, c, r)));
        }
        xml->writeEndElement();
    }
    // Closes array_offset; the next call closes array itself.
    xml->writeEndElement();
    xml->writeEndElement();
}

void ShapeXmlSections::writeFill(QXmlStreamWriter *xml, const GraphicsItem &item)
{
    using ItemXml::number;
    xml->writeStartElement(QStringLiteral("fill"));
    for (int i = 0; i < 3; ++i) {
        // Exactly three settings are written. A list of one gives its setting 0 and two default
        // ones, and settings past the third are not stored. Since the numbered fields are thus
        // there in full, readFill does not take the result for the single-fill form, even when
        // dist0 is 0.
        const fillParam f = i < item.fillParams.size() ? item.fillParams.at(i) : fillParam();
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
    // Without an index: the item's own fill record, whose switches decide
    // whether its outline is marked. It is setting 0 with the switches the
    // item was given, which need not be setting 0's (a list of fewer than
    // three settings switches on what any of them has), so it is kept here
    // and not worked out again on reading.
    const fillParam &own = item.fillParam1;
    // Only the seven fields that readFillBasics knows are written without an index. The custom
    // laser values of this record are not stored, and readFill gives it those of setting 0.
    xml->writeAttribute(QStringLiteral("dist"), number(own.dist));
    xml->writeAttribute(QStringLiteral("type"), ItemXml::integer(own.type));
    xml->writeAttribute(QStringLiteral("angle"), number(own.angle));
    xml->writeAttribute(QStringLiteral("enableFill"), flagText(own.enableFill));
    xml->writeAttribute(QStringLiteral("enableOutline"), flagText(own.enableOutline));
    xml->writeAttribute(QStringLiteral("indent"), number(own.indent));
    xml->writeAttribute(QStringLiteral("index"), ItemXml::integer(own.index));
    xml->writeEndElement();
}

// Returns false with the reader still on the element's start, so that the caller can try its own
// elements or skip this one. After true the reader is on the element's end and must not be skipped
// again.
bool ShapeXmlSections::readCommonSection(QXmlStreamReader *xml, GraphicsItem &item)
{
    const QStringView name = xml->name();
    if (name == QLatin1String("property"))
        readProperty(xml, item);
    else if (name == QLatin1String("fill"))
        readFill(xml, item);
    else if (name == QLatin1String("array"))
        readArray(xml, item);
    else
        return false;
    return true;
}

void ShapeXmlSections::readProperty(QXmlStreamReader *xml, GraphicsItem &item)
{
    const QXmlStreamAttributes a = xml->attributes();
    item.angle = ItemXml::toDouble(a, QStringLiteral("m_rotate"));
    item.shear = ItemXml::toDouble(a, QStringLiteral("m_shear"));
    item.vMirror = flag(a, QStringLiteral("m_bVmirror"));
    item.hMirror = flag(a, QStringLiteral("m_bHmirror"));
    item.print = flag(a, QStringLiteral("m_bPrint"));
    item.interval = flag(a, QStringLiteral("m_bInterval"));
    item.intervalCount = ItemXml::toInt(a, QStringLiteral("m_iInterval"));
    item.layerIndex = a.value(QStringLiteral("m_indexlayer")).toString();
    // An item must have a usable layer key: a missing or empty one, or 0, becomes layer 1.
    if (item.layerIndex.isEmpty() || item.layerIndex == QLatin1String("0"))
        item.layerIndex = QStringLiteral("1");
    item.dx = ItemXml::toCoordinate(a, QStringLiteral("m_dx"));
    item.dy = ItemXml::toCoordinate(a, QStringLiteral("m_dy"));
    // The section's data is all in attributes; the skip passes over any children and stops on the
    // element's end.
    xml->skipCurrentElement();
}

void ShapeXmlSections::readFill(QXmlStreamReader *xml, GraphicsItem &item)
{
    const QXmlStreamAttributes a = xml->attributes();
    QList<fillParam> settings;
    for (int i = 0; i < 3; ++i) {
        const auto key = [i](const char *name) { return QString::fromLatin1(name) + QString::number(i); };
        fillParam f;
        readFillBasics(a, QString::number(i), f);
        f.useCustom = flag(a, key("useCustom"));
        f.speed = ItemXml::toDouble(a, key("speed"));
        f.power = ItemXml::toDouble(a, key("power"));
        f.freq = ItemXml::toDouble(a, key("freq"));
        f.pulse = ItemXml::toDouble(a, key("pulse"));
        f.enbaleindentOutline = flag(a, key("enbaleindentOutline"));
        f.fillLayer = a.value(key("fillLayer")).toString();
        settings.append(f);
    }
    // The older single-fill form has no second and third setting. A file
    // that holds them is of the three-setting form even when its first
    // spacing is 0, which the layer, colour and material editors let
    // through.
    const bool singleFill = settings.at(0).dist == 0 && !holdsNumberedSetting(a, 1) && !holdsNumberedSetting(a, 2);
    // Here the unnumbered fields describe setting 0 itself. The reference f stays good through the
    // assignments below because the list is neither shared nor resized.
    if (singleFill) {
        fillParam &f = settings[0];
        readFillBasics(a, QString(), f);
        f.useCustom = flag(a, QStringLiteral("useCustom"));
        // Copied only once setting 0 is complete, custom switch included. With enableFill then
        // turned off, the copies keep its values but ShapeFill::make passes over them, so the
        // shape is hatched once and not three times.
        settings[1] = f;
        settings[2] = f;
        settings[1].enableFill = false;
        settings[2].enableFill = false;
    }
    // The list has three settings after reading, also for an item that was written with fewer.
    item.fillParams = settings;
    // The item's own record as it was written; older writers put setting 0
    // there, which is what their items had. Switching the outline on when
    // any setting has it would mark outlines the item did not have.
    item.fillParam1 = settings.at(0);
    // The presence of enableOutline stands for the whole unnumbered group. Without it the record
    // stays equal to setting 0, as reading absent fields would overwrite seven good values. In the
    // single-fill form setting 0 was itself read from that group, so there is nothing to add.
    if (!singleFill && a.hasAttribute(QStringLiteral("enableOutline")))
        readFillBasics(a, QString(), item.fillParam1);
    item.fillParam2 = settings.at(1);
    item.fillParam3 = settings.at(2);
    xml->skipCurrentElement();
}

void ShapeXmlSections::readArray(QXmlStreamReader *xml, GraphicsItem &item)
{
    const QXmlStreamAttributes a = xml->attributes();
    item.arrayCols = ItemXml::toInt(a, QStringLiteral("m_array_cols"));
    item.arrayRows = ItemXml::toInt(a, QStringLiteral("m_array_rows"));
    item.arrayColMargin = ItemXml::toCoordinate(a, QStringLiteral("m_array_col_margin"));
    item.arrayRowMargin = ItemXml::toCoordinate(a, QStringLiteral("m_array_row_margin"));
    item.arrayMode = ItemXml::toInt(a, QStringLiteral("m_array_mode"));
    // Checked before the offset tables are made: they hold a number per cell.
    if (!GraphicsBaseShape::arrayCellsAllowed(item.arrayCols, item.arrayRows)) {
        // Reading goes on after the refusal with an array of one cell, so the reader still reaches
        // the element's end. Of the offsets, only those of column 0, row 0 can then be taken.
        ItemXml::refuse(tr("%1 x %2 个单元的阵列超过一个对象最多可有的 %3 个单元")
                            .arg(item.arrayCols)
                            .arg(item.arrayRows)
                            .arg(GraphicsBaseShape::maxArrayCells));
        item.arrayCols = 1;
        item.arrayRows = 1;
    }
    // When this finds no child it has already moved to the array's end; a skip from there would
    // run on through the parent element.
    if (!xml->readNextStartElement())
        return; // no offsets child: the element has ended
    // A list cannot be made with a negative size, hence the lower bounds. When the test fails, the
    // child is skipped and the item's offset tables stay as they were.
    if (xml->name() == QLatin1String("array_offset") && item.arrayCols >= 1 && item.arrayRows >= 0) {
        item.arrayOffsetX = QList<QList<double>>(item.arrayCols, QList<double>(item.arrayRows, 0.0));
        // The two tables share their storage only until the first write below, when the list
        // written to gets its own copy.
        item.arrayOffsetY = item.arrayOffsetX;
        int c = 0;
        while (xml->readNextStartElement()) {
            // The child's place and its name must agree, and c also counts children that do not
            // match. With data0, another element, then data1, the last is compared with data2 and
            // skipped, so column 1 keeps its zeros.
            if (c < item.arrayCols && xml->name() == QStringLiteral("data%1").arg(c)) {
                // A column written short keeps zeros for the rows it lacks.
                const QList<QPointF> offsets =
                    ItemXml::indexedPoints(xml->attributes(), item.arrayRows, xml->name().toString(), false);
                for (int r = 0; r < offsets.size(); ++r) {
                    item.arrayOffsetX[c][r] = offsets.at(r).x();
                    item.arrayOffsetY[c][r] = offsets.at(r).y();
                }
            }
            ++c;
            // Needed for matching and other children alike: it stops the next readNextStartElement
            // from going down into a column's own children.
            xml->skipCurrentElement();
        }
    } else {
        xml->skipCurrentElement();
    }
    // Either branch has left the reader on the end of the array's first child; this goes on from
    // there to the end of the array.
    xml->skipCurrentElement();
}

void ShapeXmlSections::writePolygons(QXmlStreamWriter *xml, const QString &name, const QList<QPolygonF> &polygons)
{
    using ItemXml::number;
    xml->writeStartElement(name);
    xml->writeAttribute(QStringLiteral("len"), ItemXml::integer(polygons.size()));
    for (qsizetype i = 0; i < polygons.size(); ++i) {
        const QPolygonF &polygon = polygons.at(i);
        // An empty polygon still gets its child, with a len of 0, so that the numbers of those
        // after it agree with their places, as readPolygons requires.
        xml->writeStartElement(QStringLiteral("data%1").arg(i));
        xml->writeAttribute(QStringLiteral("len"), ItemXml::integer(polygon.size()));
        for (qsizetype j = 0; j < polygon.size(); ++j) {
            xml->writeAttribute(QStringLiteral("x%1").arg(j), number(polygon.at(j).x()));
            xml->writeAttribute(QStringLiteral("y%1").arg(j), number(polygon.at(j).y()));
        }
        xml->writeEndElement();
    }
    xml->writeEndElement();
}

QList<QPolygonF> ShapeXmlSections::readPolygons(QXmlStreamReader *xml)
{
    QList<QPolygonF> polygons;
    const int count = ItemXml::toInt(xml->attributes(), QStringLiteral("len"));
    int i = 0;
    while (xml->readNextStartElement()) {
        // As in readArray, place and name must agree. With a len of 3 and the children data0 and
        // data2, data2 stands in place 1 and is skipped.
        if (i < count && xml->name() == QStringLiteral("data%1").arg(i)) {
            const QXmlStreamAttributes p = xml->attributes();
            const int points = ItemXml::toInt(p, QStringLiteral("len"));
            // Polygons are appended, so a skipped child leaves no gap: the result can be shorter
            // than len, and later polygons then have a lower index than their name says.
            polygons.append(QPolygonF(ItemXml::indexedPoints(p, points, xml->name().toString())));
        }
        ++i;
        xml->skipCurrentElement();
    }
    // The loop ended on the list element's own end, so no further skip is made here.
    return polygons;
}
