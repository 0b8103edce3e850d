#pragma once

#include <QString>

// Family name of a TrueType file, registering the file with the
// application's font database the first time the path is asked for; a file
// that cannot be registered yields its own path (Qt then falls back to a
// default family).
QString fontFamilyForFile(const QString &fontFile);
