/*
 * Lets the operator assign functions to the controller's inputs and outputs, invert inputs and set
 * lamps and blink interval for each machine state. The controls are found by object names that
 * carry their port or row number, and the change slots read that number back out of the sender's
 * name to build the parameter code. updateShow fills the page from the device parameters, or from
 * the settings file without a link, while m_filling keeps the slots from sending. It then records
 * the shown state in m_confirmed, which OK renews and Cancel sends back where it differs.
 */
#include "PortWidget.h"

#include "Device/ComNetwork.h"
#include "Device/DeviceState.h"
#include "DeviceInfo/DevicePageStyle.h"
#include "DeviceInfo/DeviceParamFields.h"
#include "DeviceInfo/DeviceParamRanges.h"
#include "DeviceInfo/IoPortFunctions.h"
#include "GeneralWidget/Prompt.h"
#include "ObjectRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>

namespace {

// Joined once at static initialisation, not at each opening. The "#OKBtn" and "#CancleBtn"
// selectors match the object names set in buildForm.
const QString portPageStyle = QStringLiteral(
    "QWidget{background:#ffffff;}"
    "QPushButton#OKBtn,QPushButton#CancleBtn{border:none;border-radius:5px;color:#ffffff;background:#158cc5;"
    "min-width:101px;min-height:30px;}"
    "QPushButton#OKBtn:hover,QPushButton#CancleBtn:hover{background:#02b5ec;}"
    "QPushButton#OKBtn:pressed,QPushButton#CancleBtn:pressed{background:#106c96;}"
    "QLineEdit{border:1px solid #c8c8c8;border-radius:3px;padding-left:10px;min-height:24px;}")
    + DevicePageStyle::comboBoxes() + DevicePageStyle::checkBoxes();

// Pads to two digits: 3 gives "03", 10 gives "10". Parameter codes, the names of the lamp and
// interval controls and the lamp keys in the file all use this form, so it cannot change for one
// of them alone.
QString two(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Null when the registered object is missing or of another type; updateShow treats that like a
// controller that is not connected.
ComNetwork *link()
{
    return qobject_cast<ComNetwork *>(ObjectRegistry::findObject(QStringLiteral("ComNetwork")));
}

// The item whose data is value; 0, the first ("无"), when there is none.
int itemOf(const QComboBox *combo, int value, bool *found = nullptr)
{
    // findData gives -1 for an absent value. found lets the caller tell that case from a real
    // match on the first item, since both return 0.
    const int index = combo->findData(value);
    if (found)
        *found = index >= 0;
    return index >= 0 ? index : 0;
}

} // namespace

PortWidget::PortWidget(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    // Binds the OK and Cancel slots only, whose names follow the "on_name_signal" pattern. The
    // slots named "onComboBox..." and the like do not fit it and are connected by hand.
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("端口"));

    // The lights tab stays hidden until updateShow meets a connected controller of a model that
    // has it shown.
    m_tabs->setTabVisible(1, false);
    // The lists must be filled before updateShow, which selects items by their data and would find
    // none in an empty box.
    initFunctionLists();
    for (int n = 0; n < InputCount; ++n)
        connect(invertBox(n), &QCheckBox::stateChanged, this, &PortWidget::onInvertCheckBoxStateChanged);
    connectSILControls();

    // The controller answers with its port parameters; they come back
    // through the connection panel and updateShow.
    DeviceParamFields::sendLine(QByteArrayLiteral("$$H\n"));
    // Shows the parameters already held without waiting for the answer, so the page is filled and
    // m_confirmed is set before the first click.
    updateShow();
}

QString PortWidget::configFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/MarkConfig/IOConfigurationSetting.ini");
}

void PortWidget::buildForm()
{
    setObjectName(QStringLiteral("PortWidget"));
    resize(566, 607);
    setStyleSheet(portPageStyle);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    // The order of the two tabs matters: the constructor and updateShow address the lights tab as
    // index 1.
    m_tabs->addTab(buildPortsTab(), tr("IO信号"));
    m_tabs->addTab(buildLightsTab(), tr("状态灯"));
    m_tabs->setCurrentIndex(0);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_tabs, 1, 0, 1, 3);
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 3, 0, 1, 3);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 0);
    auto *ok = new QPushButton(tr("确定"));
    ok->setObjectName(QStringLiteral("OKBtn"));
    auto *cancel = new QPushButton(tr("取消"));
    cancel->setObjectName(QStringLiteral("CancleBtn"));
    grid->addWidget(ok, 4, 1);
    grid->addWidget(cancel, 4, 2);
}

