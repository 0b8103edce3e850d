// The library side of the material library panel: which ".cot" file is
// linked, the remembered files and their combo box, and the operations of
// the library menu.
#include "GeneralWidget/MaterialDepot/MaterialDepotWidget.h"

#include "Device/ConfigSettings.h"
#include "GeneralWidget/MaterialDepot/LibraryMerge.h"
#include "GeneralWidget/MaterialDepot/MaterialLibraryHistory.h"
#include "GeneralWidget/MaterialDepot/MergeDepotWidget.h"
#include "GeneralWidget/Prompt.h"
#include "NumberField.h"
#include "ObjectRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTreeView>

using MaterialLibraryHistory::baseName;

namespace {

// Fallback folder for the file dialogs, used when no usable folder is stored and for the name
// suggested when an unlinked tree is saved. Qt returns a per-user, per-application path here and
// does not promise that the folder exists.
QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

} // namespace

// Text of entry 0 in the combo box. It doubles as a key: the code recognises "nothing linked" by
// comparing entry texts with this string, so the entry and the comparisons must get it from here,
// and a rename to it is refused.
QString MaterialDepotWidget::noLibraryText() const
{
    return tr("<无库>");
}

// Prefix put before the name of a remembered library whose file was not found when the list was
// built. It exists only in the entry texts, so it has to come off before a name is looked up among
// the paths.
QString MaterialDepotWidget::missingMark() const
{
    return tr("(文件缺失)");
}

// Undoes the prefix: "(文件缺失)Steel" gives "Steel", and a text without the prefix comes back
// unchanged.
QString MaterialDepotWidget::strippedName(const QString &entryText) const
{
    return entryText.startsWith(missingMark()) ? entryText.mid(missingMark().size()) : entryText;
}

QString MaterialDepotWidget::historyFilePath() const
{
    return MaterialLibraryHistory::filePath();
}

QStringList MaterialDepotWidget::loadLibraryPaths() const
{
    return MaterialLibraryHistory::loadLibraryPaths();
}

// The caller gets no result back. A failed write is shown to the operator and the calling
// operation goes on, so the combo box can be ahead of the stored list.
void MaterialDepotWidget::saveLibraryPaths(const QStringList &paths)
{
    tellHistoryFailure(MaterialLibraryHistory::saveLibraryPaths(paths));
}

void MaterialDepotWidget::tellHistoryFailure(const FileWriter::Result &result)
{
    // Told once until a write of the history succeeds again: it is written
    // at every change of the chosen library.
    if (result) {
        // A success re-arms the warning, so the same failure is shown again if it returns later.
        m_historyFailure.clear();
        return;
    }
    // Compared by text, so a failure with a different message is shown at once even without a
    // success in between.
    if (result.message() == m_historyFailure)
        return;
    m_historyFailure = result.message();
    Prompt::message(this, QMessageBox::Warning, tr("保存失败"), m_historyFailure, QMessageBox::Ok);
}

// Adds a path to the history unless the identical string is already there. A new path goes to the
// end, and a known one causes no write.
void MaterialDepotWidget::rememberPath(const QString &path)
{
    QStringList paths = loadLibraryPaths();
    if (paths.contains(path))
        return;
    paths.append(path);
    saveLibraryPaths(paths);
}

// Selects an entry without running on_comboBox_depot_currentIndexChanged, which would ask about
// unsaved changes and load a file. Callers therefore set the tree and m_currentLibraryPath
// themselves. The blocker restores the earlier signal state when it goes out of scope.
void MaterialDepotWidget::selectEntryQuietly(int index)
{
    const QSignalBlocker blocker(comboBox_depot);
    comboBox_depot->setCurrentIndex(index);
}

// Returns the index of the entry with this text and appends it first if needed. The match is exact
// and case-sensitive, so "steel" and "Steel" are two entries. With "<无库>" and "A" present, adding
// "B" returns 2, while adding "A" returns 1 and changes nothing.
int MaterialDepotWidget::addEntryQuietly(const QString &text)
{
    int index = comboBox_depot->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        const QSignalBlocker blocker(comboBox_depot);
        comboBox_depot->addItem(text);
        index = comboBox_depot->count() - 1;
    }
    return index;
}

QString MaterialDepotWidget::startFolder() const
{
    auto *settings = ObjectRegistry::find<ConfigSettings>(QStringLiteral("ConfigSettings"));
    const QString folder = settings ? settings->value(QStringLiteral("System"), QStringLiteral("MaterialDirectory")).toString()
                                    : QString();
    // A stored folder that was deleted, or whose drive is gone, fails isDir() and falls back like
    // an empty setting, so a dialog is not sent to a place that no longer exists.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return dataFolder();
    return folder;
}

