/*
 * Builds and runs the window that edits the marking parameters of pen layers, one table row per
 * pen, where a row may or may not have an .ini file behind it. The form under the table shows one
 * row at a time: showLayerRow loads the row's file or the defaults, and m_shownBaseline keeps what
 * was loaded. Before the form moves on, keepEditsOfShownRow parks differences from that baseline
 * in m_pendingRows, where writeEditedLayers later finds them. m_currentRow is the row whose cells
 * follow the form, m_editorRow the row whose edits the form holds, with -1 for none; the two can
 * differ while a switch is under way. Imports write files first and then rescan through
 * InitTablePenName.
 */
#include "CommonPropertyBar/MaterialParWidget.h"

#include "CommonPropertyBar/AdvancedSettingWidget.h"
#include "CommonPropertyBar/LayerEditorValues.h"
#include "CommonPropertyBar/LayerExchange.h"
#include "CommonPropertyBar/LayerFiles.h"
#include "CommonPropertyBar/MarkParamRules.h"
#include "CommonPropertyBar/SelectedRowItemDelegate.h"
#include "Device/DeviceState.h"
#include "GeneralWidget/CustomComboBox.h"
#include "GeneralWidget/GeneralSettingWidget.h"
#include "GeneralWidget/MaterialDepot/MaterialDepotWidget.h"
#include "GeneralWidget/MaterialDepot/MaterialEntryRules.h"
#include "GeneralWidget/Prompt.h"
#include "NumberField.h"
#include "ObjectRegistry.h"
#include "ScreenScaleManager.h"
#include "TopCommonWindows/FillWidget.h"
#include "facade/Quarvel.h"
#include "stl3D/LaserParamRanges.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {
// Widths at scale 1 for the first six columns; the seventh has no entry because the last section
// stretches. setUpTable uses them as they stand and applyScale multiplies them, so a column added
// before the last needs an entry here and a new loop bound in both.
const int DesignWidths[] = {80, 180, 80, 120, 80, 90};
// The cell-writing code spells this column as 5, so moving it means changing those calls too.
const int SourceColumn = 5;

// The light-source column holds the longest words of the table; in some
// languages they are wider than the design allows for.
int materialParSourceWidth(const QTableWidget *table, int designWidth)
{
    // The header item is dereferenced, so the labels must be set before this is called, as
    // setUpTable does. A widest text of 100 pixels against a design width of 90 gives max(90, 116)
    // = 116; one of 60 gives 76 and the design width stays.
    const QFontMetrics cells(table->font());
    int widest = QFontMetrics(table->horizontalHeader()->font())
                     .horizontalAdvance(table->horizontalHeaderItem(SourceColumn)->text());
    // The same ids the constructor offers in the source box. A source added there belongs here
    // too, or its name does not count for the width.
    for (int id : {0, 1, 2, 3, 4, 5, 7})
        widest = qMax(widest, cells.horizontalAdvance(LayerFiles::sourceName(id)));
    // Cell padding and the grid line.
    return qMax(designWidth, widest + 16);
}

// Row colours 1..15; the other rows stay black.
const QColor DefaultRowColors[] = {
    {0, 0, 255},   {255, 0, 0},     {0, 255, 0},   {255, 0, 255}, {255, 255, 0},
    {255, 125, 125}, {125, 0, 0},   {125, 0, 125}, {125, 125, 0}, {255, 125, 0},
    {0, 125, 255}, {255, 0, 125},   {0, 125, 255}, {125, 125, 0}, {125, 125, 255}};

// One of the layer's values; the caption is its label's text.
NumberField *layerField(const char *name, const NumberRule &rule, bool trimZeros = true)
{
    // Has no parent until a layout on a widget takes it, which makes that widget its owner;
    // label() and button() rely on the same.
    auto *field = new NumberField(rule);
    field->setObjectName(QLatin1String(name));
    field->setTrimZeros(trimZeros);
    field->setAlignment(Qt::AlignCenter);
    field->setMinimumHeight(30);
    return field;
}

// Delays as the layer's job words take them, in whole microseconds; the
// laser may be switched on ahead of the mirrors.
constexpr double layerMaxDelay = 100000;

QLabel *label(const char *name, const QString &text)
{
    auto *l = new QLabel(text);
    l->setObjectName(QLatin1String(name));
    return l;
}

QPushButton *button(const char *name, const QString &text)
{
    auto *b = new QPushButton(text);
    b->setObjectName(QLatin1String(name));
    b->setMinimumHeight(28);
    return b;
}

