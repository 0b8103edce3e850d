#pragma once

#include <QByteArray>
#include <QString>
#include <QtNumeric>

// What the thumbnail readers share: they read files from any folder the user
// points the library at, on the user-interface thread, so every file is read
// whole only up to a bound and every number that is not finite counts as 0.
namespace ThumbInput {

// Larger files get the placeholder instead of a drawing.
constexpr qint64 maxFileBytes = 256ll * 1024 * 1024;

// The whole file, or false when it cannot be opened or exceeds the bound.
bool readFile(const QString &path, QByteArray &bytes);

// The value when ok and finite, otherwise 0.
inline double finiteOrZero(double value, bool ok)
{
    return ok && qIsFinite(value) ? value : 0.0;
}

} // namespace ThumbInput
