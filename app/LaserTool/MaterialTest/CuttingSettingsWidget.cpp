#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"

#include "CommonPropertyBar/JobChecks.h"
#include "GeneralWidget/CuttingLayerWidget/FormStyling.h"
#include "GeneralWidget/Prompt.h"
#include "ObjectRegistry.h"
#include "TopCommonWindows/FillWidget.h"
#include "facade/Quarvel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStackedWidget>

#include <cmath>

namespace {

// Object names of one target's controls; the key sets and the callers find
// the controls by these names.
struct PageNames
{
    const char *page, *source, *frequencyLabel, *frequency, *speed, *power, *pulseLabel, *pulse, *mode,
        *group, *modeStack, *linePage, *fillPage, *linePasses, *incisionOffset, *offsetLabel, *enableFill,
        *outline, *fillType, *spacing, *angle, *indentation, *fillMode, *fillPasses;
};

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

// The fill texts are plain numbers in C notation; anything else counts as 0.
double parseNumber(const QString &text)
{
    return text.trimmed().toDouble();
}

QString editorStyleSheet()
{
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
    QMetaObject::connectSlotsByName(this);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(tr("切割设置编辑器"));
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
        button->setAutoDefault(false);
    }
    grid->addWidget(ok, 1, 1);
    grid->addWidget(cancel, 1, 2);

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
    const auto addRow = [&](QLabel *label, QWidget *control) {
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1);
        ++row;
    };
    addRow(new QLabel(tr("光源")), p.source = named(new QComboBox, n.source));
    addRow(p.frequencyLabel = named(new QLabel(tr("频率(kHz)")), n.frequencyLabel),
           p.frequency = named(new QDoubleSpinBox, n.frequency));
    addRow(new QLabel(tr("速度(毫米/秒)")), p.speed = named(new QDoubleSpinBox, n.speed));
    addRow(new QLabel(tr("最大功率(%)")), p.power = named(new QDoubleSpinBox, n.power));
    addRow(p.pulseLabel = named(new QLabel(tr("脉宽(ns)")), n.pulseLabel), p.pulse = named(new QDoubleSpinBox, n.pulse));
    addRow(new QLabel(tr("模式")), p.mode = named(new QComboBox, n.mode));

    p.group = named(new QGroupBox(tr("通用")), n.group);
    grid->addWidget(p.group, row, 0, 1, 2);
    auto *groupLayout = new QVBoxLayout(p.group);
    p.modeStack = named(new QStackedWidget, n.modeStack);
    groupLayout->addWidget(p.modeStack);

    auto *linePage = named(new QWidget, n.linePage);
    auto *lineGrid = new QGridLayout(linePage);
    lineGrid->addWidget(new QLabel(tr("通过次数")), 0, 0);
    lineGrid->addWidget(p.linePasses = named(new QSpinBox, n.linePasses), 0, 1);
    lineGrid->addWidget(new QLabel(tr("切口偏移（毫米）")), 1, 0);
    lineGrid->addWidget(p.incisionOffset = named(new QDoubleSpinBox, n.incisionOffset), 1, 1);
    lineGrid->addWidget(p.offsetLabel = named(new QLabel(tr("（关）")), n.offsetLabel), 1, 2);
    lineGrid->setRowStretch(2, 1);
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
    addFillRow(2, tr("间距"), p.spacing = named(new QLineEdit, n.spacing));
    addFillRow(3, tr("角度"), p.angle = named(new QLineEdit, n.angle));
    addFillRow(4, tr("缩进"), p.indentation = named(new QLineEdit, n.indentation));
    addFillRow(5, tr("填充方式"), p.fillMode = named(new QComboBox, n.fillMode));
    addFillRow(6, tr("通过次数"), p.fillPasses = named(new QSpinBox, n.fillPasses));
    p.modeStack->addWidget(fillPage);
    p.modeStack->setCurrentIndex(0);

    p.fillType->addItem(tr("线填充"));
    p.enableFill->setChecked(true);
    p.outline->setChecked(true);
    p.spacing->setText(QStringLiteral("0.04"));
    p.angle->setText(QStringLiteral("90"));
    p.indentation->setText(QStringLiteral("0"));
    return p;
}

const CuttingSettingsWidget::Page *CuttingSettingsWidget::pageOf(int target) const
{
    return target >= 0 && target < 3 ? &m_pages[target] : nullptr;
}

