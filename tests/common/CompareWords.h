#pragma once

#include "markdata/MarkWordDecoder.h"

#include "TestWait.h"

// Word lists are compared as decoded lines so a failure shows which word
// differs.
#define COMPARE_WORDS(actualWords, expectedLines)                                                        \
    do {                                                                                                 \
        const QString d_ = MarkWordDecoder::diff((expectedLines), MarkWordDecoder::describe(actualWords)); \
        QVERIFY2(d_.isEmpty(), qPrintable(QLatin1Char('\n') + d_));                                      \
    } while (false)
