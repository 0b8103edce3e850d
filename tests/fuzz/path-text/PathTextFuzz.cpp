// Path descriptions in text as the drawing tool bar reads them from outside
// files: the first byte picks the language (SVG path data, polyline points,
// PostScript path operators or G-code), the rest is the text.
#include "TopCommonWindows/GcodeImport.h"
#include "TopCommonWindows/PathTextParsers.h"

#include "FuzzPaths.h"
#include "FuzzSupport.h"

#include <QPainterPath>

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    if (size == 0)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    switch (data[0] % 4) {
    case 0:
        FUZZ_CHECK(finitePath(PathTextParsers::svgPathData(text)));
        break;
    case 1:
        FUZZ_CHECK(finitePath(PathTextParsers::polylinePoints(text)));
        break;
    case 2:
        FUZZ_CHECK(finitePath(PathTextParsers::postScript(text)));
        break;
    default: {
        const QList<QPointF> points = GcodeImport::points(text);
        for (const QPointF &p : points)
            FUZZ_CHECK(std::isfinite(p.x()) && std::isfinite(p.y()));
        FUZZ_CHECK(finitePath(GcodeImport::polyline(points)));
        break;
    }
    }
    return 0;
}
