// The marking road of the marking panel: which objects a preview or a mark
// takes, when the controller gets its start command, and what the panel
// shows while the job is generated, sent and run. The data themselves leave
// through the connection panel, which takes every finished generation.
#include "CommonPropertyBar/MarkSettingsWidget.h"

#include "CommonPropertyBar/JobChecks.h"
#include "CommonPropertyBar/MarkRoadRules.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "Device/ComNetwork.h"
#include "Device/ConnectDevicesWidget.h"
#include "Device/DeviceState.h"
#include "Device/RegisteredComponents.h"
#include "GeneralWidget/LaserProgressDialog.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "GeneralWidget/Prompt.h"
#include "MarkingFlags.h"
#include "ObjectRegistry.h"
#include "SystemSwitches.h"
#include "facade/Quarvel.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

using MarkRoadRules::Family;

namespace {
enum Request { NoRequest = 0, PreviewRequest = 1, MarkRequest = 2 };
enum DataType { PreviewData = 1, MarkData = 2 };
// File packet types as the connection panel reports them sent.
enum SentType { StaticMarkSent = 0, StaticPreviewSent = 1, MarkPassSent = 2, PreviewPassSent = 7 };

// The controller's stop: ends a running job or preview at once.
const char stopByte = '\x18';

Family family()
{
    return MarkRoadRules::family(ConnectedDevice.DevModel);
}

MarkTipDialog *tipDialog()
{
    return qobject_cast<MarkTipDialog *>(ObjectRegistry::findObject(QStringLiteral("MarkTipDialog")));
}
} // namespace

void MarkSettingsWidget::initRoad()
{
    m_progressDialog = new LaserProgressDialog(this);
    connect(m_progressDialog, &LaserProgressDialog::cancelRequested, this, [this] {
        if (m_link)
            m_link->cancelTransfer();
        // A cancelled start must not reach the laser when its data finish.
        dropPendingRun();
        m_progressDialog->hideAndReset();
    });
    if (m_quarvel) {
        connect(m_quarvel, &Quarvel::genMDataProgress, this, [this](int percent) {
            m_progressDialog->setPercentText(QString::number(percent) + QLatin1Char('%'));
        });
        connect(m_quarvel, &Quarvel::genMDataProgress, this, &MarkSettingsWidget::onGenerationProgress);
        connect(m_quarvel, &Quarvel::genMDataFinish, this, &MarkSettingsWidget::onGenerationFinished);
        // A failed run ends the wait as well: nothing is coming.
        connect(m_quarvel, &Quarvel::genMDataFailed, this, &MarkSettingsWidget::onGenerationFinished);
        // A pattern whose data never come must not start a later transfer.
        connect(m_quarvel, &Quarvel::genMDataFailed, this, [this] { m_patternRunPending = false; });
        connect(m_quarvel, &Quarvel::fillLeftOut, this, &MarkSettingsWidget::noteFillLeftOut);
    }
    if (MarkTipDialog *tip = tipDialog()) {
        connect(tip, &MarkTipDialog::markSignal, this, &MarkSettingsWidget::onTipMark);
        // The tip dialog's stop ends the road's run as the stop button does.
        connect(tip, &MarkTipDialog::stopClicked, this, &MarkSettingsWidget::dropPendingRun);
    }
    if (m_link) {
        connect(m_link, &ComNetwork::updateProgress, this, &MarkSettingsWidget::onSendProgress);
        connect(m_link, &ComNetwork::transferAborted, this, &MarkSettingsWidget::onTransferAborted);
        connect(m_link, &ComNetwork::sendFinish, this, &MarkSettingsWidget::onSendFinished);
        connect(m_link, &ComNetwork::readTelnet, this, &MarkSettingsWidget::onDeviceReply);
    }
}

// --- Parameters and choices ----------------------------------------------------

s_genDataParam MarkSettingsWidget::roadParam() const
{
    s_genDataParam param;
    param.mode = currentModeNumber();
    param.diam = SystemSwitches::diameter;
    // Repetitions are the mark count's business, never the job's.
    param.cycle = 1;
    return param;
}

int MarkSettingsWidget::roadCommandDiameter() const
{
    // refusedForDiameter stopped every diameter without a command before.
    return MarkRoadRules::commandDiameter(currentModeNumber(), SystemSwitches::diameter).value_or(0);
}

