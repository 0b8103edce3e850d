/*
 * Reduces events from the command channel, the data channel, discovery and the parameter exchange
 * to one phase, a status text and the answer whether jobs may go. The event methods change fields
 * and then call update(), which works out phase and text afresh and emits changed() if either
 * differs. A recorded failure outranks the channel states, and later channel or parameter failures
 * do not replace it. A new attempt starts with beginConnect, which clears what the previous one
 * left.
 */
#include "LinkState.h"

#include <QCoreApplication>

namespace {
// The connection line's texts belong to the panel that shows them, where
// operators have always seen the older ones.
struct LinkStateTexts
{
    Q_DECLARE_TR_FUNCTIONS(ConnectDevicesWidget)
};
} // namespace

LinkState::LinkState(QObject *parent)
    : QObject(parent)
{
    // Seeds the comparison in update() with the text of the initial state.
    m_shownText = statusText();
}

// Unlike setDeviceName, this does not call update(), so listeners hear of new port numbers in the
// text only with the next event that does; the same holds for setSerialNames.
void LinkState::setEndpoints(quint16 commandPort, quint16 dataPort, quint16 discoveryPort)
{
    m_commandPort = commandPort;
    m_dataPort = dataPort;
    m_discoveryPort = discoveryPort;
}

void LinkState::setSerialNames(const QString &command, const QString &data)
{
    m_commandSerial = command;
    m_dataSerial = data;
}

void LinkState::setDeviceName(const QString &name)
{
    m_deviceName = name;
    update();
}

void LinkState::setExchangeRequired(bool required)
{
    m_exchangeRequired = required;
    update();
}

// Clears the whole outcome of the last attempt; a failure left standing would keep phase() at
// Failed or Lost whatever the channels do. Ports, serial names, the device name and the exchange
// requirement are kept.
void LinkState::beginConnect(bool usb)
{
    m_attempted = true;
    m_usb = usb;
    m_command = Channel::Unused;
    m_data = Channel::Unused;
    m_parametersRead = false;
    m_connected = false;
    m_dataDropped = false;
    m_dataReason.clear();
    m_failedLink = Link::None;
    m_reason.clear();
    m_failedAfterConnect = false;
    update();
}

void LinkState::linkOpening(Link link)
{
    if (link != Link::Command && link != Link::Data)
        return;
    // Leaving Unused is what makes linkFailed listen to this channel. A standing failure is not
    // cleared until the channel is up.
    m_attempted = true;
    (link == Link::Command ? m_command : m_data) = Channel::Opening;
    update();
}

void LinkState::linkOpened(Link link)
{
    if (link != Link::Command && link != Link::Data)
        return;
    m_attempted = true;
    (link == Link::Command ? m_command : m_data) = Channel::Up;
    if (link == Link::Data)
        m_dataDropped = false;
    // A channel opened again takes back its own failure, not another's.
    if (m_failedLink == link) {
        // A command channel lost while parameters were read is filed under Parameters, so
        // reopening it does not clear that failure here; beginConnect does.
        m_failedLink = Link::None;
        m_reason.clear();
        m_failedAfterConnect = false;
    }
    update();
}

void LinkState::linkClosed(Link link)
{
    if (link == Link::Command) {
        // The program closed its link: nothing is connected, nothing failed.
        m_attempted = false;
        m_command = Channel::Unused;
        m_data = Channel::Unused;
        m_parametersRead = false;
        m_connected = false;
        m_dataDropped = false;
        m_failedLink = Link::None;
        m_reason.clear();
        m_failedAfterConnect = false;
    } else if (link == Link::Data) {
        // An ordinary close records no drop of its own. Over the network the command link alone
        // can still be Ready, while USB needs both channels.
        m_data = Channel::Unused;
    }
    update();
}