void MaterialDepotWidget::storeStartFolder(const QString &filePath)
{
    auto *settings = ObjectRegistry::find<ConfigSettings>(QStringLiteral("ConfigSettings"));
    if (!settings)
        return;
    // The folder is stored, not the file, because startFolder() accepts nothing but a directory.
    settings->setValue(QStringLiteral("System"), QStringLiteral("MaterialDirectory"),
                       QFileInfo(filePath).absolutePath());
    settings->sync();
}

// Rebuilds the list from the history and checks each file again, so missing marks appear or vanish
// here. The tree is not touched, but the link is dropped and entry 0 becomes current. A caller
// that wants a library linked must select its entry and set m_currentLibraryPath afterwards.
void MaterialDepotWidget::updateLibraryComboBox()
{
    {
        // Clearing the box and adding its first entry both change the current index, which would
        // otherwise start a load in the middle of the rebuild.
        const QSignalBlocker blocker(comboBox_depot);
        comboBox_depot->clear();
        comboBox_depot->addItem(noLibraryText());
        for (const QString &path : loadLibraryPaths()) {
            const QString name = baseName(path);
            comboBox_depot->addItem(QFileInfo::exists(path) ? name : missingMark() + name);
        }
    }
    m_currentLibraryPath.clear();
}

// Sorts the entries below "<无库>", which keeps index 0 because other methods select it by that
// number. The texts are rewritten in place, so the selection has to be found again by text: with
// "<无库>", "b", "A" and "b" current at 1, the result is "<无库>", "A", "b" with 2 current.
void MaterialDepotWidget::sortLibraryComboBox()
{
    if (comboBox_depot->count() < 2)
        return;
    const QString current = comboBox_depot->currentText();
    QStringList texts;
    for (int i = 1; i < comboBox_depot->count(); ++i)
        texts << comboBox_depot->itemText(i);
    std::sort(texts.begin(), texts.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // Without the blocker, restoring the selection at its new index would look like the operator
    // choosing a library and would load it again.
    const QSignalBlocker blocker(comboBox_depot);
    for (int i = 0; i < texts.size(); ++i)
        comboBox_depot->setItemText(i + 1, texts[i]);
    const int index = comboBox_depot->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        comboBox_depot->setCurrentIndex(index);
}

void MaterialDepotWidget::recordSelection()
{
    // The text being typed during a rename is no entry yet.
    if (m_isRenaming)
        return;
    // The stored name is read back with an empty default and compared first, so the many
    // operations that end here without a change of selection cause no write.
    const QString text = comboBox_depot->currentText();
    if (text != MaterialLibraryHistory::lastSelectedName(QString()))
        tellHistoryFailure(MaterialLibraryHistory::setLastSelectedName(text));
}

// Restores the library chosen last, without questions or message boxes. It needs a filled combo
// box, since the stored name is looked up among its entries. The link is set after the tree has
// been read, so a missing or unreadable file is not linked and later edits cannot overwrite it.
void MaterialDepotWidget::loadLastSelectedLibrary()
{
    const QString name = MaterialLibraryHistory::lastSelectedName(noLibraryText());
    if (name == noLibraryText())
        return;
    const int index = comboBox_depot->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return;
    selectEntryQuietly(index);
    const QString path = MaterialLibraryHistory::firstPathNamed(loadLibraryPaths(), strippedName(name));
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    if (!loadTreeFromFile(path))
        return;
    m_currentLibraryPath = path;
    m_isDirty = false;
}

void MaterialDepotWidget::loadLibrary()
{
    // The guard runs at each return below, cancelled and failed paths included, and records
    // whatever entry is shown by then.
    const auto recordAtEnd = qScopeGuard([this] { recordSelection(); });
    const QString path = Prompt::openFileName(this, tr("加载库"), startFolder(), tr("Material Library (*.cot)"));
    if (path.isEmpty())
        return;
    if (!QFileInfo::exists(path)) {
        Prompt::message(this, QMessageBox::Warning, tr("错误"), tr("选择的文件不存在！"), QMessageBox::Ok);
        return;
    }
    qDebug() << "文件名后缀" << QFileInfo(path).suffix().toLower();
    // The tree is the only copy of changes made while nothing was linked,
    // or that the linked library could not take.
    const bool unsaved = m_isDirty;
    // Asked before the file is read, while the old tree still exists. Kept ends the load with
    // nothing changed.
    if (unsaved && askToSaveUnsaved() == UnsavedAnswer::Kept)
        return;
    // Parse first: a file the store cannot read links nothing.
    if (!loadTreeFromFile(path)) {
        Prompt::message(this, QMessageBox::Warning, tr("错误"),
                        tr("加载库文件失败！") + QLatin1Char('\n') + m_lastLoad.message(), QMessageBox::Ok);
        return;
    }
    // The changes were saved or discarded.
    if (unsaved)
        m_isDirty = false;
    storeStartFolder(path);
    // Loading a library that is already remembered adds neither a second path nor a second entry;
    // its existing entry is selected below.
    if (!loadLibraryPaths().contains(path)) {
        rememberPath(path);
        addEntryQuietly(baseName(path));
    }
    const int index = comboBox_depot->findText(baseName(path), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        selectEntryQuietly(index);
    // Set after the load succeeded. From here on onDataModified() writes each change of the tree
    // into this file.
    m_currentLibraryPath = path;
    sortLibraryComboBox();
    setEntryButtonsEnabled(false);
}

// Writes the tree to the linked file. It serves the menu and also onDataModified(), so it can run
// after every edit. With nothing linked, or with the linked file gone from disk, it becomes "save
// as" and asks for a path.
void MaterialDepotWidget::saveLibrary()
{
    if (m_currentLibraryPath.isEmpty() || !QFileInfo::exists(m_currentLibraryPath)) {
        saveLibraryAs();
        return;
    }
    // The link is kept when the write fails, so the next change of the tree tries the same file
    // again.
    const FileWriter::Result written = saveTreeToFile(m_currentLibraryPath);
    if (written) {
        m_isDirty = false;
        sortLibraryComboBox();
        return;
    }
    // The changes are now only in the tree, which exit asks about.
    m_isDirty = true;
    Prompt::message(this, QMessageBox::Warning, tr("保存失败"), written.message(), QMessageBox::Ok,
                    QMessageBox::NoButton, [](QMessageBox &box) {
                        box.setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 10));
                        box.setMinimumSize(300, 100);
                        if (QAbstractButton *ok = box.button(QMessageBox::Ok)) {
                            ok->setText(MaterialDepotWidget::tr("确定"));
                            ok->setMinimumSize(40, 25);
                            ok->setStyleSheet(QStringLiteral(
                                "QPushButton {background-color: #158cc5;color: white;border-radius: 4px;}"
                                "QPushButton:hover{background-color: #02b5ec;}"));
                        }
                    });
}

