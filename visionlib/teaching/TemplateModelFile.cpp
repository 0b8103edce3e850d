/*
 * Turns a taught template into sectioned text and back, with both pictures held as PNG in Base64.
 * Saving runs from write through toText, cropTemplate and encodePng, and an empty result along the
 * way stops it before the disk is touched. Reading runs from read into parse, which walks the
 * lines once, then checks the ranges, then decodes the pictures. Problems go into one ReadProblem
 * that keeps the first one noted, and read hands over a model only if there was none. Writer and
 * parser must agree on the key names and on MatchScore being a percentage, so a change to one
 * needs the other.
 */
#include "teaching/TemplateModelFile.h"

#include <QFile>
#include <QStringList>

#include <opencv2/imgcodecs.hpp>

#include <cmath>
#include <limits>
#include <vector>

namespace TemplateModelFile {

namespace {

// Doubles as a text stream writes them by default: at most six significant
// digits, shortest form (85, 0.2, 1e-05).
QByteArray number(double value)
{
    return QByteArray::number(value, 'g', 6);
}

// Gives an empty array for an empty image, a refused encoding and an OpenCV exception alike, so
// callers have a single failure to test for.
QByteArray encodePng(const cv::Mat &image)
{
    if (image.empty())
        return {};
    std::vector<uchar> bytes;
    try {
        if (!cv::imencode(".png", image, bytes))
            return {};
    } catch (const cv::Exception &) {
        return {};
    }
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

// Size counts the PNG's raw bytes, not the Base64 characters: 300 bytes are written as Size=300
// followed by 400 characters. The parser compares its decoded length with this number. The blank
// line at the end is what closes the data for the parser.
void appendImageSection(QByteArray &text, const char *name, const QByteArray &png)
{
    text += '[';
    text += name;
    text += "]\nFormat=PNG\nSize=" + QByteArray::number(png.size()) + "\nData="
            + png.toBase64() + "\n\n";
}

long rounded(double value)
{
    return std::lround(value);   // half away from zero
}

// Truncates toward zero, limited to the int range so a huge value cannot
// overflow the conversion.
int truncatedInt(double value)
{
    // Both limits are tested while the value is still a double, because converting a double beyond
    // the int range is undefined. A NaN would pass both tests; the caller's reader has already
    // turned it into 0.
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

quint32 bigEndian32(const QByteArray &bytes, int at)
{
    // Each byte goes through uchar first: a plain char may be signed, and a byte such as 0x80
    // would then spread its sign over the upper bits. The bytes 00 00 02 80 give 640. The caller
    // makes sure that four bytes exist from `at` on.
    return (quint32(uchar(bytes[at])) << 24) | (quint32(uchar(bytes[at + 1])) << 16)
           | (quint32(uchar(bytes[at + 2])) << 8) | quint32(uchar(bytes[at + 3]));
}

struct ImageSection
{
    int size = 0;
    QByteArray base64;
};

} // namespace

// The comparison is case-sensitive, so "part.ZPR" becomes "part.ZPR.zpr".
QString withModelExtension(const QString &path)
{
    return path.endsWith(QLatin1String(".zpr")) ? path : path + QLatin1String(".zpr");
}

cv::Mat cropTemplate(const cv::Mat &snapshot, const QRectF &rect)
{
    if (snapshot.empty())
        return {};
    // Every origin below 1 becomes 0, not just negative ones: 0.7 gives 0, while 1.5 rounds to 2.
    const auto origin = [](double value) { return value < 1.0 ? 0L : rounded(value); };
    const long x = origin(rect.x());
    const long y = origin(rect.y());
    // Clipping uses the rounded origin, so the rectangle cannot reach past the picture, which
    // OpenCV would answer with an exception. On a snapshot 640 wide, x = 600.4 and width = 100
    // give x = 600 and width = 40. An origin beyond the right edge makes the width negative and is
    // caught below.
    const long width = std::min(rounded(rect.width()), long(snapshot.cols) - x);
    const long height = std::min(rounded(rect.height()), long(snapshot.rows) - y);
    if (width <= 0 || height <= 0)
        return {};
    // A sub-rectangle of a Mat shares the snapshot's pixels; the clone gives the template its own
    // memory.
    return snapshot(cv::Rect(int(x), int(y), int(width), int(height))).clone();
}

QByteArray toText(const MatchParams &params, const RoiInfo &roi, const cv::Mat &snapshot)
{
    const QByteArray source = encodePng(snapshot);
    // A region that misses the picture gives an empty crop and so an empty PNG. It therefore ends
    // in the same empty text as a failed encoding.
    const QByteArray part = encodePng(cropTemplate(snapshot, roi.rect));
    if (source.isEmpty() || part.isEmpty())
        return {};

    QByteArray text;
    text += "[Parameters]\n";
    text += "MatchMethod=" + QByteArray::number(params.MatchMethod) + '\n';
    text += "MatchNumber=" + QByteArray::number(params.MatchNumber) + '\n';
    // Six significant digits also hide binary rounding noise from the multiplication, so 0.85 is
    // written as 85.
    text += "MatchScore=" + number(params.MatchScore * 100) + '\n';   // a percentage
    text += "IOUThreshold=" + number(params.IOUThreshold) + '\n';
    text += "maxDefectRatio=" + number(params.maxDefectRatio) + '\n';
    text += "Channel=" + QByteArray::number(params.Channel) + '\n';
    text += "ThresholdValue=" + QByteArray::number(params.ThresholdValue) + '\n';
    text += "GraySymbol=" + QByteArray(params.GraySymbol ? "1" : "0") + '\n';
    text += "[ROI]\n";
    text += "Type=" + QByteArray::number(roi.type) + '\n';
    // The region passes through the same six digits: 1234.5678 is stored as 1234.57, so a region
    // read back can differ slightly from the one taught.
    text += "X=" + number(roi.rect.x()) + '\n';
    text += "Y=" + number(roi.rect.y()) + '\n';
    text += "Width=" + number(roi.rect.width()) + '\n';
    text += "Height=" + number(roi.rect.height()) + '\n';
    appendImageSection(text, "SourceImage", source);
    appendImageSection(text, "TemplateImage", part);
    return text;
}

WriteStatus write(const QString &path, const MatchParams &params, const RoiInfo &roi, const cv::Mat &snapshot,
                  FileWriter::Result *result)
{
    // Encoded first: a picture that will not encode leaves the disk alone.
    const QByteArray text = toText(params, roi, snapshot);
    if (text.isEmpty())
        return WriteStatus::EncodeFailed;
    const FileWriter::Result written = FileWriter::write(path, text);
    // Filled only once a write was attempted; after EncodeFailed the caller's result still holds
    // what it held before.
    if (result)
        *result = written;
    return written ? WriteStatus::Written : WriteStatus::WriteFailed;
}

namespace {

enum class PngHeader { Fits, NotPng, ClaimsTooMuch };

// Judges a PNG by its first 26 bytes, without decoding. Width and height are reset to 0 and set as
// soon as they are read, so a refusal for size can still name them.
PngHeader checkPngHeader(const QByteArray &bytes, qint64 *width, qint64 *height)
{
    *width = 0;
    *height = 0;
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    // The signature takes 8 bytes, the chunk length 4 and "IHDR" 4; width, height, depth and
    // colour type follow at 16, 20, 24 and 25. With at least 26 bytes present, all the reads below
    // stay inside the array.
    if (bytes.size() < 26 || !bytes.startsWith(signature) || bytes.mid(12, 4) != "IHDR")
        return PngHeader::NotPng;
    // Held in 64 bits because each side may use all 32 bits of its field. Once both sides are
    // within the limit, their product is at most 10^16 and cannot overflow.
    const qint64 w = bigEndian32(bytes, 16);
    const qint64 h = bigEndian32(bytes, 20);
    *width = w;
    *height = h;
    const int depth = uchar(bytes[24]);
    // Samples per pixel, needed for the row length below. A palette picture stores one index per
    // pixel and so counts as 1, even though it may decode to more channels.
    int channels = 0;
    switch (uchar(bytes[25])) {
    case 0: channels = 1; break; // grey
    case 2: channels = 3; break; // RGB
    case 3: channels = 1; break; // palette
    case 4: channels = 2; break; // grey and alpha
    case 6: channels = 4; break; // RGBA
    default: return PngHeader::NotPng;
    }
    if (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16)
        return PngHeader::NotPng;
    if (w == 0 || h == 0)
        return PngHeader::NotPng;
    // Either side alone may be beyond the limit, and their product beyond
    // what a 64-bit number holds.
    if (w > imagePixelLimit || h > imagePixelLimit || w * h > imagePixelLimit)
        return PngHeader::ClaimsTooMuch;
    // Deflate packs at most 1032 bytes into one: rows (a filter byte each)
    // that could not come out of the bytes the picture has are a claim the
    // file does not hold, refused before the decoder allocates for it.
    const qint64 rows = h * ((w * depth * channels + 7) / 8 + 1);
    // A 640 x 480 RGB picture of 8 bits has rows of 1920 + 1 bytes, 922080 in all. 893 bytes of
    // file allow 922600 and pass; 892 allow 921568 and are refused. The + 7 above rounds rows of
    // less than whole bytes up, and the 1024 here is slack for very small files.
    if (rows > qint64(bytes.size()) * 1032 + 1024)
        return PngHeader::ClaimsTooMuch;
    return PngHeader::Fits;
}

} // namespace

bool pngSizeFits(const QByteArray &bytes, qint64 *width, qint64 *height)
{
    return checkPngHeader(bytes, width, height) == PngHeader::Fits;
}

cv::Mat decodePng(const QByteArray &bytes)
{
    // The header's size is checked first: a small file may claim a picture
    // that would not fit in memory.
    qint64 width = 0;
    qint64 height = 0;
    if (!pngSizeFits(bytes, &width, &height))
        return {};
    try {
        // The Mat borrows the array's memory without copying it, so it must not outlive `bytes`.
        // The const_cast only satisfies the constructor, which takes a non-const pointer; decoding
        // just reads.
        const cv::Mat raw(1, int(bytes.size()), CV_8UC1, const_cast<char *>(bytes.constData()));
        return cv::imdecode(raw, cv::IMREAD_UNCHANGED);
    } catch (const cv::Exception &) {
        return {};
    }
}

// Goes on after a problem instead of stopping, so the returned model is always filled as far as
// the text allows. Whether it may be used is told by the problem alone.
TemplateModel parse(const QByteArray &text, const MatchParams &current, ReadProblem *problem)
{
    ReadProblem ignored;
    ReadProblem &why = problem ? *problem : ignored;
    why = ReadProblem();
    const auto note = [&why](ReadProblem::Kind kind, const QString &key, const QString &detail = QString(),
                             qint64 expected = 0, qint64 actual = 0) {
        // The first note stays. Later ones are often only consequences of it and would hide the
        // cause.
        if (why.kind == ReadProblem::Kind::None)
            why = ReadProblem{kind, key, detail, expected, actual};
    };
    // Numbers as the window reads them (0 when they do not parse), each
    // failure noted with its key.
    const auto real = [&note](const QString &key, const QString &value) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (ok && std::isfinite(number))
            return number;
        note(ReadProblem::Kind::BadNumber, key, value);
        return 0.0;
    };
    // toInt takes whole numbers only: "1.5" or a value beyond the int range fails and gives 0,
    // just as plain text does.
    const auto whole = [&note](const QString &key, const QString &value) {
        bool ok = false;
        const int number = value.toInt(&ok);
        if (!ok)
            note(ReadProblem::Kind::BadNumber, key, value);
        return number;
    };
    const auto within = [&note](const QString &key, double value, double low, double high) {
        // The negated form makes a NaN count as out of range.
        if (!(value >= low && value <= high))
            note(ReadProblem::Kind::OutOfRange, key, QString::number(value, 'g', 6));
    };

    TemplateModel model;
    model.params = current;
    ImageSection source;
    ImageSection part;
    double roi[4] = {0, 0, 0, 0};   // X, Y, Width, Height in any order
    QString section;
    bool inData = false;
    bool anyText = false;
    bool sawParameters = false;

    // Looks at `section` when it is called, so it follows the walk from one section to the next.
    // Null means that the current section holds no picture.
    const auto imageSection = [&]() -> ImageSection * {
        if (section == QLatin1String("SourceImage"))
            return &source;
        if (section == QLatin1String("TemplateImage"))
            return &part;
        return nullptr;
    };

    // Walked in place: splitting a file of blank lines first would cost far
    // more memory than the file itself.
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf('\n', start);
        // A last line without a line break runs to the end of the text; start then passes the size
        // and ends the loop. Trimming also removes the carriage return of files with CRLF line
        // ends.
        if (end < 0)
            end = text.size();
        const QString line = QString::fromUtf8(text.constData() + start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty()) {
            // A blank line ends the data but not the section, so further keys after it still
            // belong to the same picture.
            inData = false;
            continue;
        }
        anyText = true;
        // Tested before the data branch, so a new section also ends data that no blank line
        // closed. Brackets are not Base64 characters, so a line of data cannot pass for a section
        // name.
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2);
            sawParameters = sawParameters || section == QLatin1String("Parameters");
            inData = false;
            continue;
        }
        // In this state lines are not searched for keys: a "Size=" line directly after the data
        // would be added to the data. Size must therefore come before Data or after a blank line.
        if (inData) {
            // Data broken over several lines continues until a blank line.
            if (ImageSection *image = imageSection())
                image->base64 += line.toLatin1();
            continue;
        }
        const QStringList parts = line.split(QLatin1Char('='));
        if (parts.size() < 2)
            continue;
        // Text after a second "=" is dropped: Base64 padding never reaches
        // the value, so the decoder takes unpadded data.
        const QString key = parts[0].trimmed();
        const QString value = parts[1].trimmed();
        MatchParams &p = model.params;
        // MatchScore comes back from percent, 85 giving 0.85, while the other two ratios are
        // stored as fractions. ThresholdValue is read as a real number and cut, so 128.7 gives
        // 128. If a key is repeated, the last value stays.
        if (section == QLatin1String("Parameters")) {
            if (key == QLatin1String("MatchMethod"))
                p.MatchMethod = whole(key, value);
            else if (key == QLatin1String("MatchNumber"))
                p.MatchNumber = whole(key, value);
            else if (key == QLatin1String("MatchScore"))
                p.MatchScore = real(key, value) / 100.0;
            else if (key == QLatin1String("IOUThreshold"))
                p.IOUThreshold = real(key, value);
            else if (key == QLatin1String("maxDefectRatio"))
                p.maxDefectRatio = real(key, value);
            else if (key == QLatin1String("Channel"))
                p.Channel = whole(key, value);
            else if (key == QLatin1String("ThresholdValue"))
                p.ThresholdValue = truncatedInt(real(key, value));
            else if (key == QLatin1String("GraySymbol")) {
                // Checked here and not with the other ranges below, because the bool no longer
                // tells a 2 from a 1.
                const int gray = whole(key, value);
                within(key, gray, 0, 1);
                p.GraySymbol = gray != 0;
            }
        } else if (section == QLatin1String("ROI")) {
            if (key == QLatin1String("Type"))
                model.roiType = whole(key, value);
            else if (key == QLatin1String("X"))
                roi[0] = real(key, value);
            else if (key == QLatin1String("Y"))
                roi[1] = real(key, value);
            else if (key == QLatin1String("Width"))
                roi[2] = real(key, value);
            else if (key == QLatin1String("Height"))
                roi[3] = real(key, value);
        } else if (ImageSection *image = imageSection()) {
            if (key == QLatin1String("Size")) {
                // The section is part of the reported key, since both pictures have a Size.
                image->size = whole(section + QStringLiteral("/Size"), value);
            } else if (key == QLatin1String("Data")) {
                // Assigns where continued lines append, so a second Data key replaces what was
                // collected before.
                image->base64 = value.toLatin1();
                inData = true;
            }
        }
    }

    // What the window never stores is no setting of its own: a channel or a
    // method beyond its lists, ratios beyond 100 %.
    const MatchParams &p = model.params;
    // Runs after the walk, so values taken over from `current` are held to the same ranges. A
    // number that failed to parse reads as 0, which lies inside each of these ranges and keeps its
    // first report.
    within(QStringLiteral("MatchMethod"), p.MatchMethod, 0, 4);
    within(QStringLiteral("MatchNumber"), p.MatchNumber, 0, std::numeric_limits<int>::max());
    within(QStringLiteral("IOUThreshold"), p.IOUThreshold, 0, 1);
    within(QStringLiteral("maxDefectRatio"), p.maxDefectRatio, 0, 1);
    within(QStringLiteral("Channel"), p.Channel, 0, 5);
    within(QStringLiteral("ThresholdValue"), p.ThresholdValue, 0, 255);
    if (model.roiType != -1 && model.roiType != 0 && model.roiType != 1 && model.roiType != 2 && model.roiType != 4)
        note(ReadProblem::Kind::OutOfRange, QStringLiteral("Type"), QString::number(model.roiType));
    // The upper bound lets every finite number through; what these two lines refuse is a negative
    // size.
    within(QStringLiteral("Width"), roi[2], 0, std::numeric_limits<double>::max());
    within(QStringLiteral("Height"), roi[3], 0, std::numeric_limits<double>::max());
    // These come first: an empty file or another kind of file is named as
    // such, not by the first key it lacks.
    if (!anyText)
        why = ReadProblem{ReadProblem::Kind::Empty, QString(), QString(), 0, 0};
    else if (!sawParameters)
        why = ReadProblem{ReadProblem::Kind::NotAModel, QString(), QString(), 0, 0};

    const auto decode = [&note](const ImageSection &image, const QString &name) -> cv::Mat {
        // A Size of 0 marks a picture that was not saved.
        if (image.size <= 0)
            return {};
        if (image.base64.isEmpty()) {
            note(ReadProblem::Kind::IncompletePicture, name, QString(), image.size, 0);
            return {};
        }
        // By default Qt skips characters foreign to Base64. With the abort flag damaged data fails
        // here as a bad picture instead of turning up later as a wrong length.
        const auto bytes = QByteArray::fromBase64Encoding(
            image.base64, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
        if (!bytes) {
            note(ReadProblem::Kind::BadPicture, name);
            return {};
        }
        // Catches data that was cut off but still decodes, which the Base64 check alone cannot
        // see.
        if ((*bytes).size() != image.size) {
            note(ReadProblem::Kind::IncompletePicture, name, QString(), image.size, (*bytes).size());
            return {};
        }
        qint64 width = 0;
        qint64 height = 0;
        // decodePng repeats this check but answers with an empty picture only; asking here first
        // keeps the reason and the claimed sides for the report.
        switch (checkPngHeader(*bytes, &width, &height)) {
        case PngHeader::NotPng: note(ReadProblem::Kind::BadPicture, name); return {};
        case PngHeader::ClaimsTooMuch:
            note(ReadProblem::Kind::PictureTooLarge, name, QString(), width, height);
            return {};
        case PngHeader::Fits: break;
        }
        const cv::Mat picture = decodePng(*bytes);
        if (picture.empty())
            note(ReadProblem::Kind::BadPicture, name);
        return picture;
    };
    model.roiRect = QRectF(roi[0], roi[1], roi[2], roi[3]);
    // The source picture is decoded first, so if both are damaged it is the one reported.
    model.sourceImage = decode(source, QStringLiteral("SourceImage"));
    model.templateImage = decode(part, QStringLiteral("TemplateImage"));
    return model;
}

bool read(const QString &path, const MatchParams &current, TemplateModel *model, ReadProblem *problem)
{
    ReadProblem ignored;
    ReadProblem &why = problem ? *problem : ignored;
    why = ReadProblem();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why.kind = ReadProblem::Kind::Unreadable;
        why.detail = file.errorString();
        return false;
    }
    // Refuses a large file before any memory is taken for its contents.
    if (file.size() > fileSizeLimit) {
        why.kind = ReadProblem::Kind::TooLarge;
        return false;
    }
    // Asks for one byte more than allowed: getting it shows that the file is over the limit even
    // if it grew after the size was taken or its size was reported too small.
    const QByteArray text = file.read(fileSizeLimit + 1);
    if (text.size() > fileSizeLimit) {
        why.kind = ReadProblem::Kind::TooLarge;
        return false;
    }
    TemplateModel parsed = parse(text, current, &why);
    if (why.kind != ReadProblem::Kind::None)
        return false;
    *model = std::move(parsed);
    return true;
}

} // namespace TemplateModelFile
