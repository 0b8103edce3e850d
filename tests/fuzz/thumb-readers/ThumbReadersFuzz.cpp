// The resource library's light thumbnail readers on any file in the library
// folder: the first byte picks the reader (DXF, Illustrator or SVG), the
// rest is the file. Every reader must end with finite geometry.
#include "GeneralWidget/ResLibrary/AiThumbReader.h"
#include "GeneralWidget/ResLibrary/DxfThumbReader.h"
#include "GeneralWidget/ResLibrary/SvgThumbReader.h"

#include "FuzzSupport.h"

#include <QBuffer>
#include <QPainterPath>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

bool finite(const QPainterPath &path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!std::isfinite(e.x) || !std::isfinite(e.y))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    if (size == 0)
        return 0;
    QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    switch (data[0] % 3) {
    case 0:
        FUZZ_CHECK(finite(readDxfPathData(bytes)));
        break;
    case 1:
        FUZZ_CHECK(finite(readAiPathData(bytes)));
        break;
    default: {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        FUZZ_CHECK(finite(readSvgPath(buffer)));
        break;
    }
    }
    return 0;
}
