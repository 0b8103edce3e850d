/*
 * Lists the layers of a folder, one settings file to a row, and edits their laser parameters. A
 * row finds its file through the text of its name cell, so that text ties table, editors and disk
 * together. Selecting a row sets currentLayerName and fills the editors from the file; a committed
 * editor value is written straight back and the row's texts are renewed. The dialog and paste also
 * write through writeLayerFile, which reports failures. While currentLayerName is empty no editor
 * change is saved, and the editors must be filled without signals, or one layer's values would
 * land in another's file.
 */
#include "GeneralWidget/CuttingLayerWidget/CuttingLayerWidget.h"

#include "CommonPropertyBar/LayerFiles.h"
#include "CommonPropertyBar/SelectedRowItemDelegate.h"
#include "FileWriter.h"
#include "GeneralWidget/CuttingLayerWidget/FormStyling.h"
#include "GeneralWidget/MaterialDepot/MaterialEntryRules.h"
#include "NumberField.h"
#include "GeneralWidget/Prompt.h"
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"

#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace {

// The order fits the header labels in initTable and the widths below; ColumnCount has to stay last
// because it is the number of columns.
enum Column { NameColumn, NumberColumn, ModeColumn, SpeedPowerColumn, PassesColumn, SourceColumn, ColumnCount };

// The defaults file of the marking parameters shares the layer folder.
const QString kDefaultsFileName = QStringLiteral("AdvParam.ini");

// Keys a copy takes from group "Parameter", in this order.
const char *const kCopyKeys[] = {"Type",        "CodingSpeed",   "PowerSpeed",   "NumberMachining", "Source",
                                 "Frequence",   "PulseWidth",    "LightDelay",   "CloseLight",      "SprayCodeDelay",
                                 "CornerDelay", "AxisSpeed",     "HitTimeDelay", "IncisionOffset",  "EnableFill",
                                 "OutLine",     "FillType",      "FillSpace",    "FillAngle",       "Indentation",
                                 "FillMode"};

// Starting widths only: loadLayerDataToTable measures the first five columns anew, and the last
// one is stretched.
const int kColumnWidths[ColumnCount] = {80, 30, 60, 80, 70, 80};

// Source ids in the order the combo offers them.
const int kSourceOrder[] = {0, 1, 3, 2, 4, 5, 7};

QString styleSheet()
{
    return QStringLiteral(
               "#CuttingLayerWidget { background: white; }\n"
               "QComboBox { border: 1px solid gray; border-radius: 3px; padding-left: 10px; "
               "background: rgb(250, 250, 250); }\n"
               "QComboBox:hover { background: white; }\n"
               "QComboBox:on { border: 1px solid #158cc5; }\n"
               "QComboBox::drop-down { width: 25px; border: none; background: transparent; }\n"
               "QComboBox::down-arrow { image: url(:/image/downArrow.png); width: 18px; height: 20px; }\n"
               "QPushButton { background: white; border: 1px solid #c7c7c7; border-radius: 2px; }\n"
               "QPushButton:hover { background: #158cc5; color: white; }\n"
               "QPushButton:pressed { background: #106c96; color: white; }\n"
               "QPushButton:disabled { background: #f0f0f0; color: #a0a0a0; border: 1px solid #d0d0d0; }\n"
               "QSpinBox, QDoubleSpinBox { border: 1px solid #c6c6c6; border-radius: 2px; }\n"
               "QSpinBox:focus, QDoubleSpinBox:focus { border: 1px solid #158cc5; }\n"
               "QSpinBox::up-button, QDoubleSpinBox::up-button { width: 15px; height: 9px; padding-top: 2px; }\n"
               "QSpinBox::down-button, QDoubleSpinBox::down-button { width: 15px; height: 11px; "
               "padding-bottom: 2px; }\n"
               "#frame QPushButton { background: transparent; border: 1px solid gray; }\n"
               "#frame QPushButton:hover { background: #cceefa; border-radius: 2px; }\n"
               "#frame QPushButton:pressed { background: #bbe8f1; }\n")
        + QLatin1String(FormStyling::spinBoxArrowRules());
}

// The image the page names, or the style's own when the resource is absent.
QIcon buttonIcon(const QWidget *page, const QString &resource, QStyle::StandardPixmap fallback)
{
    if (QFile::exists(resource))
        return QIcon(resource);
    return page->style()->standardIcon(fallback);
}

