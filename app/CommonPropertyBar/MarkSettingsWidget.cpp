/*
 * Runs the marking panel's machine controls and keeps them in step with the selected objects, the
 * stored settings and the controller. The constructor builds the form, finds its partners in the
 * object registry and wires the signals. Refresh slots re-read the controller's parameters in
 * CommonApi::GlobaDevParam and show, hide or limit controls by their bits. Edits go the other way:
 * a slot changes the selected entry through the facade, stores a setting or sends a text command.
 * The mode and both diameters live in SystemSwitches, so they have to be stored there before the
 * rotary scene is worked out again.
 */
#include "CommonPropertyBar/MarkSettingsWidget.h"

#include "CommonPropertyBar/LightSourceRules.h"
#include "CommonPropertyBar/MaterialParWidget.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "CommonPropertyBar/PanelScaling.h"
#include "CommonPropertyBar/ThicknessRetry.h"
#include "Device/ComNetwork.h"
#include "Device/ConfigSettings.h"
#include "Device/DeviceState.h"
#include "Device/PluseFrequencyMap.h"
#include "Device/CommandTable.h"
#include "NumberField.h"
#include "GeneralWidget/Prompt.h"
#include "GeneralWidget/RangeSlider.h"
#include "ObjectRegistry.h"
#include "SystemSwitches.h"
#include "facade/Quarvel.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QGroupBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSlider>
#include <QStyledItemDelegate>

#include <cmath>

using namespace MarkModeRules;

MarkSettingsWidget::MarkSettingsWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MarkSettingsWidget"));
    ui.setupUi(this);
    // Before the layer window exists, so only the form's own controls match.
    QMetaObject::connectSlotsByName(this);

    m_materialPar = new MaterialParWidget(this);
    // A window of its own, shown by the settings button.
    m_materialPar->setWindowFlags(Qt::Window);
    m_materialPar->hide();
    ObjectRegistry::registerObject(m_materialPar, QStringLiteral("MaterialParWidget"));
    // Found by name and possibly null, like the settings and the link below. The methods here test
    // each one before use, so the panel still opens without them.
    m_quarvel = qobject_cast<Quarvel *>(ObjectRegistry::findObject(QStringLiteral("Quarvel")));
    m_settings = qobject_cast<ConfigSettings *>(ObjectRegistry::findObject(QStringLiteral("ConfigSettings")));
    m_link = qobject_cast<ComNetwork *>(ObjectRegistry::findObject(QStringLiteral("ComNetwork")));

    m_lightGroup = new QButtonGroup(this);
    m_lightGroup->addButton(ui.redLightBtn);
    m_lightGroup->addButton(ui.blueLightBtn);
    m_lightGroup->setExclusive(true);
    ui.redLightBtn->setChecked(true);
    m_printGroup = new QButtonGroup(this);
    m_printGroup->addButton(ui.YesWorkRBtn);
    m_printGroup->addButton(ui.NoWorkRBtn);
    m_printGroup->setExclusive(true);
    // clicked comes from the operator, not from setChecked, so showing an object's print state
    // through these buttons does not write it back.
    connect(ui.YesWorkRBtn, &QRadioButton::clicked, this, [this] { setPrintOnSelection(true); });
    connect(ui.NoWorkRBtn, &QRadioButton::clicked, this, [this] { setPrintOnSelection(false); });

    InitSlider();
    InitComboBox();
    InitDoublePowerSlider();
    InitWorkParam();
    InitRollerLineEdit();
    InitControlState();

    m_allModes = allModes();
    // The form's own rows must stand in the order of allModes, because the numbers are attached by
    // position. From here on currentModeNumber and findData work with mode numbers instead of
    // rows.
    for (int i = 0; i < ui.comboBox->count() && i < m_allModes.size(); ++i)
        ui.comboBox->setItemData(i, m_allModes.at(i).number);
    // These steps need the mode numbers attached above: the first asks for the current mode, and
    // the second finds the Batch row by its number.
    updateCameraButtons();
    DetermineIsSingleBlueLight();
    updateThicknessMode();

    if (m_quarvel) {
        connect(m_quarvel, &Quarvel::itemSelected, this, &MarkSettingsWidget::onSelectionChanged);
        setLaserSourceNames(m_quarvel->getLaserSources());
    }

    // Starting visibility only. Later refreshes bring some of these back, such as the motor speed
    // row in setModeRows and the pulse row in SingleBlueLight.
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui.autoFocusLabel, ui.checkBox_MulMark, ui.label_13, ui.MotorSpeedSlider, ui.MotorSpeedLineEdit,
             ui.label_11, ui.pluseLineEdit, ui.pluseSlider, ui.MarkNumberSlider})
        widget->hide();

    // The panel and the layer window talk only through signals here: the panel names the layer to
    // show, and the window reports saved, renamed or changed layers back.
    connect(this, &MarkSettingsWidget::sendFileName, m_materialPar, &MaterialParWidget::updateLayerParam);
    connect(this, &MarkSettingsWidget::updateMarkParWidget, m_materialPar, &MaterialParWidget::showSelectedLaser);
    connect(m_materialPar, &MaterialParWidget::layersSaved, this, &MarkSettingsWidget::applyLayersToUsers);
    connect(m_materialPar, &MaterialParWidget::sendFileName, this, &MarkSettingsWidget::updateLayerList);
    connect(m_materialPar, &MaterialParWidget::sendNewLaserName, this, &MarkSettingsWidget::updateLayerName);
    connect(m_materialPar, &MaterialParWidget::needRefreshLayerList, this, &MarkSettingsWidget::refreshLayerComboBox);
    connect(m_materialPar, &MaterialParWidget::paramsSaved, this, &MarkSettingsWidget::SendParamsSaved);

    if (auto *table = pulseTable())
        connect(table, &PluseFrequencyMap::sendupdatePluse, this, &MarkSettingsWidget::updatePluseRange);

    if (m_settings)
        m_selectivedFlag = m_settings->value(QStringLiteral("System"), QStringLiteral("SelectivedFlag")).toBool();
    // Showing the stored switches must not write them back.
    for (const auto &[box, on] : {std::pair<QCheckBox *, bool>{ui.checkBox, m_selectivedFlag},
                                  {ui.outLineCheckBox, SystemSwitches::redOutline},
                                  {ui.checkBox_MulMark, SystemSwitches::continuousMarking}}) {
        // The form's slots were connected by name above, so an unblocked setChecked would run the
        // stateChanged slot and store the value just read.
        const QSignalBlocker blocker(box);
        box->setChecked(on);
    }
    connect(ui.thicklessLineEdit, &NumberField::valueCommitted, this, &MarkSettingsWidget::onThicknessCommitted);
    initRoad();
    // Comes after setLaserSourceNames, whose availability flags decide which light buttons may be
    // enabled.
    updateEditableState();
}

