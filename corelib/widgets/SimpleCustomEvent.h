#pragma once

#include <QEvent>
#include <QObject>
#include <QString>

// The event a mobile platform's picker posts back: a sub-type (3: a file was
// picked) and a text (the file's path).
class SimpleCustomEvent : public QObject, public QEvent
{
    Q_OBJECT
public:
    explicit SimpleCustomEvent(int subType = 0, const QString &text = QString());
    // Registered on first use and shared by every instance.
    static QEvent::Type eventType();

    int subType() const { return m_subType; }
    QString text() const { return m_text; }

private:
    int m_subType;
    QString m_text;
};
