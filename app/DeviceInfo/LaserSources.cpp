/*
 * Builds the laser source dialog with one tab per light and ties its widgets to device parameters
 * by object name. Radio buttons and check boxes are looked up in two tables that give the
 * parameter code and bit each one stands for; text fields carry their code in their name. Clicks
 * arrive through slots connected by name and end in chooseSource or commitFlag, which change bits
 * in words that several widgets share. DeviceParamFields does the reading and sending, so the
 * dialog keeps no copy of the values. The form has to exist before anything is looked up, filled
 * or connected.
 */
#include "LaserSources.h"

#include "Device/ConfigSettings.h"
#include "Device/DeviceState.h"
#include "Device/PluseFrequencyMap.h"
#include "Device/RegisteredComponents.h"
#include "DeviceInfo/DeviceParamFields.h"
#include "DeviceInfo/DevicePageStyle.h"
#include "ObjectRegistry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The flag check boxes and the bit each one owns.
struct FlagBit
{
    // Object name of the check box. It has to match the name given in the tab builders and the one
    // its slot passes to commitFlag, as nothing checks the spelling at compile time.
    const char *box;
    // The parameter whose value holds the bit. Several boxes may share one code, so a change must
    // leave the other bits of that value alone.
    const char *code;
    // Position counted from 0: bit 9 is the mask 0x200.
    int bit;
};

// Used in both directions: the constructor shows each box from its row, and commitFlag finds the
// row again when the box is clicked. A new flag box needs a row here as well as a slot.
const FlagBit flagBits[] = {
    {"cbUVPWM", "UVP0", 0},          {"cbUVGATE", "UVP0", 1},       {"cbUV8PWM", "UVP0", 8},
    {"cbUV9GATE", "UVP0", 9},        {"cbCO2Pre", "BLP0", 0},       {"cbRedRL1", "FIP0", 0},
    {"cbRedRL2", "FIP0", 1},         {"cbLaserStateEnable", "LSI00", 0}, {"cbLaserStateS1", "LSI00", 1},
    {"cbLaserStateS2", "LSI00", 2},
};

// The speed fields are the only ones with a range.

const QString pageStyle = QStringLiteral(
    "QWidget{background:#ffffff;font-size:13px;}"
    "QTabBar::tab{min-width:160px;min-height:30px;}"
    "QTabBar::tab:selected{color:#ffffff;background:#148cc4;}"
    "QLineEdit{border:1px solid #c8c8c8;border-radius:3px;min-height:24px;padding-left:6px;}")
    + DevicePageStyle::checkBoxes() + DevicePageStyle::pushButtons();

} // namespace

// Each row holds the button's object name, the parameter code, the bit it sets and the mask of its
// whole group; a bit of -1 means that the group is left empty. LATY serves two lights: 0x7 covers
// bits 0 to 2 for the first and 0xf00 bits 8 to 11 for the second, so a choice for one leaves the
// other's bits as they are.
const QList<LaserSources::SourceChoice> &LaserSources::sourceChoices()
{
    // Table order: where several bits of a group are set, the later button wins.
    static const QList<SourceChoice> choices{
        {"source0Fiber", "LATY", 0, 0x7},   {"source0MOPA", "LATY", 1, 0x7},  {"source0UV", "LATY", 2, 0x7},
        {"source0Null", "LATY", -1, 0x7},   {"source1Blue", "LATY", 8, 0xf00}, {"source1CO2", "LATY", 9, 0xf00},
        {"source1Ext", "LATY", 10, 0xf00},  {"source1UV", "LATY", 11, 0xf00}, {"source1Null", "LATY", -1, 0xf00},
        {"source2Red", "FRTY", 0, 0x7},     {"source2Blue", "FRTY", 1, 0x7},  {"source2UV", "FRTY", 2, 0x7},
        {"source2Null", "FRTY", -1, 0x7},
    };
    return choices;
}