MarkSettingsWidget::~MarkSettingsWidget() = default;

// --- Lookups ------------------------------------------------------------------

bool MarkSettingsWidget::firstEntry(Entry &entry) const
{
    // Returns false and leaves entry untouched when there is no facade or no selection, so callers
    // can use it as their only guard before reaching for m_quarvel.
    if (!m_quarvel)
        return false;
    const QMap<QGraphicsItem *, s_itemPropety> selected = m_quarvel->selectedItems();
    if (selected.isEmpty())
        return false;
    // The map is sorted by item pointer, so "first" means the lowest address, not the object the
    // operator picked first. The record is a copy: changing it has no effect until it is handed
    // back to the facade.
    entry.item = selected.firstKey();
    entry.record = selected.first();
    return true;
}

bool MarkSettingsWidget::hasSelection() const
{
    return m_quarvel && !m_quarvel->selectedItems().isEmpty();
}

ObjListWidget *MarkSettingsWidget::objList() const
{
    return qobject_cast<ObjListWidget *>(ObjectRegistry::findObject(QStringLiteral("ObjListWidget")));
}

PluseFrequencyMap *MarkSettingsWidget::pulseTable() const
{
    // Looked up on each call rather than kept, so callers have to test the result for null.
    return qobject_cast<PluseFrequencyMap *>(ObjectRegistry::findObject(QStringLiteral("PluseFrequencyMap")));
}

bool MarkSettingsWidget::commandLinkUp() const
{
    return m_link && m_link->isTelnetConnected();
}

bool MarkSettingsWidget::dataLinkUp() const
{
    return m_link && m_link->isDeviceConnected();
}

void MarkSettingsWidget::sendCommand(const QString &command)
{
    // Drops the command without a word when there is no link object, and does not test the
    // connection itself. Callers that care ask commandLinkUp first. Commands must stay within
    // Latin-1, as other characters are lost in the conversion.
    if (m_link)
        m_link->sendTelnet(command.toLatin1());
}

void MarkSettingsWidget::storeSystemValue(const QString &key, const QVariant &value)
{
    if (!m_settings)
        return;
    m_settings->setValue(QStringLiteral("System"), key, value);
    m_settings->sync();
}

// --- Set-up -------------------------------------------------------------------

void MarkSettingsWidget::InitRollerLineEdit()
{
    qInfo() << "初始化滚轴直径" << SystemSwitches::diameter;
    ui.lineEdit->setValue(SystemSwitches::diameter);
    connect(ui.lineEdit, &NumberField::valueCommitted, this, &MarkSettingsWidget::onDiameterCommitted);
    // Hidden until setModeRows meets a mode that has a diameter.
    ui.lineEdit->hide();
    ui.label_12->hide();
}

// Reaches only the combo boxes and sliders that exist at the time of the call; controls created
// later keep their own look until it runs again.
void MarkSettingsWidget::applyScreenScale(const QSize &available)
{
    const PanelScaling scaling = PanelScaling::forScreen(available);
    // The layer window's combo boxes are descendants too.
    for (QComboBox *combo : findChildren<QComboBox *>()) {
        // The style's own menu-like rows ignore the list's item rules and
        // take the box's white background and the white selection text:
        // the current entry showed as an empty box (a one-mode list as an
        // empty one-line box). A plain item delegate draws the rows by the
        // list's rules.
        if (!qobject_cast<QStyledItemDelegate *>(combo->itemDelegate()))
            combo->setItemDelegate(new QStyledItemDelegate(combo));
        combo->view()->setStyleSheet(scaling.comboPopupStyle());
        combo->setFixedHeight(scaling.comboHeight);
    }
    const QList<QSlider *> sliders = findChildren<QSlider *>();
    for (QSlider *slider : sliders)
        slider->setStyleSheet(scaling.sliderStyle());
}

// --- Modes --------------------------------------------------------------------

