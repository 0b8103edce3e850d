// The page's preset row: built-in presets, user preset files, saving,
// deleting, and their exchange file.
#include "LaserTool/MaterialTest/MaterialMatrixProcessWidget.h"

#include "GeneralWidget/GeneralSettingWidget.h"
#include "NumberField.h"
#include "GeneralWidget/Prompt.h"
#include "LaserTool/MaterialTest/BuiltInMaterialPresets.h"
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"
#include "LaserTool/MaterialTest/ExportMaterialTestingWidget.h"
#include "LaserTool/MaterialTest/MaterialPresetExchange.h"
#include "LaserTool/MaterialTest/MaterialPresetFile.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <algorithm>
#include <cmath>

namespace {

// Headings are told from presets by this prefix alone, so a translation of a heading has to keep
// the five hyphens in front.
const QString kSeparatorPrefix = QStringLiteral("-----");

// Clearing the flags keeps the operator from choosing the heading, but it still counts as an entry
// in every index. The flags can only be cleared on a standard item model, which is what a combo
// box has by default.
void addSeparator(QComboBox *combo, const QString &text)
{
    combo->addItem(text);
    if (auto *model = qobject_cast<QStandardItemModel *>(combo->model())) {
        QStandardItem *item = model->item(combo->count() - 1);
        item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    }
}

// Both axes go through here. The caller runs updateParamRange beforehand, so that minimum and
// maximum arrive in fields that already follow the right parameter.
void setAxisValues(const MaterialPresetAxis &axis, NumberField *num, NumberField *minBox, NumberField *maxBox,
                   NumberField *size, NumberField *center)
{
    // Shown as stored; a value outside its field's range is named when a
    // border or a run would use it, never cut to fit.
    num->setValue(axis.num);
    minBox->setValue(axis.minValue);
    maxBox->setValue(axis.maxValue);
    size->setValue(axis.size);
    center->setValue(axis.center);
}

// A stored index outside the list (a preset from a source with more
// parameters) falls back on power, or speed when power is missing.
bool correctIndex(int &index, int last, const QString &label)
{
    if (index >= 0 && index <= last)
        return false;
    qWarning().noquote() << "[MaterialMatrixProcessWidget::applyUserPreset]" << label << index << "无效，自动修正";
    // With five entries (last = 4) a stored 7 becomes 1; with a single entry it becomes 0, and
    // with an empty list -1, which selects nothing. Returning true tells the caller that the
    // parameter differs from the stored one.
    index = last >= 1 ? 1 : (last == 0 ? 0 : -1);
    return true;
}

// Handed to Prompt::message to style the box it shows. The question must offer both Yes and No,
// because button() returns null for a button the box does not have.
void dressQuestion(QMessageBox &box)
{
    box.button(QMessageBox::Yes)->setText(MaterialMatrixProcessWidget::tr("是"));
    box.button(QMessageBox::No)->setText(MaterialMatrixProcessWidget::tr("否"));
    box.setMinimumSize(600, 250);
    box.setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 10));
    box.button(QMessageBox::Yes)->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: #158cc5; color: white; border-radius: 4px; }"
        "QPushButton:hover { background-color: #02b5ec; }"));
    box.button(QMessageBox::No)->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: #f0f0f0; color: #333333; border: 1px solid #d0d0d0; border-radius: 4px; }"
        "QPushButton:hover { background-color: #e0e0e0; }"));
}

} // namespace

// Sets the order the other methods depend on: the empty entry at index 0, where a failed or
// deleted preset falls back to, then the built-in presets, and the user heading last. Whatever
// follows that heading is a user preset.
void MaterialMatrixProcessWidget::initPresetCombo()
{
    comboBox_preinstall->clear();
    comboBox_preinstall->addItem(QString());
    addSeparator(comboBox_preinstall, tr("-----内置预设-----"));
    for (const BuiltInMaterialPreset &preset : BuiltInMaterialPresets::all())
        comboBox_preinstall->addItem(preset.name);
    addSeparator(comboBox_preinstall, tr("-----用户预设-----"));
    comboBox_preinstall->setCurrentIndex(0);
}