// Builds one row for each port. The port number goes into the object names, which are the only
// link between a control and its port.
QWidget *PortWidget::buildPortsTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("tab"));
    auto *tabLayout = new QHBoxLayout(tab);
    tabLayout->setContentsMargins(3, 3, 3, 3);
    auto *stack = new QStackedWidget;
    stack->setObjectName(QStringLiteral("stackedWidget"));
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page_2"));
    stack->addWidget(page);
    stack->setCurrentWidget(page);
    tabLayout->addWidget(stack);
    auto *columns = new QHBoxLayout(page);
    columns->setContentsMargins(0, 0, 0, 0);

    auto *inputs = new QGroupBox(tr("输入信号"));
    inputs->setObjectName(QStringLiteral("groupBox_9"));
    auto *inGrid = new QGridLayout(inputs);
    for (int n = 0; n < InputCount; ++n) {
        inGrid->addWidget(new QLabel(QStringLiteral("IN-%1").arg(n)), n, 0);
        inGrid->addItem(new QSpacerItem(4, 10, QSizePolicy::Fixed, QSizePolicy::Minimum), n, 1);
        auto *invert = new QCheckBox(tr("反相"));
        // The number is the last character of the name, and the change slots read just that one
        // digit. This holds for ports 0 to 9; a name ending in "10" would be taken for port 0.
        invert->setObjectName(QStringLiteral("checkBox_Invert_%1").arg(n));
        inGrid->addWidget(invert, n, 2);
        auto *combo = new QComboBox;
        combo->setObjectName(QStringLiteral("comboBox_IN%1").arg(n));
        inGrid->addWidget(combo, n, 3);
    }
    inGrid->setColumnStretch(0, 1);
    inGrid->setColumnStretch(1, 2);
    inGrid->setColumnStretch(2, 2);
    inGrid->setColumnStretch(3, 6);
    // The empty row below the last port takes up the spare height, so the port rows stay together
    // at the top.
    inGrid->setRowStretch(InputCount, 1);

    auto *outputs = new QGroupBox(tr("输出信号"));
    outputs->setObjectName(QStringLiteral("groupBox_10"));
    auto *outGrid = new QGridLayout(outputs);
    for (int n = 0; n < OutputCount; ++n) {
        outGrid->addWidget(new QLabel(QStringLiteral("OUT-%1").arg(n)), n, 0);
        auto *combo = new QComboBox;
        combo->setObjectName(QStringLiteral("comboBox_OUT%1").arg(n));
        outGrid->addWidget(combo, n, 1, 1, 2);
    }
    outGrid->setColumnStretch(0, 1);
    outGrid->setColumnStretch(2, 1);
    outGrid->setRowStretch(OutputCount, 1);

    columns->addWidget(inputs, 1);
    columns->addWidget(outputs, 1);
    return tab;
}

// Builds one row for each machine state, with three lamps and an interval. The texts are
// translated here at each build, since the static table holds only the source strings.
QWidget *PortWidget::buildLightsTab()
{
    // The position in this table is the number in the "SIL" code: the sixth entry, index 5,
    // belongs to "SIL05". Reordering the texts would put them beside the wrong patterns.
    static const char *const states[LightRows] = {
        QT_TR_NOOP("初始化"), QT_TR_NOOP("空闲"), QT_TR_NOOP("数据解析"), QT_TR_NOOP("就绪"),
        QT_TR_NOOP("走边框"), QT_TR_NOOP("加工"), QT_TR_NOOP("完成"),     QT_TR_NOOP("暂停"),
        QT_TR_NOOP("休眠"),   QT_TR_NOOP("升级"), QT_TR_NOOP("故障"),
    };
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("tab_2"));
    auto *grid = new QGridLayout(tab);
    grid->addWidget(new QLabel(tr("灯光")), 0, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel(tr("闪烁间隔（ms）")), 0, 4);
    for (int row = 0; row < LightRows; ++row) {
        // Grid row 0 holds the headings, so state 0 sits in grid row 1. The object names keep the
        // state's own number.
        grid->addWidget(new QLabel(tr(states[row])), row + 1, 0);
        for (int led = 1; led <= 3; ++led) {
            auto *box = new QCheckBox(QStringLiteral("LED%1").arg(led));
            box->setObjectName(QStringLiteral("checkBox_LED%1_SIL%2").arg(led).arg(two(row)));
            grid->addWidget(box, row + 1, led);
        }
        auto *interval = new QLineEdit(QStringLiteral("0"));
        interval->setObjectName(QStringLiteral("lineEdit_Interval_SIL%1").arg(two(row)));
        grid->addWidget(interval, row + 1, 4);
    }
    const int stretches[] = {2, 3, 3, 3, 4};
    for (int column = 0; column < 5; ++column)
        grid->setColumnStretch(column, stretches[column]);
    grid->setRowStretch(LightRows + 1, 1);
    return tab;
}