void CuttingSettingsWidget::setNumberBoxes(Page &p)
{
    p.frequency->setRange(1, 5000);
    p.frequency->setDecimals(0);
    p.frequency->setValue(30);
    p.frequency->setSingleStep(40);
    p.speed->setRange(1.2, 900000);
    p.speed->setDecimals(1);
    p.speed->setValue(1000);
    p.speed->setSingleStep(300);
    p.power->setRange(0, 100);
    p.power->setDecimals(2);
    p.power->setValue(25);
    p.power->setSingleStep(2.5);
    p.pulse->setRange(1, 1000);
    p.pulse->setDecimals(0);
    p.pulse->setValue(200);
    p.pulse->setSingleStep(10);
}

void CuttingSettingsWidget::initControls()
{
    qDebug().noquote() << QStringLiteral("初始化控件设置");
    const QStringList lineAndFill = {tr("线条"), tr("填充")};
    const QStringList fillModes = {tr("单向填充"), tr("双向填充"), tr("弓形填充"), tr("优化双向填充"), tr("优化弓形填充")};
    const auto initLineControls = [](Page &p) {
        p.linePasses->setRange(1, 500);
        p.linePasses->setValue(1);
        p.incisionOffset->setRange(-5, 5);
        p.incisionOffset->setDecimals(3);
        p.incisionOffset->setSingleStep(0.025);
        p.incisionOffset->setValue(0);
    };
    const auto initFillControls = [](Page &p) {
        p.enableFill->setChecked(true);
        p.fillType->setCurrentIndex(0);
        p.spacing->setText(QStringLiteral("0.04"));
        p.indentation->setText(QStringLiteral("0"));
        p.fillMode->setCurrentIndex(0);
        p.fillPasses->setRange(1, 50);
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
    edge.mode->addItem(tr("线条"));
    initLineControls(edge);
    setNumberBoxes(edge);
    edge.mode->setCurrentIndex(0);

    updateSourceShow();
}

void CuttingSettingsWidget::fillSources(const QList<int> &sources)
{
    for (Page &p : m_pages)
        p.source->clear();
    const auto addPass = [&](const int *ids, const int *end) {
        for (int id : sources) {
            if (std::find(ids, end, id) == end)
                continue;
            for (Page &p : m_pages)
                p.source->addItem(sourceText(id), id);
        }
    };
    addPass(std::begin(kFirstPassIds), std::end(kFirstPassIds));
    addPass(std::begin(kSecondPassIds), std::end(kSecondPassIds));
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
    if (pageOf(target))
        m_targets->setCurrentIndex(target);
}

bool CuttingSettingsWidget::isFillMode(int target) const
{
    const Page *p = pageOf(target);
    return p && p->mode->currentIndex() != 0;
}

CuttingFillSettings CuttingSettingsWidget::getFillSettings(int target) const
{
    const Page &p = m_pages[target == MaterialTarget ? MaterialTarget : TextTarget];
    CuttingFillSettings fill;
    fill.enabled = p.enableFill->isChecked();
    fill.fillType = p.fillType->currentIndex();
    fill.spacing = parseNumber(p.spacing->text());
    fill.angle = parseNumber(p.angle->text());
    fill.indentation = parseNumber(p.indentation->text());
    fill.fillMode = p.fillMode->currentIndex();
    fill.fillPasses = p.fillPasses->value();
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
    return p ? parseNumber(p->spacing->text()) : 0.04;
}

int CuttingSettingsWidget::getPassTimes(int target) const
{
    const Page *p = pageOf(target);
    if (!p)
        return 1;
    // The edge target marks lines only.
    if (target != EdgeTarget && p->modeStack->currentIndex() == 1)
        return p->fillPasses->value();
    return p->linePasses->value();
}

int CuttingSettingsWidget::getSourceType(int target) const
{
    const Page *p = pageOf(target);
    return p ? p->source->currentData().toInt() : 1;
}

int CuttingSettingsWidget::getLightChannel(int target) const
{
    const Page *p = pageOf(target);
    return p ? lightChannelOf(p->source->currentData().toInt()) : 1;
}

void CuttingSettingsWidget::applyPreset(const PresetRows &rows)
{
    for (int target : {MaterialTarget, TextTarget}) {
        Page &p = m_pages[target];
        p.source->setCurrentIndex(0);
        p.mode->setCurrentIndex(rows.fillMode ? 1 : 0);
        p.linePasses->setValue(rows.linePasses);
        p.incisionOffset->setValue(rows.incisionOffset);
        p.fillType->setCurrentIndex(rows.fillType);
        p.spacing->setText(QString::number(rows.spacing, 'f', 3));
        p.indentation->setText(QString::number(rows.indentation, 'f', 3));
        p.fillMode->setCurrentIndex(rows.fillPattern);
        p.fillPasses->setValue(rows.passes);
    }
    // The edge marks lines only; its kerf offset follows a line preset.
    Page &edge = m_pages[EdgeTarget];
    edge.source->setCurrentIndex(0);
    edge.mode->setCurrentIndex(0);
    edge.linePasses->setValue(rows.passes);
    edge.incisionOffset->setValue(rows.incisionOffset);
}

void CuttingSettingsWidget::applyFillPreset(int fillType, double spacing, double indentation, int fillMode, int passes)
{
    applyPreset({true, 1, 0, fillType, spacing, indentation, fillMode, passes});
}

void CuttingSettingsWidget::applyLinePreset(int passes, double incisionOffset)
{
    applyPreset({false, passes, incisionOffset, 0, 0.04, 0, 0, passes});
}

void CuttingSettingsWidget::showOffsetDirection(int target, double value)
{
    Page &p = m_pages[target];
    if (std::abs(value) < 1e-6) {
        // Stepping from ±0.025 can leave a rounding rest; the box shows a clean 0.
        const QSignalBlocker blocker(p.incisionOffset);
        p.incisionOffset->setValue(0);
        p.offsetLabel->setText(tr("(关)"));
    } else {
        p.offsetLabel->setText(value > 0 ? tr("向外") : tr("向内"));
    }
}

void CuttingSettingsWidget::selectSourceById(QComboBox *combo, int id)
{
    const int index = combo->findData(id);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

void CuttingSettingsWidget::on_OKBtn_clicked()
{
    // The hatch spacing of the cells and of the texts is refused as the
    // fill dialog refuses it; the edge marks lines only.
    const Page *page = pageOf(editTarget);
    if (page && editTarget != EdgeTarget && isFillMode(editTarget) && page->enableFill->isChecked()
        && FillWidget::refusesSpacing(this, page->spacing))
        return;
    // A frequency the source cannot take is refused here, as Start refuses
    // it, rather than kept for a job that will not run.
    if (page) {
        const std::optional<JobChecks::Limits> limits = JobChecks::frequencyLimitsOfType(
            page->source->currentData().toInt(), int(std::lround(page->pulse->value())));
        const double frequency = page->frequency->value();
        if (limits && (frequency < limits->minimum || frequency > limits->maximum)) {
            qWarning() << "频率超出范围，不保存：" << frequency;
            Prompt::message(this, QMessageBox::Warning, tr("警告"),
                            JobChecks::outOfRange(page->frequencyLabel->text(), *limits), QMessageBox::Ok);
            page->frequency->setFocus();
            page->frequency->selectAll();
            return;
        }
    }
    if (editTarget == MaterialTarget) {
        qDebug().noquote() << QStringLiteral("材料设置已确认，通知矩阵窗口更新光源参数");
        emit materialSourceUpdated();
    }
    accept();
}

void CuttingSettingsWidget::on_CancleBtn_clicked()
{
    reject();
}

void CuttingSettingsWidget::on_comboBox_type_currentIndexChanged(int index)
{
    m_pages[MaterialTarget].modeStack->setCurrentIndex(index);
}

void CuttingSettingsWidget::on_comboBox_wordType_currentIndexChanged(int index)
{
    m_pages[TextTarget].modeStack->setCurrentIndex(index);
}

void CuttingSettingsWidget::on_doubleSpinBox_IncisionOffset_valueChanged(double value)
{
    showOffsetDirection(MaterialTarget, value);
}

void CuttingSettingsWidget::on_doubleSpinBox_wordIncisionOffset_valueChanged(double value)
{
    showOffsetDirection(TextTarget, value);
}

void CuttingSettingsWidget::on_doubleSpinBox_EdgeIncisionOffset_valueChanged(double value)
{
    showOffsetDirection(EdgeTarget, value);
}

void CuttingSettingsWidget::on_comboBox_MaterialSource_currentIndexChanged(int)
{
    updateSourceShow();
}

void CuttingSettingsWidget::on_comboBox_WordSource_currentIndexChanged(int)
{
    updateSourceShow();
}

void CuttingSettingsWidget::on_comboBox_EdgeSource_currentIndexChanged(int)
{
    updateSourceShow();
}