int MarkSettingsWidget::currentModeNumber() const
{
    // Rows without a number attached fall back to their position, and an empty list, whose index
    // is -1, gives 0.
    const QVariant data = ui.comboBox->currentData();
    return data.isValid() ? data.toInt() : qMax(0, ui.comboBox->currentIndex());
}

void MarkSettingsWidget::setRotaryScene(int mode)
{
    if (!m_quarvel)
        return;
    // Modes without a diameter set the size to zero, so the extent of an earlier rotary mode does
    // not linger.
    if (!hasDiameter(mode)) {
        m_quarvel->setRotateSceneSize(0, 0);
        return;
    }
    const double diameter = mode == Grab ? SystemSwitches::diameter : SystemSwitches::Roller_diameter;
    qInfo() << "重新设置显示大小" << diameter;
    // The scene is as long as one turn of the work piece: a diameter of 50 gives 50 × π, about
    // 157.08. The second argument carries the turning direction read from the controller's
    // parameters.
    m_quarvel->setRotateSceneSize(diameter * M_PI, rotaryDirection(mode, CommonApi::GlobaDevParam));
}

void MarkSettingsWidget::setModeRows(int mode)
{
    const QVariantMap &params = CommonApi::GlobaDevParam;
    // One field serves two stored diameters: Grab shows SystemSwitches::diameter, the other rotary
    // modes Roller_diameter. onDiameterCommitted makes the same choice when storing.
    if (hasDiameter(mode))
        ui.lineEdit->setValue(mode == Grab ? SystemSwitches::diameter : SystemSwitches::Roller_diameter);
    ui.label_12->setVisible(hasDiameter(mode));
    ui.lineEdit->setVisible(hasDiameter(mode));
    ui.label_13->setVisible(hasMotorSpeed(mode));
    ui.MotorSpeedSlider->setVisible(hasMotorSpeed(mode));
    ui.MotorSpeedLineEdit->setVisible(hasMotorSpeed(mode));

    // This branch only shows controls. Hiding them for a clear bit is the work of
    // DetermineIsSingleBlueLight and updateCameraButtons, which updateWidget runs after the mode
    // has been set.
    if (mode == Plane) {
        if (bit(params, QStringLiteral("$FUN0"), 4)) {
            ui.EditModelBtn->show();
            ui.BulkPaddingBtn->show();
            ui.BulkPaddingLabel->show();
        }
        if (bit(params, QStringLiteral("$FUN0"), 3)) {
            ui.openCameraBtn->show();
            ui.closeCameraBtn->show();
            ui.CaputrueBtn->show();
        }
    } else if (mode == Batch) {
        if (bit(params, QStringLiteral("$FUN0"), 5)) {
            ui.EditModelBtn->show();
            ui.BulkPaddingLabel->show();
            ui.BulkPaddingBtn->hide();
        }
        ui.openCameraBtn->show();
        ui.closeCameraBtn->show();
        ui.CaputrueBtn->show();
    } else {
        for (QWidget *widget : std::initializer_list<QWidget *>{ui.EditModelBtn, ui.BulkPaddingBtn, ui.CaputrueBtn,
                                                                 ui.BulkPaddingLabel, ui.openCameraBtn,
                                                                 ui.closeCameraBtn})
            widget->hide();
    }
}

void MarkSettingsWidget::on_comboBox_currentIndexChanged(int index)
{
    // Qt reports -1 when a combo box loses its current row; it is treated as the first row.
    if (index < 0) {
        qInfo() << "标刻模式收到无效 index:" << index << "，强制置为 0";
        index = 0;
    }
    if (ui.comboBox->count() == 0)
        return;
    {
        // This slot is also called directly with a row, so the box has to be moved here. Without
        // the blocker that move would enter the slot a second time and send the mode twice.
        const QSignalBlocker blocker(ui.comboBox);
        ui.comboBox->setCurrentIndex(index);
    }
    // Read after the row is set, since the number comes from the box's current item and not from
    // index.
    const int mode = currentModeNumber();
    // Kept by name, which lets updateMarkMode find the mode again after the list has been rebuilt
    // with other rows.
    SystemSwitches::mode = nameOf(mode);
    setRotaryScene(mode);
    setModeRows(mode);
    // The mode is sent only over a live command link; the scene, the rows and the facade's
    // parameters follow the choice either way.
    if (commandLinkUp()) {
        const QString command = QStringLiteral("$DM=%1\n").arg(mode);
        qInfo() << "send cmd : " << command;
        sendCommand(command);
    }
    // The speed limits depend on the mode, so this has to follow the change of row.
    updateMotorSpeedRange();
    emit SendHideImgFrame();
    emit SendUpdateImgModeCb();
    if (m_quarvel) {
        s_genDataParam param;
        param.mode = mode;
        param.diam = SystemSwitches::diameter;
        param.cycle = ui.MarkNumberSlider->value();
        m_quarvel->setDataParam(param);
    }
}

void MarkSettingsWidget::updateMarkMode()
{
    {
        // Clearing and refilling move the current row, which would otherwise run the mode slot on
        // a half-built list and send modes nobody chose.
        const QSignalBlocker blocker(ui.comboBox);
        ui.comboBox->clear();
        for (const ModeEntry &entry : listedModes(m_allModes, CommonApi::GlobaDevParam))
            ui.comboBox->addItem(QCoreApplication::translate("MarkSettingsWidget", entry.name.toUtf8().constData()),
                                 entry.number);
    }
    // The remembered mode is kept by its untranslated name.
    const int remembered = ui.comboBox->findData(numberOf(SystemSwitches::mode));
    // Called by hand because the signals were blocked. A remembered mode that is no longer listed
    // gives -1 from findData and falls back to row 0.
    on_comboBox_currentIndexChanged(remembered >= 0 ? remembered : 0);
}