// Searched for each time, because its position depends on the number of built-in presets. Returns
// -1 while the heading is missing, which callers must check before doing arithmetic with it.
int MaterialMatrixProcessWidget::userSeparatorIndex() const
{
    return comboBox_preinstall->findText(tr("-----用户预设-----"), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

bool MaterialMatrixProcessWidget::isPresetSeparator(const QString &text) const
{
    return text.startsWith(kSeparatorPrefix);
}

void MaterialMatrixProcessWidget::loadPresetFiles()
{
    const int separator = userSeparatorIndex();
    if (separator < 0) {
        qWarning().noquote() << "[MaterialMatrixProcessWidget::loadPresetFiles]" << "未找到用户预设分隔项，无法加载预设";
        return;
    }
    // Removing an entry moves the next one into its place, so the same index is removed until the
    // heading is last. A repeated load therefore leaves no duplicates.
    while (comboBox_preinstall->count() > separator + 1)
        comboBox_preinstall->removeItem(separator + 1);
    for (const QFileInfo &file : MaterialPresetFile::presetFilesByBaseName(MaterialPresetFile::folder()))
        comboBox_preinstall->addItem(MaterialPresetFile::displayName(file.absoluteFilePath()));
}

// Routes a choice by its text: headings do nothing, built-in names come before user files, and the
// empty entry sets start values. A name known to the built-in list is therefore never looked up as
// a file.
void MaterialMatrixProcessWidget::on_comboBox_preinstall_currentIndexChanged(int index)
{
    // An emptied combo reports -1.
    if (index < 0)
        return;
    const QString text = comboBox_preinstall->currentText();
    if (isPresetSeparator(text))
        return;
    if (BuiltInMaterialPresets::find(text)) {
        applyBuiltInPreset(text);
        return;
    }
    // Touches only the vertical minimum and maximum; counts, sizes and the horizontal axis keep
    // their values. With a rule from 1 to 1000, for instance, 600 stays and 3000 becomes 1000.
    if (text.isEmpty()) {
        // The entry's start values are the page's own, not a stored or typed
        // value: they are set within the axis parameter's range.
        for (const auto &[field, start] : {std::pair<NumberField *, double>{doubleSpinBox_vMinValue, 600},
                                           std::pair<NumberField *, double>{doubleSpinBox_vMaxValue, 3000}})
            field->setValue(std::clamp(start, field->rule().low, field->rule().high));
        ensureDistinctParameters();
        return;
    }
    applyUserPreset(index, text);
}

// Loads the cutting settings, then the page: check the stored indexes, select the parameters, set
// their ranges, and only then the values. index must be the entry's position in the combo, as it
// is removed when its file is gone.
void MaterialMatrixProcessWidget::applyUserPreset(int index, const QString &name)
{
    const QString path = MaterialPresetFile::findByDisplayName(MaterialPresetFile::folder(), name);
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        qWarning().noquote() << "[MaterialMatrixProcessWidget::applyUserPreset]" << "预设文件不存在，移除项：" << path;
        // The page keeps its values, so the row shows the empty entry
        // rather than another preset it has not applied.
        const QSignalBlocker block(comboBox_preinstall);
        // Removing the current entry would make a neighbour current, and without the blocker the
        // handler would apply that one to the page.
        comboBox_preinstall->removeItem(index);
        comboBox_preinstall->setCurrentIndex(0);
        return;
    }
    QSettings settings(path, QSettings::IniFormat);
    // Both calls come before the indexes are checked, so the check uses the parameter lists as
    // they stand once the preset's settings are loaded.
    m_cuttingSettings->loadFromSettings(settings);
    judgeSourceShowPulse();

    const MaterialPresetPage page = MaterialPresetFile::readPage(settings);
    int v = page.vertical.parameterIndex;
    int h = page.horizontal.parameterIndex;
    const bool vCorrected = correctIndex(v, comboBox_vParameter->count() - 1, QStringLiteral("垂直参数索引"));
    const bool hCorrected = correctIndex(h, comboBox_hParameter->count() - 1, QStringLiteral("水平参数索引"));
    // The horizontal axis gives way when both name the same parameter: 0 and 0 become 0 and 1,
    // while 2 and 2 become 2 and 0. With a single parameter there is nothing to switch to.
    if (v == h && comboBox_hParameter->count() - 1 > 0)
        h = v == 0 ? 1 : 0;
    {
        // While the combos are silent no handler runs on a half-applied preset. The ranges are
        // therefore updated by hand, and before the values, which belong to the new parameters.
        const QSignalBlocker blockV(comboBox_vParameter);
        const QSignalBlocker blockH(comboBox_hParameter);
        comboBox_vParameter->setCurrentIndex(v);
        comboBox_hParameter->setCurrentIndex(h);
        updateParamRange(comboBox_vParameter, doubleSpinBox_vMinValue, doubleSpinBox_vMaxValue, false);
        updateParamRange(comboBox_hParameter, doubleSpinBox_hMinValue, doubleSpinBox_hMaxValue, false);
        setAxisValues(page.vertical, spinBox_vNum, doubleSpinBox_vMinValue, doubleSpinBox_vMaxValue,
                      doubleSpinBox_vHeight, doubleSpinBox_vYCenter);
        setAxisValues(page.horizontal, spinBox_hNum, doubleSpinBox_hMinValue, doubleSpinBox_hMaxValue,
                      doubleSpinBox_hWidth, doubleSpinBox_hXCenter);
        checkBox_EnableText->setChecked(page.enableText);
        checkBox_EnableEdge->setChecked(page.enableEdge);
    }
    // The blockers are gone by now, but the index is already set and will not signal again, so the
    // handler is called directly for a parameter that had to be replaced.
    if (vCorrected)
        onComboVParameterChanged(v);
    if (hCorrected)
        onComboHParameterChanged(h);
    ensureDistinctParameters();
}

// Sets counts, cell sizes, parameters and their limits, switches the border off and passes the
// process on to the cutting settings. The axis centres and the text switch stay as the operator
// left them.
void MaterialMatrixProcessWidget::applyBuiltInPreset(const QString &name)
{
    const BuiltInMaterialPreset *preset = BuiltInMaterialPresets::find(name);
    if (!preset)
        return;
    spinBox_vNum->setValue(BuiltInMaterialPresets::Count);
    spinBox_hNum->setValue(BuiltInMaterialPresets::Count);
    doubleSpinBox_vHeight->setValue(BuiltInMaterialPresets::CellSize);
    doubleSpinBox_hWidth->setValue(BuiltInMaterialPresets::CellSize);
    {
        // The same order as for a user preset: silence the combos, select the parameters, update
        // the ranges, then set the limits.
        const QSignalBlocker blockV(comboBox_vParameter);
        const QSignalBlocker blockH(comboBox_hParameter);
        comboBox_vParameter->setCurrentIndex(BuiltInMaterialPresets::VerticalParameter);
        comboBox_hParameter->setCurrentIndex(BuiltInMaterialPresets::HorizontalParameter);
        updateParamRange(comboBox_vParameter, doubleSpinBox_vMinValue, doubleSpinBox_vMaxValue, false);
        updateParamRange(comboBox_hParameter, doubleSpinBox_hMinValue, doubleSpinBox_hMaxValue, false);
        // Only the vertical limits differ between built-in presets; the horizontal ones are shared
        // by all of them.
        doubleSpinBox_vMinValue->setValue(preset->verticalMin);
        doubleSpinBox_vMaxValue->setValue(preset->verticalMax);
        doubleSpinBox_hMinValue->setValue(BuiltInMaterialPresets::HorizontalMin);
        doubleSpinBox_hMaxValue->setValue(BuiltInMaterialPresets::HorizontalMax);
    }
    checkBox_EnableEdge->setChecked(false);
    if (preset->engrave)
        m_cuttingSettings->applyFillPreset(0, BuiltInMaterialPresets::FillSpacing, 0.0, 0, BuiltInMaterialPresets::Passes);
    else
        m_cuttingSettings->applyLinePreset(BuiltInMaterialPresets::Passes, BuiltInMaterialPresets::IncisionOffset);
}

// The counterpart of setAxisValues: the same fields go back into a page for saving. The braces
// fill each axis by position, so their order must follow the members of MaterialPresetAxis.
MaterialPresetPage MaterialMatrixProcessWidget::presetPage() const
{
    MaterialPresetPage page;
    // The field holds a double, and rounding keeps a count of 9.9999 at 10 where a plain
    // conversion would give 9.
    page.vertical = {int(std::lround(spinBox_vNum->value())), comboBox_vParameter->currentIndex(),
                     doubleSpinBox_vMinValue->value(),        doubleSpinBox_vMaxValue->value(),
                     doubleSpinBox_vHeight->value(),          doubleSpinBox_vYCenter->value()};
    page.horizontal = {int(std::lround(spinBox_hNum->value())), comboBox_hParameter->currentIndex(),
                       doubleSpinBox_hMinValue->value(),        doubleSpinBox_hMaxValue->value(),
                       doubleSpinBox_hWidth->value(),           doubleSpinBox_hXCenter->value()};
    page.enableText = checkBox_EnableText->isChecked();
    page.enableEdge = checkBox_EnableEdge->isChecked();
    return page;
}

// Only opens the prompt. The page is read in savePreset once the name arrives, so changes made
// while the prompt is open are saved too.
void MaterialMatrixProcessWidget::on_SavePreinstallBtn_clicked()
{
    auto *prompt = new GeneralSettingWidget(tr("预设名称"), tr("预设名称"), this);
    // One prompt per click; it goes once answered or closed.
    prompt->setAttribute(Qt::WA_DeleteOnClose);
    QString proposed = comboBox_preinstall->currentText();
    // The suffix keeps the proposal from being the built-in name, which the combo would resolve to
    // the built-in preset.
    if (BuiltInMaterialPresets::find(proposed))
        proposed += tr("(副本)");
    connect(prompt, &GeneralSettingWidget::sendContent, this, &MaterialMatrixProcessWidget::savePreset);
    prompt->show();
    prompt->raise();
    prompt->activateWindow();
    prompt->setContent(proposed);
}

// Writes the file first and touches the combo only after that has succeeded, so that a failed or
// declined save leaves the list as it was.
void MaterialMatrixProcessWidget::savePreset(const QString &name)
{
    // Blanks count only for this test; the name is stored as it was typed.
    if (name.trimmed().isEmpty())
        return;
    const QString folder = MaterialPresetFile::folder();
    QDir().mkpath(folder);
    const QString path = MaterialPresetFile::filePath(folder, name);
    // Names differing only where the file name rule folds them ("a:b" and
    // "a-b") share one file: the other preset goes only when the operator
    // agrees, and its entry with it.
    QString replaced;
    if (QFileInfo::exists(path)) {
        const QString existing = MaterialPresetFile::displayName(path);
        // Saving again under the same name overwrites without a question. The question is only for
        // a different preset that happens to share the file.
        if (existing != name) {
            const QMessageBox::StandardButton answer = Prompt::message(
                this, QMessageBox::Question, tr("覆盖预设"),
                tr("预设 %1 与 %2 保存在同一个文件中，是否覆盖预设 %1？").arg(existing, name),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No, dressQuestion);
            if (answer != QMessageBox::Yes)
                return;
            replaced = existing;
        }
    }
    const MaterialPresetPage page = presetPage();
    const FileWriter::Result written = MaterialPresetFile::write(path, [&](QSettings &settings) {
        // The display name is kept inside the file, because the file name alone cannot tell "a:b"
        // from "a-b".
        MaterialPresetFile::writeDisplayName(settings, name);
        MaterialPresetFile::writePage(settings, page);
        m_cuttingSettings->saveToSettings(settings);
    });
    if (!written) {
        // An entry without its file would vanish when chosen.
        Prompt::message(this, QMessageBox::Warning, tr("错误"), written.message(), QMessageBox::Ok);
        return;
    }
    if (!replaced.isEmpty()) {
        // Looks only below the user heading, so a built-in preset with the same text keeps its
        // entry.
        const int old = userEntryIndex(replaced);
        if (old >= 0) {
            // Without it, removing the current entry would select a neighbour and load its values
            // over the page.
            const QSignalBlocker block(comboBox_preinstall);
            comboBox_preinstall->removeItem(old);
        }
    }
    int index = comboBox_preinstall->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        // The user section is the last one, so appending puts the new entry in the right place.
        comboBox_preinstall->addItem(name);
        index = comboBox_preinstall->count() - 1;
    }
    // If this changes the current index, the handler reads the new file back into the page.
    comboBox_preinstall->setCurrentIndex(index);
}

