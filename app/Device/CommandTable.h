#pragma once

#include "NumberRule.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// What the controller takes, by command code: the one table every value is
// checked against before it is written to the command channel (CommandGate)
// and from which the device pages take their ranges (DeviceParamRanges).
// The controller stores and runs whatever it is sent, so a value outside
// its row would be a setting nobody chose.
//
// Codes are given without their "$" ("L109", "FS2", "SM"). A controller
// parameter the table has no row of takes any plain decimal number: its
// format is checked, its range is the controller's.
class CommandTable
{
    Q_DECLARE_TR_FUNCTIONS(CommandTable)
public:
    enum class Kind {
        Number,      // one plain decimal number
        Numbers,     // comma-separated plain decimal numbers, one rule each
        LoginKey,    // Base64 text of the device login
        Credentials, // "ssid:password" of the Wi-Fi set-up; never echoed
    };
    struct Entry
    {
        QString code;
        QString caption; // translated; names the field in a refusal
        Kind kind = Kind::Number;
        NumberRule rule;         // Number: range, unit and decimals (< 0 any)
        QList<NumberRule> parts; // Numbers, in order
        bool listed = true;      // false: a parameter without a row of its own
    };
    // Ranges that depend on the machine (the lift's travel, the field size)
    // are read from deviceParams, the controller's reported parameters.
    static Entry entryOf(const QString &code, const QVariantMap &deviceParams);

    // A G-code word of a test pattern by its letter; a P in a dwell line
    // ("G4") is the dwell time, elsewhere the pulse width. None for a
    // letter the patterns never write.
    static std::optional<NumberRule> gcodeWord(QChar letter, bool dwell, const QVariantMap &deviceParams);
    // G and M words number a command; their leading zeros ("G00") are the
    // writer's and read as decimal by every G-code reader.
    static bool isCommandWord(QChar letter);

    // The lift's travel in mm: from its minimum and maximum coordinates
    // ("$M210", "$M211") when both are reported, else 100 mm.
    struct Travel
    {
        double mm = 100.0;
        bool reported = false;
    };
    static Travel liftTravel(const QVariantMap &deviceParams);
    // The field the test patterns are written for: "$130" in mm, 110 when
    // it is missing or below 1.
    static double patternField(const QVariantMap &deviceParams);
};
