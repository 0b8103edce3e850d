/*
 * Computes the figures a relief mark and its frame preview need, and adds the black margins to the
 * snapshot file. The functions keep no state between calls; sizes in millimetres become pixels or
 * scene units through the shared unitsPerMm, so the snapshot and the traced frame agree in scale.
 * Input that cannot be used ends in 0, false or the unchanged data.
 */
#include "stl3D/ReliefRunRules.h"

#include "Device/JobDataShaper.h"
#include "FileWriter.h"
#include "stl3D/TruncateToInt.h"
#include "stl3D/ViewPlane.h"

#include <QBuffer>
#include <QDebug>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

QSize ReliefRunRules::snapshotPixels(const QVector3D &unitSize, double scale, int direction)
{
    // An area of 20 x 10 mm after scaling gives 1000 x 500 pixels.
    const QSizeF area = ViewPlane::size(direction, unitSize) * scale;
    return QSize(truncateToInt(area.width() * unitsPerMm), truncateToInt(area.height() * unitsPerMm));
}

bool ReliefRunRules::addBorderToImage(const QString &path, double horizontal, double vertical, QString *error)
{
    QImage image;
    if (!image.load(path)) {
        qDebug() << "Failed to load image:" << path;
        return false;
    }
    // A negative margin becomes 0, and so does NaN, because max keeps its first argument when the
    // comparison is false. With fractions cut, 0.9 pixels counts as no margin.
    const int a = truncateToInt(std::max(0.0, horizontal));
    const int b = truncateToInt(std::max(0.0, vertical));
    if (a == 0 && b == 0)
        return true;
    // In 64 bits, since twice a large int margin would overflow int before the limit test below
    // could see it.
    const qint64 width = qint64(image.width()) + 2 * qint64(a);
    const qint64 height = qint64(image.height()) + 2 * qint64(b);
    qDebug() << "Original size:" << image.width() << "x" << image.height();
    qDebug() << "New size with border:" << width << "x" << height;
    // QImage refuses sides beyond its limits; an absurd margin must not
    // leave a broken file behind.
    QImage bordered;
    if (width <= std::numeric_limits<int>::max() && height <= std::numeric_limits<int>::max())
        bordered = QImage(int(width), int(height), QImage::Format_RGB32);
    if (bordered.isNull()) {
        qDebug() << "Failed to save bordered image:" << path;
        return false;
    }
    // A new QImage holds undefined pixels; the border would show them.
    bordered.fill(Qt::black);
    {
        // The block ends the painter before the picture is encoded.
        QPainter painter(&bordered);
        painter.drawImage(a, b, image);
    }
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    // Encoded in memory first, so a format that cannot be written leaves the file untouched. A
    // buffer has no name to tell the format from, so the suffix is passed.
    if (!bordered.save(&buffer, QFileInfo(path).suffix().toLatin1().constData())) {
        qDebug() << "Failed to save bordered image:" << path;
        return false;
    }
    // The bordered picture replaces the snapshot whole, or the snapshot stays.
    const FileWriter::Result written = FileWriter::write(path, encoded);
    if (!written) {
        if (error)
            *error = written.message();
        return false;
    }
    qDebug() << "Successfully added border to image";
    return true;
}

QRectF ReliefRunRules::previewFrame(int direction, const QVector3D &unitSize, const QList<int> &offsets,
                                    double scale, double topBottomMm, double leftRightMm)
{
    const QSizeF area = ViewPlane::size(direction, unitSize) * scale;
    // value() gives 0 for an index the list lacks, so a short or empty list means no offset.
    const QPointF origin = ViewPlane::origin(direction, QVector3D(offsets.value(0), offsets.value(1), offsets.value(2)));
    // Each margin lies on both sides.
    return QRectF(origin, QSizeF(area.width() * unitsPerMm + 2 * unitsPerMm * leftRightMm,
                                 area.height() * unitsPerMm + 2 * unitsPerMm * topBottomMm));
}

int ReliefRunRules::stepDepthPulses(const QString &stepText, const QVariantMap &deviceParams)
{
    const std::optional<double> step = finiteNumber(stepText);
    if (!step)
        return 0;
    const double lead = finiteNumber(deviceParams.value(QStringLiteral("$M201")).toString()).value_or(0.0);
    const double pulses = finiteNumber(deviceParams.value(QStringLiteral("$M207")).toString()).value_or(0.0);
    // Both device values are tested before they divide. With a lead of 5 mm and 1000 pulses one
    // pulse is 0.005 mm, and a step of 0.1 mm gives 20.
    if (pulses == 0.0)
        return 0;
    if (lead == 0.0) {
        qDebug() << "丝杆导程$M201为0，层深按0脉冲";
        return 0;
    }
    // The nearest pulse: a step on a pulse may divide to a hair below it
    // (0.3 mm of 0.1 mm pulses is 2.9999…), and a step off the pulses is
    // refused before a mark.
    return std::max(0, truncateToInt(std::round(*step / (lead / pulses))));
}

QByteArray ReliefRunRules::serialVkAData(const QByteArray &markData, bool continuousMarking, int markCount)
{
    if (!continuousMarking)
        return markData;
    // Filled in by the call with the number of copies made; used for the log only.
    int copies = 0;
    const QByteArray data = JobDataShaper::repeatMarkData(markData, markCount, &copies);
    qDebug() << "多次打标数据拼接完成：次数=" << copies << "，单次数据大小=" << std::max<qsizetype>(0, markData.size() - 8)
             << "，总数据大小=" << data.size();
    return data;
}
