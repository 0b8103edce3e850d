/*
 * Lays twenty buttons out in one row and turns their clicks into canvas facade calls, signals to
 * the window, or both. The constructor looks up the facade and the undo stack, builds buttons and
 * menus, then connects them, in that order because the later steps fetch buttons by enum number.
 * Selection changes flow the other way: the first selected item decides which grouping,
 * distribution and crop buttons can be used. A resize or a new scale factor decides again whether
 * the labels fit. Copy leaves a group pointer behind, which paste checks against the canvas before
 * using it.
 */
#include "TopCommonWindows/ShortcutToolbar.h"

#include "DocumentDirectory.h"
#include "GeneralWidget/CustMenu.h"
#include "GeneralWidget/Prompt.h"
#include "LastObjList.h"
#include "ObjectRegistry.h"
#include "ProjectOpening.h"
#include "UnsavedProject.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "ScreenScaleManager.h"
#include "facade/Quarvel.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QStandardPaths>
#include <QToolButton>
#include <QUndoStack>

namespace {
// Holds the untranslated source text; buildButtons() passes it through tr() when the bar is built.
// The table is indexed with the enum's number, so a new button needs its entry at the same
// position in both places.
struct ButtonText
{
    const char *text;
    const char *icon;
};
// In row order, matching ShortcutToolbar::Button.
const ButtonText buttonTexts[] = {
    {QT_TRANSLATE_NOOP("ShortcutToolbar", "新建"), ":/image/Menu/top_ico1.png"},
    {QT_TRANSLATE_NOOP("ShortcutToolbar", "打开"), ":/image/Menu/top_ico2.png"},
    {QT_TRANSLATE_NOOP("ShortcutToolbar", "保存"), ":/image/Menu/top_ico3.png"},
    {QT_TRANSLATE_NOOP("ShortcutToolbar", "另存为"), ":/image/Menu/ico_20.png"},
    {QT_TRANSLATE_NOOP("ShortcutToolbar", "撤销"), ":/image/Menu/top_ico5.png"},
    {QT_TRANSLATE_NOOP("ShortcutToolbar", "恢复"), ":/image/Menu/top_ico6_d.png"},
    {QT_TRANSLATE_NOOP("ShortcutToolbar", "复制"), ":/image/Menu/top_ico7.png"},
    {QT_TRANSLATE_NOOP("ShortcutToolbar", "粘贴"), ":/image/Menu/top_ico8.png"},
    {QT_TRANSLATE_NOOP("ShortcutToolbar", "删除"), ":/image/Menu/top_ico9.png"},
    {QT_TRANSLATE_NOOP("ShortcutToolbar", "居中"), ":/image/Menu/top_ico10.png"},
    {QT_TRANSLATE_NOOP("ShortcutToolbar", "群组"), ":/image/Menu/top_ico11.png"},
    {QT_TRANSLATE_NOOP("ShortcutToolbar", "解散"), ":/image/Menu/top_ico12.png"},
    {QT_TRANSLATE_NOOP("ShortcutToolbar", "组合"), ":/image/Menu/top_ico13.png"},
    {QT_TRANSLATE_NOOP("ShortcutToolbar", "分离"), ":/image/Menu/top_ico4.png"},
    {QT_TRANSLATE_NOOP("ShortcutToolbar", "对齐"), ":/image/Menu/Align.png"},
    {QT_TRANSLATE_NOOP("ShortcutToolbar", "垂直分布"), ":/image/Menu/vCenterDistribution.png"},
    {QT_TRANSLATE_NOOP("ShortcutToolbar", "水平分布"), ":/image/Menu/hCenterDistribution.png"},
    {QT_TRANSLATE_NOOP("ShortcutToolbar", "镜像"), ":/image/Menu/Mirror.png"},
    {QT_TRANSLATE_NOOP("ShortcutToolbar", "手动更新"), ":/image/Menu/ManuaUpdate.png"},
    {QT_TRANSLATE_NOOP("ShortcutToolbar", "裁剪图像"), ":/image/Menu/cropImg.png"},
};

// The grouping buttons have a drawn disabled look of their own.
QString groupIcon(ShortcutToolbar::Button which, bool on)
{
    // Ordered as Group, Ungroup, Combine, Separate in the enum; the file numbers do not follow on,
    // since Separate uses top_ico4.
    static const char *base[] = {"top_ico11", "top_ico12", "top_ico13", "top_ico4"};
    // The offset is valid only for the four grouping buttons; any other value would read outside
    // the array. Combine minus Group is 2, which picks top_ico13, and switched off it becomes
    // ":/image/Menu/top_ico13_d.png".
    const QString name = QLatin1String(base[which - ShortcutToolbar::Group]);
    return QStringLiteral(":/image/Menu/") + name + (on ? QString() : QStringLiteral("_d")) + QStringLiteral(".png");
}

// Tells whether a shape can be the partner of an image in cropRule(). The list is closed: text,
// codes, groups and every other id give false.
bool isCutter(int id)
{
    return id == RectShapeId || id == RoundRectShapeId || id == EllipseShapeId || id == PolygonShapeId
           || id == PolylineShapeId;
}
} // namespace

