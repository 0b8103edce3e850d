#include "teaching/TemplateModelFile.h"

#include <QFile>
#include <QSaveFile>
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

double finiteOrZero(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

int intOrZero(const QString &text)
{
    return text.toInt();   // 0 when it does not parse or overflows
}

// Truncates toward zero, limited to the int range so a huge value cannot
// overflow the conversion.
int truncatedInt(double value)
{
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

quint32 bigEndian32(const QByteArray &bytes, int at)
{
    return (quint32(uchar(bytes[at])) << 24) | (quint32(uchar(bytes[at + 1])) << 16)
           | (quint32(uchar(bytes[at + 2])) << 8) | quint32(uchar(bytes[at + 3]));
}

struct ImageSection
{
    int size = 0;
    QByteArray base64;
};

} // namespace

QString withModelExtension(const QString &path)
{
    return path.endsWith(QLatin1String(".zpr")) ? path : path + QLatin1String(".zpr");
}

cv::Mat cropTemplate(const cv::Mat &snapshot, const QRectF &rect)
{
    if (snapshot.empty())
        return {};
    const auto origin = [](double value) { return value < 1.0 ? 0L : rounded(value); };
    const long x = origin(rect.x());
    const long y = origin(rect.y());
    const long width = std::min(rounded(rect.width()), long(snapshot.cols) - x);
    const long height = std::min(rounded(rect.height()), long(snapshot.rows) - y);
    if (width <= 0 || height <= 0)
        return {};
    return snapshot(cv::Rect(int(x), int(y), int(width), int(height))).clone();
}

QByteArray toText(const MatchParams &params, const RoiInfo &roi, const cv::Mat &snapshot)
{
    const QByteArray source = encodePng(snapshot);
    const QByteArray part = encodePng(cropTemplate(snapshot, roi.rect));
    if (source.isEmpty() || part.isEmpty())
        return {};

    QByteArray text;
    text += "[Parameters]\n";
    text += "MatchMethod=" + QByteArray::number(params.MatchMethod) + '\n';
    text += "MatchNumber=" + QByteArray::number(params.MatchNumber) + '\n';
    text += "MatchScore=" + number(params.MatchScore * 100) + '\n';   // a percentage
    text += "IOUThreshold=" + number(params.IOUThreshold) + '\n';
    text += "maxDefectRatio=" + number(params.maxDefectRatio) + '\n';
    text += "Channel=" + QByteArray::number(params.Channel) + '\n';
    text += "ThresholdValue=" + QByteArray::number(params.ThresholdValue) + '\n';
    text += "GraySymbol=" + QByteArray(params.GraySymbol ? "1" : "0") + '\n';
    text += "[ROI]\n";
    text += "Type=" + QByteArray::number(roi.type) + '\n';
    text += "X=" + number(roi.rect.x()) + '\n';
    text += "Y=" + number(roi.rect.y()) + '\n';
    text += "Width=" + number(roi.rect.width()) + '\n';
    text += "Height=" + number(roi.rect.height()) + '\n';
    appendImageSection(text, "SourceImage", source);
    appendImageSection(text, "TemplateImage", part);
    return text;
}

WriteStatus write(const QString &path, const MatchParams &params, const RoiInfo &roi,
                  const cv::Mat &snapshot)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return WriteStatus::OpenFailed;
    const QByteArray text = toText(params, roi, snapshot);
    if (text.isEmpty()) {
        file.cancelWriting();
        return WriteStatus::EncodeFailed;
    }
    if (file.write(text) != text.size() || !file.commit())
        return WriteStatus::OpenFailed;
    return WriteStatus::Written;
}

cv::Mat decodePng(const QByteArray &bytes)
{
    // The header's size is checked first: a small file may claim a picture
    // that would not fit in memory.
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 24 || !bytes.startsWith(signature) || bytes.mid(12, 4) != "IHDR")
        return {};
    const qint64 width = bigEndian32(bytes, 16);
    const qint64 height = bigEndian32(bytes, 20);
    // Either side alone may be beyond the limit, and their product beyond
    // what a 64-bit number holds.
    if (width == 0 || height == 0 || width > imagePixelLimit || height > imagePixelLimit
        || width * height > imagePixelLimit)
        return {};
    try {
        const cv::Mat raw(1, int(bytes.size()), CV_8UC1, const_cast<char *>(bytes.constData()));
        return cv::imdecode(raw, cv::IMREAD_UNCHANGED);
    } catch (const cv::Exception &) {
        return {};
    }
}

TemplateModel parse(const QByteArray &text, const MatchParams &current)
{
    TemplateModel model;
    model.params = current;
    ImageSection source;
    ImageSection part;
    double roi[4] = {0, 0, 0, 0};   // X, Y, Width, Height in any order
    QString section;
    bool inData = false;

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
        if (end < 0)
            end = text.size();
        const QString line = QString::fromUtf8(text.constData() + start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty()) {
            inData = false;
            continue;
        }
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2);
            inData = false;
            continue;
        }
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
        if (section == QLatin1String("Parameters")) {
            if (key == QLatin1String("MatchMethod"))
                p.MatchMethod = intOrZero(value);
            else if (key == QLatin1String("MatchNumber"))
                p.MatchNumber = intOrZero(value);
            else if (key == QLatin1String("MatchScore"))
                p.MatchScore = finiteOrZero(value) / 100.0;
            else if (key == QLatin1String("IOUThreshold"))
                p.IOUThreshold = finiteOrZero(value);
            else if (key == QLatin1String("maxDefectRatio"))
                p.maxDefectRatio = finiteOrZero(value);
            else if (key == QLatin1String("Channel"))
                p.Channel = intOrZero(value);
            else if (key == QLatin1String("ThresholdValue"))
                p.ThresholdValue = truncatedInt(finiteOrZero(value));
            else if (key == QLatin1String("GraySymbol"))
                p.GraySymbol = intOrZero(value) != 0;
        } else if (section == QLatin1String("ROI")) {
            if (key == QLatin1String("Type"))
                model.roiType = value.toInt();
            else if (key == QLatin1String("X"))
                roi[0] = finiteOrZero(value);
            else if (key == QLatin1String("Y"))
                roi[1] = finiteOrZero(value);
            else if (key == QLatin1String("Width"))
                roi[2] = finiteOrZero(value);
            else if (key == QLatin1String("Height"))
                roi[3] = finiteOrZero(value);
        } else if (ImageSection *image = imageSection()) {
            if (key == QLatin1String("Size")) {
                image->size = intOrZero(value);
            } else if (key == QLatin1String("Data")) {
                image->base64 = value.toLatin1();
                inData = true;
            }
        }
    }

    const auto decode = [](const ImageSection &image) -> cv::Mat {
        if (image.base64.isEmpty() || image.size <= 0)
            return {};
        const auto bytes = QByteArray::fromBase64Encoding(
            image.base64, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
        return bytes ? decodePng(*bytes) : cv::Mat();
    };
    model.roiRect = QRectF(roi[0], roi[1], roi[2], roi[3]);
    model.sourceImage = decode(source);
    model.templateImage = decode(part);
    return model;
}

bool read(const QString &path, const MatchParams &current, TemplateModel *model)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > fileSizeLimit)
        return false;
    const QByteArray text = file.read(fileSizeLimit + 1);
    if (text.size() > fileSizeLimit)
        return false;
    *model = parse(text, current);
    return true;
}

} // namespace TemplateModelFile