// Searches by name at each call, and gives null for a number outside the built range; callers keep
// n below InputCount.
QComboBox *PortWidget::inputCombo(int n) const
{
    return findChild<QComboBox *>(QStringLiteral("comboBox_IN%1").arg(n));
}

QComboBox *PortWidget::outputCombo(int n) const
{
    return findChild<QComboBox *>(QStringLiteral("comboBox_OUT%1").arg(n));
}

QCheckBox *PortWidget::invertBox(int n) const
{
    return findChild<QCheckBox *>(QStringLiteral("checkBox_Invert_%1").arg(n));
}

// led counts from 1 to 3 and row from 0, as in the names given by buildLightsTab.
QCheckBox *PortWidget::lamp(int led, int row) const
{
    return findChild<QCheckBox *>(QStringLiteral("checkBox_LED%1_SIL%2").arg(led).arg(two(row)));
}

QLineEdit *PortWidget::intervalField(int row) const
{
    return findChild<QLineEdit *>(QStringLiteral("lineEdit_Interval_SIL%1").arg(two(row)));
}

// Sets up the code tables and fills the boxes, with the function's value as item data. Later code
// goes by that data and not by the position, since the list depends on the model.
void PortWidget::initFunctionLists()
{
    // These tables translate a list value into the controller's number, at present the same
    // number. A function with a value above 13, or above 5 for outputs, needs an entry here:
    // without one the lookup yields 0 when sending and no match when showing.
    for (int value = 0; value <= 13; ++value)
        inputFunctionCodes.insert(value, value);
    for (int value = 0; value <= 5; ++value)
        outputFunctionCodes.insert(value, value);
    // The lists follow the model known at opening; they are not rebuilt.
    const bool vkB = DeviceModel::isVkB();
    const auto fill = [this](QComboBox *combo, const QList<IoPortFunctions::Function> &functions) {
        combo->clear();
        for (const IoPortFunctions::Function &function : functions)
            combo->addItem(function.text, function.value);
        // Connected after the items are in: the first item added to an empty box moves its index
        // from -1 to 0, and with m_filling still false that would go out as a choice.
        connect(combo, &QComboBox::currentIndexChanged, this, &PortWidget::onComboBoxCurrentIndexChanged,
                Qt::UniqueConnection);
    };
    for (int n = 0; n < InputCount; ++n)
        fill(inputCombo(n), IoPortFunctions::inputFunctions(vkB));
    for (int n = 0; n < OutputCount; ++n)
        fill(outputCombo(n), IoPortFunctions::outputFunctions(vkB));
}

void PortWidget::connectSILControls()
{
    // Nothing typed is filtered: the interval is read when the field is
    // finished, and a text it refuses is named on screen.
    for (int row = 0; row < LightRows; ++row) {
        for (int led = 1; led <= 3; ++led)
            connect(lamp(led, row), &QCheckBox::stateChanged, this, &PortWidget::onSILControlChanged);
        QLineEdit *interval = intervalField(row);
        // One command when the operator is done with the field, not one per
        // keystroke: "500" must not blink at 5 and 50 ms on the way.
        connect(interval, &QLineEdit::editingFinished, this, &PortWidget::onSILControlChanged);
        DeviceParamFields::prepareNumberField(interval);
        // Gives the field a sent text from the start, its initial "0", for sendSILValue and
        // controlParams to read.
        DeviceParamFields::markSent(interval);
    }
}

