#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

// The two-shot focusing of the lifting axis, apart from the camera and the
// windows: the first shot moves the axis by a trial step towards the side
// the red spot shows, the second extrapolates from the two spot distances to
// the height where the spots would meet. Heights are the controller's focus
// thickness ("$M206"), sent with "$FS=".
class VisualFocusSteps
{
public:
    static constexpr double trialStep = 20.0;
    // Closer than this the spots count as met and nothing more is sent.
    static constexpr double leastDistance = 3.0;

    // What a shot decided: the height to send, if any, and why not.
    struct Outcome
    {
        bool send = false;
        double height = 0;
        QString reason; // empty when sending or when there is nothing to say
    };

    // +1 (raise) for "右方"/"下方", -1 (lower) for "左方"/"上方", else 0.
    static int directionFor(const QString &side);
    // The current height from the device-parameter map; missing, non-numeric
    // or non-finite reads as 0.
    static double currentHeight(const QVariantMap &devParams);
    static QByteArray heightCommand(double height);

    // First shot, after one measurement: measured tells whether both spots
    // were found, distance and direction are what it gave, h the height now.
    Outcome firstShot(bool measured, double distance, int direction, double h);
    // Whether a reply starts the second shot; clears the armed state.
    bool takeArmed();
    // Second shot, after the next measurement.
    Outcome secondShot(double distance, int direction, double h) const;

    bool armed() const { return m_armed; }
    double firstDistance() const { return m_firstDistance; }

private:
    double m_firstDistance = -1;
    bool m_armed = false;
};
