/*
 * Shows the properties of the selected canvas object and writes edits back through the facade. On
 * a new selection, pending typing is flushed, the item is remembered, its fields are filled by
 * shape id, and dependent controls are enabled from the check boxes. Choosing the visible page is
 * a separate step, showPageForType. Edits go the other way, from a committed field or a finished
 * typing pause to the facade, after the selection has been checked again. Collapsing and scaling
 * share m_barScale and the global autoPopupPrivateWidget switch.
 */
#include "PrivateProertyBar/ObjPrivatePropertyBar.h"

#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "NumberField.h"
#include "Device/ComNetwork.h"
#include "Device/ConfigSettings.h"
#include "ObjectRegistry.h"
#include "PrivateProertyBar/PropertyBarScaling.h"
#include "PrivateProertyBar/PropertyBarValues.h"
#include "PrivateProertyBar/TypingPause.h"
#include "PrivateProertyBar/VariableTextWidget.h"
#include "ScreenScaleManager.h"
#include "SystemSwitches.h"
#include "canvas/items/ItemRecords.h"
#include "facade/Quarvel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextEdit>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {
// An object of another class comes out as null, so callers must test the result before using it.
template <typename T> T *registered(const char *name)
{
    return qobject_cast<T *>(ObjectRegistry::findObject(QLatin1String(name)));
}
} // namespace

// The facade, network and mark settings objects are looked up once, here. They must be registered
// before the bar is built, or their signals are never connected.
ObjPrivatePropertyBar::ObjPrivatePropertyBar(QWidget *parent)
    : QWidget(parent)
{
    // This also connects slots such as on_HideBtn_clicked by name, so a widget and its slot must
    // be renamed together.
    ui.setupUi(this);
    m_facade = registered<Quarvel>("Quarvel");
    m_comNetwork = registered<ComNetwork>("ComNetwork");

    QSizePolicy keepPlace = ui.stackedWidget->sizePolicy();
    // Collapsing hides the page stack; keeping its space stops the rest of the layout from moving.
    keepPlace.setRetainSizeWhenHidden(true);
    ui.stackedWidget->setSizePolicy(keepPlace);

    // Created without a parent; adding them to the layouts below gives them one, which then owns
    // and deletes them.
    m_textVarWidget = new VariableTextWidget;
    m_codeVarWidget = new VariableTextWidget;
    for (VariableTextWidget *list : {m_textVarWidget, m_codeVarWidget}) {
        QSizePolicy policy = list->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        list->setSizePolicy(policy);
    }
    ui.verticalLayout_21->addWidget(m_textVarWidget, 0);
    ui.verticalLayout_7->addWidget(m_codeVarWidget, 0);
    for (QVBoxLayout *layout : {ui.verticalLayout_21, ui.verticalLayout_7}) {
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
    }

    m_textTyping = new TypingPause([this] { applyTypedText(); }, this);
    m_codeTyping = new TypingPause([this] { applyTypedCode(); }, this);
    // Leaving a box is the end of its typing.
    ui.textEdit->installEventFilter(this);
    ui.CodeTextEdit->installEventFilter(this);
    if (m_facade) {
        connect(m_facade, &Quarvel::itemSelected, this, &ObjPrivatePropertyBar::onItemSelected);
        connect(m_facade, &Quarvel::pendingEditsWanted, this, &ObjPrivatePropertyBar::flushTyping);
        // Every size change of an object (a drag on the canvas, a typed
        // size, an undo) goes through the undo stack; the least DPI that
        // marks a picture follows its size.
        if (QUndoStack *stack = m_facade->getUndoStack())
            connect(stack, &QUndoStack::indexChanged, this, &ObjPrivatePropertyBar::refreshDpiRule);
    }

    // The element type is spelled out because the members are of different widget classes, from
    // which a braced list cannot deduce one.
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_textVarWidget, m_codeVarWidget, ui.WhitSpaceLE, ui.label_48, ui.FontWidthFactorLE, ui.label_37,
             ui.CodeTtfCB, ui.GS1CheckBox, ui.CirVersionComboBox, ui.label_29, ui.layeringCountLineEdit,
             ui.label_89, ui.comboBox_layeringCount})
        w->hide();
    ui.verticalLayout_20->update();
    ui.verticalLayout_24->update();

    fillFontSizeList();
    initTextFontCombos();
    initCodeFontCombos();
    addFontToComboBox();
    setupImagePage();
    EnableControl();
    initCodeVersionLists();
    setupCodeLevelLists();

    m_collapsedButtonStyle = QStringLiteral(
        "QPushButton{border: 0px solid #ffffff;background-color: rgb(255, 255, 255);image: url(:/image/HideBtn.png);}"
        "QPushButton:hover{image: url(:/image/hover_HideBtn.png);}");
    m_expandedButtonStyle = QStringLiteral(
        "QPushButton{border: 0px solid #ffffff;background-color: rgb(255, 255, 255);"
        "image: url(:/image/Menu/ExpandDownward.png);}"
        "QPushButton:hover{image: url(:/image/Menu/hover_ExpandDownward.png);}");
    // Must follow the two style strings above, since it applies one of them to the button.
    applyCollapseState();

    setCircularTextVisible(false);

    applyScreenStyles();

    // The copied font also gives the other three titles the family and size of the first one.
    QFont bold = ui.ObjTypeLabel->font();
    bold.setWeight(QFont::Bold);
    for (QLabel *title : {ui.ObjTypeLabel, ui.ObjTypeLabel_2, ui.ObjTypeLabel_3, ui.ObjTypeLabel_4})
        title->setFont(bold);

    // The name replaces the whole content of the box, and only while a text is the first selected
    // object. The code list below does the same for QR codes and barcodes.
    connect(m_textVarWidget, &VariableTextWidget::addItemNametoTextEdit, this, [this](const QString &itemName) {
        int shapeId = 0;
        if (firstSelected(&shapeId) && shapeId == TextShapeId)
            ui.textEdit->setText(itemName);
    });
    connect(m_codeVarWidget, &VariableTextWidget::addItemNametoTextEdit, this, [this](const QString &itemName) {
        int shapeId = 0;
        if (firstSelected(&shapeId) && (shapeId == QRCodeShapeId || shapeId == BarcodeShapeId))
            ui.CodeTextEdit->setText(itemName);
    });
    if (auto *panel = registered<MarkSettingsWidget>("MarkSettingsWidget"))
        connect(panel, &MarkSettingsWidget::SendUpdateImgModeCb, this, &ObjPrivatePropertyBar::onUpdateImgMode);
    if (m_comNetwork)
        connect(m_comNetwork, &ComNetwork::readTelnet, this, &ObjPrivatePropertyBar::onControllerLine);

    // Paired with unregisterWidget in the destructor, so that the manager does not keep a bar that
    // is gone.
    ScreenScaleManager::instance()->registerWidget(this);
}