LaserSources::LaserSources(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    // Matches the on_<object name>_<signal> slots against the children that exist now, so it must
    // come after buildForm; widgets added later would stay unconnected.
    QMetaObject::connectSlotsByName(this);
    // Makes this a window of its own even when a parent is given.
    setWindowFlags(Qt::Dialog);

    DeviceParamFields::sendLine(QByteArrayLiteral("$$H\n"));

    // Filled from a copy, so reading leaves the map as it is. A speed
    // beyond its range is refused when the field is finished, never cut to
    // it as it is typed.
    m_fields = new DeviceParamFields(this, QStringLiteral("LaserSources "));
    const QList<QLineEdit *> edits = m_fields->fillAndWire(CommonApi::GlobaDevParam);
    m_fields->enableFocusResend();

    // Connected after the slots by name. Qt calls slots in the order of connection, so
    // chooseSource has run by the time the lambda reads LATY for the pulse button. The signal is
    // clicked, which setChecked does not emit, so showing the types from code does not announce a
    // change.
    for (QRadioButton *radio : findChildren<QRadioButton *>()) {
        connect(radio, &QRadioButton::clicked, this, [this] {
            applyPulseButtonRule();
            emit sendUpdateSourceLight();
        });
    }
    for (QLineEdit *edit : edits)
        DeviceParamFields::prepareNumberField(edit);
    applyPulseButtonRule();
    showSourceTypes();
    for (const FlagBit &flag : flagBits)
        DeviceParamFields::showBit(findChild<QCheckBox *>(QLatin1String(flag.box)), QLatin1String(flag.code), flag.bit);

    DeviceParamFields::sendLogin();

    // These fields are built and wired like the rest and then hidden. That has to happen before
    // the size is worked out below, since hidden widgets take no room in the layout.
    for (const char *code : {"L102", "L103", "L104", "L100", "L202", "L200"})
        hideField(QLatin1String(code));
    // The button keeps its row in sourceChoices, so a LATY with bit 10 set still checks it,
    // although it cannot be seen or clicked.
    findChild<QRadioButton *>(QStringLiteral("source1Ext"))->hide();

    QWidget *current = m_tabs->currentWidget();
    // Brings the layout up to date after the hiding, so that the size hint no longer counts the
    // hidden rows. The window is fitted to the first tab, which is the current one here, plus the
    // height of the tab bar.
    current->layout()->activate();
    resize(qMax(minimumWidth(), current->sizeHint().width()),
           current->sizeHint().height() + m_tabs->tabBar()->sizeHint().height());
}

void LaserSources::buildForm()
{
    setObjectName(QStringLiteral("LaserSources"));
    setWindowTitle(tr("激光器"));
    setMinimumWidth(620);
    setStyleSheet(pageStyle);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    m_tabs->addTab(buildSource0Tab(), tr("激光光源0"));
    m_tabs->addTab(buildSource1Tab(), tr("激光光源1"));
    m_tabs->addTab(buildGuideTab(), tr("指引光"));
    m_tabs->setCurrentIndex(0);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_tabs);
}

QGroupBox *LaserSources::radioGroup(const QString &objectName, const QList<QPair<QString, QString>> &buttons)
{
    // Radio buttons with the same parent exclude one another, so each light gets a box of its own
    // and choosing a type for one light does not uncheck another's.
    auto *group = new QGroupBox(tr("光源"));
    group->setObjectName(objectName);
    auto *row = new QHBoxLayout(group);
    for (const auto &button : buttons) {
        auto *radio = new QRadioButton(button.second, group);
        // This name is the link to the sourceChoices row and to the on_..._clicked slot; a name
        // missing from either leaves the button without effect on the parameter.
        radio->setObjectName(button.first);
        row->addWidget(radio);
    }
    row->addStretch(1);
    return group;
}

void LaserSources::addField(QGridLayout *grid, const QString &code, const QString &label)
{
    // One past the last row, so the field lands below whatever the grid already holds. It is read
    // once, because adding the caption makes the grid grow and the edit has to stay in the same
    // row.
    const int row = grid->rowCount();
    auto *caption = new QLabel(label);
    // hideField finds the pair again through the prefixes "label_" and "line_" before the code.
    caption->setObjectName(QStringLiteral("label_") + code);
    auto *edit = new QLineEdit;
    edit->setObjectName(QStringLiteral("line_") + code);
    grid->addWidget(caption, row, 0);
    grid->addWidget(edit, row, 1);
}