// Has to follow each fill and come before controlParams, which takes the interval from the sent
// text and not from the field.
void PortWidget::markIntervalsSent()
{
    for (int row = 0; row < LightRows; ++row)
        DeviceParamFields::markSent(intervalField(row));
}

void PortWidget::updateShow()
{
    ComNetwork *network = link();
    // Setting an index or a check mark calls the change slots at once. With this flag up they
    // return early; without it each value just read would be sent straight back.
    m_filling = true;
    if (network && network->isDeviceConnected()) {
        updateUIFromDeviceParams();
        // The file is brought up to date at each fill from the controller, so that a later opening
        // without a link shows these values.
        savePortConfig();
        saveSILConfig();
        if (DeviceModel::isVkA()) {
            m_tabs->setTabVisible(1, false);
            // Leaves the lights tab in case it was the current one. Without a link the tab keeps
            // the visibility it had.
            m_tabs->setCurrentIndex(0);
        } else {
            m_tabs->setTabVisible(1, true);
        }
    } else {
        // Local settings are only shown: pushing them would overwrite what
        // the controller holds with an old copy.
        loadPortConfig();
        loadSILConfig();
    }
    m_filling = false;
    markIntervalsSent();
    // The new starting point for Cancel. It comes last because controlParams needs both the filled
    // controls and the sent intervals. Each refresh moves this point to the values then shown.
    m_confirmed = controlParams();
}

// Serves all the port boxes and tells them apart by the sender's name. Choosing the item with
// value 5 in "comboBox_IN3" sends "IPF03" with 5; "comboBox_OUT3" would give "OPF03".
void PortWidget::onComboBoxCurrentIndexChanged(int index)
{
    Q_UNUSED(index)
    auto *combo = qobject_cast<QComboBox *>(sender());
    if (!combo || m_filling)
        return;
    const QString name = combo->objectName();
    const QChar last = name.isEmpty() ? QChar() : name.back();
    // A name without a final digit would give 0; the names from buildPortsTab all end in one. The
    // comparisons with InputCount and OutputCount below keep out digits that have no port, such as
    // 8 and 9 for outputs.
    const int n = last.isDigit() ? last.digitValue() : 0;
    const int value = combo->currentData().toInt();
    if (name.startsWith(QLatin1String("comboBox_IN"))) {
        if (n < InputCount)
            sendPortCmd(QStringLiteral("IPF%1").arg(two(n)), inputFunctionCodes.value(value));
    } else if (name.startsWith(QLatin1String("comboBox_OUT"))) {
        if (n < OutputCount)
            sendPortCmd(QStringLiteral("OPF%1").arg(two(n)), outputFunctionCodes.value(value));
    }
}

// Sends 1 for inverted and 0 for normal: ticking "checkBox_Invert_4" gives "IPI04" with 1.
void PortWidget::onInvertCheckBoxStateChanged(int state)
{
    auto *box = qobject_cast<QCheckBox *>(sender());
    if (!box || m_filling || !box->objectName().startsWith(QLatin1String("checkBox_Invert_")))
        return;
    const QChar last = box->objectName().back();
    if (!last.isDigit())
        return;
    sendPortCmd(QStringLiteral("IPI%1").arg(two(last.digitValue())), state == Qt::Checked ? 1 : 0);
}

// Shared by the lamps and the interval fields. The digits after "_SIL" name the row:
// "checkBox_LED2_SIL07" gives 7. Which lamp it was does not matter, since the row is sent as a
// whole.
void PortWidget::onSILControlChanged()
{
    if (m_filling || !sender())
        return;
    const QString name = sender()->objectName();
    const int at = name.lastIndexOf(QLatin1String("_SIL"));
    if (at < 0)
        return;
    bool ok = false;
    // Skips the four characters of "_SIL". toInt reads base 10 here, so the leading zero of "08"
    // does no harm.
    const int row = name.mid(at + 4).toInt(&ok);
    if (!ok || row < 0 || row >= LightRows)
        return;
    // A typed interval has to be checked before it may go out; a lamp can be sent directly.
    if (auto *interval = qobject_cast<QLineEdit *>(sender()))
        commitInterval(row, interval);
    else
        sendSILValue(row);
}

