#pragma once

#include <QImage>
#include <QStringList>

// Texts of the QR symbols zbar finds in an image.
QStringList decodeQrCodes(const QImage &image);
