// The run side of the material test page: border and marking runs, pause,
// stop, the progress dialog and the hand-over with the marking tip dialog.

#include "LaserTool/MaterialTest/MaterialMatrixProcessWidget.h"

#include "CommonPropertyBar/JobChecks.h"
#include "Device/ComNetwork.h"
#include "Device/ControllerSession.h"
#include "Device/DeviceState.h"
#include "GeneralWidget/LaserProgressDialog.h"
#include "GeneralWidget/Prompt.h"
#include "MarkingFlags.h"
#include "ObjectRegistry.h"
#include "SystemSwitches.h"
#include "facade/Quarvel.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPushButton>
#include <QTimer>

namespace {
// The controller's stop byte.
const char cancelByte = 0x18;
// Time the controller gets to take the "$SF"/"$SM" announcement before the
// generated data follow.
constexpr int generationDelayMs = 300;

// Connects a signal of an object found by name when it has that signal: the
// tip dialog may be absent or another build's.
void connectByName(QObject *sender, const char *signature, QObject *receiver, const char *slot)
{
    if (!sender || sender->metaObject()->indexOfSignal(signature) < 0)
        return;
    const QMetaMethod signal = sender->metaObject()->method(sender->metaObject()->indexOfSignal(signature));
    const QMetaMethod target = receiver->metaObject()->method(receiver->metaObject()->indexOfSlot(slot));
    QObject::connect(sender, signal, receiver, target);
}
} // namespace

void MaterialMatrixProcessWidget::initGenDataWidget()
{
    m_progressDialog = new LaserProgressDialog(this);
    m_progressDialog->setObjectName(QStringLiteral("materialTestProgress"));
    m_progressDialog->setPercentText(QString());
    connect(m_progressDialog, &LaserProgressDialog::cancelRequested, this, [this] {
        if (m_comNetwork)
            m_comNetwork->cancelTransfer();
        m_progressDialog->hide();
        MarkingFlags::materialTestFrameActive = false;
    });

    m_generationTimer = new QTimer(this);
    m_generationTimer->setSingleShot(true);
    m_generationTimer->setTimerType(Qt::PreciseTimer);
    m_generationTimer->setInterval(generationDelayMs);
    connect(m_generationTimer, &QTimer::timeout, this, &MaterialMatrixProcessWidget::runGeneration);
}

void MaterialMatrixProcessWidget::connectRun()
{
    const auto showPercent = [this](int percent) { m_progressDialog->setPercentText(QString::number(percent) + QLatin1Char('%')); };
    if (m_comNetwork) {
        connect(m_comNetwork, &ComNetwork::updateProgress, this, showPercent);
        connect(m_comNetwork, &ComNetwork::sendFinish, this, [this](int type) {
            if (type == MarkDataB && m_markRunStarted)
                m_progressDialog->hide();
        });
    }
    if (m_quarvel) {
        connect(m_quarvel, &Quarvel::genMDataProgress, this, showPercent);
        // A failed or cancelled generation ends the run: no data will come.
        for (auto failed : {&Quarvel::genMDataFailed, &Quarvel::genPDataFailed})
            connect(m_quarvel, failed, this, &MaterialMatrixProcessWidget::endRunProgress);
        // Without automatic sending a "VK-B" run ends with its data: nothing
        // is transferred after them.
        connect(m_quarvel, &Quarvel::genMDataFinish, this, [this] {
            if (DeviceModel::isVkB() && !SystemSwitches::autoSend)
                endRunProgress();
        });
    }
    QObject *tip = ObjectRegistry::findObject(QStringLiteral("MarkTipDialog"));
    connectByName(tip, "confirmBtnClicked()", this, "onTipConfirmBtnClicked()");
    connectByName(tip, "markSignal()", this, "onTipMarkSignal()");
}

bool MaterialMatrixProcessWidget::preRunCheck(const QString &title)
{
    // The same words the connection line shows, not a guess of its own.
    const bool linked = m_comNetwork && m_comNetwork->linkState().jobsAllowed();
    if (linked && DeviceStatusMap.value(QStringLiteral("status")).toString() != QLatin1String("Alarm"))
        return true;
    const QString text = linked || !m_comNetwork ? tr("请先连接设备") : m_comNetwork->linkState().refusalText();
    // A notice, not a question: its one button acknowledges it.
    Prompt::message(this, QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::NoButton,
                    [](QMessageBox &box) {
                        if (QAbstractButton *ok = box.button(QMessageBox::Ok)) {
                            ok->setText(MaterialMatrixProcessWidget::tr("确定"));
                            ok->setMinimumSize(40, 25);
                            ok->setStyleSheet(QStringLiteral(
                                "QPushButton { background-color: #158cc5; color: white; border: none; "
                                "border-radius: 3px; }"
                                "QPushButton:hover { background-color: #106c96; }"));
                        }
                        box.setFixedSize(600, 300);
                        box.setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 10));
                    });
    return false;
}

void MaterialMatrixProcessWidget::sendCommand(const QByteArray &bytes)
{
    if (m_comNetwork)
        m_comNetwork->sendTelnet(bytes);
}

void MaterialMatrixProcessWidget::scheduleGeneration(Generation kind)
{
    m_pendingKind = kind;
    m_pendingItems = runList();
    m_pendingParam = s_genDataParam();
    m_pendingParam.mode = 0;
    m_pendingParam.diam = SystemSwitches::diameter;
    m_pendingParam.cycle = 1;
    m_generationTimer->start();
}

void MaterialMatrixProcessWidget::cancelPendingGeneration()
{
    if (m_generationTimer)
        m_generationTimer->stop();
    m_pendingKind = Generation::None;
    m_pendingItems.clear();
}

