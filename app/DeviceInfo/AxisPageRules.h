#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

// The text rules the motor-axis pages share, apart from their widgets.
namespace AxisPageRules {

// The controller's marking-mode number ("$DM=n") for a mode name as stored
// in the switches. Names are compared untranslated: the switches hold the
// source text whatever the interface language. Unknown names give 0.
int markModeNumber(const QString &modeName);

// "$DM=<n>\n".
QByteArray modeCommand(int mode);

// "$RS=<axis>,<second>,<distance>\n", numbers in general format with up to
// six significant digits (10 stays "10").
QByteArray runCommand(int axis, double second, double distance);

// A number in general format with up to six significant digits.
QString general(double value);

// A field's text for a stored value: asText shows it unchanged, otherwise a
// number shows with four decimals and anything else unchanged.
QString fieldText(const QVariant &stored, bool asText);

// A text as a number; 0 when it is none.
double numberOr0(const QString &text);

// The Z coordinate of the last status report in text received on the
// command link ("<Idle|WPos:1.000,2.000,3.500|...>\r\n" gives "3.500"),
// exactly as received; nothing when no complete report holds three values.
std::optional<QString> statusHeight(const QString &received);

// The theoretical length over the actual one, or nothing while either is
// zero or no number.
std::optional<double> lengthRatio(const QString &theory, const QString &actual);

// The lead after a test move came out `ratio` times too short: old / ratio,
// rounded to six decimals and written with up to six significant digits.
QString correctedLead(const QString &oldLead, double ratio);

} // namespace AxisPageRules
