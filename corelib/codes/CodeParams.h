#pragma once

#include "text/TextParam.h"

#include <QString>

// Parameter records of the code shapes. Their field order and defaults are
// part of what the facade, the drawing tools and the property bars exchange,
// so they stay plain values: the member-wise copy shares strings and lists
// copy-on-write, never passes later changes back to its source, and leaves a
// record unchanged when it is assigned to itself. Lengths are scene units
// (50 per millimetre).

// Human-readable text under a barcode or 2D code.
struct s_codeTextParam
{
    int type = 1;           // 0 SHX, 1 TrueType, 2 dot matrix
    int size = 300;         // text height
    double width = 0.0;     // measured by every text build, never an input
    double height = 0.0;    // measured by every text build, never an input
    QString fontpath;       // TrueType, SHX small font or dot-matrix file
    QString fontzhpath;     // SHX big font
    double width_ratio = 1.0;
    double col_margin = 0.0; // spacing after each character, in layout units
    bool enableText = false;
    double x_offset = 0.0;  // from the centred place
    double y_offset = 0.0;  // below the symbol; positive moves down
};

// A linear barcode.
struct s_barCodeParam
{
    QString text;
    int type = 0;    // list position in the property bar; never interpreted
    int bartype = 0; // zint symbology number
    double height = 0.0; // item size at the start of the last build
    double width = 0.0;
    s_varTextData varText;
    double bothWhite = 0.2; // bar narrowing per side, modules
    double LRWidth = 80.0;  // reverse quiet zone left and right
    double TBWidth = 0.0;   // reverse quiet zone above and below
    bool reverse = false;   // mark the spaces and quiet zone instead of the bars
    s_codeTextParam textParam;
};

// A 2D code: QR Code (type 0), Data Matrix (1), Micro QR (2).
struct qrCodeParam
{
    QString text = QStringLiteral("hello");
    int type = 0;
    int version = 1;
    int level = 0;
    double width = 0.0; // item size at the start of the last build
    double height = 0.0;
    double bothWhite = 0.0; // kept and saved; the 2D build does not read it
    double LRWidth = 40.0;  // kept and saved; the 2D build does not read it
    double TBWidth = 40.0;  // kept and saved; the 2D build does not read it
    bool bGS1 = false;      // Data Matrix: the text holds GS1 "(AI)" groups
    QString header;         // kept and saved; no build reads it
    bool reverse = false;
    s_varTextData varText;
    s_codeTextParam textParam;
};
