/*
 * Runs the modal prompt that stands over a preview or a marking job, with mark, stop and pause
 * buttons and two time rows. Operator actions go out as controller bytes and as signals;
 * controller replies come in through onTelnetReply, which stores the last reported status and sets
 * the pause button to match. CloseDialog later reads that stored status to decide whether the
 * prompt closes, stays up for a batch start or is left alone. The pause, static preview and batch
 * states live in MarkingFlags and are shared beyond this dialog, so each way out has to leave them
 * right.
 */
#include "GeneralWidget/MarkTipDialog.h"

#include "Device/ComNetwork.h"
#include "Device/DeviceState.h"
#include "Device/LinkState.h"
#include "GeneralWidget/Prompt.h"
#include "MarkingFlags.h"
#include "ObjectRegistry.h"
#include "SystemSwitches.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

namespace {
// Both pause sheets select by the object name PauseBtn and have no effect on a button with another
// name.
const char *const runningPauseStyle =
    "QPushButton#PauseBtn{background-color: #ffffff;color: black;border: 1px solid #158cc5;border-radius: 3px 3px 3px "
    "3px;border-color: #158cc5;}QPushButton#PauseBtn:hover{border: 0px solid gray;border-radius: 3px 3px 3px3px;"
    "background-color: #158cc5;color: #ffffff;}QPushButton#PauseBtn:pressed{border: 0px solid gray;border-radius: 3px "
    "3px 3px3px;background-color: #106c96;color: #ffffff;}";
const char *const pausedPauseStyle =
    "QPushButton#PauseBtn{background-color: #158cc5;border: 0px solid gray;border-radius: 3px 3px 3px3px;color: "
    "#ffffff;}QPushButton#PauseBtn:hover{border: 0px solid gray;border-radius: 3px 3px 3px3px;background-color:#02b5ec;"
    "color: #ffffff;}QPushButton#PauseBtn:pressed{border: 0px solid gray;border-radius: 3px 3px 3px3px;"
    "background-color: #106c96;color: #ffffff;}";

const char *const outlinedButtonStyle =
    "QPushButton{background-color: #ffffff;color: black;border: 1px solid #158cc5;border-radius: 3px;}"
    "QPushButton:hover{border: 0px;background-color: #158cc5;color: #ffffff;}"
    "QPushButton:pressed{background-color: #106c96;color: #ffffff;}";
const char *const filledButtonStyle =
    "QPushButton{border: 0px;background-color: #158cc5;color: #ffffff;border-radius: 3px;}"
    "QPushButton:hover{background-color: #02b5ec;}"
    "QPushButton:pressed{background-color: #106c96;}";

// The controller's stop: ends a running job or preview at once.
const char stopByte = '\x18';

QPushButton *makeButton(QWidget *parent, const char *name, const char *style)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(71, 30);
    button->setStyleSheet(QLatin1String(style));
    return button;
}

// The caller passes the spacer in so that it can keep a pointer and resize it later; the row owns
// it from here on. The minimum width keeps room for the value while its text is still empty.
QHBoxLayout *timeRow(QLabel *caption, QLabel *value, QSpacerItem *spacer)
{
    auto *row = new QHBoxLayout;
    value->setMinimumWidth(80);
    row->addWidget(caption);
    row->addWidget(value);
    row->addItem(spacer);
    return row;
}
} // namespace

MarkTipDialog::MarkTipDialog(QWidget *parent, bool pauseVisible, const QString &tipText)
    : QWidget(parent)
{
    // Must come first: everything below works on the widgets it creates.
    buildForm();
    setWindowTitle(tr("提示"));
    // There is no close button among the flags, which steers the operator to the stop button,
    // where the controller is told as well.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    // May be null, so each use of m_network is guarded; the dialog then still works but sends
    // nothing and hears no replies.
    m_network = ObjectRegistry::find<ComNetwork>(QStringLiteral("ComNetwork"));

    m_markBtn->setText(tr("打标"));
    m_confirmBtn->setText(tr("停止"));
    m_pauseBtn->setText(tr("暂停"));
    // The style sheets name the third button by this name.
    m_pauseBtn->setObjectName(QStringLiteral("PauseBtn"));
    m_pauseBtn->setVisible(pauseVisible);
    m_tipLabel->setText(tipText);

    // The keys go through click(), so they do exactly what the buttons do and are ignored while
    // the button is disabled.
    auto *markKey = new QShortcut(QKeySequence(Qt::Key_F2), this);
    markKey->setContext(Qt::WindowShortcut);
    connect(markKey, &QShortcut::activated, m_markBtn, &QPushButton::click);
    auto *stopKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    stopKey->setContext(Qt::WindowShortcut);
    connect(stopKey, &QShortcut::activated, m_confirmBtn, &QPushButton::click);

    connect(m_pauseBtn, &QPushButton::clicked, this, &MarkTipDialog::pauseDialog);
    connect(m_confirmBtn, &QPushButton::clicked, this, &MarkTipDialog::onStopClicked);
    // All slots are connected by hand. A connectSlotsByName call added to buildForm could connect
    // on_markBtn_clicked a second time and send two mark requests per click.
    connect(m_markBtn, &QPushButton::clicked, this, &MarkTipDialog::on_markBtn_clicked);
    if (m_network)
        connect(m_network, &ComNetwork::readTelnet, this, &MarkTipDialog::onTelnetReply);
}

