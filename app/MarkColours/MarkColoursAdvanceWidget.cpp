/*
 * Builds and runs the editor window for the colour library. m_colourParams holds the entries read
 * from the file, while the list model holds just their names, so rows and entries are tied by map
 * order alone and the model must be refilled after an insert, rename or removal. Handlers find the
 * entry from the selection, change the map and write the matching part through m_file; after a
 * failed write they reload everything from the file. Rename, mark and fill edits arrive later
 * through signals from their own windows, so these check the index again before touching the map.
 */
#include "MarkColours/MarkColoursAdvanceWidget.h"

#include "GeneralWidget/GeneralSettingWidget.h"
#include "GeneralWidget/Prompt.h"
#include "MarkColours/ModifyColorsParameters.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

#include <climits>
#include <iterator>

namespace {

// Set on the window, this reaches its child widgets too, so the form's buttons need no sheet of
// their own. The swatch overrides it with its colour.
const char *const windowStyle = R"(
QWidget { background-color: white; }
QPushButton { color: black; background-color: white; border: 1px solid #158cc5; border-radius: 3px; }
QPushButton:hover { color: white; background-color: #158cc5; }
QPushButton:pressed { color: white; background-color: #106c96; }
QPushButton:disabled { color: white; background-color: rgb(145, 145, 145); }
)";

const char *const blueBoxButton = "QPushButton { color: white; background-color: #158cc5; border-radius: 4px; "
                                  "padding: 5px 10px; } QPushButton:hover { background-color: #02b5ec; }";
const char *const greyBoxButton = "QPushButton { color: white; background-color: #6c757d; border-radius: 4px; "
                                  "padding: 5px 10px; } QPushButton:hover { background-color: #5a6268; }";

// QMessageBox::button() returns null for a button the box does not have; such a call does nothing.
void dressButton(QAbstractButton *button, const QString &text, const char *style)
{
    if (!button)
        return;
    button->setText(text);
    button->setMinimumSize(40, 25);
    button->setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 10));
    button->setStyleSheet(QLatin1String(style));
}

} // namespace

// m_filePath is taken from m_file, which works because members are initialised in the order of
// their declaration, and m_file is declared first.
MarkColoursAdvanceWidget::MarkColoursAdvanceWidget(QWidget *parent)
    : QWidget(parent)
    , m_file(ColourParamList::defaultPath())
    , m_filePath(m_file.path())
{
    // The form has to exist before connectSlotsByName, which finds child widgets by object name
    // and ties each to a slot named on_<object name>_<signal>.
    buildForm();
    QMetaObject::connectSlotsByName(this);
    // Qt::Dialog makes the editor a window of its own although it has a parent. With application
    // modality it blocks the other windows, while show() still returns at once.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("高级"));

    // Creates the folder of the file with any missing parents, so that a first write has somewhere
    // to go. An existing folder is left as it is.
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    // The swatch is a button only for display, so it takes no clicks.
    m_colorBtn->setEnabled(false);
    // Several rows can be selected at once, which on_deleteBtn_clicked and updateButtonStates both
    // provide for.
    m_listView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(m_listView, &QListView::clicked, this, &MarkColoursAdvanceWidget::onListViewItemClicked);
}

MarkColoursAdvanceWidget *MarkColoursAdvanceWidget::openFor(QWidget *page)
{
    auto *editor = new MarkColoursAdvanceWidget(page);
    // Loading comes before showing: a new view has no selection model until showParamsList sets a
    // model, and the handlers read that selection model.
    editor->showParamsList();
    editor->show();
    return editor;
}

