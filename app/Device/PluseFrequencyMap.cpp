/*
 * Holds the controller's pulse-width table as a list of rows, shows it in a modal window for
 * editing and answers width and frequency lookups. The list m_dataList is the master copy: the
 * table model and the width-keyed map are derived from it, so a change to the list has to be
 * carried into both. Rows come in from the shared parameters in GlobaDevParam and go out as telnet
 * commands, which are mirrored into the same parameters. Edits are also written to an ini file,
 * while m_modified marks those the controller has yet to receive; OK and closing the window send
 * them.
 */
#include "PluseFrequencyMap.h"
#include "RegisteredComponents.h"
#include "ui_PluseFrequencyMap.h"

#include "CenterNoFocusDelegate.h"
#include "ComNetwork.h"
#include "ConfigSettings.h"
#include "DeviceState.h"
#include "GeneralWidget/Prompt.h"
#include "ObjectRegistry.h"
#include "PluseFreqSetDialog.h"

#include <QCloseEvent>
#include <QDebug>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QStandardPaths>

namespace {
// The index is padded to two digits: 3 gives "$MP03" and 12 gives "$MP12". Rows start at 1,
// because "$MP00" holds the number of rows.
QString mpKey(int index)
{
    return QStringLiteral("$MP%1").arg(index, 2, 10, QLatin1Char('0'));
}
} // namespace

PluseFrequencyMap::PluseFrequencyMap(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::PluseFrequencyMap)
{
    ui->setupUi(this);
    setWindowTitle(tr("脉宽频率参数表"));
    resize(600, 600);
    // A QWidget with a parent would otherwise be drawn inside that parent; the dialog flag makes
    // it a window of its own, which the modality below needs.
    setWindowFlags(Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);

    // Registered under the settings name like every settings object; the
    // application's own was registered first and keeps the name.
    m_settings = new ConfigSettings(filePath(), this);
    // The table's file is written at each change; a write that fails says
    // which file and why.
    connect(m_settings, &ConfigSettings::writeFailed, this, [this](const QString &message) {
        Prompt::message(this, QMessageBox::Warning, tr("保存失败"), message, QMessageBox::Ok);
    });
    ObjectRegistry::registerObject(m_settings, QStringLiteral("ConfigSettings"));
    ui->ResetBtn->hide();
    m_settings->setValue(QStringLiteral("General"), QStringLiteral("DataCount"), 23);
    // Written now: the store holds changes until the event loop runs, and
    // readers of the file elsewhere look at the disk.
    m_settings->sync();

    // The model has to exist before InitTableViewData runs, which fills it and selects a row in
    // it.
    initTableModel();
    ui->tableView->setStyleSheet(QStringLiteral("QTableView{alternate-background-color:#f0f0f0;background-color:#ffffff;"
                                                "gridline-color:#e0e0e0;}QTableView::item{padding:5px;}"));
    ui->tableView->setAlternatingRowColors(true);
    InitTableViewData();
    connect(ui->tableView, &QAbstractItemView::doubleClicked, this, &PluseFrequencyMap::on_ModifyBtn_clicked);
}

PluseFrequencyMap::~PluseFrequencyMap()
{
    delete ui;
}

QString PluseFrequencyMap::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/MarkConfig")
        + QStringLiteral("/") + QStringLiteral("FreqMap") + QStringLiteral(".ini");
}

// Looked up again at each call, so no pointer to the link is kept here. The result is null when
// the object found is no ComNetwork, and callers test it before use.
ComNetwork *PluseFrequencyMap::link() const
{
    return qobject_cast<ComNetwork *>(ObjectRegistry::findObject(QStringLiteral("ComNetwork")));
}

void PluseFrequencyMap::initTableModel()
{
    m_model = new QStandardItemModel(MaxRows, 4, this);
    m_model->setHorizontalHeaderLabels({tr("序号"), tr("脉宽(ns)"), tr("降功率频率/kHz"), tr("最大频率/kHz")});
    QTableView *view = ui->tableView;
    view->setModel(m_model);
    view->setColumnWidth(0, 40);
    view->setColumnWidth(1, 120);
    view->setColumnWidth(2, 120);
    view->setColumnWidth(3, 120);
    view->horizontalHeader()->setSectionsClickable(false);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Has to follow the call for the whole header, which sets the mode of every column. The number
    // column then keeps the 70 pixels given below, and the other three share the remaining width.
    view->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    view->setColumnWidth(0, 70);
    view->verticalHeader()->hide();
    // Cells cannot be edited in place: a change goes through the dialog and m_dataList, which
    // keeps the list and the cells in step.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setCurrentIndex(m_model->index(0, 0));
    view->horizontalHeader()->setHighlightSections(false);
    view->setItemDelegate(new CenterNoFocusDelegate(view));
}