QString MarkSettingsWidget::diameterRefusal(double diameter) const
{
    // Only the static board's start command carries the diameter, and in
    // whole millimetres: 12.5 cut to 12 would mark another work piece than
    // the one shown.
    if (family() != Family::VkA || MarkRoadRules::commandDiameter(currentModeNumber(), diameter))
        return {};
    // The caption is the label beside the field, colon and all.
    QString caption = ui.lineEdit->rule().caption.trimmed();
    while (caption.endsWith(QChar(0xFF1A)) || caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return tr("%1：控制器只接受整毫米的夹爪直径，%2 mm 无法发送").arg(caption, ui.lineEdit->rule().format(diameter, true));
}

bool MarkSettingsWidget::refusedForDiameter()
{
    // A held diameter (from the settings, or typed while another board was
    // connected) passes the same check as a typed one.
    const QString refusal = diameterRefusal(SystemSwitches::diameter);
    if (refusal.isEmpty())
        return false;
    qWarning() << "夹爪直径不是整毫米，不发送数据：" << SystemSwitches::diameter;
    Prompt::message(this, QMessageBox::Warning, tr("警告"), refusal + QLatin1Char('\n') + tr("未发送任何数据。"),
                    QMessageBox::Ok);
    return droppingRequest(true);
}

QList<QGraphicsItem *> MarkSettingsWidget::chosenObjects() const
{
    ObjListWidget *list = objList();
    if (!list)
        return {};
    if (!hasSelection())
        return m_selectivedFlag ? QList<QGraphicsItem *>() : list->getAllItems();
    return m_selectivedFlag ? list->getSelectedItem() : list->getAllItems();
}

bool MarkSettingsWidget::anyToMark(const QList<QGraphicsItem *> &items) const
{
    for (QGraphicsItem *item : items) {
        if (m_quarvel->getItemPropety(item).print)
            return true;
    }
    return false;
}

QStringList MarkSettingsWidget::listNames(const QList<QGraphicsItem *> &items) const
{
    // Named by their place in the object list, as the operator sees them.
    ObjListWidget *list = objList();
    const QList<QGraphicsItem *> rows = list ? list->getAllItems() : items;
    QStringList names;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const qsizetype row = rows.indexOf(items.at(i));
        names << tr("第%1个对象").arg((row >= 0 ? row : i) + 1);
    }
    return names;
}

bool MarkSettingsWidget::droppingRequest(bool refused)
{
    // A refused request must not be taken up by a generation that finishes
    // later.
    if (refused)
        ConnectDevicesWidget::pendingRequest = NoRequest;
    return refused;
}

bool MarkSettingsWidget::refusedForCodes(const QList<QGraphicsItem *> &items)
{
    return droppingRequest(JobChecks(m_quarvel, this).refusedForCodes(items));
}

bool MarkSettingsWidget::refusedForFonts(const QList<QGraphicsItem *> &items)
{
    return droppingRequest(JobChecks(m_quarvel, this).refusedForFonts(items, listNames(items)));
}

bool MarkSettingsWidget::refusedWithoutLink(bool mark)
{
    return droppingRequest(JobChecks(m_quarvel, this).refusedWithoutLink(m_link, mark));
}

bool MarkSettingsWidget::refusedForEmptySelection()
{
    if (!m_selectivedFlag || !chosenObjects().isEmpty())
        return false;
    qWarning() << "只加工选中的对象，但没有选中对象，不发送数据";
    Prompt::message(this, QMessageBox::Warning, tr("警告"),
                    tr("已勾选“%1”，但没有选中任何对象，未发送任何数据。\n请先选中要加工的对象，或取消勾选“%1”后再试。")
                        .arg(ui.checkBox->text()),
                    QMessageBox::Ok);
    return droppingRequest(true);
}

bool MarkSettingsWidget::refusedForJob(const QList<QGraphicsItem *> &items, bool markData, bool previewData,
                                       bool askReach)
{
    return droppingRequest(JobChecks(m_quarvel, this).refusedForLostSources(items, listNames(items)))
        || droppingRequest(JobChecks(m_quarvel, this).refusedForEmptySources(items, listNames(items)))
        || refusedForCodes(items) || refusedForFonts(items) || refusedForFrequency(items)
        || (markData && droppingRequest(JobChecks(m_quarvel, this).refusedForParameters(items, listNames(items))))
        || (markData && droppingRequest(JobChecks(m_quarvel, this).refusedForColours(items, listNames(items))))
        || refusedForFills(items) || (markData && refusedForNothingToMark(items))
        || refusedForLens(items, markData, previewData) || refusedForDiameter()
        || (askReach && refusedForField(items, markData, previewData));
}

bool MarkSettingsWidget::refusedForFills(const QList<QGraphicsItem *> &items)
{
    return droppingRequest(JobChecks(m_quarvel, this).refusedForFills(items, listNames(items)));
}

void MarkSettingsWidget::noteFillLeftOut(QGraphicsItem *item, const QString &reason)
{
    // An edit may rebuild an object's fills more than once, and a group's
    // shapes one by one: the box waits for the edit to end.
    if (m_fillsLeftOut.isEmpty())
        QTimer::singleShot(0, this, &MarkSettingsWidget::showFillsLeftOut);
    for (const QPair<QGraphicsItem *, QString> &known : std::as_const(m_fillsLeftOut)) {
        if (known.first == item)
            return;
    }
    m_fillsLeftOut.append({item, reason});
}