void MarkSettingsWidget::onDiameterCommitted(double typed)
{
    // The current mode decides which of the two diameters the typed value belongs to; in a mode
    // without one the entry is ignored.
    const int mode = currentModeNumber();
    if (!hasDiameter(mode))
        return;
    if (mode == Grab) {
        SystemSwitches::diameter = typed;
        qInfo() << "夹爪直径" << SystemSwitches::diameter;
        if (m_quarvel)
            m_quarvel->setDataParam({Grab, SystemSwitches::diameter, 1});
        storeSystemValue(QStringLiteral("diameter"), SystemSwitches::diameter);
        qInfo() << "夹爪摆向M401值：" << bit(CommonApi::GlobaDevParam, QStringLiteral("$M401"), 1)
                << "，对应方向：" << rotaryDirection(mode, CommonApi::GlobaDevParam);
    } else {
        SystemSwitches::Roller_diameter = typed;
        qInfo() << "滚轴直径" << SystemSwitches::Roller_diameter;
        storeSystemValue(QStringLiteral("Roller_diameter"), SystemSwitches::Roller_diameter);
        qInfo() << "滚轴摆向M301值：" << bit(CommonApi::GlobaDevParam, QStringLiteral("$M301"), 1)
                << "，对应方向：" << rotaryDirection(mode, CommonApi::GlobaDevParam);
    }
    // Has to come last, as it reads the diameter back from SystemSwitches: typing 60 makes the
    // scene 60 × π, about 188.5 long.
    setRotaryScene(mode);
}

void MarkSettingsWidget::updateMotorSpeedRange()
{
    qInfo() << "更新电机速度范围";
    const MotorSpeeds speeds = motorSpeeds(currentModeNumber(), CommonApi::GlobaDevParam);
    // Without valid speeds for this mode the old range and value stay as they are.
    if (!speeds.valid)
        return;
    // Changing the range can move the slider by itself; blocked, that move is not taken for an
    // operator's edit of the selected objects.
    const QSignalBlocker sliderBlocker(ui.MotorSpeedSlider);
    // The slider counts hundredths of the field's unit: a maximum of 2.5 gives a slider from 1 to
    // 250 and a field from 0 to 2.5. The range is set before the value so that the value is held
    // against the new limits.
    ui.MotorSpeedSlider->setRange(1, roundHalfAway(speeds.maximum * 100));
    ui.MotorSpeedLineEdit->setRange(0, ui.MotorSpeedSlider->maximum() / 100.0);
    Entry entry;
    // A selected object's own speed takes precedence over the speed the controller reports.
    const double shown = firstEntry(entry) ? entry.record.markParam.MSPEED : speeds.speed;
    ui.MotorSpeedLineEdit->setValue(shown);
    ui.MotorSpeedSlider->setValue(roundHalfAway(shown * 100));
}

void MarkSettingsWidget::onUpdateMotorRange()
{
    updateMotorSpeedRange();
}

// The field leads and the slider follows silently: 1.25 puts the slider at 125, and the blocker
// keeps that move from coming back as a second edit.
void MarkSettingsWidget::onMotorSpeedCommitted(double speed)
{
    {
        const QSignalBlocker blocker(ui.MotorSpeedSlider);
        ui.MotorSpeedSlider->setValue(roundHalfAway(speed * 100));
    }
    writeMotorSpeed(speed);
}

void MarkSettingsWidget::writeMotorSpeed(double speed)
{
    Entry entry;
    if (!firstEntry(entry))
        return;
    qInfo() << "最大的电机速度：" << ui.MotorSpeedSlider->maximum() / 100.0;
    // The whole first record goes to every selected shape, as the axis
    // takes one speed for the job.
    MARK_PARAM param = entry.record.markParam;
    param.MSPEED = speed;
    m_quarvel->setBaseParam(param);
    qInfo() << "设置电机速度MotorSpeed" << param.MSPEED;
}

// --- Device refresh -------------------------------------------------------------

void MarkSettingsWidget::updateWidget()
{
    qInfo() << "连接设备更新标刻设置窗口";
    updateThicknessMode();
    updateMarkMode();
    DetermineIsSingleBlueLight();
    SingleBlueLight();
    updateFrequencyRange();
    updateCameraButtons();
    updateControlDisplay();
}

void MarkSettingsWidget::updateLaserSource()
{
    updateWidget();
    if (m_quarvel)
        setLaserSourceNames(m_quarvel->getLaserSources());
    SingleBlueLight();
}

void MarkSettingsWidget::updateSourceLight(QList<int> list)
{
    SingleBlueLight();
    updateFrequencyRange();
    setLaserSourceNames(list);
    if (!hasSelection()) {
        ui.redLightBtn->setEnabled(false);
        ui.blueLightBtn->setEnabled(false);
    }
}