void PluseFrequencyMap::InitTableViewData()
{
    ComNetwork *network = link();
    if (network && network->isDeviceConnected()) {
        readDeviceParams();
        refreshTable();
        updatePulseWidthMap();
    }
    updatePulseWidthMap();
    selectRow(0);
}

void PluseFrequencyMap::reloadFromDevice()
{
    readDeviceParams();
    refreshTable();
    updatePulseWidthMap();
}

// Replaces the list with the rows found in the shared parameters. A missing "$MP00" counts as 0
// and empties the table, while a count that is no number or lies outside 0 to MaxRows leaves the
// old list as it was. The width map is left for the caller to rebuild.
void PluseFrequencyMap::readDeviceParams()
{
    const QVariant countValue = CommonApi::GlobaDevParam.value(QStringLiteral("$MP00"));
    bool ok = true;
    const int count = countValue.isValid() ? countValue.toString().trimmed().toInt(&ok) : 0;
    if (!ok || count < 0 || count > MaxRows) {
        qWarning() << "pulse table count" << countValue.toString() << "out of range; table not changed";
        return;
    }
    m_dataList.clear();
    m_settings->setValue(QStringLiteral("General"), QStringLiteral("DataCount"), count);
    for (int i = 1; i <= count; ++i) {
        const QString key = mpKey(i);
        if (!CommonApi::GlobaDevParam.contains(key))
            continue;
        const quint32 value = CommonApi::GlobaDevParam.value(key).toString().trimmed().toUInt(&ok);
        if (!ok) {
            qWarning() << "pulse table row" << key << "=" << CommonApi::GlobaDevParam.value(key).toString()
                       << "is no packed value; skipped";
            continue;
        }
        // The row gets the index of its key rather than its position in the list, so a skipped key
        // does not shift the numbers of the rows after it.
        m_dataList.append(PulseFreqRow::unpack(value, i));
    }
    refreshTable();
}

void PluseFrequencyMap::refreshTable()
{
    // Dropping the rows keeps the header labels, which clear() would remove too. The selection
    // goes with the rows, so a caller that wants one has to select again afterwards.
    m_model->setRowCount(0);
    for (const PulseFreqRow &row : std::as_const(m_dataList)) {
        auto *number = new QStandardItem(QString::number(row.number));
        number->setEditable(false);
        m_model->appendRow({number, new QStandardItem(QString::number(row.pulseWidth)),
                            new QStandardItem(row.currentFreq), new QStandardItem(row.maxFreq)});
    }
}

void PluseFrequencyMap::updatePulseWidthMap()
{
    // Rebuilt from nothing, so a width that was changed or deleted in the list is no longer found
    // by the lookups below.
    m_pulseWidthMap.clear();
    for (const PulseFreqRow &row : std::as_const(m_dataList))
        m_pulseWidthMap.insert(row.pulseWidth, row);
    qDebug() << "===== 映射表参数 =====";
    for (const PulseFreqRow &row : std::as_const(m_pulseWidthMap))
        qDebug().noquote() << QStringLiteral("脉宽: %1 ns, 序号: %2, 降功率频率: %3, 最大频率: %4")
                                  .arg(row.pulseWidth)
                                  .arg(row.number)
                                  .arg(row.currentFreq, row.maxFreq);
    qDebug() << "======================";
}

// Returns a width the map holds, so the result can be passed straight to getFrequencyByPulseWidth,
// or 0 for an empty map. With widths 10 and 20, asking for 14 gives 10 (distance 4 against 6), and
// asking for 15 gives 20 (5 against 5).
int PluseFrequencyMap::findClosestPulseWidth(int width) const
{
    if (m_pulseWidthMap.isEmpty()) {
        qDebug() << "映射表为空，返回脉宽值0";
        return 0;
    }
    int best = m_pulseWidthMap.firstKey();
    int bestDistance = qAbs(width - best);
    for (auto it = m_pulseWidthMap.cbegin(); it != m_pulseWidthMap.cend(); ++it) {
        const int distance = qAbs(width - it.key());
        // Ascending widths: an equal distance moves to the larger width.
        if (distance <= bestDistance) {
            best = it.key();
            bestDistance = distance;
        }
    }
    return best;
}