void MarkSettingsWidget::showFillsLeftOut()
{
    const QList<QPair<QGraphicsItem *, QString>> leftOut = std::exchange(m_fillsLeftOut, {});
    if (leftOut.isEmpty() || !m_quarvel)
        return;
    // Named by the object list's row holding them, as the operator sees
    // them; a shape of a group by the group's row.
    ObjListWidget *list = objList();
    const QList<QGraphicsItem *> rows = list ? list->getAllItems() : QList<QGraphicsItem *>();
    QStringList lines;
    for (const QPair<QGraphicsItem *, QString> &one : leftOut) {
        qsizetype row = rows.indexOf(one.first);
        for (qsizetype r = 0; row < 0 && r < rows.size(); ++r) {
            if (m_quarvel->getGroupSingleItems(rows.at(r)).contains(one.first))
                row = r;
        }
        const QString name = row >= 0 ? tr("第%1个对象").arg(row + 1) : tr("对象");
        // Shapes of one group with the same reason make one line.
        const QString line = tr("%1：%2").arg(name, one.second);
        if (!lines.contains(line))
            lines << line;
    }
    qWarning() << "编辑后对象的填充未能生成：" << lines;
    Prompt::message(this, QMessageBox::Warning, tr("警告"),
                    tr("以下对象的填充未能生成，对象现在不带这些填充，开始打标或预览时会被拒绝：") + QLatin1Char('\n')
                        + lines.join(QLatin1Char('\n')) + QLatin1Char('\n') + tr("请加大填充间距或缩小对象后再试。"),
                    QMessageBox::Ok);
}

bool MarkSettingsWidget::refusedForNothingToMark(const QList<QGraphicsItem *> &items)
{
    return droppingRequest(JobChecks(m_quarvel, this).refusedForNothingToMark(items, listNames(items)));
}

bool MarkSettingsWidget::refusedForLens(const QList<QGraphicsItem *> &items, bool markData, bool previewData)
{
    if (!m_quarvel || items.isEmpty())
        return false;
    // A colour image marks as the colour layers the colour page made of it,
    // each with its own source; until it made them, the image's own stands in.
    QList<QGraphicsItem *> marked;
    for (QGraphicsItem *item : items) {
        QList<QGraphicsItem *> layers;
        if (m_quarvel->getItemPropety(item).id == ColorImageShapeId)
            RegisteredComponents::invoke("MarkColoursWidget", "getColourObjects",
                                         Q_RETURN_ARG(QList<QGraphicsItem *>, layers), Q_ARG(QGraphicsItem *, item));
        marked << (layers.isEmpty() ? QList<QGraphicsItem *>{item} : layers);
    }
    return droppingRequest(JobChecks(m_quarvel, this).refusedForLens(marked, markData, previewData));
}

bool MarkSettingsWidget::refusedForField(const QList<QGraphicsItem *> &items, bool markData, bool previewData)
{
    if (!m_quarvel || items.isEmpty())
        return false;
    return droppingRequest(
        JobChecks(m_quarvel, this).refusedForField(items, markData, previewData, listNames(items)));
}

bool MarkSettingsWidget::roadBusy(const char *request) const
{
    if (!m_expandingColours)
        return false;
    // The colour page is still tracing a colour image for the last request;
    // a second request would start the road again inside it.
    qWarning() << "彩色图片处理中，忽略请求" << request;
    return true;
}

void MarkSettingsWidget::afterShot(const std::function<void()> &step)
{
    auto *shot = new QTimer(this);
    shot->setSingleShot(true);
    m_pendingShots.append(shot);
    connect(shot, &QTimer::timeout, this, [this, shot, step] {
        m_pendingShots.removeAll(shot);
        shot->deleteLater();
        step();
    });
    // The static board needs the start command ahead of its data.
    shot->start(m_link ? m_link->settings().staticBoardLeadMs : LinkSettings().staticBoardLeadMs);
}

void MarkSettingsWidget::dropPendingRun()
{
    ConnectDevicesWidget::pendingRequest = NoRequest;
    for (const QPointer<QTimer> &shot : std::as_const(m_pendingShots)) {
        if (shot)
            shot->deleteLater();
    }
    m_pendingShots.clear();
    m_markPassPending = false;
    m_markCommandPending = false;
    m_patternRunPending = false;
    m_circlePreview = false;
}

void MarkSettingsWidget::expectPatternRun()
{
    m_patternRunPending = true;
}

void MarkSettingsWidget::setPendingRequest(int kind, const char *log)
{
    if (family() != Family::VkA || !ObjectRegistry::findObject(QStringLiteral("ConnectDevicesWidget")))
        return;
    ConnectDevicesWidget::pendingRequest = kind;
    qInfo() << log;
}

// --- Generation ------------------------------------------------------------------