// The item has no owner until setItem hands it to the table, which deletes it from then on.
QTableWidgetItem *centredItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

void setCellText(QTableWidget *table, int row, int column, const QString &text)
{
    if (QTableWidgetItem *item = table->item(row, column))
        item->setText(text);
}

// Type 1 is the fill mode; any other number, and so the 0 read for a missing key, shows as line.
QString modeText(int type)
{
    return type == 1 ? CuttingLayerWidget::tr("填充") : CuttingLayerWidget::tr("线条");
}

} // namespace

CuttingLayerWidget::CuttingLayerWidget(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    setObjectName(QStringLiteral("CuttingLayerWidget"));
    // A QWidget subclass paints a style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    m_editorGroup->setEnabled(false);

    styleComboBoxPopups(this);
    initSpinBoxButtonIcons(this);
    // Editors and table are filled before the connections are made, so nothing here can be taken
    // for an operator's edit.
    initEditors();
    initTable();
    loadLayerDataToTable();

    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CuttingLayerWidget::onTableSelectionChanged);
    connect(m_table, &QTableWidget::doubleClicked, this, &CuttingLayerWidget::onTableDoubleClicked);
    // Slots run in the order they were connected: a new source is written to the file before the
    // frequency rule is renewed, a new pulse width after it.
    connect(m_source, &QComboBox::currentIndexChanged, this, &CuttingLayerWidget::onControlValueChanged);
    connect(m_source, &QComboBox::currentIndexChanged, this, &CuttingLayerWidget::updateFrequencyRule);
    connect(m_pulse, &NumberField::valueCommitted, this, &CuttingLayerWidget::updateFrequencyRule);
    for (NumberField *field : {m_speed, m_markTimes, m_power, m_pulse, m_frequence})
        connect(field, &NumberField::valueCommitted, this, &CuttingLayerWidget::onControlValueChanged);
    m_table->installEventFilter(this);
}

CuttingLayerWidget::~CuttingLayerWidget() = default;

