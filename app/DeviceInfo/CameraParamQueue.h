#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>

// Writes the camera parameters to the controller one command at a time,
// each after the controller answered the one before with "ok"; an answer
// holding "error" ends the run. There is one queue for the process: every
// correction page shares it, so two open pages never run the same commands
// twice on the same answers.
//
// A setting enters the device-parameter map when its "ok" arrives, so a
// refused one leaves the map as the controller has it.
class CameraParamQueue : public QObject
{
    Q_OBJECT
public:
    struct Entry
    {
        QByteArray line;
        // "$code=value" lines are recorded in the map once answered; a
        // plain command (the guide light) is not.
        bool record = true;
    };

    static CameraParamQueue &instance();

    // Replaces whatever runs and sends the first entry.
    void start(const QList<Entry> &entries);
    // Sends the entry at index(), or ends the run.
    void sendSingleCmd();
    void onReply(const QString &text);

    bool sending() const { return m_sending; }
    int index() const { return m_index; }
    QList<Entry> entries() const { return m_entries; }

    // The correction pages that answer the camera window's "write the
    // camera parameters" signal: only the newest live one runs it.
    void addPage(QObject *page);
    void removePage(QObject *page) { m_pages.removeAll(page); }
    // Joins the camera window's SendWriteCPSignal once per window.
    void attachCameraWindow(QObject *window);

private slots:
    void onWriteRequested();

private:
    CameraParamQueue() = default;
    void joinLink();

    QList<Entry> m_entries;
    int m_index = 0;
    bool m_sending = false;
    QList<QPointer<QObject>> m_pages;
    QList<QPointer<QObject>> m_windows;
};