// Rules with #SaveBtn outrank the plain QPushButton ones, so the button named SaveBtn in
// buildButtons is filled even when idle. Under another name it would look like the rest.
const char *const StyleSheet = R"(
MaterialParWidget { background: white; }
QPushButton { background: white; border: 1px solid #158cc5; border-radius: 4px; padding: 2px 8px; }
QPushButton:hover { background: #158cc5; color: white; }
QPushButton:pressed { background: #106c96; color: white; }
QPushButton#SaveBtn { background: #158cc5; color: white; }
QPushButton#SaveBtn:hover { background: #02b5ec; }
QPushButton#SaveBtn:pressed { background: #106c96; }
QLineEdit { border: 1px solid #c0c0c0; border-radius: 4px; }
)";
} // namespace

// The order matters: buildForm creates the controls, setUpTable the cells from which
// setDefaultParameters reads a colour, and InitTablePenName lays stored layers over the default
// rows. Until m_formReady is set near the end, keepEditsOfShownRow and InitTablePenName leave the
// editor alone, so half-filled controls are not mistaken for edits.
MaterialParWidget::MaterialParWidget(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    setWindowFlag(Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("图层参数设置"));
    m_colorCombo->setTableWidget(m_table);
    setUpTable();

    setDefaultParameters();
    InitTablePenName();
    // The scan has put stored names into the table by now, so row 0 answers with its file's name
    // if it has one and with "0 Default" otherwise.
    m_currentFileName = rowName(0);
    m_nameEdit->setText(m_currentFileName);
    InitIayerColor();

    // Kept hidden and owned as a child; building it rewrites the seed copy
    // of the default marking parameters.
    auto *advanced = new AdvancedSettingWidget(this);
    advanced->hide();
    connect(this, &MaterialParWidget::sendParamtoAdvanceWidget, advanced, &AdvancedSettingWidget::updateLineEdit);

    // Its own material library window; only this one hands entries over.
    m_materialDepot = new MaterialDepotWidget(this);
    connect(m_materialDepot, &MaterialDepotWidget::allocateParams, this, &MaterialParWidget::onAllocateParams);

    {
        const QSignalBlocker block(m_source);
        // The id travels as item data because the display order is not the id order: the third
        // entry has id 3 and the fourth id 2. QT_TR_NOOP merely marks the texts; tr() in the loop
        // translates them.
        const QList<QPair<const char *, int>> sources = {
            {QT_TR_NOOP("蓝光"), 0},     {QT_TR_NOOP("红外调Q"), 1}, {QT_TR_NOOP("CO₂(二氧化碳)"), 3},
            {QT_TR_NOOP("MOPA"), 2},     {QT_TR_NOOP("UV(紫外)"), 4}, {QT_TR_NOOP("外部光源"), 5},
            {QT_TR_NOOP("UV1(紫外)"), 7}};
        for (const auto &source : sources)
            m_source->addItem(tr(source.first), source.second);
        selectSource(m_currentSource);
    }
    makeReadOnlyEdit(m_source);
    connect(m_source, &QComboBox::currentIndexChanged, this, &MaterialParWidget::onSourceComboBoxChanged);

    m_type->addItems({tr("线条"), tr("填充")});
    makeReadOnlyEdit(m_type);
    m_fillType->addItem(tr("线填充"));
    m_fillMode->addItems({tr("单向填充"), tr("双向填充"), tr("弓形填充"), tr("优化双向填充"), tr("优化弓形填充")});
    makeReadOnlyEdit(m_fillType);
    makeReadOnlyEdit(m_fillMode);
    m_type->setCurrentIndex(0);

    adjustSize();
    // Display only: the number that is saved comes from m_serialNumber.
    m_serialEdit->setEnabled(false);

    connect(m_table, &QTableWidget::cellDoubleClicked, this, &MaterialParWidget::onTableCellDoubleClicked);
    connect(m_enableFill, &QCheckBox::clicked, this, [this] { pairFillChecks(m_enableFill, m_outLine); });
    connect(m_outLine, &QCheckBox::clicked, this, [this] { pairFillChecks(m_outLine, m_enableFill); });

    // The highlighted layer's own values, now that every control can take
    // them: a form of defaults beside a saved layer would overwrite it on
    // the first Save.
    m_formReady = true;
    showLayerRow(m_currentRow);

    ScreenScaleManager::instance()->registerWidget(this);
}

MaterialParWidget::~MaterialParWidget()
{
    // Counterpart of registerWidget at the end of the constructor, so that the manager does not go
    // on addressing a destroyed window.
    ScreenScaleManager::instance()->unregisterWidget(this);
}

// --- Form --------------------------------------------------------------------------------

void MaterialParWidget::buildForm()
{
    setStyleSheet(QLatin1String(StyleSheet));
    resize(661, 904);
    setMinimumSize(641, 40);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(16, grid->contentsMargins().top(), 16, 16);

    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setMinimumHeight(261);
    grid->addWidget(m_table, 0, 0);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_stack->setMinimumHeight(80);
    // The page order is relied upon: on_GeneralBtn_clicked opens page type + 1, so the line page
    // has to be 1 and the fill page 2, and WriteConfigFile takes page 0 for the general one.
    m_stack->addWidget(buildGeneralPage());
    m_stack->addWidget(buildLinePage());
    m_stack->addWidget(buildFillPage());
    grid->addWidget(m_stack, 1, 0);
    grid->addLayout(buildButtons(), 2, 0);
}

QWidget *MaterialParWidget::buildGeneralPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    auto *form = new QGridLayout(page);
    form->setContentsMargins(0, 0, 0, 9);
    form->setColumnStretch(1, 1);

    m_serialEdit = new QLineEdit(QStringLiteral("0"));
    m_serialEdit->setObjectName(QStringLiteral("SerialNumberLineEdit"));
    // The rules of the marking panel's fields, under this window's captions:
    // a layer marks its objects with these values.
    m_passes = layerField("NumberMachiningSpinBox", MarkParamRules::markCount(tr("加工次数")));
    m_speed = layerField("CodingSpeedSpinBox", MarkParamRules::speed(tr("打标速度(mm/s)")));
    m_axisSpeed = layerField("AxisSpeedSpinBox", NumberRule::aboveLow(tr("轴速度(mm/s)"), QString(), 0, 100, 2));
    m_power = layerField("PowerSpinBox", MarkParamRules::power(tr("功率(%)")));
    m_frequency = layerField("FrequanceSpinBox",
                             MarkParamRules::frequency(LaserParamRanges::frequency.minimum,
                                                       LaserParamRanges::frequency.maximum, tr("频率(kHz)")));
    m_pulseWidth = layerField("PulseWidthLineEdit",
                              MarkParamRules::pulseWidth(1, int(MarkParamRules::maximumPulseWidth), tr("脉宽(ns)")));
    m_lightDelay = layerField("LightDelaySpinBox",
                              NumberRule::closed(tr("开光延时(μs)"), QString(), -layerMaxDelay, layerMaxDelay, 0));
    m_closeLight = layerField("CloseLightSpinBox", NumberRule::closed(tr("关光延时(μs)"), QString(), 0, layerMaxDelay, 0));
    m_sprayDelay = layerField("SprayCodeDelaySpinBox",
                              NumberRule::closed(tr("喷码延时(μs)"), QString(), 0, layerMaxDelay, 0));
    m_cornerDelay = layerField("CornerDelaySpinBox", NumberRule::closed(tr("拐点延时(μs)"), QString(), 0, layerMaxDelay, 0));
    m_source = new QComboBox;
    m_source->setObjectName(QStringLiteral("comboBox_source"));
    m_type = new QComboBox;
    m_type->setObjectName(QStringLiteral("comboBox_type"));
    // Kept as a member, unlike the other captions of this page, because updateDeviceModelLayout
    // hides it together with its field.
    m_passesLabel = label("label_2", tr("加工次数"));

    const QList<QPair<QLabel *, QWidget *>> rows = {
        {label("label", tr("序号")), m_serialEdit},
        {m_passesLabel, m_passes},
        {label("label_4", tr("打标速度(mm/s)")), m_speed},
        {label("label_3", tr("轴速度(mm/s)")), m_axisSpeed},
        {label("label_6", tr("功率(%)")), m_power},
        {label("label_7", tr("频率(kHz)")), m_frequency},
        {label("label_5", tr("脉宽(ns)")), m_pulseWidth},
        {label("label_13", tr("开光延时(μs)")), m_lightDelay},
        {label("label_14", tr("关光延时(μs)")), m_closeLight},
        {label("label_16", tr("喷码延时(μs)")), m_sprayDelay},
        {label("label_15", tr("拐点延时(μs)")), m_cornerDelay},
        {label("label_8", tr("光源")), m_source},
        {label("label_9", tr("模式")), m_type}};
    for (int i = 0; i < rows.size(); ++i) {
        form->addWidget(rows[i].first, i, 0);
        rows[i].second->setMinimumHeight(30);
        form->addWidget(rows[i].second, i, 1);
    }
    m_serialEdit->setAlignment(Qt::AlignCenter);
    // Delays and the axis speed belong to the advanced dialog.
    for (QWidget *hidden : {static_cast<QWidget *>(m_axisSpeed), static_cast<QWidget *>(m_lightDelay),
                            static_cast<QWidget *>(m_closeLight), static_cast<QWidget *>(m_sprayDelay),
                            static_cast<QWidget *>(m_cornerDelay)})
        hidden->hide();
    // addWidget has already made the captions children of the page, so they can be found by name.
    // findChild gives null for an unknown name, so these names must match the list above. The
    // hidden fields still take values in showParameters and give them back in editedParameters,
    // which carries a file's delays and axis speed through a Save.
    for (const char *name : {"label_3", "label_13", "label_14", "label_16", "label_15"})
        page->findChild<QLabel *>(QLatin1String(name))->hide();

    // Passes and power share one slot that copies them to the table; type and source have slots of
    // their own for their cells.
    connect(m_passes, &NumberField::valueCommitted, this, &MaterialParWidget::showPassesAndPowerCells);
    connect(m_power, &NumberField::valueCommitted, this, &MaterialParWidget::showPassesAndPowerCells);
    connect(m_type, &QComboBox::currentIndexChanged, this, &MaterialParWidget::on_comboBox_type_currentIndexChanged);
    return page;
}

QWidget *MaterialParWidget::buildLinePage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page_2"));
    auto *row = new QHBoxLayout(page);
    m_incision = layerField("doubleSpinBox_IncisionOffset",
                            NumberRule::closed(tr("切口偏移(毫米)"), QString(), -5, 5, 3), false);
    m_incision->setValue(0);
    m_incisionLabel = label("label_11", tr("(关)"));
    m_incisionLabel->setAlignment(Qt::AlignCenter);
    row->addWidget(label("label_10", tr("切口偏移(毫米)")), 2);
    row->addStretch(1);
    row->addWidget(m_incision, 8);
    row->addWidget(m_incisionLabel, 6);
    connect(m_incision, &NumberField::valueCommitted, this, &MaterialParWidget::onIncisionOffsetCommitted);
    return page;
}

QWidget *MaterialParWidget::buildFillPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page_3"));
    auto *grid = new QGridLayout(page);
    // Columns 0 and 3 stay empty and frame the captions and controls in 1 and 2; the right one
    // gets twice the share of the spare width.
    for (int column = 0; column < 4; ++column)
        grid->setColumnStretch(column, column == 3 ? 2 : 1);
    m_enableFill = new QCheckBox(tr("使能填充"));
    m_enableFill->setObjectName(QStringLiteral("EnableFillCheckBox"));
    m_enableFill->setChecked(true);
    m_outLine = new QCheckBox(tr("外框"));
    m_outLine->setObjectName(QStringLiteral("OutLineCheckBox"));
    m_fillType = new QComboBox;
    m_fillType->setObjectName(QStringLiteral("FillTyoeComboBox"));
    // As the fill dialog takes them.
    m_fillSpace = layerField("FillSpaceLineEdit", FillRules::spacingRule(tr("间距")), false);
    m_fillSpace->setValue(0.04);
    m_fillAngle = layerField("FillAngleLineEdit", FillRules::angleRule(tr("角度")), false);
    m_fillAngle->setValue(90);
    // Three decimals, as the layer files hold them.
    NumberRule indent = FillRules::indentRule(tr("缩进"));
    indent.decimals = 3;
    m_indentation = layerField("IndentationLineEdit", indent, false);
    m_indentation->setValue(0);
    m_fillMode = new QComboBox;
    m_fillMode->setObjectName(QStringLiteral("FillModeComboBox"));
    grid->addWidget(m_enableFill, 0, 1);
    grid->addWidget(m_outLine, 0, 2);
    const QList<QPair<QLabel *, QWidget *>> rows = {{label("label_19", tr("类型")), m_fillType},
                                                    {label("label_18", tr("间距")), m_fillSpace},
                                                    {label("label_37", tr("角度")), m_fillAngle},
                                                    {label("label_12", tr("缩进")), m_indentation},
                                                    {label("label_21", tr("填充方式")), m_fillMode}};
    // Row 0 is taken by the two check boxes, hence i + 1.
    for (int i = 0; i < rows.size(); ++i) {
        grid->addWidget(rows[i].first, i + 1, 1);
        rows[i].second->setMinimumSize(121, 30);
        grid->addWidget(rows[i].second, i + 1, 2);
    }
    return page;
}

