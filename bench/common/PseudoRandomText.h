#pragma once

#include <QChar>
#include <QString>

// Text of the given length from a fixed linear congruential sequence, the
// characters drawn from span consecutive codes starting at first: data that
// no code compresses much, the same on every run.
inline QString pseudoRandomText(int length, char first, int span)
{
    QString text;
    text.reserve(length);
    quint32 state = 12345;
    for (int i = 0; i < length; ++i) {
        state = state * 1103515245u + 12345u;
        text.append(QChar(char(first + (state >> 16) % quint32(span))));
    }
    return text;
}
