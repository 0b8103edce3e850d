#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The whole device-parameter map as one JSON object (".cfg"): one member per
// entry, named by its key ("$M502"). Numbers are stored as strings so that
// they read back exactly: doubles with 17 significant digits, integers in
// decimal.
class DeviceParamFile
{
public:
    // A file with fewer members is taken for a broken one.
    static constexpr int minimumMembers = 80;
    // A whole map is some kilobytes; a file far beyond that is not one.
    static constexpr qint64 sizeLimit = 16 * 1024 * 1024;

    struct Import
    {
        enum class Status { Ok, NotAnObject, TooFewMembers };
        Status status = Status::NotAnObject;
        int members = 0;
        // Members that may go to the controller, in ascending name order:
        // name and value text.
        QList<QPair<QString, QString>> settings;
        // Members left out, with the reason, for the log.
        QStringList skipped;
    };

    static QByteArray write(const QVariantMap &params);
    static Import read(const QByteArray &content);

    // "$" followed by letters and digits only: anything else could carry a
    // second command or a line of its own to the controller.
    static bool isSettingName(const QString &name);
    // A value that stays one value on a command line: no control
    // character, no "=".
    static bool isSettingValue(const QString &value);
};