QGridLayout *MaterialParWidget::buildButtons()
{
    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setContentsMargins(9, 0, 9, 9);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 6);

    QPushButton *nameBtn = button("MaterialNameBtn", tr("图层名称"));
    m_nameEdit = new QLineEdit;
    m_nameEdit->setObjectName(QStringLiteral("MaterialNameLineEdit"));
    m_nameEdit->setMinimumHeight(28);
    m_nameEdit->setAlignment(Qt::AlignCenter);
    QPushButton *importParams = button("ImportMParamsBtn", tr("导入材料参数"));
    m_colorCombo = new CustomComboBox;
    m_colorCombo->setObjectName(QStringLiteral("ColorComboBox"));
    m_colorCombo->setMinimumHeight(31);
    m_generalBtn = button("GeneralBtn", tr("通用"));
    // Names and captions are crossed on these two. The button captioned for export is
    // ImportLayerParametersBtn and its slot writes the exchange file; the one captioned for import
    // is ExportLayerParametersBtn and its slot reads one. Go by the caption when looking for the
    // code.
    QPushButton *exportBtn = button("ImportLayerParametersBtn", tr("导出图层参数"));
    QPushButton *importBtn = button("ExportLayerParametersBtn", tr("导入图层参数"));
    auto *exchange = new QGridLayout;
    exchange->setObjectName(QStringLiteral("gridLayout_3"));
    exchange->addWidget(exportBtn, 0, 0);
    exchange->addWidget(importBtn, 0, 1);
    QPushButton *advanced = button("AdvancedBtn", tr("高级设置"));
    advanced->hide();
    QPushButton *save = button("SaveBtn", tr("保存"));

    grid->addWidget(nameBtn, 0, 0);
    grid->addWidget(m_nameEdit, 0, 1);
    grid->addWidget(importParams, 1, 0);
    grid->addWidget(m_colorCombo, 1, 1);
    grid->addWidget(m_generalBtn, 3, 0, 1, 2);
    grid->addLayout(exchange, 4, 0, 1, 2);
    grid->addWidget(advanced, 5, 0, 1, 2);
    grid->addWidget(save, 6, 0, 1, 2);

    // Connected by hand, as nothing here calls connectSlotsByName. Calling it as well would run
    // those slots twice whose names match an object name.
    connect(nameBtn, &QPushButton::clicked, this, &MaterialParWidget::on_MaterialNameBtn_clicked);
    connect(m_nameEdit, &QLineEdit::editingFinished, this, &MaterialParWidget::on_MaterialNameLineEdit_editingFinished);
    connect(m_generalBtn, &QPushButton::clicked, this, &MaterialParWidget::on_GeneralBtn_clicked);
    connect(exportBtn, &QPushButton::clicked, this, &MaterialParWidget::on_ImportLayerParametersBtn_clicked);
    connect(importBtn, &QPushButton::clicked, this, &MaterialParWidget::on_ExportLayerParametersBtn_clicked);
    connect(save, &QPushButton::clicked, this, &MaterialParWidget::on_SaveBtn_clicked);
    connect(importParams, &QPushButton::clicked, this, &MaterialParWidget::on_ImportMParamsBtn_clicked);
    return grid;
}

QLineEdit *MaterialParWidget::makeReadOnlyEdit(QComboBox *combo)
{
    // lineEdit() is null until the box is editable, so this comes first. The line edit can centre
    // the text, and being read-only it keeps users to the listed entries. A click on it does not
    // open the list by itself; eventFilter does that.
    combo->setEditable(true);
    QLineEdit *edit = combo->lineEdit();
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignCenter);
    edit->installEventFilter(this);
    return edit;
}

void MaterialParWidget::setUpTable()
{
    m_table->setRowCount(LayerFiles::RowCount);
    m_table->setColumnCount(7);
    m_table->setHorizontalHeaderLabels(
        {tr("笔号"), tr("名称"), tr("模式"), tr("加工次数"), tr("功率"), tr("光源"), QString()});
    QHeaderView *header = m_table->horizontalHeader();
    for (int column = 0; column < 6; ++column)
        m_table->setColumnWidth(column, DesignWidths[column]);
    // After the loop, so that the measured text competes with the design width just set.
    m_table->setColumnWidth(SourceColumn, materialParSourceWidth(m_table, m_table->columnWidth(SourceColumn)));
    header->setStretchLastSection(true);
    header->setFixedHeight(30);
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setHighlightSections(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(20);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setItemDelegate(new SelectedRowItemDelegate(m_table));
    fillDefaultRows();
    // Done before the connects below, so that picking the first row does not run
    // onItemSelectionChanged on a form that is not ready.
    m_table->setCurrentCell(0, 0);
    connect(m_table, &QTableWidget::itemClicked, this, &MaterialParWidget::getTheItemRowName);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &MaterialParWidget::onItemSelectionChanged);
}

// --- Table -------------------------------------------------------------------------------

void MaterialParWidget::setCell(int row, int column, const QString &text)
{
    // A cell is made and centred on first use. Later calls change its text alone, so a background,
    // a text colour or a SourceRole value already on the item stays.
    QTableWidgetItem *item = m_table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        m_table->setItem(row, column, item);
    }
    item->setText(text);
}

void MaterialParWidget::setRowColor(int row, const QColor &color)
{
    // The cell in column 0 is where a row's colour lives: rowColor reads it back, and through it
    // editedParameters gets the colour to save. A row without that cell is left alone.
    QTableWidgetItem *item = m_table->item(row, 0);
    if (!item)
        return;
    item->setBackground(color);
    item->setForeground(LayerFiles::textColorFor(color));
}

QColor MaterialParWidget::rowColor(int row) const
{
    // A row that does not exist, such as -1, answers black instead of failing.
    const QTableWidgetItem *item = m_table->item(row, 0);
    return item ? item->background().color() : QColor(Qt::black);
}

QString MaterialParWidget::rowName(int row) const
{
    const QTableWidgetItem *item = m_table->item(row, 1);
    return item ? item->text() : QString();
}

void MaterialParWidget::fillDefaultRows()
{
    // Resets columns 0 to 5 of all rows, stored names included, so the caller has to lay files and
    // pending edits over the result again. The " Default" in the name is what showSelectedLaser
    // searches for.
    for (int row = 0; row < LayerFiles::RowCount; ++row) {
        setCell(row, 0, QString::number(row));
        m_table->item(row, 0)->setBackground(QColor(Qt::black));
        m_table->item(row, 0)->setForeground(QColor(Qt::white));
        setCell(row, 1, QString::number(row) + QStringLiteral(" Default"));
        setCell(row, 2, tr("线条"));
        setCell(row, 3, LayerFiles::tableNumber(1, 0));
        setCell(row, 4, LayerFiles::tableNumber(60, 2));
        setCell(row, 5, LayerFiles::sourceName(1));
        // The id goes along with the name, since showLayerRow reads the source back from this cell
        // as a number.
        m_table->item(row, 5)->setData(SourceRole, 1);
    }
    // The default colours keep white text, whatever their brightness.
    for (int row = 1; row <= 15; ++row)
        m_table->item(row, 0)->setBackground(DefaultRowColors[row - 1]);
}

void MaterialParWidget::InitTablePenName()
{
    // Edits waiting for Save outlive a rescan: the table shows them again
    // over what the files hold.
    keepEditsOfShownRow();
    // Must follow keepEditsOfShownRow: the scan overwrites the colour cell from which an edited
    // colour is read. In the reverse order a colour picked but not yet saved would be lost.
    scanLayerFolder();
    showPendingCells();
    // The editor follows the table: the current row may have a file it did
    // not have, or another one.
    if (m_formReady && m_currentRow >= 0 && m_currentRow < LayerFiles::RowCount)
        showLayerRow(m_currentRow);
}

void MaterialParWidget::showPendingCells()
{
    // The name cell is not touched here, so it keeps what the scan put there.
    for (auto edited = m_pendingRows.cbegin(); edited != m_pendingRows.cend(); ++edited) {
        const LayerParameters &p = edited.value();
        showRowCells(edited.key(), p.type, p.numberMachining, p.powerSpeed, p.source, p.color);
    }
}

void MaterialParWidget::showRowCells(int row, int type, double passes, double power, int source, const QColor &color)
{
    // Type 1 reads as fill and any other value as line, the same rule as in
    // on_comboBox_type_currentIndexChanged.
    setCell(row, 2, type == 1 ? tr("填充") : tr("线条"));
    setCell(row, 3, LayerFiles::tableNumber(passes, 0));
    setCell(row, 4, LayerFiles::tableNumber(power, 2));
    setCell(row, 5, LayerFiles::sourceName(source));
    m_table->item(row, 5)->setData(SourceRole, source);
    // A file without a colour keeps the row's default rather than an
    // invalid colour the canvas could not draw.
    if (color.isValid())
        setRowColor(row, color);
}

void MaterialParWidget::keepEditsOfShownRow()
{
    if (!m_formReady || m_editorRow < 0 || m_editorRow >= LayerFiles::RowCount)
        return;
    // If the power was loaded as 60 and is now 70, the snapshot differs from the baseline and is
    // stored under the row. Set back to 60, the two are equal and the entry goes, so a row
    // restored by hand no longer counts as edited.
    const LayerParameters shown = editedParameters();
    if (shown == m_shownBaseline)
        m_pendingRows.remove(m_editorRow);
    else
        m_pendingRows.insert(m_editorRow, shown);
}

QList<int> MaterialParWidget::editedRows()
{
    // The shown row's edits live in the controls until they are collected, so this comes before
    // the keys are read. QMap returns its keys in ascending order, which is the order closeEvent
    // lists the pens in.
    keepEditsOfShownRow();
    return m_pendingRows.keys();
}

QMap<int, fillParam> MaterialParWidget::layerFills() const
{
    // Read from the files and not from the form, so edits still waiting for Save do not show up.
    // Rows without a file are left out of the map.
    QMap<int, fillParam> fills;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QString path = LayerFiles::pathFor(rowName(row));
        if (!path.isEmpty() && QFileInfo(path).isFile())
            fills.insert(row, LayerEditorValues::fillOf(path));
    }
    return fills;
}

