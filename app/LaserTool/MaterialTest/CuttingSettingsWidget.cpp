/*
 * Runs the modal dialog that edits laser settings for three targets: material, text and edge.
 * buildForm makes a like page for each from kNames, initControls fills the lists and starting
 * values, and applyPreset or the key-set loaders replace them later. The source and pulse width of
 * a page decide which rows show and which frequencies are allowed, so whatever changes them goes
 * on to updateSourceShow or updateFrequencyRules. The getters return what the fields hold without
 * checking it; that is left to valuesAccepted and the OK button.
 */
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"

#include "CommonPropertyBar/JobChecks.h"
#include "GeneralWidget/CuttingLayerWidget/FormStyling.h"
#include "GeneralWidget/MaterialDepot/MaterialEntryRules.h"
#include "NumberField.h"
#include "GeneralWidget/Prompt.h"
#include "ObjectRegistry.h"
#include "TopCommonWindows/FillWidget.h"
#include "facade/Quarvel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>

#include <cmath>

namespace {

// Object names of one target's controls; the key sets and the callers find
// the controls by these names.
struct PageNames
{
    // Filled by position from kNames, so the order here and in its rows must agree.
    const char *page, *source, *frequencyLabel, *frequency, *speed, *power, *pulseLabel, *pulse, *mode,
        *group, *modeStack, *linePage, *fillPage, *linePasses, *incisionOffset, *offsetLabel, *enableFill,
        *outline, *fillType, *spacing, *angle, *indentation, *fillMode, *fillPasses;
};

// Rows stand in target order. connectSlotsByName pairs names with slots, so comboBox_type belongs
// to on_comboBox_type_currentIndexChanged; rename one without the other and that slot no longer
// runs. Keep odd spellings such as FillTyoeComboBox too, since callers look controls up by them.
const PageNames kNames[3] = {
    {"page_3", "comboBox_MaterialSource", "label_40", "doubleSpinBox_frequence", "doubleSpinBox_speed",
     "doubleSpinBox_power", "label_41", "doubleSpinBox_pulse", "comboBox_type", "groupBox_Material",
     "stackedWidget", "page", "page_2", "spinBox_linePassTimes", "doubleSpinBox_IncisionOffset", "label_6",
     "EnableFillCheckBox", "OutLineCheckBox", "FillTyoeComboBox", "FillSpaceLineEdit", "FillAngleLineEdit",
     "IndentationLineEdit", "FillModeComboBox", "spinBox_fillTimes"},
    {"page_4", "comboBox_WordSource", "label_42", "doubleSpinBox_wordFrequence", "doubleSpinBox_wordSpeed",
     "doubleSpinBox_wordPower", "label_43", "doubleSpinBox_wordPulse", "comboBox_wordType", "groupBox_2",
     "stackedWidget_word", "page_5", "page_6", "spinBox_wordLinePassTimes", "doubleSpinBox_wordIncisionOffset",
     "label_17", "EnableFillCheckBox_word", "OutLineCheckBox_word", "wordFillTyoeComboBox",
     "wordFillSpaceLineEdit", "WordFillAngleLineEdit", "wordIndentationLineEdit", "wordFillModeComboBox",
     "spinBox_wordFillTimes"},
    {"page_7", "comboBox_EdgeSource", "label_44", "doubleSpinBox_edgeFrequence", "doubleSpinBox_EdgeSpeed",
     "doubleSpinBox_EdgePower", "label_45", "doubleSpinBox_edgePulse", "comboBox_EdgeType", "groupBox_3",
     "stackedWidget_Edge", "page_8", "page_9", "spinBox_EdgeLinePassTimes", "doubleSpinBox_EdgeIncisionOffset",
     "label_28", "EnableFillCheckBox_Edge", "OutLineCheckBox_3", "FillTyoeComboBox_3", "FillSpaceLineEdit_3",
     "EdgeFillAngleLineEdit", "IndentationLineEdit_3", "FillModeComboBox_3", "spinBox_fillTimes_3"},
};

// Source ids in the two passes of the source list: the infrared kinds
// first, then the others.
const int kFirstPassIds[] = {1, 2, 4};
const int kSecondPassIds[] = {0, 3, 5, 7};

template<typename T>
T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The limits come from MaterialEntryRules under the same key names that saveToVariantMap writes,
// so no range is repeated in this dialog.
NumberRule cuttingRule(const char *key)
{
    return MaterialEntryRules::keyRule(QLatin1String(key));
}

QString editorStyleSheet()
{
    // The # selectors repeat the three mode stack names from kNames; a stack renamed there loses
    // its white background here.
    return QStringLiteral(
               "CuttingSettingsWidget { background: white; }\n"
               "QStackedWidget#stackedWidget, QStackedWidget#stackedWidget_word, "
               "QStackedWidget#stackedWidget_Edge { background: white; }\n"
               "QComboBox { border: 1px solid gray; border-radius: 3px; padding-left: 10px; min-height: 22px; }\n"
               "QComboBox:on { border: 1px solid #158cc5; }\n"
               "QComboBox::drop-down { width: 25px; border: none; background: transparent; }\n"
               "QComboBox::down-arrow { image: url(:/image/downArrow.png); width: 18px; height: 20px; }\n"
               "QComboBox QAbstractItemView { selection-background-color: #158cc5; }\n"
               "QCheckBox::indicator { width: 40px; height: 20px; }\n"
               "QCheckBox::indicator:unchecked { image: url(:/image/switch_off.png); }\n"
               "QCheckBox::indicator:checked { image: url(:/image/switch_on.png); }\n"
               "QSpinBox, QDoubleSpinBox { border: 1px solid #c6c6c6; border-radius: 2px; min-height: 22px; }\n"
               "QSpinBox:focus, QDoubleSpinBox:focus { border: 1px solid #158cc5; }\n"
               "QSpinBox::up-button, QDoubleSpinBox::up-button { width: 15px; height: 9px; padding-top: 2px; }\n"
               "QSpinBox::down-button, QDoubleSpinBox::down-button { width: 15px; height: 11px; "
               "padding-bottom: 2px; }\n"
               "QPushButton { background: white; border: 1px solid #158cc5; border-radius: 2px; }\n"
               "QPushButton:hover { background: #158cc5; color: white; }\n"
               "QPushButton:pressed { background: #106c96; color: white; }\n")
        + QLatin1String(FormStyling::spinBoxArrowRules());
}

} // namespace