void LinkState::linkFailed(Link link, const QString &reason)
{
    if (link == Link::Discovery) {
        discoveryFailed(reason);
        return;
    }
    if (link != Link::Command && link != Link::Data)
        return;
    Channel &channel = link == Link::Command ? m_command : m_data;
    // Errors of a channel this attempt does not use (a socket closed long
    // ago) say nothing about the link.
    if (channel == Channel::Unused && !(link == Link::Data && m_dataDropped))
        return;
    // Taken before the channel is marked Unused; afterwards phase() could no longer return Reading
    // for a lost command channel, and the test below would miss it.
    const Phase before = phase();
    channel = Channel::Unused;
    // Losing the data channel is mild only over the network, once Ready has been reached, with the
    // command link up and no failure standing. The same loss over USB is recorded as a failure and
    // ends in Lost.
    if (link == Link::Data && !m_usb && m_connected && m_command == Channel::Up && m_failedLink == Link::None) {
        // The next send reopens it; the operator learns why it went.
        m_dataDropped = true;
        m_dataReason = reason;
        update();
        return;
    }
    // The first failure is kept as the cause; a second channel going down after it changes only
    // its own state.
    if (m_failedLink == Link::None) {
        // Cut off while the parameters came: they are what the operator
        // misses, and the channel that went says why.
        if (before == Phase::Reading && link == Link::Command) {
            m_failedLink = Link::Parameters;
            m_reason = LinkStateTexts::tr("%1已断开（%2）").arg(linkName(Link::Command), reason);
        } else {
            m_failedLink = link;
            m_reason = reason;
        }
        // Decides between Lost, for a link that had been Ready, and Failed, for one that never got
        // there.
        m_failedAfterConnect = m_connected;
    }
    update();
}

// Ends Reading but clears no failure: parameters arriving after parametersFailed do not make the
// link Ready.
void LinkState::parametersRead()
{
    m_parametersRead = true;
    update();
}

void LinkState::parametersFailed(const QString &reason)
{
    if (m_failedLink == Link::None) {
        m_failedLink = Link::Parameters;
        m_reason = reason;
        m_failedAfterConnect = m_connected;
    }
    update();
}

void LinkState::discoveryFailed(const QString &reason)
{
    const Phase now = phase();
    // A failed search is shown only when no connection is under way, established or already
    // reported as failed; it may replace an earlier search failure, so the newest reason shows.
    if (now != Phase::Idle && !(now == Phase::Failed && m_failedLink == Link::Discovery))
        return;
    m_failedLink = Link::Discovery;
    m_reason = reason;
    m_failedAfterConnect = false;
    update();
}

// The first matching test decides, so their order matters. Over the network with the command
// channel up, the data channel opening and a required exchange unfinished, the result is Reading;
// once the parameters are read it is Connecting, and once the data channel is up it is Ready.
LinkState::Phase LinkState::phase() const
{
    if (m_failedLink != Link::None)
        return m_failedAfterConnect ? Phase::Lost : Phase::Failed;
    if (!m_attempted)
        return Phase::Idle;
    if (m_command != Channel::Up)
        return Phase::Connecting;
    if (m_exchangeRequired && !m_parametersRead)
        return Phase::Reading;
    if (m_data == Channel::Up)
        return Phase::Ready;
    // Tested before Opening, so a dropped data channel that is being reopened stays DataDown, and
    // jobs stay allowed, until it is up.
    if (m_dataDropped)
        return Phase::DataDown;
    if (m_data == Channel::Opening || m_usb)
        return Phase::Connecting;
    // A command link alone: the data channel is opened when a file goes.
    return Phase::Ready;
}

bool LinkState::jobsAllowed() const
{
    const Phase now = phase();
    return now == Phase::Ready || now == Phase::DataDown;
}

QString LinkState::linkName(Link link) const
{
    const QString none = LinkStateTexts::tr("未找到");
    switch (link) {
    case Link::Command:
        return m_usb ? LinkStateTexts::tr("USB指令串口（%1）").arg(m_commandSerial.isEmpty() ? none : m_commandSerial)
                     : LinkStateTexts::tr("指令端口（TCP %1）").arg(m_commandPort);
    case Link::Data:
        return m_usb ? LinkStateTexts::tr("USB数据串口（%1）").arg(m_dataSerial.isEmpty() ? none : m_dataSerial)
                     : LinkStateTexts::tr("数据端口（TCP %1）").arg(m_dataPort);
    case Link::Discovery: return LinkStateTexts::tr("局域网查找（UDP %1）").arg(m_discoveryPort);
    case Link::Parameters: return LinkStateTexts::tr("控制器参数");
    case Link::None: break;
    }
    return QString();
}