void MaterialParWidget::scanLayerFolder()
{
    // Keeps the table's signals quiet during the rebuild, so no selection or click handler runs on
    // half-filled rows.
    const QSignalBlocker block(m_table);
    fillDefaultRows();
    // A layer's serial number is its row. If two layers in the list carry the same number, the
    // later one stays in the table.
    for (const LayerRow &layer : LayerFiles::scan()) {
        setCell(layer.serialNumber, 1, layer.name);
        showRowCells(layer.serialNumber, layer.type, layer.passes, layer.power, layer.source, layer.color);
    }
    // The row may have taken another name from its file, and currentLayerParameters and
    // WriteConfigFile go by m_currentFileName to find that file.
    if (m_currentRow >= 0 && m_currentRow < LayerFiles::RowCount && !rowName(m_currentRow).isEmpty())
        m_currentFileName = rowName(m_currentRow);
}

int MaterialParWidget::findLayerRow(const QString &name) const
{
    // The first row of that name wins. Row 0 is also the answer when no row matches, so the result
    // alone does not tell whether the name was found.
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (rowName(row) == name)
            return row;
    }
    return 0;
}

QString MaterialParWidget::layerNameAt(int index) const
{
    // The index runs two ahead of the row: 2 is row 0 and 9 is row 7. 0 and 1 give a negative row
    // and so an empty name; 258 and 259 are refused outright, however many rows the table has.
    const int row = index - 2;
    if (index == 258 || index == 259 || row < 0 || row >= m_table->rowCount())
        return QString();
    return rowName(row);
}

QList<QColor> MaterialParWidget::layerColors() const
{
    // Row r sits at index r + 1 behind the leading black, so row 0 is entry 1 and row 5 is entry
    // 6; the fixed colours follow the last row. The offset is 1 here, not the 2 of layerNameAt.
    QList<QColor> colors{QColor(Qt::black)};
    for (int row = 0; row < LayerFiles::RowCount; ++row)
        colors << rowColor(row);
    colors << QColor(Qt::red) << QColor(Qt::blue) << QColor(Qt::white) << QColor(Qt::black)
           << QColor(QStringLiteral("#c0f3c4"));
    return colors;
}

void MaterialParWidget::InitIayerColor()
{
    // The cast gives null when no object is found or it is of another class, and then no colours
    // are passed on. layerColors reads the table, so the colour cells must be up to date before
    // this is called.
    if (auto *quarvel = qobject_cast<Quarvel *>(ObjectRegistry::findObject(QStringLiteral("Quarvel"))))
        quarvel->setLayerColor(layerColors());
}

void MaterialParWidget::updateDeviceModelLayout()
{
    QHeaderView *header = m_table->horizontalHeader();
    const bool vkA = DeviceModel::isVkA();
    if (vkA || DeviceModel::isVkB()) {
        // Hiding the passes field also takes it out of valueFields, so WriteConfigFile does not
        // stop at a field the user cannot reach.
        m_passesLabel->setVisible(!vkA);
        m_passes->setVisible(!vkA);
        m_table->setColumnHidden(3, vkA);
        // -1 leaves the hidden passes column's width alone. The other columns of the first list
        // add up to 650, those of the second to 630; the rest goes to the stretching last column.
        const QList<int> widths = vkA ? QList<int>{100, 220, 80, -1, 120, 130} : QList<int>{80, 180, 80, 120, 80, 90};
        for (int column = 0; column < 6; ++column) {
            header->setSectionResizeMode(column, QHeaderView::Fixed);
            if (widths[column] > 0)
                m_table->setColumnWidth(column, widths[column]);
        }
        // The loop has just put the plain width back, so the room for long source names is added
        // again.
        m_table->setColumnWidth(SourceColumn, materialParSourceWidth(m_table, m_table->columnWidth(SourceColumn)));
        header->setSectionResizeMode(6, QHeaderView::Stretch);
    }
    // Page and caption change together, because on_GeneralBtn_clicked reads the caption to know
    // which kind of page is in front.
    m_stack->setCurrentIndex(0);
    m_generalBtn->setText(tr("通用"));
    adjustSize();
}

// --- Editor ------------------------------------------------------------------------------

void MaterialParWidget::setDefaultParameters()
{
    // Passes, power and type are also copied into the cells of m_currentRow, so that must already
    // be the row meant. The colour is taken from the table, not reset, while serial number and
    // source stay as they were; showLayerRow sets both afterwards.
    m_passes->setValue(1);
    m_speed->setValue(1000);
    m_axisSpeed->setValue(1);
    m_power->setValue(60);
    m_frequency->setValue(30);
    m_pulseWidth->setValue(200);
    m_lightDelay->setValue(40);
    m_closeLight->setValue(140);
    m_sprayDelay->setValue(0);
    m_cornerDelay->setValue(10);
    m_colorCombo->setCurrentContent(QString(), rowColor(m_currentRow));
    m_type->setCurrentIndex(0);
    m_incision->setValue(0);
    m_enableFill->setChecked(true);
    m_outLine->setChecked(false);
    m_fillType->setCurrentIndex(0);
    m_fillSpace->setValue(0.04);
    m_fillAngle->setValue(90);
    m_indentation->setValue(0);
    m_fillMode->setCurrentIndex(0);
    showPassesAndPowerCells();
}

void MaterialParWidget::showSerialNumber(int number)
{
    // This member is what editedParameters saves and what it uses to find the colour cell.
    m_serialNumber = number;
    m_serialEdit->setText(QString::number(number));
}

void MaterialParWidget::selectSource(int id)
{
    // The search goes by the id stored with each entry. An id the list does not offer, such as 6,
    // gives -1 and leaves the box on its previous entry.
    const int index = m_source->findData(id);
    qDebug() << "找到的索引" << index;
    if (index >= 0)
        m_source->setCurrentIndex(index);
}

void MaterialParWidget::showParameters(const LayerParameters &p)
{
    // Filling the form reaches into the table: the passes and power cells are written below, and a
    // changed type or source writes its cell through its slot. m_currentRow has to be the layer's
    // row beforehand, or another row gets these texts.
    showSerialNumber(p.serialNumber);
    m_passes->setValue(p.numberMachining);
    m_speed->setValue(p.codingSpeed);
    m_axisSpeed->setValue(p.axisSpeed);
    m_power->setValue(p.powerSpeed);
    m_frequency->setValue(p.frequence);
    // Stored as the field's text; one that is no number shows empty and
    // is named when the layer is saved.
    bool pulseRead = false;
    const double pulse = p.pulseWidth.trimmed().toDouble(&pulseRead);
    if (pulseRead)
        m_pulseWidth->setValue(pulse);
    else
        m_pulseWidth->clearValue();
    m_lightDelay->setValue(p.lightDelay);
    m_closeLight->setValue(p.closeLight);
    m_sprayDelay->setValue(p.sprayCodeDelay);
    m_cornerDelay->setValue(p.cornerDelay);
    // Set from the layer directly and not left to the combo box. An id the list lacks would
    // otherwise be replaced at the next Save by the id of whatever entry happens to be shown.
    m_currentSource = p.source;
    m_type->setCurrentIndex(p.type);
    m_incision->setValue(p.incisionOffset);
    // Called by hand so that the caption beside the field suits the loaded value: 0.5 reads
    // outward, -0.5 inward and 0 off.
    onIncisionOffsetCommitted(p.incisionOffset);
    m_enableFill->setChecked(p.enableFill);
    m_outLine->setChecked(p.outLine);
    m_fillType->setCurrentIndex(p.fillType);
    m_fillSpace->setValue(p.fillSpace);
    m_fillAngle->setValue(p.fillAngle);
    m_indentation->setValue(p.indentation);
    m_fillMode->setCurrentIndex(p.fillMode);
    selectSource(m_currentSource);
    showPassesAndPowerCells();
}

LayerParameters MaterialParWidget::editedParameters() const
{
    // The counterpart of showParameters. A new parameter has to be added to both, or it drops out
    // of the saved file and of the edit check, which compares two snapshots made here.
    LayerParameters p;
    p.serialNumber = m_serialNumber;
    p.numberMachining = m_passes->value();
    p.codingSpeed = m_speed->value();
    p.axisSpeed = m_axisSpeed->value();
    p.powerSpeed = m_power->value();
    p.frequence = m_frequency->value();
    // The file keeps the width as text, a plain number whatever the
    // language; a width never set stays empty.
    p.pulseWidth = m_pulseWidth->hasValue() ? NumberRule::plainNumber(m_pulseWidth->value()) : QString();
    p.lightDelay = m_lightDelay->value();
    p.closeLight = m_closeLight->value();
    p.sprayCodeDelay = m_sprayDelay->value();
    p.cornerDelay = m_cornerDelay->value();
    p.source = m_currentSource;
    p.type = m_type->currentIndex();
    p.incisionOffset = m_incision->value();
    p.enableFill = m_enableFill->isChecked();
    p.outLine = m_outLine->isChecked();
    p.fillType = m_fillType->currentIndex();
    p.fillSpace = m_fillSpace->value();
    p.fillAngle = m_fillAngle->value();
    p.indentation = m_indentation->value();
    p.fillMode = m_fillMode->currentIndex();
    // The table cell is the colour's home, so this follows a colour picked there even before it is
    // stored.
    p.color = rowColor(p.serialNumber);
    return p;
}