void CuttingLayerWidget::buildForm()
{
    setWindowTitle(tr("Form"));
    resize(444, 487);
    setStyleSheet(styleSheet());

    auto *grid = new QGridLayout(this);
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    grid->addWidget(m_table, 0, 0);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setMaximumWidth(45);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto *buttons = new QVBoxLayout(frame);
    buttons->setContentsMargins(0, buttons->contentsMargins().top(), 0, 0);
    // The name given here is what connectSlotsByName later matches, upBtn to on_upBtn_clicked for
    // example; the button belongs to the frame.
    const auto addButton = [&](const char *name, const QString &tip, const QString &icon,
                               QStyle::StandardPixmap fallback) {
        auto *button = new QPushButton(frame);
        button->setObjectName(QLatin1String(name));
        button->setMinimumHeight(35);
        button->setMaximumWidth(31);
        button->setIconSize(QSize(24, 24));
        button->setIcon(buttonIcon(this, icon, fallback));
        button->setToolTip(tip);
        return button;
    };
    auto *pair = new QVBoxLayout;
    pair->setSpacing(2);
    pair->addWidget(addButton("upBtn", tr("上移"), ":/image/MaterialLib/upward.png", QStyle::SP_ArrowUp));
    pair->addWidget(addButton("downBtn", tr("下移"), ":/image/MaterialLib/downward.png", QStyle::SP_ArrowDown));
    buttons->addLayout(pair);
    buttons->addStretch();
    buttons->addWidget(addButton("deleteBtn", tr("删除"), ":/image/Menu/top_ico9.png", QStyle::SP_TrashIcon));
    buttons->addStretch();
    auto *clipboard = new QVBoxLayout;
    clipboard->setSpacing(2);
    clipboard->addWidget(addButton("copyBtn", tr("复制"), ":/image/Menu/top_ico7.png", QStyle::SP_FileIcon));
    clipboard->addWidget(
        addButton("pasteBtn", tr("粘贴"), ":/image/Menu/top_ico8.png", QStyle::SP_DialogApplyButton));
    buttons->addLayout(clipboard);
    buttons->addStretch();
    grid->addWidget(frame, 0, 1);
    grid->setColumnStretch(0, 10);
    grid->setColumnStretch(1, 1);

    m_editorGroup = new QGroupBox(this);
    m_editorGroup->setObjectName(QStringLiteral("groupBox"));
    auto *editors = new QGridLayout(m_editorGroup);
    editors->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    // Puts the label at the given column and its editor one to the right; the calls start at
    // column 1, so column 0 stays empty as a left margin.
    const auto addEditor = [&](int row, int column, const QString &label, QWidget *editor, const char *name) {
        auto *text = new QLabel(label, m_editorGroup);
        text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        editor->setObjectName(QLatin1String(name));
        editor->setMinimumHeight(25);
        editors->addWidget(text, row, column);
        editors->addWidget(editor, row, column + 1);
    };
    addEditor(0, 1, tr("光源"), m_source = new QComboBox(m_editorGroup), "comboBox_source");
    // The rules of the parameter editor, which edits the same files.
    const auto field = [this](const char *key, const QString &caption) {
        // These keys name rules, not entries of the layer file: the value ruled by Speed is stored
        // as CodingSpeed, LinePassTimes as NumberMachining, Power as PowerSpeed and Pulse as
        // PulseWidth.
        NumberRule rule = MaterialEntryRules::keyRule(QLatin1String(key));
        rule.caption = caption;
        return new NumberField(rule, m_editorGroup);
    };
    addEditor(0, 3, tr("速度(mm/s)"), m_speed = field("Speed", tr("速度(mm/s)")), "doubleSpinBox_speed");
    addEditor(1, 1, tr("通过计数"), m_markTimes = field("LinePassTimes", tr("通过计数")), "spinBox_markTimes");
    addEditor(1, 3, tr("最大功率(%)"), m_power = field("Power", tr("最大功率(%)")), "doubleSpinBox_power");
    addEditor(2, 1, tr("Q脉冲宽度(ns)"), m_pulse = field("Pulse", tr("Q脉冲宽度(ns)")), "spinBox_pulse");
    addEditor(2, 3, tr("频率(kHz)"), m_frequence = field("Frequence", tr("频率(kHz)")), "doubleSpinBox_frequence");
    for (NumberField *f : {m_speed, m_power, m_frequence})
        f->setTrimZeros(true);
    // Column 0 is the margin, 1 and 3 hold labels, 2 and 4 editors; spare width is shared out as
    // 3:5:8:1:8, so both editor columns grow alike.
    const int stretches[] = {3, 5, 8, 1, 8};
    for (int column = 0; column < 5; ++column)
        editors->setColumnStretch(column, stretches[column]);
    grid->addWidget(m_editorGroup, 1, 0, 1, 2);

    QMetaObject::connectSlotsByName(this);
}

void CuttingLayerWidget::initEditors()
{
    {
        // Emptying and filling a combo box changes its current index, which would otherwise be
        // signalled.
        const QSignalBlocker blocker(m_source);
        m_source->clear();
        const QString texts[] = {tr("蓝光"),     tr("红外调Q"),  tr("CO₂(二氧化碳)"), tr("MOPA"),
                                 tr("UV(紫外)"), tr("外部光源"), tr("UV1(紫外)")};
        // Texts and ids pair up by position, and position is not the id: entry 2 carries id 3,
        // entry 3 id 2 and the last one id 7. The file stores the id, so reading looks it up as
        // item data.
        for (int i = 0; i < 7; ++i)
            m_source->addItem(QIcon(), texts[i], kSourceOrder[i]);
    }
    m_speed->setValue(3600);
    m_markTimes->setValue(1);
    m_power->setValue(25);
    m_pulse->setValue(1);
    m_frequence->setValue(30);
    // Comes last, since the rule depends on both the source and the pulse width set above.
    updateFrequencyRule();
}