// Finds exact widths only; an arbitrary one goes through findClosestPulseWidth first. On a miss
// both output strings keep what the caller had in them.
bool PluseFrequencyMap::getFrequencyByPulseWidth(int width, QString &currentFreq, QString &maxFreq) const
{
    const auto it = m_pulseWidthMap.constFind(width);
    if (it == m_pulseWidthMap.cend()) {
        qDebug() << "查询失败";
        return false;
    }
    currentFreq = it->currentFreq;
    maxFreq = it->maxFreq;
    return true;
}

void PluseFrequencyMap::getPulseWidthRange(int &minimum, int &maximum) const
{
    // An empty table offers every width the controller's pulse table can
    // hold: ten bits.
    if (m_dataList.isEmpty()) {
        minimum = 1;
        maximum = PulseFreqRow::MaxPulseWidth;
        return;
    }
    // All rows are compared, since the ends of the list need not be the extremes: a modified row
    // keeps its place. If 10 in the list 10, 20, 30 is changed to 40, the range is 20 to 40.
    minimum = maximum = m_dataList.first().pulseWidth;
    for (const PulseFreqRow &row : std::as_const(m_dataList)) {
        minimum = qMin(minimum, row.pulseWidth);
        maximum = qMax(maximum, row.pulseWidth);
    }
}

// Makes each number the position plus one. This has to run after an insertion or a removal,
// because the numbers name the "Pulse_" groups in the file and match the "$MP" keys that
// writeMapParams sends.
void PluseFrequencyMap::renumber()
{
    for (int i = 0; i < m_dataList.size(); ++i)
        m_dataList[i].number = i + 1;
}

void PluseFrequencyMap::selectRow(int row)
{
    ui->tableView->selectRow(row);
}

void PluseFrequencyMap::on_btn_add_clicked()
{
    if (m_model->rowCount() >= MaxRows) {
        PluseFreqSetDialog::showTip(this, tr("最多只有30组参数"));
        return;
    }
    PluseFreqSetDialog dialog(PluseFreqSetDialog::Add, this);
    if (dialog.exec() != QDialog::Accepted) {
        ui->tableView->setFocus();
        return;
    }
    const PulseFreqRow added = dialog.getData();
    int changed = -1;
    for (int i = 0; i < m_dataList.size(); ++i) {
        // Adding a width the table already holds replaces that row's two frequencies; the row
        // keeps its number and the table does not grow.
        if (m_dataList.at(i).pulseWidth == added.pulseWidth) {
            m_dataList[i].currentFreq = added.currentFreq;
            m_dataList[i].maxFreq = added.maxFreq;
            changed = i;
            break;
        }
    }
    if (changed < 0) {
        changed = int(m_dataList.size());
        // The new row goes before the first larger width, or to the end when there is none. With
        // 10, 20 and 40 held, 30 is inserted at index 2, and the row for 40 becomes number 4.
        for (int i = 0; i < m_dataList.size(); ++i) {
            if (m_dataList.at(i).pulseWidth > added.pulseWidth) {
                changed = i;
                break;
            }
        }
        m_dataList.insert(changed, added);
        // The dialog gives an added row the number -1, and the rows behind it have moved, so the
        // numbers are set anew before they are shown or saved.
        renumber();
        qDebug() << "\n===== 新添加并排序后的列表 =====";
        for (const PulseFreqRow &row : std::as_const(m_dataList))
            qDebug().noquote() << QStringLiteral("序号: %1, 脉宽: %2 ns, 降功率频率: %3 kHz, 最大频率: %4 kHz")
                                      .arg(row.number)
                                      .arg(row.pulseWidth)
                                      .arg(row.currentFreq, row.maxFreq);
    }
    refreshTable();
    // Nothing is sent here. An insertion shifts the keys of the rows behind it, so the whole table
    // goes out on OK or close.
    m_modified = true;
    saveToFile();
    // Done before the signal, so that a receiver looking up a width while it handles the signal
    // already finds the new row.
    updatePulseWidthMap();
    emit sendupdatePluse();
    selectRow(changed);
    ui->tableView->setFocus();
}

