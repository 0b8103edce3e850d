/*
 * Lists presets as checkable rows and sends the checked ones to an exchange file or into the
 * preset folder, with one flag choosing the direction. The constructor sets up export mode, and a
 * caller turns it into an import dialog with setImportMode and setImportPresets. Each row carries
 * its source in Qt::UserRole: a file path when exporting, an index into m_importPresets when
 * importing. Changes to check marks arrive through itemChanged, which keeps the action button
 * enabled only while something is checked. File formats and writing are left to
 * MaterialPresetExchange and MaterialPresetFile.
 */
#include "LaserTool/MaterialTest/ExportMaterialTestingWidget.h"

#include "Device/ConfigSettings.h"
#include "GeneralWidget/Prompt.h"
#include "LaserTool/MaterialTest/MaterialPresetExchange.h"
#include "LaserTool/MaterialTest/MaterialPresetFile.h"
#include "ObjectRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QJsonObject>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

const QString kSystemGroup = QStringLiteral("System");
const QString kLastFolderKey = QStringLiteral("MaterialTesting");

ConfigSettings *systemSettings()
{
    // The result may be null, so both callers test it before use.
    return ObjectRegistry::find<ConfigSettings>(QStringLiteral("ConfigSettings"));
}

} // namespace

ExportMaterialTestingWidget::ExportMaterialTestingWidget(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    // Must follow buildForm: the on_..._clicked slots are matched to child widgets by object name,
    // so the buttons have to exist and be named by now.
    QMetaObject::connectSlotsByName(this);
    setWindowModality(Qt::ApplicationModal);
    // With a parent, a plain QWidget would be embedded in it; the Dialog flag makes it a window of
    // its own, which the modality above needs to take effect.
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(tr("导出材料测试预设"));
    loadPresetList();
    // Connected after the list is filled, so setting up the rows does not run the slot; the
    // button's first state is set by hand instead.
    connect(listWidget_presets, &QListWidget::itemChanged, this,
            &ExportMaterialTestingWidget::updateExportButtonState);
    m_exportBtn->setEnabled(false);
}

void ExportMaterialTestingWidget::buildForm()
{
    setObjectName(QStringLiteral("ExportMaterialTestingWidget"));
    resize(403, 432);
    auto *grid = new QGridLayout(this);
    listWidget_presets = new QListWidget(this);
    listWidget_presets->setObjectName(QStringLiteral("listWidget_presets"));
    grid->addWidget(listWidget_presets, 0, 0, 2, 1);

    const auto button = [this](const char *name, const QString &text) {
        auto *push = new QPushButton(text, this);
        // The name is half of a slot's name: "ExportBtn" leads to on_ExportBtn_clicked. Renaming
        // one without the other leaves the button without effect.
        push->setObjectName(QLatin1String(name));
        push->setMinimumSize(91, 25);
        return push;
    };
    auto *checks = new QVBoxLayout;
    checks->addWidget(button("CheckAllBtn", tr("全选")));
    checks->addWidget(button("SelectNothingBtn", tr("全不选")));
    checks->addWidget(button("InvertSelectionBtn", tr("反选")));
    checks->addStretch(1);
    grid->addLayout(checks, 0, 1, 2, 1);

    m_exportBtn = button("ExportBtn", tr("导出"));
    m_exportBtn->setStyleSheet(QStringLiteral(
        "QPushButton:disabled { border: 1px solid rgb(145, 145, 145); background-color: rgb(145, 145, 145);"
        " color: white; }"));
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(m_exportBtn);
    bottom->addWidget(button("CancleBtn", tr("Cancle")));
    grid->addLayout(bottom, 2, 0, 1, 2);
}

void ExportMaterialTestingWidget::loadPresetList()
{
    listWidget_presets->clear();
    const QString folder = MaterialPresetFile::folder();
    if (!QFileInfo(folder).isDir())
        return;
    for (const QFileInfo &file : MaterialPresetFile::presetFiles(folder)) {
        auto *item = new QListWidgetItem(MaterialPresetFile::baseName(file.fileName()), listWidget_presets);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setData(Qt::UserRole, file.absoluteFilePath());
    }
}

void ExportMaterialTestingWidget::setImportMode()
{
    // Nothing switches back to export mode. The rows loaded by the constructor still hold paths,
    // so setImportPresets must replace them before an import is started.
    m_importMode = true;
    m_exportBtn->setText(tr("导入"));
    setWindowTitle(tr("导入材料测试预设"));
}

void ExportMaterialTestingWidget::setImportPresets(const QJsonArray &presets)
{
    // Kept because the rows store only positions in this array; both have to be replaced together.
    m_importPresets = presets;
    {
        // Filling the list is no check by the operator.
        const QSignalBlocker block(listWidget_presets);
        listWidget_presets->clear();
        // Each entry keeps its element's position: two presets of the same
        // name are still two presets.
        for (int i = 0; i < presets.size(); ++i) {
            auto *item = new QListWidgetItem(MaterialPresetExchange::importName(presets.at(i)), listWidget_presets);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
            item->setData(Qt::UserRole, i);
        }
    }
    // The blocked signals did not reach the button, and with every new row unchecked this disables
    // it.
    updateExportButtonState();
}

