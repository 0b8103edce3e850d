#pragma once

#include "canvas/items/ItemRecords.h"

#include "TestWait.h"

// Field-by-field comparisons of the records a colour entry carries, so a
// failure names the field. A failing comparison returns from the helper
// only; a caller that must stop there checks QTest::currentTestFailed().
inline void compareMark(const MARK_PARAM &a, const MARK_PARAM &e)
{
    QCOMPARE(a.SPEED, e.SPEED);
    QCOMPARE(a.POWER_MIN, e.POWER_MIN);
    QCOMPARE(a.POWER_MAX, e.POWER_MAX);
    QCOMPARE(a.REPEAT, e.REPEAT);
    QCOMPARE(a.DDELAY, e.DDELAY);
    QCOMPARE(a.DPI, e.DPI);
    QCOMPARE(a.LASER_POWER, e.LASER_POWER);
    QCOMPARE(a.BLUE_LIGHT, e.BLUE_LIGHT);
    QCOMPARE(a.FREQ, e.FREQ);
    QCOMPARE(a.PLUSE, e.PLUSE);
    QCOMPARE(a.MSPEED, e.MSPEED);
}

inline void compareFill(const fillParam &a, const fillParam &e)
{
    QCOMPARE(a.enableFill, e.enableFill);
    QCOMPARE(a.enableOutline, e.enableOutline);
    QCOMPARE(a.type, e.type);
    QCOMPARE(a.dist, e.dist);
    QCOMPARE(a.angle, e.angle);
    QCOMPARE(a.indent, e.indent);
    QCOMPARE(a.index, e.index);
    QCOMPARE(a.enbaleindentOutline, e.enbaleindentOutline);
    QCOMPARE(a.useCustom, e.useCustom);
    QCOMPARE(a.speed, e.speed);
    QCOMPARE(a.power, e.power);
    QCOMPARE(a.freq, e.freq);
    QCOMPARE(a.pulse, e.pulse);
    QCOMPARE(a.fillLayer, e.fillLayer);
}
