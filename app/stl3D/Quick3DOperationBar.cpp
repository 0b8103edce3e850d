/*
 * Builds a tool bar from one table of buttons and keeps the buttons' look, the view code with its
 * axis group and the move panel in step. A click on a view button first runs its own slot, which
 * turns the view through applyPreset(); the group's handler then restyles the buttons, works out
 * the axis group and emits sendChangeView(), so a receiver reads settled values. The panel's
 * buttons do not touch the view: they send running offsets, or an axis and an angle, by signal.
 * Column numbers are positions in kToolButtons, and the view codes, the group's range and the Move
 * button all depend on that order.
 */
#include "stl3D/Quick3DOperationBar.h"

#include "stl3D/Quick3DViewRules.h"
#include "window/Domain.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The look a button is made with. The later restyling replaces a button's whole style sheet, so
// the hover padding set here is gone once one of the looks below is applied.
const char *const kBaseLook = "QPushButton{border-radius:3px;text-align:center;}"
                              "QPushButton:hover{padding-top:8px;padding-bottom:8px;background:#cceefa;}"
                              "QPushButton:pressed{background:#bbe8f1;}";
const char *const kNormalLook = "QPushButton{border-radius:3px;background:white;}"
                                "QPushButton:hover{background:#cceefa;}"
                                "QPushButton:pressed{background:#bbe8f1;}";
// One colour in all three states, so the chosen button does not seem to change under the mouse or
// when pressed.
const char *const kSelectedLook = "QPushButton{border-radius:3px;background:#a1ffd8;}"
                                  "QPushButton:hover{background:#a1ffd8;}"
                                  "QPushButton:pressed{background:#a1ffd8;}";
// Selected by object name, unlike the looks above: it has no effect on a button not named
// View3DMoveBtn.
const char *const kMoveNormalLook = "#View3DMoveBtn{border-radius:3px;background:white;}"
                                    "#View3DMoveBtn:hover{background:#cceefa;}"
                                    "#View3DMoveBtn:pressed{background:#bbe8f1;}";
const char *const kPanelButtonLook = "QPushButton{border:none;border-radius:3px;background:#158cc5;color:#ffffff;}"
                                     "QPushButton:hover{background:#02b5ec;}"
                                     "QPushButton:pressed{background:#106c96;}";
const char *const kGroupLook =
    "QGroupBox{background:white;border:1px solid gray;border-radius:3px;margin-top:5px;margin-left:2px;"
    "margin-right:2px;padding:6px 10px 0 10px;font-size:16px;font-weight:bold;}"
    "QGroupBox::title{subcontrol-origin:margin;subcontrol-position:top left;left:10px;top:-2px;padding:0 8px;}";
// Both indicators come to 16 pixels across, 14 + 2 x 1 unchecked and 8 + 2 x 4 checked, so the
// letter beside a radio does not shift when it is chosen.
const char *const kRadioLook =
    "QRadioButton{spacing:10px;}"
    "QRadioButton::indicator:unchecked{width:14px;height:14px;border:1px solid rgb(240,240,240);border-radius:7px;}"
    "QRadioButton::indicator:checked{width:8px;height:8px;background:white;border:4px solid #158cc5;"
    "border-radius:8px;}";
const char *const kStepLook = "QLineEdit{border:1px solid gray;border-radius:3px;padding-left:10px;}";
const char *const kAngleLook =
    "QComboBox{border:1px solid gray;border-radius:3px;padding-left:10px;}"
    "QComboBox::drop-down{width:25px;background:white;border:none;}"
    "QComboBox::down-arrow{image:url(:/image/downArrow.png);width:18px;height:20px;}"
    "QComboBox QAbstractItemView{border:1px solid rgb(230,230,230);border-radius:3px;background:white;"
    "color:black;font-size:10pt;selection-background-color:#158cc5;selection-color:#ffffff;}";

