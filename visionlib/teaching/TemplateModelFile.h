#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <opencv2/core/mat.hpp>

#include "roi/RoiInfo.h"
#include "teaching/MatchParams.h"

// A taught template as the ".zpr" model file holds it: parameters, the
// region, the whole picture it was taught on and the part inside the region.
// The template mask is not kept.
struct TemplateModel
{
    MatchParams params;
    int roiType = -1;   // -1 when the file names no region type
    QRectF roiRect;
    cv::Mat sourceImage;
    cv::Mat templateImage;
};

namespace TemplateModelFile {

enum class WriteStatus {
    Written,
    OpenFailed,     // nothing written, an earlier file is untouched
    EncodeFailed,   // an image would not encode; nothing replaced
};

// Files larger than this are refused unread; pictures decoded from a file
// may not claim more pixels than imagePixelLimit.
constexpr qint64 fileSizeLimit = 256ll * 1024 * 1024;
constexpr qint64 imagePixelLimit = 100ll * 1000 * 1000;

// The file name the save dialog's choice is written to: ".zpr" is appended
// unless the name already ends with it in lower case.
QString withModelExtension(const QString &path);

// The part of the snapshot inside the region: corners rounded, negative
// origins taken as 0, the size clipped to the picture. Empty when nothing
// of the region lies on the picture.
cv::Mat cropTemplate(const cv::Mat &snapshot, const QRectF &rect);

// The file's text. Empty when an image is empty or fails to encode.
QByteArray toText(const MatchParams &params, const RoiInfo &roi, const cv::Mat &snapshot);

// Writes the model taught on the snapshot; an existing file is replaced only
// once the new one is complete.
WriteStatus write(const QString &path, const MatchParams &params, const RoiInfo &roi,
                  const cv::Mat &snapshot);

// Reads the file's text; parameters missing from it keep the values of
// `current`. Unknown keys and sections are skipped, numbers that do not
// parse (or are not finite) read as 0, and an image section that does not
// decode gives an empty picture.
TemplateModel parse(const QByteArray &text, const MatchParams &current);

// False when the file cannot be opened or is larger than fileSizeLimit.
bool read(const QString &path, const MatchParams &current, TemplateModel *model);

// A PNG picture with its channels and depth as stored; empty for anything
// else or for a picture over imagePixelLimit.
cv::Mat decodePng(const QByteArray &bytes);

} // namespace TemplateModelFile
