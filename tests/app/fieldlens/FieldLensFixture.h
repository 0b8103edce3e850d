#pragma once

#include "ExchangeFixture.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class PowerMapping;
class QGraphicsItem;

// Stands in for the camera window, reached by name: records each call as
// text and lets a test emit the window's signals.
class CameraWindowFake : public QObject
{
    Q_OBJECT
public:
    QStringList calls;
public slots:
    void SetFieldMirrorSize(int size) { calls << QStringLiteral("SetFieldMirrorSize %1").arg(size); }
    void SetMotorStep(double step) { calls << QStringLiteral("SetMotorStep %1").arg(step); }
    void updateCameraParams() { calls << QStringLiteral("updateCameraParams"); }
    void setMirrorParams(bool swap, bool x, bool y)
    {
        calls << QStringLiteral("setMirrorParams %1 %2 %3").arg(swap).arg(x).arg(y);
    }
    void setXYScale(double x, double y) { calls << QStringLiteral("setXYScale %1 %2").arg(x).arg(y); }
    void SetLightStatus(bool enable, bool open) { calls << QStringLiteral("SetLightStatus %1 %2").arg(enable).arg(open); }
    void OpenMirrorCorrectionWidget() { calls << QStringLiteral("OpenMirrorCorrectionWidget"); }
    void OpenCorrectionWidget() { calls << QStringLiteral("OpenCorrectionWidget"); }
signals:
    void SendMirrorXY(bool checked);
    void SendMirrorX(bool checked);
    void SendMirrorY(bool checked);
    void SendWriteCPSignal();
};

// Stands in for the marking panel: keeps the items it is asked to run.
class MarkingPanelProbe : public QObject
{
    Q_OBJECT
public:
    QList<QGraphicsItem *> circles;
public slots:
    void MarkCircle(QGraphicsItem *item) { circles << item; }
};

class FieldLens
{
public:
    static FieldLens &instance();

    // Link closed, maps and records cleared, fakes emptied, the vision
    // files removed.
    void reset();
    // The command link alone.
    bool connect();
    // Every line the simulator received; with the link up, after a marker
    // line has come back, so nothing sent before is still on its way.
    QList<QByteArray> sentLines();
    void clearSent();

    // The device-parameter map, also handed to the facade (the laser
    // sources come from its copy).
    static void setParams(const QVariantMap &params);

    // Fixture files in the per-user data folder.
    static void writeVisionFile(const QString &matrix, const QString &region, double scale = 2.5,
                                double ratioX = 1.25, double ratioY = 0.75);
    static void writeCameraFile(const QByteArray &yaml);
    // A calibration the vision library would write: 3×3 matrix, 5 coefficients.
    static QByteArray validCameraYaml();
    static QByteArray fileContent(const QString &path);

    ExchangeFixture &exchange;
    CameraWindowFake camera;
    MarkingPanelProbe panel;
    PowerMapping *powerMapping = nullptr;

private:
    FieldLens();
};

inline FieldLens &lens()
{
    return FieldLens::instance();
}
