/*
 * Picks the laser source, layer and motor speed for a new item from the source codes and device
 * parameters it is handed; nothing is kept between calls.
 */
#include "TopCommonWindows/NewItemDefaults.h"

bool NewItemDefaults::isRedSource(int code)
{
    return code == 1 || code == 2 || code == 4;
}

bool NewItemDefaults::isBlueSource(int code)
{
    return code == 0 || code == 3 || code == 5 || code == 7;
}

double NewItemDefaults::motorSpeed(const QString &markMode, const QVariantMap &deviceParams)
{
    QString key;
    if (markMode == QStringLiteral("滚轴标刻"))
        key = QStringLiteral("$M308");
    else if (markMode == QStringLiteral("夹爪标刻"))
        key = QStringLiteral("$M408");
    else if (markMode == QStringLiteral("扩幅标刻"))
        key = QStringLiteral("$M508");
    // A mode outside these three has no key, so it gets 10 without a lookup.
    if (key.isEmpty())
        return 10;
    bool ok = false;
    // Dump values keep the controller's line ends and padding.
    const double value = deviceParams.value(key).toString().trimmed().toDouble(&ok);
    // A missing key reads as empty text, which fails the conversion and so ends in 10 as well.
    return ok && value > 0 ? value : 10;
}

NewItemDefaults::SourceChoice NewItemDefaults::chooseSource(const QList<int> &sources, int itemBlueLight,
                                                            int defaultRedSource)
{
    bool red = false;
    bool blue = false;
    for (int code : sources) {
        red = red || isRedSource(code);
        blue = blue || isBlueSource(code);
    }
    SourceChoice choice;
    // With both kinds present the layer stays at its default, redLayer, whatever itemBlueLight
    // holds.
    if (red && blue) {
        choice.blueLight = itemBlueLight;
        choice.lineValue = itemBlueLight;
        choice.note = QStringLiteral("双光被添加");
    } else if (blue) {
        choice.blueLight = 0;
        choice.layer = blueLayer;
        choice.lineValue = 0;
        choice.note = QStringLiteral("单蓝光被添加");
    } else {
        // An empty list, or one with only codes such as 6, also lands here and gets 1 instead of
        // defaultRedSource.
        choice.blueLight = red ? defaultRedSource : 1;
        choice.note = QStringLiteral("单红光被添加");
    }
    return choice;
}

int NewItemDefaults::redSourceAfter(const QList<int> &sources, int current)
{
    bool blue = false;
    for (int code : sources) {
        // The first red code settles it: {0, 2} gives 1, {0, 3} gives 0, and an empty list leaves
        // current.
        if (isRedSource(code))
            return 1;
        blue = blue || isBlueSource(code);
    }
    return blue ? 0 : current;
}