void PortWidget::commitInterval(int row, QLineEdit *interval)
{
    // editingFinished can come on Enter and again when the focus leaves, and OK calls this for
    // each row. A field with nothing new is left alone here, so a value goes out once.
    if (!DeviceParamFields::isUnsent(interval))
        return;
    const QString text = interval->text();
    // Whole milliseconds in the word's 16 bits, read in the program's
    // language; empty or not a number is refused, not taken for 0.
    const QString name = QStringLiteral("%1 %2").arg(DeviceParamFields::labelOf(interval), tr("闪烁间隔（ms）"));
    const NumberRule rule = NumberRule::closed(name, QString(), 0, 65535, 0);
    const NumberRule::Reading reading = rule.read(text);
    if (!reading.accepted()) {
        qWarning() << "SIL" << row << "闪烁间隔未发送:" << text;
        // Put back before the prompt opens. The prompt takes the focus, and should that raise
        // editingFinished again, the refused text is already gone and is not reported twice.
        interval->setText(DeviceParamFields::sentText(interval));
        interval->setModified(false);
        Prompt::message(this, QMessageBox::Warning, DeviceParamFields::tr("提示"),
                        DeviceParamFields::tr("%1，未发送").arg(rule.refusal(reading)), QMessageBox::Ok);
        return;
    }
    const std::optional<quint32> ms = quint32(reading.value);
    // With the link down the field keeps the typed text, unsent.
    if (!sendSILValue(row, *ms))
        return;
    // Written back from the number that went out, so that the field and the file show it in one
    // spelling. markSent comes after this, to record the final text.
    interval->setText(QString::number(*ms));
    DeviceParamFields::markSent(interval);
}

// Takes the code without its "$", as sendSetting expects here. The log shows the command as built,
// for example "$IPF03=5".
void PortWidget::sendPortCmd(const QString &code, int value)
{
    DeviceParamFields::sendSetting(code, QString::number(value));
    qDebug().noquote() << QStringLiteral("cmd：$%1=%2").arg(code).arg(value);
}

// Lamps and interval travel in one word, so a change to any of them sends the whole row. Lamp
// states are read from the boxes at this moment, the interval from the argument or the last sent
// text.
bool PortWidget::sendSILValue(int row, std::optional<quint32> interval)
{
    QCheckBox *led1 = lamp(1, row);
    QCheckBox *led2 = lamp(2, row);
    QCheckBox *led3 = lamp(3, row);
    QLineEdit *field = intervalField(row);
    if (!led1 || !led2 || !led3 || !field) {
        qWarning() << "SIL" << row << "控件缺失，跳过发送";
        return false;
    }
    // A lamp change goes out with the interval the controller has, not
    // with one still being typed.
    const std::optional<quint32> ms =
        interval ? interval : IoPortFunctions::signalLightInterval(DeviceParamFields::sentText(field));
    // A sent text that does not yield an interval, for instance one taken over from the file,
    // stops the row instead of going out as some other number.
    if (!ms) {
        qWarning() << "SIL" << row << "闪烁间隔超出范围，未发送:" << DeviceParamFields::sentText(field);
        return false;
    }
    const quint32 value = IoPortFunctions::packSignalLight({led1->isChecked(), led2->isChecked(), led3->isChecked(), *ms});
    // The word is handed over as decimal text and again as uint, the type that controlParams gives
    // to the "$SIL" entries.
    return DeviceParamFields::sendSetting(QStringLiteral("SIL%1").arg(two(row)), QString::number(value),
                                          QVariant(uint(value)));
}

void PortWidget::updateUIFromDeviceParams()
{
    qDebug() << "开始从板卡参数同步UI...";
    // The map holds other parameters too; showParams picks out its own keys and ignores the rest.
    showParams(CommonApi::GlobaDevParam);
    qDebug() << "板卡参数同步UI完成。";
}

