/*
 * Swaps in a Qt message handler for the lifetime of an object and puts the former one back on
 * destruction. The handler is static, so captured lines go to one list shared by all instances; a
 * new capture empties it, even while another is still alive.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects every Qt log line while it lives; the model reports only there.
class LogCapture
{
public:
    LogCapture()
    {
        lines().clear();
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    int count(const QString &text) const
    {
        int found = 0;
        for (const QString &line : lines())
            found += line.contains(text) ? 1 : 0;
        return found;
    }
    bool contains(const QString &text) const { return count(text) > 0; }
    QString all() const { return lines().join(QLatin1Char('\n')); }

private:
    static QStringList &lines()
    {
        static QStringList captured;
        return captured;
    }
    static void handler(QtMsgType, const QMessageLogContext &, const QString &message) { lines().append(message); }

    QtMessageHandler m_previous = nullptr;
};
