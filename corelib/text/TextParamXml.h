#pragma once

#include "text/TextParam.h"
#include "text/VarTextXml.h"

class QXmlStreamReader;
class QXmlStreamWriter;

// The "param" element of a text: the record's twenty-four attributes, 6
// significant digits for its numbers, then the variable-text part elements
// ("customfile" included).
class TextParamXml
{
public:
    static void write(QXmlStreamWriter *xml, const s_textParam &param);
    // Reads the element the stream stands on into param and leaves the
    // stream on its end. Every attribute is assigned, so a missing one reads
    // as 0, false or empty; an arc range or radius of 0 takes its default.
    static void read(QXmlStreamReader *xml, s_textParam &param, VarTextXml::ReadState &state);
};