ObjPrivatePropertyBar::~ObjPrivatePropertyBar()
{
    // Boxes losing focus while the window goes must not write to objects.
    ui.textEdit->removeEventFilter(this);
    ui.CodeTextEdit->removeEventFilter(this);
    // Cancelled, not flushed: a flush would write to an object while the window is being torn
    // down.
    m_textTyping->cancel();
    m_codeTyping->cancel();
    ScreenScaleManager::instance()->unregisterWidget(this);
}

// The map is sorted by item pointer, so "first" means the lowest address, not the first one
// clicked or the topmost. The outputs are left untouched when null is returned, so callers set
// them beforehand.
QGraphicsItem *ObjPrivatePropertyBar::firstSelected(int *shapeId, bool *varText) const
{
    if (!m_facade)
        return nullptr;
    const QMap<QGraphicsItem *, s_itemPropety> selected = m_facade->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    if (shapeId)
        *shapeId = selected.first().id;
    if (varText)
        *varText = selected.first().varText;
    return selected.firstKey();
}

// m_currentItem may point to an item that has since been deleted. It is therefore used only as a
// search key, and is returned only if the facade still lists it as selected.
QGraphicsItem *ObjPrivatePropertyBar::currentItem(int *shapeId) const
{
    if (!m_facade || !m_currentItem)
        return nullptr;
    const QMap<QGraphicsItem *, s_itemPropety> selected = m_facade->selectedItems();
    const auto found = selected.constFind(m_currentItem);
    if (found == selected.cend())
        return nullptr;
    if (shapeId)
        *shapeId = found->id;
    return m_currentItem;
}

QWidget *ObjPrivatePropertyBar::dragHandle() const
{
    return qobject_cast<QWidget *>(ObjectRegistry::findObject(QStringLiteral("m_dragHandle")));
}

