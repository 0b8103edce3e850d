// The marking panel's layer selector: the layer box, the use-layers switch
// and the layer files they read.

#include "CommonPropertyBar/MarkSettingsWidget.h"

#include "CommonPropertyBar/LayerEditorValues.h"
#include "CommonPropertyBar/LayerFiles.h"
#include "CommonPropertyBar/LayerUsers.h"
#include "CommonPropertyBar/LightSourceRules.h"
#include "CommonPropertyBar/MaterialParWidget.h"
#include "Device/ComNetwork.h"
#include "Device/DeviceState.h"
#include "GeneralWidget/Prompt.h"
#include "MarkingFlags.h"
#include "NumberField.h"
#include "ObjectRegistry.h"
#include "TopCommonWindows/FillWidget.h"
#include "facade/FillBatch.h"
#include "facade/Quarvel.h"
#include "stl3D/TruncateToInt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>

namespace {
// A layer file's name without its last ".ini".
QString layerNameOfFile(const QString &fileName)
{
    // Only the last ".ini" counts, so "a.ini.ini" becomes "a.ini". A name without it comes back
    // whole, and so does "A.INI", because the search is case-sensitive.
    const int ini = int(fileName.lastIndexOf(QStringLiteral(".ini")));
    return ini >= 0 ? fileName.left(ini) : fileName;
}
} // namespace

