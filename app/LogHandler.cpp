/*
 * Routes Qt's messages to the console and to a dated text file in the application's log folder.
 * installMessageHandler creates one LogHandlerPrivate, whose constructor opens the file, deletes
 * old logs and starts a timer that flushes once a second; from then on messageHandler receives the
 * messages. File and stream are shared by the whole source and guarded by logMutex. That mutex is
 * not recursive and messageHandler takes it too, so code holding it must not log. The export
 * functions flush first and then copy the file from disk.
 */
#include "LogHandler.h"
#include "LogHandlerPrivate.h"

#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {
// One lock for everything the handler touches, so lines from different
// threads never interleave.
QMutex logMutex;
// The stream writes into the file, so it is declared second and therefore destroyed first. It is
// set only once the file is open, so testing logStream alone covers both.
std::unique_ptr<QFile> logFile;
std::unique_ptr<QTextStream> logStream;

const char *const productName = "Veltrane";

// The words are padded to five characters so that the columns after them line up.
QString levelWord(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return QStringLiteral("DEBUG");
    case QtWarningMsg: return QStringLiteral("WARN ");
    case QtCriticalMsg: return QStringLiteral("ERROR");
    case QtFatalMsg: return QStringLiteral("FATAL");
    case QtInfoMsg: return QStringLiteral("INFO ");
    }
    return QString();
}

// The caller must hold logMutex. The order matters: the stream's text has to reach the QFile
// before the QFile's own buffer is handed to the system.
void flushLocked()
{
    if (logStream) {
        logStream->flush();
        logFile->flush();
    }
}
} // namespace

LogHandler &LogHandler::instance()
{
    static LogHandler handler;
    return handler;
}

void LogHandler::installMessageHandler()
{
    QMutexLocker locker(&logMutex);
    // A second call changes nothing; otherwise the log file would be opened again and a second
    // timer started.
    if (d)
        return;
    d = new LogHandlerPrivate; // lives until the process ends
    // Installed only after the constructor has finished: a warning raised in there would otherwise
    // enter messageHandler and wait for the lock this function holds.
    qInstallMessageHandler(LogHandlerPrivate::messageHandler);
}

// Takes the lock itself, so code that already holds logMutex must call flushLocked instead.
void LogHandler::flush()
{
    QMutexLocker locker(&logMutex);
    flushLocked();
}

QString LogHandler::logFolderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/logs");
}

// removeExpiredLogs relies on this form: it looks for the two underscores and reads the ten
// characters after them as the date.
QString LogHandler::logFileName(const QDate &date)
{
    return QString::fromLatin1(productName) + QStringLiteral("__") + date.toString(QStringLiteral("yyyy-MM-dd"))
        + QStringLiteral(".txt");
}

QString LogHandler::formatLine(QtMsgType type, const QMessageLogContext &context, const QString &text,
                               const QDateTime &time)
{
    // Qt leaves the file null when a message carries no source position; the location then has an
    // empty file name.
    const QString file = context.file ? QFileInfo(QString::fromUtf8(context.file)).fileName() : QString();
    const QString location = QStringLiteral("[%1: %2]").arg(file).arg(context.line);
    // The multi-argument arg() keeps "%n" inside the message text literal.
    return QStringLiteral("[%1] [%2] %3 %4\n")
        .arg(time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), levelWord(type), location, text);
}

void LogHandler::removeExpiredLogs(const QString &folder, const QDate &today)
{
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &name : files) {
        // Text files without the double underscore are left alone, including exports under their
        // proposed "_Log_" name.
        const int mark = name.indexOf(QStringLiteral("__"));
        if (mark < 0)
            continue;
        const QDate date = QDate::fromString(name.mid(mark + 2, 10), QStringLiteral("yyyy-MM-dd"));
        // A log exactly 30 days old stays and one of 31 days goes. A date in the future gives a
        // negative count and stays too.
        if (date.isValid() && date.daysTo(today) > 30)
            QFile::remove(dir.filePath(name));
    }
}