ShortcutToolbar::ShortcutToolbar(QWidget *parent)
    : QToolBar(parent)
{
    setOrientation(Qt::Horizontal);
    // Both objects are looked up once, here. They must be registered before the bar is built,
    // because a null result skips the connections below and nothing looks them up again.
    m_facade = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
    m_undoStack = ObjectRegistry::find<QUndoStack>(QStringLiteral("QUndoStack"));
    // Must come before any use of button() or setButtonOn(), since both read the list filled here.
    buildButtons();
    disableGroupButtons();
    if (m_facade)
        connect(m_facade, &Quarvel::itemSelected, this, &ShortcutToolbar::onSelectionChanged);

    QToolButton *undo = button(Undo);
    QToolButton *redo = button(Redo);
    undo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    // The stack acts before the bar tells the list (handlers connected below).
    // The stack's handlers belong to the bar, which may go before the stack.
    if (m_undoStack) {
        connect(redo, &QToolButton::clicked, m_undoStack, &QUndoStack::redo);
        connect(undo, &QToolButton::clicked, m_undoStack, &QUndoStack::undo);
        // The stack reports only changes of this state, so the starting state of both buttons is
        // set by hand after the connections.
        connect(
            m_undoStack, &QUndoStack::canUndoChanged, this,
            [undo, redo](bool can) {
                undo->setEnabled(can);
                undo->setIcon(QIcon(QStringLiteral(":/image/Menu/top_ico5_d.png")));
                redo->setIcon(QIcon(QStringLiteral(":/image/Menu/top_ico6.png")));
            },
            Qt::DirectConnection);
        connect(
            m_undoStack, &QUndoStack::canRedoChanged, this,
            [undo, redo](bool can) {
                redo->setEnabled(can);
                undo->setIcon(QIcon(QStringLiteral(":/image/Menu/top_ico5.png")));
                redo->setIcon(QIcon(QStringLiteral(":/image/Menu/top_ico6.png")));
            },
            Qt::DirectConnection);
    }
    redo->setEnabled(false);
    // An empty history offers nothing to undo, as after New.
    if (m_undoStack)
        undo->setEnabled(m_undoStack->canUndo());
    button(CropImage)->setEnabled(false);
    setDistributionEnabled(false);

    // When settle() returns false the canvas and the listeners are left alone. Otherwise the
    // facade starts the new project first, so the signal arrives after the reset.
    connect(button(New), &QToolButton::clicked, this, [this] {
        if (!UnsavedProject::settle(window()))
            return;
        if (m_facade)
            m_facade->newProject();
        emit sendnewProject();
    });
    connect(button(Open), &QToolButton::clicked, this, &ShortcutToolbar::openPro);
    // A project without a file takes the same path as Save As; one with a file passes its name
    // along, so nothing has to be chosen.
    connect(button(Save), &QToolButton::clicked, this, [this] {
        const QString file = m_facade ? m_facade->getProjectFile() : QString();
        if (file.isEmpty())
            emit sendsaveProject();
        else
            emit sendfsaveProject(file);
    });
    connect(button(SaveAs), &QToolButton::clicked, this, &ShortcutToolbar::sendsaveProject);
    connect(undo, &QToolButton::clicked, this, &ShortcutToolbar::sendUndoSignal);
    connect(redo, &QToolButton::clicked, this, &ShortcutToolbar::sendRedoSignal);
    connect(button(Copy), &QToolButton::clicked, this, &ShortcutToolbar::copy);
    connect(button(Paste), &QToolButton::clicked, this, &ShortcutToolbar::paste);
    connect(button(Delete), &QToolButton::clicked, this, &ShortcutToolbar::deleteSelected);
    connect(button(Center), &QToolButton::clicked, this, [this] {
        if (m_facade && !m_facade->selectedItems().isEmpty())
            m_facade->setItemCenter();
    });
    // The members are read before sceneItemToGroup() changes the group, so the signal carries the
    // list as it was selected. Afterwards only Ungroup stays usable.
    connect(button(Group), &QToolButton::clicked, this, [this] {
        const auto selected = m_facade->selectedItems();
        if (selected.isEmpty())
            return;
        const QList<QGraphicsItem *> members = m_facade->getGroupItems(selected.firstKey());
        m_facade->sceneItemToGroup(true);
        emit sendGroup(members);
        enableUngroupButton();
    });
    // The group pointer is taken before the group is dissolved, because the selection may look
    // different afterwards. The buttons then return to the state of a temporary group: Group and
    // Combine on, the other two off.
    connect(button(Ungroup), &QToolButton::clicked, this, [this] {
        const auto selected = m_facade->selectedItems();
        if (selected.isEmpty())
            return;
        QGraphicsItem *group = selected.firstKey();
        m_facade->sceneItemUnGroup();
        emit senddipGroup(group);
        enableGroupCombineButtons();
    });
    connect(button(Combine), &QToolButton::clicked, this, [this] {
        const auto selected = m_facade->selectedItems();
        if (selected.isEmpty())
            return;
        // An unset check counts as consent. It has to be tested before the call, since calling an
        // empty std::function throws.
        if (m_combineRefused && m_combineRefused())
            return;
        const QList<QGraphicsItem *> members = m_facade->getGroupItems(selected.firstKey());
        m_facade->sceneItemToComile();
        emit sendCombine(members);
        enableSeparateButton();
    });
    // Only passes the request on: the bar neither splits the item nor changes its buttons here.
    connect(button(Separate), &QToolButton::clicked, this, [this] {
        if (!m_facade->selectedItems().isEmpty())
            emit sendDisCombine();
    });
    connect(button(ManualUpdate), &QToolButton::clicked, this, [this] {
        const auto selected = m_facade->selectedItems();
        // The 0 is only a filler for an empty selection, which the next condition tests first.
        // With a selection, its first item must be a text, QR code or barcode; otherwise the click
        // does nothing.
        const int id = selected.isEmpty() ? 0 : selected.first().id;
        if (selected.isEmpty() || id == TextShapeId || id == QRCodeShapeId || id == BarcodeShapeId) {
            m_facade->updateAllItems();
            emit sendVariableList();
        }
    });
    connect(button(CropImage), &QToolButton::clicked, this, &ShortcutToolbar::sendCropImg);

    ScreenScaleManager::instance()->registerWidget(this);
}