void CuttingLayerWidget::initTable()
{
    m_table->setColumnCount(ColumnCount);
    m_table->setHorizontalHeaderLabels({tr("名称"), tr("层"), tr("模式"), tr("速度/功率"), tr("加工次数"), tr("光源")});
    for (int column = 0; column < ColumnCount; ++column)
        m_table->setColumnWidth(column, kColumnWidths[column]);
    QHeaderView *header = m_table->horizontalHeader();
    header->setFixedHeight(30);
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setHighlightSections(false);
    header->setSectionResizeMode(SourceColumn, QHeaderView::Stretch);
    m_table->verticalHeader()->setVisible(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setItemDelegate(new SelectedRowItemDelegate(m_table));
}

QString CuttingLayerWidget::sourceTableText(int sourceType)
{
    return LayerFiles::sourceName(sourceType);
}

// Shows 3600 and 25 as 3,600 / 25: the English locale groups thousands whatever the system's
// setting, and decimals are rounded away, so exact values have to come from the file, not from
// this cell.
QString CuttingLayerWidget::speedPowerText(double speed, double power)
{
    const QLocale english(QLocale::English);
    return QStringLiteral("%1 / %2").arg(english.toString(speed, 'f', 0), english.toString(power, 'f', 0));
}

QString CuttingLayerWidget::layerFilePath(const QString &name)
{
    return LayerFiles::pathFor(name);
}

// Reads the files first and builds the rows afterwards, because the order comes from the number
// inside each file. A missing folder leaves the table as it was. A reload drops the selection and
// any order made with the arrow buttons.
void CuttingLayerWidget::loadLayerDataToTable()
{
    const QString folder = LayerFiles::folder();
    const QDir dir(folder);
    if (!dir.exists()) {
        qDebug() << "路径不存在:" << folder;
        return;
    }
    m_table->setRowCount(0);

    struct Record
    {
        QString name;
        QColor color;
        int type = 0;
        double speed = 0;
        double power = 0;
        int passes = 1;
        int source = 1;
    };
    // Sorted by number, which also fixes the row order. A number can hold one record: with a.ini
    // and b.ini both numbered 3, b comes later and replaces a. Files without a number all share 0.
    QMap<int, Record> byNumber;
    // By name, so which of two files with one number wins does not depend on
    // the file system's order.
    const QStringList files = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &fileName : files) {
        if (fileName == kDefaultsFileName)
            continue;
        const QSettings file(dir.filePath(fileName), QSettings::IniFormat);
        Record record;
        const int suffix = fileName.lastIndexOf(QStringLiteral(".ini"));
        record.name = suffix >= 0 ? fileName.left(suffix) : fileName;
        record.color = file.contains(QStringLiteral("Parameter/Color"))
            ? QColor(file.value(QStringLiteral("Parameter/Color")).toString())
            : QColor(Qt::black);
        record.type = file.value(QStringLiteral("Parameter/Type"), 0).toInt();
        record.speed = file.value(QStringLiteral("Parameter/CodingSpeed"), 0).toDouble();
        record.power = file.value(QStringLiteral("Parameter/PowerSpeed"), 0).toDouble();
        record.passes = file.value(QStringLiteral("Parameter/NumberMachining"), 1).toInt();
        record.source = file.value(QStringLiteral("Parameter/Source"), 1).toInt();
        byNumber.insert(file.value(QStringLiteral("Parameter/SerialNumber"), 0).toInt(), record);
    }

    const QLocale english(QLocale::English);
    for (auto it = byNumber.cbegin(); it != byNumber.cend(); ++it) {
        const Record &record = it.value();
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        m_table->setItem(row, NameColumn, centredItem(record.name));
        auto *number = centredItem(QString::number(it.key()));
        // The cell's background is where the table keeps the layer's colour; applyRowTextColors
        // reads it, so it must be set before that call.
        number->setBackground(QBrush(record.color));
        m_table->setItem(row, NumberColumn, number);
        m_table->setItem(row, ModeColumn, centredItem(modeText(record.type)));
        m_table->setItem(row, SpeedPowerColumn, centredItem(speedPowerText(record.speed, record.power)));
        m_table->setItem(row, PassesColumn, centredItem(english.toString(record.passes)));
        m_table->setItem(row, SourceColumn, centredItem(sourceTableText(record.source)));
        applyRowTextColors(row, false);
        m_table->setRowHeight(row, 22);
    }
    // The usual widths add up to more than the page offers and cut large
    // speeds and the source names off: each column takes what its header
    // and texts need, and the source column the rest.
    const QFontMetrics metrics(m_table->font());
    const QFontMetrics headerMetrics(m_table->horizontalHeader()->font());
    for (int column = 0; column < SourceColumn; ++column) {
        // Text width plus padding, the widest entry winning: a header of 60 pixels asks for 76, a
        // cell text of 70 for 82, and the column gets 82. The items are used unchecked because the
        // loop above filled each of these cells.
        int width = headerMetrics.horizontalAdvance(m_table->horizontalHeaderItem(column)->text()) + 16;
        for (int row = 0; row < m_table->rowCount(); ++row)
            width = qMax(width, metrics.horizontalAdvance(m_table->item(row, column)->text()) + 12);
        m_table->setColumnWidth(column, width);
    }
}

