// A template model file (.zpr) as the camera window loads it. Whatever the
// text, the reader returns finite numbers and pictures within its limit; a
// file it takes holds only values the window itself stores.
#include "teaching/TemplateModelFile.h"

#include "FuzzSupport.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    TemplateModelFile::ReadProblem problem;
    const TemplateModel model = TemplateModelFile::parse(text, MatchParams(), &problem);
    FUZZ_CHECK(std::isfinite(model.params.MatchScore) && std::isfinite(model.params.IOUThreshold)
               && std::isfinite(model.params.maxDefectRatio));
    FUZZ_CHECK(std::isfinite(model.roiRect.x()) && std::isfinite(model.roiRect.y())
               && std::isfinite(model.roiRect.width()) && std::isfinite(model.roiRect.height()));
    for (const cv::Mat *image : {&model.sourceImage, &model.templateImage})
        FUZZ_CHECK(image->empty() || qint64(image->total()) <= TemplateModelFile::imagePixelLimit);
    if (problem.kind == TemplateModelFile::ReadProblem::Kind::None) {
        const MatchParams &p = model.params;
        FUZZ_CHECK(p.MatchMethod >= 0 && p.MatchMethod <= 4 && p.Channel >= 0 && p.Channel <= 5);
        FUZZ_CHECK(p.ThresholdValue >= 0 && p.ThresholdValue <= 255 && p.MatchNumber >= 0);
        FUZZ_CHECK(p.IOUThreshold >= 0 && p.IOUThreshold <= 1 && p.maxDefectRatio >= 0 && p.maxDefectRatio <= 1);
        FUZZ_CHECK(model.roiRect.width() >= 0 && model.roiRect.height() >= 0);
    }
    return 0;
}