void LaserSources::addTimingFields(QGridLayout *grid, int source)
{
    // Lx00..Lx10 without Lx07, alike for the three lights but the first.
    const QString first = source == 2 ? tr("指引速度(mm/s)") : tr("喷码速度(mm/s)");
    const QString labels[] = {first,           tr("跳转速度(mm/s)"), tr("功率(%)"),       tr("频率(kHz)"),
                              tr("脉宽(ns)"),   tr("跳转延时(μs)"),   tr("打点延时(μs)"), tr("拐点延时(μs)"),
                              tr("开光延时(μs)"), tr("关光延时(μs)")};
    // Runs parallel to the labels: entry i is the number for caption i. As 7 is left out, the
    // eighth caption belongs to 8. Both arrays need ten entries to match the loop below.
    const int numbers[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10};
    // The light counts from 0 but the code from 1, and the number is padded to two digits: source
    // 1 with i = 7 gives "L208", source 0 with i = 0 gives "L100".
    for (int i = 0; i < 10; ++i)
        addField(grid, QStringLiteral("L%1%2").arg(source + 1).arg(numbers[i], 2, 10, QLatin1Char('0')), labels[i]);
}

// The object name is what connects the box to its slot and to its row in flagBits, so it has to be
// set before the constructor connects and looks up by name.
QCheckBox *LaserSources::checkBox(const QString &objectName, const QString &text)
{
    auto *box = new QCheckBox(text);
    box->setObjectName(objectName);
    return box;
}

namespace {
// The name must match an on_..._clicked slot, which is the button's only connection made in this
// class.
QPushButton *pushButton(const QString &objectName, const QString &text)
{
    auto *button = new QPushButton(text);
    button->setObjectName(objectName);
    return button;
}

QGroupBox *groupBox(const QString &objectName, const QString &title)
{
    auto *group = new QGroupBox(title);
    group->setObjectName(objectName);
    return group;
}
} // namespace

QWidget *LaserSources::buildSource0Tab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("tab"));
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(radioGroup(QStringLiteral("groupBox"),
                                 {{QStringLiteral("source0Fiber"), tr("Fiber")},
                                  {QStringLiteral("source0MOPA"), QStringLiteral("MOPA")},
                                  {QStringLiteral("source0UV"), QStringLiteral("UV")},
                                  {QStringLiteral("source0Null"), tr("Null")}}));
    QGroupBox *params = groupBox(QStringLiteral("groupBox_4"), tr("激光参数默认"));
    auto *grid = new QGridLayout(params);
    grid->setColumnStretch(1, 1);
    // Creates L100 to L110 without L107; the constructor later hides four of them.
    addTimingFields(grid, 0);
    grid->addWidget(pushButton(QStringLiteral("rPowerMapBtn"), tr("功率映射")), grid->rowCount(), 1, Qt::AlignRight);
    layout->addWidget(params);

    QGroupBox *uv = groupBox(QStringLiteral("groupBox_7"), tr("UV参数"));
    auto *uvRow = new QHBoxLayout(uv);
    uvRow->addWidget(checkBox(QStringLiteral("cbUVPWM"), tr("PWM反相")));
    uvRow->addWidget(checkBox(QStringLiteral("cbUVGATE"), tr("GATE反相")));
    uvRow->addStretch(1);
    layout->addWidget(uv);

    auto *pair = new QHBoxLayout;
    QGroupBox *mopa = groupBox(QStringLiteral("groupBox_8"), tr("MOPA参数"));
    auto *mopaGrid = new QGridLayout(mopa);
    mopaGrid->setColumnStretch(1, 1);
    // Added through addField, so these two carry the "line_" prefix and their code like the timing
    // fields.
    addField(mopaGrid, QStringLiteral("FLP0"), tr("功率锁存延时时间(μs)"));
    addField(mopaGrid, QStringLiteral("FLP1"), tr("Mo延时时间(ms)"));
    QPushButton *pulseButton = pushButton(QStringLiteral("PluseFrequencyBtn"), tr("脉宽频率参数表"));
    // Hidden while source 0 is no MOPA laser; it then gives up its space.
    QSizePolicy policy = pulseButton->sizePolicy();
    policy.setRetainSizeWhenHidden(false);
    pulseButton->setSizePolicy(policy);
    mopaGrid->addWidget(pulseButton, mopaGrid->rowCount(), 1, Qt::AlignRight);
    QGroupBox *state = groupBox(QStringLiteral("groupBox_9"), tr("激光器状态输入"));
    auto *stateColumn = new QVBoxLayout(state);
    stateColumn->addWidget(checkBox(QStringLiteral("cbLaserStateEnable"), tr("使能")));
    stateColumn->addWidget(checkBox(QStringLiteral("cbLaserStateS1"), tr("S1反相")));
    stateColumn->addWidget(checkBox(QStringLiteral("cbLaserStateS2"), tr("S2反相")));
    stateColumn->addStretch(1);
    // The stretch factors share the row's spare width two to one in favour of the MOPA box.
    pair->addWidget(mopa, 2);
    pair->addWidget(state, 1);
    layout->addLayout(pair);
    layout->addStretch(1);
    return tab;
}