// Ends the registration made at the end of the constructor; the two calls belong together.
ShortcutToolbar::~ShortcutToolbar()
{
    ScreenScaleManager::instance()->unregisterWidget(this);
}

// Works in three stages: create the buttons, place them in the row, then attach the menus, which
// need existing buttons as anchors. The style sheet and the icon setting come last so that they
// meet the finished menus.
void ShortcutToolbar::buildButtons()
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    for (int i = 0; i < ButtonCount; ++i) {
        auto *b = new QToolButton(this);
        b->setText(tr(buttonTexts[i].text));
        b->setToolTip(b->text());
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIcon(QIcon(QLatin1String(buttonTexts[i].icon)));
        b->setIconSize(QSize(40, 24));
        // Appending in enum order makes the list position equal the Button value, so button(Save)
        // finds entry 2.
        m_buttons.append(b);
    }
    auto *row = new QWidget(this);
    m_row = row;
    // The row takes the bar's whole width, so it knows when labels would fit
    // again after it dropped them.
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Sends the row's resize events to eventFilter(), which is what makes the labels come and go
    // with the width.
    row->installEventFilter(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // The buttons carry their own padding; a narrow gap leaves more labels room.
    layout->setSpacing(2);
    for (int i = 0; i < ButtonCount; ++i) {
        // The layout hands the button over from the bar to the row as its parent; the recursive
        // findChildren() calls on the bar still reach it.
        layout->addWidget(m_buttons[i]);
        // The lines split the row into blocks of 4, 2, 2, 2 and 4 buttons, with the remaining six
        // after the last line.
        if (i == SaveAs || i == Redo || i == Paste || i == Center || i == Separate) {
            auto *line = new QFrame(row);
            line->setFixedSize(1, 18);
            line->setFrameShape(QFrame::VLine);
            line->setFrameShadow(QFrame::Sunken);
            // Without the stray closing brace the rule parses and the line shows.
            line->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);  border-top: 0px solid;"));
            layout->addWidget(line);
        }
    }
    // Takes up the spare width so that the buttons stay together at the left.
    layout->addStretch(1);
    addWidget(row);

    const QList<QToolButton *> mirrorAlign{button(Mirror), button(Align)};
    const QList<QToolButton *> all{button(Mirror), button(Align), button(VDistribution), button(HDistribution)};
    // One entry per menu action: the button it hangs under, its label and icon, and the facade
    // call it makes. The setItemAlign() codes do not follow the order of the entries, so a label
    // and its call must be moved together.
    const struct
    {
        Button anchor;
        const char *text;
        const char *icon;
        std::function<void(Quarvel *)> act;
    } entries[] = {
        {Align, QT_TR_NOOP("左对齐"), ":/image/Alligement/ico1.png", [](Quarvel *f) { f->setItemAlign(2); }},
        {Align, QT_TR_NOOP("水平中心对齐"), ":/image/Alligement/ico5.png", [](Quarvel *f) { f->setItemAlign(5); }},
        {Align, QT_TR_NOOP("右对齐"), ":/image/Alligement/ico3.png", [](Quarvel *f) { f->setItemAlign(3); }},
        {Align, QT_TR_NOOP("上对齐"), ":/image/Alligement/ico4.png", [](Quarvel *f) { f->setItemAlign(0); }},
        {Align, QT_TR_NOOP("垂直中心对齐"), ":/image/Alligement/ico2.png", [](Quarvel *f) { f->setItemAlign(6); }},
        {Align, QT_TR_NOOP("下对齐"), ":/image/Alligement/ico6.png", [](Quarvel *f) { f->setItemAlign(1); }},
        {Mirror, QT_TR_NOOP("水平翻转"), ":/image/Menu/HMirror.png", [](Quarvel *f) { f->setHMirror(true); }},
        {Mirror, QT_TR_NOOP("垂直翻转"), ":/image/Menu/VMirror.png", [](Quarvel *f) { f->setVMirror(true); }},
        {VDistribution, QT_TR_NOOP("垂直间距分布"), ":/image/Menu/vSpacingDistribution.png",
         [](Quarvel *f) { f->setItemAlign(8); }},
        {VDistribution, QT_TR_NOOP("垂直中心分布"), ":/image/Menu/vCenterDistribution.png",
         [](Quarvel *f) { f->setItemAlign(10); }},
        {HDistribution, QT_TR_NOOP("水平间距分布"), ":/image/Menu/hSpacingDistribution.png",
         [](Quarvel *f) { f->setItemAlign(7); }},
        {HDistribution, QT_TR_NOOP("水平中心分布"), ":/image/Menu/hCenterDistribution.png",
         [](Quarvel *f) { f->setItemAlign(9); }},
    };
    QHash<int, CustMenu *> menus;
    for (const auto &entry : entries) {
        // The lookup inserts a null pointer for a new anchor, so the first entry of each button
        // builds its menu and later ones reuse it. Twelve entries give four menus: six actions for
        // Align and two each for the others. The reference stays valid because buildMenu() does
        // not touch the hash.
        CustMenu *&menu = menus[entry.anchor];
        if (!menu)
            menu = buildMenu(button(entry.anchor), entry.anchor == Align || entry.anchor == Mirror ? mirrorAlign : all);
        auto *action = new QAction(QIcon(QLatin1String(entry.icon)), tr(entry.text), menu);
        menu->addAction(action);
        connect(action, &QAction::triggered, menu, &CustMenu::onActionTriggered);
        // Copied into the handler because the entries array ends with this function, while the
        // action can be triggered long after.
        const auto act = entry.act;
        // The selection is tested when the action fires, not when the menu is built, so an action
        // without a selection has no effect.
        connect(action, &QAction::triggered, this, [this, act] {
            if (m_facade && !m_facade->selectedItems().isEmpty())
                act(m_facade);
        });
        // Remembered so that updateBtnEnabled() can switch them on again.
        if (entry.anchor == Mirror)
            m_mirrorActions.append(action);
        // Remembered so that setDistributionEnabled() can switch the actions together with their
        // buttons.
        if (entry.anchor == VDistribution || entry.anchor == HDistribution)
            m_distributionActions.append(action);
    }

    QFile style(QStringLiteral(":/image/ShortcutToolBar.qss"));
    // If the resource cannot be opened, the bar simply keeps the style it has.
    if (style.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(style.readAll()));
    // Shows the icons even where the application or platform hides them in menus. It reaches only
    // actions that exist by now, so it must follow the loop above.
    for (QAction *action : findChildren<QAction *>())
        action->setIconVisibleInMenu(true);
}

