/*
 * Converts lens correction and camera calibration values between the controller's "$VCnnn"
 * parameter map and two files on disk. The read functions go from map to file: they check the lens
 * flag, pull the values out in code order and write the file. The load functions go the other way
 * and return code and value pairs ready for command(). Both directions rely on visionCodes() and
 * cameraCodes(), where a value's position in the list is all that ties it to its code, so the two
 * sides must change together.
 */
#include "CameraParamMapping.h"

#include "Device/ConfigSettings.h"
#include "Device/DeviceState.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <opencv2/core.hpp>

#include <cmath>

namespace {

// The writer, the loader and the checker share this section name; with a different name, files
// already on disk would read as if every value were missing.
const QString group = QStringLiteral("VisionCorrection");

// A list value comes back from the settings store when the text was written
// without quotes ("1,0,0;0,1,0;0,0,1"): the commas split it.
QString textOf(const QVariant &value)
{
    // Joining with the same comma rebuilds the text, so callers can split it themselves.
    // "1,0,0;0,1,0" arrives as the five pieces "1", "0", "0;0", "1", "0" and leaves as the
    // original string.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

double numberOf(const QVariant &value)
{
    bool ok = false;
    const double number = textOf(value).trimmed().toDouble(&ok);
    return ok && std::isfinite(number) ? number : 0.0;
}

QString dataFolder()
{
    // The folder depends on the application and organization names, so those must be set before a
    // path is asked for.
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString joined(const QList<double> &values, int from, int count)
{
    // The range from..from+count-1 must lie inside the list, since at() does not tolerate an index
    // outside it.
    QStringList texts;
    for (int i = from; i < from + count; ++i)
        texts << CameraParamMapping::general6(values.at(i));
    return texts.join(QLatin1Char(','));
}

// The matrix's elements as doubles, row by row; empty when a value is not
// finite (a file must not hand the controller NaN or infinity).
QList<double> elements(const cv::Mat &mat)
{
    // Converting to double first makes at<double> valid whatever element type the file declared;
    // on a float matrix it would misread the memory.
    cv::Mat values;
    mat.convertTo(values, CV_64F);
    QList<double> result;
    for (int r = 0; r < values.rows; ++r) {
        for (int c = 0; c < values.cols; ++c) {
            const double value = values.at<double>(r, c);
            if (!std::isfinite(value))
                return {};
            result << value;
        }
    }
    return result;
}

} // namespace

int CameraParamMapping::activeLens()
{
    // A missing or non-numeric entry converts to 0 and so selects the first lens.
    return DeviceStatusMap.value(QStringLiteral("fm")).toInt() != 0 ? 1 : 0;
}

QString CameraParamMapping::code(int number, int lens)
{
    // The number is padded to three digits after the lens offset is added: 17 for the second lens
    // is 117 and gives "VC117".
    return QStringLiteral("VC%1").arg(number + (lens != 0 ? 100 : 0), 3, 10, QLatin1Char('0'));
}

QStringList CameraParamMapping::visionCodes(int lens)
{
    // Sixteen codes in a fixed order: index 0 is the scale, 1 to 9 the matrix row by row, 10 to 13
    // the region, 14 and 15 the ratios. Numbers 17 to 30 are left out because cameraCodes() uses
    // them, which is why the ratios sit at 31 and 32.
    QStringList codes;
    for (int number = 2; number <= 15; ++number)
        codes << code(number, lens);
    codes << code(31, lens) << code(32, lens);
    return codes;
}

QStringList CameraParamMapping::cameraCodes(int lens)
{
    // Fourteen codes: indexes 0 to 8 are the camera matrix row by row, 9 to 13 the distortion
    // coefficients.
    QStringList codes;
    for (int number = 17; number <= 30; ++number)
        codes << code(number, lens);
    return codes;
}

QString CameraParamMapping::cameraFilePath()
{
    return dataFolder() + QStringLiteral("/USB_camera_info/camera_params.yml");
}

QString CameraParamMapping::visionFilePath()
{
    return dataFolder() + QStringLiteral("/MarkConfig") + QStringLiteral("/") + QStringLiteral("VisionSeting")
        + QStringLiteral(".ini");
}

QList<double> CameraParamMapping::extractParameters(const QVariantMap &params, const QStringList &codes)
{
    // The result has exactly one value per code even when entries are missing, which lets the
    // callers index it without checking its size.
    QList<double> values;
    for (const QString &code : codes) {
        const QString key = QLatin1Char('$') + code;
        double value = 0.0;
        const auto it = params.constFind(key);
        if (it == params.constEnd()) {
            qWarning() << "参数缺失：" << key;
        } else {
            bool ok = false;
            value = it->toString().trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(value)) {
                qWarning() << "参数转换失败：" << key << "，值：" << it->toString();
                value = 0.0;
            }
        }
        values << value;
    }
    return values;
}

bool CameraParamMapping::lensCorrected(const QVariantMap &params, int lens)
{
    // A map without the flag yields 0 and counts as not corrected; a finite number other than 0
    // counts as corrected.
    return numberOf(params.value(QLatin1Char('$') + flagCode(lens))) != 0.0;
}

bool CameraParamMapping::readCorrectParams(const QVariantMap &params, int lens, const QString &path,
                                           FileWriter::Result *result)
{
    qDebug() << "加载矫正参数路径SETTING_Match_PATH：" << path;
    // Tested before anything is created or written, so an uncorrected lens leaves the folder, the
    // file and *result as they were.
    if (!lensCorrected(params, lens)) {
        qDebug() << (lens == 0 ? "从板卡读取相机矫正、旋转参数写入到对应文件中,板卡场镜0参数未矫正，不能使用"
                               : "板卡场镜1参数未矫正，不能使用");
        return false;
    }
    const QList<double> values = extractParameters(params, visionCodes(lens));
    const double scale = values.at(0);
    qDebug() << "像素与物理比例：" << scale;
    // Rows are separated by ";" and elements by ",", the form the loader splits again; an identity
    // matrix becomes "1,0,0;0,1,0;0,0,1". The elements pass through general6(), so 0.123456789 is
    // stored as 0.123457.
    const QString matrix = QStringList{joined(values, 1, 3), joined(values, 4, 3), joined(values, 7, 3)}.join(
        QLatin1Char(';'));
    qDebug() << "透视矩阵：" << matrix;
    qDebug() << "中心点x：" << values.at(10) << "中心点y：" << values.at(11) << "宽width：" << values.at(12)
             << "高height" << values.at(13);
    const QString region = joined(values, 10, 4);
    qDebug() << "ROI矩形：" << region;
    qDebug() << "Redcorrect_scale:" << values.at(14) << "Redcorrect_scaleY:" << values.at(15);

    QDir().mkpath(QFileInfo(path).absolutePath());
    ConfigSettings settings(path);
    settings.setValue(group, QStringLiteral("RedMesure_Scale"), scale);
    settings.setValue(group, QStringLiteral("rotationMatrix"), matrix);
    settings.setValue(group, QStringLiteral("m_roiRect"), region);
    settings.setValue(group, QStringLiteral("Redcorrect_scale"), values.at(14));
    settings.setValue(group, QStringLiteral("Redcorrect_scaleY"), values.at(15));
    // The outcome of sync() decides the return value.
    const FileWriter::Result written = settings.sync();
    if (result)
        *result = written;
    return bool(written);
}

bool CameraParamMapping::readCameraParams(const QVariantMap &params, int lens, const QString &path,
                                          FileWriter::Result *result)
{
    qDebug() << "相机畸变参数路径camera_info_path：" << path;
    qDebug() << "fm:" << lens;
    if (!lensCorrected(params, lens)) {
        qDebug() << (lens == 0 ? "从板卡读取相机畸变参数,板卡场镜0参数未矫正，不能使用" : "板卡场镜1参数未矫正，不能使用");
        return false;
    }
    const QList<double> values = extractParameters(params, cameraCodes(lens));
    cv::Mat matrix(3, 3, CV_64F);
    // The index runs row by row: i = 5 lands in row 1, column 2.
    for (int i = 0; i < 9; ++i)
        matrix.at<double>(i / 3, i % 3) = values.at(i);
    cv::Mat distortion(1, 5, CV_64F);
    for (int i = 0; i < 5; ++i)
        distortion.at<double>(0, i) = values.at(9 + i);
    // Declared outside the try block because the text is written after the storage is gone. In
    // memory mode the name ".yml" opens no file and just selects the YAML format.
    std::string text;
    try {
        // Made in memory, then written whole: the vision library must never
        // meet half a camera file.
        cv::FileStorage storage(".yml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY);
        qDebug() << "畸变矩阵：" << joined(values, 0, 9);
        storage << "camera_matrix" << matrix;
        qDebug() << "畸变系数：" << joined(values, 9, 5);
        storage << "dist_coeffs" << distortion;
        // Closes the storage and hands over the finished text; the document is not complete before
        // this call.
        text = storage.releaseAndGetString();
    } catch (const cv::Exception &error) {
        qWarning() << "无法打开相机畸变矫正文件进行写入：" << path << error.what();
        if (result)
            *result = FileWriter::Result(path, FileWriter::Cause::Other, QString::fromUtf8(error.what()));
        return false;
    }
    // Reached once the whole text exists, so an OpenCV exception above leaves an existing file
    // untouched.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const FileWriter::Result written = FileWriter::write(path, QByteArray(text.data(), qsizetype(text.size())));
    if (result)
        *result = written;
    if (!written)
        qWarning() << "无法打开相机畸变矫正文件进行写入：" << path << written.reason();
    return bool(written);
}

QList<double> CameraParamMapping::numbers(const QStringList &pieces, bool *failed)
{
    // The result is as long as the input, with 0 in place of a bad piece. *failed is set but not
    // cleared here, so the caller must start it at false; it may also be null.
    QList<double> values;
    for (const QString &piece : pieces) {
        bool ok = false;
        const double value = piece.trimmed().toDouble(&ok);
        if (ok && std::isfinite(value)) {
            values << value;
        } else {
            values << 0.0;
            if (failed)
                *failed = true;
        }
    }
    return values;
}

QList<CameraParamMapping::Pair> CameraParamMapping::loadAndMapCorrectParameters(const QString &path, int lens)
{
    qDebug() << "加载矫正参数SETTING_Match_PATH：" << path;
    // Does not judge the file: the flag pair is added with value 1 even when zeros stand in for
    // missing values. checkCorrectParameters() is the function that tells a usable file from such
    // a one.
    const ConfigSettings settings(path);
    const double scale = numberOf(settings.value(group, QStringLiteral("RedMesure_Scale")));
    const double ratioX = numberOf(settings.value(group, QStringLiteral("Redcorrect_scale")));
    const double ratioY = numberOf(settings.value(group, QStringLiteral("Redcorrect_scaleY")));
    qDebug() << "measure_scale" << scale;

    QStringList pieces;
    const QStringList rows = textOf(settings.value(group, QStringLiteral("rotationMatrix"))).split(QLatin1Char(';'));
    for (const QString &row : rows)
        pieces << row.split(QLatin1Char(','));
    // These zeros stay in place when the element count is wrong. A missing key gives an empty
    // text, which splits into one empty piece and so takes the warning branch.
    QList<double> matrix(9, 0.0);
    if (pieces.size() == 9) {
        for (int i = 0; i < 9; ++i) {
            bool failed = false;
            // Converted one at a time so that the warning can name the bad piece; the other
            // elements keep their values.
            matrix[i] = numbers({pieces.at(i)}, &failed).first();
            if (failed)
                qWarning() << "透视矩阵参数转换失败：" << pieces.at(i);
        }
    } else {
        qWarning() << "字符串格式不符合预期（应为 3×3，元素数9，实际：" << pieces.size() << "）";
    }

    const QString rectText = textOf(settings.value(group, QStringLiteral("m_roiRect")));
    qDebug() << "rectStr，ROI矩形框：" << rectText;
    const QStringList rectPieces = rectText.split(QLatin1Char(','));
    // Stays all zero when there are not four pieces; with four, a bad piece zeroes only itself.
    QList<double> region(4, 0.0);
    if (rectPieces.size() == 4) {
        bool failed = false;
        region = numbers(rectPieces, &failed);
        if (failed)
            qWarning() << "ROI 参数转换失败，使用默认值 0";
    } else {
        qWarning() << "字符串格式不符合预期（应为 x,y,width,height），实际元素数：" << rectPieces.size();
    }

    // The order must match visionCodes(): 1 + 9 + 4 + 2 gives 16 values for 16 codes, so the loop
    // below stays in range.
    const QList<double> values = QList<double>{scale} + matrix + region + QList<double>{ratioX, ratioY};
    const QStringList codes = visionCodes(lens);
    QList<Pair> pairs;
    for (int i = 0; i < codes.size(); ++i)
        pairs << Pair(codes.at(i), values.at(i));
    // The flag comes last, so when the pairs are sent in list order the controller gets the values
    // before it is told that they are valid.
    pairs << Pair(flagCode(lens), 1.0);
    return pairs;
}

CameraParamMapping::CorrectionProblem CameraParamMapping::checkCorrectParameters(const QString &path)
{
    // The checks stop at the first problem, so a file with several faults reports just the
    // earliest in the order file, scale, matrix, region, ratios.
    if (!QFileInfo(path).isFile())
        return CorrectionProblem::NoFile;
    const ConfigSettings settings(path);
    // Unlike numberOf(), this keeps a missing or unreadable value apart from a real 0.
    const auto finiteNumber = [&settings](const QString &key, double *value) {
        bool ok = false;
        *value = textOf(settings.value(group, key)).trimmed().toDouble(&ok);
        return ok && std::isfinite(*value);
    };
    double scale = 0.0;
    if (!finiteNumber(QStringLiteral("RedMesure_Scale"), &scale) || scale <= 0.0)
        return CorrectionProblem::Scale;

    QStringList pieces;
    for (const QString &row : textOf(settings.value(group, QStringLiteral("rotationMatrix"))).split(QLatin1Char(';')))
        pieces << row.split(QLatin1Char(','));
    bool failed = false;
    const QList<double> m = numbers(pieces, &failed);
    // The size must be checked before the elements are indexed below.
    if (failed || m.size() != 9)
        return CorrectionProblem::Matrix;
    // Expansion along the first row; the identity matrix gives 1 * (1 * 1 - 0 * 0) = 1. Finite
    // elements can still overflow in the products, hence the second isfinite test. The limit is
    // absolute: a diagonal of 0.001 gives 1e-9 and passes, one of 0.00001 gives 1e-15 and counts
    // as singular.
    const double determinant =
        m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) + m[2] * (m[3] * m[7] - m[4] * m[6]);
    if (!std::isfinite(determinant) || std::abs(determinant) < 1e-12)
        return CorrectionProblem::Matrix;

    const QStringList rectPieces = textOf(settings.value(group, QStringLiteral("m_roiRect"))).split(QLatin1Char(','));
    // failed is still false here, because a bad matrix has already returned. The position may be
    // any finite number, while width and height must be above 0.
    const QList<double> region = numbers(rectPieces, &failed);
    if (failed || region.size() != 4 || region[2] <= 0.0 || region[3] <= 0.0)
        return CorrectionProblem::Region;

    // Negative ratios are accepted; just 0 and unreadable values are refused.
    double ratioX = 0.0;
    double ratioY = 0.0;
    if (!finiteNumber(QStringLiteral("Redcorrect_scale"), &ratioX) || ratioX == 0.0
        || !finiteNumber(QStringLiteral("Redcorrect_scaleY"), &ratioY) || ratioY == 0.0)
        return CorrectionProblem::Ratios;
    return CorrectionProblem::None;
}

QList<CameraParamMapping::Pair> CameraParamMapping::loadAndMapCameraParameters(const QString &path, int lens)
{
    // All or nothing: a problem gives an empty list and a log line, otherwise there are fourteen
    // pairs. No flag is among them.
    if (path.isEmpty()) {
        qWarning() << "Invalid file path: empty string";
        return {};
    }
    if (!QFileInfo::exists(path)) {
        qWarning() << "Failed to open camera parameter file:" << path;
        return {};
    }
    cv::Mat matrix;
    cv::Mat distortion;
    try {
        cv::FileStorage storage(path.toUtf8().toStdString(), cv::FileStorage::READ);
        if (!storage.isOpened()) {
            qWarning() << "Failed to open camera parameter file:" << path;
            return {};
        }
        storage["camera_matrix"] >> matrix;
        storage["dist_coeffs"] >> distortion;
    } catch (const cv::Exception &error) {
        qWarning() << "OpenCV exception:" << error.what();
        return {};
    }
    // A key that the file lacks leaves its matrix empty and is caught here.
    if (matrix.empty() || distortion.empty()) {
        qWarning() << "Empty camera parameters in file";
        return {};
    }
    // Several channels are refused as well, since elements() reads one double per cell.
    if (matrix.rows != 3 || matrix.cols != 3 || matrix.channels() != 1) {
        qWarning() << "Invalid camera_matrix size. Expected 3x3, got" << matrix.rows << "x" << matrix.cols;
        return {};
    }
    // Accepts one row of five or one column of five; elements() yields the same order for both.
    if (distortion.dims != 2 || distortion.total() != 5 || distortion.channels() != 1) {
        qWarning() << "Invalid dist_coeffs size. Expected 5 elements, got" << int(distortion.total());
        return {};
    }
    // elements() returns nothing when it meets a non-finite value, so the total drops to 9, 5 or 0
    // and the size test catches it.
    const QList<double> values = elements(matrix) + elements(distortion);
    if (values.size() != 14) {
        qWarning() << "Camera parameters hold a value that is not a finite number";
        return {};
    }
    const QStringList codes = cameraCodes(lens);
    QList<Pair> pairs;
    for (int i = 0; i < codes.size(); ++i)
        pairs << Pair(codes.at(i), values.at(i));
    return pairs;
}

QString CameraParamMapping::command(const Pair &pair)
{
    // The "=" and the line end are what CameraParamQueue splits on and removes when it records an
    // answered line. Fixed notation avoids exponents, at the price that a value such as 1e-20 goes
    // out as zero.
    return QStringLiteral("$%1=%2\n").arg(pair.first, QString::number(pair.second, 'f', 17));
}

QString CameraParamMapping::general6(double value)
{
    // Drops trailing zeros and may use an exponent: 0.5 stays "0.5", and 1234567 becomes
    // "1.23457e+06", which reads back as 1234570.
    return QString::number(value, 'g', 6);
}
