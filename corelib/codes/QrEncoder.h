#pragma once

#include "codes/QrModuleGrid.h"

#include <QByteArray>

// The one place that speaks to libqrencode. The text is encoded as 8-bit
// data (the library still packs numeric and alphanumeric runs), case
// sensitive; level 0 to 3 is L, M, Q, H.
class QrEncoder
{
public:
    // version 0 lets the library choose; a larger text raises the version.
    static QrModuleGrid encodeQr(const QByteArray &utf8, int version, int level);
    // The smallest of M1 to M4 that holds the text.
    static QrModuleGrid encodeMicroQr(const QByteArray &utf8, int level);
};