CuttingSettingsWidget::CuttingSettingsWidget(QWidget *parent)
    : QDialog(parent)
{
    buildForm();
    // Needs the named controls of buildForm to exist, and has to precede initControls: filling the
    // boxes already fires their slots, which turn the mode pages and set the visible rows.
    QMetaObject::connectSlotsByName(this);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(tr("切割设置编辑器"));
    // Looked up before initControls, which asks it for the machine's sources. A null result is
    // allowed for and leads to the two default sources of fillSources.
    m_quarvel = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
    initControls();
    initSpinBoxButtonIcons(this);
}

CuttingSettingsWidget::~CuttingSettingsWidget() = default;

void CuttingSettingsWidget::buildForm()
{
    setObjectName(QStringLiteral("CuttingSettingsWidget"));
    resize(413, 514);
    setStyleSheet(editorStyleSheet());

    auto *grid = new QGridLayout(this);
    m_targets = named(new QStackedWidget(this), "stackedWidget_2");
    grid->addWidget(m_targets, 0, 0, 1, 3);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    auto *ok = named(new QPushButton(tr("OK"), this), "OKBtn");
    auto *cancel = named(new QPushButton(tr("Cancle"), this), "CancleBtn");
    for (QPushButton *button : {ok, cancel}) {
        button->setMinimumSize(81, 25);
        // Buttons in a QDialog are auto-default otherwise, and Enter in a number field could then
        // press OK.
        button->setAutoDefault(false);
    }
    grid->addWidget(ok, 1, 1);
    grid->addWidget(cancel, 1, 2);

    // Added in target order, which makes the stack index equal to the target number; setEditTarget
    // passes its target straight to the stack.
    for (int target = 0; target < 3; ++target) {
        m_pages[target] = buildPage(target);
        m_targets->addWidget(m_pages[target].page);
    }
    m_targets->setCurrentIndex(0);
}

