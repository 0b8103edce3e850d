// The resource library's light thumbnail readers on any file in the library
// folder: the first byte picks the reader (DXF, Illustrator or SVG), the
// rest is the file. Every reader must end with finite geometry.
#include "GeneralWidget/ResLibrary/AiThumbReader.h"
#include "GeneralWidget/ResLibrary/DxfThumbReader.h"
#include "GeneralWidget/ResLibrary/SvgThumbReader.h"

#include "FuzzPaths.h"
#include "FuzzSupport.h"

#include <QBuffer>
#include <QPainterPath>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    if (size == 0)
        return 0;
    QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    switch (data[0] % 3) {
    case 0:
        FUZZ_CHECK(finitePath(readDxfPathData(bytes)));
        break;
    case 1:
        FUZZ_CHECK(finitePath(readAiPathData(bytes)));
        break;
    default: {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        FUZZ_CHECK(finitePath(readSvgPath(buffer)));
        break;
    }
    }
    return 0;
}
