/*
 * Stores the parameter record of a code as one "param" element and reads it back, with helpers
 * shared by the barcode and the 2D record. write() puts down the attributes first, then
 * writeChildren() adds the variable-text parts and "textParam" and closes the element. read()
 * mirrors this: it takes the attributes while the stream still stands on the start tag, then
 * readChildren() consumes the content up to the end tag. The attribute readers are not given the
 * record's earlier values, so those do not serve as a fallback for a missing attribute.
 */
#include "codes/CodeParamXml.h"

#include "canvas/items/ItemXml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

QString codeFlagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The attribute readers of one element.
struct Attributes
{
    explicit Attributes(const QXmlStreamAttributes &attributes) : a(attributes) {}
    double number(const char *name) const { return ItemXml::toDouble(a, QLatin1String(name)); }
    // Sizes that become the item's size are held to the coordinate limit.
    double size(const char *name) const { return ItemXml::toCoordinate(a, QLatin1String(name)); }
    int integer(const char *name) const { return ItemXml::toInt(a, QLatin1String(name)); }
    // Any non-zero integer is on, which includes the "1" that codeFlagText() writes.
    bool flag(const char *name) const { return integer(name) != 0; }
    QString text(const char *name) const { return a.value(QLatin1String(name)).toString(); }

    // Held by value because the list passed in is a temporary of the caller; a reference would
    // dangle as soon as the constructor call is over.
    QXmlStreamAttributes a;
};

// Barcode and 2D code alike: the size and quiet-zone attributes.
template <typename Record>
void writeCodeSize(QXmlStreamWriter *xml, const Record &param)
{
    using ItemXml::number;
    xml->writeAttribute(QStringLiteral("width"), number(param.width));
    xml->writeAttribute(QStringLiteral("height"), number(param.height));
    xml->writeAttribute(QStringLiteral("LRWidth"), number(param.LRWidth));
    xml->writeAttribute(QStringLiteral("TBWidth"), number(param.TBWidth));
    xml->writeAttribute(QStringLiteral("bothWhite"), number(param.bothWhite));
    xml->writeAttribute(QStringLiteral("reverse"), codeFlagText(param.reverse));
}

template <typename Record>
void readCodeSize(const Attributes &a, Record &param)
{
    // Names and fields must stay in step with writeCodeSize(). Width and height go through the
    // limited reader, the quiet-zone values through the plain one.
    param.width = a.size("width");
    param.height = a.size("height");
    param.LRWidth = a.number("LRWidth");
    param.TBWidth = a.number("TBWidth");
    param.bothWhite = a.number("bothWhite");
    // Older files may hold any number here; every non-zero one is on.
    param.reverse = a.number("reverse") != 0;
}

void writeTextParam(QXmlStreamWriter *xml, const s_codeTextParam &t)
{
    using ItemXml::integer;
    using ItemXml::number;
    xml->writeStartElement(QStringLiteral("textParam"));
    // Attributes have to follow the start tag directly, before any content, or the stream writer
    // cannot attach them to this element.
    xml->writeAttribute(QStringLiteral("size"), integer(t.size));
    xml->writeAttribute(QStringLiteral("type"), integer(t.type));
    xml->writeAttribute(QStringLiteral("width"), number(t.width));
    xml->writeAttribute(QStringLiteral("height"), number(t.height));
    xml->writeAttribute(QStringLiteral("fontpath"), t.fontpath);
    xml->writeAttribute(QStringLiteral("fontzhpath"), t.fontzhpath);
    xml->writeAttribute(QStringLiteral("col_margin"), number(t.col_margin));
    xml->writeAttribute(QStringLiteral("width_ratio"), number(t.width_ratio));
    xml->writeAttribute(QStringLiteral("x_offset"), number(t.x_offset));
    xml->writeAttribute(QStringLiteral("y_offset"), number(t.y_offset));
    xml->writeAttribute(QStringLiteral("enableText"), codeFlagText(t.enableText));
    xml->writeEndElement();
}

void readTextParam(const Attributes &a, s_codeTextParam &t)
{
    // The attributes must be those of "textParam" itself: "width" and "height" also occur on
    // "param", where they are the item's size.
    t.size = a.integer("size");
    t.type = a.integer("type");
    t.width = a.number("width");
    t.height = a.number("height");
    t.fontpath = a.text("fontpath");
    t.fontzhpath = a.text("fontzhpath");
    t.col_margin = a.number("col_margin");
    t.width_ratio = a.number("width_ratio");
    t.x_offset = a.number("x_offset");
    t.y_offset = a.number("y_offset");
    t.enableText = a.flag("enableText");
}

} // namespace

