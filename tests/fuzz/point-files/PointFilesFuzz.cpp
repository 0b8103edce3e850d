// Measured-point files the correction window imports: the first byte picks
// the nine-point or the multi-point format, the rest is the file.
#include "correction/PointFileReader.h"

#include "FuzzSupport.h"

#include <QTextStream>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {
bool finite(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    if (size == 0)
        return 0;
    QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    QTextStream in(&bytes);
    if (data[0] % 2 == 0) {
        const QMap<int, QPointF> points = PointFileReader::readNinePoints(in);
        for (auto it = points.cbegin(); it != points.cend(); ++it)
            FUZZ_CHECK(it.key() >= 1 && it.key() <= 9 && finite(it.value()));
    } else {
        for (const QPointF &p : PointFileReader::readMultiPoints(in))
            FUZZ_CHECK(finite(p));
    }
    return 0;
}