QList<QGraphicsItem *> MarkSettingsWidget::dealColorImg(const QList<QGraphicsItem *> &list)
{
    m_coloursCancelled = false;
    QList<QGraphicsItem *> result;
    for (QGraphicsItem *item : list) {
        if (m_quarvel->getItemPropety(item).id != ColorImageShapeId) {
            result.append(item);
            continue;
        }
        // Without the colour page a colour image has nothing to mark.
        if (!ObjectRegistry::findObject(QStringLiteral("MarkColoursWidget")))
            continue;
        m_expandingColours = true;
        RegisteredComponents::invoke("MarkColoursWidget", "setCurrentImageItem", Q_ARG(QGraphicsItem *, item));
        bool made = true;
        RegisteredComponents::invoke("MarkColoursWidget", "regenerateContoursSilently", Q_RETURN_ARG(bool, made),
                                     Q_ARG(QGraphicsItem *, item));
        if (!made) {
            // The operator cancelled the tracing or the fills: the earlier
            // layers are not what the image shows now, so nothing is marked.
            m_expandingColours = false;
            m_coloursCancelled = true;
            return {};
        }
        QList<QGraphicsItem *> layers;
        RegisteredComponents::invoke("MarkColoursWidget", "getColourObjects",
                                     Q_RETURN_ARG(QList<QGraphicsItem *>, layers), Q_ARG(QGraphicsItem *, item));
        m_expandingColours = false;
        qInfo() << "遇到colorIMG类型，准备处理！列表大小：" << layers.size();
        result.append(layers);
    }
    return result;
}

void MarkSettingsWidget::applyDeviceFreqPulse(const QList<QGraphicsItem *> &items, double frequency,
                                              double pulseWidth)
{
    if (!m_quarvel || !MarkRoadRules::usesDeviceFreqPulse(m_quarvel->getLaserSources()))
        return;
    // A controller that does not report a value leaves the objects' own:
    // a frequency of 0 would mark at the period of 1 kHz.
    const bool frequencyKnown = MarkRoadRules::deviceValueKnown(frequency);
    const bool pulseKnown = MarkRoadRules::deviceValueKnown(pulseWidth);
    if (!frequencyKnown)
        qWarning() << "设备频率（$L203）无效，保留对象自己的频率：" << frequency;
    if (!pulseKnown)
        qWarning() << "设备脉宽（$L204）无效，保留对象自己的脉宽：" << pulseWidth;
    bool changed = false;
    for (QGraphicsItem *item : items) {
        MARK_PARAM param = m_quarvel->getBaseParam(item);
        const MARK_PARAM before = param;
        if (frequencyKnown)
            param.FREQ = frequency;
        if (pulseKnown)
            param.PLUSE = pulseWidth;
        if (param.FREQ == before.FREQ && param.PLUSE == before.PLUSE)
            continue;
        m_quarvel->setBaseParam(item, param);
        changed = true;
    }
    // The panel shows what the objects now hold, never an older value.
    Entry entry;
    if (changed && firstEntry(entry))
        showObjMarkParam();
}

bool MarkSettingsWidget::generateWork(const s_genDataParam &param, const QList<QGraphicsItem *> &items)
{
    if (!SystemSwitches::autoSend) {
        m_quarvel->genMarkData(param, items, false);
        return true;
    }
    switch (family()) {
    case Family::VkA:
        m_quarvel->genMarkProject(param, items, false);
        return true;
    case Family::VkB:
        // Preview pass first; the mark pass follows its transfer.
        m_savedGenParam = param;
        m_savedItems = items;
        m_markPassPending = true;
        m_quarvel->genPreviewProject(param, items, SystemSwitches::redOutline);
        return true;
    case Family::None:
        break;
    }
    return false;
}

bool MarkSettingsWidget::coloursCancelled()
{
    if (!m_coloursCancelled)
        return false;
    m_coloursCancelled = false;
    dropPendingRun();
    qInfo() << "彩色图像处理已取消，不生成激光数据";
    ui.ProgressLabel->setText(tr("彩色图像处理已取消，未生成激光数据"));
    return true;
}

