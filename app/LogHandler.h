#pragma once

#include <QString>
#include <QtGlobal>

class QDate;
class QDateTime;
class QWidget;
class LogHandlerPrivate;

// Process-wide message handler: every qDebug/qWarning/... of the program and
// its libraries is echoed to standard output and appended to a daily file in
// the "logs" folder of the application's local data folder.
class LogHandler
{
public:
    static LogHandler &instance();

    void installMessageHandler();
    bool isInstalled() const { return d != nullptr; }

    // Writes buffered lines to the file; the flush timer calls it every second.
    static void flush();

    static QString logFolderPath();
    static QString logFileName(const QDate &date);

    // One log line, "[time] [level] [file: line] text\n".
    static QString formatLine(QtMsgType type, const QMessageLogContext &context,
                              const QString &text, const QDateTime &time);

    // Deletes "*.txt" files of the folder whose "__yyyy-MM-dd" date lies more
    // than 30 days before today.
    static void removeExpiredLogs(const QString &folder, const QDate &today);

private:
    LogHandler() = default;
    LogHandlerPrivate *d = nullptr;
};
