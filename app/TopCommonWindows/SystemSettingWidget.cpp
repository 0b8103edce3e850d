/*
 * Shows the global switches as rows of check boxes and writes each change to the switch in memory
 * and to the settings. The constructor builds the rows, connects the handlers by name, looks up
 * the canvas and the settings, and only then loads the switches into the boxes, so loading already
 * runs the handlers. Each handler works out the new value with switchFor() and saves it with
 * store(); some also tell the canvas or send a signal. HideMode() shows or hides the two sending
 * rows and forces automatic sending on certain controllers.
 */
#include "TopCommonWindows/SystemSettingWidget.h"

#include "Device/ConfigSettings.h"
#include "Device/DeviceState.h"
#include "ObjectRegistry.h"
#include "SystemSwitches.h"
#include "facade/Quarvel.h"

#include <QCheckBox>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

namespace {
const char *const checkBoxStyle =
    "QCheckBox { spacing: 10px; }"
    "QCheckBox::indicator:unchecked { width: 15px; height: 15px; border: 1px solid rgb(240, 240, 240);"
    " border-radius: 3px; }"
    "QCheckBox::indicator:checked { width: 18px; height: 18px; background-color: #158cc5;"
    " image: url(:/image/Click.png); border-radius: 3px; }";

// State 2 turns a switch on, 0 off; the partial state 1 keeps the value
// (or turns it off where the box has no use for a third state).
bool switchFor(int state, bool current, bool partialKeeps)
{
    if (state == Qt::Checked)
        return true;
    if (state == Qt::Unchecked)
        return false;
    // For a partial state with the switch on, the grid box keeps it on, while the automatic update
    // box turns it off.
    return partialKeeps ? current : false;
}

// Serves both as the index into m_rows and as the row in the grid, so the order here is the order
// on screen.
enum RowIndex { AutoUpdate, AutoSend, NotAutoMark, RLContinuous, PreSingleLine, RedOutline, Grid, CrossLine, Popup };
} // namespace

SystemSettingWidget::SystemSettingWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SystemSettingWidget"));
    resize(377, 285);
    setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);\n\n"));
    auto *grid = new QGridLayout(this);
    m_rows[AutoUpdate] = addRow(AutoUpdate, "autoUpdateCB", tr("打码完成后自动更新数据"), 40);
    m_rows[AutoSend] = addRow(AutoSend, "autoSendCB", tr("自动发送数据"), 40);
    m_rows[NotAutoMark] = addRow(NotAutoMark, "Not_AutoMarkCB", tr("发送数据后不自动打标"), 68);
    m_rows[RLContinuous] = addRow(RLContinuous, "RLcontinuousmodeCB", tr("红光连续模式"), 258);
    m_rows[PreSingleLine] = addRow(PreSingleLine, "preSingleLineModeBtn", tr("旋转轴预览单线模式"), 258);
    m_rows[RedOutline] = addRow(RedOutline, "redOutLineCB", tr("显示轮廓"), 40);
    m_rows[Grid] = addRow(Grid, "gridCheckBox", tr("显示网格"), 40);
    m_rows[CrossLine] = addRow(CrossLine, "CrossLineCheckBox", tr("显示辅助线"), 40);
    m_rows[Popup] = addRow(Popup, "ObjectPropertiesCheckBox", tr("关闭自动弹出对象属性框"), 40);
    for (int i = 0; i < 9; ++i) {
        grid->addWidget(m_rows[i].label, i, 0);
        // The grid owns the spacer from here on; the pointer in m_rows remains for changing its
        // size later.
        grid->addItem(m_rows[i].spacer, i, 1);
        grid->addWidget(m_rows[i].box, i, 2);
    }
    // Hidden rows leave no gaps: the free height goes below the last row.
    grid->setRowStretch(9, 1);
    // Connects each slot named on_, object name, _stateChanged to the box with that object name.
    // The boxes must exist by now, and renaming one without its slot leaves it without a handler.
    QMetaObject::connectSlotsByName(this);

    // Looked up before the boxes are set, because the handlers that run then use both. Either may
    // be null, and the code using them tests for that.
    m_quarvel = qobject_cast<Quarvel *>(ObjectRegistry::findObject(QStringLiteral("Quarvel")));
    m_settings = qobject_cast<ConfigSettings *>(ObjectRegistry::findObject(QStringLiteral("ConfigSettings")));

    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("系统设置"));

    // Written explicitly because a new box starts unchecked: setting it to off below changes
    // nothing, so its handler would not store the value.
    store("autoSend", SystemSwitches::autoSend);

    hideRow(m_rows[RedOutline], true);
    hideRow(m_rows[Popup], false);
    hideRow(m_rows[PreSingleLine], true);

    // The handlers are connected already: a stored grid or crosshair switch
    // reaches the canvas here.
    m_rows[AutoUpdate].box->setChecked(SystemSwitches::autoUpdate);
    m_rows[AutoSend].box->setChecked(SystemSwitches::autoSend);
    m_rows[NotAutoMark].box->setChecked(SystemSwitches::autoSendNoMark);
    m_rows[RLContinuous].box->setChecked(SystemSwitches::RLContinuousMode);
    m_rows[PreSingleLine].box->setChecked(SystemSwitches::preSingleLineMode);
    m_rows[RedOutline].box->setChecked(SystemSwitches::redOutline);
    m_rows[Grid].box->setChecked(SystemSwitches::Grid);
    m_rows[CrossLine].box->setChecked(SystemSwitches::CrossLine);
}

