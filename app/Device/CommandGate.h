#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QVariantMap>

// The last check before bytes are written to the controller's command
// channel (ComNetwork::sendTelnet runs it on every write). Each line is one
// of: a single control byte ("!", "~", 0x18, "?"); a "$" command, whose
// value, when it carries one, must be what CommandTable says its code takes
// (kind, range, plain decimal form); a G-code line of a test pattern, each
// word checked against the table's G-code rows. A value outside its range,
// empty, not a number, or not in plain decimal form (an exponent, "0x10", a
// leading zero the controller would read as octal, a '+', a comma) refuses
// the whole write: nothing of it goes out.
class CommandGate
{
    Q_DECLARE_TR_FUNCTIONS(CommandGate)
public:
    // Empty when data may go out; otherwise the refusal of its first
    // refused line, naming the field (the table's caption), the value and
    // the range. Wi-Fi credentials are never repeated in it.
    static QString refusal(const QByteArray &data, const QVariantMap &deviceParams);
    // The refusal of one value for a code (without "$"), as refusal()
    // gives it for the line "$code=value"; empty when it may go out.
    static QString valueRefusal(const QString &code, const QString &value, const QVariantMap &deviceParams);
    // Whether text is a number in the form the controller reads: an
    // optional '-', digits without a leading zero, optionally '.' and
    // digits ("12." is 12). allowLeadingZeros: G-code command numbers
    // ("G00").
    static bool isPlainDecimal(const QString &text, bool allowLeadingZeros = false);
};
