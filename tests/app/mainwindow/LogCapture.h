/*
 * Declares a recorder of Qt log output bound to a scope, searched by text with contains.
 */
#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects the messages logged while it lives.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();

    QStringList lines() const { return m_lines; }
    bool contains(const QString &text) const;

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);
    QStringList m_lines;
    // The handler replaced at construction, reinstalled at destruction.
    QtMessageHandler m_previous;
    static LogCapture *s_current;
};
