#pragma once

#include <QDir>
#include <QString>

class QTimer;
class QWidget;

class LogHandlerPrivate
{
public:
    LogHandlerPrivate();

    static void messageHandler(QtMsgType type, const QMessageLogContext &context,
                               const QString &msg);

    // Asks for a target file and copies today's log there.
    static bool exportTodayLog(QWidget *parent);
    // The copy step of the export, without the dialog.
    static bool copyTodayLog(const QString &targetPath);
    static QString todayLogPath();

    QDir logDir;
    QString logPath;
    QString logFileName;
    QTimer *flushTimer = nullptr;
};