CuttingSettingsWidget::Page CuttingSettingsWidget::buildPage(int target)
{
    const PageNames &n = kNames[target];
    Page p;
    p.page = named(new QWidget, n.page);
    auto *grid = new QGridLayout(p.page);
    int row = 0;
    // Advances the shared row counter, which afterwards also gives the group box its place below
    // the last row.
    const auto addRow = [&](QLabel *label, QWidget *control) {
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1);
        ++row;
    };
    // Every value here reaches a job (a test grid, a layer, a library
    // entry): one field each, read in the program's language and refused
    // on commit, never capped as typed. Stored values show as held.
    const auto field = [](const NumberRule &rule, const char *name) {
        auto *f = named(new NumberField(rule), name);
        f->setTrimZeros(true);
        return f;
    };
    addRow(new QLabel(tr("光源")), p.source = named(new QComboBox, n.source));
    addRow(p.frequencyLabel = named(new QLabel(tr("频率(kHz)")), n.frequencyLabel),
           p.frequency = field(cuttingRule("Frequence"), n.frequency));
    addRow(new QLabel(tr("速度(毫米/秒)")), p.speed = field(cuttingRule("Speed"), n.speed));
    addRow(new QLabel(tr("最大功率(%)")), p.power = field(cuttingRule("Power"), n.power));
    // A rule beside the range, for percentages the range lets through but the power steps do not
    // hit, such as 12.5.
    p.power->setCheck([](double percent) { return MaterialEntryRules::powerStepRefusal(percent); });
    addRow(p.pulseLabel = named(new QLabel(tr("脉宽(ns)")), n.pulseLabel),
           p.pulse = field(cuttingRule("Pulse"), n.pulse));
    addRow(new QLabel(tr("模式")), p.mode = named(new QComboBox, n.mode));
    // The permitted frequency depends on the pulse width as well as on the source, so a new pulse
    // width renews the frequency rule.
    connect(p.pulse, &NumberField::valueCommitted, this, [this] { updateFrequencyRules(); });

    p.group = named(new QGroupBox(tr("通用")), n.group);
    grid->addWidget(p.group, row, 0, 1, 2);
    auto *groupLayout = new QVBoxLayout(p.group);
    p.modeStack = named(new QStackedWidget, n.modeStack);
    groupLayout->addWidget(p.modeStack);

    auto *linePage = named(new QWidget, n.linePage);
    auto *lineGrid = new QGridLayout(linePage);
    lineGrid->addWidget(new QLabel(tr("通过次数")), 0, 0);
    lineGrid->addWidget(p.linePasses = field(cuttingRule("LinePassTimes"), n.linePasses), 0, 1);
    lineGrid->addWidget(new QLabel(tr("切口偏移（毫米）")), 1, 0);
    lineGrid->addWidget(p.incisionOffset = field(cuttingRule("IncisionOffset"), n.incisionOffset), 1, 1);
    connect(p.incisionOffset, &NumberField::valueCommitted, this,
            [this, target](double value) { showOffsetDirection(target, value); });
    lineGrid->addWidget(p.offsetLabel = named(new QLabel(tr("（关）")), n.offsetLabel), 1, 2);
    lineGrid->setRowStretch(2, 1);
    // Line page first, fill page second: the indexes match the entries of the mode box, whose
    // slots pass their index straight on, and getPassTimes tests for 1.
    p.modeStack->addWidget(linePage);

    auto *fillPage = named(new QWidget, n.fillPage);
    auto *fillGrid = new QGridLayout(fillPage);
    auto *checks = new QHBoxLayout;
    checks->addWidget(p.enableFill = named(new QCheckBox(tr("使能填充")), n.enableFill));
    checks->addWidget(p.outline = named(new QCheckBox(tr("外框")), n.outline));
    fillGrid->addLayout(checks, 0, 0, 1, 2);
    const auto addFillRow = [&](int at, const QString &label, QWidget *control) {
        fillGrid->addWidget(new QLabel(label), at, 0);
        fillGrid->addWidget(control, at, 1);
    };
    addFillRow(1, tr("类型"), p.fillType = named(new QComboBox, n.fillType));
    addFillRow(2, tr("间距"), p.spacing = field(cuttingRule("FillSpace"), n.spacing));
    addFillRow(3, tr("角度"), p.angle = field(cuttingRule("FillAngle"), n.angle));
    addFillRow(4, tr("缩进"), p.indentation = field(cuttingRule("Indentation"), n.indentation));
    addFillRow(5, tr("填充方式"), p.fillMode = named(new QComboBox, n.fillMode));
    addFillRow(6, tr("通过次数"), p.fillPasses = field(cuttingRule("FillPassTimes"), n.fillPasses));
    p.modeStack->addWidget(fillPage);
    p.modeStack->setCurrentIndex(0);

    // The list has this single entry, so any other stored fill type falls back to it in
    // selectIndex.
    p.fillType->addItem(tr("线填充"));
    p.enableFill->setChecked(true);
    // For angle and outline these are the starting values that stay, as initControls sets neither;
    // the edge page keeps all of them, since initControls leaves its fill controls alone.
    p.outline->setChecked(true);
    p.spacing->setValue(0.04);
    p.angle->setValue(90);
    p.indentation->setValue(0);
    return p;
}

