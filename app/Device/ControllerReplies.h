#pragma once

#include "dev_info.h"

#include <QJsonObject>
#include <QMap>
#include <QString>

// The controller's command-channel texts turned into the shared device state
// (CommonApi::GlobaDevParam, DeviceStatusMap, ConnectedDevice). Widget-free,
// so the parsing is tested without a panel.
class ControllerReplies
{
public:
    // The eleven members of a device-information object; absent members
    // give empty strings.
    static dev_info deviceFromJson(const QJsonObject &object);

    // Finds the JSON object between the first "{" and the last "}" of any
    // text; false when there is none or it does not parse as an object.
    static bool extractDeviceInfo(const QString &text, dev_info &device);

    // "code=value" lines; a later line with the same code wins.
    static QMap<QString, QString> collectCodes(const QString &text);
    static bool isIncrementalDump(const QMap<QString, QString> &codes, const QString &text);
    // The answer to "$$A" gathered so far has ended: a whole "ok" line
    // follows a code line, or an "error" line came. An "ok" before any
    // code answers an earlier command.
    static bool isDumpEnded(const QString &text);
    // The last line of a reply that begins with "error", trimmed; empty when
    // there is none.
    static QString lastErrorLine(const QString &text);

    // Drops the entries whose values the program stores or acts on and that
    // no controller can mean (field and lens sizes); each drop is logged.
    static void dropOutOfRange(QMap<QString, QString> &codes);
    // A dump answers as the controller stood when it was asked: a setting
    // written after the request reached it later and holds. Only codes the
    // dump reports are parameters; the lift's thickness command ("$FS")
    // sets the height it reports as "$M206".
    static void keepWrittenSettings(QMap<QString, QString> &codes, const QMap<QString, QString> &written);
    // Field-lens and field sizes in millimetres.
    static bool isFieldSizeInRange(double mm);

    // Status lines "<State|WPos:x,y,z|FM:n|Er:e>" into DeviceStatusMap and
    // CommonApi::GlobaDevParam; other lines and key notices change nothing.
    static void applyStatusLines(const QString &reply);
    // The reply reports the controller's state: a status line, a key
    // notice or a job's "Finish". Answers to commands ("ok") report none.
    static bool reportsState(const QString &reply);

    // The controller-state line for a status word; a null string leaves the
    // line as it is.
    static QString statusText(const QString &status, const QString &errorCode);

    // "Model_DDEEFF": the six-character tail of the MAC without ":", else of
    // the serial number, else "000000".
    static QString usbDeviceItemText(const dev_info &device);
    // "Model_DDEEFF" of a discovery answer: the MAC tail alone.
    static QString discoveryItemText(const QString &model, const QString &mac);
};
