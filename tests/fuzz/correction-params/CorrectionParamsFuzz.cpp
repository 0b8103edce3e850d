// A galvo correction parameter file as the correction window opens it: the
// input is the plain text, scrambled here the way the file stores it.
#include "correction/CorrectionParamsFile.h"
#include "correction/GalvoCorrectionModel.h"

#include "FuzzSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// An empty list counts as finite, so an absent second coefficient set passes the check below.
template<typename List>
bool finite(const List &values)
{
    for (const double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

bool finitePoints(const std::vector<cv::Point2f> &points)
{
    for (const cv::Point2f &p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    const QByteArray plain(reinterpret_cast<const char *>(data), qsizetype(size));
    // Scrambling is its own inverse, so the same function both writes the stored form and restores
    // the plain text.
    FUZZ_CHECK(CorrectionParamsFile::scramble(CorrectionParamsFile::scramble(plain)) == plain);

    // One folder serves all inputs of the process; Truncate below clears what the previous input
    // left.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("correction.txt"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        // The file closes at the end of this block, which flushes the bytes to disk before the
        // model reads them.
        file.write(CorrectionParamsFile::scramble(plain));
    }
    GalvoCorrectionModel model;
    // A copy taken before loading, to compare with after a refusal.
    const std::vector<double> before = model.b_x1;
    if (model.loadCorrectionParams(path)) {
        FUZZ_CHECK(model.b_x1.size() == 9 && model.b_y1.size() == 9);
        // The second set is optional, but each of its lists must be either absent or complete with
        // nine values.
        FUZZ_CHECK(model.b_x2.empty() || model.b_x2.size() == 9);
        FUZZ_CHECK(model.b_y2.empty() || model.b_y2.size() == 9);
        FUZZ_CHECK(finite(model.b_x1) && finite(model.b_y1) && finite(model.b_x2) && finite(model.b_y2));
        FUZZ_CHECK(finitePoints(model.first_actualPoints) && finitePoints(model.second_actualPoints));
    } else {
        // A refused file changes nothing.
        FUZZ_CHECK(model.b_x1 == before);
    }
    return 0;
}