void MarkColoursAdvanceWidget::buildForm()
{
    setObjectName(QStringLiteral("MarkColoursAdvanceWidget"));
    resize(600, 591);
    setStyleSheet(QLatin1String(windowStyle));

    m_listView = new QListView(this);
    m_listView->setObjectName(QStringLiteral("listView"));
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto *label = new QLabel(tr("颜色色号："), this);
    label->setObjectName(QStringLiteral("label"));
    m_colorBtn = new QPushButton(this);
    m_colorBtn->setObjectName(QStringLiteral("colorBtn"));
    m_colorBtn->setMinimumSize(31, 31);
    auto *swatchRow = new QHBoxLayout;
    swatchRow->addWidget(label);
    swatchRow->addWidget(m_colorBtn);
    swatchRow->addStretch();

    auto *controls = new QVBoxLayout;
    controls->addLayout(swatchRow);
    // Buttons appear in the order of these calls. The object name must match the middle part of
    // the on_..._clicked slot letter for letter, capitals included; with a different name the
    // button would show but do nothing.
    const auto button = [this, controls](const QString &text, const char *name) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setMinimumHeight(31);
        controls->addWidget(b);
        return b;
    };
    m_addBtn = button(tr("添加"), "addBtn");
    m_modifyColorBtn = button(tr("修改颜色色号"), "ModifyColorBtn");
    m_modifyColorNameBtn = button(tr("修改色号名称"), "ModifyColorNameBtn");
    m_modifyMarkBtn = button(tr("修改标刻参数"), "ModifyMarkBtn");
    m_modifyFillParam = button(tr("修改填充参数"), "ModifyFillParam");
    m_deleteBtn = button(tr("删除"), "deleteBtn");
    m_importBtn = button(tr("导入配置文件"), "ImportBtn");
    m_exportBtn = button(tr("导出配置文件"), "ExportBtn");
    // The stretch takes up the spare height and so keeps the confirm button at the bottom.
    controls->addStretch();
    m_okBtn = button(tr("确定"), "okBtn");

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_listView, 0, 0);
    grid->addLayout(controls, 0, 1);
    // Spare width is shared 6 to 2, so the list gets about three quarters of the window.
    grid->setColumnStretch(0, 6);
    grid->setColumnStretch(1, 2);
}

// QMap iterates in ascending key order, and this is what makes row r the entry with the r-th
// smallest index.
QStringList MarkColoursAdvanceWidget::entryNames() const
{
    QStringList names;
    for (const colourParam &entry : m_colourParams)
        names << entry.name;
    return names;
}

// Translates through map order, since indexes may have gaps: with entries 0, 3 and 7, row 1 gives
// 3 and row 3 gives -1.
int MarkColoursAdvanceWidget::entryOfRow(int row) const
{
    if (row < 0 || row >= m_colourParams.size())
        return -1;
    return std::next(m_colourParams.cbegin(), row).key();
}

void MarkColoursAdvanceWidget::showParamsList()
{
    m_colourParams = m_file.read("MarkColoursAdvanceWidget");

    // A new model and selection model each time; the old ones go with them.
    QAbstractItemModel *oldModel = m_listView->model();
    // Both old pointers are fetched before setModel, which puts a new selection model in place but
    // does not delete the old one.
    QItemSelectionModel *oldSelection = m_listView->selectionModel();
    m_listView->setModel(new QStringListModel(entryNames(), this));
    if (oldSelection && oldSelection->parent() == m_listView)
        delete oldSelection;
    // Before the first load the view shows Qt's shared empty model.
    if (oldModel && oldModel->parent() == this)
        delete oldModel;
    // The connection belongs to one selection model, so it has to be made again after every
    // setModel.
    connect(m_listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MarkColoursAdvanceWidget::updateButtonStates);

    if (!m_colourParams.isEmpty())
        selectRow(0);
    // Selecting row 0 already triggers this through the signal; the direct call serves the empty
    // list, where no selection changes.
    updateButtonStates();
}

// Replacing the strings resets the model, and the selection is emptied without selectionChanged
// being emitted. Callers therefore have to select a row or call updateButtonStates themselves.
void MarkColoursAdvanceWidget::refreshListView()
{
    auto *model = qobject_cast<QStringListModel *>(m_listView->model());
    if (!model) {
        showParamsList();
        return;
    }
    model->setStringList(entryNames());
}

