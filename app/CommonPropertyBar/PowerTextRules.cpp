/*
 * Parses power text such as 20-80 in two ways: readRange rewrites it as whole numbers with a
 * matching cursor, falling back to the current values, while confirm also takes decimals and
 * reports failure. Neither compares the lower number with the upper.
 */
#include "CommonPropertyBar/PowerTextRules.h"

#include <QStringList>
#include <QtGlobal>

#include <cmath>

namespace PowerTextRules {

namespace {
int readPart(const QString &part, int whenEmpty, int whenUnreadable)
{
    if (part.isEmpty())
        return whenEmpty;
    bool ok = false;
    const int value = part.toInt(&ok);
    if (!ok)
        return whenUnreadable;
    return qMin(value, 100);
}

bool readPercent(const QString &text, int &value)
{
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    // Clamping comes before the cast, so a huge number such as 1e12 becomes 100 instead of
    // overflowing int.
    value = int(qBound(0.0, std::round(number), 100.0));
    return true;
}
} // namespace

RangeText readRange(const QString &text, int cursor, int currentLower, int currentUpper)
{
    const int dash = int(text.indexOf(QLatin1Char('-')));
    const bool inLower = dash < 0 || cursor <= dash;
    const QStringList parts = text.split(QLatin1Char('-'), Qt::KeepEmptyParts);
    const QString lowerText = parts.value(0);
    const QString upperText = parts.value(1);

    RangeText result;
    result.lower = readPart(lowerText, 0, currentLower);
    result.upper = readPart(upperText, 100, currentUpper);
    const QString lowerNumber = QString::number(result.lower);
    result.text = lowerNumber + QLatin1Char('-') + QString::number(result.upper);
    // In the upper part the cursor keeps its distance from the dash: 007-50 with the cursor at 5
    // becomes 7-50, and 1 + 5 - 3 gives 3, still just behind the 5.
    if (inLower)
        result.cursor = qMin(cursor, int(lowerNumber.size()));
    else
        result.cursor = qMin(int(lowerNumber.size()) + cursor - dash, int(result.text.size()));
    return result;
}

Confirmed confirm(const QString &text)
{
    Confirmed result;
    const int dash = int(text.indexOf(QLatin1Char('-')));
    if (dash < 0) {
        result.ok = readPercent(text, result.lower);
        result.upper = 100;
        return result;
    }
    result.hasUpper = true;
    // When the lower number fails, the upper one is not read and keeps its initial value.
    result.ok = readPercent(text.left(dash), result.lower) && readPercent(text.mid(dash + 1), result.upper);
    return result;
}

} // namespace PowerTextRules