bool MaterialMatrixProcessWidget::generationPending() const
{
    return m_generationTimer && m_generationTimer->isActive();
}

void MaterialMatrixProcessWidget::runGeneration()
{
    const Generation kind = m_pendingKind;
    const QList<QGraphicsItem *> items = m_pendingItems;
    m_pendingKind = Generation::None;
    m_pendingItems.clear();
    if (!m_quarvel) {
        endRunProgress();
        return;
    }
    const quint64 requestsBefore = m_quarvel->generationRequests();
    // The facade copies what it needs of the items when asked.
    if (kind == Generation::Preview)
        m_quarvel->genPreviewData(m_pendingParam, items, false);
    else if (kind == Generation::Mark)
        m_quarvel->genMarkProject(m_pendingParam, items, false);
    if (m_quarvel->generationRequests() == requestsBefore)
        endRunProgress();
}

void MaterialMatrixProcessWidget::showRunProgress(quint64 requestsBefore)
{
    // The box stands for a run under way: one waiting out its delay, or one
    // whose data the facade was asked for. A run the marking panel refused
    // (the operator answered No to its question) has neither, and a box
    // shown for it would wait for data that never come.
    const bool asked = m_quarvel && m_quarvel->generationRequests() != requestsBefore;
    if (!generationPending() && !asked) {
        qInfo() << "材料测试未生成数据，不显示进度";
        return;
    }
    m_progressDialog->setPercentText(QStringLiteral("0%"));
    m_progressDialog->showWithTitle(tr("正在生成数据"), false);
}

void MaterialMatrixProcessWidget::endRunProgress()
{
    if (m_progressDialog && m_progressDialog->isVisible())
        m_progressDialog->hideAndReset();
}

void MaterialMatrixProcessWidget::on_BorderBtn_clicked()
{
    if (!formAccepted() || !preRunCheck(tr("走边框失败")))
        return;
    // Cancelled while the hatches were made: nothing is sent.
    if (!buildTestItems())
        return;
    if (JobChecks(m_quarvel, this).refused(runList(), false, true))
        return;
    MarkingFlags::materialTestFrameActive = true;
    if (DeviceModel::isVkA()) {
        ControllerSession::pendingRequest = 1;
        sendCommand(QByteArrayLiteral("$SF=0,0\n"));
        scheduleGeneration(Generation::Preview);
    } else if (DeviceModel::isVkB()) {
        emit SendFrameSignal(runList());
    }
}

void MaterialMatrixProcessWidget::on_StartBtn_clicked()
{
    if (!formAccepted() || !preRunCheck(tr("开始失败")))
        return;
    m_markRunStarted = true;
    MarkingFlags::materialTestFrameActive = false;
    const quint64 requestsBefore = m_quarvel ? m_quarvel->generationRequests() : 0;
    if (!buildTestItems()) {
        m_markRunStarted = false;
        return;
    }
    setLayserSource();
    setFrequence();
    setPower();
    setSpeed();
    setPluse();
    // Cancelled while the cells' fills were made: nothing is sent.
    if (!setFillInterval()) {
        m_markRunStarted = false;
        return;
    }
    setPassTimes();
    // A "VK-B" board gets the outline pass before the marks.
    if (JobChecks(m_quarvel, this).refused(runList(), true, DeviceModel::isVkB()))
        return;
    if (DeviceModel::isVkA()) {
        ControllerSession::pendingRequest = 2;
        sendCommand(QByteArrayLiteral("$SM=0,0\n"));
        scheduleGeneration(Generation::Mark);
    }
    if (DeviceModel::isVkB())
        emit SendMarkSignal(runList());
    showRunProgress(requestsBefore);
}

void MaterialMatrixProcessWidget::on_PauseBtn_clicked()
{
    if (MarkingFlags::materialTestPaused) {
        sendCommand(QByteArrayLiteral("~"));
        MarkingFlags::materialTestPaused = false;
        m_pauseBtn->setText(tr("暂停"));
    } else {
        sendCommand(QByteArrayLiteral("!"));
        MarkingFlags::materialTestPaused = true;
        m_pauseBtn->setText(tr("恢复"));
    }
}

void MaterialMatrixProcessWidget::on_StopBtn_clicked()
{
    if (!m_comNetwork)
        return;
    m_comNetwork->cancelTransfer();
    m_comNetwork->sendTelnet(QByteArray(1, cancelByte));
}

void MaterialMatrixProcessWidget::showProgressTitle(QString title)
{
    m_progressDialog->setWindowTitle(title);
    m_progressDialog->setCancelVisible(true);
    if (title == tr("发送激光数据") && DeviceModel::isVkA())
        m_progressDialog->hide();
}

void MaterialMatrixProcessWidget::onTipMarkSignal()
{
    if (!MarkingFlags::materialTestFrameActive)
        return;
    // The border still runs on a "VK-A" controller: end it first.
    if (DeviceModel::isVkA() && m_comNetwork) {
        m_comNetwork->cancelTransfer();
        m_comNetwork->sendTelnet(QByteArray(1, cancelByte));
    }
    on_StartBtn_clicked();
}

void MaterialMatrixProcessWidget::onTipConfirmBtnClicked()
{
    MarkingFlags::materialTestFrameActive = false;
}

void MaterialMatrixProcessWidget::closeEvent(QCloseEvent *event)
{
    // A request still waiting would outlive the items; and with the page gone
    // nothing else ends a border run's hold on the tip dialog's mark button.
    cancelPendingGeneration();
    endRunProgress();
    MarkingFlags::materialTestFrameActive = false;
    QWidget::closeEvent(event);
}
