#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

// The program's defaults for a new item that the core library does not know:
// motor speed by marking mode and laser source by the machine's sources.
class NewItemDefaults
{
public:
    static constexpr int redLayer = 258;
    static constexpr int blueLayer = 259;

    struct SourceChoice
    {
        int blueLight = 1; // the item's laser source number
        int layer = redLayer;
        int lineValue = 1; // what the object list is told
        QString note;
    };

    static bool isRedSource(int code);
    static bool isBlueSource(int code);

    // Motor speed of the marking mode (untranslated name) from the device
    // parameters; a missing or non-positive value gives 10.
    static double motorSpeed(const QString &markMode, const QVariantMap &deviceParams);
    // itemBlueLight is kept when the machine has both kinds of source.
    static SourceChoice chooseSource(const QList<int> &sources, int itemBlueLight, int defaultRedSource);
    // The red-light default after the connection panel reports its sources.
    static int redSourceAfter(const QList<int> &sources, int current);
};