void MarkColoursAdvanceWidget::selectRow(int row)
{
    // A row outside the list gives an invalid index, and the selection then stays as it was.
    // Otherwise the row becomes both the current one and the only one selected.
    const QModelIndex index = m_listView->model()->index(row, 0);
    if (index.isValid())
        m_listView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void MarkColoursAdvanceWidget::showSwatch(const QColor &color)
{
    // An entry without a colour shows black: an invalid colour reads as 0, 0, 0.
    m_colorBtn->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3);")
                                  .arg(color.red())
                                  .arg(color.green())
                                  .arg(color.blue()));
}

// Without a sheet of its own the button falls back to the window's style.
void MarkColoursAdvanceWidget::clearSwatch()
{
    m_colorBtn->setStyleSheet(QString());
}

// Derives everything from the number of selected rows. With none, adding is possible but editing
// and deleting are not; with one, every action is; with three, only deleting, import, export and
// confirming remain. The swatch shows a colour only for a single selected entry.
void MarkColoursAdvanceWidget::updateButtonStates()
{
    const QModelIndexList selected =
        m_listView->selectionModel() ? m_listView->selectionModel()->selectedIndexes() : QModelIndexList();
    const int n = selected.size();
    m_addBtn->setEnabled(n <= 1);
    for (QPushButton *b : {m_modifyColorBtn, m_modifyColorNameBtn, m_modifyMarkBtn, m_modifyFillParam})
        b->setEnabled(n == 1);
    m_deleteBtn->setEnabled(n >= 1);
    for (QPushButton *b : {m_importBtn, m_exportBtn, m_okBtn})
        b->setEnabled(true);

    const int entry = n == 1 ? entryOfRow(selected.first().row()) : -1;
    if (entry >= 0)
        showSwatch(m_colourParams.value(entry).color);
    else
        clearSwatch();
}

void MarkColoursAdvanceWidget::onListViewItemClicked(const QModelIndex &index)
{
    if (m_listView->selectionModel()->selectedIndexes().size() != 1)
        return;
    const int entry = entryOfRow(index.row());
    if (entry >= 0)
        showSwatch(m_colourParams.value(entry).color);
}

int MarkColoursAdvanceWidget::selectedEntry()
{
    // A Ctrl-click that deselects a row still makes it current; the entry
    // the operator sees selected (and in the swatch) is the one meant.
    const QModelIndexList selected = m_listView->selectionModel()->selectedIndexes();
    // With no row or several rows selected, the view's current row decides.
    const QModelIndex current = selected.size() == 1 ? selected.first() : m_listView->currentIndex();
    if (!current.isValid()) {
        showMessage(tr("请先选择一个颜色项"));
        return -1;
    }
    const int entry = entryOfRow(current.row());
    if (entry < 0)
        showMessage(tr("选中的项无效"));
    return entry;
}

void MarkColoursAdvanceWidget::on_addBtn_clicked()
{
    // One past the largest index puts the new entry last in the list: indexes 0, 1 and 4 give 5.
    // The gaps at 2 and 3 stay.
    int n = m_colourParams.isEmpty() ? 0 : m_colourParams.lastKey() + 1;
    if (!m_colourParams.isEmpty() && m_colourParams.lastKey() == INT_MAX) {
        // A file from elsewhere may already use the largest index; the
        // smallest free one serves instead of an index that does not exist.
        n = 0;
        // With 0, 1 and INT_MAX in use the loop stops at 2. The new entry then sits in the middle
        // of the list, which is why its row is worked out below rather than taken as the last.
        while (m_colourParams.contains(n))
            ++n;
    }

    colourParam entry;
    entry.mark.DDELAY = 400;
    entry.mark.DPI = 600;
    entry.mark.PLUSE = 100;
    entry.fill.enableFill = true;
    entry.fill.enableOutline = true;
    entry.fill.dist = 0.04f;
    entry.fill.angle = 90;
    entry.fill.indent = 0.04;
    entry.color = QColor(0, 0, 0);
    // The number shown is one above the index, so index 5 is named 新颜色6. The sum is done in 64
    // bits because n itself can be INT_MAX, when the largest index so far was one less.
    entry.name = tr("新颜色%1").arg(qint64(n) + 1);
    m_colourParams.insert(n, entry);

    // The call stands to the left of && in these lines, so each part is still written after an
    // earlier one failed, and a single failure is enough to make the result false.
    bool written = saveMarkParamToConfig(n, entry.mark);
    written = saveFillParamToConfig(n, entry.fill) && written;
    written = saveColorToConfig(n, entry.color) && written;
    written = saveColorNameToConfig(n, entry.name) && written;

    refreshListView();
    // An entry's row is the number of smaller indexes before it: among 0, 1, 4 and 5, entry 5 is
    // in row 3. The refill above emptied the selection, so this has to come after it.
    selectRow(int(std::distance(m_colourParams.cbegin(), m_colourParams.constFind(n))));
    updateButtonStates();
    if (!written)
        writeFailed();
}

