#pragma once

#include <QImage>
#include <QStringList>

// Texts of the Code 128 symbols zbar finds in an image.
QStringList decodeCode128(const QImage &image);