const CuttingSettingsWidget::Page *CuttingSettingsWidget::pageOf(int target) const
{
    // Callers may pass a target outside 0 to 2; the null lets the getters built on this answer
    // with a default instead of reading past the array.
    return target >= 0 && target < 3 ? &m_pages[target] : nullptr;
}

void CuttingSettingsWidget::setNumberBoxes(Page &p)
{
    // The same four numbers the getters give for an unknown target; change them together.
    p.frequency->setValue(30);
    p.speed->setValue(1000);
    p.power->setValue(25);
    p.pulse->setValue(200);
}

void CuttingSettingsWidget::initControls()
{
    qDebug().noquote() << QStringLiteral("初始化控件设置");
    const QStringList lineAndFill = {tr("线条"), tr("填充")};
    const QStringList fillModes = {tr("单向填充"), tr("双向填充"), tr("弓形填充"), tr("优化双向填充"), tr("优化弓形填充")};
    const auto initLineControls = [](Page &p) {
        p.linePasses->setValue(1);
        p.incisionOffset->setValue(0);
    };
    // Expects the fill mode list to be filled already, as index 0 of an empty box selects nothing.
    const auto initFillControls = [](Page &p) {
        p.enableFill->setChecked(true);
        p.fillType->setCurrentIndex(0);
        p.spacing->setValue(0.04);
        p.indentation->setValue(0);
        p.fillMode->setCurrentIndex(0);
        p.fillPasses->setValue(1);
    };

    Page &material = m_pages[MaterialTarget];
    material.mode->addItems(lineAndFill);
    initLineControls(material);
    material.fillMode->clear();
    material.fillMode->addItems(fillModes);

    fillSources(m_quarvel ? m_quarvel->getLaserSources() : QList<int>{});

    setNumberBoxes(material);
    initFillControls(material);
    // Material starts in fill mode and text in line mode. The change fires the slot that brings up
    // the material's fill page.
    material.mode->setCurrentIndex(1);

    Page &text = m_pages[TextTarget];
    text.mode->addItems(lineAndFill);
    initLineControls(text);
    text.fillMode->clear();
    text.fillMode->addItems(fillModes);
    setNumberBoxes(text);
    initFillControls(text);
    text.mode->setCurrentIndex(0);

    Page &edge = m_pages[EdgeTarget];
    // With one entry the edge mode stays at 0, so isFillMode is false for it and the page stack
    // keeps to its line page.
    edge.mode->addItem(tr("线条"));
    initLineControls(edge);
    setNumberBoxes(edge);
    edge.mode->setCurrentIndex(0);

    updateSourceShow();
    updateFrequencyRules();
}

