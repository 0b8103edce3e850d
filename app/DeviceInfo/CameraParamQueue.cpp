/*
 * Sends command lines over the telnet link, moving on by one line for each reply that contains
 * "ok". start() resets the shared position and sends the first line; onReply() then drives the run
 * until the list ends, a reply contains "error" or the link is found down. Separately, it passes a
 * camera window's write request to the newest live page.
 */
#include "CameraParamQueue.h"

#include "Device/ComNetwork.h"
#include "Device/DeviceState.h"
#include "Device/RegisteredComponents.h"
#include "ObjectRegistry.h"

#include <QDebug>

namespace {

ComNetwork *queueLink()
{
    return qobject_cast<ComNetwork *>(ObjectRegistry::findObject(QStringLiteral("ComNetwork")));
}

} // namespace

CameraParamQueue &CameraParamQueue::instance()
{
    static CameraParamQueue queue;
    return queue;
}

void CameraParamQueue::joinLink()
{
    // Runs on each start, so the link is looked up afresh. Without the unique connection, a second
    // start would make one "ok" advance the queue twice.
    if (ComNetwork *network = queueLink())
        connect(network, &ComNetwork::readTelnet, this, &CameraParamQueue::onReply, Qt::UniqueConnection);
}

void CameraParamQueue::start(const QList<Entry> &entries)
{
    joinLink();
    m_entries = entries;
    m_index = 0;
    m_sending = true;
    qDebug() << "需要发送的指令条数：" << m_entries.size();
    sendSingleCmd();
}

void CameraParamQueue::sendSingleCmd()
{
    if (m_index >= m_entries.size()) {
        qDebug() << "所有指令发送完成";
        m_sending = false;
        return;
    }
    ComNetwork *network = queueLink();
    if (!network || !network->isTelnetConnected()) {
        qWarning() << "Telnet not connected, cannot send command";
        m_sending = false;
        return;
    }
    const QByteArray &line = m_entries.at(m_index).line;
    qDebug() << "Sending cmd" << m_index << ":" << line;
    network->sendTelnet(line);
}

void CameraParamQueue::onReply(const QString &text)
{
    // Replies outside a run are ignored. While m_sending is set, m_index points at the line
    // awaiting its answer, so at() below is in range.
    if (!m_sending)
        return;
    if (text.contains(QLatin1String("ok"))) {
        const Entry &answered = m_entries.at(m_index);
        if (answered.record) {
            // "$VC002=0.5" with its line end becomes "$VC002" and "0.5".
            const QStringList parts = QString::fromUtf8(answered.line).remove(QLatin1Char('\n')).split(QLatin1Char('='));
            if (parts.size() == 2) {
                CommonApi::GlobaDevParam.insert(parts.at(0), parts.at(1));
                RegisteredComponents::pushDevParams(CommonApi::GlobaDevParam);
            }
        }
        ++m_index;
        sendSingleCmd();
    } else if (text.contains(QLatin1String("error"))) {
        m_sending = false;
        qDebug() << "参数写入失败，失败原因：" << text;
    }
}

void CameraParamQueue::addPage(QObject *page)
{
    m_pages.removeAll(nullptr);
    m_pages.append(page);
}

void CameraParamQueue::attachCameraWindow(QObject *window)
{
    m_windows.removeAll(nullptr);
    if (!window || m_windows.contains(window))
        return;
    // The window is known only by its signal's name, so one without that signal is skipped.
    if (window->metaObject()->indexOfSignal("SendWriteCPSignal()") < 0)
        return;
    m_windows.append(window);
    connect(window, SIGNAL(SendWriteCPSignal()), this, SLOT(onWriteRequested()));
}

void CameraParamQueue::onWriteRequested()
{
    m_pages.removeAll(nullptr);
    if (!m_pages.isEmpty())
        QMetaObject::invokeMethod(m_pages.last(), "onReceiveWirteCP", Qt::DirectConnection);
}