void PluseFrequencyMap::on_ModifyBtn_clicked()
{
    const QModelIndexList selected = ui->tableView->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        PluseFreqSetDialog::showTip(this, tr("请先选中要修改的行"));
        return;
    }
    // The table shows the rows held, one for one: the row is taken from
    // them rather than read back from the cells' texts.
    const int r = selected.first().row();
    if (r < 0 || r >= m_dataList.size())
        return;
    const PulseFreqRow shown = m_dataList.at(r);
    PluseFreqSetDialog dialog(PluseFreqSetDialog::Modify, this);
    dialog.setData(shown);
    // The dialog runs its own event loop, in which the list can be reloaded and become shorter, so
    // the index is checked a second time.
    if (dialog.exec() != QDialog::Accepted || r >= m_dataList.size())
        return;
    const PulseFreqRow edited = dialog.getData();
    m_dataList[r].pulseWidth = edited.pulseWidth;
    m_dataList[r].currentFreq = edited.currentFreq;
    m_dataList[r].maxFreq = edited.maxFreq;
    const PulseFreqRow row = m_dataList.at(r);

    ComNetwork *network = link();
    if (network && network->isTelnetConnected()) {
        // Only this row is sent, under the number it had when the dialog opened. m_modified is
        // left untouched, so earlier additions or deletions not yet sent still go out with the
        // whole table.
        sendRow(network, shown.number, row);
        network->sendTelnet(QByteArrayLiteral("?\n"));
    } else {
        // Not on the controller yet: the next OK or close sends the table.
        m_modified = true;
    }
    // The three cells are replaced in place, which keeps the selection that refreshTable would
    // drop. The model owns the new items and deletes the old ones.
    m_model->setItem(r, 1, new QStandardItem(QString::number(row.pulseWidth)));
    m_model->setItem(r, 2, new QStandardItem(row.currentFreq));
    m_model->setItem(r, 3, new QStandardItem(row.maxFreq));
    updatePulseWidthMap();
    saveToFile();
    emit sendupdatePluse();
    ui->tableView->setFocus();
}

// Sends one line made of the key, "=" and the packed row as a decimal number. The same pair is put
// into the shared parameters at once, so a later readDeviceParams takes the edited row and not the
// earlier one.
void PluseFrequencyMap::sendRow(ComNetwork *network, int index, const PulseFreqRow &row)
{
    const QString key = mpKey(index);
    const QString value = QString::number(row.packed());
    const QString command = key + QLatin1Char('=') + value + QLatin1Char('\n');
    qInfo() << "send cmd : " << command;
    network->sendTelnet(command.toUtf8());
    CommonApi::GlobaDevParam.insert(key, value);
    RegisteredComponents::pushDevParams(CommonApi::GlobaDevParam);
}

// Takes a number counted from 1 and changes nothing when it is out of range. Deleting row 2 of 4
// turns rows 3 and 4 into 2 and 3. The width map and the signal are left to on_deleteBtn_clicked.
void PluseFrequencyMap::deleteRow(int number)
{
    if (number < 1 || number > m_dataList.size()) {
        qWarning() << "m_dataList.size:" << m_dataList.size() << "index:" << number;
        return;
    }
    m_dataList.removeAt(number - 1);
    m_modified = true;
    qDebug() << "删除后m_dataList的个数" << m_dataList.size();
    renumber();
    refreshTable();
    saveToFile();
}

void PluseFrequencyMap::on_deleteBtn_clicked()
{
    const QModelIndexList selected = ui->tableView->selectionModel()->selectedRows();
    if (!selected.isEmpty())
        deleteRow(selected.first().row() + 1);
    updatePulseWidthMap();
    emit sendupdatePluse();
}

// Returns false only before the first command has gone out, so the callers can keep m_modified set
// and send the complete table later.
bool PluseFrequencyMap::writeMapParams()
{
    ComNetwork *network = link();
    if (!network || !network->isTelnetConnected())
        return false;
    // Every row is checked before anything is sent; otherwise a misfit in the middle would leave
    // the controller with the new count and only part of the rows.
    for (const PulseFreqRow &row : std::as_const(m_dataList)) {
        if (!row.fitsPacking()) {
            qWarning() << "pulse table row" << row.number << "does not fit the controller's fields; table not sent";
            return false;
        }
    }
    const int count = int(m_dataList.size());
    qInfo() << "保存的个数：" << count;
    network->sendTelnet(QStringLiteral("$MP00=%1\n").arg(count).toUtf8());
    CommonApi::GlobaDevParam.insert(QStringLiteral("$MP00"), QString::number(count));
    RegisteredComponents::pushDevParams(CommonApi::GlobaDevParam);
    // Keys above the new count stay; "$MP00" tells how many are valid.
    for (int i = 0; i < count; ++i) {
        sendRow(network, i + 1, m_dataList.at(i));
        network->sendTelnet(QByteArrayLiteral("?\n"));
    }
    return true;
}