// Depends on the controller family alone; for a model that is neither of the two nothing changes.
void MarkSettingsWidget::updateControlDisplay()
{
    if (DeviceModel::isVkA()) {
        ui.ProgressLabel->hide();
        ui.progressBar->hide();
        ui.checkBox_MulMark->show();
        ui.thickNessLabel->hide();
        ui.InitThickBtn->hide();
        ui.thicklessLineEdit->hide();
    } else if (DeviceModel::isVkB()) {
        ui.ProgressLabel->show();
        ui.progressBar->show();
        ui.checkBox_MulMark->hide();
        ui.thickNessLabel->show();
        ui.InitThickBtn->show();
        ui.thicklessLineEdit->show();
        // This family runs with continuous marking off. The switch, the box and the stored value
        // are all set here, because the blocked box does not run its slot and an already clear box
        // would not signal at all.
        SystemSwitches::continuousMarking = false;
        const QSignalBlocker blocker(ui.checkBox_MulMark);
        ui.checkBox_MulMark->setChecked(false);
        storeSystemValue(QStringLiteral("continuousMarking"), false);
    }
}

// Despite the name it deals with no light source: bit 4 of $FUN0 governs the model and padding
// buttons, bit 5 the Batch mode.
void MarkSettingsWidget::DetermineIsSingleBlueLight()
{
    const QVariantMap &params = CommonApi::GlobaDevParam;
    if (!bit(params, QStringLiteral("$FUN0"), 4)) {
        ui.BulkPaddingLabel->hide();
        ui.EditModelBtn->hide();
        ui.BulkPaddingBtn->hide();
    }
    if (!bit(params, QStringLiteral("$FUN0"), 5)) {
        const int batch = ui.comboBox->findData(int(Batch));
        if (batch >= 0) {
            // Removing a row can change the current one; blocked, this does not start a mode
            // change or send a command.
            const QSignalBlocker blocker(ui.comboBox);
            ui.comboBox->removeItem(batch);
        }
    }
}

void MarkSettingsWidget::updateCameraButtons()
{
    const bool camera = bit(CommonApi::GlobaDevParam, QStringLiteral("$FUN0"), 3);
    for (QWidget *widget : std::initializer_list<QWidget *>{ui.openCameraBtn, ui.closeCameraBtn, ui.CaputrueBtn,
                                                             ui.checkBox_CancelBackgroundImage})
        widget->setVisible(camera);
    // The mode check must follow the bit check: the loop above may just have shown the camera
    // buttons, and modes other than Batch and Plane hide them again. The background image box
    // follows the bit alone.
    const int mode = currentModeNumber();
    if (mode != Batch && mode != Plane) {
        for (QWidget *widget : std::initializer_list<QWidget *>{ui.EditModelBtn, ui.BulkPaddingBtn, ui.CaputrueBtn,
                                                                 ui.BulkPaddingLabel, ui.openCameraBtn,
                                                                 ui.closeCameraBtn})
            widget->hide();
    }
}

// --- Z row ------------------------------------------------------------------------

void MarkSettingsWidget::updateThicknessMode()
{
    const QVariantMap &params = CommonApi::GlobaDevParam;
    ui.thicklessLineEdit->setPlaceholderText(QStringLiteral("       mm"));
    const QList<QWidget *> row = {ui.thickNessLabel, ui.InitThickBtn, ui.AutoFocusBtn,
                                  ui.thicklessLineEdit, ui.upBtn, ui.downBtn};
    // Bit 0 of $FUN1 stands for the whole row; when it is clear neither the texts nor
    // autoFocusEnabled are touched.
    if (!bit(params, QStringLiteral("$FUN1"), 0)) {
        for (QWidget *widget : row)
            widget->hide();
        return;
    }
    for (QWidget *widget : row)
        widget->show();
    // The same field has two meanings. With bit 0 of $M220 set or bit 1 of $FUN1 clear it holds a
    // thickness that is sent when committed; otherwise it holds a step for the up and down
    // buttons. autoFocusEnabled records which, and sendThickness acts on it.
    if (bit(params, QStringLiteral("$M220"), 0) || !bit(params, QStringLiteral("$FUN1"), 1)) {
        ui.autoFocusLabel->hide();
        ui.AutoFocusBtn->hide();
        ui.upBtn->hide();
        ui.downBtn->hide();
        ui.InitThickBtn->setVisible(!DeviceModel::isVkA());
        ui.thickNessLabel->setText(tr("厚度："));
        autoFocusEnabled = false;
        // Runs after the label is set, because the rule takes its caption from the label, and
        // before the value, so the value meets the new limits.
        updateThicknessRule();
        ui.thicklessLineEdit->setValue(doubleParam(params, QStringLiteral("$M206")));
    } else {
        ui.autoFocusLabel->hide();
        ui.InitThickBtn->hide();
        ui.AutoFocusBtn->show();
        ui.upBtn->show();
        ui.downBtn->show();
        ui.thickNessLabel->setText(tr("高度："));
        autoFocusEnabled = true;
        updateThicknessRule();
        // The step lives only in m_heightValue, so a refresh of the row restores what the operator
        // last entered; it starts at 10.
        ui.thicklessLineEdit->setValue(m_heightValue);
    }
}

void MarkSettingsWidget::updateThicknessRule()
{
    // A thickness the lift can reach, or a step no longer than its travel;
    // the command gate holds "$FS" and "$FS2" to the same.
    QString caption = ui.thickNessLabel->text();
    // Cuts the trailing colon, full-width or plain, and any blanks, so "厚度：" enters the rule as
    // "厚度".
    while (caption.endsWith(QChar(0xFF1A)) || caption.endsWith(QLatin1Char(':')) || caption.endsWith(QLatin1Char(' ')))
        caption.chop(1);
    const double travel = CommandTable::liftTravel(CommonApi::GlobaDevParam).mm;
    ui.thicklessLineEdit->setRule(NumberRule::closed(caption, QStringLiteral("mm"), 0, travel, 2));
}