LayerParameters MaterialParWidget::currentLayerParameters() const
{
    // The file wins over the form, so edits still waiting for Save are not part of the answer. The
    // controls speak only for a layer without a file.
    const QString path = LayerFiles::pathFor(m_currentFileName);
    if (!path.isEmpty() && QFile::exists(path))
        return LayerFiles::read(path);
    return editedParameters();
}

void MaterialParWidget::updateLayerParam(QString FileName)
{
    // Has to run before showParameters overwrites the controls, which until then are the only
    // holder of the previous row's edits.
    keepEditsOfShownRow();
    const LayerParameters p = LayerFiles::read(LayerFiles::pathFor(FileName));
    showParameters(p);
    // What the file holds, as the editor shows it: an edit is a change
    // from here.
    m_editorRow = p.serialNumber;
    // Read back from the controls and not copied from p. If a field alters a stored value on
    // taking it, both sides of the later comparison carry the altered one and the row does not
    // count as edited.
    m_shownBaseline = editedParameters();
    // The colour is the exception: read back, it would come from the table cell and hide a colour
    // picked there but not saved.
    m_shownBaseline.color = storedRowColor(p.serialNumber);
    qDebug() << "当前序列号" << p.serialNumber;
    // Moving to a row not yet selected runs onItemSelectionChanged and showLayerRow, which come
    // back here. The second time the selection does not change, so the chain ends.
    if (p.serialNumber >= 0 && p.serialNumber < m_table->rowCount())
        m_table->setCurrentCell(p.serialNumber, 0);
}

void MaterialParWidget::getTheItemRowName(QTableWidgetItem *item)
{
    if (!item)
        return;
    // The row left keeps its edits for Save before the editor takes
    // another row's name and number; until it has taken up the row's
    // values it stands for no row.
    const bool otherRow = item->tableWidget() && item->row() != m_editorRow;
    if (otherRow) {
        keepEditsOfShownRow();
        // showSerialNumber below changes the serial number that editedParameters reports, and with
        // it the colour cell it reads. With the old row still set, the next keepEditsOfShownRow
        // would store that mixture as an edit of the old row.
        m_editorRow = -1;
    }
    // An item that sits in no table has no row; with -1 the slots that copy values into cells
    // return early.
    m_currentRow = item->tableWidget() ? item->row() : -1;
    qDebug() << "ItemClickSignal行号" << m_currentRow;
    m_colorCombo->syncColorFromTable();
    m_currentFileName = rowName(m_currentRow);
    m_nameEdit->setText(m_currentFileName);
    showSerialNumber(m_currentRow);
    // If this moves the selection, onItemSelectionChanged shows the row and sets m_editorRow, and
    // the call below has nothing left to do. With a mouse click the selection has usually moved
    // before itemClicked arrives; showSelectedLaser emits that signal without any click.
    m_table->setCurrentItem(item);
    // A row already current changes no selection: its values are shown
    // here.
    if (otherRow && m_editorRow != m_currentRow && m_currentRow >= 0)
        showLayerRow(m_currentRow);
}

void MaterialParWidget::onItemSelectionChanged()
{
    QTableWidgetItem *current = m_table->currentItem();
    if (!current)
        return;
    // Qt changes the selection before it updates the current cell, so during this signal
    // currentItem can still lie in the row being left. The selected items therefore decide, and
    // the current row serves when nothing is selected.
    int row = current->row();
    const QList<QTableWidgetItem *> selected = m_table->selectedItems();
    if (!selected.isEmpty())
        row = selected.first()->row();
    qDebug() << "切换图层，当前图层行号：" << row;
    showLayerRow(row);
}

// Moves the form to a row in four steps: collect the old row's edits, load the file or the
// defaults, take that as the baseline, then lay the row's pending edits on top. Taken after the
// pending edits, the baseline would equal them and the next switch would drop them as unchanged.
void MaterialParWidget::showLayerRow(int row)
{
    // The row left keeps its edits until Save writes them.
    keepEditsOfShownRow();
    m_currentRow = row;
    const QString name = rowName(row);
    bool stored = false;
    for (const QString &fileName : LayerFiles::listFiles()) {
        // Cuts at the last ".ini": steel.ini gives steel, and steel.ini.ini gives steel.ini. The
        // comparison with the row's name is case-sensitive.
        const qsizetype dot = fileName.lastIndexOf(QStringLiteral(".ini"));
        if ((dot >= 0 ? fileName.left(dot) : fileName) != name)
            continue;
        updateLayerParam(name);
        m_colorCombo->setCurrentContent(QString(), rowColor(m_currentRow));
        m_nameEdit->setText(name);
        m_currentFileName = name;
        stored = true;
        break;
    }
    if (!stored) {
        qDebug() << "找不到该图层文件，使用默认参数";
        setDefaultParameters();
        const QTableWidgetItem *sourceCell = m_table->item(row, 5);
        const int source = sourceCell ? sourceCell->data(SourceRole).toInt() : 1;
        qDebug() << "当前光源：" << source;
        selectSource(source);
        m_currentSource = source;
        showSerialNumber(row);
        m_nameEdit->setText(name);
        m_currentFileName = name;
    }
    // For a stored layer updateLayerParam has done this with the serial number from the file, and
    // it is repeated here for the row itself. For a layer without a file this is where editor row
    // and baseline are set.
    m_editorRow = row;
    m_shownBaseline = editedParameters();
    m_shownBaseline.color = storedRowColor(row);
    // Edits of this row left for another are shown again over its stored
    // values.
    const auto pending = m_pendingRows.constFind(row);
    if (pending != m_pendingRows.cend()) {
        const LayerParameters edited = *pending;
        // Goes into the cell because showParameters sets no colour, while editedParameters will
        // read it from there.
        if (edited.color.isValid())
            setRowColor(row, edited.color);
        showParameters(edited);
        m_colorCombo->setCurrentContent(QString(), rowColor(row));
    }
}

QColor MaterialParWidget::storedRowColor(int row) const
{
    // Answers with what is stored, not with what the table shows, so a colour picked but not saved
    // can be told apart. Without a valid colour in a file the row's default counts: row 3 gives
    // DefaultRowColors[2], pure green, while rows 0 and 16 give black.
    const QString path = LayerFiles::pathFor(rowName(row));
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        const QColor held = LayerFiles::read(path).color;
        if (held.isValid())
            return held;
    }
    return row >= 1 && row <= 15 ? DefaultRowColors[row - 1] : QColor(Qt::black);
}

void MaterialParWidget::showPassesAndPowerCells()
{
    if (m_currentRow < 0 || m_currentRow >= m_table->rowCount())
        return;
    setCell(m_currentRow, 3, LayerFiles::tableNumber(m_passes->value(), 0));
    setCell(m_currentRow, 4, LayerFiles::tableNumber(m_power->value(), 2));
}

QList<NumberField *> MaterialParWidget::valueFields() const
{
    // The axis speed and the delays are the advanced dialog's and never
    // shown here; a static board's passes neither.
    QList<NumberField *> fields{m_speed,      m_power,    m_frequency, m_pulseWidth,
                                m_incision,   m_fillSpace, m_fillAngle, m_indentation};
    // isHidden and not isVisible: a field on a stack page that is not in front is not visible
    // either, and a Save from the line or fill page would then leave out the passes.
    if (!m_passes->isHidden())
        fields.prepend(m_passes);
    return fields;
}

void MaterialParWidget::on_comboBox_type_currentIndexChanged(int index)
{
    if (m_currentRow >= 0 && m_currentRow < m_table->rowCount())
        setCell(m_currentRow, 2, index == 1 ? tr("填充") : tr("线条"));
}

void MaterialParWidget::onSourceComboBoxChanged(int index)
{
    if (index < 0)
        return;
    // Taken from the item data, as the index is not the id. Loading a layer ends up here too when
    // selectSource changes the entry, so m_currentRow must be the row being loaded by then.
    m_currentSource = m_source->currentData().toInt();
    if (m_currentRow < 0 || m_currentRow >= m_table->rowCount())
        return;
    setCell(m_currentRow, 5, m_source->currentText());
    m_table->item(m_currentRow, 5)->setData(SourceRole, m_currentSource);
}

void MaterialParWidget::onIncisionOffsetCommitted(double value)
{
    // A tolerance in place of a test for exactly 0. The field works with three decimals, so the
    // smallest real offset is 0.001, far above the limit.
    if (std::abs(value) < 1e-6) {
        m_incisionLabel->setText(tr("(关)"));
    } else {
        m_incisionLabel->setText(value > 0 ? tr("向外") : tr("向内"));
    }
}

// Connected to clicked, which setChecked does not emit, so switching the other box does not call
// back into this. It also means that showParameters can show whatever pair of states a file holds;
// the pairing applies to clicks.
void MaterialParWidget::pairFillChecks(QCheckBox *clicked, QCheckBox *other)
{
    // Exactly one of the two is on after any click.
    if (clicked->isChecked())
        other->setChecked(false);
    else if (!other->isChecked())
        other->setChecked(true);
}