int CuttingLayerWidget::selectedRow() const
{
    const QList<QTableWidgetItem *> selected = m_table->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->row();
}

// The colours sit on the items, so a row must be recoloured whenever it is selected, deselected or
// moved. The number cell has the layer colour behind it and gets a text colour chosen for that
// background, unless selected.
void CuttingLayerWidget::applyRowTextColors(int row, bool selected)
{
    for (int column = 0; column < m_table->columnCount(); ++column) {
        QTableWidgetItem *item = m_table->item(row, column);
        if (!item)
            continue;
        if (selected)
            item->setForeground(Qt::white);
        else if (column == NumberColumn)
            item->setForeground(LayerFiles::textColorFor(item->background().color()));
        else
            item->setForeground(Qt::black);
    }
}

void CuttingLayerWidget::loadEditorsFromFile(const QString &path)
{
    const QSettings file(path, QSettings::IniFormat);
    {
        // Without the blocker this change would call onControlValueChanged while the fields still
        // hold the previous layer's numbers, and these would be saved to the newly selected file.
        // It also holds back updateFrequencyRule, hence the call at the end.
        const QSignalBlocker blocker(m_source);
        const int index = m_source->findData(file.value(QStringLiteral("Parameter/Source"), 1).toInt());
        // findData gives -1 for an id the combo does not offer; setting that index would empty the
        // choice.
        if (index >= 0)
            m_source->setCurrentIndex(index);
    }
    // Shown as the file holds them (setValue sends no signal); a value
    // outside its rule stays as it is until the operator types another.
    const auto number = [&file](const char *key, double fallback) {
        return file.value(QStringLiteral("Parameter/") + QLatin1String(key), fallback).toDouble();
    };
    m_speed->setValue(number("CodingSpeed", 3600));
    m_markTimes->setValue(number("NumberMachining", 1));
    m_power->setValue(number("PowerSpeed", 25));
    m_pulse->setValue(number("PulseWidth", 100));
    m_frequence->setValue(number("Frequence", 30));
    updateFrequencyRule();
}

void CuttingLayerWidget::updateFrequencyRule()
{
    // The rule is looked up with the source id and the pulse width, rounded to the nearest whole
    // number: 99.6 is passed as 100.
    NumberRule rule = MaterialEntryRules::keyRule(QStringLiteral("Frequence"), m_source->currentData().toInt(),
                                                  int(std::lround(m_pulse->value())));
    // The looked-up rule replaces the field's whole rule, so the translated caption from buildForm
    // is carried over.
    rule.caption = m_frequence->rule().caption;
    m_frequence->setRule(rule);
}

void CuttingLayerWidget::onTableSelectionChanged()
{
    const int row = selectedRow();
    if (row < 0) {
        currentLayerName.clear();
        m_editorGroup->setEnabled(false);
        return;
    }
    // All rows are recoloured, so the one just left gets its normal colours back without being
    // remembered.
    for (int i = 0; i < m_table->rowCount(); ++i)
        applyRowTextColors(i, i == row);
    currentLayerName = m_table->item(row, NameColumn)->text();
    loadEditorsFromFile(layerFilePath(currentLayerName));
    m_editorGroup->setEnabled(true);
}

// Lets fill change the settings and returns whether the write succeeded. The dialog and paste stop
// on false, so they do not show values in the table that never reached the file.
bool CuttingLayerWidget::writeLayerFile(const QString &path, const std::function<void(QSettings &)> &fill)
{
    const FileWriter::Result written = FileWriter::writeSettings(path, fill, true);
    if (written) {
        m_writeFailure.clear();
        return true;
    }
    // Told once until a write succeeds again: the fields write at every step.
    if (written.message() != m_writeFailure) {
        // A different message is shown even while writing keeps failing; a success clears the
        // memory, so the same failure is told again later.
        m_writeFailure = written.message();
        Prompt::message(this, QMessageBox::Warning, tr("保存失败"), m_writeFailure, QMessageBox::Ok);
    }
    return false;
}

