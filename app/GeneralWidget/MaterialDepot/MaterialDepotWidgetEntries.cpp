// The editing side of the material library panel: the entry form, the
// parameter editor, duplicating and deleting descriptions, and the save or
// dirty mark every change ends in.
#include "GeneralWidget/MaterialDepot/MaterialDepotWidget.h"

#include "CommonPropertyBar/LayerFiles.h"
#include "CommonPropertyBar/MaterialParWidget.h"
#include "GeneralWidget/MaterialDepot/MaterialEntryRules.h"
#include "GeneralWidget/MaterialDepot/MaterialLibraryFile.h"
#include "GeneralWidget/Prompt.h"
#include "NumberField.h"
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"
#include "ObjectRegistry.h"

#include <QCheckBox>
#include <QDebug>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTreeView>

void MaterialDepotWidget::onDataModified()
{
    if (!m_currentLibraryPath.isEmpty() && QFileInfo::exists(m_currentLibraryPath)) {
        qDebug() << "情况 A：当前有库，直接自动保存";
        saveLibrary();
        return;
    }
    qDebug() << "情况 B：当前无库，标记为“脏”";
    m_isDirty = true;
}

void MaterialDepotWidget::editCuttingParamsForIndex(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    QStandardItem *item = m_treeModel->itemFromIndex(index);
    if (!MaterialLibraryFile::isDescription(item))
        return;
    const QPersistentModelIndex kept(index);
    const CuttingParams params = getItemCuttingParams(item);
    CuttingSettingsWidget editor(this);
    editor.setAttribute(Qt::WA_StyledBackground);
    editor.setEditTarget(CuttingSettingsWidget::MaterialTarget);
    editor.loadFromVariantMap(params.dataMap);
    qDebug() << "编辑窗口，数据大小：" << params.dataMap.size();
    // What the editor shows before the operator changes anything: OK with
    // nothing changed (a typed value refused, the old one confirmed) leaves
    // the library and its file as they are.
    const QVariantMap shown = editor.saveToVariantMap();
    if (editor.exec() != QDialog::Accepted)
        return;
    if (editor.saveToVariantMap() == shown)
        return;
    // The item may have left the tree while the editor ran.
    item = kept.isValid() ? m_treeModel->itemFromIndex(kept) : nullptr;
    if (!MaterialLibraryFile::isDescription(item))
        return;
    const CuttingParams edited{editor.saveToVariantMap()};
    setItemCuttingParams(item, edited);
    qDebug() << "编辑保存成功，DataMap 大小:" << edited.dataMap.size();
    updateDescriptionIcon(item, edited);
    onDataModified();
}

void MaterialDepotWidget::on_editCutBtn_clicked()
{
    editCuttingParamsForIndex(treeView->currentIndex());
}

void MaterialDepotWidget::on_CreateFromLayerBtn_clicked()
{
    // The layer window's own panel takes its window's current layer; the
    // main window's panel the layer window the marking panel follows.
    auto *layers = qobject_cast<MaterialParWidget *>(parentWidget());
    if (!layers)
        layers = qobject_cast<MaterialParWidget *>(ObjectRegistry::findObject(QStringLiteral("MaterialParWidget")));
    // Taken now: the layer the operator meant when asking.
    const QVariantMap taken =
        layers ? MaterialEntryRules::layerDescriptionParams(layers->currentLayerParameters()) : QVariantMap();
    // The library holds only what its editor and a job take: a value the
    // layer holds but no entry may (2.5 passes, 12.5 %) is named here, and
    // neither rounded into the file nor left for the next layer it reaches.
    if (const QStringList refused = MaterialEntryRules::refusedValues(taken); !refused.isEmpty()) {
        qWarning() << "图层参数超出材料库范围，未新建：" << refused;
        Prompt::message(this, QMessageBox::Warning, tr("警告"),
                        tr("图层“%1”的以下参数不能存入材料库，材料库未做任何更改：").arg(layers->currentFileName())
                            + QLatin1Char('\n') + refused.join(QLatin1Char('\n')) + QLatin1Char('\n')
                            + tr("请在图层参数中改正后再试。"),
                        QMessageBox::Ok);
        return;
    }
    m_layerParams = taken;
    m_isEditingDescription = false;
    m_editedIndex = QPersistentModelIndex();
    // A new entry starts with empty texts: what the form last held belongs
    // to another entry, and typing after it would file the new one under a
    // name such as "Steel45Alu".
    lineEdit_MaterialName->clear();
    lineEdit_Title->clear();
    lineEdit_Describe->clear();
    stackedWidget->setCurrentIndex(1);
    lineEdit_MaterialName->setFocus();
}

void MaterialDepotWidget::on_editSpecificationBtn_clicked()
{
    QStandardItem *item = currentDescription(tr("请先选择一个描述项！"), QString());
    if (!item)
        return;
    const QString level2 = item->parent()->text();
    lineEdit_MaterialName->setText(item->parent()->parent()->text());
    // A thickness is shown as the file holds it, also outside the field's
    // range: OK names it rather than filing the entry under another one. A
    // text ending in " mm" that holds no number is a title, kept as it is.
    double thickness = 0;
    if (MaterialEntryRules::parseThickness(level2, &thickness)) {
        checkBox_NoThickness->setChecked(false);
        doubleSpinBox_Thickness->setValue(thickness);
    } else {
        checkBox_NoThickness->setChecked(true);
        lineEdit_Title->setText(level2);
    }
    lineEdit_Describe->setText(item->text());
    m_layerParams.clear();
    m_isEditingDescription = true;
    m_editedIndex = QPersistentModelIndex(item->index());
    stackedWidget->setCurrentIndex(1);
}

