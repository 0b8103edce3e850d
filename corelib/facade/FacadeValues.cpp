/*
 * Defines the shared font and date-text globals; dateTextMaps starts as seven empty maps.
 */
#include "FacadeValues.h"

QString fontsRootPath;
QList<QString> ttfFontList;
QList<QString> shxSmallFontList;
QList<QString> shxBigFontList;
QList<QMap<QString, QVariant>> dateTextMaps(7);
