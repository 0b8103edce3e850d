#include "GeneralWidget/ResLibrary/ThumbInput.h"

#include <QFile>

namespace ThumbInput {

bool readFile(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxFileBytes)
        return false;
    // read() with a bound also holds for files whose size is not known
    // in advance (pipes, special files).
    bytes = file.read(maxFileBytes + 1);
    return bytes.size() <= maxFileBytes;
}

} // namespace ThumbInput