void PluseFrequencyMap::on_btn_ok_clicked()
{
    if (m_modified) {
        qInfo() << "进行保存";
        // The flag is cleared before close(), whose closeEvent would otherwise send the table
        // again. If sending failed here, that event tries once more.
        if (writeMapParams())
            m_modified = false;
    }
    close();
}

void PluseFrequencyMap::closeEvent(QCloseEvent *event)
{
    // The file is written on each close, before and regardless of the attempt to reach the
    // controller.
    saveToFile();
    if (m_modified) {
        qInfo() << "映射表有修改，重新进行保存到板卡";
        // Edits that did not reach the controller stay marked.
        if (writeMapParams())
            m_modified = false;
    }
    QWidget::closeEvent(event);
}

void PluseFrequencyMap::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ui->tableView->setFocus();
}

void PluseFrequencyMap::on_ResetBtn_clicked()
{
    loadDefaultTable();
    updatePulseWidthMap();
    saveToFile();
}

// Fills only the list; the caller rebuilds the width map and saves the file.
void PluseFrequencyMap::loadDefaultTable()
{
    struct Default
    {
        int width;
        const char *current;
        const char *maximum;
    };
    // The entries stand in ascending width, the order that the insertion in on_btn_add_clicked
    // relies on.
    static const Default defaults[] = {
        {1, nullptr, ""},      {2, "1800", "8000"}, {5, "800", "8000"},  {10, "500", "8000"}, {15, "350", "5500"},
        {20, "330", "4000"},   {30, "220", "2500"}, {40, "180", "2500"}, {50, "150", "2000"}, {60, "130", "2000"},
        {80, "110", "1500"},   {100, "95", "1500"}, {120, "90", "1500"}, {150, "80", "1000"}, {180, "75", "1000"},
        {200, "69", "1000"},   {220, "67", "1000"}, {250, "64", "800"},  {300, "62", "700"},  {350, "59", "600"},
        {400, "56", "500"},    {450, "53", "500"},  {500, "50", "500"},
    };
    m_dataList.clear();
    int number = 1;
    for (const Default &d : defaults) {
        PulseFreqRow row;
        row.number = number++;
        row.pulseWidth = d.width;
        // Width 1 is the continuous mode, which has no frequencies.
        row.currentFreq = d.current ? QString::fromLatin1(d.current) : tr("连续模式");
        row.maxFreq = QString::fromLatin1(d.maximum);
        m_dataList.append(row);
    }
}

void PluseFrequencyMap::saveToFile()
{
    // The old count has to be read before the new one replaces it, as it tells which groups to
    // remove. Going from 5 rows to 3, groups 1 to 5 are removed and 1 to 3 written again, so 4 and
    // 5 do not linger.
    const int old = m_settings->value(QStringLiteral("General"), QStringLiteral("DataCount")).toInt();
    for (int i = 1; i <= old; ++i)
        m_settings->remove(QStringLiteral("Pulse_%1").arg(i));
    m_settings->setValue(QStringLiteral("General"), QStringLiteral("DataCount"), int(m_dataList.size()));
    for (const PulseFreqRow &row : std::as_const(m_dataList)) {
        const QString group = QStringLiteral("Pulse_%1").arg(row.number);
        m_settings->setValue(group, QStringLiteral("PulseWidth"), row.pulseWidth);
        // This frequency is stored as its text, so the words of the continuous mode stay as they
        // are. The maximum is converted: "5500" is stored as "550", and an empty text reads as 0
        // and is stored as "0".
        m_settings->setValue(group, QStringLiteral("CurrentFreq"), row.currentFreq);
        // The file keeps the maximum in tens of kHz, as the packed value does.
        m_settings->setValue(group, QStringLiteral("MaxFreq"), QString::number(row.maxFreq.toDouble() / 10, 'g', 6));
    }
    m_settings->sync();
}