void CuttingSettingsWidget::fillSources(const QList<int> &sources)
{
    for (Page &p : m_pages)
        p.source->clear();
    // Walks the machine's sources once for each id group, keeping their order within the group:
    // {0, 1, 3, 2} is listed as 1, 2, 0, 3. An id in neither group, such as 6, is left out.
    const auto addPass = [&](const int *ids, const int *end) {
        for (int id : sources) {
            if (std::find(ids, end, id) == end)
                continue;
            // The id travels as item data, so code can ask currentData for the source whatever its
            // position or translated text.
            for (Page &p : m_pages)
                p.source->addItem(sourceText(id), id);
        }
    };
    addPass(std::begin(kFirstPassIds), std::end(kFirstPassIds));
    addPass(std::begin(kSecondPassIds), std::end(kSecondPassIds));
    // Ids 1 and 0 are offered when the machine reports no source, so that the boxes are not empty
    // and currentData has an id to give.
    if (sources.isEmpty()) {
        qDebug().noquote() << QStringLiteral("当前光源为空");
        for (Page &p : m_pages) {
            p.source->addItem(sourceText(1), 1);
            p.source->addItem(sourceText(0), 0);
        }
    }
}

QString CuttingSettingsWidget::sourceText(int sourceType)
{
    switch (sourceType) {
    case 0: return tr("蓝光");
    case 1: return tr("光纤");
    case 2: return tr("MOPA");
    case 3: return tr("CO₂(二氧化碳)");
    case 4: return tr("UV(紫外)");
    case 5: return tr("外部光源");
    case 7: return tr("UV1(紫外)");
    default: return QString();
    }
}

int CuttingSettingsWidget::lightChannelOf(int sourceType)
{
    switch (sourceType) {
    case 0:
    case 3:
    case 5:
    case 7:
        return 0;
    default:
        return 1;
    }
}

void CuttingSettingsWidget::updateSourceShow()
{
    const Page *current = pageOf(editTarget);
    if (editTarget == EdgeTarget)
        qDebug().noquote() << QStringLiteral("获取边缘光源");
    // An edit target out of range falls back to the material page. The source found there sets the
    // rows on all three pages: id 2 shows frequency and pulse width, id 1 frequency alone, id 3
    // neither.
    const int id = (current ? current : &m_pages[MaterialTarget])->source->currentData().toInt();
    // Only the infrared kinds take a frequency, only MOPA a pulse width.
    const bool frequencyRows = id == 1 || id == 2 || id == 4;
    const bool pulseRows = id == 2;
    for (Page &p : m_pages) {
        p.frequencyLabel->setVisible(frequencyRows);
        p.frequency->setVisible(frequencyRows);
        p.pulseLabel->setVisible(pulseRows);
        p.pulse->setVisible(pulseRows);
    }
}

void CuttingSettingsWidget::setEditTarget(int target)
{
    editTarget = target;
    // An unknown target is remembered but leaves the visible page as it was.
    if (pageOf(target))
        m_targets->setCurrentIndex(target);
}

bool CuttingSettingsWidget::isFillMode(int target) const
{
    const Page *p = pageOf(target);
    // Tests for anything but 0, so a box without a selection (-1) counts as fill mode.
    return p && p->mode->currentIndex() != 0;
}

CuttingFillSettings CuttingSettingsWidget::getFillSettings(int target) const
{
    // Two fill pages are in use here: a target other than material, edge included, is answered
    // from the text page.
    const Page &p = m_pages[target == MaterialTarget ? MaterialTarget : TextTarget];
    CuttingFillSettings fill;
    fill.enabled = p.enableFill->isChecked();
    fill.fillType = p.fillType->currentIndex();
    fill.spacing = p.spacing->value();
    fill.angle = p.angle->value();
    fill.indentation = p.indentation->value();
    fill.fillMode = p.fillMode->currentIndex();
    fill.fillPasses = int(p.fillPasses->value());
    return fill;
}

double CuttingSettingsWidget::getSpeed(int target) const
{
    const Page *p = pageOf(target);
    return p ? p->speed->value() : 1000;
}

double CuttingSettingsWidget::getPower(int target) const
{
    const Page *p = pageOf(target);
    return p ? p->power->value() : 25;
}

double CuttingSettingsWidget::getFrequency(int target) const
{
    const Page *p = pageOf(target);
    return p ? p->frequency->value() : 30;
}

double CuttingSettingsWidget::getPulse(int target) const
{
    const Page *p = pageOf(target);
    return p ? p->pulse->value() : 200;
}