QWidget *LaserSources::buildSource1Tab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("tab_2"));
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(radioGroup(QStringLiteral("groupBox_2"),
                                 {{QStringLiteral("source1Blue"), tr("Blue")},
                                  {QStringLiteral("source1CO2"), QStringLiteral("CO₂")},
                                  {QStringLiteral("source1Ext"), tr("外部光源")},
                                  {QStringLiteral("source1UV"), QStringLiteral("UV")},
                                  {QStringLiteral("source1Null"), tr("Null")}}));
    QGroupBox *params = groupBox(QStringLiteral("groupBox_5"), tr("激光参数默认"));
    auto *grid = new QGridLayout(params);
    grid->setColumnStretch(1, 1);
    addTimingFields(grid, 1);
    // Spans both columns as a row of its own. The fields after it ask the grid for its row count
    // again and so follow below it.
    grid->addWidget(checkBox(QStringLiteral("cbCO2Pre"), tr("预电离")), grid->rowCount(), 0, 1, 2);
    addField(grid, QStringLiteral("BLP1"), tr("预电离频率"));
    addField(grid, QStringLiteral("BLP2"), tr("预电离功率"));
    grid->addWidget(pushButton(QStringLiteral("bPowerMapBtn"), tr("功率映射")), grid->rowCount(), 1, Qt::AlignRight);
    layout->addWidget(params);

    QGroupBox *uv = groupBox(QStringLiteral("groupBox_10"), tr("UV参数"));
    auto *uvRow = new QHBoxLayout(uv);
    uvRow->addWidget(checkBox(QStringLiteral("cbUV8PWM"), tr("PWM反相")));
    uvRow->addWidget(checkBox(QStringLiteral("cbUV9GATE"), tr("GATE反相")));
    uvRow->addStretch(1);
    layout->addWidget(uv);
    layout->addStretch(1);
    return tab;
}

QWidget *LaserSources::buildGuideTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("tab_3"));
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(radioGroup(QStringLiteral("groupBox_3"),
                                 {{QStringLiteral("source2Red"), tr("Red")},
                                  {QStringLiteral("source2Blue"), tr("Blue")},
                                  {QStringLiteral("source2UV"), QStringLiteral("UV")},
                                  {QStringLiteral("source2Null"), tr("Null")}}));
    QGroupBox *params = groupBox(QStringLiteral("groupBox_6"), tr("激光参数默认"));
    auto *grid = new QGridLayout(params);
    grid->setColumnStretch(1, 1);
    addTimingFields(grid, 2);
    // Read once as the base for three rows. Adding the caption raises the row count, so asking
    // again for each box while keeping the + 1 and + 2 would leave gaps.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(tr("红光控制输出")), row, 0, 1, 2);
    grid->addWidget(checkBox(QStringLiteral("cbRedRL1"), tr("指引红光(RL1)常出光")), row + 1, 0, 1, 2);
    grid->addWidget(checkBox(QStringLiteral("cbRedRL2"), tr("对焦红光(RL2)常出光")), row + 2, 0, 1, 2);
    layout->addWidget(params);
    layout->addStretch(1);
    return tab;
}

// Hides a field together with its caption, so that no lone label remains. The code must be one
// that addField has created, because both lookups are used at once.
void LaserSources::hideField(const QString &code)
{
    findChild<QLineEdit *>(QStringLiteral("line_") + code)->hide();
    findChild<QLabel *>(QStringLiteral("label_") + code)->hide();
}