void MaterialMatrixProcessWidget::on_DeletePresetBtn_clicked()
{
    const int index = comboBox_preinstall->currentIndex();
    const QString name = comboBox_preinstall->currentText();
    // The empty entry, headings and built-in presets have no file of their own to delete.
    if (index < 0 || name.isEmpty() || isPresetSeparator(name) || BuiltInMaterialPresets::find(name))
        return;
    const QMessageBox::StandardButton answer =
        Prompt::message(this, QMessageBox::Question, tr("删除材料测试预设"), tr("您确定要删除预设 %1 吗？").arg(name),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton, dressQuestion);
    if (answer != QMessageBox::Yes)
        return;
    const QString path = MaterialPresetFile::findByDisplayName(MaterialPresetFile::folder(), name);
    // A missing file counts as deleted already; remove is tried only on one that exists.
    if (!path.isEmpty() && QFileInfo::exists(path) && !QFile::remove(path))
        qWarning().noquote() << "[MaterialMatrixProcessWidget::on_DeletePresetBtn_clicked]" << "删除文件失败：" << path;
    // The page keeps the deleted preset's values; the row shows no preset.
    const QSignalBlocker block(comboBox_preinstall);
    comboBox_preinstall->removeItem(index);
    comboBox_preinstall->setCurrentIndex(0);
}