void ObjPrivatePropertyBar::onItemSelected()
{
    // Gathering a multiple selection into a group announces the selection
    // again; that announcement must not start another update.
    if (m_inSelectionUpdate || !m_facade)
        return;
    // What was typed belongs to the object selected before.
    flushTyping();
    // Stays set until the last line of this method. A return added in between would leave the bar
    // ignoring every later selection.
    m_inSelectionUpdate = true;
    int shapeId = 0;
    if (QGraphicsItem *first = firstSelected(&shapeId)) {
        m_currentItem = first;
        // Delay elements fall to the default because showPageForType fills their value.
        switch (shapeId) {
        case TextShapeId:
            showItemText();
            showTextContent();
            updateTextEditHeight();
            break;
        case RoundRectShapeId:
            showRoundRectText();
            break;
        case QRCodeShapeId:
        case BarcodeShapeId:
            showCodeTextEnable();
            showCodeText();
            updateTextEditHeight();
            break;
        case ImageShapeId:
            showImgText();
            break;
        default:
            break;
        }
    }
    m_facade->sceneItemToGroup(false);
    // Comes after the filling because it reads the check boxes, not the object.
    EnableControl();
    m_inSelectionUpdate = false;
}

// Returns false for a shape without a page and leaves the current page standing.
bool ObjPrivatePropertyBar::showPageForType(int shapeId)
{
    switch (shapeId) {
    case RoundRectShapeId:
        ui.ObjTypeLabel_2->setText(tr("圆角矩形属性"));
        ui.stackedWidget->setCurrentIndex(1);
        return true;
    case TextShapeId:
        ui.ObjTypeLabel->setText(tr("文本属性"));
        ui.stackedWidget->setCurrentIndex(0);
        return true;
    case QRCodeShapeId:
        // QR codes and barcodes share page 3, so the level controls a barcode has hidden must be
        // shown again.
        ui.LevelLabel->show();
        ui.CodeLevelCB->show();
        ui.ObjTypeLabel_4->setText(tr("二维码属性"));
        ui.stackedWidget->setCurrentIndex(3);
        return true;
    case BarcodeShapeId:
        for (QWidget *w : std::initializer_list<QWidget *>{ui.VersionLabel, ui.CodeVersionCB, ui.LevelLabel,
                                                            ui.CodeLevelCB})
            w->hide();
        ui.ObjTypeLabel_4->setText(tr("条形码属性"));
        ui.stackedWidget->setCurrentIndex(3);
        return true;
    case ImageShapeId:
        ui.ObjTypeLabel_3->setText(tr("图片属性"));
        ui.stackedWidget->setCurrentIndex(2);
        return true;
    case DelayShapeId: {
        QGraphicsItem *item = m_facade ? firstSelected() : nullptr;
        // Without a facade or a selection the field shows 0.
        const unsigned int delay = item ? m_facade->getDelay(item) : 0u;
        ui.DelayTimeLineEdit->setValue(delay);
        ui.ObjTypeLabel_6->setText(tr("延时器属性"));
        ui.stackedWidget->setCurrentIndex(4);
        return true;
    }
    case ColorImageShapeId:
        ui.ObjTypeLabel_5->setText(tr("彩图属性"));
        ui.stackedWidget->setCurrentIndex(5);
        return true;
    default:
        return false;
    }
}

// The object holds a ratio and the field a percentage: 0.25 shows as 25. A non-null item also
// means that the facade exists, since firstSelected returns null without it.
void ObjPrivatePropertyBar::showRoundRectText()
{
    QGraphicsItem *item = firstSelected();
    if (!item)
        return;
    // Shown as held (setValue sends nothing back), also a ratio past the
    // field's range from a stored project.
    ui.TLSpinBox->setValue(m_facade->getRectRoundRatio(item) * 100);
}

void ObjPrivatePropertyBar::on_TLSpinBox_valueCommitted(double percent)
{
    int shapeId = 0;
    QGraphicsItem *item = firstSelected(&shapeId);
    // The shape is checked because the selection may be of another kind by the time the field
    // commits. 25 is stored as 0.25.
    if (item && shapeId == RoundRectShapeId)
        m_facade->setRectRoundRatio(item, percent / 100.0);
}