// Replaces the type bits of one light in the parameter word and sends the whole word. The other
// light's bits come along unchanged from the value currently held, which is why the word is read
// afresh on each click.
void LaserSources::chooseSource(const char *button, bool checked)
{
    const auto &choices = sourceChoices();
    // The names are compared by content with qstrcmp, as equal literals need not share an address.
    const auto choice = std::find_if(choices.begin(), choices.end(),
                                     [button](const SourceChoice &c) { return qstrcmp(c.button, button) == 0; });
    // A name without a row, or a click that leaves the button unchecked, changes nothing.
    if (choice == choices.end() || !checked)
        return;
    const QString code = QLatin1String(choice->code);
    // Clears the group before the new bit is set, so at most one type per light remains. With LATY
    // at 0x201, choosing source0MOPA gives 0x200 after the mask and 0x202 with bit 1 set, sent as
    // the decimal text "514".
    qint64 value = DeviceParamFields::intParam(code) & ~qint64(choice->group);
    // The "Null" rows have bit -1: they stop at the cleared group, and a shift by a negative count
    // would be undefined.
    if (choice->bit >= 0)
        value |= qint64(1) << choice->bit;
    if (!DeviceParamFields::sendSetting(code, QString::number(value))) {
        // Not sent: the buttons go back to what the controller holds.
        showSourceTypes();
        return;
    }
    // Reached only when sendSetting has reported success; the refused case returns above.
    DeviceParamFields::sendLine(QByteArrayLiteral("?\n"));
}

// Sets the buttons from the parameters in two passes, first the types whose bit is set, then
// "Null" for groups without one. Each bit in the group masks has a button, so every group ends
// with one checked. It also undoes a refused click, because checking the held type unchecks the
// clicked one.
void LaserSources::showSourceTypes()
{
    const auto &choices = sourceChoices();
    for (const SourceChoice &choice : choices) {
        if (choice.bit < 0)
            continue;
        auto *radio = findChild<QRadioButton *>(QLatin1String(choice.button));
        if (DeviceParamFields::bitSet(QLatin1String(choice.code), choice.bit)) {
            // Keeps this button from emitting toggled while it is set from code; the exclusion
            // within the group works all the same. With LATY at 0x3, source0Fiber is checked first
            // and then gives way to source0MOPA.
            const QSignalBlocker blocker(radio);
            radio->setChecked(true);
        }
    }
    // "Null" when none of its group's types is on.
    for (const SourceChoice &choice : choices) {
        if (choice.bit >= 0)
            continue;
        auto *none = findChild<QRadioButton *>(QLatin1String(choice.button));
        const qint64 value = DeviceParamFields::intParam(QLatin1String(choice.code));
        const QSignalBlocker blocker(none);
        // Tests the whole group, not one bit: LATY at 0x200 checks source0Null, since 0x200 & 0x7
        // is 0, but leaves source1Null alone, since 0x200 & 0xf00 is not.
        if (!(value & choice.group))
            none->setChecked(true);
    }
}

// Bit 1 of LATY is the source0MOPA row of sourceChoices. The rule reads the parameter and not the
// radio button, so after a refused change the button still follows the value held. It runs once at
// construction and again after each click on a source button.
void LaserSources::applyPulseButtonRule()
{
    findChild<QPushButton *>(QStringLiteral("PluseFrequencyBtn"))->setVisible(DeviceParamFields::bitSet(QStringLiteral("LATY"), 1));
}

void LaserSources::closeEvent(QCloseEvent *event)
{
    // The cast yields null when no such object is registered or it has another type. The tab index
    // is then not stored, and the dialog closes as usual.
    if (auto *settings = qobject_cast<ConfigSettings *>(ObjectRegistry::findObject(QStringLiteral("ConfigSettings")))) {
        settings->setValue(QStringLiteral("System"), QStringLiteral("LaserSource_tabIndex"), m_tabs->currentIndex());
        settings->sync();
    }
    QWidget::closeEvent(event);
}

