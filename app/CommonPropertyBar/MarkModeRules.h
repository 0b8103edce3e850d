#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

// What the connected controller allows of the marking modes and their rotary
// axes, read from the device-parameter dump. The modes are told apart by
// number; the names stay untranslated, as the "mode" setting stores them.
namespace MarkModeRules {

enum Mode { Plane = 0, Roller = 1, Grab = 2, Expand = 3, Batch = 4 };

struct ModeEntry
{
    QString name; // untranslated, as stored in "mode"
    int number = Plane;
};

// The five modes in the order the panel lists them.
QList<ModeEntry> allModes();
// Number of an untranslated mode name; -1 for a name of no mode.
int numberOf(const QString &name);
QString nameOf(int number);

// A parameter as an integer; a missing or unreadable value reads 0.
int intParam(const QVariantMap &params, const QString &code);
double doubleParam(const QVariantMap &params, const QString &code);
bool bit(const QVariantMap &params, const QString &code, int bitIndex);

// Plane marking always; roller, grab and expand by "$FUN2" bits 1 to 3,
// batch marking by "$FUN0" bit 5.
bool isListed(int mode, const QVariantMap &params);
QList<ModeEntry> listedModes(const QList<ModeEntry> &all, const QVariantMap &params);

// Modes with a diameter row and a rotary scene: roller and grab.
bool hasDiameter(int mode);
// Modes with a motor-speed row: roller, grab and expand.
bool hasMotorSpeed(int mode);
// 1 when bit 1 of the mode's direction parameter ("$M301", "$M401") is
// set, else 2; 0 for a mode without rotary axis.
int rotaryDirection(int mode, const QVariantMap &params);

// The rotary axis' start speed and top speed in mm/s; a value of 0 or less
// is replaced (speed 10, top 20). valid is false for modes without motor.
struct MotorSpeeds
{
    bool valid = false;
    double speed = 0;
    double maximum = 0;
};
MotorSpeeds motorSpeeds(int mode, const QVariantMap &params);

// Halves away from zero, as the slider positions of the motor speed count.
int roundHalfAway(double value);

} // namespace MarkModeRules
