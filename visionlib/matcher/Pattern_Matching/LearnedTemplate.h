#pragma once

#include "matcher/Pattern_Matching/TemplateData.h"

namespace template_matching {

// The template a search works with, replaced whole when it is taught again
// so that a running search never sees half of a new one.
struct LearnedTemplate
{
    cv::Mat matDst;     // the (cropped) template, 8-bit one channel
    TemplateData data;
};

} // namespace template_matching