void MarkColoursAdvanceWidget::on_ModifyColorBtn_clicked()
{
    const int n = selectedEntry();
    if (n < 0)
        return;
    const QColor chosen = Prompt::colour(m_colourParams.value(n).color, this, tr("选择颜色"));
    // An invalid colour ends the handler with the map, the file and the swatch untouched.
    if (!chosen.isValid())
        return;
    showSwatch(chosen);
    // The map changes before the write. If the write fails, the reload in writeFailed replaces
    // this colour with the one in the file.
    m_colourParams[n].color = chosen;
    if (!saveColorToConfig(n, chosen))
        writeFailed();
}

void MarkColoursAdvanceWidget::on_ModifyColorNameBtn_clicked()
{
    const int n = selectedEntry();
    if (n < 0)
        return;
    auto *input = new GeneralSettingWidget(tr("设置颜色名称"), tr("颜色名称"), this);
    // One window per rename; it goes when it closes rather than piling up.
    input->setAttribute(Qt::WA_DeleteOnClose);
    input->show();
    input->raise();
    input->activateWindow();
    input->setContent(m_colourParams.value(n).name);
    // The rename window does not block this handler, so the name arrives after it has returned and
    // n is captured by value. The contains() check matters because operator[] would create an
    // entry for a missing index. An empty name is ignored.
    connect(input, &GeneralSettingWidget::sendContent, this, [this, n](const QString &name) {
        if (name.isEmpty() || !m_colourParams.contains(n))
            return;
        m_colourParams[n].name = name;
        // The new name must be in the map before the refill, which takes its strings from there.
        // The refill drops the selection, and selectRow below brings the same entry back.
        refreshListView();
        const bool written = saveColorNameToConfig(n, name);
        selectRow(int(std::distance(m_colourParams.cbegin(), m_colourParams.constFind(n))));
        if (!written)
            writeFailed();
    });
}