CustMenu *ShortcutToolbar::buildMenu(QToolButton *anchor, const QList<QToolButton *> &excluded)
{
    auto *menu = new CustMenu(anchor, anchor, 0);
    menu->setUpdatesEnabled(true);
    menu->setArrowSize(15, 5);
    menu->setMenuMargins(0, -12, 0, 0);
    for (QToolButton *widget : excluded)
        menu->addExcludedWidget(widget);
    anchor->setMenu(menu);
    // A click opens the menu at once, which is why the constructor connects no click handler for
    // the anchor buttons.
    anchor->setPopupMode(QToolButton::InstantPopup);
    return menu;
}

// The first button speaks for the whole row, because showLabels() gives all of them the same
// style. With no buttons yet the answer is false.
bool ShortcutToolbar::labelsShown() const
{
    return m_buttons.value(0) && m_buttons.value(0)->toolButtonStyle() != Qt::ToolButtonIconOnly;
}

// Returns early when nothing changes, so that a series of resize events does not restyle every
// button each time.
void ShortcutToolbar::showLabels(bool on)
{
    if (on == labelsShown())
        return;
    for (QToolButton *b : std::as_const(m_buttons))
        b->setToolButtonStyle(on ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
}

// Compares the row's width with the width it needs with labels. That width can be measured only
// while labels are shown, so the last measurement is kept for the icon-only state. If labels need
// 1400 and the row has 1200, they go; once the row reaches 1400 they return, since an equal width
// counts as enough.
void ShortcutToolbar::fitLabels()
{
    if (!m_row)
        return;
    if (labelsShown()) {
        // Drops the layout's cached size so that the hint reflects the present fonts and styles.
        m_row->layout()->invalidate();
        m_labelledWidth = m_row->layout()->sizeHint().width();
    }
    showLabels(m_labelledWidth <= m_row->width());
}

bool ShortcutToolbar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_row && event->type() == QEvent::Resize)
        fitLabels();
    // The event is passed on, not consumed, so the row still handles its own resize.
    return QToolBar::eventFilter(watched, event);
}