// Turns the page back into parameter entries, the reverse of showParams. Port entries are strings
// and "$SIL" entries uint, so Cancel compares them as text.
QVariantMap PortWidget::controlParams() const
{
    QVariantMap params;
    for (int n = 0; n < InputCount; ++n) {
        params.insert(QStringLiteral("$IPF%1").arg(two(n)),
                      QString::number(inputFunctionCodes.value(inputCombo(n)->currentData().toInt())));
        params.insert(QStringLiteral("$IPI%1").arg(two(n)), QString::number(invertBox(n)->isChecked() ? 1 : 0));
    }
    for (int n = 0; n < OutputCount; ++n) {
        params.insert(QStringLiteral("$OPF%1").arg(two(n)),
                      QString::number(outputFunctionCodes.value(outputCombo(n)->currentData().toInt())));
    }
    for (int row = 0; row < LightRows; ++row) {
        const std::optional<quint32> ms =
            IoPortFunctions::signalLightInterval(DeviceParamFields::sentText(intervalField(row)));
        // A row without a readable interval is left out. If it is missing from m_confirmed, Cancel
        // passes over it.
        if (!ms)
            continue;
        params.insert(QStringLiteral("$SIL%1").arg(two(row)),
                      uint(IoPortFunctions::packSignalLight(
                          {lamp(1, row)->isChecked(), lamp(2, row)->isChecked(), lamp(3, row)->isChecked(), *ms})));
    }
    return params;
}

// The caller has to set m_filling first, as updateShow and Cancel do, because the setters used
// here trigger the change slots.
void PortWidget::showParams(const QVariantMap &params)
{
    for (int n = 0; n < InputCount; ++n) {
        const QString functionKey = QStringLiteral("$IPF%1").arg(two(n));
        if (params.contains(functionKey)) {
            const int controllerValue = params.value(functionKey).toInt();
            // Looks the table up backwards, from the controller's number to the list value; -1
            // marks a number that the table does not have.
            const int listValue = inputFunctionCodes.key(controllerValue, -1);
            bool found = false;
            // Both kinds of miss select the first item. Only a number that is in the table but not
            // in this model's list sets off the warning below.
            inputCombo(n)->setCurrentIndex(listValue < 0 ? 0 : itemOf(inputCombo(n), listValue, &found));
            if (listValue >= 0 && !found)
                qWarning() << functionKey << "Content:" << controllerValue << "在当前列表中未找到对应功能，设为无";
        }
        const QString invertKey = QStringLiteral("$IPI%1").arg(two(n));
        // Just the value 1 ticks the box; any other number shows the input as not inverted.
        if (params.contains(invertKey))
            invertBox(n)->setChecked(params.value(invertKey).toInt() == 1);
    }
    for (int n = 0; n < OutputCount; ++n) {
        const QString functionKey = QStringLiteral("$OPF%1").arg(two(n));
        if (params.contains(functionKey)) {
            const int listValue = outputFunctionCodes.key(params.value(functionKey).toInt(), -1);
            outputCombo(n)->setCurrentIndex(listValue < 0 ? 0 : itemOf(outputCombo(n), listValue));
        }
    }
    for (int row = 0; row < LightRows; ++row) {
        const QString key = QStringLiteral("$SIL%1").arg(two(row));
        if (!params.contains(key))
            continue;
        const IoPortFunctions::SignalLight light = IoPortFunctions::unpackSignalLight(params.value(key).toUInt());
        lamp(1, row)->setChecked(light.led1);
        lamp(2, row)->setChecked(light.led2);
        lamp(3, row)->setChecked(light.led3);
        // setText does not raise editingFinished, and it replaces whatever was being typed. The
        // caller marks the new text as sent afterwards.
        intervalField(row)->setText(QString::number(light.interval));
    }
}

// Goes by the stored function value and not by the stored position, as the same function may sit
// elsewhere in another model's list. A missing entry reads as -1, and itemOf falls back to the
// first item when nothing matches.
void PortWidget::loadPortConfig()
{
    QSettings file(configFilePath(), QSettings::IniFormat);
    for (int n = 0; n < InputCount; ++n) {
        inputCombo(n)->setCurrentIndex(itemOf(inputCombo(n), file.value(QStringLiteral("Input/Enum%1").arg(n), -1).toInt()));
        invertBox(n)->setChecked(file.value(QStringLiteral("Input/Invert%1").arg(n), false).toBool());
    }
    for (int n = 0; n < OutputCount; ++n)
        outputCombo(n)->setCurrentIndex(itemOf(outputCombo(n), file.value(QStringLiteral("Output/Enum%1").arg(n), -1).toInt()));
}

