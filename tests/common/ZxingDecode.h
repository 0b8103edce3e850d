#pragma once

#include <QByteArray>
#include <QImage>

// Texts as UTF-8, the form the library moves to.
#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <string>

// The bytes of the first symbol of the given format (ZXing's name of it)
// that ZXing finds in an image, empty when it finds none. Only the areas
// that link ZXing include this header.
inline QByteArray decodeWithZxing(const QImage &image, const std::string &format)
{
    // An unknown name would read every format.
    const ZXing::BarcodeFormat wanted = ZXing::BarcodeFormatFromString(format);
    if (wanted == ZXing::BarcodeFormat::None)
        return QByteArray();
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(wanted);
    // zxing-cpp 1.4 stops ReadBarcode at the first scan line of a linear
    // code and then drops the code for being found on one line only, and
    // its merge of the results of a downscaled pass fails an assertion.
    hints.setTryDownscale(false);
    for (const ZXing::Result &result : ZXing::ReadBarcodes(view, hints)) {
        if (!result.isValid())
            continue;
        const ZXing::ByteArray &bytes = result.bytes();
        return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    }
    return QByteArray();
}