void MaterialDepotWidget::saveLibraryAs()
{
    const auto recordAtEnd = qScopeGuard([this] { recordSelection(); });
    // The entry's name is offered as file name. "<无库>" is replaced first, because it is no
    // library's name and Windows does not allow angle brackets in file names.
    QString name = comboBox_depot->currentText();
    if (name == noLibraryText())
        name = tr("未命名库");
    QString path = Prompt::saveFileName(this, tr("另存为"), startFolder() + QLatin1Char('/') + name + QStringLiteral(".cot"),
                                        tr("Material Library (*.cot)"));
    if (path.isEmpty())
        return;
    // The path may change here, so the write, the history, the entry and the link below all have
    // to use the returned one.
    path = LibraryMerge::withLibrarySuffix(path);
    // Written before anything is remembered. A failed write leaves the history, the selected entry
    // and the link as they were.
    const FileWriter::Result written = saveTreeToFile(path);
    if (!written) {
        Prompt::message(this, QMessageBox::Warning, tr("错误"),
                        tr("保存文件失败！") + QLatin1Char('\n') + written.message(), QMessageBox::Ok);
        return;
    }
    rememberPath(path);
    qDebug() << "文件名后缀" << QFileInfo(path).suffix().toLower();
    storeStartFolder(path);
    selectEntryQuietly(addEntryQuietly(baseName(path)));
    m_currentLibraryPath = path;
    m_isDirty = false;
    showTipMessage(tr("保存成功！"));
}