// Starts below the user heading, so a built-in preset of the same name is not mistaken for a user
// entry. Returns -1 when either the heading or the name is missing.
int MaterialMatrixProcessWidget::userEntryIndex(const QString &name) const
{
    const int separator = userSeparatorIndex();
    if (separator < 0)
        return -1;
    for (int i = separator + 1; i < comboBox_preinstall->count(); ++i) {
        if (comboBox_preinstall->itemText(i) == name)
            return i;
    }
    return -1;
}

void MaterialMatrixProcessWidget::on_ExportPresetBtn_clicked()
{
    auto *dialog = new ExportMaterialTestingWidget(this);
    // One dialog per click; it goes once closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

// The file is read and checked before the dialog opens, so an unusable one ends with a message.
// The combo changes later, when the dialog reports the imported names.
void MaterialMatrixProcessWidget::on_ImportPresetBtn_clicked()
{
    const QString path = Prompt::openFileName(this, tr("选择导入文件"), ExportMaterialTestingWidget::startFolder(),
                                              tr("PELK 文件 (*.pelk)"));
    if (path.isEmpty())
        return;
    const MaterialPresetExchange::ReadResult read = MaterialPresetExchange::readFile(path);
    if (read.status != MaterialPresetExchange::ReadStatus::Ok) {
        const QString text = read.status == MaterialPresetExchange::ReadStatus::CannotOpen ? tr("无法打开文件")
                                                                                           : tr("文件格式不正确");
        Prompt::message(this, QMessageBox::Warning, tr("错误"),
                        text + QLatin1Char('\n') + QDir::toNativeSeparators(path), QMessageBox::Ok);
        return;
    }
    auto *dialog = new ExportMaterialTestingWidget(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setImportMode();
    dialog->setImportPresets(read.presets);
    // path is captured by value because this method has long returned when the dialog finishes.
    // Using the page as context ends the connection with the page.
    connect(dialog, &ExportMaterialTestingWidget::importFinished, this,
            [this, path](const QStringList &names) { mergeImportedPresets(path, names); });
    dialog->show();
}

// Joins the present user entries with the imported names, drops duplicates and sorts: "b" and "a"
// with an import of "c" and "a" become "a", "b", "c". The order goes by character code, so
// capitals come before small letters.
void MaterialMatrixProcessWidget::mergeImportedPresets(const QString &path, const QStringList &names)
{
    ExportMaterialTestingWidget::storeLastFolder(path);
    int separator = userSeparatorIndex();
    if (separator < 0) {
        addSeparator(comboBox_preinstall, tr("-----用户预设-----"));
        separator = comboBox_preinstall->count() - 1;
    }
    // Read before the rebuild, since removing the entries loses both the position and the text of
    // a current user preset.
    const int current = comboBox_preinstall->currentIndex();
    const QString currentText = comboBox_preinstall->currentText();
    QStringList entries;
    for (int i = separator + 1; i < comboBox_preinstall->count(); ++i)
        entries << comboBox_preinstall->itemText(i);
    entries << names;
    entries.removeDuplicates();
    std::sort(entries.begin(), entries.end());
    {
        // The rebuild removes and re-adds the current entry, and without the blocker each change
        // of selection would apply some preset to the page.
        const QSignalBlocker block(comboBox_preinstall);
        while (comboBox_preinstall->count() > separator + 1)
            comboBox_preinstall->removeItem(separator + 1);
        // The former current text is among these entries, so the search below finds it. Entries up
        // to the heading were not touched, so a selection there needs no restoring.
        comboBox_preinstall->addItems(entries);
        // A current user preset stays current at its new place.
        if (current > separator)
            comboBox_preinstall->setCurrentIndex(userEntryIndex(currentText));
    }
    // The import only adds presets: the form keeps what the operator set up,
    // and an imported preset applies when it is chosen.
}