void MaterialParWidget::on_GeneralBtn_clicked()
{
    if (m_generalBtn->text() == tr("通用")) {
        // Line is type 0 and opens page 1, fill is type 1 and opens page 2.
        m_stack->setCurrentIndex(m_type->currentIndex() + 1);
        m_generalBtn->setText(tr("返回标刻参数界面"));
    } else {
        m_stack->setCurrentIndex(0);
        m_generalBtn->setText(tr("通用"));
    }
    adjustSize();
}

bool MaterialParWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (QComboBox *combo : {m_source, m_type, m_fillType, m_fillMode}) {
            if (combo->lineEdit() != watched)
                continue;
            QPointer<QComboBox> guard(combo);
            // The list opens 100 ms later, after the press has been delivered, and not if it is
            // open by then. The press itself is passed on below. The guard turns null if the box
            // is destroyed during the wait.
            QTimer::singleShot(100, this, [guard] {
                if (!guard)
                    return;
                guard->setFocus();
                if (!guard->view()->isVisible())
                    guard->showPopup();
            });
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- Names, colours, saving --------------------------------------------------------------

void MaterialParWidget::showNameAgain(const QString &name)
{
    // For names corrected by code: with the signals blocked, nothing connected to the edit hears
    // of the correction.
    const QSignalBlocker block(m_nameEdit);
    m_nameEdit->setText(name);
}

void MaterialParWidget::on_MaterialNameLineEdit_editingFinished()
{
    // editingFinished also comes when the edit loses focus, so this can run again for a name
    // already taken; the comparison with the row's present name ends such a repeat. A name that is
    // refused is replaced in the edit by the former one.
    const QString typed = m_nameEdit->text().trimmed();
    const int row = m_table->currentRow();
    if (typed.isEmpty()) {
        showTip(tr("图层名称不能为空！"));
        showNameAgain(m_currentFileName);
        return;
    }
    // A layer name is a file name in the layer folder and nothing more.
    const QString newName = LayerFiles::cleanName(typed);
    const QString oldName = rowName(row);
    if (row < 0 || newName == oldName) {
        // cleanName removed something and what is left is the present name, so correcting the edit
        // is enough.
        if (newName != typed)
            showNameAgain(newName);
        return;
    }
    const QString newPath = LayerFiles::pathFor(newName);
    if (newPath.isEmpty()) {
        showTip(tr("图层名称无效，请更换名称！"));
        showNameAgain(oldName);
        return;
    }
    if (QFile::exists(newPath)) {
        showTip(tr("图层名称 \"%1\" 已存在，请更换名称！").arg(newName));
        showNameAgain(oldName);
        return;
    }
    const QString oldPath = LayerFiles::pathFor(oldName);
    // Without a file there is nothing to rename and sendNewLaserName is not sent. The first Save
    // then creates the file under the new name.
    if (oldPath.isEmpty() || !QFile::exists(oldPath)) {
        qDebug() << "[改名] 默认图层无文件，仅更新界面:" << oldName << newName;
        setCell(row, 1, newName);
        showNameAgain(newName);
        m_currentFileName = newName;
        return;
    }
    // QFile::rename does not overwrite an existing target, so a file that turns up after the check
    // above makes this fail and is not replaced.
    if (!QFile::rename(oldPath, newPath)) {
        showTip(tr("图层重命名失败，文件可能被占用。"));
        showNameAgain(oldName);
        return;
    }
    qDebug() << "[重命名成功]" << oldPath << newPath;
    setCell(row, 1, newName);
    showNameAgain(newName);
    // Sent once both the file and the cell carry the new name, so a receiver that looks up either
    // finds it.
    emit sendNewLaserName(oldName, newName);
    m_currentFileName = newName;
}

void MaterialParWidget::on_MaterialNameBtn_clicked()
{
    // The dialog is made on first use and found again by its object name. Its answer goes into the
    // edit and through editingFinished, so it passes the same checks as a typed name.
    auto *dialog = findChild<GeneralSettingWidget *>(QStringLiteral("layerNameDialog"));
    if (!dialog) {
        dialog = new GeneralSettingWidget(tr("设置材质名称"), tr("材质名称"), this);
        dialog->setObjectName(QStringLiteral("layerNameDialog"));
        dialog->setWindowFlag(Qt::Dialog);
        connect(dialog, &GeneralSettingWidget::sendContent, this, [this](const QString &content) {
            m_nameEdit->setText(content);
            emit m_nameEdit->editingFinished();
        });
    }
    dialog->setContent(m_nameEdit->text());
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void MaterialParWidget::onTableCellDoubleClicked(int row, int column)
{
    QTableWidgetItem *cell = m_table->item(row, column);
    if (column != 0 || !cell)
        return;
    const QColor color = Prompt::colour(cell->background().color(), this, tr("选择笔号颜色"));
    if (!color.isValid())
        return;
    setRowColor(row, color);
    if (row == m_currentRow)
        m_colorCombo->setCurrentContent(QString(), color);
    InitIayerColor();
    const QString path = LayerFiles::pathFor(rowName(row));
    if (!path.isEmpty() && QFile::exists(path)) {
        // Unlike the other parameters, a colour goes straight into an existing file. If that fails
        // for the shown row, the baseline keeps the old colour, so the new one still differs and
        // waits for Save as an edit.
        const FileWriter::Result written = LayerFiles::writeColor(path, color);
        if (!written)
            showTip(written.message());
        else if (row == m_editorRow)
            m_shownBaseline.color = color; // stored: no edit left for Save
        qDebug() << "更新图层颜色到文件:" << path << "颜色:" << color.name();
    } else {
        qDebug() << "默认图层无文件，仅更新界面颜色，保存时才会写入文件";
    }
}

// Saves the layer in the form under the name in the edit. It works on whatever row is shown, so
// writeEditedLayers has to bring a row into the form first. After false the caller stops and the
// form keeps its values for another try.
bool MaterialParWidget::WriteConfigFile()
{
    // A fill layer's hatch spacing reaches every object of the layer:
    // refused as the fill dialog refuses it, on the page that shows it. A
    // line layer, or one with the hatch off, does not use it.
    // Text still being typed counts as typed and is refused as leaving the
    // field would refuse it; a value held from the layer's file that the
    // field would refuse is named where the layer uses it. Either way the
    // field is shown with the keys, and nothing is written.
    for (NumberField *field : valueFields()) {
        const bool hatch = field == m_fillSpace || field == m_fillAngle || field == m_indentation;
        const bool used = !hatch || (m_type->currentIndex() == 1 && m_enableFill->isChecked());
        // Text still being typed is judged even in a field the layer does not use, while a held
        // value is judged only where it is used. For a line layer a stored spacing outside the
        // rule passes, but a half-typed one is still committed or refused.
        if (field->isPending() ? field->commit() : (!used || field->checkHeld()))
            continue;
        // The page holding the field, whichever the layer's type shows.
        for (int page = 0; page < m_stack->count(); ++page) {
            // If the field's page is already in front it is passed over, and page and button
            // caption stay as they are.
            if (!m_stack->widget(page)->isAncestorOf(field) || page == m_stack->currentIndex())
                continue;
            m_stack->setCurrentIndex(page);
            m_generalBtn->setText(page == 0 ? tr("通用") : tr("返回标刻参数界面"));
            adjustSize();
        }
        field->setFocus();
        return false;
    }
    const QString typed = m_nameEdit->text().trimmed();
    const QString name = LayerFiles::cleanName(typed);
    const QString path = LayerFiles::pathFor(name);
    if (path.isEmpty()) {
        showTip(typed.isEmpty() ? tr("图层名称不能为空！") : tr("图层名称无效，请更换名称！"));
        return false;
    }
    qDebug() << "创建/覆盖图层文件:" << path;
    const FileWriter::Result written = LayerFiles::write(path, editedParameters());
    if (!written) {
        qWarning() << "创建配置文件失败" << path;
        // The file and the real cause, not a guess at permissions.
        showTip(tr("图层参数保存失败：%1").arg(written.message()));
        return false;
    }
    // The old name's file goes only once the new one is written.
    const QString oldName = m_currentFileName.trimmed();
    // The names differ when the edit holds a new name that has not gone through
    // on_MaterialNameLineEdit_editingFinished.
    if (name != oldName) {
        const QString oldPath = LayerFiles::pathFor(oldName);
        if (!oldPath.isEmpty() && QFile::exists(oldPath))
            qDebug() << "旧图层文件删除:" << oldPath << "结果:" << QFile::remove(oldPath);
    }
    m_currentFileName = name;
    showNameAgain(name);
    if (m_currentRow >= 0 && m_currentRow < m_table->rowCount())
        setCell(m_currentRow, 1, name);
    return true;
}

bool MaterialParWidget::writeEditedLayers()
{
    // Remembered because the loop below moves the form from row to row.
    const int shownRow = m_currentRow;
    // The shown layer first: a value still being typed is taken or refused
    // there, and it is always written, as a layer never saved is by Save.
    if (!WriteConfigFile())
        return false;
    m_pendingRows.remove(m_editorRow);
    // Removing the entry is not enough. The switch to the next row runs keepEditsOfShownRow, which
    // against the old baseline would put the row just written back into the map.
    m_shownBaseline = editedParameters();
    // Then each layer left with edits, shown in turn so that a value its
    // field refuses is named on its own row and field.
    while (!m_pendingRows.isEmpty()) {
        // Lowest row first. If a row is refused, its entry and the later ones stay pending, the
        // rows before it stay written, and the form is left on the refused row.
        const int row = m_pendingRows.firstKey();
        m_table->setCurrentCell(row, 0);
        // setCurrentCell normally shows the row through the selection signal. If the row was
        // selected already no signal comes, and it is shown here.
        if (m_editorRow != row)
            showLayerRow(row);
        if (!WriteConfigFile())
            return false;
        m_pendingRows.remove(row);
        m_shownBaseline = editedParameters();
    }
    if (m_currentRow != shownRow)
        m_table->setCurrentCell(shownRow, 0);
    return true;
}

bool MaterialParWidget::saveAndAnnounce()
{
    if (!writeEditedLayers())
        return false;
    InitIayerColor();
    // The layers' objects first; then the layer shown goes to the selection.
    QList<int> fillChanged;
    const QMap<int, fillParam> now = layerFills();
    for (auto layer = now.cbegin(); layer != now.cend(); ++layer) {
        // The comparison is with the fills noted when the window was shown or last saved. A layer
        // that had no file then counts as having had the default fill, so a new layer saved with
        // that fill is not reported as changed.
        const fillParam before = m_fillsAtShow.value(layer.key(), LayerEditorValues::defaultFill());
        if (!LayerEditorValues::sameFill(before, layer.value()))
            fillChanged << layer.key();
    }
    // Renewed before the signals go out, so a second Save in the same visit reports what changed
    // since this one.
    m_fillsAtShow = now;
    emit layersSaved(fillChanged);
    emit sendFileName(m_nameEdit->text());
    emit paramsSaved();
    closeMaterialDepot();
    emit updateMaterialDepotWidget();
    return true;
}

void MaterialParWidget::on_SaveBtn_clicked()
{
    // A refused save keeps the window open on the field or message concerned. After a successful
    // one the edits are written, so closeEvent has none left to ask about.
    if (saveAndAnnounce())
        close();
}

void MaterialParWidget::closeEvent(QCloseEvent *event)
{
    // Nothing typed is thrown away unasked: edits of any row wait for Save.
    const QList<int> edited = editedRows();
    if (!edited.isEmpty()) {
        QStringList pens;
        for (int row : edited)
            pens << QString::number(row);
        const QMessageBox::StandardButton answer = Prompt::message(
            this, QMessageBox::Question, tr("图层参数设置"),
            tr("以下笔号的修改尚未保存：%1\n是否保存？").arg(pens.join(QStringLiteral(", "))),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save, [](QMessageBox &box) {
                // The captions are set by hand, so they come from this window's translations and
                // not from those of Qt. button() gives null for a button the box does not have.
                const std::pair<QMessageBox::StandardButton, QString> texts[] = {{QMessageBox::Save, tr("保存")},
                                                                                 {QMessageBox::Discard, tr("丢弃")},
                                                                                 {QMessageBox::Cancel, tr("取消")}};
                for (const auto &[which, text] : texts) {
                    if (QAbstractButton *button = box.button(which))
                        button->setText(text);
                }
            });
        if (answer == QMessageBox::Save) {
            // The user has just been told what was refused, and closing now would lose the edits,
            // so the close is called off.
            if (!saveAndAnnounce()) {
                event->ignore();
                return;
            }
        } else if (answer == QMessageBox::Discard) {
            qInfo() << "图层参数的修改已丢弃，笔号" << pens;
            m_pendingRows.clear();
            // The discarded values are still in the controls. With no editor row,
            // keepEditsOfShownRow inside InitTablePenName does not pick them up again, and the row
            // is loaded afresh.
            m_editorRow = -1;
        } else {
            event->ignore();
            return;
        }
    }
    // Brings table and form back to what the files hold, ready for the next time the window is
    // shown.
    InitTablePenName();
    closeMaterialDepot();
    emit updateMaterialDepotWidget();
    QWidget::closeEvent(event);
}

void MaterialParWidget::closeMaterialDepot()
{
    if (m_materialDepot && m_materialDepot->isVisible())
        m_materialDepot->close();
}

void MaterialParWidget::on_ImportMParamsBtn_clicked()
{
    m_materialDepot->updateLibraryComboBox();
    m_materialDepot->loadLastSelectedLibrary();
    m_materialDepot->sortLibraryComboBox();
    m_materialDepot->setImportButtonVisible(true);
    m_materialDepot->setObjectImportButtonVisible(false);

    // At this window's right edge, pulled left and up into the screen, never
    // above its top.
    QScreen *screen = QGuiApplication::screenAt(frameGeometry().center());
    // screenAt finds nothing when the window's centre lies outside all screens.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const QSize size = m_materialDepot->frameGeometry().size();
    QPoint place(frameGeometry().right() + 1, frameGeometry().top());
    if (area.isValid()) {
        // QRect::right() is the last pixel inside, hence the + 1. On an area from 0 to 1919 a
        // window 600 wide is placed at 1919 + 1 - 600 = 1320 at most.
        place.setX(qMin(place.x(), area.right() + 1 - size.width()));
        // The outer qMax lets the top win when the window is taller than the screen. For an area
        // from 0 to 1079 and a height of 1200 the inner value is at most -120, and the result is
        // 0.
        place.setY(qMax(area.top(), qMin(place.y(), area.bottom() + 1 - size.height())));
    }
    m_materialDepot->move(place);
    m_materialDepot->show();
    m_materialDepot->raise();
    m_materialDepot->activateWindow();
}

void MaterialParWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Recorded at the first show and kept from then on, so that applyScale does not multiply a
    // size it has already scaled.
    if (!m_baseSize.isValid())
        m_baseSize = size();
    // A window brought back from the task bar is the same visit.
    if (!event->spontaneous())
        m_fillsAtShow = layerFills();
}

void MaterialParWidget::showSelectedLaser(QString LaserName)
{
    const bool wantsDefault = LaserName == tr("默认");
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QString name = rowName(row);
        if (wantsDefault ? name.contains(QStringLiteral(" Default")) : name == LaserName) {
            // Emitting the table's signal runs getTheItemRowName as a click on the row would,
            // which selects the row and loads the form. The first match ends the search; for the
            // default caption that is the lowest row whose name contains " Default". An unknown
            // name changes nothing.
            emit m_table->itemClicked(m_table->item(row, 1));
            if (!wantsDefault)
                m_currentFileName = LaserName;
            return;
        }
    }
}