bool MarkSettingsWidget::startWorkGeneration()
{
    if (!m_quarvel || roadBusy("genWorkData"))
        return false;
    const s_genDataParam param = roadParam();
    const double frequency = CommonApi::GlobaDevParam.value(QStringLiteral("$L203")).toDouble();
    const double pulseWidth = CommonApi::GlobaDevParam.value(QStringLiteral("$L204")).toDouble();
    qInfo() << "当前生成激光数据的索引值" << param.mode;
    ui.progressBar->setValue(0);
    ObjListWidget *list = objList();
    if (!list || refusedForFrequency(chosenObjects()))
        return false;
    // The generate button reaches here without Start's checks; a colour
    // image's layers are made below from its library entries.
    const QList<QGraphicsItem *> chosen = chosenObjects();
    if (droppingRequest(JobChecks(m_quarvel, this).refusedForColours(chosen, listNames(chosen))))
        return false;

    Entry entry;
    if (!firstEntry(entry)) {
        if (m_selectivedFlag)
            return false;
        const QList<QGraphicsItem *> all = list->getAllItems();
        if (m_quarvel->allGraphicsItems().isEmpty()) {
            Prompt::message(this, QMessageBox::Information, tr("提示"), tr("沒有对象进行加工"), QMessageBox::Ok);
            return false;
        }
        if (!anyToMark(all) || refusedForCodes(all) || refusedForFonts(all))
            return false;
        applyDeviceFreqPulse(all, frequency, pulseWidth);
        const QList<QGraphicsItem *> items = dealColorImg(all);
        if (coloursCancelled())
            return false;
        return generateWork(param, items);
    }

    if (m_selectivedFlag) {
        qInfo() << "SelectivedFlag：" << m_selectivedFlag;
        const QList<QGraphicsItem *> selected = list->getSelectedItem();
        if (refusedForCodes(selected) || refusedForFonts(selected))
            return false;
        const QList<QGraphicsItem *> items = dealColorImg(selected);
        if (coloursCancelled())
            return false;
        if (entry.isTemporaryGroup())
            qInfo() << "grouplist大小" << items.size();
        if (!anyToMark(items)) {
            if (entry.isTemporaryGroup())
                qInfo() << "无有效参数";
            return false;
        }
        if (entry.isTemporaryGroup()) {
            m_savedGenParam = param;
            m_savedItems = items;
        } else {
            qInfo() << "选择加工，生成的对象个数：" << items.size();
        }
        applyDeviceFreqPulse(items, frequency, pulseWidth);
        return generateWork(param, items);
    }

    const QList<QGraphicsItem *> all = list->getAllItems();
    if (refusedForCodes(all) || refusedForFonts(all))
        return false;
    QList<QGraphicsItem *> items = dealColorImg(all);
    if (coloursCancelled())
        return false;
    if (!anyToMark(items)) {
        qInfo() << "无有效参数";
        return false;
    }
    if (entry.isTemporaryGroup()) {
        const QList<QGraphicsItem *> again = list->getAllItems();
        applyDeviceFreqPulse(again, frequency, pulseWidth);
        items = dealColorImg(again);
        if (coloursCancelled())
            return false;
    } else {
        applyDeviceFreqPulse(items, frequency, pulseWidth);
        if (SystemSwitches::autoSend && family() == Family::VkA)
            qInfo() << "静态板卡：准备生成激光数据";
    }
    return generateWork(param, items);
}

bool MarkSettingsWidget::generatePreview(const s_genDataParam &param, const QList<QGraphicsItem *> &items)
{
    if (items.isEmpty() || refusedForCodes(items) || refusedForFonts(items))
        return false;
    switch (family()) {
    case Family::VkA:
        m_quarvel->genPreviewData(param, items, SystemSwitches::redOutline);
        return true;
    case Family::VkB:
        m_quarvel->genPreviewProject(param, items, SystemSwitches::redOutline);
        return true;
    case Family::None:
        break;
    }
    return false;
}

bool MarkSettingsWidget::startPreviewGeneration()
{
    if (!m_quarvel || roadBusy("genPreviewData"))
        return false;
    const s_genDataParam param = roadParam();
    qInfo() << "当前生成预览数据的模式" << param.mode;
    ui.progressBar->setValue(0);
    ObjListWidget *list = objList();
    if (!list || refusedForFrequency(chosenObjects()))
        return false;
    if (hasSelection()) {
        if (m_selectivedFlag) {
            const QList<QGraphicsItem *> selected = list->getSelectedItem();
            if (!selected.isEmpty())
                qInfo() << "使用被选中的对象进行指引";
            return generatePreview(param, selected);
        }
        return generatePreview(param, list->getAllItems());
    }
    if (m_selectivedFlag) {
        qInfo() << "当前没有对象可以进行预览";
        return false;
    }
    if (m_quarvel->allGraphicsItems().isEmpty()) {
        Prompt::message(this, QMessageBox::Information, tr("提示"), tr("沒有对象可以进行预览"), QMessageBox::Ok);
        return false;
    }
    const bool started = generatePreview(param, list->getAllItems());
    qInfo() << "当前没有对象可以进行预览";
    return started;
}

void MarkSettingsWidget::genPreviewData()
{
    startPreviewGeneration();
}

void MarkSettingsWidget::genWorkData()
{
    startWorkGeneration();
}

// --- Requests ---------------------------------------------------------------------