// The bar's buttons by column. Save, Save As, the render modes and the grid
// have no function yet and stay hidden.
struct ToolButtonEntry
{
    // Becomes the object name, from which connectSlotsByName() finds the slot on_<name>_clicked; a
    // rename here needs the same rename of the slot.
    const char *name;
    // Null for a button that shows text instead.
    const char *icon;
    // Null for a button that shows an icon. Otherwise the untranslated source text, looked up by
    // barText() when the button is made.
    const char *text;
    // Set in every entry; makeToolButton() passes it on without a null check.
    const char *toolTip;
    // A hidden entry still takes its column, so the columns after it keep their numbers.
    bool shown;
};

// The position of an entry is its column: View3DBackBtn is 5, View3DBottomBtn is 10, View3DMoveBtn
// is 12. An entry put in or taken out before those moves the columns that the constants below
// name.
const ToolButtonEntry kToolButtons[] = {
    {"SaveBtn", ":/image/3DView/save.png", nullptr, QT_TRANSLATE_NOOP("Quick3DOperationBar", "保存当前项目"), false},
    {"SaveAsBtn", ":/image/3DView/saveAs.png", nullptr,
     QT_TRANSLATE_NOOP("Quick3DOperationBar", "将当前项目另存为新文件"), false},
    {"Render3DBtn", nullptr, QT_TRANSLATE_NOOP("Quick3DOperationBar", "正常"),
     QT_TRANSLATE_NOOP("Quick3DOperationBar", "切换到正常渲染模式"), false},
    {"FrameItemBtn", nullptr, QT_TRANSLATE_NOOP("Quick3DOperationBar", "外框"),
     QT_TRANSLATE_NOOP("Quick3DOperationBar", "仅显示模型外框"), false},
    {"PointCloudBtn", nullptr, QT_TRANSLATE_NOOP("Quick3DOperationBar", "点云"),
     QT_TRANSLATE_NOOP("Quick3DOperationBar", "切换到点云显示模式"), false},
    {"View3DBackBtn", ":/image/3DView/3DBackView.png", nullptr,
     QT_TRANSLATE_NOOP("Quick3DOperationBar", "切换到后视图"), true},
    {"View3DFontBtn", ":/image/3DView/3DFontView.png", nullptr,
     QT_TRANSLATE_NOOP("Quick3DOperationBar", "切换到前视图"), true},
    {"View3DLeftBtn", ":/image/3DView/3DLeftView.png", nullptr,
     QT_TRANSLATE_NOOP("Quick3DOperationBar", "切换到左视图"), true},
    {"View3DRightBtn", ":/image/3DView/3DRightView.png", nullptr,
     QT_TRANSLATE_NOOP("Quick3DOperationBar", "切换到右视图"), true},
    {"View3DTopBtn", ":/image/3DView/3DTopView.png", nullptr,
     QT_TRANSLATE_NOOP("Quick3DOperationBar", "切换到上视图"), true},
    {"View3DBottomBtn", ":/image/3DView/3DBottomView.png", nullptr,
     QT_TRANSLATE_NOOP("Quick3DOperationBar", "切换到底视图"), true},
    {"View3DGridBtn", ":/image/3DView/grid.png", nullptr, QT_TRANSLATE_NOOP("Quick3DOperationBar", "显示/隐藏网格"),
     false},
    {"View3DMoveBtn", ":/image/3DView/Move.png", nullptr, QT_TRANSLATE_NOOP("Quick3DOperationBar", "进入移动模式"),
     true},
};

// Columns of the view buttons; codes 1 to 6 are columns 5 to 10.
constexpr int kFirstViewColumn = 5;
// Also the last column given to the button group; onButtonGroupClicked() relies on Move being the
// last member.
constexpr int kMoveColumn = 12;
// The designed size of the bar: one row of buttons.
constexpr int kBarWidth = 422;
// The height of the closed bar, and the part of the open bar that belongs to the buttons when it
// is resized and masked.
constexpr int kRowHeight = 38;

// The context has to be the same text as in the QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation and gives back the source text.
QString barText(const char *source)
{
    return QCoreApplication::translate("Quick3DOperationBar", source);
}