void MaterialParWidget::showTip(const QString &text)
{
    Prompt::message(this, QMessageBox::Information, tr("提示"), text, QMessageBox::Ok);
}

// --- Exchange file and material hand-over ------------------------------------------------

void MaterialParWidget::on_ImportLayerParametersBtn_clicked()
{
    const QString defaultTarget = QDir::homePath() + QStringLiteral("/LayerConfig_Backup_")
                                  + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"))
                                  + QStringLiteral(".json");
    const QString chosen =
        Prompt::saveFileName(this, tr("导出图层配置"), defaultTarget, tr("图层配置文件 (*.json);;所有文件 (*)"));
    if (chosen.isEmpty())
        return;
    // exportTo is given the path alone, so edits still waiting in this window are not handed to
    // it. Its message is shown for success and failure alike.
    showTip(LayerExchange::exportTo(LayerExchange::withJsonSuffix(chosen)).message);
}

void MaterialParWidget::on_ExportLayerParametersBtn_clicked()
{
    const QString source =
        Prompt::openFileName(this, tr("导入图层配置"), QDir::homePath(), tr("图层配置文件 (*.json);;所有文件 (*)"));
    if (source.isEmpty())
        return;
    const LayerExchange::Result result = LayerExchange::importFrom(source);
    if (result.ok) {
        // Edits waiting for Save survive the import: this lays them over the imported values
        // again.
        InitTablePenName();
        m_table->setCurrentCell(0, 0);
        // Called directly because row 0 may have been selected already, in which case
        // setCurrentCell raises no signal.
        onItemSelectionChanged();
    }
    showTip(result.message);
}

// Returns true when the material must not be imported. The refusals are gathered before the
// message is shown, so the user sees them together, and onAllocateParams asks before it changes a
// file or drops an edit.
bool MaterialParWidget::refusedImport(const QVariantMap &params, const QString &material)
{
    struct Field
    {
        QString key;
        const NumberField *field;
    };
    // Decides which of the two pass counts is checked, the same choice onAllocateParams makes when
    // it writes. A missing Mode counts as line.
    const bool fill = params.value(QStringLiteral("Mode"), 0).toInt() == 1;
    const Field fields[] = {
        {QStringLiteral("Speed"), m_speed},
        {QStringLiteral("Power"), m_power},
        {QStringLiteral("Frequence"), m_frequency},
        {fill ? QStringLiteral("FillPassTimes") : QStringLiteral("LinePassTimes"), m_passes},
    };
    QStringList refused;
    for (const Field &field : fields) {
        if (!params.contains(field.key))
            continue;
        // The library stores numbers; the field's own range decides, and
        // for the power its whole percent too: 12.5 % would be marked at 12.
        bool ok = false;
        // Text that is no number leaves ok false and ends in the range message below, which quotes
        // it as stored.
        const double value = params.value(field.key).toDouble(&ok);
        const NumberRule &rule = field.field->rule();
        if (ok && rule.contains(value)) {
            // A pass count of 2.5 would be written as 2.
            const QString offStep = field.field == m_power ? MaterialEntryRules::powerStepRefusal(value, rule.caption)
                                                         : rule.heldValueRefusal(value);
            if (offStep.isEmpty())
                continue;
            refused << offStep;
            continue;
        }
        refused << tr("%1：%2，应在 %3 之间").arg(rule.caption, params.value(field.key).toString(), rule.rangeText());
    }
    if (refused.isEmpty())
        return false;
    qWarning() << "材料参数超出图层范围，未导入：" << material << refused;
    Prompt::message(this, QMessageBox::Warning, tr("警告"),
                    tr("材料“%1”的以下参数超出了图层允许的范围，未导入任何参数：").arg(material) + QLatin1Char('\n')
                        + refused.join(QLatin1Char('\n')) + QLatin1Char('\n') + tr("请在材料库中修改后再导入。"),
                    QMessageBox::Ok);
    return true;
}