// Only for the four grouping buttons: groupIcon() has no picture for any other. State and icon
// change together here, so set them through this method rather than one at a time.
void ShortcutToolbar::setButtonOn(Button which, bool on)
{
    m_buttons[which]->setEnabled(on);
    m_buttons[which]->setIcon(QIcon(groupIcon(which, on)));
}

// Sets all four buttons on every call, so no state from an earlier selection survives. The four
// presets below rely on that, and callers that need an exception apply it after the preset.
void ShortcutToolbar::setGroupButtons(bool group, bool ungroup, bool combine, bool separate)
{
    setButtonOn(Group, group);
    setButtonOn(Ungroup, ungroup);
    setButtonOn(Combine, combine);
    setButtonOn(Separate, separate);
}

void ShortcutToolbar::disableGroupButtons() { setGroupButtons(false, false, false, false); }
void ShortcutToolbar::enableGroupCombineButtons() { setGroupButtons(true, false, true, false); }
void ShortcutToolbar::enableSeparateButton() { setGroupButtons(false, false, false, true); }
void ShortcutToolbar::enableUngroupButton() { setGroupButtons(false, true, false, false); }

// Switches the buttons and their menu actions together, so both tell the same state.
void ShortcutToolbar::setDistributionEnabled(bool on)
{
    button(VDistribution)->setEnabled(on);
    button(HDistribution)->setEnabled(on);
    for (QAction *action : std::as_const(m_distributionActions))
        action->setEnabled(on);
}

