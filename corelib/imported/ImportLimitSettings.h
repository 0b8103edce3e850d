#pragma once

#include <QString>

// The decode budget of one vector-file import: "DecodeLimitMiB" in group
// "Import" of "import.ini" in the core library's configuration folder,
// 1024 MiB when absent or not a positive number.
class ImportLimitSettings
{
public:
    static QString fileName() { return QStringLiteral("import.ini"); }
    static qint64 decodeLimitMiB();
    static qint64 decodeLimitBytes() { return decodeLimitMiB() * 1024 * 1024; }
};
