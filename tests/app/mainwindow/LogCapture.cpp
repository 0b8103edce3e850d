/*
 * Routes Qt's log messages into the living LogCapture; Qt calls a plain function without an
 * object, so s_current tells it where to store them.
 */
#include "LogCapture.h"

LogCapture *LogCapture::s_current = nullptr;

LogCapture::LogCapture()
{
    s_current = this;
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    // The earlier handler returns before s_current is cleared.
    qInstallMessageHandler(m_previous);
    s_current = nullptr;
}

bool LogCapture::contains(const QString &text) const
{
    for (const QString &line : m_lines) {
        if (line.contains(text))
            return true;
    }
    return false;
}

void LogCapture::handler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (s_current)
        s_current->m_lines.append(message);
}
