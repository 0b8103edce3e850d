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
        const PointFileReader::NinePoints read = PointFileReader::readNinePoints(in);
        // Taken whole or refused: nine indices 1 … 9 of finite points.
        if (read.problem.kind == PointFileReader::Problem::Kind::None)
            FUZZ_CHECK(read.points.size() == 9);
        for (auto it = read.points.cbegin(); it != read.points.cend(); ++it)
            FUZZ_CHECK(it.key() >= 1 && it.key() <= 9 && finite(it.value()));
    } else {
        const PointFileReader::MultiPoints read = PointFileReader::readMultiPoints(in);
        if (read.problem.kind == PointFileReader::Problem::Kind::None)
            FUZZ_CHECK(read.points.size() == 25 || read.points.size() == 49 || read.points.size() == 81);
        for (const QPointF &p : read.points)
            FUZZ_CHECK(finite(p));
    }
    return 0;
}