// Allows cropping only for exactly two members, one an image and one a cutting shape, in either
// order. An image with a rectangle turns the button on; two images, two rectangles or three
// members turn it off. ColorImageShapeId does not count as an image here.
void ShortcutToolbar::cropRule(const QList<QGraphicsItem *> &members)
{
    bool image = false;
    bool cutter = false;
    if (members.size() == 2) {
        for (QGraphicsItem *member : members) {
            const int id = m_facade->getItemPropety(member).id;
            image = image || id == ImageShapeId;
            cutter = cutter || isCutter(id);
        }
    }
    button(CropImage)->setEnabled(image && cutter);
}

// Sets the buttons from the first selected item. Nothing selected turns the grouping, distribution
// and crop buttons off. A temporary group, one with keep false, is judged by its members; a kept
// group offers only Ungroup; a DXF or vector file offers only Separate; other items leave all four
// grouping buttons off.
void ShortcutToolbar::onSelectionChanged()
{
    const auto selected = m_facade->selectedItems();
    if (selected.isEmpty()) {
        disableGroupButtons();
        setDistributionEnabled(false);
        button(CropImage)->setEnabled(false);
        return;
    }
    const s_itemPropety record = selected.first();
    if (record.id != GroupShapeId)
        disableGroupButtons();
    if (record.id == GroupShapeId && !record.keep) {
        qDebug() << "当前选中对象是临时群组";
        const QList<QGraphicsItem *> members = m_facade->getGroupSingleItems(selected.firstKey());
        // Runs before the delay rule further down, which may switch the crop button off again.
        cropRule(members);
        bool hasImage = false;
        bool hasDelay = false;
        for (QGraphicsItem *member : members) {
            const int id = m_facade->getItemPropety(member).id;
            if (!hasImage && (id == ImageShapeId || id == ColorImageShapeId)) {
                hasImage = true;
                qDebug() << "获取群组中的对象包含所有普通对象groupItem：包含图片" << "对象类型：" << id;
            }
            if (!hasDelay && id == DelayShapeId) {
                hasDelay = true;
                qDebug() << "获取群组中的对象包含所有普通对象groupItem：包含延时器" << "对象类型：" << id;
            }
        }
        // The preset must come before the exceptions, because it sets all four buttons and would
        // undo them. For an image with a text, Combine is first switched on here and then off
        // below, while Group stays on.
        enableGroupCombineButtons();
        if (hasImage) {
            setButtonOn(Combine, false);
            setButtonOn(Separate, false);
        }
        // Distribution evens out the gaps between items, so it takes at least three: two members
        // leave it off, three turn it on.
        setDistributionEnabled(members.size() > 2);
        // Has the last word: one delay item among the members blocks grouping, combining,
        // distribution and cropping, whatever the steps above allowed.
        if (hasDelay) {
            setButtonOn(Group, false);
            setButtonOn(Combine, false);
            button(VDistribution)->setEnabled(false);
            button(HDistribution)->setEnabled(false);
            button(CropImage)->setEnabled(false);
        }
    } else {
        button(CropImage)->setEnabled(false);
        setDistributionEnabled(false);
    }
    if (record.id == GroupShapeId && record.keep)
        enableUngroupButton();
    // Comes after the general reset for non-group items, which would otherwise switch Separate off
    // again.
    if (record.id == DxfShapeId || record.id == VectorFileShapeId) {
        qDebug() << "对象是plt或dxf";
        enableSeparateButton();
    }
}

