#pragma once

#include <QMetaType>

#include <opencv2/core/mat.hpp>

// Pictures travel in queued signals and in QVariants (signal spies); one
// declaration for every header that carries them.
Q_DECLARE_METATYPE(cv::Mat)