void MaterialDepotWidget::on_cancleBtn_clicked()
{
    stackedWidget->setCurrentIndex(0);
    m_isEditingDescription = false;
    m_editedIndex = QPersistentModelIndex();
    m_layerParams.clear();
}

void MaterialDepotWidget::on_checkBox_NoThickness_stateChanged(int state)
{
    const bool noThickness = state == Qt::Checked;
    doubleSpinBox_Thickness->setEnabled(!noThickness);
    label_6->setEnabled(noThickness);
    lineEdit_Title->setEnabled(noThickness);
}

void MaterialDepotWidget::on_OKBtn_clicked()
{
    const QString material = lineEdit_MaterialName->text().trimmed();
    if (material.isEmpty()) {
        showTipMessage(tr("请补全内容：材料名称不能为空！"));
        lineEdit_MaterialName->setFocus();
        return;
    }
    QString level2;
    if (checkBox_NoThickness->isChecked()) {
        level2 = lineEdit_Title->text().trimmed();
        if (level2.isEmpty()) {
            showTipMessage(tr("请补全内容：标题不能为空！"));
            lineEdit_Title->setFocus();
            return;
        }
    } else {
        // A refused typed text or held value has been named in a box; the
        // tree and the file stay as they were.
        if (!doubleSpinBox_Thickness->commit() || !NumberField::checkHeld({doubleSpinBox_Thickness}))
            return;
        level2 = MaterialEntryRules::thicknessText(doubleSpinBox_Thickness->value());
    }
    const QString description = lineEdit_Describe->text().trimmed();
    if (description.isEmpty()) {
        showTipMessage(tr("请补全内容：描述不能为空！"));
        lineEdit_Describe->setFocus();
        return;
    }

    bool haveEdited = false;
    CuttingParams edited;
    if (m_isEditingDescription) {
        m_isEditingDescription = false;
        QStandardItem *old = m_editedIndex.isValid() ? m_treeModel->itemFromIndex(m_editedIndex) : nullptr;
        if (MaterialLibraryFile::isDescription(old)) {
            edited = MaterialEntryRules::takeDescription(old);
            haveEdited = true;
        }
        m_editedIndex = QPersistentModelIndex();
    }

    QStandardItem *materialItem = findMaterialItem(material);
    if (!materialItem) {
        materialItem = new QStandardItem(material);
        m_treeModel->appendRow(materialItem);
    }
    QStandardItem *level2Item = findChildByText(materialItem, level2);
    if (!level2Item) {
        level2Item = new QStandardItem(level2);
        materialItem->appendRow(level2Item);
    }
    QStandardItem *descriptionItem = findChildByText(level2Item, description);
    if (descriptionItem) {
        if (haveEdited) {
            setItemCuttingParams(descriptionItem, edited);
            updateDescriptionIcon(descriptionItem, edited);
        }
        showTipMessage(tr("该配置已存在，无需重复添加！"));
    } else {
        descriptionItem = new QStandardItem(description);
        if (haveEdited) {
            setItemCuttingParams(descriptionItem, edited);
        } else if (!m_layerParams.isEmpty()) {
            setItemCuttingParams(descriptionItem, CuttingParams{m_layerParams});
            qDebug() << "新建项，已取当前图层参数";
        } else {
            // The source the editor would pick for a new material entry.
            CuttingSettingsWidget hidden(this);
            setItemCuttingParams(descriptionItem,
                                 CuttingParams{MaterialEntryRules::defaultDescriptionParams(
                                     hidden.getSourceType(CuttingSettingsWidget::MaterialTarget))});
            qDebug() << "新建项，已初始化默认参数";
        }
        updateDescriptionIcon(descriptionItem, getItemCuttingParams(descriptionItem));
        level2Item->appendRow(descriptionItem);
    }
    m_layerParams.clear();
    onDataModified();
    selectDescription(descriptionItem);
    stackedWidget->setCurrentIndex(0);
}

void MaterialDepotWidget::selectDescription(QStandardItem *item)
{
    const QModelIndex index = item->index();
    treeView->expand(index.parent().parent());
    treeView->expand(index.parent());
    treeView->scrollTo(index);
    treeView->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    treeView->setCurrentIndex(index);
    updateDescriptionIcon(item, getItemCuttingParams(item));
}

void MaterialDepotWidget::on_deleteBtn_clicked()
{
    QStandardItem *item =
        currentDescription(tr("请先选择一个描述项！"), tr("请选择具体的描述项（第二层子项）进行删除！"));
    if (!item)
        return;
    const auto answer = Prompt::message(this, QMessageBox::Question, tr("确认删除"), tr("确定要删除该描述项吗？"),
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton,
                                        buttonTexts({{QMessageBox::Yes, tr("删除")}, {QMessageBox::No, tr("取消")}}));
    if (answer != QMessageBox::Yes)
        return;
    MaterialEntryRules::takeDescription(item);
    onDataModified();
}

void MaterialDepotWidget::on_repeatBtn_clicked()
{
    QStandardItem *item = currentDescription(tr("请先选择一个描述项！"), QString());
    if (!item)
        return;
    auto *copy = new QStandardItem(item->text() + QStringLiteral("_copy"));
    const CuttingParams params = getItemCuttingParams(item);
    setItemCuttingParams(copy, params);
    updateDescriptionIcon(copy, params);
    item->parent()->appendRow(copy);
    treeView->selectionModel()->select(copy->index(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    treeView->setCurrentIndex(copy->index());
    onDataModified();
}