void CodeParamXml::writeChildren(QXmlStreamWriter *xml, const s_varTextData &varText, const s_codeTextParam &text,
                                 VarTextXml::FilePathPlace place)
{
    // The place of the file path is the one option that differs between the two callers: the
    // barcode asks for BeforeCycle, the 2D code for Last.
    VarTextXml::WriteOptions options;
    options.filePathPlace = place;
    VarTextXml::writeParts(xml, varText, options);
    writeTextParam(xml, text);
    // Ends the "param" element that write() opened, so write() must not end it again and has to
    // finish its attributes before calling here.
    xml->writeEndElement();
}

void CodeParamXml::readChildren(QXmlStreamReader *xml, s_varTextData &varText, s_codeTextParam &text,
                                VarTextXml::ReadState &state)
{
    // The loop ends at the end tag of "param", or at once on malformed XML. If there is no
    // "textParam" child, text keeps the values it came with.
    while (xml->readNextStartElement()) {
        // After a true result the loop goes straight on, which requires that readPart() has left
        // the stream on the end of that part.
        if (VarTextXml::readPart(xml, varText, state, false))
            continue;
        if (xml->name() == QLatin1String("textParam"))
            readTextParam(Attributes(xml->attributes()), text);
        // Reading attributes does not move the stream, so "textParam" is skipped here just like an
        // unknown child. Without this the next readNextStartElement() would go down into the
        // child, and the loop would stop at the child's end tag.
        xml->skipCurrentElement();
    }
}

void CodeParamXml::write(QXmlStreamWriter *xml, const s_barCodeParam &param)
{
    xml->writeStartElement(QStringLiteral("param"));
    xml->writeAttribute(QStringLiteral("text"), param.text);
    xml->writeAttribute(QStringLiteral("type"), ItemXml::integer(param.type));
    xml->writeAttribute(QStringLiteral("bartype"), ItemXml::integer(param.bartype));
    writeCodeSize(xml, param);
    // Must be the last call, since it closes the element.
    writeChildren(xml, param.varText, param.textParam, VarTextXml::FilePathPlace::BeforeCycle);
}

void CodeParamXml::write(QXmlStreamWriter *xml, const qrCodeParam &param)
{
    xml->writeStartElement(QStringLiteral("param"));
    xml->writeAttribute(QStringLiteral("text"), param.text);
    xml->writeAttribute(QStringLiteral("type"), ItemXml::integer(param.type));
    xml->writeAttribute(QStringLiteral("version"), ItemXml::integer(param.version));
    xml->writeAttribute(QStringLiteral("level"), ItemXml::integer(param.level));
    writeCodeSize(xml, param);
    // These two belong to the 2D record alone; they too have to be written before the first child
    // element.
    xml->writeAttribute(QStringLiteral("bGS1"), codeFlagText(param.bGS1));
    xml->writeAttribute(QStringLiteral("header"), param.header);
    writeChildren(xml, param.varText, param.textParam, VarTextXml::FilePathPlace::Last);
}

void CodeParamXml::read(QXmlStreamReader *xml, s_barCodeParam &param, VarTextXml::ReadState &state)
{
    // The list is copied before readChildren() moves the stream on to other elements.
    const Attributes a(xml->attributes());
    param.text = a.text("text");
    param.type = a.integer("type");
    param.bartype = a.integer("bartype");
    readCodeSize(a, param);
    readChildren(xml, param.varText, param.textParam, state);
}

void CodeParamXml::read(QXmlStreamReader *xml, qrCodeParam &param, VarTextXml::ReadState &state)
{
    const Attributes a(xml->attributes());
    // A missing attribute gives an empty string, which replaces the record's default text "hello".
    param.text = a.text("text");
    param.type = a.integer("type");
    param.version = a.integer("version");
    param.level = a.integer("level");
    readCodeSize(a, param);
    param.bGS1 = a.flag("bGS1");
    param.header = a.text("header");
    // Leaves the stream on the end tag of "param", so the caller can go on with the next sibling.
    readChildren(xml, param.varText, param.textParam, state);
}
