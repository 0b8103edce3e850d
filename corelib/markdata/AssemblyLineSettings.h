#pragma once

#include <QString>

// Conveyor settings of "asembly_line.ini", group "line", read once per run.
struct AssemblyLineSettings
{
    bool useEncode = false;     // distance delays count encoder pulses
    bool unOrderEnable = false; // true keeps the stored contour order
    double encoderDiam = 0.0;   // mm; the circumference when bearing is set
    double pulseNumber = 0.0;   // encoder pulses per revolution
    double lineSpeed = 0.0;     // mm/min, used without an encoder
    bool bearing = false;
    int ltoR = 0;               // 1 left to right, 2 right to left, else none

    static QString fileName() { return QStringLiteral("asembly_line.ini"); }
    static AssemblyLineSettings load();
};
