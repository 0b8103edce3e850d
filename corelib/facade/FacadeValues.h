#pragma once

#include "QuarvelGlobal.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

// Folder of the font files the text shapes load; emptied when the facade is
// made.
extern QString fontsRootPath;

// Font lists the host hands over; their first entries are the fonts of new
// texts, barcodes and 2D codes.
extern QList<QString> ttfFontList;
extern QList<QString> shxSmallFontList;
extern QList<QString> shxBigFontList;

// Custom texts of the date and time parts, keyed by the decimal number
// without leading zeros: year, month, day, day of week (1 Monday), hour,
// minute, second.
extern QList<QMap<QString, QVariant>> dateTextMaps;