// Empties the panel and leaves nothing linked. The new library gets a file when it is first saved
// under a name; until then onDataModified() just marks the tree dirty.
void MaterialDepotWidget::newLibrary()
{
    const auto recordAtEnd = qScopeGuard([this] { recordSelection(); });
    // The question depends on the tree having rows, not on m_isDirty, so a linked library that is
    // already written is asked about too.
    if (m_treeModel->rowCount() > 0) {
        const auto answer = Prompt::message(this, QMessageBox::NoIcon, tr("新建库"), tr("当前库中有未保存的内容，是否先保存？"),
                                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                            QMessageBox::NoButton, [](QMessageBox &box) {
                                                box.setStyleSheet(QStringLiteral(
                                                    "QPushButton{min-width:40px;min-height:5px;padding:3px;}"));
                                            });
        // NoButton is treated as Cancel, so an answer that chose none of the buttons does not
        // empty the tree.
        if (answer == QMessageBox::Cancel || answer == QMessageBox::NoButton)
            return;
        if (answer == QMessageBox::Yes) {
            // A linked library is saved to its own file without a dialog. A path is asked for if
            // there is no link or its file is gone.
            QString target = m_currentLibraryPath;
            if (target.isEmpty() || !QFileInfo::exists(target)) {
                target = Prompt::saveFileName(
                    this, tr("保存库"), startFolder() + QLatin1Char('/') + tr("未命名库") + QStringLiteral(".cot"),
                    tr("Material Library (*.cot)"));
                if (target.isEmpty())
                    return;
                target = LibraryMerge::withLibrarySuffix(target);
            }
            // A failed write returns before the tree is cleared, so the entries the operator
            // wanted to keep are still there.
            const FileWriter::Result written = saveTreeToFile(target);
            if (!written) {
                Prompt::message(this, QMessageBox::Warning, tr("错误"),
                                tr("保存文件失败！") + QLatin1Char('\n') + written.message(), QMessageBox::Ok);
                return;
            }
            rememberPath(target);
            qDebug() << "文件名后缀" << QFileInfo(target).suffix().toLower();
            storeStartFolder(target);
            // The saved library stays in the list; the operator asked for a
            // new one, which follows below.
            addEntryQuietly(baseName(target));
            sortLibraryComboBox();
        }
        m_isDirty = false;
        m_treeModel->clear();
    }
    m_treeModel->clear();
    // The link must go together with the tree. If it stayed, the first entry added to the empty
    // tree would be saved over the old library.
    m_currentLibraryPath.clear();
    selectEntryQuietly(0);
    setEntryButtonsEnabled(false);
}

bool MaterialDepotWidget::settleUnsaved()
{
    // A tree without unsaved changes is settled without a question. Otherwise both saving and
    // discarding count as settled, and a cancelled dialog or a failed write means stay.
    return !m_isDirty || askToSaveUnsaved() != UnsavedAnswer::Kept;
}

