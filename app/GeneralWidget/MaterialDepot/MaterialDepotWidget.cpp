/*
 * Shows a material library as a tree of materials, thicknesses and descriptions, next to the
 * buttons that work on a description. The tree model holds the loaded library, while reading,
 * writing and the parameters kept on an item go through MaterialLibraryFile. The constructor
 * builds the widgets, then the model, and only then loads a library. A change of selection enables
 * or disables the buttons; their handlers still check the current node themselves. From there
 * parameters flow either out to a layer, by the allocateParams signal, or in from an object
 * selected in the view.
 */
#include "GeneralWidget/MaterialDepot/MaterialDepotWidget.h"

#include "CommonPropertyBar/MaterialParWidget.h"
#include "GeneralWidget/CuttingLayerWidget/FormStyling.h"
#include "GeneralWidget/MaterialDepot/MaterialEntryRules.h"
#include "GeneralWidget/MaterialDepot/MaterialLibraryFile.h"
#include "GeneralWidget/MaterialDepot/MaterialLibraryHistory.h"
#include "GeneralWidget/Prompt.h"
#include "NumberField.h"
#include "ObjectRegistry.h"
#include "facade/Quarvel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyle>
#include <QTreeView>

namespace {

// Set on the panel, these rules also reach its child widgets. The first one selects by object
// name, so it takes effect only under the name the constructor sets, and its white background
// stays off the children.
const char *panelStyleSheet()
{
    // For an enabled line edit the later "padding: 2px" replaces the 10px left padding of the
    // general QLineEdit rule; a disabled one keeps the 10px.
    return R"(QWidget#MaterialDepotWidget { background-color: white; }
QComboBox { border: 1px solid gray; border-radius: 3px; padding-left: 10px; background-color: rgb(250, 250, 250); }
QComboBox:hover { background-color: white; }
QComboBox:on { border: 1px solid #158cc5; }
QComboBox::drop-down { width: 25px; border: none; background: transparent; }
QComboBox::down-arrow { image: url(:/image/downArrow.png); width: 18px; height: 20px; }
QComboBox QAbstractItemView { border: 1px solid rgb(230, 230, 230); border-radius: 3px; background-color: white; outline: 0px; }
QComboBox QAbstractItemView::item { color: black; font-size: 10pt; height: 15px; min-width: 100px; margin-right: 10px; }
QComboBox QAbstractItemView::item:selected { background-color: #158cc5; color: white; border-bottom: 2px solid white; }
QCheckBox { spacing: 10px; }
QCheckBox::indicator { width: 40px; height: 20px; }
QCheckBox::indicator:unchecked { image: url(:/image/switch_off.png); }
QCheckBox::indicator:checked { image: url(:/image/switch_on.png); }
QScrollBar:vertical { background: rgb(250, 250, 250); }
QScrollBar::handle:vertical { background: rgb(220, 220, 220); min-height: 18px; }
QScrollBar::handle:vertical:hover { background: rgb(180, 180, 180); }
QScrollBar::sub-line:vertical, QScrollBar::add-line:vertical { background: white; width: 21px; height: 15px; border: none; }
QScrollBar::up-arrow:vertical { image: url(:/image/upArrow_gray.png); width: 24px; height: 15px; }
QScrollBar::down-arrow:vertical { image: url(:/image/downArrow_gray.png); width: 24px; height: 15px; }
QScrollBar::up-arrow:vertical:hover { image: url(:/image/upArrow_black.png); }
QScrollBar::down-arrow:vertical:hover { image: url(:/image/downArrow_black.png); }
QPushButton { background-color: white; color: black; border: 1px solid #c7c7c7; border-radius: 2px; }
QPushButton:hover { background-color: #158cc5; color: white; border: none; }
QPushButton:pressed { background-color: #106c96; color: white; }
QPushButton:disabled { background-color: #f0f0f0; color: #a0a0a0; border: 1px solid #d0d0d0; }
QLineEdit { border: 1px solid gray; border-radius: 3px; padding-left: 10px; background-color: white; }
QLineEdit:enabled { background-color: white; color: black; padding: 2px; }
QLineEdit:focus { border: 1px solid #158cc5; }
QLineEdit:disabled { background-color: #f0f0f0; border: 1px solid #e0e0e0; color: #808080; }
)";
}

const char *blueButtonStyle()
{
    return "QPushButton {background-color: #158cc5;color: white;border-radius: 4px;}"
           "QPushButton:hover{background-color: #02b5ec;}";
}

} // namespace

MaterialDepotWidget::MaterialDepotWidget(QWidget *parent)
    : QWidget(parent)
{
    // First of all, because the calls that follow use the widgets created here.
    buildForm();
    setWindowTitle(tr("材料库"));
    // Qt::Dialog makes the panel a window of its own even when it has a parent. Only the title and
    // the close button are asked for, so there is no minimize or maximize button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("MaterialDepotWidget"));
    // A QWidget subclass paints a style sheet background only with this attribute; without it the
    // white background rule would have no effect.
    setAttribute(Qt::WA_StyledBackground);
    // Both import buttons start hidden. This one waits for a call of setImportButtonVisible(true),
    // the object import button for a selection reported by the facade.
    setImportButtonVisible(false);
    ObjectParameterImportBtn->hide();

    updateControlStates();
    initLibraryMenu();
    // Creates m_treeModel, which loadTreeFromFile() dereferences without a check, so it has to
    // come before a library is loaded.
    initTreeView();

    updateLibraryComboBox();
    styleComboBoxPopups(this);
    loadLastSelectedLibrary();
    sortLibraryComboBox();

    // The lookup can come back empty. The handlers that use m_facade test it for that reason, and
    // without it no selection change reaches the panel.
    m_facade = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
    if (m_facade)
        connect(m_facade, &Quarvel::itemSelected, this, &MaterialDepotWidget::onItemSelected);
    // The layer window registers only after building its own panel, so only
    // the main window's panel finds it here.
    if (auto *layers = qobject_cast<MaterialParWidget *>(ObjectRegistry::findObject(QStringLiteral("MaterialParWidget"))))
        connect(layers, &MaterialParWidget::updateMaterialDepotWidget, this,
                &MaterialDepotWidget::loadLastSelectedLibrary);
}

// The history is written when the operator changes the selection, not here:
// the two panels are destroyed one after the other, and the layer window's,
// destroyed last, would otherwise put back the entry it showed when it was
// last opened.
MaterialDepotWidget::~MaterialDepotWidget() = default;

// Creates the widgets in code and gives them object names. The names are more than labels: the
// slots named on_<object>_<signal> are connected through them, so renaming an object silently cuts
// off its slot.
void MaterialDepotWidget::buildForm()
{
    resize(455, 437);
    // fromLatin1 is enough while the sheet stays plain ASCII; a character outside Latin-1 added to
    // it would come out garbled.
    setStyleSheet(QString::fromLatin1(panelStyleSheet()));
    auto *top = new QGridLayout(this);
    top->setObjectName(QStringLiteral("gridLayout_5"));

    auto *row0 = new QHBoxLayout;
    row0->setObjectName(QStringLiteral("horizontalLayout"));
    auto *label = new QLabel(tr("选择库"), this);
    label->setObjectName(QStringLiteral("label"));
    comboBox_depot = new QComboBox(this);
    comboBox_depot->setObjectName(QStringLiteral("comboBox_depot"));
    comboBox_depot->setMinimumHeight(25);
    renameBtn = new QPushButton(tr("重命名"), this);
    renameBtn->setObjectName(QStringLiteral("renameBtn"));
    reloadBtn = new QPushButton(tr("取消加载"), this);
    reloadBtn->setObjectName(QStringLiteral("reloadBtn"));
    for (QPushButton *button : {renameBtn, reloadBtn})
        button->setMinimumHeight(25);
    // The stretch factors 1, 5, 2 and 2 add up to 10, so the combo box aims at half of the row's
    // width and each button at a fifth, as far as their minimum sizes allow.
    row0->addWidget(label, 1);
    row0->addWidget(comboBox_depot, 5);
    row0->addWidget(renameBtn, 2);
    row0->addWidget(reloadBtn, 2);
    top->addLayout(row0, 0, 0);

    auto *row1 = new QGridLayout;
    row1->setObjectName(QStringLiteral("gridLayout_2"));
    treeView = new QTreeView(this);
    treeView->setObjectName(QStringLiteral("treeView"));
    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    // The pages are built without a parent and addWidget() takes ownership of them. That also
    // makes their buttons descendants of the panel, which connectSlotsByName() needs to find them.
    stackedWidget->addWidget(buildButtonPage());
    stackedWidget->addWidget(buildEntryPage());
    stackedWidget->setCurrentIndex(0);
    ManageLibraryBtn = new QPushButton(tr("管理库"), this);
    ManageLibraryBtn->setObjectName(QStringLiteral("ManageLibraryBtn"));
    ManageLibraryBtn->setMinimumHeight(25);
    row1->addWidget(treeView, 0, 0);
    // Spans both rows, so the page stands beside the tree and the manage button together.
    row1->addWidget(stackedWidget, 0, 1, 2, 1);
    row1->addWidget(ManageLibraryBtn, 1, 0);
    row1->setColumnStretch(0, 1);
    row1->setColumnStretch(1, 1);
    top->addLayout(row1, 1, 0);
    // Must stay last in this function: it looks only at children that exist and are named at the
    // time of the call.
    QMetaObject::connectSlotsByName(this);
}

// Builds the first page of the stack, a column of buttons in a group box. Its buttons are kept in
// members because other methods enable, show or hide them.
QWidget *MaterialDepotWidget::buildButtonPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    auto *grid = new QGridLayout(page);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto *title = new QLabel(tr("材料"), page);
    title->setObjectName(QStringLiteral("label_2"));
    grid->addWidget(title, 0, 0);
    auto *group = new QGroupBox(page);
    group->setObjectName(QStringLiteral("materialgroupBox"));
    auto *buttons = new QGridLayout(group);
    buttons->setObjectName(QStringLiteral("gridLayout_3"));
    // Equal minimum and maximum heights fix these buttons at 25 pixels, so spare height goes to
    // the spacers and to the taller create button.
    auto button = [group](const char *name, const QString &text) {
        auto *push = new QPushButton(text, group);
        push->setObjectName(QLatin1String(name));
        push->setMinimumHeight(25);
        push->setMaximumHeight(25);
        return push;
    };
    ImportBtn = button("ImportBtn", tr("导入"));
    // Kept in a member because setImportButtonVisible() resizes it. The constructor makes that
    // call at once, so the size given here does not last.
    m_importSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    CreateFromLayerBtn = new QPushButton(tr("从层\n新建"), group);
    CreateFromLayerBtn->setObjectName(QStringLiteral("CreateFromLayerBtn"));
    // Its caption has two lines, so this button is built by hand instead of by the helper and may
    // grow from 41 to 51 pixels.
    CreateFromLayerBtn->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    CreateFromLayerBtn->setMinimumHeight(41);
    CreateFromLayerBtn->setMaximumHeight(51);
    editCutBtn = button("editCutBtn", tr("编辑参数"));
    editSpecificationBtn = button("editSpecificationBtn", tr("编辑描述"));
    ObjectParameterImportBtn = button("ObjectParameterImportBtn", tr("对象参数导入"));
    repeatBtn = button("repeatBtn", tr("重复"));
    deleteBtn = button("deleteBtn", tr("删除"));
    buttons->addWidget(ImportBtn, 0, 0);
    buttons->addItem(m_importSpacer, 1, 0);
    buttons->addWidget(CreateFromLayerBtn, 2, 0);
    buttons->addWidget(editCutBtn, 3, 0);
    buttons->addWidget(editSpecificationBtn, 4, 0);
    buttons->addWidget(ObjectParameterImportBtn, 5, 0);
    buttons->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Fixed), 6, 0);
    buttons->addWidget(repeatBtn, 7, 0);
    buttons->addWidget(deleteBtn, 8, 0);
    grid->addWidget(group, 1, 0);
    // Takes the height left over on the page and so keeps the button group at the top.
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
    return page;
}

// Builds the second page of the stack, where the names, thickness and description of an entry are
// typed in. The page has no parent yet; buildForm() hands it to the stack.
QWidget *MaterialDepotWidget::buildEntryPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page_2"));
    auto *grid = new QGridLayout(page);
    grid->setObjectName(QStringLiteral("gridLayout_4"));
    grid->setContentsMargins(0, 0, 0, 0);
    auto label = [page](const char *name, const QString &text) {
        auto *l = new QLabel(text, page);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    auto edit = [page](const char *name) {
        auto *e = new QLineEdit(page);
        e->setObjectName(QLatin1String(name));
        e->setMinimumHeight(25);
        return e;
    };
    grid->addWidget(label("label_3", tr("材料名称")), 0, 0, 1, 2);
    lineEdit_MaterialName = edit("lineEdit_MaterialName");
    grid->addWidget(lineEdit_MaterialName, 1, 0, 1, 3);
    grid->addWidget(label("label_4", tr("厚度")), 2, 0);
    checkBox_NoThickness = new QCheckBox(tr("无厚度"), page);
    checkBox_NoThickness->setObjectName(QStringLiteral("checkBox_NoThickness"));
    checkBox_NoThickness->setMinimumHeight(25);
    grid->addWidget(checkBox_NoThickness, 3, 0, 1, 2);
    // The field is created with the limits 0.0 and 99.99 and starts at the lower one.
    doubleSpinBox_Thickness = new NumberField(NumberRule::closed(tr("厚度"), QStringLiteral("mm"), 0.0, 99.99, 2), page);
    doubleSpinBox_Thickness->setObjectName(QStringLiteral("doubleSpinBox_Thickness"));
    doubleSpinBox_Thickness->setValue(0.0);
    doubleSpinBox_Thickness->setMinimumHeight(25);
    grid->addWidget(doubleSpinBox_Thickness, 4, 0, 1, 2);
    grid->addWidget(label("label_5", tr("毫米")), 4, 2);
    label_6 = label("label_6", tr("标题"));
    grid->addWidget(label_6, 5, 0);
    lineEdit_Title = edit("lineEdit_Title");
    grid->addWidget(lineEdit_Title, 6, 0, 1, 3);
    grid->addWidget(label("label_7", tr("描述")), 7, 0);
    lineEdit_Describe = edit("lineEdit_Describe");
    grid->addWidget(lineEdit_Describe, 8, 0, 1, 3);
    // Takes the spare height between the fields and the two buttons, which therefore sit at the
    // bottom of the page.
    grid->addItem(new QSpacerItem(20, 64, QSizePolicy::Minimum, QSizePolicy::Expanding), 9, 1);
    // These two buttons have no member of their own. Their object names, spelled exactly as here,
    // are what a slot connected by name has to match.
    auto *ok = new QPushButton(tr("确定"), page);
    ok->setObjectName(QStringLiteral("OKBtn"));
    auto *cancel = new QPushButton(tr("取消"), page);
    cancel->setObjectName(QStringLiteral("cancleBtn"));
    for (QPushButton *button : {ok, cancel})
        button->setMinimumHeight(25);
    grid->addWidget(ok, 10, 0, 1, 3);
    grid->addWidget(cancel, 11, 0, 1, 3);
    return page;
}

void MaterialDepotWidget::initTreeView()
{
    m_treeModel = new QStandardItemModel(this);
    treeView->setModel(m_treeModel);
    treeView->header()->hide();
    treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeView->setSelectionBehavior(QAbstractItemView::SelectRows);
    // setModel() gives the view a new selection model, so this connection has to come after it.
    // Setting another model later would leave the panel connected to the old selection model.
    connect(treeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MaterialDepotWidget::onTreeSelectionChanged);
    connect(treeView, &QTreeView::doubleClicked, this, &MaterialDepotWidget::editCuttingParamsForIndex);
    // No selection change is reported for the empty start, so the buttons are disabled explicitly.
    setEntryButtonsEnabled(false);
}

// Covers just the buttons that need a description. Creating from a layer and the library buttons
// are left out and so do not depend on the selection. Enabling is separate from visibility: a
// hidden import button is switched here as well.
void MaterialDepotWidget::setEntryButtonsEnabled(bool enabled)
{
    for (QPushButton *button :
         {ImportBtn, editSpecificationBtn, editCutBtn, repeatBtn, deleteBtn, ObjectParameterImportBtn})
        button->setEnabled(enabled);
}

void MaterialDepotWidget::onTreeSelectionChanged(const QItemSelection &selected, const QItemSelection &)
{
    const QModelIndexList indexes = selected.indexes();
    // The level is read from the ancestors: a material has no parent, a thickness has a parent but
    // no grandparent, a description has both. If nothing was newly selected, the list is empty and
    // the buttons go off.
    const bool description = !indexes.isEmpty() && indexes.first().isValid() && indexes.first().parent().isValid()
                             && indexes.first().parent().parent().isValid();
    setEntryButtonsEnabled(description);
}

FileWriter::Result MaterialDepotWidget::saveTreeToFile(const QString &path)
{
    return MaterialLibraryFile::saveTreeToFile(*m_treeModel, path);
}

// Returns only success or failure; the full result stays in m_lastLoad for a caller that wants to
// know more.
bool MaterialDepotWidget::loadTreeFromFile(const QString &path)
{
    m_lastLoad = MaterialLibraryFile::loadTreeFromFile(*m_treeModel, path);
    return m_lastLoad.ok();
}

// Reads a file into a list and does not pass the tree model along, so the library on display
// stays. It does pass m_lastLoad, the field loadTreeFromFile() fills too, so look at that field
// before the next read.
QList<LibraryEntry> MaterialDepotWidget::readLibraryEntries(const QString &path) const
{
    return MaterialLibraryFile::readLibraryEntries(path, &m_lastLoad);
}

QStandardItem *MaterialDepotWidget::findMaterialItem(const QString &name) const
{
    return MaterialLibraryFile::findMaterialItem(*m_treeModel, name);
}

QStandardItem *MaterialDepotWidget::findChildByText(QStandardItem *parent, const QString &text) const
{
    return MaterialLibraryFile::findChildByText(parent, text);
}

CuttingParams MaterialDepotWidget::getItemCuttingParams(QStandardItem *item) const
{
    return MaterialLibraryFile::itemParams(item);
}

void MaterialDepotWidget::setItemCuttingParams(QStandardItem *item, const CuttingParams &params)
{
    MaterialLibraryFile::setItemParams(item, params);
}

// The icon follows the parameters passed in, not a fresh read of the item, so pass the set that
// was just stored.
void MaterialDepotWidget::updateDescriptionIcon(QStandardItem *item, const CuttingParams &params)
{
    MaterialLibraryFile::updateIcon(item, params);
}

// The callback adjusts the message box itself: its minimum size and the caption, font and colors
// of the OK button. The button is looked up and tested first, since a box without an OK button
// returns null.
void MaterialDepotWidget::showTipMessage(const QString &text)
{
    Prompt::message(this, QMessageBox::Information, tr("提示"), text, QMessageBox::Ok, QMessageBox::NoButton,
                    [](QMessageBox &box) {
                        box.setMinimumSize(500, 100);
                        if (QAbstractButton *ok = box.button(QMessageBox::Ok)) {
                            ok->setText(MaterialDepotWidget::tr("确定"));
                            ok->setMinimumSize(40, 25);
                            ok->setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 10));
                            ok->setStyleSheet(QString::fromLatin1(blueButtonStyle()));
                        }
                    });
}

// Returns a callback that relabels the buttons of a message box. It captures the texts and the
// size by value because it runs after this function has returned. A listed button the box does not
// have is skipped, and a button not listed keeps its caption and size.
std::function<void(QMessageBox &)> MaterialDepotWidget::buttonTexts(
    QList<std::pair<QMessageBox::StandardButton, QString>> texts, QSize minimum)
{
    return [texts, minimum](QMessageBox &box) {
        for (const auto &[button, text] : texts) {
            if (QAbstractButton *b = box.button(button)) {
                b->setText(text);
                b->setMinimumSize(minimum);
            }
        }
    };
}

// Gives the current tree node if it is a description, else null after showing the matching tip. An
// empty tip text makes that case silent. The item belongs to the model, so callers must not delete
// it or keep it across a reload.
QStandardItem *MaterialDepotWidget::currentDescription(const QString &noIndexTip, const QString &otherLevelTip)
{
    const QModelIndex index = treeView->currentIndex();
    if (!index.isValid()) {
        if (!noIndexTip.isEmpty())
            showTipMessage(noIndexTip);
        return nullptr;
    }
    QStandardItem *item = m_treeModel->itemFromIndex(index);
    if (!item)
        return nullptr;
    if (!MaterialLibraryFile::isDescription(item)) {
        if (!otherLevelTip.isEmpty())
            showTipMessage(otherLevelTip);
        return nullptr;
    }
    return item;
}

// Shows or hides the import button together with the gap below it: a fixed 20 by 20 pixels when
// visible, nothing when hidden.
void MaterialDepotWidget::setImportButtonVisible(bool visible)
{
    ImportBtn->setVisible(visible);
    if (visible)
        m_importSpacer->changeSize(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed);
    else
        m_importSpacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    // A spacer already in a layout does not announce its new size, so the layout must be told to
    // compute its geometry again.
    if (QLayout *layout = ImportBtn->parentWidget()->layout())
        layout->invalidate();
}

void MaterialDepotWidget::setObjectImportButtonVisible(bool visible)
{
    ObjectParameterImportBtn->setVisible(visible);
}

// The object import button shows while at least one object is selected in the view. It can still
// be disabled then, because enabling depends on the tree selection.
void MaterialDepotWidget::onItemSelected()
{
    if (m_facade)
        setObjectImportButtonVisible(!m_facade->selectedItems().isEmpty());
}

// Sends the parameters of the current description to a layer. The checks run from the node to its
// values, and each failure ends with a return before the signal, so a layer gets the whole set or
// nothing.
void MaterialDepotWidget::on_ImportBtn_clicked()
{
    const QModelIndex index = treeView->currentIndex();
    if (!index.isValid()) {
        showTipMessage(tr("请先选择一个描述项！"));
        return;
    }
    QStandardItem *item = m_treeModel->itemFromIndex(index);
    if (!item)
        return;
    // Read only for the two log lines, which appear for a material or thickness node too because
    // the level is checked afterwards.
    const QVariant stored = item->data(MaterialLibraryFile::ParamsRole);
    qDebug() << "存储的 QVariant 类型:" << stored.typeName();
    qDebug() << "是否可以转换为 CuttingParams:" << stored.canConvert<CuttingParams>();
    if (!MaterialLibraryFile::isDescription(item)) {
        showTipMessage(tr("请选择具体的描述项进行导入！"));
        return;
    }
    const CuttingParams params = getItemCuttingParams(item);
    // A description may exist without parameters; sending an empty map would give the layer
    // nothing to take over.
    if (params.dataMap.isEmpty()) {
        qDebug() << "DataMap 为空！Item 文本:" << item->text();
        showTipMessage(tr("该配置项没有可分配的参数！"));
        return;
    }
    qDebug() << "成功读取参数，Key 数量:" << params.dataMap.size();
    qDebug() << "========== params.dataMap 内容 ==========";
    for (auto it = params.dataMap.cbegin(); it != params.dataMap.cend(); ++it)
        qDebug() << it.key() << ":" << it.value();
    qDebug() << "=========================================";
    // A stored value the editor's fields would refuse is named, and the
    // layer keeps what it had, rather than be marked at a value nobody
    // chose. Speed, power, frequency and passes the layer panel names
    // against its own fields as it takes them.
    const QStringList refused = MaterialEntryRules::refusedValues(
        params.dataMap,
        {QStringLiteral("Speed"), QStringLiteral("Power"), QStringLiteral("Frequence"), QStringLiteral("LinePassTimes"),
         QStringLiteral("FillPassTimes")});
    if (!refused.isEmpty()) {
        // Only the item's name goes through arg(). The refused entries are appended afterwards,
        // one per line, so a "%1" inside them stays as it is.
        qWarning() << "材料参数超出范围，未导入图层：" << item->text() << refused;
        Prompt::message(this, QMessageBox::Warning, tr("警告"),
                        tr("材料“%1”的以下参数超出允许范围，未导入任何参数：").arg(item->text()) + QLatin1Char('\n')
                            + refused.join(QLatin1Char('\n')) + QLatin1Char('\n') + tr("请在材料库中修改后再导入。"),
                        QMessageBox::Ok);
        return;
    }
    emit allocateParams(params.dataMap, item->text());
    // Going up two parents without a null check relies on the isDescription() test above.
    qDebug() << "sourceMaterialName:"
             << QStringList({item->parent()->parent()->text(), item->parent()->text(), item->text()})
                    .join(QStringLiteral(" - "));
}

// Copies the settings of an object selected in the view into the current description, the opposite
// direction to on_ImportBtn_clicked().
void MaterialDepotWidget::on_ObjectParameterImportBtn_clicked()
{
    // Without a facade an empty map stands in, so that case ends in the same tip as an empty
    // selection.
    const QMap<QGraphicsItem *, s_itemPropety> selected =
        m_facade ? m_facade->selectedItems() : QMap<QGraphicsItem *, s_itemPropety>();
    if (selected.isEmpty()) {
        showTipMessage(tr("请先选中视图中的一个对象！"));
        return;
    }
    // The map is ordered by item pointer, so with several objects selected this is the one with
    // the lowest key, not the one selected first.
    const s_itemPropety object = selected.first();
    QStandardItem *item = currentDescription(tr("请先选择材料库中的一个描述项！"),
                                             tr("请选择具体的描述项（第二层子项）进行参数导入！"));
    if (!item)
        return;
    // Starts from a copy of the stored set. The tree keeps its old values until
    // setItemCuttingParams() writes the changed copy back.
    CuttingParams params = getItemCuttingParams(item);
    MaterialEntryRules::applyObjectParams(params.dataMap, object);
    setItemCuttingParams(item, params);
    updateDescriptionIcon(item, params);
    // Called once the item and its icon are up to date, so it meets the finished change.
    onDataModified();
    showTipMessage(tr("对象参数已成功导入到当前选中项！"));
}