// Sets the buttons again on request from outside, from the selection as it is now. Without a
// temporary group it returns early and leaves the distribution and crop buttons as they were.
void ShortcutToolbar::updateBtnEnabled()
{
    const auto selected = m_facade->selectedItems();
    if (selected.isEmpty()) {
        disableGroupButtons();
        // Harmless without a selection, because the menu handlers test for one before they call
        // the facade.
        for (QAction *action : std::as_const(m_mirrorActions))
            action->setEnabled(true);
        return;
    }
    const s_itemPropety record = selected.first();
    if (record.id != GroupShapeId) {
        disableGroupButtons();
        if (record.id == DxfShapeId || record.id == VectorFileShapeId)
            enableSeparateButton();
        return;
    }
    if (record.keep) {
        enableUngroupButton();
        return;
    }
    const QList<QGraphicsItem *> members = m_facade->getGroupSingleItems(selected.firstKey());
    if (members.size() == 2)
        cropRule(members);
    // As in onSelectionChanged(), the preset goes first and the image exception after it.
    enableGroupCombineButtons();
    bool image = false;
    if (!members.isEmpty()) {
        const int firstId = m_facade->getItemPropety(members.first()).id;
        image = firstId == ImageShapeId || firstId == ColorImageShapeId;
        if (members.size() == 2)
            image = image || m_facade->getItemPropety(members.last()).id == ImageShapeId;
    }
    if (image) {
        setButtonOn(Combine, false);
        setButtonOn(Separate, false);
    }
    setDistributionEnabled(members.size() > 2);
}

// Removes nothing itself: it names the first selected item to the listeners, then asks for the
// widgets to be updated. The second signal must stay last so that it follows the deletion request.
void ShortcutToolbar::deleteSelected()
{
    const auto selected = m_facade->selectedItems();
    if (selected.isEmpty())
        return;
    emit sendDeleteItem(selected.firstKey());
    emit sendDeleteUpdateWidget();
}

void ShortcutToolbar::copy()
{
    const auto selected = m_facade->selectedItems();
    if (selected.isEmpty())
        return;
    m_copiedShapeId = selected.first().id;
    qDebug() << "复制对象的类型" << m_copiedShapeId << "，复制的对象：" << selected.firstKey();
    m_facade->itemCopy();
    // Only a temporary group is remembered by pointer, since paste() hands just that kind to the
    // facade as a reference.
    if (selected.first().id == GroupShapeId && !selected.first().keep) {
        m_copiedGroup = selected.firstKey();
        qDebug() << "当前复制的临时群组对象" << m_copiedGroup;
    }
    // Unlocks paste(). Nothing here clears it again, so one copy serves any number of pastes.
    m_copied = true;
}