// Any one change writes all six values, so the editors must hold the selected layer's data at this
// point.
void CuttingLayerWidget::onControlValueChanged()
{
    if (currentLayerName.isEmpty())
        return;
    const QString path = layerFilePath(currentLayerName);
    // Only an existing file is written: a layer deleted in the meantime must not come back as a
    // file without colour or number.
    if (path.isEmpty() || !QFile::exists(path)) {
        qWarning() << "文件不存在，无法保存:" << path;
        return;
    }
    const int source = m_source->currentData().toInt();
    writeLayerFile(path, [this, source](QSettings &file) {
        file.setValue(QStringLiteral("Parameter/Source"), source);
        file.setValue(QStringLiteral("Parameter/CodingSpeed"), m_speed->value());
        file.setValue(QStringLiteral("Parameter/NumberMachining"), m_markTimes->value());
        file.setValue(QStringLiteral("Parameter/PowerSpeed"), m_power->value());
        file.setValue(QStringLiteral("Parameter/PulseWidth"), m_pulse->value());
        file.setValue(QStringLiteral("Parameter/Frequence"), m_frequence->value());
    });
    const int row = selectedRow();
    if (row < 0)
        return;
    setCellText(m_table, row, SpeedPowerColumn, speedPowerText(m_speed->value(), m_power->value()));
    setCellText(m_table, row, PassesColumn, QLocale(QLocale::English).toString(m_markTimes->value()));
    setCellText(m_table, row, SourceColumn, sourceTableText(source));
}

void CuttingLayerWidget::onTableDoubleClicked(const QModelIndex &index)
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model())
        return;
    const QTableWidgetItem *nameItem = m_table->item(index.row(), NameColumn);
    if (!nameItem)
        return;
    const QString name = nameItem->text();
    const QString path = layerFilePath(name);
    if (path.isEmpty() || !QFile::exists(path)) {
        qWarning() << "图层文件不存在:" << path;
        return;
    }
    CuttingSettingsWidget dialog(this);
    dialog.setEditTarget(CuttingSettingsWidget::MaterialTarget);
    {
        // The inner scope ends this QSettings before the dialog opens, so no second object holds
        // the file's data while it is rewritten.
        QSettings file(path, QSettings::IniFormat);
        file.beginGroup(QStringLiteral("Parameter"));
        dialog.loadFromLayerSettings(file);
        file.endGroup();
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!writeLayerFile(path, [&dialog](QSettings &file) {
            file.beginGroup(QStringLiteral("Parameter"));
            dialog.saveToLayerSettings(file);
            file.endGroup();
        }))
        return;
    qDebug() << "图层参数已更新:" << name;
    // The dialog may have changed more than the editors hold, so the whole table is built again.
    loadLayerDataToTable();
}

void CuttingLayerWidget::on_deleteBtn_clicked()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    // Taken before removeRow, which destroys the item that holds the name.
    const QString path = layerFilePath(m_table->item(row, NameColumn)->text());
    m_table->removeRow(row);
    // A failed deletion is only logged: the row is gone, but the file will be listed again at the
    // next load.
    if (!path.isEmpty() && QFile::exists(path)) {
        if (QFile::remove(path))
            qDebug() << "文件已删除:" << path;
        else
            qWarning() << "文件删除失败:" << path;
    }
    // Done after the removal, since removeRow can move the selection and so name and load another
    // layer. Ending with no name keeps editor values from being saved.
    currentLayerName.clear();
    m_editorGroup->setEnabled(false);
}