// Makes one button as a child of the bar, which owns it; the caller puts it in the layout and in
// the list of columns.
QPushButton *makeToolButton(const ToolButtonEntry &entry, QWidget *bar)
{
    auto *button = new QPushButton(bar);
    button->setObjectName(QString::fromLatin1(entry.name));
    button->setMinimumSize(31, 31);
    button->setMaximumSize(28, 16777215);
    button->setIconSize(QSize(32, 28));
    if (entry.icon)
        button->setIcon(QIcon(QString::fromLatin1(entry.icon)));
    if (entry.text)
        button->setText(barText(entry.text));
    button->setToolTip(barText(entry.toolTip));
    button->setStyleSheet(QString::fromLatin1(kBaseLook));
    // An explicit hide: showing the bar later shows its other children but leaves this one hidden.
    button->setVisible(entry.shown);
    return button;
}

// One row of three axis radios, X checked.
QHBoxLayout *axisRow(QRadioButton *(&axes)[3], QWidget *parent)
{
    auto *row = new QHBoxLayout;
    const char *names[] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        // Radios exclude one another among siblings of one parent. The move and rotate rows have
        // different group boxes as parents, so an axis chosen in one leaves the other alone.
        axes[i] = new QRadioButton(QString::fromLatin1(names[i]), parent);
        axes[i]->setStyleSheet(QString::fromLatin1(kRadioLook));
        row->addWidget(axes[i]);
    }
    // With one radio checked from the start, exclusivity keeps exactly one checked, and the click
    // handlers find an axis.
    axes[0]->setChecked(true);
    return row;
}