void ObjPrivatePropertyBar::on_DelayTimeLineEdit_valueCommitted(double milliseconds)
{
    int shapeId = 0;
    QGraphicsItem *item = firstSelected(&shapeId);
    // The field's rule holds the count to whole milliseconds within 32 bits.
    if (item && shapeId == DelayShapeId)
        m_facade->setDelay(item, static_cast<unsigned int>(milliseconds));
}

// Flips the switch, stores it at once and then redraws. The width is remembered on collapsing and
// set again on expanding; the bar itself keeps its width while only the pages disappear.
void ObjPrivatePropertyBar::on_HideBtn_clicked()
{
    if (SystemSwitches::autoPopupPrivateWidget) {
        SystemSwitches::autoPopupPrivateWidget = false;
        const int w = width();
        if (w > 0) {
            m_expandedWidth = w;
            setMinimumWidth(w);
            setFixedWidth(w);
        }
    } else {
        SystemSwitches::autoPopupPrivateWidget = true;
        if (m_expandedWidth > 0)
            setFixedWidth(m_expandedWidth);
    }
    if (auto *settings = registered<ConfigSettings>("ConfigSettings")) {
        settings->setValue(QStringLiteral("System"), QStringLiteral("autoPopupPrivateWidget"),
                           SystemSwitches::autoPopupPrivateWidget);
        settings->sync();
    }
    // Must follow the flip, since it reads the switch. It runs even when there are no settings to
    // store it in.
    applyCollapseState();
}

void ObjPrivatePropertyBar::applyCollapseState()
{
    QWidget *handle = dragHandle();
    if (SystemSwitches::autoPopupPrivateWidget) {
        ui.stackedWidget->show();
        ui.HideBtn->setStyleSheet(m_expandedButtonStyle);
        const int side = int(m_barScale * 20);
        ui.HideBtn->setIconSize(QSize(side, side));
        // A rescale while nothing is selected must not leave a handle
        // standing beside a hidden bar.
        if (handle)
            handle->setVisible(!isHidden());
    } else {
        ui.stackedWidget->hide();
        ui.HideBtn->setStyleSheet(m_collapsedButtonStyle);
        const int side = int(m_barScale * 16);
        ui.HideBtn->setIconSize(QSize(side, side));
        if (handle)
            handle->hide();
    }
}

void ObjPrivatePropertyBar::updateObjPrivateBarWidth(int width)
{
    if (width < 1)
        return;
    // Remembered so that expanding the bar later returns to this width. A width below 1 changes
    // nothing.
    m_expandedWidth = width;
    setMinimumWidth(width);
    setFixedWidth(width);
}

void ObjPrivatePropertyBar::onManuaUpdateList()
{
    m_textVarWidget->updateList();
    showTextContent();
}

void ObjPrivatePropertyBar::updateTextEditHeight()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || screen->availableGeometry().width() <= 0 || screen->availableGeometry().height() <= 0)
        return;
    // Set before the selection is checked, because applyCollapseState needs the scale even when
    // nothing is selected. Without a usable screen the previous value stays.
    m_barScale = screen->availableGeometry().height() / 1080.0;
    int shapeId = 0;
    bool varText = false;
    if (!firstSelected(&shapeId, &varText))
        return;
    // Variable text needs one low line, other text a tall box. An available height of 1440 gives a
    // scale of 1.333, so 33 or 121 pixels.
    const int h = int(m_barScale * (varText ? 25 : 91));
    if (shapeId == TextShapeId) {
        ui.textEdit->setFixedHeight(h);
        ui.textEdit->setMinimumHeight(h);
    } else if (shapeId == QRCodeShapeId || shapeId == BarcodeShapeId) {
        ui.CodeTextEdit->setFixedHeight(h);
    }
}

void ObjPrivatePropertyBar::setCircularTextVisible(bool visible)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ui.label_41, ui.reverseTextCB, ui.label_24,
                                                        ui.lineEdit_ArcRadius, ui.label_21, ui.StartAngleLineEdit,
                                                        ui.label_19, ui.AngleRangeLineEdit})
        w->setVisible(visible);
    // These two stay hidden even when the other arc controls are shown, as the constructor left
    // them.
    ui.label_29->hide();
    ui.CirVersionComboBox->hide();
}