// These slots only pass on their own button's name. The name occurs in the tab builder, in the
// slot and in the sourceChoices row, and all three must change together, since the links are made
// at run time.
void LaserSources::on_source0Fiber_clicked(bool checked) { chooseSource("source0Fiber", checked); }
void LaserSources::on_source0MOPA_clicked(bool checked) { chooseSource("source0MOPA", checked); }
void LaserSources::on_source0UV_clicked(bool checked) { chooseSource("source0UV", checked); }
void LaserSources::on_source0Null_clicked(bool checked) { chooseSource("source0Null", checked); }
void LaserSources::on_source1Blue_clicked(bool checked) { chooseSource("source1Blue", checked); }
void LaserSources::on_source1CO2_clicked(bool checked) { chooseSource("source1CO2", checked); }
void LaserSources::on_source1Ext_clicked(bool checked) { chooseSource("source1Ext", checked); }
void LaserSources::on_source1UV_clicked(bool checked) { chooseSource("source1UV", checked); }
void LaserSources::on_source1Null_clicked(bool checked) { chooseSource("source1Null", checked); }
void LaserSources::on_source2Red_clicked(bool checked) { chooseSource("source2Red", checked); }
void LaserSources::on_source2Blue_clicked(bool checked) { chooseSource("source2Blue", checked); }
void LaserSources::on_source2UV_clicked(bool checked) { chooseSource("source2UV", checked); }
void LaserSources::on_source2Null_clicked(bool checked) { chooseSource("source2Null", checked); }

namespace {
// Finds the row by the box's name and hands its code and bit to commitBit along with the new
// state. For "cbUV9GATE" that is UVP0, bit 9. A name without a row does nothing.
void commitFlag(QObject *page, const char *box, bool checked)
{
    for (const FlagBit &flag : flagBits) {
        if (qstrcmp(flag.box, box) == 0) {
            DeviceParamFields::commitBit(page->findChild<QCheckBox *>(QLatin1String(box)), QLatin1String(flag.code),
                                         flag.bit, checked);
            return;
        }
    }
}
} // namespace

// Like the source slots, these are found by name, and the literal passed on must equal both the
// box's object name and its row in flagBits.
void LaserSources::on_cbUVPWM_clicked(bool checked) { commitFlag(this, "cbUVPWM", checked); }
void LaserSources::on_cbUVGATE_clicked(bool checked) { commitFlag(this, "cbUVGATE", checked); }
void LaserSources::on_cbUV8PWM_clicked(bool checked) { commitFlag(this, "cbUV8PWM", checked); }
void LaserSources::on_cbUV9GATE_clicked(bool checked) { commitFlag(this, "cbUV9GATE", checked); }
void LaserSources::on_cbCO2Pre_clicked(bool checked) { commitFlag(this, "cbCO2Pre", checked); }
void LaserSources::on_cbRedRL1_clicked(bool checked) { commitFlag(this, "cbRedRL1", checked); }
void LaserSources::on_cbRedRL2_clicked(bool checked) { commitFlag(this, "cbRedRL2", checked); }
void LaserSources::on_cbLaserStateEnable_clicked(bool checked) { commitFlag(this, "cbLaserStateEnable", checked); }
void LaserSources::on_cbLaserStateS1_clicked(bool checked) { commitFlag(this, "cbLaserStateS1", checked); }
void LaserSources::on_cbLaserStateS2_clicked(bool checked) { commitFlag(this, "cbLaserStateS2", checked); }

void LaserSources::on_rPowerMapBtn_clicked()
{
    // The argument tells the two mapping buttons apart: 0 from the first light's tab, 1 from the
    // second's. Component and method are given as strings, so renaming either is not caught by the
    // compiler.
    RegisteredComponents::invoke("PowerMapping", "showDialog", Q_ARG(int, 0));
}

void LaserSources::on_bPowerMapBtn_clicked()
{
    RegisteredComponents::invoke("PowerMapping", "showDialog", Q_ARG(int, 1));
}

void LaserSources::on_PluseFrequencyBtn_clicked()
{
    auto *table = qobject_cast<PluseFrequencyMap *>(ObjectRegistry::findObject(QStringLiteral("PluseFrequencyMap")));
    // Without a registered table of this type the click has no effect.
    if (!table)
        return;
    // Called on each click and before show, so the table's data is set up again each time it is
    // opened from here.
    table->InitTableViewData();
    table->show();
}
