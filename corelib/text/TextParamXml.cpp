/*
 * Stores a text record as one param element, with the plain fields as attributes and the
 * variable-text parts written after them by VarTextXml. read() expects the reader on that start
 * element, takes the attributes first and then goes through the child elements. The attribute
 * names are the stored format and have to stay the same in both methods, or a saved field is lost
 * on loading.
 */
#include "text/TextParamXml.h"

#include "canvas/items/ItemXml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}
} // namespace

void TextParamXml::write(QXmlStreamWriter *xml, const s_textParam &param)
{
    using ItemXml::integer;
    using ItemXml::number;
    xml->writeStartElement(QStringLiteral("param"));
    xml->writeAttribute(QStringLiteral("text"), param.text);
    xml->writeAttribute(QStringLiteral("type"), integer(param.type));
    xml->writeAttribute(QStringLiteral("size"), integer(param.size));
    xml->writeAttribute(QStringLiteral("width"), number(param.width));
    xml->writeAttribute(QStringLiteral("height"), number(param.height));
    xml->writeAttribute(QStringLiteral("editNow"), flagText(param.editNow));
    xml->writeAttribute(QStringLiteral("m_bSimple"), flagText(param.m_bSimple));
    xml->writeAttribute(QStringLiteral("fontpath"), param.fontpath);
    xml->writeAttribute(QStringLiteral("fontzhpath"), param.fontzhpath);
    xml->writeAttribute(QStringLiteral("width_ratio"), number(param.width_ratio));
    xml->writeAttribute(QStringLiteral("height_ratio"), number(param.height_ratio));
    xml->writeAttribute(QStringLiteral("w_org"), number(param.w_org));
    xml->writeAttribute(QStringLiteral("h_org"), number(param.h_org));
    xml->writeAttribute(QStringLiteral("row_margin"), number(param.row_margin));
    xml->writeAttribute(QStringLiteral("col_margin"), number(param.col_margin));
    xml->writeAttribute(QStringLiteral("direction"), integer(param.direction));
    xml->writeAttribute(QStringLiteral("bTBAlign"), flagText(param.bTBAlign));
    xml->writeAttribute(QStringLiteral("arcenable"), flagText(param.arcenable));
    xml->writeAttribute(QStringLiteral("arcreverse"), flagText(param.arcreverse));
    xml->writeAttribute(QStringLiteral("arcstart"), number(param.arcstart));
    xml->writeAttribute(QStringLiteral("arcrange"), number(param.arcrange));
    xml->writeAttribute(QStringLiteral("arcradius"), number(param.arcradius));
    xml->writeAttribute(QStringLiteral("bItalic"), flagText(param.bItalic));
    xml->writeAttribute(QStringLiteral("bBold"), flagText(param.bBold));
    VarTextXml::WriteOptions options;
    options.customFile = true;
    // This has to follow the last attribute, since QXmlStreamWriter accepts attributes only right
    // after the start element.
    VarTextXml::writeParts(xml, param.varTextData, options);
    xml->writeEndElement();
}

// Every plain field is overwritten, so a missing text attribute leaves an empty string, not the
// record's default. varTextData is not cleared here before the parts are read into it.
void TextParamXml::read(QXmlStreamReader *xml, s_textParam &param, VarTextXml::ReadState &state)
{
    const QXmlStreamAttributes a = xml->attributes();
    const auto value = [&a](const char *name) { return ItemXml::toDouble(a, QLatin1String(name)); };
    const auto integer = [&a](const char *name) { return ItemXml::toInt(a, QLatin1String(name)); };
    const auto flag = [&a](const char *name) { return ItemXml::toInt(a, QLatin1String(name)) != 0; };
    const auto text = [&a](const char *name) { return a.value(QLatin1String(name)).toString(); };
    param.text = text("text");
    param.type = integer("type");
    param.size = integer("size");
    param.width = ItemXml::toCoordinate(a, QStringLiteral("width"));
    param.height = ItemXml::toCoordinate(a, QStringLiteral("height"));
    param.editNow = flag("editNow");
    param.m_bSimple = flag("m_bSimple");
    param.fontpath = text("fontpath");
    param.fontzhpath = text("fontzhpath");
    param.width_ratio = value("width_ratio");
    param.height_ratio = value("height_ratio");
    param.w_org = value("w_org");
    param.h_org = value("h_org");
    param.row_margin = value("row_margin");
    param.col_margin = value("col_margin");
    param.direction = integer("direction");
    param.bTBAlign = flag("bTBAlign");
    param.arcenable = flag("arcenable");
    param.arcreverse = flag("arcreverse");
    param.arcstart = value("arcstart");
    param.arcrange = value("arcrange");
    param.arcradius = value("arcradius");
    param.bItalic = flag("bItalic");
    param.bBold = flag("bBold");
    // A range of 0 would put all characters of an arc at the same angle, so the default of 360
    // replaces it. A record saved with 0 therefore comes back changed.
    if (param.arcrange == 0)
        param.arcrange = 360;
    // A radius of 0 would stack the characters of an arc on one point. Only exactly 0 is replaced;
    // a negative radius is kept.
    if (param.arcradius == 0)
        param.arcradius = 1200;
    // The loop ends at the closing tag or on a read error. An element that readPart() does not
    // take is skipped whole, so that its nested elements are not mistaken for further parts.
    while (xml->readNextStartElement()) {
        if (!VarTextXml::readPart(xml, param.varTextData, state, true))
            xml->skipCurrentElement();
    }
}
