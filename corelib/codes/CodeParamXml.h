#pragma once

#include "codes/CodeParams.h"
#include "text/VarTextXml.h"

class QXmlStreamReader;
class QXmlStreamWriter;

// The "param" element of a barcode and of a 2D code: the record's own
// attributes, the six variable-text part elements (no "customfile") and
// "textParam", the human-readable text. Numbers have 6 significant digits.
// Children are read by name, never past the end of "param".
class CodeParamXml
{
public:
    static void write(QXmlStreamWriter *xml, const s_barCodeParam &param);
    static void write(QXmlStreamWriter *xml, const qrCodeParam &param);
    // Read the element the stream stands on and leave the stream on its end.
    static void read(QXmlStreamReader *xml, s_barCodeParam &param, VarTextXml::ReadState &state);
    static void read(QXmlStreamReader *xml, qrCodeParam &param, VarTextXml::ReadState &state);

private:
    static void writeChildren(QXmlStreamWriter *xml, const s_varTextData &varText, const s_codeTextParam &text,
                              VarTextXml::FilePathPlace place);
    static void readChildren(QXmlStreamReader *xml, s_varTextData &varText, s_codeTextParam &text,
                             VarTextXml::ReadState &state);
};