double CuttingSettingsWidget::getIncisionOffset(int target) const
{
    const Page *p = pageOf(target);
    return p ? p->incisionOffset->value() : 0;
}

double CuttingSettingsWidget::getFillSpace(int target) const
{
    const Page *p = pageOf(target);
    return p ? p->spacing->value() : 0.04;
}

int CuttingSettingsWidget::getPassTimes(int target) const
{
    const Page *p = pageOf(target);
    if (!p)
        return 1;
    // The edge target marks lines only.
    if (target != EdgeTarget && p->modeStack->currentIndex() == 1)
        return int(p->fillPasses->value());
    return int(p->linePasses->value());
}

int CuttingSettingsWidget::getSourceType(int target) const
{
    const Page *p = pageOf(target);
    return p ? p->source->currentData().toInt() : 1;
}

int CuttingSettingsWidget::getLightChannel(int target) const
{
    const Page *p = pageOf(target);
    // The fallback matches getSourceType: an unknown target is taken as source 1, and source 1 is
    // on channel 1.
    return p ? lightChannelOf(p->source->currentData().toInt()) : 1;
}

void CuttingSettingsWidget::applyPreset(const PresetRows &rows)
{
    // Material and text get identical rows. Speed, power, frequency and pulse width are not part
    // of a preset and stay as they are.
    for (int target : {MaterialTarget, TextTarget}) {
        Page &p = m_pages[target];
        p.source->setCurrentIndex(0);
        p.mode->setCurrentIndex(rows.fillMode ? 1 : 0);
        p.linePasses->setValue(rows.linePasses);
        p.incisionOffset->setValue(rows.incisionOffset);
        p.fillType->setCurrentIndex(rows.fillType);
        p.spacing->setValue(rows.spacing);
        p.indentation->setValue(rows.indentation);
        p.fillMode->setCurrentIndex(rows.fillPattern);
        p.fillPasses->setValue(rows.passes);
    }
    // The edge marks lines only; its kerf offset follows a line preset.
    Page &edge = m_pages[EdgeTarget];
    edge.source->setCurrentIndex(0);
    edge.mode->setCurrentIndex(0);
    // Takes passes, not linePasses: a fill preset of 3 passes gives material and text 1 line pass
    // and the edge 3.
    edge.linePasses->setValue(rows.passes);
    edge.incisionOffset->setValue(rows.incisionOffset);
    showOffsetDirections();
    updateFrequencyRules();
}

void CuttingSettingsWidget::applyFillPreset(int fillType, double spacing, double indentation, int fillMode, int passes)
{
    // The line rows are set to one pass without offset, so nothing from an earlier line preset
    // remains in them.
    applyPreset({true, 1, 0, fillType, spacing, indentation, fillMode, passes});
}

void CuttingSettingsWidget::applyLinePreset(int passes, double incisionOffset)
{
    applyPreset({false, passes, incisionOffset, 0, 0.04, 0, 0, passes});
}

void CuttingSettingsWidget::showOffsetDirection(int target, double value)
{
    Page &p = m_pages[target];
    // Treats rounding residue as zero: 0.0000004 shows as off, 0.1 as outward and -0.1 as inward.
    if (std::abs(value) < 1e-6) {
        p.offsetLabel->setText(tr("(关)"));
    } else {
        p.offsetLabel->setText(value > 0 ? tr("向外") : tr("向内"));
    }
}

void CuttingSettingsWidget::selectSourceById(QComboBox *combo, int id)
{
    const int index = combo->findData(id);
    // An id not in the list keeps the present selection; setCurrentIndex(-1) would leave the box
    // empty.
    if (index >= 0)
        combo->setCurrentIndex(index);
}

void CuttingSettingsWidget::showOffsetDirections()
{
    for (int target = 0; target < 3; ++target)
        showOffsetDirection(target, m_pages[target].incisionOffset->value());
}

void CuttingSettingsWidget::updateFrequencyRules()
{
    for (Page &p : m_pages) {
        // Each page has its own source and pulse width and so its own rule. The pulse width goes
        // in rounded to a whole number.
        p.frequency->setRule(MaterialEntryRules::keyRule(QStringLiteral("Frequence"), p.source->currentData().toInt(),
                                                         int(std::lround(p.pulse->value()))));
    }
}

