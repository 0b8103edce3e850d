#pragma once

#include <QByteArray>
#include <QStringList>

// Turns a stream of data-channel frames into one readable line per frame, so
// a wrong field shows up by name in a failed comparison.
namespace FrameText {
QStringList describe(const QByteArray &stream);
QString describeOne(const QByteArray &frame);
// Payload of the single frame in bytes (empty when it is not one frame).
QByteArray payload(const QByteArray &frame);
} // namespace FrameText