void MarkSettingsWidget::updateAutoFocus()
{
    updateThicknessMode();
}

void MarkSettingsWidget::on_InitThickBtn_clicked()
{
    sendCommand(QStringLiteral("$FR\r\n"));
}

void MarkSettingsWidget::on_AutoFocusBtn_clicked()
{
    sendCommand(QStringLiteral("$FA\n"));
}

// Sends the field as a relative step, and only if the field passes its own check: a 5 goes out as
// a step of plus 5, and on_downBtn_clicked sends minus 5.
void MarkSettingsWidget::on_upBtn_clicked()
{
    if (ui.thicklessLineEdit->checkHeld())
        sendCommand(QStringLiteral("$FS2=%1\r\n").arg(NumberRule::plainNumber(ui.thicklessLineEdit->value())));
}

void MarkSettingsWidget::on_downBtn_clicked()
{
    // The field's rule starts at 0, so the direction cannot be typed; the sign is put on here.
    if (ui.thicklessLineEdit->checkHeld())
        sendCommand(QStringLiteral("$FS2=%1\r\n").arg(NumberRule::plainNumber(-ui.thicklessLineEdit->value())));
}

void MarkSettingsWidget::showThicknessText(double value)
{
    ui.thicklessLineEdit->setValue(value);
}

void MarkSettingsWidget::sendThickness(double value, bool storePosition)
{
    // With autofocus on, the committed value is only a step to remember; nothing moves until an up
    // or down button is pressed.
    if (autoFocusEnabled) {
        m_heightValue = value;
        return;
    }
    showThicknessText(value);
    sendCommand(QStringLiteral("$FS=%1\r\n").arg(NumberRule::plainNumber(value)));
    // Set only for a value that waited for the link. It also updates $M206, from which
    // updateThicknessMode fills the field, so the next refresh shows this thickness and not the
    // older one.
    if (storePosition) {
        // The parameters hold plain numbers, whatever the field shows.
        CommonApi::GlobaDevParam.insert(QStringLiteral("$M206"), NumberRule::plainNumber(value));
        if (m_quarvel)
            m_quarvel->setGlobaDevParam(CommonApi::GlobaDevParam);
        qInfo() << "当前位置：" << CommonApi::GlobaDevParam.value(QStringLiteral("$M206"));
    }
}

// Sends at once when the data link is up. Otherwise it asks for a reconnect and hands the value to
// a ThicknessRetry, which ends either in linkReturned, sending the value, or in gaveUp, telling
// the operator.
void MarkSettingsWidget::onThicknessCommitted(double value)
{
    qInfo() << "autoFocusEnabled自动对焦使能标志" << autoFocusEnabled;
    if (dataLinkUp()) {
        sendThickness(value, false);
        if (!autoFocusEnabled)
            qInfo() << "设置的厚度" << ui.thicklessLineEdit->text() << "当前厚度"
                    << CommonApi::GlobaDevParam.value(QStringLiteral("$M206"));
        return;
    }
    if (m_link)
        m_link->reconnectDevice();
    // A newer entry replaces one still waiting for the link.
    delete m_thicknessRetry;
    // Waits for the command link, as that is the one $FS travels on.
    m_thicknessRetry = new ThicknessRetry(value, [this] { return commandLinkUp(); }, this);
    connect(m_thicknessRetry, &ThicknessRetry::linkReturned, this, [this](double typed) {
        sendThickness(typed, true);
        // The retry is still emitting this signal, so it must outlive the call; deleteLater
        // removes it afterwards. The pointer is cleared at once, or the next entry would delete
        // the same object again.
        m_thicknessRetry->deleteLater();
        m_thicknessRetry = nullptr;
    });
    connect(m_thicknessRetry, &ThicknessRetry::gaveUp, this, [this](double typed) {
        m_thicknessRetry->deleteLater();
        // Cleared before the message box, so an entry made while the box is open finds no finished
        // retry to delete.
        m_thicknessRetry = nullptr;
        qWarning() << "厚度未发送，设备未连接" << typed;
        Prompt::message(this, QMessageBox::Warning, tr("提示"), tr("设备未连接，厚度未发送"), QMessageBox::Ok);
    });
    // Started only after both connections exist, so neither outcome can be missed.
    m_thicknessRetry->start();
}

// --- Light source and print switch ------------------------------------------------

void MarkSettingsWidget::setLaserSourceNames(const QList<int> &sources)
{
    bool red = false;
    bool blue = false;
    // Sources without a button text are skipped. If several sources belong to one button, the last
    // in the list names it; a button with no source keeps its old text and is disabled below.
    for (int source : sources) {
        const char *text = LightSourceRules::buttonText(source);
        if (!text)
            continue;
        const QString shown = QCoreApplication::translate("MarkSettingsWidget", text);
        if (LightSourceRules::buttonOf(source) == LightSourceRules::Button::Red) {
            ui.redLightBtn->setText(shown);
            red = true;
        } else {
            ui.blueLightBtn->setText(shown);
            blue = true;
        }
    }
    // Kept for updateEditableState, which has to cut the light buttons down again whenever the
    // selection changes.
    m_redSourceAvailable = red;
    m_blueSourceAvailable = blue;
    // Without a selection there is nothing a light button could change.
    const bool selected = hasSelection();
    ui.redLightBtn->setEnabled(red && selected);
    ui.blueLightBtn->setEnabled(blue && selected);
}