void MarkTipDialog::buildForm()
{
    // The sheet below selects by this name, which keeps the white background from being applied to
    // the child widgets.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MarkTipDialog"));
    resize(440, 253);
    setStyleSheet(QStringLiteral("QWidget#MarkTipDialog{\n\tbackground-color: rgb(255, 255, 255);\n}\n"));
    setWindowTitle(QStringLiteral("Form"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));

    auto *tipBlock = new QWidget(this);
    tipBlock->setObjectName(QStringLiteral("widget"));
    auto *tipGrid = new QGridLayout(tipBlock);
    tipGrid->setObjectName(QStringLiteral("gridLayout_2"));
    m_tipLabel = new QLabel(QStringLiteral("TextLabel"), tipBlock);
    m_tipLabel->setObjectName(QStringLiteral("tipLabel"));
    m_tipLabel->setStyleSheet(QStringLiteral("padding-top: 30px;\nfont: 14pt;"));
    m_tipLabel->setAlignment(Qt::AlignCenter);
    tipGrid->addWidget(m_tipLabel, 0, 0);
    grid->addWidget(tipBlock, 0, 0);

    m_timeBlock = new QWidget(this);
    m_timeBlock->setObjectName(QStringLiteral("widget_3"));
    auto *timeRows = new QVBoxLayout(m_timeBlock);
    timeRows->setObjectName(QStringLiteral("verticalLayout_2"));
    m_estimatedCaption = new QLabel(tr("预估时间："), m_timeBlock);
    m_estimatedCaption->setObjectName(QStringLiteral("label"));
    m_estimatedTime = new QLabel(m_timeBlock);
    m_estimatedTime->setObjectName(QStringLiteral("label_Estimated_Time"));
    // Kept as a member because setEstimatedTimeVisible has to collapse it together with the
    // labels.
    m_estimatedSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    QHBoxLayout *estimatedRow = timeRow(m_estimatedCaption, m_estimatedTime, m_estimatedSpacer);
    estimatedRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    timeRows->addLayout(estimatedRow);
    auto *timingCaption = new QLabel(tr("计时时间："), m_timeBlock);
    timingCaption->setObjectName(QStringLiteral("label_2"));
    m_timingTime = new QLabel(m_timeBlock);
    m_timingTime->setObjectName(QStringLiteral("label_Timing_Time"));
    QHBoxLayout *timingRow =
        timeRow(timingCaption, m_timingTime, new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    timingRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    timeRows->addLayout(timingRow);
    grid->addWidget(m_timeBlock, 1, 0);

    auto *buttonBlock = new QWidget(this);
    buttonBlock->setObjectName(QStringLiteral("widget_2"));
    auto *buttons = new QHBoxLayout(buttonBlock);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(10);
    m_markBtn = makeButton(buttonBlock, "markBtn", outlinedButtonStyle);
    m_confirmBtn = makeButton(buttonBlock, "confirmBtn", filledButtonStyle);
    m_pauseBtn = makeButton(buttonBlock, "closeBtn", outlinedButtonStyle);
    buttons->addStretch();
    buttons->addWidget(m_markBtn);
    buttons->addWidget(m_confirmBtn);
    buttons->addWidget(m_pauseBtn);
    buttons->addStretch();
    grid->addWidget(buttonBlock, 2, 0);
}

void MarkTipDialog::setTipText(const QString &text)
{
    m_tipLabel->setText(text);
}

void MarkTipDialog::setEstimatedTime(double seconds)
{
    m_estimatedTime->setText(formatTime(seconds));
}

void MarkTipDialog::setTimingTime(double seconds)
{
    m_timingTime->setText(formatTime(seconds));
}

// A layout row can't be hidden as such, so its two labels are hidden and its spacer is shrunk to
// nothing.
void MarkTipDialog::setEstimatedTimeVisible(bool visible)
{
    m_estimatedCaption->setVisible(visible);
    m_estimatedTime->setVisible(visible);
    // A hidden row must not keep its height in the time block.
    if (visible)
        m_estimatedSpacer->changeSize(20, 40, QSizePolicy::Expanding, QSizePolicy::Fixed);
    else
        m_estimatedSpacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    // changeSize doesn't tell the layout, which would go on using the old spacer size without
    // this.
    if (m_timeBlock->layout())
        m_timeBlock->layout()->invalidate();
}

// Hides the whole time block, so the estimated row goes with the timing row, whatever
// setEstimatedTimeVisible last chose.
void MarkTipDialog::setTimingVisible(bool visible)
{
    m_timeBlock->setVisible(visible);
}

void MarkTipDialog::setPauseBtnVisible(bool visible)
{
    m_pauseBtn->setVisible(visible);
}

void MarkTipDialog::setMarkBtnVisible(bool visible)
{
    m_markBtn->setVisible(visible);
}

// The first test is written as a negation so that NaN, for which every comparison is false, is
// caught along with zero and negative values.
QString MarkTipDialog::formatTime(double seconds)
{
    // An estimate that is no finite time, or one beyond any job (a zero
    // speed in the estimate), has no text: rounding it would overflow.
    if (!(seconds > 0.0) || !std::isfinite(seconds) || seconds >= 1e12)
        return QString();
    // Short times keep milliseconds: 0.5 gives "0.500s".
    if (seconds < 1.0)
        return QStringLiteral("%1s").arg(seconds, 0, 'f', 3);
    // std::llround takes halves away from zero.
    const long long whole = std::llround(seconds);
    // Splitting after rounding carries correctly: 59.6 becomes 60 and reads "1min0s", not "60s".
    // Likewise 3725.4 becomes 3725, which is 1 hour, 125 / 60 = 2 minutes and 3725 % 60 = 5
    // seconds, "1h2min5s".
    const long long hours = whole / 3600;
    const long long minutes = (whole % 3600) / 60;
    const long long rest = whole % 60;
    if (hours >= 1)
        return QStringLiteral("%1h%2min%3s").arg(hours).arg(minutes).arg(rest);
    if (minutes > 0)
        return QStringLiteral("%1min%2s").arg(minutes).arg(rest);
    return QStringLiteral("%1s").arg(rest);
}

// Picks the status word out of reports shaped like "<Run|...>" and ended by a line break. In
// "ok\r\n<Run|X>\r\n" the '<' is at 4 and the bar at 8, so mid(5, 3) yields "Run". Text without
// the ending, the '<' or the bar leaves the stored status as it was; with several reports in one
// reply, the last one wins.
void MarkTipDialog::updateDeviceStatus(const QString &reply)
{
    const QString lineEnd = QStringLiteral(">\r\n");
    if (!reply.contains(lineEnd))
        return;
    const QStringList parts = reply.split(lineEnd);
    for (const QString &part : parts) {
        const qsizetype open = part.indexOf(QLatin1Char('<'));
        if (open < 0)
            continue;
        const qsizetype bar = part.indexOf(QLatin1Char('|'), open + 1);
        if (bar < 0)
            continue;
        DeviceStatusMap.insert(QStringLiteral("status"), part.mid(open + 1, bar - open - 1).trimmed());
    }
}

// Resets the flag and the button but emits nothing; a caller that also wants the clock to go on
// emits pauseTiming(false) itself.
void MarkTipDialog::showRunning()
{
    MarkingFlags::tipPaused = false;
    m_pauseBtn->setText(tr("暂停"));
    m_pauseBtn->setStyleSheet(QLatin1String(runningPauseStyle));
}

// Emits pauseTiming(true) on every call, so listeners must cope with repeats: each reply that
// arrives while the stored status is Hold comes through here again.
void MarkTipDialog::setPaused()
{
    MarkingFlags::tipPaused = true;
    m_pauseBtn->setText(tr("恢复"));
    m_pauseBtn->setStyleSheet(QLatin1String(pausedPauseStyle));
    emit pauseTiming(true);
}

// A hold is taken over even while the dialog is hidden, whereas the return to running is shown
// only on a visible one. The status tested is the stored one, so a reply without a report acts on
// the previous report.
void MarkTipDialog::onTelnetReply(const QString &reply)
{
    updateDeviceStatus(reply);
    if (DeviceStatusMap.value(QStringLiteral("status")).toString() == QLatin1String("Hold")) {
        setPaused();
        m_pausedByDevice = true;
        return;
    }
    if (isHidden())
        return;
    showRunning();
    // Restarts the clock only after a hold was seen here; without the flag, each ordinary reply
    // would emit the signal.
    if (m_pausedByDevice) {
        qInfo().noquote() << "选择状态是暂停状态，发送信号，重新计时。";
        emit pauseTiming(false);
        m_pausedByDevice = false;
    }
    m_confirmBtn->setEnabled(true);
    m_pauseBtn->setEnabled(true);
}

// Toggles on the shared flag: "!" goes out when pausing, "~" when resuming. Button and clock
// switch at once, without waiting for the controller's reply.
void MarkTipDialog::pauseDialog()
{
    if (!MarkingFlags::tipPaused) {
        if (m_network)
            m_network->sendTelnet(QByteArrayLiteral("!"));
        setPaused();
        return;
    }
    if (m_network)
        m_network->sendTelnet(QByteArrayLiteral("~"));
    showRunning();
    emit pauseTiming(false);
}

void MarkTipDialog::sendStopByte()
{
    if (!m_network)
        return;
    // The transfer is cancelled before the stop byte is sent, and callers rely on this function
    // for both steps.
    m_network->cancelTransfer();
    m_network->sendTelnet(QByteArray(1, stopByte));
}

void MarkTipDialog::onStopClicked()
{
    qInfo().noquote() << "【确认按钮（停止）点击】调用close()";
    // Has to happen before close(), since the flag is cleared only while the dialog is still
    // showing.
    if (MarkingFlags::staticPreview && !isHidden())
        MarkingFlags::staticPreview = false;
    // Read once, before listeners run, so the warning at the end agrees with whether the stop byte
    // was sent. A missing network object counts as no link.
    const bool linkUp = m_network && m_network->isTelnetConnected();
    // Every controller family stops on the same byte; without the command
    // channel it would go nowhere, and the operator is told so.
    if (linkUp)
        sendStopByte();
    else if (m_network)
        m_network->cancelTransfer();
    emit confirmBtnClicked();
    emit stopClicked();
    close();
    // The warning waits until listeners have been told and this modal window has closed; it is
    // therefore given the parent widget, not this one.
    if (!linkUp) {
        qWarning().noquote() << "停止：与控制器的连接已断开，停止指令未发送";
        Prompt::message(parentWidget(), QMessageBox::Warning, tr("停止"), LinkState::stopNotSentText(),
                        QMessageBox::Ok);
    }
}

void MarkTipDialog::on_markBtn_clicked()
{
    if (SystemSwitches::isBatchMarking()) {
        // The batch start waits for the preview to finish (CloseDialog).
        qInfo().noquote() << "批量打标模式，预览窗口下点打标按钮";
        // Repeated clicks just set the same flag again, so they lead to a single start.
        // CloseDialog clears it and emits markSignal in its place.
        MarkingFlags::batchStartRequested = true;
        return;
    }
    qInfo().noquote() << "打标按钮";
    emit markSignal();
}

// The clean-up shared by the closings that CloseDialog decides on. It doesn't close the dialog
// itself, and must run before close() because the static preview flag is cleared only while the
// dialog is visible. Unlike onStopClicked it doesn't emit stopClicked, so listeners can tell the
// two apart.
void MarkTipDialog::releaseForStatusClose()
{
    emit confirmBtnClicked();
    showRunning();
    if (MarkingFlags::staticPreview && !isHidden())
        MarkingFlags::staticPreview = false;
    if (DeviceModel::isVkA())
        sendStopByte();
}

void MarkTipDialog::CloseDialog()
{
    const QString status = DeviceStatusMap.value(QStringLiteral("status")).toString();
    const bool shown = !isHidden();
    const bool linkUp = m_network && m_network->isTelnetConnected();
    // A finished status counts only for a visible dialog, but a lost link leads in here even when
    // it is hidden. With the link up and a status such as "Run", nothing happens.
    if ((shown && (status == QLatin1String("Idle") || status == QLatin1String("Finish"))) || !linkUp) {
        qInfo().noquote() << "当前窗口是未空闲状态，且窗口未关闭或者连接断开，自动关闭窗口";
        releaseForStatusClose();
        // Visibility is asked again instead of using shown, because listeners of the signal just
        // emitted may have hidden the dialog.
        if (MarkingFlags::batchPreviewActive && !isHidden()) {
            MarkingFlags::batchPreviewActive = false;
            if (MarkingFlags::batchStartRequested) {
                // The batch start asked for during the preview begins now;
                // the dialog stays up for the mark.
                MarkingFlags::batchStartRequested = false;
                emit markSignal();
                return;
            }
        }
        qInfo().noquote() << "CloseDialog关闭窗口";
        // Once closed, the dialog is hidden, so the alarm branch below doesn't repeat the release.
        close();
    }
    if (status == QLatin1String("Alarm") && !isHidden()) {
        qInfo().noquote() << "当前窗口是未关闭状态";
        releaseForStatusClose();
        // An alarm ends the batch preview without emitting markSignal, even if a start was
        // requested.
        MarkingFlags::batchPreviewActive = false;
        qInfo().noquote() << "激光器处于报警状态，CloseDialog关闭窗口";
        close();
    }
}
