/*
 * Hands the image to the zbar wrapper, restricted to QR symbols.
 */
#include "QrDecode.h"

#include "ZbarDecode.h"

QStringList decodeQrCodes(const QImage &image)
{
    return decodeWithZbar(image, zbar::ZBAR_QRCODE);
}
