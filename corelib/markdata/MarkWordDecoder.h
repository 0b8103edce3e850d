#pragma once

#include "QuarvelGlobal.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Turns words back into readable lines ("JUMP 32768,32768 v=0",
// "WAIT 19999"), for tests, logs and checking a job file by eye.
class MarkWordDecoder
{
public:
    static QString opcodeName(int opcode);
    static QString describe(quint64 word);
    static QStringList describe(const QList<quint64> &words);
    // Words from 8-byte little-endian groups; a trailing partial group is
    // ignored.
    static QList<quint64> fromBytes(const QByteArray &bytes);
    // Empty when equal; otherwise the differing lines with their index and
    // a little context, and the length difference.
    static QString diff(const QStringList &expected, const QStringList &actual, int context = 2);
};