void ShortcutToolbar::paste()
{
    if (!m_copied)
        return;
    // Stays null unless the copied temporary group is still there, and null is then what
    // itemPaste() receives.
    QGraphicsItem *reference = nullptr;
    if (m_copiedGroup) {
        // Compared by address only: a dissolved group may be freed already,
        // so it is asked about only while the canvas still holds it.
        bool onCanvas = false;
        for (const auto &entry : m_facade->allGraphicsItems())
            onCanvas = onCanvas || entry.firstKey() == m_copiedGroup;
        if (onCanvas) {
            // Being on the canvas is not enough: the group may have been made permanent since the
            // copy, or its address may belong to another item by now. Only an item that is still a
            // temporary group is passed on.
            const s_itemPropety record = m_facade->getItemPropety(m_copiedGroup);
            if (record.id == GroupShapeId && !record.keep)
                reference = m_copiedGroup;
        }
    }
    m_facade->itemPaste(reference);
    emit pasteSignal();
}

void ShortcutToolbar::openPro()
{
    // Asked before the file is chosen; a project that then fails to open
    // leaves the canvas as it was, saved or not.
    if (!UnsavedProject::settle(window()))
        return;
    // Any file may hold a project, whatever its name: the second filter
    // reaches one saved under another extension.
    const QString path =
        Prompt::openFileName(this, tr("打开工程"), DocumentDirectory::startFolder(), QStringLiteral("(*.pvkx);;(*)"));
    // An empty path means the dialog was cancelled, and nothing further happens.
    if (path.isEmpty())
        return;
    const bool opened = ProjectOpening::open(this, m_facade, path);
    qInfo() << "打开工程：" << opened;
    // Listeners learn the file name before they are told that a project is open. After a failure
    // neither signal is sent and the folder is not remembered.
    if (opened) {
        emit sendoPrjName(path);
        emit sendopenProject();
        DocumentDirectory::remember(path);
    }
    // Runs after a failed opening as well, but not after a cancelled dialog. It follows the
    // signals so that rows rebuilt by directly connected listeners are included.
    if (auto *list = ObjectRegistry::find<ObjListWidget>(QStringLiteral("ObjListWidget")))
        LastObjList::items = list->collectRowItems();
}

void ShortcutToolbar::handleProjectOpened(bool success)
{
    if (success) {
        qInfo() << "工程打开成功";
        Prompt::message(this, QMessageBox::Information, tr("成功"), tr("工程已成功打开"), QMessageBox::Ok);
    } else {
        Prompt::message(this, QMessageBox::Warning, tr("错误"), tr("无法打开工程文件"), QMessageBox::Ok);
    }
}

// Sizes always derive from the recorded base, never from the current ones, so repeated calls do
// not add up: 1.5 followed by 1.0 leads back to the base sizes.
void ShortcutToolbar::applyScale(double factor)
{
    m_scale = factor;
    const QList<QWidget *> children = findChildren<QWidget *>();
    // Each bar records its own base sizes: a bar built after the first one
    // would otherwise scale from nothing.
    if (!m_baseSizesRecorded) {
        m_baseSizesRecorded = true;
        IResizable::recordBaseSizes(this);
    }
    IResizable::applyBaseSizes(this, factor);
    // Labels stay readable on small screens: never below 10 points.
    for (QWidget *w : children) {
        // A font set in pixels reports a negative point size and is left alone.
        if (w->font().pointSizeF() > 0) {
            QFont font = w->font();
            // A base of 12 at factor 1.5 gives 18; at 0.5 it would give 6 and is raised to 10. A
            // widget without the property counts as base 0 and also gets 10.
            font.setPointSize(std::max(10, int(factor * w->property("baseFontSize").toDouble())));
            w->setFont(font);
        }
    }
    // Starts from the same 40 by 24 that buildButtons() sets; factor 1.5 gives 60 by 36.
    for (QToolButton *b : findChildren<QToolButton *>())
        b->setIconSize(QSize(int(factor * 40), int(factor * 24)));
    // Caps the bar at the usable screen width, which makes the labels give way instead of the bar
    // growing past the screen. Without a screen the old limit stays.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setMaximumWidth(screen->availableGeometry().width());
    // New fonts give the labels new widths: measure them again.
    showLabels(true);
    fitLabels();
}