QString LinkState::statusText() const
{
    switch (phase()) {
    case Phase::Idle: return LinkStateTexts::tr("未连接设备");
    case Phase::Connecting:
        return m_usb ? LinkStateTexts::tr("正在连接USB，请稍等...") : LinkStateTexts::tr("正在连接网络，请稍等...");
    case Phase::Reading: return LinkStateTexts::tr("正在读取控制器参数，请稍等...");
    case Phase::Ready:
        return m_usb ? LinkStateTexts::tr("USB连接成功")
                     : QStringLiteral("%1:%2").arg(LinkStateTexts::tr("设备已连接"), m_deviceName);
    case Phase::DataDown:
        // Both values go into one arg() call; with chained calls a "%2" inside the first inserted
        // text would be taken for a place marker.
        return LinkStateTexts::tr("%1已断开（%2），下次发送时自动重连").arg(linkName(Link::Data), m_dataReason);
    case Phase::Failed:
        if (m_failedLink == Link::Discovery)
            return LinkStateTexts::tr("%1：%2，请检查网络后点击“查找”").arg(linkName(Link::Discovery), m_reason);
        if (m_failedLink == Link::Parameters)
            return LinkStateTexts::tr("控制器参数未读完整：%1，请重新连接").arg(m_reason);
        return LinkStateTexts::tr("%1连接失败：%2，请检查后重新连接").arg(linkName(m_failedLink), m_reason);
    case Phase::Lost:
        if (m_failedLink == Link::Parameters)
            return LinkStateTexts::tr("控制器参数未读完整：%1，请重新连接").arg(m_reason);
        return LinkStateTexts::tr("%1已断开：%2，请检查后重新连接").arg(linkName(m_failedLink), m_reason);
    }
    return QString();
}

QString LinkState::advice() const
{
    // Tested before m_usb, which still holds the kind of the last attempt and says nothing about a
    // network search.
    if (m_failedLink == Link::Discovery)
        return LinkStateTexts::tr("请确认控制器已开机并与电脑在同一网络，然后点击“查找”。");
    if (m_usb)
        return LinkStateTexts::tr("请检查USB线和控制器电源，然后点击“连接”。");
    return LinkStateTexts::tr("请确认控制器已开机、网线已接好，然后点击“连接”。");
}

// Empty for exactly the phases jobsAllowed() accepts; a change to one has to be made in the other.
QString LinkState::refusalText() const
{
    switch (phase()) {
    case Phase::Idle: return LinkStateTexts::tr("请先连接设备");
    case Phase::Connecting:
    case Phase::Reading: return statusText() + QLatin1Char('\n') + LinkStateTexts::tr("请等连接完成后再试。");
    case Phase::Ready:
    case Phase::DataDown: return QString();
    case Phase::Failed:
    case Phase::Lost: break;
    }
    return statusText() + QLatin1Char('\n') + advice();
}

QString LinkState::stopNotSentText()
{
    return LinkStateTexts::tr("与控制器的连接已断开，停止指令未能发送。\n如需立即停止加工，请按设备上的急停键。");
}

QString LinkState::socketErrorText(QAbstractSocket::SocketError error, const QString &fallback)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return LinkStateTexts::tr("连接被拒绝");
    case QAbstractSocket::RemoteHostClosedError: return LinkStateTexts::tr("控制器关闭了连接");
    case QAbstractSocket::HostNotFoundError: return LinkStateTexts::tr("找不到该地址");
    case QAbstractSocket::SocketTimeoutError: return LinkStateTexts::tr("连接超时");
    case QAbstractSocket::NetworkError: return LinkStateTexts::tr("网络不通");
    default: break;
    }
    // Errors without a text of their own show what the caller supplied.
    return fallback;
}

void LinkState::update()
{
    const Phase now = phase();
    // Remembered until beginConnect or the closing of the command link; linkFailed and
    // parametersFailed read it to tell a lost link from one that never worked.
    if (now == Phase::Ready)
        m_connected = true;
    const QString text = statusText();
    // The phase alone is not enough: a device name arriving while Ready changes only the text.
    if (now == m_shownPhase && text == m_shownText)
        return;
    // Stored before the signal, so a receiver that calls back into this object is compared with
    // the current values.
    m_shownPhase = now;
    m_shownText = text;
    emit changed();
}