QList<QListWidgetItem *> ExportMaterialTestingWidget::checkedItems() const
{
    QList<QListWidgetItem *> items;
    for (int i = 0; i < listWidget_presets->count(); ++i) {
        QListWidgetItem *item = listWidget_presets->item(i);
        if (item->checkState() == Qt::Checked)
            items << item;
    }
    return items;
}

void ExportMaterialTestingWidget::updateExportButtonState()
{
    m_exportBtn->setEnabled(!checkedItems().isEmpty());
}

// Passes each row's current state to next and stores the answer. A row whose state really changes
// emits itemChanged, so the button follows without a call here.
void ExportMaterialTestingWidget::setAllChecks(const std::function<Qt::CheckState(Qt::CheckState)> &next)
{
    for (int i = 0; i < listWidget_presets->count(); ++i) {
        QListWidgetItem *item = listWidget_presets->item(i);
        if (item->flags() & Qt::ItemIsUserCheckable)
            item->setCheckState(next(item->checkState()));
    }
}

void ExportMaterialTestingWidget::on_CheckAllBtn_clicked()
{
    setAllChecks([](Qt::CheckState) { return Qt::Checked; });
}

void ExportMaterialTestingWidget::on_SelectNothingBtn_clicked()
{
    setAllChecks([](Qt::CheckState) { return Qt::Unchecked; });
}

void ExportMaterialTestingWidget::on_InvertSelectionBtn_clicked()
{
    // Rows checked, unchecked, unchecked become unchecked, checked, checked.
    setAllChecks([](Qt::CheckState state) { return state == Qt::Checked ? Qt::Unchecked : Qt::Checked; });
}

void ExportMaterialTestingWidget::on_ExportBtn_clicked()
{
    if (m_importMode)
        importChecked();
    else
        exportChecked();
}

void ExportMaterialTestingWidget::on_CancleBtn_clicked()
{
    close();
}

void ExportMaterialTestingWidget::exportChecked()
{
    QStringList paths;
    for (QListWidgetItem *item : checkedItems()) {
        const QString path = item->data(Qt::UserRole).toString();
        // A preset file may have been removed since the list was filled; such rows are skipped,
        // and if none remain the dialog stays open without a message.
        if (!path.isEmpty() && QFileInfo(path).isFile())
            paths << path;
    }
    if (paths.isEmpty())
        return;
    const QString chosen = Prompt::saveFileName(this, tr("导出预设文件"), startFolder(), tr("PELK 文件 (*.pelk)"));
    if (chosen.isEmpty())
        return;
    const QString target = MaterialPresetExchange::withPelkSuffix(chosen);
    const FileWriter::Result written = MaterialPresetExchange::writeFile(target, paths);
    if (!written) {
        // The operator may pick another target, so the dialog stays.
        Prompt::message(this, QMessageBox::Warning, tr("错误"), written.message(), QMessageBox::Ok);
        return;
    }
    // Reached only after a successful write, so a cancelled or failed export leaves the stored
    // folder as it was.
    storeLastFolder(target);
    close();
}

void ExportMaterialTestingWidget::importChecked()
{
    QList<QJsonObject> presets;
    // With rows 0 and 2 checked, elements 0 and 2 are taken, in list order. An element that is not
    // a JSON object yields an empty object and is still passed on.
    for (QListWidgetItem *item : checkedItems())
        presets << m_importPresets.at(item->data(Qt::UserRole).toInt()).toObject();
    if (presets.isEmpty())
        return;
    QStringList failures;
    // The clock is read once per import, so all presets of one run share the same time.
    const QStringList written =
        MaterialPresetExchange::importPresets(MaterialPresetFile::folder(), presets, m_clock(), &failures);
    if (!failures.isEmpty())
        Prompt::message(this, QMessageBox::Warning, tr("错误"), failures.join(QLatin1Char('\n')), QMessageBox::Ok);
    // Sent after failures too, with only the names that were written. Unlike a failed export, the
    // dialog then closes.
    emit importFinished(written);
    close();
}

QString ExportMaterialTestingWidget::startFolder()
{
    ConfigSettings *settings = systemSettings();
    const QString folder = settings ? settings->value(kSystemGroup, kLastFolderKey).toString() : QString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return folder;
}

void ExportMaterialTestingWidget::storeLastFolder(const QString &filePath)
{
    ConfigSettings *settings = systemSettings();
    if (!settings)
        return;
    // Only the directory is kept: "/data/sets/a.pelk" is stored as "/data/sets", which startFolder
    // checks for existence before offering it.
    settings->setValue(kSystemGroup, kLastFolderKey, QFileInfo(filePath).absolutePath());
    settings->sync();
}
