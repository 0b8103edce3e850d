/*
 * Works out the target heights of both focusing shots, keeping just the first distance and the
 * armed flag between them. firstShot records the distance and arms when it has a move to send,
 * takeArmed lets one reply through, and secondShot compares its own distance with the recorded
 * one.
 */
#include "VisualFocusSteps.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace {
QString tooLow()
{
    return QCoreApplication::translate("TopPropertyBar", "当前厚度值不能小于0");
}
} // namespace

int VisualFocusSteps::directionFor(const QString &side)
{
    if (side == QStringLiteral("右方") || side == QStringLiteral("下方"))
        return 1;
    if (side == QStringLiteral("左方") || side == QStringLiteral("上方"))
        return -1;
    return 0;
}

double VisualFocusSteps::currentHeight(const QVariantMap &devParams)
{
    bool ok = false;
    const double h = devParams.value(QStringLiteral("$M206")).toDouble(&ok);
    return ok && std::isfinite(h) ? h : 0;
}

QByteArray VisualFocusSteps::heightCommand(double height)
{
    // Shortest form that reads back to the same value: 30, 23.5.
    return QStringLiteral("$FS=%1\r\n").arg(QString::number(height, 'g', QLocale::FloatingPointShortest)).toUtf8();
}

VisualFocusSteps::Outcome VisualFocusSteps::firstShot(bool measured, double distance, int direction, double h)
{
    m_firstDistance = distance;
    Outcome outcome;
    // Spots that already coincide give no side to move to.
    if (!measured || direction == 0)
        return outcome;
    const double target = direction > 0 ? h + trialStep : h - trialStep;
    // At height 10 a downward step would end at -10, so it is refused and the second shot stays
    // unarmed.
    if (target < 0) {
        outcome.reason = tooLow();
        return outcome;
    }
    outcome.send = true;
    outcome.height = target;
    m_armed = true;
    return outcome;
}

bool VisualFocusSteps::takeArmed()
{
    const bool was = m_armed;
    m_armed = false;
    return was;
}

VisualFocusSteps::Outcome VisualFocusSteps::secondShot(double distance, int direction, double h) const
{
    Outcome outcome;
    if (distance < 0) {
        outcome.reason = QCoreApplication::translate("TopPropertyBar", "没有识别到两个点");
        return outcome;
    }
    // The same distance twice says nothing about the height per pixel, and
    // a coinciding pair gives no direction: both would send a made-up height.
    const double moved = std::abs(distance - m_firstDistance);
    if (m_firstDistance < 0 || moved == 0 || direction == 0 || distance < leastDistance)
        return outcome;
    // Height per pixel, taken from the trial step. If the distance fell from 100 to 60, the ratio
    // is 20 / 40 = 0.5, and the remaining 60 pixels need another 30: from height 50 the target is
    // 80 upwards or 20 downwards.
    const double ratio = trialStep / moved;
    const double target = direction > 0 ? h + ratio * distance : h - ratio * distance;
    if (!std::isfinite(target))
        return outcome;
    if (target < 0) {
        outcome.reason = tooLow();
        return outcome;
    }
    outcome.send = true;
    outcome.height = target;
    return outcome;
}