void MarkSettingsWidget::SingleBlueLight()
{
    // No facade counts as an empty list of sources. The blue button's checked state matters too,
    // so the button has to be switched before this runs.
    const QList<int> sources = m_quarvel ? m_quarvel->getLaserSources() : QList<int>();
    const LightSourceRules::Rows rows = LightSourceRules::rowsFor(sources, ui.blueLightBtn->isChecked());
    // An empty redVisible means the rules leave the red button as it is, whereas the blue button
    // is set in either case.
    if (rows.redVisible.has_value()) {
        ui.redLightBtn->setVisible(*rows.redVisible);
        if (!rows.blueVisible)
            qInfo() << "单蓝光隐藏控件，现在是单红光";
    } else {
        qInfo() << "单蓝光隐藏控件，现在是单蓝光";
    }
    ui.blueLightBtn->setVisible(rows.blueVisible);
    for (QWidget *widget : std::initializer_list<QWidget *>{ui.label_7, ui.frequencySlider, ui.frequencyLineEdit})
        widget->setVisible(rows.frequencyRow);
    for (QWidget *widget : std::initializer_list<QWidget *>{ui.label_11, ui.pluseSlider, ui.pluseLineEdit})
        widget->setVisible(rows.pulseRow);
}

// Without a selection nothing happens, not even the signal or the command. source goes into the
// objects' BLUE_LIGHT, 1 from the red button and 0 from the blue one, while displayValue is only
// for the controller's screen.
void MarkSettingsWidget::lightSourceClicked(int source, int displayValue)
{
    Entry entry;
    if (!firstEntry(entry))
        return;
    const int defaultLayer = LightSourceRules::defaultLayerFor(source);
    if (entry.isGroup()) {
        // Each leaf's own parameters are read, changed in one field and written back, so members
        // of a group keep their different powers and speeds.
        for (QGraphicsItem *leaf : m_quarvel->getGroupSingleItems(entry.item)) {
            MARK_PARAM param = m_quarvel->getBaseParam(leaf);
            param.BLUE_LIGHT = source;
            m_quarvel->setBaseParam(leaf, param);
            // Only objects on one of the default layers move to the new source's default layer; an
            // object the operator put on another layer stays there.
            if (LightSourceRules::isDefaultLayer(m_quarvel->getItemPropety(leaf).layer.toInt()))
                m_quarvel->setIndexLayer(leaf, defaultLayer);
        }
    } else {
        MARK_PARAM param = entry.record.markParam;
        param.BLUE_LIGHT = source;
        m_quarvel->setBaseParam(entry.item, param);
    }
    // For a group this moves the group's own entry as well. The test uses the record taken before
    // the edit, so it judges the layer the entry had when the button was clicked.
    if (LightSourceRules::isDefaultLayer(entry.record.layer.toInt()))
        m_quarvel->setIndexLayer(entry.item, defaultLayer);
    emit sendSourceLight(source);
    if (commandLinkUp()) {
        const QString command = QStringLiteral("$DL=%1\n").arg(displayValue);
        qInfo() << "更新屏幕上的光源显示send cmd : " << command;
        sendCommand(command);
    }
}

void MarkSettingsWidget::on_redLightBtn_clicked()
{
    lightSourceClicked(1, LightSourceRules::screenValue(LightSourceRules::Button::Red));
    qInfo() << "修改成红光" << ui.redLightBtn->text();
    const QList<int> sources = m_quarvel ? m_quarvel->getLaserSources() : QList<int>();
    qInfo() << "LightSource" << sources;
    // The exclusive button group has already unchecked blue when clicked arrives, so the rows are
    // chosen for the red source.
    SingleBlueLight();
    setLaserSourceNames(sources);
}

void MarkSettingsWidget::on_blueLightBtn_clicked()
{
    lightSourceClicked(0, LightSourceRules::screenValue(LightSourceRules::Button::Blue));
    qInfo() << "修改成蓝光" << ui.blueLightBtn->text();
    // Both the frequency and the pulse row go away for blue, whatever the list of sources holds.
    for (QWidget *widget : std::initializer_list<QWidget *>{ui.label_7, ui.frequencySlider, ui.frequencyLineEdit,
                                                             ui.label_11, ui.pluseSlider, ui.pluseLineEdit})
        widget->hide();
}

// Shows a source without choosing it: any value but 0 checks the red button, and no object's
// record is written here.
void MarkSettingsWidget::updateSourceDisplay(int source, QGraphicsItem *item)
{
    {
        const QSignalBlocker red(ui.redLightBtn);
        const QSignalBlocker blue(ui.blueLightBtn);
        (source != 0 ? ui.redLightBtn : ui.blueLightBtn)->setChecked(true);
    }
    refreshUIForItem(item);
}

void MarkSettingsWidget::setPrintOnSelection(bool on)
{
    Entry entry;
    if (!firstEntry(entry))
        return;
    // A group's switch is written to each of its leaves, not to the group item itself.
    if (entry.isGroup()) {
        for (QGraphicsItem *leaf : m_quarvel->getGroupSingleItems(entry.item))
            m_quarvel->setPrint(leaf, on);
    } else {
        m_quarvel->setPrint(entry.item, on);
    }
}

