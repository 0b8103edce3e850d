/*
 * Answers which marking modes the controller's parameters allow and what motor data a mode has.
 * The parameter readers all go through doubleParam, so missing, unreadable and non-finite text
 * counts as 0 before it becomes an integer, a bit or a speed. listedModes filters the given list
 * through isListed and keeps its order, while rotaryDirection and motorSpeeds pick their parameter
 * by mode.
 */
#include "CommonPropertyBar/MarkModeRules.h"

#include "markdata/GCode.h"

#include <cmath>

namespace MarkModeRules {

QList<ModeEntry> allModes()
{
    return {{QStringLiteral("平面标刻"), Plane},
            {QStringLiteral("滚轴标刻"), Roller},
            {QStringLiteral("夹爪标刻"), Grab},
            {QStringLiteral("扩幅标刻"), Expand},
            {QStringLiteral("批量打标"), Batch}};
}

int numberOf(const QString &name)
{
    for (const ModeEntry &entry : allModes()) {
        if (entry.name == name)
            return entry.number;
    }
    return -1;
}

QString nameOf(int number)
{
    for (const ModeEntry &entry : allModes()) {
        if (entry.number == number)
            return entry.name;
    }
    return QString();
}

// Reads by way of doubleParam, since QString::toInt would reject a text like "12.0"; the cast cuts
// toward zero, so " 7.9 " reads 7.
int intParam(const QVariantMap &params, const QString &code)
{
    // The dump holds texts; some carry blanks or a fraction.
    return int(doubleParam(params, code));
}

double doubleParam(const QVariantMap &params, const QString &code)
{
    bool ok = false;
    const double value = params.value(code).toString().trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

bool bit(const QVariantMap &params, const QString &code, int bitIndex)
{
    return (intParam(params, code) >> bitIndex) & 1;
}

bool isListed(int mode, const QVariantMap &params)
{
    switch (mode) {
    case Plane:
        return true;
    case Roller:
    case Grab:
    case Expand:
        // The mode number doubles as the bit index: a "$FUN2" of 10 (binary 1010) lists Roller and
        // Expand but not Grab. Renumbering the enum would change which bits are read.
        return bit(params, QStringLiteral("$FUN2"), mode);
    case Batch:
        return bit(params, QStringLiteral("$FUN0"), 5);
    default:
        return false;
    }
}

QList<ModeEntry> listedModes(const QList<ModeEntry> &all, const QVariantMap &params)
{
    QList<ModeEntry> listed;
    for (const ModeEntry &entry : all) {
        if (isListed(entry.number, params))
            listed.append(entry);
    }
    return listed;
}

bool hasDiameter(int mode)
{
    return mode == Roller || mode == Grab;
}

bool hasMotorSpeed(int mode)
{
    return mode == Roller || mode == Grab || mode == Expand;
}

int rotaryDirection(int mode, const QVariantMap &params)
{
    if (!hasDiameter(mode))
        return 0;
    const QString code = mode == Grab ? QStringLiteral("$M401") : QStringLiteral("$M301");
    // A missing parameter reads 0, so its bit is clear and the answer is 2.
    return bit(params, code, 1) ? 1 : 2;
}

MotorSpeeds motorSpeeds(int mode, const QVariantMap &params)
{
    MotorSpeeds speeds;
    int axis = 0;
    switch (mode) {
    case Roller:
        axis = 3;
        break;
    case Grab:
        axis = 4;
        break;
    case Expand:
        axis = 5;
        break;
    default:
        return speeds;
    }
    speeds.valid = true;
    // The codes are built from the axis: 3 reads "$M308" and "$M309", 4 reads "$M408" and "$M409",
    // 5 reads "$M508" and "$M509".
    speeds.speed = doubleParam(params, QStringLiteral("$M%1").arg(axis * 100 + 8));
    speeds.maximum = doubleParam(params, QStringLiteral("$M%1").arg(axis * 100 + 9));
    // The generator marks an axis without speeds with the same ones.
    if (speeds.speed <= 0)
        speeds.speed = GCode::unsetDefaultSpeed;
    if (speeds.maximum <= 0)
        speeds.maximum = GCode::unsetMaxSpeed;
    return speeds;
}

int roundHalfAway(double value)
{
    return int(std::round(value));
}

} // namespace MarkModeRules
