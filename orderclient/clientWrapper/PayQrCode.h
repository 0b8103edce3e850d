#pragma once

#include <QImage>
#include <QString>

// The payment QR code as a square picture: a quiet zone of four modules and
// whole-pixel modules, centred in size x size; phone scanners misread
// symbols without the margin or with modules of uneven width.
class PayQrCode
{
public:
    static constexpr int QuietZoneModules = 4;

    // A null image for an empty text or a text that cannot be encoded.
    static QImage render(const QString &text, int size);
};