// --- Option boxes -------------------------------------------------------------------

void MarkSettingsWidget::on_outLineCheckBox_stateChanged(int state)
{
    // A partly checked box counts as off, here and in the slots below.
    SystemSwitches::redOutline = state == Qt::Checked;
    storeSystemValue(QStringLiteral("redOutline"), SystemSwitches::redOutline);
}

void MarkSettingsWidget::on_checkBox_MulMark_stateChanged(int state)
{
    SystemSwitches::continuousMarking = state == Qt::Checked;
    qInfo() << "continuousMarking:" << SystemSwitches::continuousMarking;
    storeSystemValue(QStringLiteral("continuousMarking"), SystemSwitches::continuousMarking);
}

void MarkSettingsWidget::on_checkBox_stateChanged(int state)
{
    m_selectivedFlag = state == Qt::Checked;
    storeSystemValue(QStringLiteral("SelectivedFlag"), m_selectivedFlag);
}

void MarkSettingsWidget::on_checkBox_CancelBackgroundImage_stateChanged(int state)
{
    if (state != Qt::Checked) {
        emit SendCloseBackgroudImg(false);
        return;
    }
    // The background is whitened before the signal goes out, so receivers of
    // SendCloseBackgroudImg(true) find it done.
    whitenBackground();
    emit SendCloseBackgroudImg(true);
}

// --- Enabled state ------------------------------------------------------------------

void MarkSettingsWidget::setEditorsEnabled(bool enabled)
{
    // MarkNumberSlider is left out on purpose of this list's users: updateEditableState and
    // refreshUseLayersState set it themselves.
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui.pluseLineEdit, ui.pluseSlider, ui.frequencySlider, ui.frequencyLineEdit, m_powerSlider, m_powerEdit,
             ui.SpeedSlider, ui.SpeedEdit, ui.MarkNumberLineEdit, ui.MotorSpeedSlider, ui.MotorSpeedLineEdit})
        widget->setEnabled(enabled);
}

// Widens first and narrows after: the selection enables the controls, then the layer box, the
// available sources and an empty canvas take some away again. Moving the later checks up would let
// the first loop undo them.
void MarkSettingsWidget::updateEditableState()
{
    const bool selected = hasSelection();
    for (QWidget *widget : std::initializer_list<QWidget *>{ui.comboBox_2, ui.redLightBtn, ui.blueLightBtn,
                                                             ui.YesWorkRBtn, ui.NoWorkRBtn, ui.checkBox_isUseLayers})
        widget->setEnabled(selected);
    // An object that uses its layer takes its values from there, so its editors are locked.
    const bool editors = selected && !ui.checkBox_isUseLayers->isChecked();
    setEditorsEnabled(editors);
    if (editors)
        ui.EditModelBtn->setEnabled(true);
    ui.MarkNumberSlider->setEnabled(false);
    if (!m_redSourceAvailable)
        ui.redLightBtn->setEnabled(false);
    if (!m_blueSourceAvailable)
        ui.blueLightBtn->setEnabled(false);
    if (m_quarvel && m_quarvel->allGraphicsItems().isEmpty())
        ui.EditModelBtn->setEnabled(false);
}

// Goes by the layer box alone, while updateEditableState also weighs the selection.
void MarkSettingsWidget::refreshUseLayersState()
{
    const bool useLayers = ui.checkBox_isUseLayers->isChecked();
    ui.checkBox_isUseLayers->setText(useLayers ? tr("使用") : tr("不使用"));
    setEditorsEnabled(!useLayers);
    ui.MarkNumberSlider->setEnabled(!useLayers);
}

// --- Selection and projects -----------------------------------------------------------

void MarkSettingsWidget::onSelectionChanged()
{
    Entry entry;
    // With nothing selected the editors keep showing the last values and only their enabled state
    // changes.
    if (firstEntry(entry)) {
        showObjMarkParam();
        updateFrequencyRange();
        updateEditableState();
        if (entry.record.id == ColorImageShapeId)
            qInfo() << "打印对象的索引号：" << m_quarvel->getCIMGParam(entry.item).size();
        return;
    }
    updateEditableState();
}

void MarkSettingsWidget::onOpenProject()
{
    if (!m_quarvel)
        return;
    // Taken before the mode slot runs, because that slot writes new data parameters into the
    // facade.
    const s_genDataParam param = m_quarvel->getDataParam();
    // The project's work piece: the rotary scene must match what it holds.
    if (param.diam > 0 && std::isfinite(param.diam))
        SystemSwitches::diameter = param.diam;
    // A mode the connected controller does not list falls back to row 0. The slot is called
    // directly, so the scene and the parameters are renewed even if the row stays the same.
    const int index = ui.comboBox->findData(param.mode);
    on_comboBox_currentIndexChanged(index >= 0 ? index : 0);
    ui.lineEdit->setValue(param.diam);
}

void MarkSettingsWidget::onNewWidget()
{
    InitControlState();
    InitWorkParam();
    // Called directly for the same reason: a box already on row 0 would send no signal, and the
    // new project would keep the old scene settings.
    on_comboBox_currentIndexChanged(0);
    ui.progressBar->setValue(0);
    if (m_quarvel)
        setLaserSourceNames(m_quarvel->getLaserSources());
}