LogHandlerPrivate::LogHandlerPrivate()
{
    logPath = LogHandler::logFolderPath();
    logFileName = LogHandler::logFileName(QDate::currentDate());
    logDir.setPath(logPath);
    if (!logDir.exists())
        logDir.mkpath(QStringLiteral("."));

    logFile = std::make_unique<QFile>(logDir.filePath(logFileName));
    // Appending lets several runs on one day share the file. If it cannot be opened, logStream
    // stays null and messages reach the console only.
    if (logFile->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        logStream = std::make_unique<QTextStream>(logFile.get());
        logStream->setEncoding(QStringConverter::Utf8);
    }

    LogHandler::removeExpiredLogs(logPath, QDate::currentDate());

    // Lines wait in the buffer between flushes, so a crash can lose about the last second. The
    // timer fires only while the thread that created it runs an event loop.
    flushTimer = new QTimer;
    QObject::connect(flushTimer, &QTimer::timeout, [] {
        QMutexLocker locker(&logMutex);
        flushLocked();
    });
    flushTimer->start(1000);
}

void LogHandlerPrivate::messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    QMutexLocker locker(&logMutex);
    // The console gets the bare text, in UTF-8 as a Linux terminal expects.
    const QByteArray echo = msg.toUtf8();
    // Written by length, so a zero byte inside the message does not cut it short.
    std::fwrite(echo.constData(), 1, size_t(echo.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);

    if (!logStream)
        return;
    *logStream << LogHandler::formatLine(type, context, msg, QDateTime::currentDateTime());
    // Qt aborts right after a fatal message: get its line onto the disk first.
    if (type == QtFatalMsg)
        flushLocked();
}

QString LogHandlerPrivate::todayLogPath()
{
    return LogHandler::logFolderPath() + QLatin1Char('/') + LogHandler::logFileName(QDate::currentDate());
}

bool LogHandlerPrivate::exportTodayLog(QWidget *parent)
{
    // Puts buffered lines on disk before the file is looked for. The lock is released again on
    // return, so the warning below can be logged.
    LogHandler::flush();
    const QString source = todayLogPath();
    if (!QFile::exists(source)) {
        qWarning() << "[exportTodayLog] 当天日志文件不存在:" << source;
        return false;
    }
    const QString date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QString proposed = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + QLatin1Char('/')
        + QString::fromLatin1(productName) + QStringLiteral("_Log_") + date + QStringLiteral(".txt");
    const QString target = QFileDialog::getSaveFileName(parent, QObject::tr("导出当天日志"), proposed,
                                                        QObject::tr("文本文件 (*.txt)"));
    // Cancelling the dialog returns false just as a failure does, so the caller cannot tell them
    // apart.
    if (target.isEmpty())
        return false;
    return copyTodayLog(target);
}

bool LogHandlerPrivate::copyTodayLog(const QString &targetPath)
{
    // Flushed again because messages can arrive while exportTodayLog has its dialog open.
    LogHandler::flush();
    const QString source = todayLogPath();
    if (!QFile::exists(source)) {
        qWarning() << "[exportTodayLog] 当天日志文件不存在:" << source;
        return false;
    }
    QFile in(source);
    // Opened before the target is truncated, so an unreadable log leaves an existing target file
    // as it was.
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "[exportTodayLog] 无法读取源日志:" << source;
        return false;
    }
    QFile out(targetPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        qWarning() << "[exportTodayLog] 无法创建目标文件:" << targetPath;
        return false;
    }
    // Loads the whole log into memory. Text mode on both sides turns line ends into "\n" and back
    // into the platform's form. The success message below is logged after the read, so it is not
    // part of the copy.
    out.write(in.readAll());
    qDebug() << "[exportTodayLog] 已导出到" << targetPath;
    return true;
}