// Carries check box states over to the controls that depend on them. With nothing selected it
// returns early and leaves them as they were.
void ObjPrivatePropertyBar::EnableControl()
{
    if (!firstSelected())
        return;
    const bool arc = ui.CircularTextCheckBox->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{ui.reverseTextCB, ui.StartAngleLineEdit, ui.AngleRangeLineEdit})
        w->setEnabled(arc);
    const bool reverse = ui.ColorReverseCB->isChecked();
    ui.LeftRightLE->setEnabled(reverse);
    ui.TopBottomLE->setEnabled(reverse);
    const bool showText = ui.ShowTextCB->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{ui.FontTypeCB, ui.CodeShx1CB, ui.CodeShx2CB, ui.CodeTtfCB,
                                                        ui.FontHeightLE, ui.ColSpaceLE, ui.XOffsetLE, ui.YOffsetLE})
        w->setEnabled(showText);
    // The layer count and the step rows belong to layered engraving.
    const bool layering = ui.EnableLayeringCheckBox->isChecked();
    ui.layeringCountLineEdit->setEnabled(layering);
    ui.comboBox_layeringCount->setEnabled(layering);
    setLayeringStepRowsVisible(layering);
}

void ObjPrivatePropertyBar::fillFontSizeList()
{
    // Clearing and refilling a combo box emits change signals; blocked until this method returns,
    // they cannot pass for a size chosen by the user.
    const QSignalBlocker blocker(ui.FontSizeComboBox);
    ui.FontSizeComboBox->clear();
    for (int size : {6, 8, 10, 12, 14, 16, 18, 20, 24, 28, 30, 36, 42, 48, 50, 60, 72, 80, 96, 100})
        ui.FontSizeComboBox->addItem(QString::number(size));
    ui.FontSizeComboBox->setCurrentText(QStringLiteral("6"));
}

// The order counts: the children are scaled first, then the text boxes get their fixed height.
// That step also renews m_barScale, which applyCollapseState uses for the icon size.
void ObjPrivatePropertyBar::applyScale(double factor)
{
    PropertyBarScaling::scaleChildren(this, factor, m_designRecorded);
    updateTextEditHeight();
    applyScreenStyles();
    applyCollapseState();
    ui.gridLayout->setContentsMargins(int(factor * 12), int(factor * 10), int(factor * 10), int(factor * 12));
}

void ObjPrivatePropertyBar::applyScreenStyles()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize available = screen->availableGeometry().size();
    // The smaller ratio wins so that styles fit both ways: an available area of 2560 by 1080 gives
    // 1.0, not 1.33.
    const double v = std::min(available.width() / 1920.0, available.height() / 1080.0);
    const QString listStyle = PropertyBarScaling::popupListStyle(v);
    // The search goes through nested widgets too, so combo boxes inside the two variable lists are
    // included.
    for (QComboBox *box : findChildren<QComboBox *>()) {
        if (auto *list = qobject_cast<QListView *>(box->view()))
            list->setStyleSheet(listStyle);
    }
    const QList<QSlider *> sliders = findChildren<QSlider *>();
    if (sliders.isEmpty())
        return;
    const QString sliderStyle = PropertyBarScaling::sliderStyle(PropertyBarScaling::sliderMetrics(available));
    for (QSlider *slider : sliders)
        slider->setStyleSheet(sliderStyle);
    const QString titleStyle = PropertyBarScaling::pageTitleStyle(v);
    for (QLabel *title : {ui.ObjTypeLabel, ui.ObjTypeLabel_2, ui.ObjTypeLabel_3, ui.ObjTypeLabel_4,
                          ui.ObjTypeLabel_5, ui.ObjTypeLabel_6})
        title->setStyleSheet(titleStyle);
}

bool ObjPrivatePropertyBar::eventFilter(QObject *watched, QEvent *event)
{
    // Only observes: the event still goes on to the box, which needs it to finish losing focus.
    if (event->type() == QEvent::FocusOut && (watched == ui.textEdit || watched == ui.CodeTextEdit))
        flushTyping();
    return QWidget::eventFilter(watched, event);
}

// Flushes both boxes without asking which was typed in. Focus loss, a new selection and the
// facade's pendingEditsWanted signal all lead here.
void ObjPrivatePropertyBar::flushTyping()
{
    if (m_textTyping)
        m_textTyping->flush();
    if (m_codeTyping)
        m_codeTyping->flush();
}

void ObjPrivatePropertyBar::closeEvent(QCloseEvent *event)
{
    event->accept();
}

void ObjPrivatePropertyBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
}