// Label, field, spacer, button with the stretch 2 : 7 of the designed panel.
QHBoxLayout *actionRow(QLabel *label, QWidget *field, QPushButton *button)
{
    // Made without a parent; the group box's layout takes ownership when the row is added to it.
    auto *row = new QHBoxLayout;
    row->addWidget(label, 2);
    row->addWidget(field, 7);
    row->addItem(new QSpacerItem(20, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(button);
    return row;
}

} // namespace

// The order matters: the buttons are made first, then the panel, then the slots are connected by
// name, which finds children that exist by then, and last the group takes its buttons.
Quick3DOperationBar::Quick3DOperationBar(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Quick3DOperationBar"));
    resize(kBarWidth, kRowHeight);
    setWindowTitle(QStringLiteral("Form"));
    setStyleSheet(QStringLiteral("background: rgb(255, 255, 255);"));
    // A child over the view paints its own background, as a window had it
    // painted.
    setAttribute(Qt::WA_StyledBackground);

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);

    for (const ToolButtonEntry &entry : kToolButtons) {
        QPushButton *button = makeToolButton(entry, this);
        // The list's size before the append is the column of this button, which keeps the grid and
        // m_toolButtons on the same numbering.
        grid->addWidget(button, 0, m_toolButtons.size());
        m_toolButtons.append(button);
    }

    buildMovePanel();
    // Connected before the group takes the buttons, so a button's own slot
    // runs before the group's handler and a preset is applied when the
    // change of view is announced.
    QMetaObject::connectSlotsByName(this);

    // Not checkable: the group only delivers clicks and lists the buttons.
    buttonGroup = new QButtonGroup(this);
    // Starts past SaveBtn and SaveAsBtn, columns 0 and 1: a click on either would otherwise
    // restyle the view buttons and announce a change of view.
    for (int column = 2; column <= kMoveColumn; ++column)
        buttonGroup->addButton(m_toolButtons.at(column));
    connect(buttonGroup, &QButtonGroup::buttonClicked, this, &Quick3DOperationBar::onButtonGroupClicked);
    // Added to the flags in force rather than replacing them, so a bar that has a parent stays a
    // child widget and does not become a window.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

void Quick3DOperationBar::buildMovePanel()
{
    // A plain child, like the bar over its page: windows of their own were
    // stacked by the window manager as it liked, which put them under the
    // page. The bar reaches down to hold the panel while it is open.
    movePanel = new QWidget(this);
    movePanel->setAttribute(Qt::WA_StyledBackground);
    movePanel->resize(300, 200);
    auto *panelLayout = new QGridLayout(movePanel);

    m_moveGroup = new QGroupBox(barText(QT_TRANSLATE_NOOP("Quick3DOperationBar", "移动")), movePanel);
    m_moveGroup->setStyleSheet(QString::fromLatin1(kGroupLook));
    auto *moveRows = new QVBoxLayout(m_moveGroup);
    moveRows->addLayout(axisRow(m_moveAxes, m_moveGroup));
    // Kept as text and read when Move is pressed; what is no number is turned down there by
    // addStep().
    m_stepEdit = new QLineEdit(QStringLiteral("10"), m_moveGroup);
    m_stepEdit->setMinimumHeight(31);
    m_stepEdit->setStyleSheet(QString::fromLatin1(kStepLook));
    auto *moveBtn = new QPushButton(barText(QT_TRANSLATE_NOOP("Quick3DOperationBar", "移动")), m_moveGroup);
    // restartButtonStyle() knows this button and rotateBtn by their names and leaves their panel
    // look alone.
    moveBtn->setObjectName(QStringLiteral("moveBtn"));
    moveBtn->setMinimumSize(61, 31);
    moveBtn->setStyleSheet(QString::fromLatin1(kPanelButtonLook));
    moveRows->addLayout(actionRow(new QLabel(barText(QT_TRANSLATE_NOOP("Quick3DOperationBar", "步距")), m_moveGroup),
                                  m_stepEdit, moveBtn));

    m_rotateGroup = new QGroupBox(barText(QT_TRANSLATE_NOOP("Quick3DOperationBar", "旋转")), movePanel);
    m_rotateGroup->setStyleSheet(QString::fromLatin1(kGroupLook));
    auto *rotateRows = new QVBoxLayout(m_rotateGroup);
    rotateRows->addLayout(axisRow(m_rotateAxes, m_rotateGroup));
    m_angleBox = new QComboBox(m_rotateGroup);
    // The entries are read back with toInt(), so they have to stay plain whole numbers, without a
    // degree sign.
    m_angleBox->addItems({QStringLiteral("90"), QStringLiteral("-90")});
    m_angleBox->setMinimumHeight(31);
    m_angleBox->setStyleSheet(QString::fromLatin1(kAngleLook));
    auto *rotateBtn = new QPushButton(barText(QT_TRANSLATE_NOOP("Quick3DOperationBar", "旋转")), m_rotateGroup);
    rotateBtn->setObjectName(QStringLiteral("rotateBtn"));
    rotateBtn->setMinimumSize(61, 31);
    rotateBtn->setStyleSheet(QString::fromLatin1(kPanelButtonLook));
    rotateRows->addLayout(actionRow(new QLabel(barText(QT_TRANSLATE_NOOP("Quick3DOperationBar", "角度")), m_rotateGroup),
                                    m_angleBox, rotateBtn));

    panelLayout->addWidget(m_moveGroup, 0, 0);
    panelLayout->addWidget(m_rotateGroup, 1, 0);
    // isHidden() is the bar's test for a closed panel. It tells an explicit hide, so it is right
    // even while the bar itself is not on the screen.
    movePanel->hide();

    // Connected by hand, because the slots are not named after the buttons in the form
    // connectSlotsByName() looks for.
    connect(moveBtn, &QPushButton::clicked, this, &Quick3DOperationBar::onMoveClicked);
    connect(rotateBtn, &QPushButton::clicked, this, &Quick3DOperationBar::onRotateClicked);
}

// The view is borrowed, not owned, and may be null; applyPreset() checks for that.
void Quick3DOperationBar::setDomain(Domain *view)
{
    domain = view;
}

// Code 1 gives column 5 + 1 - 1 = 5 and code 6 gives column 10. A code outside 1 to 6 gives null,
// so a caller with an unchecked code has to test the result.
QPushButton *Quick3DOperationBar::viewButton(int code) const
{
    return Quick3DViewRules::isViewCode(code) ? m_toolButtons.at(kFirstViewColumn + code - 1) : nullptr;
}

// Turns the view and records the code; it neither restyles a button nor announces the change,
// which is left to the group's handler or to setViewDirection().
void Quick3DOperationBar::applyPreset(int code)
{
    // Without a view the buttons still keep the bar's state; there is nothing to turn.
    if (domain) {
        switch (code) {
        case 1: domain->setBack(); break;
        case 2: domain->setFront(); break;
        case 3: domain->setLeft(); break;
        case 4: domain->setRight(); break;
        case 5: domain->setTop(); break;
        case 6: domain->setBottom(); break;
        default: return;
        }
    }
    // Reached with a view set only for codes 1 to 6, since another code has returned above and
    // keeps the last direction.
    viewDirection = code;
}

void Quick3DOperationBar::on_View3DBackBtn_clicked() { applyPreset(1); }
void Quick3DOperationBar::on_View3DFontBtn_clicked() { applyPreset(2); }
void Quick3DOperationBar::on_View3DLeftBtn_clicked() { applyPreset(3); }
void Quick3DOperationBar::on_View3DRightBtn_clicked() { applyPreset(4); }
void Quick3DOperationBar::on_View3DTopBtn_clicked() { applyPreset(5); }
void Quick3DOperationBar::on_View3DBottomBtn_clicked() { applyPreset(6); }

// Toggles the panel. The group's handler runs after this slot for the same click and takes the
// selected look from the view buttons, but leaves Move as it was styled here.
void Quick3DOperationBar::on_View3DMoveBtn_clicked()
{
    if (movePanel->isHidden()) {
        m_toolButtons.at(kMoveColumn)->setStyleSheet(QString::fromLatin1(kSelectedLook));
        showMovePanel();
        // Remembers that the operator wants the panel open, apart from whether it is visible now;
        // setMovePanelVisible() and changeEvent() bring it back by this.
        movePanelShown = true;
    } else {
        closeMovePanel();
    }
}

void Quick3DOperationBar::showMovePanel()
{
    // Shown before it is placed: fitAroundMovePanel() asks isHidden(), and would otherwise size
    // the bar for a closed panel.
    movePanel->show();
    updateMovePanelPosition();
}

// The operator's close: it drops the wish for an open panel along with the look, whereas
// hideMovePanel() alone keeps both.
void Quick3DOperationBar::closeMovePanel()
{
    m_toolButtons.at(kMoveColumn)->setStyleSheet(QString::fromLatin1(kMoveNormalLook));
    hideMovePanel();
    movePanelShown = false;
}

void Quick3DOperationBar::hideMovePanel()
{
    movePanel->hide();
    fitAroundMovePanel();
}

void Quick3DOperationBar::fitAroundMovePanel()
{
    // Open, the bar reaches down over the panel and is cut to its row of
    // buttons and the panel, so the view shows and takes clicks around
    // them; closed, it is its row again.
    const QRect row(0, 0, width(), kRowHeight);
    const bool open = !movePanel->isHidden();
    // QRect::bottom() is the last row inside, hence the + 1. A panel 200 high placed at 40 ends at
    // 239, so the bar reaches 240 and the margin below is 240 - 38 = 202.
    const int reach = open ? std::max(kRowHeight, movePanel->geometry().bottom() + 1) : kRowHeight;
    // The margin goes first: the layout holds the bar at its row and margin.
    layout()->setContentsMargins(0, 0, 0, reach - kRowHeight);
    // Applies the margin at once instead of at the next layout event, so the resize below is
    // judged by the new limits.
    layout()->activate();
    if (height() != reach)
        resize(width(), reach);
    if (open)
        setMask(QRegion(row) + QRegion(movePanel->geometry()));
    else
        clearMask();
}

// Restyles the group after a click. For Move it returns early, so opening or closing the panel is
// not announced as a change of view.
void Quick3DOperationBar::onButtonGroupClicked(QAbstractButton *button)
{
    const QList<QAbstractButton *> members = buttonGroup->buttons();
    for (QAbstractButton *member : members) {
        if (member == button) {
            // Move is last in the group: the view buttons lost their look already.
            if (member == m_toolButtons.at(kMoveColumn))
                return;
            // Choosing a view ends the move mode, and closeMovePanel() also gives Move its normal
            // look back.
            if (!movePanel->isHidden())
                closeMovePanel();
            member->setStyleSheet(QString::fromLatin1(kSelectedLook));
        } else {
            member->setStyleSheet(QString::fromLatin1(kNormalLook));
        }
    }
    // A button that is no view button matches no code, and the axis group stays as it was.
    for (int code = 1; code <= 6; ++code) {
        if (button == viewButton(code))
            currentDirection = Quick3DViewRules::axisGroup(code);
    }
    qDebug() << "按钮组点击处理，当前方向：" << currentDirection;
    emit sendChangeView();
}

void Quick3DOperationBar::onMoveClicked()
{
    // Z is the remaining case and is not tested for. The pointer lets one addition serve the three
    // running totals.
    int *offset = m_moveAxes[0]->isChecked() ? &offsetX : m_moveAxes[1]->isChecked() ? &offsetY : &offsetZ;
    // Adds to the total so far: with X checked and a step of 10, two presses send 10 and then 20.
    // Text that is no number leaves the total alone and sends nothing.
    const std::optional<int> next = Quick3DViewRules::addStep(*offset, m_stepEdit->text());
    if (!next)
        return;
    *offset = *next;
    emit sendmoveView(offsetX, offsetY, offsetZ);
}

// Sends the chosen angle as it is, not a running sum as for moves: two presses of 90 send 90
// twice.
void Quick3DOperationBar::onRotateClicked()
{
    const int angle = m_angleBox->currentText().toInt();
    for (int axis = 0; axis < 3; ++axis) {
        if (m_rotateAxes[axis]->isChecked()) {
            // Axis directions count from 1 in the signal: X is 1, Y is 2, Z is 3.
            emit sendrotateView(axis + 1, angle);
            return;
        }
    }
}

// Sets the state of the top view, code 5, whose axis group is (5 + 1) / 2 = 3. Fields only: the
// panel, the looks and the view itself are left to the caller.
void Quick3DOperationBar::resetViewState()
{
    currentDirection = 3;
    viewDirection = 5;
    movePanelShown = false;
}

// Forgets the running totals without sending them; the model does not move by this.
void Quick3DOperationBar::resetModelOffset()
{
    offsetX = offsetY = offsetZ = 0;
}

// Chooses a view from code, as a click does, though without touching the panel. A code that names
// no view clears the looks and keeps the last direction, and the signal still goes out.
void Quick3DOperationBar::setViewDirection(int code)
{
    for (QAbstractButton *member : buttonGroup->buttons())
        member->setStyleSheet(QString::fromLatin1(kNormalLook));
    if (Quick3DViewRules::isViewCode(code)) {
        applyPreset(code);
        viewButton(code)->setStyleSheet(QString::fromLatin1(kSelectedLook));
        currentDirection = Quick3DViewRules::axisGroup(code);
    }
    emit sendChangeView();
}

// Shows the top view as chosen without turning the view or sending a signal; the view code is left
// as it is.
void Quick3DOperationBar::resetViewButtons()
{
    for (QAbstractButton *member : buttonGroup->buttons())
        member->setStyleSheet(QString::fromLatin1(kNormalLook));
    viewButton(5)->setStyleSheet(QString::fromLatin1(kSelectedLook));
    currentDirection = 3;
}

void Quick3DOperationBar::restartButtonStyle()
{
    // The search goes through the panel too, which is why its two buttons have to be skipped by
    // name.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        if (button->objectName() == QLatin1String("rotateBtn") || button->objectName() == QLatin1String("moveBtn")) {
            qDebug() << "按钮组点击处理:跳过";
            continue;
        }
        button->setStyleSheet(QString::fromLatin1(kNormalLook));
    }
    setStyleSheet(QStringLiteral("background: #ffffff;"));
}

// For the page being hidden and shown: false hides the panel but keeps the operator's wish, and
// true opens it again only if it was open before.
void Quick3DOperationBar::setMovePanelVisible(bool visible)
{
    if (visible && movePanelShown)
        showMovePanel();
    else
        hideMovePanel();
}

// For a bar 422 wide the panel lands at x = 0 + 211 - 211 = 0 and y = 40, just below the 38 pixels
// of buttons.
void Quick3DOperationBar::updateMovePanelPosition()
{
    // The anchor in the bar's own coordinates: the panel moves with the bar.
    movePanel->move(Quick3DViewRules::movePanelAnchor(QPoint(0, 0), width()));
    fitAroundMovePanel();
}

void Quick3DOperationBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Setting the style sheet in the constructor already sends change events, when the panel does
    // not exist yet; movePanelShown is still false then and keeps this from using a null panel.
    if (movePanelShown)
        showMovePanel();
}
