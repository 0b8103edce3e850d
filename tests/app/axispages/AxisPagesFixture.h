#pragma once

#include "ExchangeFixture.h"

#include <QObject>
#include <QStringList>

// Stands in for the marking panel, reached by name: keeps its mode list and
// motor-speed range by the panel's rules, from the device-parameter map as
// it stands when a slot runs.
class MarkingPanelProbe : public QObject
{
    Q_OBJECT
public:
    QStringList modes;
    int focusUpdates = 0;
    // The motor-speed slider's maximum; 0 until a range was set.
    int speedMaximum = 0;
public slots:
    void updateMarkMode();
    void updateAutoFocus() { ++focusUpdates; }
    void onUpdateMotorRange();
};

// Stands in for the camera window: records the exposures it is handed.
class CameraWindowProbe : public QObject
{
    Q_OBJECT
public:
    QList<int> exposures;
public slots:
    void updateCameraExposure(int value) { exposures.append(value); }
};

class DrawScene;

class AxisPages
{
public:
    static AxisPages &instance();

    // Link closed, maps, switches and probes cleared, the settings key of
    // the belt direction removed.
    void reset();
    // The command link alone.
    bool connect();
    // Every line the simulator has received; with the link up, after a
    // marker line has come back, so nothing sent before is on its way.
    QList<QByteArray> sentLines();
    // Forgets what the simulator received so far.
    void clearSent();

    // The facade's canvas, made on first use: the rotary work area lives there.
    DrawScene *scene();

    ExchangeFixture &exchange;
    MarkingPanelProbe panel;
    CameraWindowProbe camera;

private:
    AxisPages();
};

inline AxisPages &pages()
{
    return AxisPages::instance();
}