void MaterialParWidget::onAllocateParams(QVariantMap params, QString sourceMaterialName)
{
    qInfo() << "========== 接收到材料库参数 ==========";
    const int row = m_table->currentRow();
    if (row < 0) {
        showTip(tr("请先在图层列表中选中一个目标图层！"));
        return;
    }
    if (refusedImport(params, sourceMaterialName))
        return;
    // The material's values take the place of the row's own, edits too.
    m_pendingRows.remove(row);
    // With the editor row still set, InitTablePenName below would collect the old values from the
    // controls and lay them over the imported ones.
    if (m_editorRow == row)
        m_editorRow = -1;
    const QString oldName = rowName(row);
    const QString oldPath = LayerFiles::pathFor(oldName);
    const bool oldExists = !oldPath.isEmpty() && QFile::exists(oldPath);

    QString baseName = sourceMaterialName;
    // What follows the last " - " becomes the layer name, and 3 is the length of that separator:
    // "Metals - Steel - 2mm" gives "2mm". A name without it is used whole.
    const qsizetype dash = baseName.lastIndexOf(QStringLiteral(" - "));
    if (dash >= 0)
        baseName = baseName.mid(dash + 3);
    baseName = LayerFiles::cleanName(baseName);
    // If cleaning leaves nothing usable, the row gives the name: Layer_7 for row 7.
    if (baseName.trimmed().isEmpty() || LayerFiles::pathFor(baseName).isEmpty())
        baseName = QStringLiteral("Layer_%1").arg(row);

    QString name = baseName;
    QString target = LayerFiles::pathFor(name);
    // If Steel is taken by another layer, Steel_1 is tried, then Steel_2, until a name is free.
    // The row's own file does not count as taken, so giving a layer the same material again keeps
    // its name.
    for (int suffix = 1; QFile::exists(target) && target != oldPath; ++suffix) {
        name = QStringLiteral("%1_%2").arg(baseName).arg(suffix);
        target = LayerFiles::pathFor(name);
    }
    // The old file is moved and not left beside the new one: both would carry this row's serial
    // number, and the next scan would find two layers for one row.
    if (oldExists && target != oldPath) {
        if (!QFile::rename(oldPath, target)) {
            showTip(tr("重命名图层文件失败！"));
            return;
        }
        qInfo() << "图层文件重命名:" << oldPath << target;
    }

    const FileWriter::Result written = FileWriter::writeSettings(
        target,
        [&](QSettings &file) {
            file.beginGroup(QStringLiteral("Parameter"));
            // By this number scanLayerFolder puts the layer into its row.
            file.setValue(QStringLiteral("SerialNumber"), row);
            // The library keeps the same light-source ids as the layer files.
            if (params.contains(QStringLiteral("MaterialSource")))
                file.setValue(QStringLiteral("Source"), params.value(QStringLiteral("MaterialSource")).toInt());
            // The library's key comes first, the layer file's second. They differ for Mode and
            // Type, Power and PowerSpeed, Pulse and PulseWidth, Speed and CodingSpeed. A key the
            // material does not bring is not written.
            static const QList<QPair<QString, QString>> mapping = {{"EnableFill", "EnableFill"},
                                                                   {"FillAngle", "FillAngle"},
                                                                   {"FillMode", "FillMode"},
                                                                   {"FillSpace", "FillSpace"},
                                                                   {"FillType", "FillType"},
                                                                   {"Frequence", "Frequence"},
                                                                   {"IncisionOffset", "IncisionOffset"},
                                                                   {"Indentation", "Indentation"},
                                                                   {"Mode", "Type"},
                                                                   {"OutLine", "OutLine"},
                                                                   {"Power", "PowerSpeed"},
                                                                   {"Pulse", "PulseWidth"},
                                                                   {"Speed", "CodingSpeed"}};
            qInfo() << "------- 开始写入映射参数 -------";
            for (const auto &entry : mapping) {
                if (params.contains(entry.first)) {
                    file.setValue(entry.second, params.value(entry.first));
                    qInfo() << "写入:" << entry.first << "->" << entry.second << "=" << params.value(entry.first);
                } else {
                    qInfo() << "跳过(未提供):" << entry.first;
                }
            }
            qInfo() << "------- 映射参数写入完成 -------";
            const bool fill = params.value(QStringLiteral("Mode"), 0).toInt() == 1;
            // The library keeps a pass count for each mode, the layer file just one. With Mode 1,
            // FillPassTimes 3 and LinePassTimes 7 the layer gets 3. If the key is missing, 1 is
            // written.
            const int passes =
                params.value(fill ? QStringLiteral("FillPassTimes") : QStringLiteral("LinePassTimes"), 1).toInt();
            file.setValue(QStringLiteral("NumberMachining"), passes);
            // The material brings no colour of its own. A layer that had no file yet gets the one
            // its row shows in the table.
            if (!oldExists)
                file.setValue(QStringLiteral("Color"), LayerFiles::colorText(rowColor(row)));
            file.endGroup();
        },
        true);
    if (!written) {
        showTip(written.message());
        return;
    }

    InitTablePenName();
    if (row < m_table->rowCount()) {
        m_table->selectRow(row);
        setCell(row, 1, name);
        showNameAgain(name);
        // Loads the file just written by its new name, while InitTablePenName above went by
        // m_currentRow.
        updateLayerParam(name);
    }
    emit needRefreshLayerList();
    m_currentFileName = name;
    if (oldExists)
        showTip(tr("图层 \"%1\" 已重命名为 \"%2\" 并更新参数！").arg(oldName, name));
    else
        showTip(tr("已创建新图层 \"%1\" 并分配参数！").arg(name));
}

// --- Scaling -----------------------------------------------------------------------------

void MaterialParWidget::applyScale(double factor)
{
    const QList<QWidget *> children = findChildren<QWidget *>();
    // First call only. recordBaseSizes runs while this function has not yet changed a font, and
    // the table takes its row height, column widths and minimum size from this factor. With 1.5
    // the minimum is 991 by 391, as int() cuts 991.5 and 391.5.
    if (!m_scaled) {
        m_scaled = true;
        IResizable::recordBaseSizes(this);
        qDebug() << "ui->tableWidget:" << m_table->size();
        m_table->verticalHeader()->setDefaultSectionSize(int(20 * factor));
        for (int column = 0; column < 6; ++column)
            m_table->setColumnWidth(column, int(DesignWidths[column] * factor));
        m_table->setColumnWidth(SourceColumn, materialParSourceWidth(m_table, m_table->columnWidth(SourceColumn)));
        m_table->horizontalHeader()->setStretchLastSection(true);
        m_table->setMinimumSize(int(661 * factor), int(261 * factor));
    }
    for (QWidget *w : children) {
        // Scaled from the recorded size and not from the present font, so repeated calls do not
        // add up: a base of 9 with factor 1.5 gives 13.5 each time. Widgets without the property,
        // or with a font set in pixels, are left alone.
        const QVariant base = w->property("baseFontSize");
        if (w->font().pointSizeF() > 0 && base.toDouble() > 0) {
            QFont font = w->font();
            font.setPointSizeF(factor * base.toDouble());
            w->setFont(font);
        }
    }
    // Before the window was first shown there is no base size, and the window is not resized here.
    if (m_baseSize.isValid()) {
        const QSize scaled(int(m_baseSize.width() * factor), int(m_baseSize.height() * factor));
        resize(scaled);
        setMinimumSize(scaled);
    }
    for (QWidget *w : children) {
        // Stays 0 for widgets of other kinds, the table among them, and their minimum height is
        // then not touched.
        int height = 0;
        if (qobject_cast<QLabel *>(w))
            height = int(25 * factor);
        else if (qobject_cast<QPushButton *>(w) || qobject_cast<QLineEdit *>(w)
                 || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w))
            height = int(30 * factor);
        if (height > 0)
            w->setMinimumHeight(height);
        if (auto *combo = qobject_cast<CustomComboBox *>(w))
            combo->applyScale(factor);
    }
    if (QLayout *top = layout()) {
        const int gap = int(6 * factor);
        top->setContentsMargins(gap, gap, gap, gap);
        top->setSpacing(gap);
        for (QLayout *nested : top->findChildren<QLayout *>())
            nested->setSpacing(gap);
        // The stack's pages own their layouts, which are not children of the top layout, so these
        // are reached through the widgets.
        for (QWidget *w : children) {
            if (w->layout())
                w->layout()->setSpacing(gap);
        }
        top->activate();
    }
    adjustSize();
}