// Asked before a tree holding unsaved changes is replaced. The tree itself
// is left to the caller, which replaces it only once the other library is
// read.
MaterialDepotWidget::UnsavedAnswer MaterialDepotWidget::askToSaveUnsaved()
{
    const auto answer = Prompt::message(
        this, QMessageBox::Question, tr("保存更改"), tr("当前有未保存的更改，是否保存为库文件？"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::NoButton,
        buttonTexts({{QMessageBox::Save, tr("保存")}, {QMessageBox::Discard, tr("丢弃")}, {QMessageBox::Cancel, tr("取消")}}));
    // Discard changes nothing here, not even m_isDirty. The caller resets the mark once it has
    // really replaced the tree, so a load that fails afterwards still leaves the changes marked as
    // unsaved.
    if (answer == QMessageBox::Discard)
        return UnsavedAnswer::Discarded;
    if (answer != QMessageBox::Save)
        return UnsavedAnswer::Kept;
    // A linked library whose write failed is offered under its own name,
    // in a folder the operator may change.
    const QString suggested = m_currentLibraryPath.isEmpty()
        ? dataFolder() + QLatin1Char('/') + tr("未命名库") + QStringLiteral(".cot")
        : m_currentLibraryPath;
    QString path = Prompt::saveFileName(this, tr("保存库"), suggested, tr("Material Library (*.cot)"));
    if (path.isEmpty())
        return UnsavedAnswer::Kept;
    path = LibraryMerge::withLibrarySuffix(path);
    const FileWriter::Result written = saveTreeToFile(path);
    if (!written) {
        Prompt::message(this, QMessageBox::Warning, tr("错误"),
                        tr("保存文件失败！") + QLatin1Char('\n') + written.message(), QMessageBox::Ok);
        return UnsavedAnswer::Kept;
    }
    rememberPath(path);
    // setCurrentIndex() below is called without a signal blocker. The flag makes the slot return
    // at once instead of loading the file that was just written from this tree.
    m_ignoreIndexChange = true;
    // Rebuilds the list from the history, which now holds the new path, and clears
    // m_currentLibraryPath. The link is therefore set after this call.
    updateLibraryComboBox();
    const int index = comboBox_depot->findText(baseName(path), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // The name can be absent if the history could not be written, since the list is rebuilt from
    // it. findText() then gives -1 and entry 0 is shown, although the saved file is still linked.
    comboBox_depot->setCurrentIndex(index < 0 ? 0 : index);
    m_isDirty = false;
    m_ignoreIndexChange = false;
    m_currentLibraryPath = path;
    return UnsavedAnswer::Saved;
}

void MaterialDepotWidget::on_comboBox_depot_currentIndexChanged(int index)
{
    // Leaves out changes made by the panel itself, those during a rename, and index -1, which Qt
    // sends when the box has no current entry. The guard that records the selection comes after
    // this test, so none of these reach the history.
    if (m_ignoreIndexChange || m_isRenaming || index < 0)
        return;
    const auto recordAtEnd = qScopeGuard([this] { recordSelection(); });
    // Read before the question below, because saving there rebuilds the list and the index may
    // then belong to another entry.
    const QString text = comboBox_depot->itemText(index);
    // Choosing "<无库>" also asks: it empties the tree, the only copy.
    if (m_isDirty) {
        const UnsavedAnswer answer = askToSaveUnsaved();
        if (answer == UnsavedAnswer::Kept) {
            m_ignoreIndexChange = true;
            selectEntryQuietly(0);
            m_ignoreIndexChange = false;
        }
        // Saved: the saved library is the linked one; the entry chosen is
        // not loaded.
        if (answer != UnsavedAnswer::Discarded)
            return;
        m_isDirty = false;
        m_treeModel->clear();
    }
    // Choosing "<无库>" empties the tree and drops the link together, so a later edit marks the tree
    // dirty instead of being written to the former library.
    if (text == noLibraryText()) {
        m_treeModel->clear();
        m_currentLibraryPath.clear();
        setEntryButtonsEnabled(false);
        return;
    }
    // An entry marked as missing goes to the question below even if its file has come back since;
    // the mark is checked again when the list is next rebuilt.
    const bool marked = text.startsWith(missingMark());
    const QString path = MaterialLibraryHistory::firstPathNamed(loadLibraryPaths(), strippedName(text));
    if (marked || path.isEmpty() || !QFileInfo::exists(path)) {
        const auto answer = Prompt::message(
            this, QMessageBox::NoIcon, tr("库加载失败"), tr("库加载失败: %1\n是否取消链接该库？").arg(path),
            QMessageBox::Ok | QMessageBox::Discard, QMessageBox::NoButton, [](QMessageBox &box) {
                if (QAbstractButton *ok = box.button(QMessageBox::Ok)) {
                    ok->setText(MaterialDepotWidget::tr("确定"));
                    ok->setMinimumSize(70, 25);
                }
                if (QAbstractButton *unlink = box.button(QMessageBox::Discard)) {
                    unlink->setText(MaterialDepotWidget::tr("取消链接库"));
                    unlink->setMinimumSize(120, 25);
                }
            });
        selectEntryQuietly(0);
        // OK keeps the entry for a file that may return, for example on a removable drive. Discard
        // forgets the path and removes the entry. The index is still valid, since selecting entry
        // 0 does not move any entries.
        if (answer == QMessageBox::Discard) {
            QStringList paths = loadLibraryPaths();
            paths.removeAll(path);
            saveLibraryPaths(paths);
            const QSignalBlocker blocker(comboBox_depot);
            comboBox_depot->removeItem(index);
        }
        updateControlStates();
        return;
    }
    if (!loadTreeFromFile(path)) {
        // Back to the entry of the library that stays linked.
        const int linked = m_currentLibraryPath.isEmpty()
                               ? 0
                               : comboBox_depot->findText(baseName(m_currentLibraryPath),
                                                          Qt::MatchExactly | Qt::MatchCaseSensitive);
        // findText() gives -1 for a linked library without an entry, and qMax turns that into 0. A
        // linked "A" at index 2 gives 2 and is shown again.
        selectEntryQuietly(qMax(0, linked));
        showTipMessage(tr("加载库文件失败！") + QLatin1Char('\n') + m_lastLoad.message());
        return;
    }
    m_currentLibraryPath = path;
    m_isDirty = false;
    updateControlStates();
    setEntryButtonsEnabled(false);
}

// Takes the shown library off the list after a confirmation. The history path, the entry, the tree
// and the link go; the ".cot" file stays on disk and can be loaded again.
void MaterialDepotWidget::on_reloadBtn_clicked()
{
    const auto recordAtEnd = qScopeGuard([this] { recordSelection(); });
    if (comboBox_depot->currentText() == noLibraryText()) {
        showTipMessage(tr("当前未选中任何库！"));
        return;
    }
    const auto answer = Prompt::message(this, QMessageBox::Question, tr("确认移除"),
                                        tr("取消加载的库不再由任何设备使用。\n您要将其从列表中移除吗？"),
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton,
                                        buttonTexts({{QMessageBox::Yes, tr("是")}, {QMessageBox::No, tr("否")}}));
    if (answer != QMessageBox::Yes)
        return;
    QStringList paths = loadLibraryPaths();
    // The history holds plain paths, so the mark of a missing file is stripped before the lookup.
    // This lets an entry be removed whose file no longer exists.
    const QString path = MaterialLibraryHistory::firstPathNamed(paths, strippedName(comboBox_depot->currentText()));
    if (!path.isEmpty()) {
        paths.removeAll(path);
        saveLibraryPaths(paths);
    }
    {
        // Removing the current entry makes Qt select a neighbour. Unblocked, that would load the
        // neighbour's library just before entry 0 is chosen.
        const QSignalBlocker blocker(comboBox_depot);
        comboBox_depot->removeItem(comboBox_depot->currentIndex());
        comboBox_depot->setCurrentIndex(0);
    }
    m_treeModel->clear();
    m_currentLibraryPath.clear();
    setEntryButtonsEnabled(false);
}

// Puts source in target's place; an existing target is moved aside first and
// removed only once the source took its place, or put back when it did not.
bool MaterialDepotWidget::renameReplacing(const QString &source, const QString &target)
{
    QString aside;
    if (QFileInfo::exists(target)) {
        // Finds the first free name beside the target: for "A.cot" with "A.cot.replaced0" already
        // present it takes "A.cot.replaced1". Staying in the same folder keeps this a plain
        // rename.
        for (int n = 0; aside.isEmpty() || QFileInfo::exists(aside); ++n)
            aside = target + QStringLiteral(".replaced%1").arg(n);
        // QFile::rename() does not overwrite an existing file, so the target has to leave its name
        // first. If it cannot be moved, nothing has changed yet.
        if (!QFile::rename(target, aside))
            return false;
    }
    if (!QFile::rename(source, target)) {
        if (!aside.isEmpty())
            QFile::rename(aside, target);
        return false;
    }
    // The result is not checked: the source already has its new name, so the rename counts as done
    // even if the old file stays behind under its numbered name.
    if (!aside.isEmpty())
        QFile::remove(aside);
    return true;
}

// Common end of a rename, whether done or left unchanged. Making the box non-editable discards its
// line edit, so pointers to it must not be used afterwards. The flag is reset before
// updateControlStates(), which reads it to enable the tree, the pages and the remove button again.
void MaterialDepotWidget::endRenaming()
{
    comboBox_depot->setEditable(false);
    renameBtn->setText(tr("重命名"));
    m_isRenaming = false;
    m_renameOriginalName.clear();
    updateControlStates();
}

// One button with two steps. The first press makes the combo box editable and sets m_isRenaming;
// the second press, or Enter in the field, checks the text and renames. A refused name returns
// with the flag still set, so the operator can go on typing.
void MaterialDepotWidget::on_renameBtn_clicked()
{
    qDebug() << "正在重命名，当前状态 m_isRenaming =" << m_isRenaming;
    const auto recordAtEnd = qScopeGuard([this] { recordSelection(); });
    if (!m_isRenaming) {
        const QString current = comboBox_depot->currentText();
        if (current == noLibraryText()) {
            showTipMessage(tr("默认项无法重命名！"));
            return;
        }
        if (current.startsWith(missingMark())) {
            showTipMessage(tr("文件缺失，无法重命名！"));
            return;
        }
        // Kept because currentText() of an editable combo box returns the typed text, so the old
        // name could not be read from it at the second press.
        m_renameOriginalName = current;
        comboBox_depot->setEditable(true);
        QLineEdit *field = comboBox_depot->lineEdit();
        // The combo box's own Enter handling would add the typed text as an
        // entry; Enter commits the rename instead.
        disconnect(field, &QLineEdit::returnPressed, nullptr, nullptr);
        connect(field, &QLineEdit::returnPressed, this, &MaterialDepotWidget::on_renameBtn_clicked,
                Qt::UniqueConnection);
        field->selectAll();
        field->setFocus();
        renameBtn->setText(tr("保存"));
        m_isRenaming = true;
        updateControlStates();
        return;
    }

    QLineEdit *field = comboBox_depot->lineEdit();
    const QString newName = field ? field->text().trimmed() : QString();
    const QString oldName = m_renameOriginalName;
    if (newName.isEmpty()) {
        showTipMessage(tr("名称不能为空！"));
        return;
    }
    // A name is a file name in the library's own folder, never a path.
    if (newName == noLibraryText() || newName.contains(QLatin1Char('/')) || newName.contains(QLatin1Char('\\'))
        || newName == QLatin1String(".") || newName == QLatin1String("..")) {
        showTipMessage(tr("不能使用该名称！"));
        return;
    }
    // Ends before any file work. Otherwise the library's own file would be found as an existing
    // target and the operator asked about overwriting it.
    if (newName == oldName) {
        qDebug() << "名称未改变，直接取消编辑";
        endRenaming();
        return;
    }
    auto askOverwrite = [this]() {
        return Prompt::message(this, QMessageBox::Question, tr("名称已存在"), tr("该名称已存在，是否覆盖其内容？"),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton,
                               buttonTexts({{QMessageBox::Yes, tr("覆盖")}, {QMessageBox::No, tr("否")}}))
               == QMessageBox::Yes;
    };
    auto refocus = [field]() {
        field->selectAll();
        field->setFocus();
    };
    // Looks for another entry with the new name. The current one is skipped, as it is the entry
    // being renamed. This case replaces a library the panel knows; the code after it handles a
    // name that is not in the list.
    int existing = -1;
    for (int i = 0; i < comboBox_depot->count(); ++i) {
        if (i != comboBox_depot->currentIndex() && comboBox_depot->itemText(i) == newName)
            existing = i;
    }
    QStringList paths = loadLibraryPaths();
    if (existing >= 0) {
        if (!askOverwrite()) {
            refocus();
            return;
        }
        const QString source = MaterialLibraryHistory::lastPathNamed(paths, oldName);
        const QString target = MaterialLibraryHistory::lastPathNamed(paths, newName);
        if (source.isEmpty() || target.isEmpty())
            return;
        qDebug() << "覆盖：" << source << "->" << target;
        if (!renameReplacing(source, target)) {
            showTipMessage(tr("操作失败！请检查文件是否被占用。"));
            return;
        }
        // The target's path is already in the history and now leads to the renamed file, so just
        // the source's path goes. Renaming "A" to "B" leaves one path and one entry, "B", with the
        // content of "A".
        paths.removeAll(source);
        saveLibraryPaths(paths);
        // The link follows the file. With the old path kept, the next change would find no file
        // there and would not be saved automatically.
        if (m_currentLibraryPath == source)
            m_currentLibraryPath = target;
        {
            const QSignalBlocker blocker(comboBox_depot);
            comboBox_depot->setEditable(false);
            comboBox_depot->removeItem(comboBox_depot->findText(oldName, Qt::MatchExactly | Qt::MatchCaseSensitive));
            comboBox_depot->setCurrentIndex(comboBox_depot->findText(newName, Qt::MatchExactly | Qt::MatchCaseSensitive));
        }
        endRenaming();
        return;
    }

    const QString source = MaterialLibraryHistory::firstPathNamed(paths, oldName);
    if (!source.isEmpty() && QFileInfo::exists(source)) {
        // The file stays in its folder: "D:/libs/Steel.cot" renamed to "Alu" becomes
        // "D:/libs/Alu.cot".
        const QString target = QFileInfo(source).path() + QLatin1Char('/') + newName + QStringLiteral(".cot");
        // A file of that name the panel does not know is not replaced unasked.
        if (QFileInfo::exists(target) && !askOverwrite()) {
            refocus();
            return;
        }
        qDebug() << "正常重命名:" << source << "->" << target;
        if (!renameReplacing(source, target)) {
            showTipMessage(tr("文件重命名失败！请检查文件是否被占用。"));
            return;
        }
        paths.removeAll(source);
        paths.append(target);
        saveLibraryPaths(paths);
        if (m_currentLibraryPath == source)
            m_currentLibraryPath = target;
    }
    {
        // The index is read first and set again at the end, so the renamed entry stays current.
        // The box stops being editable before the text changes, so that currentText() gives the
        // entry's new text when the list is sorted.
        const QSignalBlocker blocker(comboBox_depot);
        const int index = comboBox_depot->currentIndex();
        comboBox_depot->setEditable(false);
        comboBox_depot->setItemText(index, newName);
        comboBox_depot->setCurrentIndex(index);
    }
    sortLibraryComboBox();
    endRenaming();
}

// Merges a second library with the linked one in a dialog and then switches to the resulting file.
// Both inputs are read from disk, so the linked file, not the tree, is the base. Cancelling, or a
// result path without a file, leaves the panel as it was.
void MaterialDepotWidget::mergeLibrary()
{
    const auto recordAtEnd = qScopeGuard([this] { recordSelection(); });
    if (m_currentLibraryPath.isEmpty() || !QFileInfo::exists(m_currentLibraryPath)) {
        showTipMessage(tr("请先加载一个有效的库作为基准！"));
        return;
    }
    const QString chosen = Prompt::openFileName(this, tr("选择要合并的库"), QFileInfo(m_currentLibraryPath).path(),
                                                tr("Material Library (*.cot)"));
    // Comparing QFileInfo objects compares the files, so the linked library is recognised even if
    // the dialog spells its path differently.
    if (chosen.isEmpty() || QFileInfo(chosen) == QFileInfo(m_currentLibraryPath))
        return;
    const QList<LibraryEntry> current = readLibraryEntries(m_currentLibraryPath);
    // An empty list could also be an empty library, so success is read from m_lastLoad. It is
    // checked after each read, before the next read replaces it.
    if (!m_lastLoad) {
        showTipMessage(tr("加载库文件失败！") + QLatin1Char('\n') + m_lastLoad.message());
        return;
    }
    const QList<LibraryEntry> imported = readLibraryEntries(chosen);
    // A file that is not a whole library is merged into nothing.
    if (!m_lastLoad) {
        showTipMessage(tr("加载库文件失败！") + QLatin1Char('\n') + m_lastLoad.message());
        return;
    }
    MergeDepotWidget dialog(this);
    dialog.setLibraryEntries(current, imported);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString merged = dialog.mergedLibraryPath();
    if (merged.isEmpty() || !QFileInfo::exists(merged))
        return;
    rememberPath(merged);
    const int index = addEntryQuietly(baseName(merged));
    selectEntryQuietly(index);
    sortLibraryComboBox();
    // Sorting can move the new entry, so its index is looked up again by text and the earlier one
    // is no longer used.
    selectEntryQuietly(comboBox_depot->findText(baseName(merged), Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (!loadTreeFromFile(merged))
        return;
    m_currentLibraryPath = merged;
    m_isDirty = false;
    showTipMessage(tr("库合并成功，并已自动加载！"));
    updateControlStates();
}

// Sets the enabled states from two facts. The check box decides whether the thickness or the title
// can be edited. A running rename locks the tree, the pages and the remove button, so the library
// cannot change under it; the rename button is not locked here, as its second press commits the
// name.
void MaterialDepotWidget::updateControlStates()
{
    const bool noThickness = checkBox_NoThickness->isChecked();
    doubleSpinBox_Thickness->setEnabled(!noThickness);
    label_6->setEnabled(noThickness);
    lineEdit_Title->setEnabled(noThickness);
    stackedWidget->setEnabled(!m_isRenaming);
    reloadBtn->setEnabled(!m_isRenaming);
    treeView->setEnabled(!m_isRenaming);
}

void MaterialDepotWidget::initLibraryMenu()
{
    // The panel is the menu's parent and deletes it. The menu is built once and reused at each
    // click, so this must have run before on_ManageLibraryBtn_clicked().
    m_libraryMenu = new QMenu(this);
    m_libraryMenu->setStyleSheet(QStringLiteral(
        "QMenu { background-color: white; border: 1px solid #cccccc; }"
        "QMenu::item { background-color: transparent; }"
        "QMenu::item:selected { background-color: #158cc5; color: white; }"));
    m_libraryMenu->addAction(tr("加载库"), this, &MaterialDepotWidget::loadLibrary);
    m_libraryMenu->addAction(tr("保存库"), this, &MaterialDepotWidget::saveLibrary);
    m_libraryMenu->addAction(tr("将库另存为"), this, &MaterialDepotWidget::saveLibraryAs);
    m_libraryMenu->addAction(tr("新建库"), this, &MaterialDepotWidget::newLibrary);
    m_libraryMenu->addAction(tr("合并库"), this, &MaterialDepotWidget::mergeLibrary);
}

void MaterialDepotWidget::on_ManageLibraryBtn_clicked()
{
    // popup() returns at once, unlike exec(). The chosen action calls its slot later from the
    // event loop.
    m_libraryMenu->popup(QCursor::pos());
}