void MarkSettingsWidget::SendLaserDate()
{
    if (roadBusy("SendLaserDate"))
        return;
    setPendingRequest(MarkRequest, "[SendLaserDate] 设置 pending 状态为 Mark");
    if (DeviceStatusMap.value(QStringLiteral("status")) == QVariant(QStringLiteral("Alarm"))) {
        Prompt::message(this, QMessageBox::Warning, tr("警告"), tr("当前激光器处于报警状态"), QMessageBox::Ok);
        return;
    }
    if (SystemSwitches::isBatchMarking()) {
        // Every object is copied onto each part found.
        if (ObjListWidget *list = objList(); list && refusedForFrequency(list->getAllItems()))
            return;
        qInfo() << "当前是批量打标模式，准备开始批量打标";
        emit SendVisionMarkSignal();
        return;
    }
    if (refusedWithoutLink(true) || refusedForEmptySelection())
        return;
    qInfo() << "开始加工";
    if (m_quarvel && currentModeNumber() == MarkModeRules::Expand) {
        // Expand marking traces images without their outline; the change
        // stays on the items.
        for (QGraphicsItem *item : m_quarvel->getGraphicsItems()) {
            const s_itemPropety record = m_quarvel->getItemPropety(item);
            if (record.id != ImageShapeId)
                continue;
            fillParam fill = record.fill;
            fill.enableOutline = false;
            m_quarvel->setFillParam(item, fill, true, 1);
        }
    }
    m_dataType = MarkData;

    if (!SystemSwitches::autoSend) {
        sendCommand(QStringLiteral("$SM\n"));
        if (commandLinkUp()) {
            qInfo() << "发送激光数据按钮,准备弹出窗口";
            if (!m_suppressMarkTip)
                PopupMarkTipWidget();
        }
        return;
    }
    const Family board = family();
    if (board == Family::None)
        return;
    // A job that cannot be right stops before the controller hears of it.
    if (refusedForJob(chosenObjects(), true, board == Family::VkB))
        return;
    if (board == Family::VkB) {
        qInfo() << "切换数据类型为2";
        startWorkGeneration();
        return;
    }
    const int mode = currentModeNumber();
    qInfo() << "直径" << SystemSwitches::diameter;
    if (m_link)
        m_link->sendTelnet(MarkRoadRules::staticCommand(true, mode, roadCommandDiameter()));
    m_progressDialog->showWithTitle(tr("生成激光数据"), true);
    m_progressDialog->setCancelVisible(true);
    afterShot([this] {
        // The objects are chosen now, not at the key press, and pass the
        // key press's checks again: anything made wrong meanwhile (a code, a
        // font, a frequency, a fill) ends the start as a stop does. The
        // operator answered the field's question already.
        if (refusedForJob(chosenObjects(), true, false, false)) {
            m_progressDialog->hideAndReset();
            stopWork();
            return;
        }
        if (!startWorkGeneration()) {
            // Nothing to generate: the controller waits for no data.
            m_progressDialog->hideAndReset();
        }
    });
}

void MarkSettingsWidget::SendPreviewDate()
{
    if (roadBusy("SendPreviewDate"))
        return;
    if (refusedWithoutLink(false) || refusedForEmptySelection())
        return;
    qInfo() << "开始预览";
    setPendingRequest(PreviewRequest, "[SendPreviewDate] 设置 pending 状态为 Preview");
    const Family board = family();
    if (board == Family::VkB) {
        if (SystemSwitches::autoSend && refusedForJob(chosenObjects(), false, true))
            return;
        if (currentModeNumber() != MarkModeRules::Plane) {
            qInfo() << "批量模式，点开始预览";
            MarkingFlags::batchPreviewActive = true;
        }
        m_dataType = PreviewData;
        if (SystemSwitches::autoSend) {
            startPreviewGeneration();
            return;
        }
        sendCommand(QStringLiteral("$SF\n"));
        return;
    }
    if (board != Family::VkA)
        return;
    if (refusedForJob(chosenObjects(), false, true))
        return;
    qInfo() << "直径" << SystemSwitches::diameter;
    if (m_link)
        m_link->sendTelnet(MarkRoadRules::staticCommand(false, currentModeNumber(), roadCommandDiameter()));
    afterShot([this] {
        MarkingFlags::staticPreview = true;
        startPreviewGeneration();
    });
}

void MarkSettingsWidget::MarkCircle(QGraphicsItem *item)
{
    if (!m_quarvel || !item || roadBusy("MarkCircle"))
        return;
    const s_genDataParam param = roadParam();
    ui.progressBar->setValue(0);
    const QList<QGraphicsItem *> items{item};
    // The pointer traces the circle: preview data.
    if (SystemSwitches::autoSend && refusedForJob(items, false, true))
        return;
    m_circlePreview = true;
    m_dataType = PreviewData;
    if (!SystemSwitches::autoSend)
        return;
    if (family() == Family::VkA) {
        qInfo() << "直径" << SystemSwitches::diameter;
        if (m_link)
            m_link->sendTelnet(MarkRoadRules::staticCommand(false, param.mode, roadCommandDiameter()));
        // The circle belongs to the page that made it, which frees it at
        // its next click or when it closes; one freed before the shot is
        // not generated.
        QObject *circle = dynamic_cast<QObject *>(item);
        afterShot([this, param, items, alive = QPointer<QObject>(circle), guarded = circle != nullptr] {
            if (guarded && !alive) {
                qInfo() << "测试圆已被释放，不生成预览数据";
                return;
            }
            MarkingFlags::staticPreview = true;
            m_quarvel->genPreviewData(param, items, SystemSwitches::redOutline);
        });
    } else if (family() == Family::VkB) {
        // Taken whole now; the circle is kept nowhere, and a mark pass still
        // due keeps its own job.
        m_quarvel->genPreviewProject(param, items, SystemSwitches::redOutline);
    }
}

