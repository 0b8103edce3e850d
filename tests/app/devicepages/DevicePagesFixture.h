#pragma once

#include "ExchangeFixture.h"

#include <QComboBox>
#include <QImage>
#include <QObject>
#include <QStringList>

class PluseFrequencyMap;

inline QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Stands in for the power-mapping dialog: records the light type asked for.
class PowerMappingProbe : public QObject
{
    Q_OBJECT
public:
    QList<int> shown;
public slots:
    void showDialog(int type) { shown.append(type); }
};

// Stands in for the camera window of the vision library, reached by name:
// records each call and lets a test report the camera's state.
class CameraWindowProbe : public QObject
{
    Q_OBJECT
public:
    QStringList calls;
    QImage image;
public slots:
    void OpenCamera() { calls << QStringLiteral("OpenCamera"); }
    void CloseCamera() { calls << QStringLiteral("CloseCamera"); }
    void setTargetUniqueId(const QString &id) { calls << QStringLiteral("setTargetUniqueId ") + id; }
    void updateCameraImageSize(int width, int height)
    {
        calls << QStringLiteral("updateCameraImageSize %1 %2").arg(width).arg(height);
    }
    QImage ReturnOneImg()
    {
        calls << QStringLiteral("ReturnOneImg");
        return image;
    }
signals:
    void SendCameraConnectedStatus(bool opened);
};

// Stands in for the marking panel's source refresh.
class MarkingPanelProbe : public QObject
{
    Q_OBJECT
public:
    int updates = 0;
public slots:
    void updateLaserSource() { ++updates; }
};

// The exchange fixture plus the components the device pages find by name.
class DevicePages
{
public:
    static DevicePages &instance();

    // Link closed, maps and records cleared, probes emptied, the pages'
    // settings removed.
    void reset();
    // The command link alone (false), or command and data links (true).
    bool connect(bool dataLink = true);
    // Every line the simulator has received. With the command link up, a
    // marker line is sent and awaited first, so nothing sent before is
    // still on its way.
    QList<QByteArray> sentLines();
    // The login line the controller gets for an ID, without its "\n".
    QByteArray loginLine(const QString &id) const;

    ExchangeFixture &exchange;
    PowerMappingProbe powerMapping;
    CameraWindowProbe camera;
    MarkingPanelProbe markingPanel;
    PluseFrequencyMap *pulseTable = nullptr;

private:
    DevicePages();
};