SystemSettingWidget::Row SystemSettingWidget::addRow(int row, const char *boxName, const QString &text,
                                                     int spacerWidth)
{
    Q_UNUSED(row)
    Row entry;
    entry.label = new QLabel(text, this);
    entry.spacer = new QSpacerItem(spacerWidth, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    entry.box = new QCheckBox(this);
    entry.box->setObjectName(QLatin1String(boxName));
    entry.box->setMaximumWidth(18);
    entry.box->setStyleSheet(QLatin1String(checkBoxStyle));
    return entry;
}

// Changes only what is visible. A hidden box stays connected, and the constructor still loads its
// switch into it.
void SystemSettingWidget::hideRow(const Row &row, bool shrinkSpacer)
{
    row.label->hide();
    row.box->hide();
    if (shrinkSpacer)
        row.spacer->changeSize(0, 0);
}

// Without a settings object the switch still changes in memory but is not stored. Each value is
// synchronised at once instead of being collected.
void SystemSettingWidget::store(const char *key, bool value)
{
    if (!m_settings)
        return;
    m_settings->setValue(QStringLiteral("System"), QLatin1String(key), value);
    m_settings->sync();
}

// Passing true shows the two sending rows and false hides them, whatever the name suggests. The
// forced automatic sending below applies in both cases.
void SystemSettingWidget::HideMode(bool show)
{
    m_rows[AutoSend].label->setVisible(show);
    m_rows[AutoSend].box->setVisible(show);
    if (DeviceModel::isVkA()) {
        // These controllers cannot hold a job without starting it.
        SystemSwitches::autoSend = true;
        store("autoSend", true);
        // Signals are held back so that the box's own handler does not store and report the value
        // a second time. Doing both by hand also covers a box that was already checked, which
        // would send nothing. The earlier blocking state is then restored.
        const bool blocked = m_rows[AutoSend].box->blockSignals(true);
        m_rows[AutoSend].box->setChecked(true);
        m_rows[AutoSend].box->blockSignals(blocked);
        qDebug() << "autoSend:" << SystemSwitches::autoSend;
        emit sendUpdateSignal(SystemSwitches::autoSend);
    }
    m_rows[NotAutoMark].label->setVisible(show);
    m_rows[NotAutoMark].box->setVisible(show);
    if (show) {
        // Restores the widths the constructor gave these rows, after an earlier call may have set
        // them to zero.
        m_rows[AutoSend].spacer->changeSize(40, 20, QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_rows[NotAutoMark].spacer->changeSize(68, 20, QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        m_rows[AutoSend].spacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_rows[NotAutoMark].spacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    // A spacer's new size takes effect only once the layout is told to calculate again.
    if (layout())
        layout()->invalidate();
}

// A partial state leaves both the switch and the canvas as they are, though the value is still
// stored and the signal sent.
void SystemSettingWidget::on_gridCheckBox_stateChanged(int state)
{
    SystemSwitches::Grid = switchFor(state, SystemSwitches::Grid, true);
    if (m_quarvel && state != Qt::PartiallyChecked)
        m_quarvel->setGrid(state == Qt::Checked);
    store("Grid", SystemSwitches::Grid);
    emit sendGridGuideSignal();
}

void SystemSettingWidget::on_CrossLineCheckBox_stateChanged(int state)
{
    SystemSwitches::CrossLine = switchFor(state, SystemSwitches::CrossLine, true);
    if (m_quarvel && state != Qt::PartiallyChecked)
        m_quarvel->setCrosshair(state == Qt::Checked);
    store("CrossLine", SystemSwitches::CrossLine);
    // The grid handler sends the same signal, which carries no value, so a listener has to read
    // the switches to learn what changed.
    emit sendGridGuideSignal();
}

void SystemSettingWidget::on_autoSendCB_stateChanged(int state)
{
    SystemSwitches::autoSend = switchFor(state, SystemSwitches::autoSend, true);
    store("autoSend", SystemSwitches::autoSend);
    // Passes on the switch rather than the box state, so a partial state reports the value that
    // was kept.
    emit sendUpdateSignal(SystemSwitches::autoSend);
}

void SystemSettingWidget::on_Not_AutoMarkCB_stateChanged(int state)
{
    SystemSwitches::autoSendNoMark = switchFor(state, SystemSwitches::autoSendNoMark, true);
    store("autoSendNoMark", SystemSwitches::autoSendNoMark);
}

void SystemSettingWidget::on_RLcontinuousmodeCB_stateChanged(int state)
{
    SystemSwitches::RLContinuousMode = switchFor(state, SystemSwitches::RLContinuousMode, true);
    store("RLContinuousMode", SystemSwitches::RLContinuousMode);
}

void SystemSettingWidget::on_autoUpdateCB_stateChanged(int state)
{
    // Here a partial state counts as off, unlike in the handlers above; the next two handlers do
    // the same.
    SystemSwitches::autoUpdate = switchFor(state, SystemSwitches::autoUpdate, false);
    store("autoUpdate", SystemSwitches::autoUpdate);
}

void SystemSettingWidget::on_preSingleLineModeBtn_stateChanged(int state)
{
    SystemSwitches::preSingleLineMode = switchFor(state, SystemSwitches::preSingleLineMode, false);
    store("preSingleLineMode", SystemSwitches::preSingleLineMode);
}

void SystemSettingWidget::on_redOutLineCB_stateChanged(int state)
{
    SystemSwitches::redOutline = switchFor(state, SystemSwitches::redOutline, false);
    store("redOutline", SystemSwitches::redOutline);
}