// Missing entries give lamps off and interval "0". The interval is put in as stored, unchecked; if
// it cannot be read, controlParams leaves that row out.
void PortWidget::loadSILConfig()
{
    QSettings file(configFilePath(), QSettings::IniFormat);
    for (int row = 0; row < LightRows; ++row) {
        for (int led = 1; led <= 3; ++led)
            lamp(led, row)->setChecked(file.value(QStringLiteral("SIL/LED%1_%2").arg(led).arg(two(row)), false).toBool());
        intervalField(row)->setText(file.value(QStringLiteral("SIL/Interval_%1").arg(two(row)), QStringLiteral("0")).toString());
    }
}

FileWriter::Result PortWidget::savePortConfig()
{
    return FileWriter::writeSettings(
        configFilePath(),
        [this](QSettings &file) {
            // Both position and function value are written, but loadPortConfig reads only the
            // value, "Input/Enum".
            for (int n = 0; n < InputCount; ++n) {
                file.setValue(QStringLiteral("Input/Index%1").arg(n), inputCombo(n)->currentIndex());
                file.setValue(QStringLiteral("Input/Enum%1").arg(n), inputCombo(n)->currentData().toInt());
                file.setValue(QStringLiteral("Input/Invert%1").arg(n), invertBox(n)->isChecked());
            }
            for (int n = 0; n < OutputCount; ++n) {
                file.setValue(QStringLiteral("Output/Index%1").arg(n), outputCombo(n)->currentIndex());
                file.setValue(QStringLiteral("Output/Enum%1").arg(n), outputCombo(n)->currentData().toInt());
            }
        },
        true);
}

// Writes to the same file as savePortConfig, under its own "SIL" group. It stores the text shown
// in the field, which is why OK commits the intervals before saving.
FileWriter::Result PortWidget::saveSILConfig()
{
    return FileWriter::writeSettings(
        configFilePath(),
        [this](QSettings &file) {
            for (int row = 0; row < LightRows; ++row) {
                for (int led = 1; led <= 3; ++led)
                    file.setValue(QStringLiteral("SIL/LED%1_%2").arg(led).arg(two(row)), lamp(led, row)->isChecked());
                file.setValue(QStringLiteral("SIL/Interval_%1").arg(two(row)), intervalField(row)->text());
            }
        },
        true);
}

void PortWidget::on_OKBtn_clicked()
{
    // An interval still being typed goes out first, so that the file keeps
    // what the controller has.
    for (int row = 0; row < LightRows; ++row)
        commitInterval(row, intervalField(row));
    // The page stays open when its file could not take the settings: the
    // controller has them, the next start would not.
    FileWriter::Result written = savePortConfig();
    // The lamp settings are tried only after the ports were written, so the message names the
    // first failure. m_confirmed is still the old one then, and Cancel can undo the changes after
    // a failed save.
    if (written)
        written = saveSILConfig();
    if (!written) {
        Prompt::message(this, QMessageBox::Warning, tr("保存失败"), written.message(), QMessageBox::Ok);
        return;
    }
    // From here on Cancel goes back to these values, not to those of the earlier fill.
    m_confirmed = controlParams();
    close();
}

void PortWidget::on_CancleBtn_clicked()
{
    // Every change went to the controller when it was made; Cancel gives
    // it back the values it held when the page opened, and the page shows
    // them again for its next opening.
    const QVariantMap now = controlParams();
    // Sends only what differs. With "$IPF03" confirmed as "5" and now at "2", "IPF03" goes out
    // with 5. An interval typed but not sent does not count as a change, because controlParams
    // reads the sent text.
    for (auto it = m_confirmed.cbegin(); it != m_confirmed.cend(); ++it) {
        if (now.value(it.key()).toString() == it.value().toString())
            continue;
        // Drops the leading "$": the map keys carry it, the codes for sendSetting do not.
        const QString code = it.key().mid(1);
        if (code.startsWith(QLatin1String("SIL")))
            DeviceParamFields::sendSetting(code, it.value().toString(), QVariant(it.value().toUInt()));
        else
            DeviceParamFields::sendSetting(code, it.value().toString());
    }
    // The old values have just been sent; with the flag up, showing them does not send them a
    // second time.
    m_filling = true;
    showParams(m_confirmed);
    m_filling = false;
    markIntervalsSent();
    close();
}
