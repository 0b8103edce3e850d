#pragma once

#include <QCoreApplication>
#include <QString>

// libFuzzer and the replay main call the entry functions without a Qt
// application; readers that use timers, settings or standard paths need one.
// Its data folders point into a temporary folder, so a run never touches the
// user's files, and log output is dropped: the readers log every refusal,
// and printing them would cost more than the parsing.
// make builds the application when a reader needs more than the core one
// (fonts need a GUI application); the core application by default.
using FuzzApplicationMaker = QCoreApplication *(*)(int &argc, char **argv);
void ensureFuzzApplication(FuzzApplicationMaker make = nullptr);

// A temporary folder of this process, removed when it ends.
QString fuzzWorkFolder();

// A property every input must keep; a broken one ends the run as a finding,
// with the same effect in the replay program as under libFuzzer.
#define FUZZ_CHECK(condition)                                                                   \
    do {                                                                                        \
        if (!(condition))                                                                       \
            fuzzCheckFailed(#condition, __FILE__, __LINE__);                                    \
    } while (false)

[[noreturn]] void fuzzCheckFailed(const char *condition, const char *file, int line);
