// A template model file (.zpr) as the camera window loads it. Whatever the
// text, the reader returns finite numbers and pictures within its limit.
#include "teaching/TemplateModelFile.h"

#include "FuzzSupport.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApplication();
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    const TemplateModel model = TemplateModelFile::parse(text, MatchParams());
    FUZZ_CHECK(std::isfinite(model.params.MatchScore) && std::isfinite(model.params.IOUThreshold)
               && std::isfinite(model.params.maxDefectRatio));
    FUZZ_CHECK(std::isfinite(model.roiRect.x()) && std::isfinite(model.roiRect.y())
               && std::isfinite(model.roiRect.width()) && std::isfinite(model.roiRect.height()));
    for (const cv::Mat *image : {&model.sourceImage, &model.templateImage})
        FUZZ_CHECK(image->empty() || qint64(image->total()) <= TemplateModelFile::imagePixelLimit);
    return 0;
}