void MarkSettingsWidget::onMaterialFrame(QList<QGraphicsItem *> itemList)
{
    // The material-test page checked the job before it handed it over.
    if (!m_quarvel || roadBusy("onMaterialFrame"))
        return;
    m_dataType = PreviewData;
    m_quarvel->genPreviewProject(roadParam(), itemList, SystemSwitches::redOutline);
}

void MarkSettingsWidget::onMaterialMark(QList<QGraphicsItem *> itemList)
{
    if (!m_quarvel || roadBusy("onMaterialMark"))
        return;
    const s_genDataParam param = roadParam();
    m_dataType = MarkData;
    if (!SystemSwitches::autoSend) {
        m_quarvel->genMarkData(param, itemList, false);
        return;
    }
    if (family() != Family::VkB)
        return;
    m_savedGenParam = param;
    m_savedItems = itemList;
    m_markPassPending = true;
    m_quarvel->genPreviewProject(param, itemList, SystemSwitches::redOutline);
}

// --- Controls ---------------------------------------------------------------------

void MarkSettingsWidget::resetSendBar()
{
    if (ui.ProgressLabel->text() == tr("当前发送进度")) {
        ui.ProgressLabel->setText(tr("当前进度"));
        ui.progressBar->setValue(0);
    }
}

void MarkSettingsWidget::sendStopByte()
{
    m_link->cancelTransfer();
    resetSendBar();
    m_link->sendTelnet(QByteArray(1, stopByte));
    qInfo() << "停止加工";
    MarkingFlags::relief3DActive = false;
    MarkingFlags::engraving3DActive = false;
}

void MarkSettingsWidget::stopWork()
{
    if (!m_link)
        return;
    if (!commandLinkUp()) {
        // The stop byte would go to a closed channel. Once a connection was
        // lost a job may still run: the operator must know that the
        // controller did not hear it. With none ever made there is nothing.
        m_link->cancelTransfer();
        resetSendBar();
        dropPendingRun();
        qWarning() << "停止：与控制器的连接已断开，停止指令未发送";
        if (m_link->linkState().phase() == LinkState::Phase::Lost)
            Prompt::message(this, QMessageBox::Warning, tr("停止"), LinkState::stopNotSentText(), QMessageBox::Ok);
        return;
    }
    sendStopByte();
    dropPendingRun();
}

void MarkSettingsWidget::pauseWork()
{
    if (MarkingFlags::workPaused) {
        sendCommand(QStringLiteral("~"));
        MarkingFlags::workPaused = false;
        emit sendpauseStr(tr("暂停"));
    } else {
        sendCommand(QStringLiteral("!"));
        MarkingFlags::workPaused = true;
        emit sendpauseStr(tr("恢复"));
    }
}

// --- Tip dialog ---------------------------------------------------------------------

namespace {
// Fills the one tip dialog for what runs now and brings it up.
void showTip(const QString &text, bool markButton, bool times, bool pauseButton)
{
    MarkTipDialog *tip = tipDialog();
    if (!tip)
        return;
    tip->setTipText(text);
    tip->setMarkBtnVisible(markButton);
    tip->setEstimatedTimeVisible(times);
    tip->setTimingVisible(times);
    tip->setPauseBtnVisible(pauseButton);
    tip->show();
    tip->raise();
    tip->activateWindow();
}
} // namespace

void MarkSettingsWidget::PopupMarkTipWidget()
{
    emit SendResetTimeSignal();
    const double estimated = m_quarvel ? m_quarvel->getMarkEVTime() : 0.0;
    qInfo() << "MarkSettingsWidget获取预估时间：" << estimated;
    if (MarkTipDialog *tip = tipDialog())
        tip->setEstimatedTime(estimated);
    // The static board has no pause.
    showTip(tr("正在标刻中..."), false, true, family() != Family::VkA);
}

void MarkSettingsWidget::showMarkTipDialog()
{
    PopupMarkTipWidget();
}

void MarkSettingsWidget::showPreviewTip()
{
    // Its mark button starts the mark from the preview.
    showTip(tr("预览中"), true, false, false);
}

void MarkSettingsWidget::showPreviewDialog()
{
    qInfo() << "显示预览提示窗口框";
    showPreviewTip();
}