// Appends to whatever the box already holds and never clears it, whereas refreshLayerComboBox
// rebuilds the list. The screen scaling at the end runs even when the layer folder is missing.
void MarkSettingsWidget::InitComboBox()
{
    const QDir folder(LayerFiles::folder());
    if (!folder.exists()) {
        qInfo() << "路径不存在或不是一个目录:" << folder.path();
    } else {
        const QStringList files =
            folder.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        // Without the block, the first item added to an empty box would become current and run
        // on_comboBox_2_currentTextChanged, which writes to the selected object.
        const QSignalBlocker blocker(ui.comboBox_2);
        for (const QString &file : files)
            ui.comboBox_2->addItem(layerNameOfFile(file));
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        applyScreenScale(screen->availableGeometry().size());
}

QString MarkSettingsWidget::layerNameOf(const s_itemPropety &record) const
{
    // A layer text that is not a number converts to 0, and the name is then looked up for 0.
    return m_materialPar->layerNameAt(record.layer.toInt());
}

// Only shows a layer and applies nothing: with the signals blocked, the change slot does not run.
// That lets the slot itself call this to put the box back after a refusal or a cancelled fill.
void MarkSettingsWidget::setLayerComboText(const QString &layerName)
{
    const QSignalBlocker blocker(ui.comboBox_2);
    const int index = layerName.isEmpty() ? 0 : ui.comboBox_2->findText(layerName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An empty name and a name missing from the box (findText gives -1) both end at index 0, where
    // refreshLayerComboBox puts the default entry.
    ui.comboBox_2->setCurrentIndex(qMax(0, index));
}

// Shows the switch without running its stateChanged slot, which would write the flag to every
// target and load their layer files again. The slot's closing refreshUseLayersState is therefore
// called here by hand.
void MarkSettingsWidget::setUseLayersBox(bool checked)
{
    {
        const QSignalBlocker blocker(ui.checkBox_isUseLayers);
        ui.checkBox_isUseLayers->setChecked(checked);
    }
    refreshUseLayersState();
}

void MarkSettingsWidget::reloadFillWindow()
{
    // The fill dialog belongs to another bar and may not exist.
    if (QObject *fill = ObjectRegistry::findObject(QStringLiteral("FillWidget")))
        QMetaObject::invokeMethod(fill, "updateFillParam", Qt::DirectConnection);
}

// The batch must already hold the fill for this item: callers run makeFill first and come here
// only once it has succeeded.
void MarkSettingsWidget::applyFillAndReload(QGraphicsItem *item, const fillParam &fill,
                                            const std::shared_ptr<FillBatch> &made)
{
    m_quarvel->setFillParam(item, fill, 1, made);
    reloadFillWindow();
}

// Selects the light source as a user's click would. A source without a button text is ignored.
void MarkSettingsWidget::clickSourceButton(int source)
{
    const char *text = LightSourceRules::buttonText(source);
    if (!text)
        return;
    QRadioButton *button =
        LightSourceRules::buttonOf(source) == LightSourceRules::Button::Red ? ui.redLightBtn : ui.blueLightBtn;
    // The button must currently carry this source's translated text. If it is labelled for another
    // source, the choice stays as it is.
    if (button->text() != QCoreApplication::translate("MarkSettingsWidget", text))
        return;
    button->setChecked(true);
    // setChecked does not emit clicked, so the signal is sent by hand to reach the slots that
    // listen for a click.
    emit button->clicked(true);
}

// Loads a layer file into the editors. Callers rely on the order: withEditorValues and
// applyShownValues read these fields back, so this has to run before them.
void MarkSettingsWidget::ReadConfigFile(const QString &layerName)
{
    const LayerEditorValues values = LayerEditorValues::read(LayerFiles::pathFor(layerName));
    qInfo() << "frequency" << values.frequency << "power" << values.power << "speed" << values.speed << "MarkNumber"
            << values.count << "读取光源参数Source" << values.source;

    // The layer's values as its file holds them; the sliders only show
    // them, the objects take them below (withEditorValues).
    const auto show = [](QSlider *slider, double value) {
        // The blocked slider cannot pass its whole number on through its slots. A value of 37.8
        // leaves the slider at 37 while the field keeps 37.8.
        const QSignalBlocker blocker(slider);
        slider->setValue(int(value));
    };
    ui.pluseLineEdit->setValue(values.pulse);
    show(ui.pluseSlider, values.pulse);
    ui.frequencyLineEdit->setValue(values.frequency);
    show(ui.frequencySlider, values.frequency);
    m_powerEdit->setPairMode(false);
    m_powerEdit->setValue(values.power);
    ui.SpeedEdit->setValue(values.speed);
    show(ui.SpeedSlider, values.speed);

    // A static board shows its one job count; a network board the layer's.
    double count = values.count;
    // A VkB board shows the file's count always, other models only while the command link is down.
    // VkA overrides both: with a board count of 3 and a file count of 5, the field shows 3.
    // Otherwise the field keeps what it had.
    bool shownCount = DeviceModel::isVkB() || !commandLinkUp();
    if (DeviceModel::isVkA()) {
        qInfo() << "当前是静态板卡，设置总次数" << MarkingFlags::markCount;
        count = MarkingFlags::markCount;
        shownCount = true;
    }
    if (shownCount) {
        ui.MarkNumberLineEdit->setValue(count);
        const QSignalBlocker blocker(ui.MarkNumberSlider);
        ui.MarkNumberSlider->setValue(truncateToInt(count));
    }
    // Comes last because the click runs other slots, and by then every field already holds the
    // layer's values.
    clickSourceButton(values.source);
}

// Returns a changed copy and writes no object; the caller must pass it to setBaseParam. Speed,
// power, frequency and pulse come from the editors and everything else in param survives. REPEAT
// is the board count on VkA, the field on VkB, and param's own on any other model.
MARK_PARAM MarkSettingsWidget::withEditorValues(MARK_PARAM param, const char *countLog) const
{
    // The values in force, whatever a field shows half typed.
    param.SPEED = ui.SpeedEdit->value();
    param.POWER_MIN = m_powerEdit->value();
    param.FREQ = ui.frequencyLineEdit->value();
    param.PLUSE = ui.pluseLineEdit->value();
    if (DeviceModel::isVkA()) {
        qInfo() << countLog << MarkingFlags::markCount;
        param.REPEAT = MarkingFlags::markCount;
    } else if (DeviceModel::isVkB()) {
        param.REPEAT = ui.MarkNumberLineEdit->value();
    }
    return param;
}

// Starts from the item's current parameters, so those without an editor here are kept. Unlike
// withEditorValues alone, it takes REPEAT from the field on every model but VkA.
void MarkSettingsWidget::applyShownValues(QGraphicsItem *item, const char *countLog)
{
    MARK_PARAM param = withEditorValues(m_quarvel->getBaseParam(item), countLog);
    // Without a static board's one count, the layer's own.
    if (!DeviceModel::isVkA())
        param.REPEAT = ui.MarkNumberLineEdit->value();
    m_quarvel->setBaseParam(item, param);
}

// Applies the chosen layer to the selection. The order matters: the fill is checked and generated
// before anything is written, so a refusal or a cancel only has to reset the box. Without a
// selected entry nothing happens.
void MarkSettingsWidget::on_comboBox_2_currentTextChanged(const QString &name)
{
    const bool isDefault = name == tr("默认");
    const QString path = LayerFiles::pathFor(name);
    const fillParam fill = isDefault ? LayerEditorValues::defaultFill() : LayerEditorValues::fillOf(path);
    Entry entry;
    if (!firstEntry(entry))
        return;
    // A layer whose fill spacing no fill can take is not applied in part:
    // the object keeps its layer and every value.
    if (const QString refusal = isDefault ? QString() : LayerEditorValues::fillRefusalOf(path); !refusal.isEmpty()) {
        qWarning().noquote() << "图层文件的填充间距无效，未应用图层：" << refusal;
        setLayerComboText(layerNameOf(entry.record));
        Prompt::message(this, QMessageBox::Warning, tr("警告"), refusal + QLatin1Char('\n') + tr("图层未应用，对象未做任何更改。"),
                        QMessageBox::Ok);
        return;
    }

    if (entry.isGroup()) {
        // Every fill the layer gives the group is made first, behind one
        // progress box: cancelled, the group keeps its layer.
        const QList<QGraphicsItem *> members = m_quarvel->getGroupItems(entry.item);
        // The batch must cover every item that gets a fill below. For the default layer, kept
        // groups are also written leaf by leaf, so their leaves are added to the members.
        QList<QGraphicsItem *> filled = members;
        if (isDefault) {
            for (QGraphicsItem *member : members) {
                const s_itemPropety record = m_quarvel->getItemPropety(member);
                if (record.id == GroupShapeId && record.keep)
                    filled += m_quarvel->getGroupSingleItems(member);
            }
        }
        std::shared_ptr<FillBatch> made;
        if (!FillWidget::makeFill(window(), m_quarvel, filled, fill, made)) {
            setLayerComboText(layerNameOf(entry.record));
            return;
        }
        for (QGraphicsItem *member : members) {
            const s_itemPropety record = m_quarvel->getItemPropety(member);
            if (isDefault) {
                // The start values must be in the editors before withEditorValues reads them for
                // this member.
                InitWorkParam();
                if (record.id == GroupShapeId && record.keep) {
                    for (QGraphicsItem *leaf : m_quarvel->getGroupSingleItems(member)) {
                        const MARK_PARAM current = m_quarvel->getBaseParam(leaf);
                        // The default is not one fixed layer: the index depends on the leaf's own
                        // light source.
                        m_quarvel->setIndexLayer(leaf, LightSourceRules::defaultLayerFor(current.BLUE_LIGHT));
                        m_quarvel->setBaseParam(leaf, withEditorValues(current, "群组对象设置图层标刻总次数："));
                        m_quarvel->setFillParam(leaf, fill, 1, made);
                        setUseLayersBox(false);
                        m_quarvel->setUseLayer(leaf, false);
                        reloadFillWindow();
                    }
                } else {
                    m_quarvel->setIndexLayer(member, LightSourceRules::defaultLayerFor(record.markParam.BLUE_LIGHT));
                }
                m_quarvel->setUseLayer(member, false);
                setUseLayersBox(false);
            } else {
                const int row = m_materialPar->findLayerRow(name);
                qInfo() << "设置的图层索引号：" << row;
                ReadConfigFile(name);
                m_quarvel->setIndexLayer(row + 2);
                m_quarvel->setUseLayer(member, true);
                setUseLayersBox(true);
            }
            // Members that are groups themselves are refused by the setters.
            m_quarvel->setBaseParam(member,
                                    withEditorValues(m_quarvel->getBaseParam(member), "单个对象设置打标总次数："));
            applyFillAndReload(member, fill, made);
        }
        return;
    }

    // The layer's fill is made first, behind the progress box: cancelled,
    // the object keeps its layer and the box shows it again.
    std::shared_ptr<FillBatch> made;
    if (!FillWidget::makeFill(window(), m_quarvel, {entry.item}, fill, made)) {
        setLayerComboText(layerNameOf(entry.record));
        return;
    }
    if (isDefault) {
        InitWorkParam();
        m_quarvel->setIndexLayer(entry.item, LightSourceRules::defaultLayerFor(entry.record.markParam.BLUE_LIGHT));
        qInfo() << "设置的索引：" << ui.comboBox_2->currentIndex() + 1;
        // The start values go into the shape as the editors would write them.
        applyShownValues(entry.item, "默认图层MarkTimes:");
        qInfo() << "默认图层MarkTimes:" << MarkingFlags::markCount;
    } else {
        // Fills the editors from the layer file first, since applyShownValues copies the object's
        // values from them.
        ReadConfigFile(name);
        applyShownValues(entry.item, "单个对象设置打标总次数：");
        emit sendFileName(name);
        // Layer indexes run two above the table rows: row 0 is stored as 2, row 3 as 5.
        // applyLayersToUsers subtracts the same 2.
        const int index = m_materialPar->findLayerRow(name) + 2;
        m_quarvel->setIndexLayer(entry.item, index);
        qInfo() << "设置的图层索引号：" << index;
    }
    applyFillAndReload(entry.item, fill, made);
    m_quarvel->setUseLayer(entry.item, !isDefault);
    setUseLayersBox(!isDefault);
}

// Switching on loads each target's layer file and writes its values into that target; for a group,
// the editors end up showing the last layer loaded. Switching off only clears the flag, and the
// objects keep their values.
void MarkSettingsWidget::on_checkBox_isUseLayers_stateChanged(int state)
{
    const bool on = state == Qt::Checked;
    ui.checkBox_isUseLayers->setText(on ? tr("使用") : tr("不使用"));
    Entry entry;
    if (firstEntry(entry)) {
        const QList<QGraphicsItem *> targets =
            entry.isGroup() ? m_quarvel->getGroupSingleItems(entry.item) : QList<QGraphicsItem *>{entry.item};
        for (QGraphicsItem *target : targets) {
            m_quarvel->setUseLayer(target, on);
            if (!on)
                continue;
            const QString layerName = layerNameOf(m_quarvel->getItemPropety(target));
            // A target whose layer has no name keeps its marking values, though its flag is
            // already set.
            if (layerName.isEmpty())
                continue;
            ReadConfigFile(layerName);
            applyShownValues(target, "单个对象设置打标总次数：");
        }
    }
    refreshUseLayersState();
}

// Rebuilds the list from the layer files and then shows the selected entry's layer, without
// applying anything. If the folder is missing, the old list stays.
void MarkSettingsWidget::refreshLayerComboBox()
{
    if (!QDir(LayerFiles::folder()).exists())
        return;
    QStringList names;
    for (const QString &file : LayerFiles::listIniFiles())
        names << layerNameOfFile(file);
    // Held to the end of the method, because clearing and refilling change the current text and
    // would otherwise apply layers to the selected object.
    const QSignalBlocker blocker(ui.comboBox_2);
    ui.comboBox_2->clear();
    // Has to be the first entry, since setLayerComboText falls back to index 0.
    ui.comboBox_2->addItem(tr("默认"));
    ui.comboBox_2->addItems(names);
    Entry entry;
    if (!firstEntry(entry))
        return;
    const QString layerName = layerNameOf(entry.record);
    if (!layerName.isEmpty() && entry.isGroup()) {
        // Touches only the check box, not the leaves; the last leaf's flag is the one left
        // showing.
        for (QGraphicsItem *leaf : m_quarvel->getGroupSingleItems(entry.item))
            setUseLayersBox(m_quarvel->getItemPropety(leaf).useLayer);
    }
    setLayerComboText(layerName);
}

void MarkSettingsWidget::updateLayerList(QString fileName)
{
    {
        const QSignalBlocker blocker(ui.comboBox_2);
        if (ui.comboBox_2->findText(fileName, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            ui.comboBox_2->addItem(fileName);
    }
    // Selecting the entry that is already current emits no change, so the slot is called directly
    // to bring the layer's file values to the object again.
    if (ui.comboBox_2->currentText() == fileName)
        on_comboBox_2_currentTextChanged(fileName);
    ui.comboBox_2->setCurrentIndex(ui.comboBox_2->findText(fileName, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Brings the values in the layer files to every object on those layers. Marking values are written
// at once and changed fills are collected for one shared run, so cancelling that run does not take
// the marking values back.
void MarkSettingsWidget::applyLayersToUsers(QList<int> fillChangedRows)
{
    if (!m_quarvel)
        return;
    // A static board marks every object its one job count.
    const std::optional<int> boardCount =
        DeviceModel::isVkA() ? std::optional<int>(MarkingFlags::markCount) : std::nullopt;
    QList<QPair<QList<QGraphicsItem *>, fillParam>> refills;
    const QMap<int, QList<QGraphicsItem *>> users = LayerUsers::byLayer(m_quarvel);
    for (auto layer = users.cbegin(); layer != users.cend(); ++layer) {
        const QString path = LayerFiles::pathFor(m_materialPar->layerNameAt(layer.key()));
        // A layer without a file was never saved: its objects keep theirs.
        if (path.isEmpty() || !QFileInfo(path).isFile())
            continue;
        const LayerEditorValues values = LayerEditorValues::read(path);
        for (QGraphicsItem *user : layer.value()) {
            const MARK_PARAM own = m_quarvel->getBaseParam(user);
            const MARK_PARAM onLayer = LayerUsers::marked(own, values, boardCount);
            // Set only where it differs: an object left alike is no edit.
            if (!LayerUsers::sameMarking(own, onLayer))
                m_quarvel->setBaseParam(user, onLayer);
        }
        // Keys are layer indexes and the list holds table rows, so key 5 is looked up as row 3. A
        // file whose fill spacing is refused leaves the fills alone, but its marking values have
        // already been set.
        if (fillChangedRows.contains(layer.key() - 2) && LayerEditorValues::fillRefusalOf(path).isEmpty())
            refills.append({layer.value(), LayerEditorValues::fillOf(path)});
    }
    if (refills.isEmpty())
        return;
    // Every changed fill is made behind one progress box; cancelled, the
    // objects keep the fill they had.
    auto batch = std::make_shared<FillBatch>();
    // Each layer has its own fill parameters, so a request is made per layer and its entries are
    // merged into the one batch.
    for (const auto &[objects, fill] : std::as_const(refills))
        batch->entries += m_quarvel->fillRequest(objects, fill, 1)->entries;
    if (!FillWidget::makeFill(window(), batch)) {
        qInfo() << "图层填充的生成已取消，对象保留原填充";
        return;
    }
    // Runs only after the whole batch is made, so no object gets a new fill while others are still
    // being generated.
    for (const auto &[objects, fill] : std::as_const(refills)) {
        for (QGraphicsItem *object : objects)
            m_quarvel->setFillParam(object, fill, 1, batch);
    }
    reloadFillWindow();
}

// Renames the entry in place, so its position and the selection stay. Unblocked, renaming the
// current entry would emit a text change and apply the layer again. An unknown old name changes
// nothing.
void MarkSettingsWidget::updateLayerName(QString oldName, QString newName)
{
    const QSignalBlocker blocker(ui.comboBox_2);
    const int index = ui.comboBox_2->findText(oldName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        ui.comboBox_2->setItemText(index, newName);
}

void MarkSettingsWidget::updateLayerCurrentItem(QString fileName)
{
    Q_UNUSED(fileName)
}

void MarkSettingsWidget::on_AdvancedBtn_clicked()
{
    // Names and layout are brought up to date before the window is shown. Raising and activating
    // matter when it is already open behind others, as show alone would not bring it forward.
    m_materialPar->InitTablePenName();
    m_materialPar->updateDeviceModelLayout();
    m_materialPar->show();
    m_materialPar->raise();
    m_materialPar->activateWindow();
    emit updateMarkParWidget(ui.comboBox_2->currentText());
}
