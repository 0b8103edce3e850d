#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <opencv2/core/mat.hpp>

#include "FileWriter.h"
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
    WriteFailed,    // the writer's result says why; an earlier file is untouched
    EncodeFailed,   // an image would not encode; nothing replaced
};

// Files larger than this are refused unread; pictures decoded from a file
// may not claim more pixels than imagePixelLimit.
constexpr qint64 fileSizeLimit = 256ll * 1024 * 1024;
constexpr qint64 imagePixelLimit = 100ll * 1000 * 1000;

// Why a model file is refused. A file is taken whole or not at all: the
// first thing that does not hold is reported.
struct ReadProblem
{
    enum class Kind {
        None,
        Unreadable,        // detail: the system's reason
        TooLarge,          // over fileSizeLimit
        Empty,             // nothing but blanks
        NotAModel,         // no [Parameters] section
        BadNumber,         // key: a value that is not a finite number
        OutOfRange,        // key: a value the window never stores
        BadPicture,        // key: the image section whose data does not decode
        IncompletePicture, // key: Size differs from the bytes its data holds
        PictureTooLarge,   // key, width × height: more than the limit or the data holds
    };
    Kind kind = Kind::None;
    QString key;         // the parameter, or the image section
    QString detail;      // the value as written, or the system's reason
    qint64 expected = 0; // IncompletePicture: Size; PictureTooLarge: width
    qint64 actual = 0;   // IncompletePicture: bytes held; PictureTooLarge: height
};

// The file name the save dialog's choice is written to: ".zpr" is appended
// unless the name already ends with it in lower case.
QString withModelExtension(const QString &path);

// The part of the snapshot inside the region: corners rounded, negative
// origins taken as 0, the size clipped to the picture. Empty when nothing
// of the region lies on the picture.
cv::Mat cropTemplate(const cv::Mat &snapshot, const QRectF &rect);

// The file's text. Empty when an image is empty or fails to encode.
QByteArray toText(const MatchParams &params, const RoiInfo &roi, const cv::Mat &snapshot);

// Writes the model taught on the snapshot through the file writer: an
// existing file is replaced only once the new one is complete. *result
// holds the writer's account of the write.
WriteStatus write(const QString &path, const MatchParams &params, const RoiInfo &roi, const cv::Mat &snapshot,
                  FileWriter::Result *result = nullptr);

// Reads the file's text; parameters missing from it keep the values of
// `current`. Unknown keys and sections are skipped; numbers that do not
// parse (or are not finite) read as 0, and an image section that does not
// decode gives an empty picture. *problem receives the first thing that
// makes the file unusable, if any; an image section with a Size of 0 or
// without data is an absent picture, not a problem.
TemplateModel parse(const QByteArray &text, const MatchParams &current, ReadProblem *problem = nullptr);

// False, with *problem saying why and *model untouched, when the file
// cannot be read or is not a whole, valid model file.
bool read(const QString &path, const MatchParams &current, TemplateModel *model, ReadProblem *problem = nullptr);

// A PNG picture with its channels and depth as stored; empty for anything
// else or for a picture whose header claims more than imagePixelLimit
// pixels or more than its compressed data can hold.
cv::Mat decodePng(const QByteArray &bytes);
// Width and height from a PNG header whose claim is possible: within
// imagePixelLimit and within what the bytes after it can inflate to. False
// for a header that is not PNG's or claims too much (both sides still set
// when they could be read).
bool pngSizeFits(const QByteArray &bytes, qint64 *width, qint64 *height);

} // namespace TemplateModelFile