void MarkSettingsWidget::onTipMark()
{
    if (MarkingFlags::any3DActive() || MarkingFlags::materialTestFrameActive)
        return;
    if (family() == Family::VkA && m_link)
        sendStopByte();
    SendLaserDate();
}

// --- Link notices ---------------------------------------------------------------------

void MarkSettingsWidget::onSendFinished(int type)
{
    if (MarkingFlags::any3DActive())
        return;
    if (type == PreviewPassSent) {
        qInfo() << "红光数据发送完成";
        ui.ProgressLabel->setText(tr("红光数据已发送"));
    } else if (type == MarkPassSent) {
        qInfo() << "打标数据发送完成";
        ui.ProgressLabel->setText(tr("打标数据已发送"));
    }
    if (MarkingFlags::staticPreview && type == StaticPreviewSent)
        startPreviewGeneration();

    // A test pattern is started whatever the marking switches say: nobody
    // else would start it. The "VK-A" board had its start before the data.
    if (m_patternRunPending && (type == MarkPassSent || type == StaticMarkSent)) {
        m_patternRunPending = false;
        if (family() == Family::VkB) {
            qInfo() << "测试图形数据发送完成，发送打标指令";
            sendCommand(QStringLiteral("$SM\n"));
        }
        PopupMarkTipWidget();
        return;
    }

    if (!SystemSwitches::autoSend) {
        if (type == PreviewPassSent && m_deviceRan)
            m_suppressMarkTip = true;
        if (type == MarkPassSent) {
            m_deviceRan = false;
            m_suppressMarkTip = false;
        }
        return;
    }
    if (type == PreviewPassSent) {
        qInfo() << "当前数据类型：" << m_dataType;
        if (m_circlePreview) {
            sendCommand(QStringLiteral("$SF\n"));
            m_circlePreview = false;
        } else if (m_dataType == PreviewData) {
            sendCommand(QStringLiteral("$SF\n"));
        } else if (m_dataType == MarkData && m_markPassPending && m_quarvel) {
            m_markPassPending = false;
            m_markCommandPending = true;
            ui.ProgressLabel->setText(tr("当前生成进度"));
            ui.progressBar->setValue(0);
            m_quarvel->genMarkData(m_savedGenParam, m_savedItems, false);
        }
    } else if (type == MarkPassSent && m_markCommandPending) {
        m_markCommandPending = false;
        if (SystemSwitches::isBatchMarking() || SystemSwitches::autoSendNoMark)
            return;
        qInfo() << "准备发送打标指令";
        sendCommand(QStringLiteral("$SM\n"));
        PopupMarkTipWidget();
    }
}

void MarkSettingsWidget::onDeviceReply(const QString &text)
{
    MarkRoadRules::ReplyContext context;
    context.dataType = m_dataType;
    context.busy3D = MarkingFlags::any3DActive();
    context.continuousPreview = SystemSwitches::RLContinuousMode;
    context.continuousMarking = SystemSwitches::continuousMarking;
    context.batchMode = currentModeNumber() == MarkModeRules::Batch;
    const MarkRoadRules::ReplyActions actions = MarkRoadRules::replyActions(text, context);
    if (actions.deviceRan)
        m_deviceRan = true;
    if (actions.showPreviewTip) {
        qInfo() << "收到激光器回复，回复包含Frame,准备弹出预览显示框";
        showPreviewTip();
    }
    if (actions.restartPreview)
        SendPreviewDate();
}

void MarkSettingsWidget::onGenerationProgress(int percent)
{
    if (MarkingFlags::any3DActive())
        return;
    ui.ProgressLabel->setText(tr("当前生成进度"));
    ui.progressBar->setValue(percent);
}

void MarkSettingsWidget::onSendProgress(int percent)
{
    if (MarkingFlags::any3DActive())
        return;
    ui.ProgressLabel->setText(tr("当前发送进度"));
    ui.progressBar->setValue(percent);
}

void MarkSettingsWidget::onTransferAborted(const QString &reason)
{
    // The 3D pages keep their own bars; a file the controller tried to
    // send was refused while ours goes on.
    if (MarkingFlags::any3DActive() || (m_link && m_link->fileTransfer()->isSending()))
        return;
    qWarning() << "数据发送中断，进度归零：" << reason;
    if (ui.ProgressLabel->text() == tr("当前发送进度") || ui.progressBar->value() != 0) {
        ui.ProgressLabel->setText(tr("当前进度"));
        ui.progressBar->setValue(0);
    }
    m_progressDialog->hideAndReset();
    // Nothing of the run waits for a file that will not come: the next
    // start sends the whole job again.
    dropPendingRun();
}

void MarkSettingsWidget::onGenerationFinished()
{
    qInfo() << "数据生成完毕，关闭提示窗口";
    if (MarkingFlags::any3DActive())
        return;
    // On any link: the controller has its command and waits for the data.
    m_progressDialog->hideAndReset();
}