// Shared by the mark and fill buttons. The page number chooses both what the dialog is set up with
// and which of its two signals is connected, so an answer changes and writes only that half of the
// entry.
void MarkColoursAdvanceWidget::openEntryDialog(int page)
{
    const int n = selectedEntry();
    if (n < 0)
        return;
    auto *dialog = new ModifyColorsParameters(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The reference points into the map and is used only for setParams, before anything can alter
    // the map.
    const colourParam &entry = m_colourParams[n];
    dialog->setParams(page, n, entry.mark, entry.fill);
    // The entry is looked up again on the answer and never created by it.
    if (page == ModifyColorsParameters::MarkPage) {
        // The index comes with the signal instead of being captured. Having this as the context
        // object ends the connection when the editor is destroyed.
        connect(dialog, &ModifyColorsParameters::modifyMarkParam, this, [this](const MARK_PARAM &p, int i) {
            if (!m_colourParams.contains(i))
                return;
            m_colourParams[i].mark = p;
            if (!saveMarkParamToConfig(i, p))
                writeFailed();
        });
    } else {
        connect(dialog, &ModifyColorsParameters::modifyFillParam, this, [this](const fillParam &f, int i) {
            if (!m_colourParams.contains(i))
                return;
            m_colourParams[i].fill = f;
            if (!saveFillParamToConfig(i, f))
                writeFailed();
        });
    }
    dialog->show();
}

void MarkColoursAdvanceWidget::on_ModifyMarkBtn_clicked()
{
    openEntryDialog(ModifyColorsParameters::MarkPage);
}

void MarkColoursAdvanceWidget::on_ModifyFillParam_clicked()
{
    openEntryDialog(ModifyColorsParameters::FillPage);
}

void MarkColoursAdvanceWidget::on_deleteBtn_clicked()
{
    const QModelIndexList rows = m_listView->selectionModel()->selectedIndexes();
    if (rows.isEmpty()) {
        showMessage(tr("请先选择要删除的颜色项"));
        return;
    }
    QString question;
    if (rows.size() > 1) {
        question = tr("确定要删除选中的 %1 个颜色吗？此操作不可撤销。").arg(rows.size());
    } else {
        // With one row the question names the entry; if the row stands for none, a general wording
        // is used.
        const int entry = entryOfRow(rows.first().row());
        question = entry >= 0 ? tr("确定要删除颜色\"%1\"吗？此操作不可撤销。").arg(m_colourParams.value(entry).name)
                              : tr("确定要删除当前选中的颜色吗？此操作不可撤销。");
    }
    if (!ask(QMessageBox::Question, tr("确认删除"), question, tr("确定")))
        return;

    // Indexes are collected before anything is removed, because each removal shifts the rows. With
    // entries 0, 3 and 7 and rows 0 and 1 selected, removing 0 first would make row 1 mean 7
    // instead of 3.
    QList<int> entries;
    for (const QModelIndex &row : rows) {
        const int entry = entryOfRow(row.row());
        if (entry >= 0)
            entries << entry;
    }
    bool written = true;
    // A failed removal does not stop the loop: the remaining entries are still tried, and the
    // failure is reported once at the end.
    for (int entry : entries) {
        written = deleteFromConfig(entry) && written;
        m_colourParams.remove(entry);
    }
    // Works from the map, so it has to follow the last removal. Standing left of &&, it runs even
    // after a failure.
    written = reorganizeIndices() && written;

    refreshListView();
    m_listView->clearSelection();
    // Called directly because the refill has already emptied the selection without a signal, which
    // leaves clearSelection nothing to report.
    updateButtonStates();
    if (!written)
        writeFailed();
}

// There is nothing left to save here; closing goes through closeEvent, just as the title bar's
// button does.
void MarkColoursAdvanceWidget::on_okBtn_clicked()
{
    close();
}

// Sending the signal from here covers every way of closing the window, and it goes out whether or
// not anything was changed.
void MarkColoursAdvanceWidget::closeEvent(QCloseEvent *event)
{
    emit updateColorsCombobox();
    QWidget::closeEvent(event);
}

void MarkColoursAdvanceWidget::on_ExportBtn_clicked()
{
    const QString target = Prompt::saveFileName(this, tr("导出色号配置"), QStringLiteral("ColourParamList.ini"),
                                                tr("配置文件 (*.ini)"));
    // An empty name ends the export without a message.
    if (target.isEmpty())
        return;
    QString error;
    switch (m_file.exportTo(target, &error)) {
    case ColourParamList::ExportResult::NoLibrary:
        showMessage(tr("未找到当前配置文件，无法导出。"));
        break;
    case ColourParamList::ExportResult::Exported:
        showMessage(tr("配置文件已成功导出！"));
        break;
    case ColourParamList::ExportResult::Failed:
        // The writer names the file and the real cause (a full disk, a
        // read-only file, a missing folder).
        showMessage(tr("导出失败：%1").arg(error));
        break;
    }
}

void MarkColoursAdvanceWidget::on_ImportBtn_clicked()
{
    const QString source = Prompt::openFileName(this, tr("导入色号配置"), QString(), tr("配置文件 (*.ini)"));
    if (source.isEmpty())
        return;
    // The question comes after the file is chosen and before importFrom, so a refusal leaves the
    // library file untouched.
    if (!ask(QMessageBox::Warning, tr("确认导入"),
             tr("导入新配置将覆盖当前所有色号设置。") + QLatin1Char('\n') + tr("此操作不可撤销，确定继续吗？"),
             tr("确定导入")))
        return;

    QString error;
    // Only a successful import reloads the map and the list; the other results just report and
    // leave the window showing the entries it had.
    switch (m_file.importFrom(source, &error)) {
    case ColourParamList::ImportResult::InvalidSource:
        showMessage(tr("选中的文件无效。"));
        break;
    case ColourParamList::ImportResult::NoFolder:
        showMessage(tr("无法创建配置目录。"));
        break;
    case ColourParamList::ImportResult::ReadFailed:
        showMessage(tr("无法读取源文件：%1").arg(error));
        break;
    case ColourParamList::ImportResult::Invalid:
        showMessage(error + QLatin1Char('\n') + tr("当前色号设置未更改。"));
        break;
    case ColourParamList::ImportResult::WriteFailed:
        showMessage(tr("无法写入配置文件：%1").arg(error));
        break;
    case ColourParamList::ImportResult::Imported:
        // The reload comes before the message, whose text says that the view has been refreshed.
        showParamsList();
        showMessage(tr("配置文件导入成功！界面已刷新。"));
        break;
    }
}

// The reload replaces the whole map and selects row 0, so handlers call this as their last step:
// an index or row worked out earlier may no longer fit. It also means that the list behind the
// message already shows the file's content.
void MarkColoursAdvanceWidget::writeFailed()
{
    showParamsList();
    showMessage(tr("无法写入配置文件：%1").arg(m_filePath) + QLatin1Char('\n') + m_file.lastFailure().reason());
}

void MarkColoursAdvanceWidget::showMessage(const QString &text)
{
    // The spacer goes into a new last row, which rowCount() gives, and spans all columns, so it
    // makes the box at least 500 wide without disturbing the text or the button.
    Prompt::message(this, QMessageBox::Information, tr("提示"), text, QMessageBox::Ok, QMessageBox::Ok,
                    [this](QMessageBox &box) {
                        // A message box fixes its own size; a spacer across its
                        // grid is what widens it.
                        if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
                            grid->addItem(new QSpacerItem(500, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                                          grid->rowCount(), 0, 1, grid->columnCount());
                        dressButton(box.button(QMessageBox::Ok), tr("确定"), blueBoxButton);
                    });
}

// Puts a yes/no question whose confirming button carries the caller's wording, so that it can name
// the action.
bool MarkColoursAdvanceWidget::ask(QMessageBox::Icon icon, const QString &title, const QString &text,
                                   const QString &yesText)
{
    const QMessageBox::StandardButton answer = Prompt::message(
        this, icon, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton,
        [this, &yesText](QMessageBox &box) {
            box.setStyleSheet(QStringLiteral("QMessageBox { background-color: white; } QLabel { font-family: "
                                             "'Microsoft YaHei UI'; font-size: 14px; color: #333333; }"));
            dressButton(box.button(QMessageBox::Yes), yesText, blueBoxButton);
            dressButton(box.button(QMessageBox::No), tr("取消"), greyBoxButton);
        });
    // Only Yes counts as consent; any other answer is a refusal.
    return answer == QMessageBox::Yes;
}

// This and the writers below touch only the file. The handlers change m_colourParams themselves,
// so a caller has to do both to keep the two in step.
bool MarkColoursAdvanceWidget::saveMarkParamToConfig(int n, const MARK_PARAM &p)
{
    return m_file.saveMarkParam(n, p);
}

bool MarkColoursAdvanceWidget::saveFillParamToConfig(int n, const fillParam &f)
{
    return m_file.saveFillParam(n, f);
}

bool MarkColoursAdvanceWidget::saveColorToConfig(int n, const QColor &c)
{
    return m_file.saveColor(n, c);
}

bool MarkColoursAdvanceWidget::saveColorNameToConfig(int n, const QString &name)
{
    return m_file.saveColorName(n, name);
}

bool MarkColoursAdvanceWidget::deleteFromConfig(int n)
{
    return m_file.remove(n);
}

// Passes the whole map on, so entries deleted from the file must already be gone from it.
bool MarkColoursAdvanceWidget::reorganizeIndices()
{
    return m_file.reorganizeIndices(m_colourParams);
}