QList<NumberField *> CuttingSettingsWidget::usedFields(int target) const
{
    const Page *p = pageOf(target);
    if (!p)
        return {};
    // Only the infrared kinds take a frequency, only MOPA a pulse width.
    const int source = p->source->currentData().toInt();
    // Fields whose rows the source hides are left out: a value the user cannot see must not hold
    // up the dialog, as it could not be corrected. Source 3 in line mode leaves speed, power, line
    // passes and offset.
    QList<NumberField *> fields;
    if (source == 2)
        fields << p->pulse;
    if (source == 1 || source == 2 || source == 4)
        fields << p->frequency;
    fields << p->speed << p->power;
    if (target != EdgeTarget && isFillMode(target)) {
        // With fill switched off, spacing, angle and indentation go unchecked, while the pass
        // count is still checked.
        if (p->enableFill->isChecked())
            fields << p->spacing << p->angle << p->indentation;
        fields << p->fillPasses;
    } else {
        fields << p->linePasses << p->incisionOffset;
    }
    return fields;
}

bool CuttingSettingsWidget::heldAccepted(NumberField *field)
{
    // First the check of the held value itself, so that value() below is read from a field that
    // passed it.
    if (!field->checkHeld())
        return false;
    // A value a library put there meets the field's further rule too: a
    // held 12.5 % would be marked at 12 %.
    const QString refusal = field->checkRefusal(field->value());
    if (refusal.isEmpty())
        return true;
    qWarning().noquote() << "held value refused:" << field->objectName() << refusal;
    Prompt::message(field, QMessageBox::Warning, NumberField::tr("提示"), refusal, QMessageBox::Ok);
    return false;
}

bool CuttingSettingsWidget::valuesAccepted(const QList<int> &targets)
{
    if (!NumberField::commitPending(this))
        return false;
    // The commit may have changed a pulse width, so the frequency rules are renewed before any
    // field is judged by them.
    updateFrequencyRules();
    for (int target : targets) {
        for (NumberField *field : usedFields(target)) {
            if (!heldAccepted(field))
                return false;
        }
    }
    return true;
}

void CuttingSettingsWidget::on_OKBtn_clicked()
{
    // What is typed is committed first; then the values the page holds
    // (from a preset, a library or a layer file) are checked as a job
    // would check them, rather than kept for a job that will not run.
    if (!NumberField::commitPending(this))
        return;
    updateFrequencyRules();
    for (NumberField *field : usedFields(editTarget)) {
        if (!heldAccepted(field)) {
            field->setFocus();
            field->selectAll();
            return;
        }
    }
    if (editTarget == MaterialTarget) {
        qDebug().noquote() << QStringLiteral("材料设置已确认，通知矩阵窗口更新光源参数");
        // Sent before accept(), so directly connected receivers run while the dialog is still
        // open.
        emit materialSourceUpdated();
    }
    accept();
}

void CuttingSettingsWidget::on_CancleBtn_clicked()
{
    // Closes without touching the fields; bringing the old values back is loadFromParamMap's work.
    reject();
}

void CuttingSettingsWidget::on_comboBox_type_currentIndexChanged(int index)
{
    // Works because the mode entries and the stacked pages share their order. The edge box needs
    // no such slot, having a single mode.
    m_pages[MaterialTarget].modeStack->setCurrentIndex(index);
}

void CuttingSettingsWidget::on_comboBox_wordType_currentIndexChanged(int index)
{
    m_pages[TextTarget].modeStack->setCurrentIndex(index);
}

void CuttingSettingsWidget::on_comboBox_MaterialSource_currentIndexChanged(int)
{
    updateSourceShow();
    updateFrequencyRules();
}

void CuttingSettingsWidget::on_comboBox_WordSource_currentIndexChanged(int)
{
    // The visible rows follow the edit target's source, so a change here shows when text is being
    // edited; the frequency rule is renewed either way.
    updateSourceShow();
    updateFrequencyRules();
}

void CuttingSettingsWidget::on_comboBox_EdgeSource_currentIndexChanged(int)
{
    updateSourceShow();
    updateFrequencyRules();
}