void CuttingLayerWidget::on_copyBtn_clicked()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const QString path = layerFilePath(m_table->item(row, NameColumn)->text());
    if (path.isEmpty() || !QFile::exists(path))
        return;
    // From here on the earlier copy is lost, even if this file yields nothing; the returns above
    // keep it.
    copiedParams.clear();
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(QStringLiteral("Parameter"));
    // Read from the file, not the editors, so the fill settings come along. A key the file lacks
    // is left out, and pasting then leaves the target's own value in place.
    for (const char *key : kCopyKeys) {
        const QString name = QLatin1String(key);
        if (file.contains(name))
            copiedParams.insert(name, file.value(name));
    }
    file.endGroup();
    hasCopiedParams = !copiedParams.isEmpty();
    if (!hasCopiedParams)
        qDebug().noquote() << QStringLiteral("复制失败：未读取到参数");
}

void CuttingLayerWidget::on_pasteBtn_clicked()
{
    if (!hasCopiedParams || copiedParams.isEmpty()) {
        qDebug().noquote() << QStringLiteral("没有可粘贴的数据");
        return;
    }
    const int row = selectedRow();
    if (row < 0)
        return;
    const QString name = m_table->item(row, NameColumn)->text();
    const QString path = layerFilePath(name);
    if (path.isEmpty() || !QFile::exists(path)) {
        qWarning() << "目标文件不存在:" << path;
        return;
    }
    if (!writeLayerFile(path, [this](QSettings &file) {
            file.beginGroup(QStringLiteral("Parameter"));
            for (auto it = copiedParams.cbegin(); it != copiedParams.cend(); ++it) {
                // A layer keeps its own number and colour.
                if (it.key() == QLatin1String("SerialNumber") || it.key() == QLatin1String("Color"))
                    continue;
                file.setValue(it.key(), it.value());
            }
            file.endGroup();
        }))
        return;
    qDebug() << "参数已粘贴到:" << name;

    // Only after a successful write: the editors are loaded from the file, and the cells below
    // take their texts from the editors, so this order matters.
    loadEditorsFromFile(path);
    setCellText(m_table, row, SpeedPowerColumn, speedPowerText(m_speed->value(), m_power->value()));
    setCellText(m_table, row, PassesColumn, QLocale(QLocale::English).toString(m_markTimes->value()));
    setCellText(m_table, row, SourceColumn, sourceTableText(m_source->currentData().toInt()));
    // The mode has no editor, so its text comes from the copied map.
    setCellText(m_table, row, ModeColumn, modeText(copiedParams.value(QStringLiteral("Type")).toInt()));
}

// Both items are taken out first because setItem deletes an item it replaces. Colours travel with
// the items. The files and their numbers are untouched, so the next load restores the order by
// number.
void CuttingLayerWidget::swapRows(int row, int otherRow)
{
    for (int column = 0; column < m_table->columnCount(); ++column) {
        QTableWidgetItem *a = m_table->takeItem(row, column);
        QTableWidgetItem *b = m_table->takeItem(otherRow, column);
        m_table->setItem(row, column, b);
        m_table->setItem(otherRow, column, a);
    }
}

void CuttingLayerWidget::on_upBtn_clicked()
{
    // Row 0 has nothing above it, and -1 means there is no current row.
    const int row = m_table->currentRow();
    if (row < 1)
        return;
    swapRows(row, row - 1);
    // The selection stays at its position while the items move, so it has to follow the layer to
    // the new row.
    m_table->selectRow(row - 1);
    applyRowTextColors(row - 1, true);
    applyRowTextColors(row, false);
}

void CuttingLayerWidget::on_downBtn_clicked()
{
    const int row = m_table->currentRow();
    // The last row has nothing below it: of five rows, row 4 stops here.
    if (row < 0 || row >= m_table->rowCount() - 1)
        return;
    swapRows(row, row + 1);
    m_table->selectRow(row + 1);
    applyRowTextColors(row, false);
    applyRowTextColors(row + 1, true);
}

bool CuttingLayerWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table && event->type() == QEvent::Wheel) {
        const QScrollBar *bar = m_table->verticalScrollBar();
        // A negative delta scrolls down, a positive one up. When all rows fit, minimum and maximum
        // are equal and every vertical turn is taken; a purely sideways turn has delta 0 and
        // passes on.
        const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
        // The page usually sits in a scrolling parent: a turn the table
        // cannot use must not scroll the whole page away.
        if (bar && ((delta < 0 && bar->value() >= bar->maximum()) || (delta > 0 && bar->value() <= bar->minimum()))) {
            qDebug().noquote() << QStringLiteral("到达边界，拦截事件，不传递给父级");
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
