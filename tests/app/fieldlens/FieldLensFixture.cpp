/*
 * Sets up the one environment the lens tests share: the exchange fixture with its simulator, the
 * power mapping, and fakes registered under the names by which they are looked up. Its objects
 * live from the first use to the end of the program, so state carries over between tests until
 * reset() clears it. The remaining helpers fill the parameter map and write or read the correction
 * files that a test needs.
 */
#include "FieldLensFixture.h"

#include "Device/ComNetwork.h"
#include "Device/DeviceState.h"
#include "Device/PowerMapping.h"
#include "DeviceInfo/CameraParamMapping.h"
#include "ObjectRegistry.h"
#include "facade/Quarvel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include "TestWait.h"

FieldLens &FieldLens::instance()
{
    static FieldLens fixture;
    return fixture;
}

FieldLens::FieldLens()
    : exchange(ExchangeFixture::instance())
{
    powerMapping = new PowerMapping;
    ObjectRegistry::registerObject(powerMapping, QStringLiteral("PowerMapping"));
    ObjectRegistry::registerObject(&camera, QStringLiteral("MainWindow"));
    ObjectRegistry::registerObject(&panel, QStringLiteral("MarkSettingsWidget"));
}

void FieldLens::reset()
{
    // The exchange goes first, so calls the fakes record while it resets are dropped by the lines
    // that follow.
    exchange.reset();
    camera.calls.clear();
    panel.circles.clear();
    QFile::remove(CameraParamMapping::visionFilePath());
    QFile::remove(CameraParamMapping::cameraFilePath());
    exchange.quarvel->setGlobaDevParam({});
}

bool FieldLens::connect()
{
    return exchange.connectCommandLink();
}

QList<QByteArray> FieldLens::sentLines()
{
    return exchange.sentLines();
}

void FieldLens::clearSent()
{
    // Reading the lines first waits, with the link up, until earlier ones have arrived; otherwise
    // a late line could land after the records are cleared and count for the next step.
    sentLines();
    exchange.simulator.clearRecords();
}

void FieldLens::setParams(const QVariantMap &params)
{
    // Both copies have to change together, or the page and the facade would work from different
    // values.
    CommonApi::GlobaDevParam = params;
    ExchangeFixture::instance().quarvel->setGlobaDevParam(params);
}

void FieldLens::writeVisionFile(const QString &matrix, const QString &region, double scale, double ratioX,
                                double ratioY)
{
    const QString path = CameraParamMapping::visionFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(QStringLiteral("VisionCorrection"));
    file.setValue(QStringLiteral("RedMesure_Scale"), scale);
    // A null string leaves the key out, while an empty but non-null one writes an empty value. A
    // key already in the file stays, so leaving one out works on a file that reset() has removed.
    if (!matrix.isNull())
        file.setValue(QStringLiteral("rotationMatrix"), matrix);
    if (!region.isNull())
        file.setValue(QStringLiteral("m_roiRect"), region);
    file.setValue(QStringLiteral("Redcorrect_scale"), ratioX);
    file.setValue(QStringLiteral("Redcorrect_scaleY"), ratioY);
    file.setValue(QStringLiteral("ImageWidth"), 1280);
    file.endGroup();
    file.sync();
}

void FieldLens::writeCameraFile(const QByteArray &yaml)
{
    const QString path = CameraParamMapping::cameraFilePath();
    // QFile does not create missing folders, so the path is made before the file is opened.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(yaml);
}

QByteArray FieldLens::validCameraYaml()
{
    return QByteArrayLiteral("%YAML:1.0\n---\n"
                             "camera_matrix: !!opencv-matrix\n   rows: 3\n   cols: 3\n   dt: d\n"
                             "   data: [ 1200.5, 0., 640.25, 0., 1201.75, 360.125, 0., 0., 1. ]\n"
                             "dist_coeffs: !!opencv-matrix\n   rows: 5\n   cols: 1\n   dt: d\n"
                             "   data: [ -0.125, 0.0625, 0.001, -0.002, 0.5 ]\n"
                             "reprojection_error: 0.25\n");
}

QByteArray FieldLens::fileContent(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened and an empty one both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
