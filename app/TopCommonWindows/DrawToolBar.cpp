/*
 * Builds the vertical bar of drawing tools and turns its clicks, menu picks and chosen files into
 * objects on the canvas. Adding goes through the Quarvel facade, whose itemAdded signal comes back
 * to onAddDrawSingleItem(), where a new item gets its default settings. File imports compare the
 * item count before and after to tell whether anything arrived, then report what was refused or
 * left out. On the layout side, hiddenButtons and m_layoutWidgets decide what is shown: a tool
 * that is not hidden but does not fit the height moves into an overflow menu, rebuilt on resizing,
 * scaling and visibility changes.
 */
#include "TopCommonWindows/DrawToolBar.h"

#include "TopCommonWindows/ImportProgress.h"

#include "Device/ConfigSettings.h"
#include "Device/DeviceState.h"
#include "DropRules.h"
#include "GeneralWidget/Prompt.h"
#include "GenerationFeedback.h"
#include "ObjectRegistry.h"
#include "PrivateProertyBar/FontListRules.h"
#include "ScreenScaleManager.h"
#include "SystemSwitches.h"
#include "TopCommonWindows/AiConversion.h"
#include "TopCommonWindows/GcodeImport.h"
#include "TopCommonWindows/ImportProgress.h"
#include "TopCommonWindows/NewItemDefaults.h"
#include "TopCommonWindows/PathTextParsers.h"
#include "canvas/items/ItemRecords.h"
#include "facade/Quarvel.h"
#include "stl3D/PageWindow.h"
#include "text/TextParam.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsItem>
#include <QMenu>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <utility>

namespace {
// Only the first bar shown in the process settles its width once more.
bool drawBarFirstShowPending = true;

// Item ids as getItemPropety() reports them. onAddDrawSingleItem() picks its branch by these
// numbers, so they have to agree with the facade's.
constexpr int shapeText = 9;
constexpr int shapeCode2D = 10;
constexpr int shapeBarcode = 11;
constexpr int shapeImage = 12;
constexpr int shapeDelay = 15;
constexpr int shapeGroup = 18;

// The selectors work by object name, so drawToolBar, btnContainer and line must stay the same as
// the names set in InitLayout().
const char *const barStyle = R"(
#drawToolBar, #btnContainer { background: #ffffff; border-right: 1px solid rgb(240,240,240); }
#btnContainer QToolButton {
    color: black; margin: 5px 2px; border-radius: 2px; padding: 8px 4px;
    background: #ffffff; border: none; }
#btnContainer QToolButton:hover { background: #cceefa; }
#btnContainer QToolButton:pressed { background: #bbe8f1; }
#line { background: rgb(240,240,240); border: none; }
)";

// The menu indicator is switched off because the overflow button already carries its own icon.
const char *const overflowStyle = R"(
QToolButton { background: #ffffff; border: none; padding: 2px; margin: 0px; }
QToolButton::menu-indicator { image: none; }
QToolButton:hover { background: #cceefa; }
QToolButton:pressed { background: #bbe8f1; }
)";

const char *const menuStyle = R"(
QMenu { color: black; background: #ffffff; border: 1px solid #e0e0e0; }
QMenu::item { background: transparent; min-height: 36px; padding: 0px; }
QMenu::item:selected { background: #158cc5; color: white; }
)";

QIcon iconAt(const QString &path)
{
    // QIcon does not complain about a missing file, so the check puts the path in the log. The
    // button or action then simply has no picture.
    if (!QFile::exists(path)) {
        qWarning() << "Icon file not found:" << path;
        return QIcon();
    }
    return QIcon(path);
}
} // namespace

DrawToolBar::DrawToolBar(QWidget *parent)
    : QWidget(parent)
    , m_quarvel(ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel")))
    , m_toolsFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/tools"))
{
    // The order matters: InitLayout() creates the buttons that the two menu functions attach to,
    // and InitButtonStyle() walks the finished list.
    InitLayout();
    InitDrawMenu();
    InitReliefMenu();
    InitButtonStyle();
    // These four start out hidden. The entry in hiddenButtons is what lasts, because
    // updateOverflowMenu() shows every fitting widget that is not in that set. The two feature
    // checks further down can bring the 3D and colour buttons back.
    for (QToolButton *hidden : {m_threeDButton, m_colourButton, m_delayButton, m_libraryButton}) {
        hiddenButtons.insert(hidden);
        hidden->hide();
    }

    connect(m_selectButton, &QToolButton::clicked, this, &DrawToolBar::selectionMode);
    connect(m_dragButton, &QToolButton::clicked, this, &DrawToolBar::dragdropMode);
    // Looked up by its label, so the text here must be the same as the one given to addButton();
    // button() returns null for a label it does not find.
    connect(button(tr("文本")), &QToolButton::clicked, this, &DrawToolBar::printText);
    connect(button(tr("图片")), &QToolButton::clicked, this, &DrawToolBar::printBitmap);
    connect(button(tr("条形码")), &QToolButton::clicked, this, &DrawToolBar::printBarCode);
    connect(button(tr("二维码")), &QToolButton::clicked, this, &DrawToolBar::printTdCode);
    connect(m_libraryButton, &QToolButton::clicked, this, &DrawToolBar::showResLibrary);
    connect(m_delayButton, &QToolButton::clicked, this, &DrawToolBar::printDelay);
    connect(m_threeDButton, &QToolButton::clicked, this, &DrawToolBar::openThreeDWidget);
    connect(m_colourButton, &QToolButton::clicked, this, &DrawToolBar::openColourImgWidget);
    // A click on another tool also closes the library, in addition to the tool's own slot.
    for (QToolButton *b : std::as_const(m_buttons)) {
        if (b != m_libraryButton)
            connect(b, &QToolButton::clicked, this, &DrawToolBar::hideResLibrary);
    }
    if (m_quarvel)
        connect(m_quarvel.data(), &Quarvel::itemAdded, this, &DrawToolBar::onAddDrawSingleItem);

    // Registered last, when the buttons, the line and the overflow menu that applyScale() works on
    // all exist.
    ScreenScaleManager::instance()->registerWidget(this);
}

DrawToolBar::~DrawToolBar()
{
    // Taken off the manager's list before the widget is gone, so that it is not left with a
    // dangling pointer.
    ScreenScaleManager::instance()->unregisterWidget(this);
}

QToolButton *DrawToolBar::addButton(const QString &text)
{
    auto *b = new QToolButton(this);
    b->setText(text);
    // The order of the addButton() calls is the index order used elsewhere: 0 and 1 are the two
    // mode buttons, and InitButtonStyle() pairs icons with buttons by position.
    m_buttons.append(b);
    return b;
}

QToolButton *DrawToolBar::button(const QString &text) const
{
    for (QToolButton *b : m_buttons) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

void DrawToolBar::InitLayout()
{
    setObjectName(QStringLiteral("drawToolBar"));
    setAttribute(Qt::WA_StyledBackground, true);

    m_selectButton = addButton(tr("选择"));
    m_dragButton = addButton(tr("抓取"));
    addButton(tr("文本"));
    m_drawButton = addButton(tr("绘画"));
    addButton(tr("图片"));
    m_reliefButton = addButton(tr("浮雕"));
    addButton(tr("条形码"));
    addButton(tr("二维码"));
    m_libraryButton = addButton(tr("素材"));
    m_libraryButton->setObjectName(QStringLiteral("ResLibraryBtn"));
    m_delayButton = addButton(tr("延时器"));
    m_threeDButton = addButton(tr("3DMark"));
    m_colourButton = addButton(tr("打彩"));

    m_line = new QFrame(this);
    m_line->setObjectName(QStringLiteral("line"));
    m_line->setFrameShape(QFrame::HLine);
    m_line->setFrameShadow(QFrame::Raised);
    m_line->setFixedHeight(1);

    m_container = new QWidget(this);
    m_container->setObjectName(QStringLiteral("btnContainer"));
    m_container->setAttribute(Qt::WA_StyledBackground, true);
    m_container->setStyleSheet(QStringLiteral("#btnContainer { background: #ffffff; }"));
    // The buttons must not hold the bar's height up: what does not fit moves
    // into the overflow menu instead.
    m_container->setMinimumHeight(1);
    m_containerLayout = new QVBoxLayout(m_container);
    m_containerLayout->setSpacing(0);
    m_containerLayout->setContentsMargins(0, 0, 0, 0);
    // The line sits between the mode buttons and the tools. As a member of this list it is counted
    // in the height like a button, and becomes a separator when it overflows. The tools start at
    // index 2 because the first two buttons are already placed.
    m_layoutWidgets = {m_selectButton, m_dragButton, m_line};
    for (int i = 2; i < m_buttons.size(); ++i)
        m_layoutWidgets.append(m_buttons.at(i));
    for (QWidget *w : std::as_const(m_layoutWidgets))
        m_containerLayout->addWidget(w);
    m_containerLayout->addStretch(1);

    m_overflowButton = new QToolButton(this);
    m_overflowButton->setFixedHeight(18);
    m_overflowButton->setIcon(iconAt(QStringLiteral(":/image/shape/xiala.png")));
    m_overflowMenu = new QMenu(m_overflowButton);
    m_overflowButton->setMenu(m_overflowMenu);
    m_overflowButton->setPopupMode(QToolButton::InstantPopup);
    m_overflowButton->setStyleSheet(QString::fromUtf8(overflowStyle));
    m_overflowButton->hide();

    auto *barLayout = new QVBoxLayout(this);
    barLayout->setSpacing(0);
    barLayout->setContentsMargins(0, 0, 0, 0);
    // With stretch 1 against 0 the container gets all the height that the overflow button does not
    // take, and the whole bar while that button is hidden.
    barLayout->addWidget(m_container, 1);
    barLayout->addWidget(m_overflowButton, 0);
    setStyleSheet(QString::fromUtf8(barStyle));
}

QMenu *DrawToolBar::buildMenu(QToolButton *owner)
{
    auto *menu = new QMenu(this);
    // QWidget::setStyle() does not take ownership, so the style is made a child of the menu and is
    // deleted with it.
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    if (fusion) {
        fusion->setParent(menu);
        menu->setStyle(fusion);
    }
    menu->setWindowFlag(Qt::NoDropShadowWindowHint, true);
    menu->setStyleSheet(QString::fromUtf8(menuStyle));
    owner->setMenu(menu);
    owner->setPopupMode(QToolButton::InstantPopup);
    // eventFilter() opens the menu itself and swallows the mouse events, so the button's pressed
    // look is driven from the menu's show and hide signals. The menuOpen flag is shared by both
    // menu buttons.
    owner->installEventFilter(this);
    connect(menu, &QMenu::aboutToShow, this, [this, owner] {
        owner->setDown(true);
        menuOpen = true;
    });
    connect(menu, &QMenu::aboutToHide, this, [this, owner] {
        owner->setDown(false);
        menuOpen = false;
    });
    return menu;
}

void DrawToolBar::InitDrawMenu()
{
    m_drawMenu = buildMenu(m_drawButton);
    // One row for each shape: label, icon file and the slot to call. A new shape needs a row here
    // and a slot without parameters.
    const struct
    {
        QString text;
        const char *icon;
        void (DrawToolBar::*slot)();
    } entries[] = {
        {tr("线"), "right_ico1.png", &DrawToolBar::printLine},
        {tr("折线"), "right_ico3.png", &DrawToolBar::printfoldLine},
        {tr("贝塞尔曲线"), "right_ico4.png", &DrawToolBar::printbezierCurve},
        {tr("圆角矩形"), "right_ico6.png", &DrawToolBar::printroundRectang},
        {tr("矩形"), "right_ico5.png", &DrawToolBar::printrectangleAct},
        {tr("圆"), "right_ico7.png", &DrawToolBar::printCircle},
        {tr("五边形"), "right_ico2.png", &DrawToolBar::printPentagon},
        {tr("六边形"), "right_ico2.png", &DrawToolBar::printHexagon},
    };
    for (const auto &entry : entries) {
        QAction *action = m_drawMenu->addAction(
            iconAt(QStringLiteral(":/image/shape/") + QString::fromLatin1(entry.icon)), entry.text);
        action->setIconVisibleInMenu(true);
        connect(action, &QAction::triggered, this, entry.slot);
    }
}

void DrawToolBar::InitReliefMenu()
{
    m_reliefMenu = buildMenu(m_reliefButton);
    const QIcon icon = iconAt(QStringLiteral(":/image/DrawToolBar/refile.png"));
    QAction *gray = m_reliefMenu->addAction(icon, tr("灰度图"));
    QAction *relief3D = m_reliefMenu->addAction(icon, tr("3D图"));
    for (QAction *action : {gray, relief3D})
        action->setIconVisibleInMenu(true);
    connect(gray, &QAction::triggered, this, &DrawToolBar::printImgRefile);
    connect(relief3D, &QAction::triggered, this, &DrawToolBar::print3DRefile);
}

void DrawToolBar::InitButtonStyle()
{
    // Matched to m_buttons by index, so this list needs an entry for each button, in the order of
    // creation. A button added in InitLayout() without one would make at() read past the end.
    const QStringList icons = {
        QStringLiteral(":/image/DrawToolBar/left_ico8.png"), QStringLiteral(":/image/DrawToolBar/left_ico9.png"),
        QStringLiteral(":/image/DrawToolBar/left_ico1.png"), QStringLiteral(":/image/DrawToolBar/left_ico2.png"),
        QStringLiteral(":/image/DrawToolBar/left_ico3.png"), QStringLiteral(":/image/DrawToolBar/left_ico4.png"),
        QStringLiteral(":/image/DrawToolBar/left_ico5.png"), QStringLiteral(":/image/DrawToolBar/left_ico6.png"),
        QStringLiteral(":/image/DrawToolBar/ResLibary.png"), QStringLiteral(":/image/DrawToolBar/left_ico7.png"),
        QStringLiteral(":/image/DrawToolBar/icon_3D.png"),   QStringLiteral(":/image/Menu/MarkColours.png")};
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setIcon(iconAt(icons.at(i)));
    // findChildren() searches the whole tree below the bar, so the overflow button is styled as
    // well and not only the entries of m_buttons.
    for (QToolButton *b : findChildren<QToolButton *>()) {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
}

void DrawToolBar::applyScale(double scale)
{
    m_scale = scale;
    for (QToolButton *b : findChildren<QToolButton *>()) {
        QFont font = b->font();
        font.setPointSizeF(9 * scale);
        b->setFont(font);
        const bool library = b->objectName() == QLatin1String("ResLibraryBtn");
        // At scale 1.5 an icon is 42 by 27 pixels, and the library's is 42 by 39 because its base
        // height is 26 instead of 18.
        b->setIconSize(QSize(int(28 * scale), int((library ? 26 : 18) * scale)));
    }
    // The width comes after the fonts and icons, because widestButton() reads size hints that
    // depend on them. The line keeps at least one pixel, since int(0.8) would be 0 and make it
    // vanish.
    setFixedWidth(fittedWidth(scale));
    m_line->setFixedHeight(std::max(int(scale), 1));
    updateOverflowMenu();
}

int DrawToolBar::widestButton() const
{
    // Hidden buttons are left out, so a long label on a feature the device lacks does not widen
    // the bar. The result is 0 when every button is hidden, and fittedWidth() then uses its lower
    // limit.
    int widest = 0;
    for (QToolButton *b : m_buttons) {
        if (!hiddenButtons.contains(b))
            widest = std::max(widest, b->sizeHint().width());
    }
    return widest;
}

int DrawToolBar::fittedWidth(double scale) const
{
    // At scale 1 the bar is between 80 and 160 pixels wide. At scale 0.5 the product is 40, the
    // floor of 55 takes over, and the range is 55 to 110.
    const int least = std::max(int(80 * scale), 55);
    return std::clamp(widestButton(), least, 2 * least);
}

int DrawToolBar::fittingCount(const QList<int> &heights, int h, int m)
{
    // Returns how many widgets, counted from the top, fit into height h when the overflow button
    // needs m; 15 pixels of overrun are tolerated. With heights 50, 50, 50, h 120 and m 18, the
    // sum 150 exceeds 117. The running totals then give 53, 103 and 153 against 120, so the result
    // is 2. A height of 0 or less counts as 30.
    int sum = 0;
    for (int height : heights)
        sum += height > 0 ? height : 30;
    if (sum <= h - m + 15)
        return int(heights.size());
    int total = 0;
    for (int i = 0; i < heights.size(); ++i) {
        total += heights.at(i) > 0 ? heights.at(i) : 30;
        if (total + m - 15 > h)
            return i;
    }
    return int(heights.size());
}

void DrawToolBar::updateOverflowMenu()
{
    // Before the bar has a height nothing would fit and every tool would land in the menu.
    if (!m_overflowButton || height() < 1)
        return;
    QList<QWidget *> taking;
    QList<int> heights;
    for (QWidget *w : std::as_const(m_layoutWidgets)) {
        if (!hiddenButtons.contains(w)) {
            taking.append(w);
            heights.append(w->sizeHint().height());
        }
    }
    // Hidden widgets were kept out of both lists, so k is an index into taking and not into
    // m_layoutWidgets.
    const int k = fittingCount(heights, height(), m_overflowButton->sizeHint().height());
    // Hidden again on each pass, so that a widget newly put into hiddenButtons disappears without
    // its own call to hide().
    for (QWidget *w : std::as_const(hiddenButtons))
        w->hide();
    for (int i = 0; i < taking.size(); ++i)
        taking.at(i)->setVisible(i < k);
    // clear() also deletes the actions this menu owns, and their connections with them, so
    // rebuilding on each resize does not pile up entries.
    m_overflowMenu->clear();
    if (k >= taking.size()) {
        m_overflowButton->hide();
        return;
    }
    for (int i = k; i < taking.size(); ++i) {
        auto *b = qobject_cast<QToolButton *>(taking.at(i));
        // The line is the one entry that is not a tool button.
        if (!b) {
            m_overflowMenu->addSeparator();
            continue;
        }
        QAction *action = m_overflowMenu->addAction(b->icon(), b->text());
        action->setIconVisibleInMenu(true);
        // The queued connection runs the lambda from the event loop, after the click in the
        // overflow menu has been dealt with, so a second menu does not open in the middle of it.
        // With b as the context object the call is dropped if the button is gone.
        connect(
            action, &QAction::triggered, b,
            [b] {
                // A menu button's click alone would do nothing: open its menu.
                if (b->menu())
                    b->menu()->popup(QCursor::pos());
                else
                    b->click();
            },
            Qt::QueuedConnection);
    }
    m_overflowButton->show();
}

void DrawToolBar::setButtonVisible(QWidget *widget, bool visible)
{
    if (visible)
        hiddenButtons.remove(widget);
    else
        hiddenButtons.insert(widget);
    // The widest visible button may have changed, so the width is worked out again. The overflow
    // is refreshed explicitly because an unchanged width brings no resize event.
    setFixedWidth(fittedWidth(m_scale));
    updateOverflowMenu();
}

bool DrawToolBar::eventFilter(QObject *watched, QEvent *event)
{
    auto *b = qobject_cast<QToolButton *>(watched);
    // Only the two menu buttons are handled. A left press opens the menu at the button's right
    // edge, 5 pixels below its top, and returning true keeps the button from opening it a second
    // time in its own place.
    if (b && (b == m_drawButton || b == m_reliefButton)) {
        if (event->type() == QEvent::MouseButtonPress) {
            if (!b->isEnabled())
                return false;
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
                b->menu()->popup(b->mapToGlobal(QPoint(b->width(), 5)));
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonRelease && menuOpen) {
            // The release that follows the opening press is swallowed, otherwise the button would
            // spring up while its menu is still open.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DrawToolBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A change of height is what moves tools into and out of the overflow menu.
    updateOverflowMenu();
}

void DrawToolBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!drawBarFirstShowPending)
        return;
    drawBarFirstShowPending = false;
    // The narrowing never cuts a label.
    QTimer::singleShot(0, this, [this] {
        // Delayed by a zero timer so that the events of the first showing run first. With a width
        // of 100, a scale of 0.8 and a widest button of 95, the candidates are 80, 50 and 95, so
        // the bar becomes 95 wide.
        setFixedWidth(std::max({int(width() * m_scale), 50, std::min(widestButton(), width())}));
    });
}

// --- Modes and feature buttons --------------------------------------------------

void DrawToolBar::selectionMode()
{
    m_quarvel->setViewDragMode(Quarvel::RubberBandDrag);
    // Undoes what dragdropMode() disabled. The loop starts at 2 so that the mode buttons stay
    // usable, and the library button is left as it is in both modes.
    for (int i = 2; i < m_buttons.size(); ++i) {
        if (m_buttons.at(i) != m_libraryButton)
            m_buttons.at(i)->setEnabled(true);
    }
}

void DrawToolBar::dragdropMode()
{
    m_quarvel->setViewDragMode(Quarvel::ScrollHandDrag);
    // While the view is being dragged no new object can be started from the buttons. The selection
    // button stays enabled, as it is the way back.
    for (int i = 2; i < m_buttons.size(); ++i) {
        if (m_buttons.at(i) != m_libraryButton)
            m_buttons.at(i)->setEnabled(false);
    }
}

namespace {
// "$FUN0" as the dump gives it, padding and line end included; missing is 0.
int featureBits()
{
    return CommonApi::GlobaDevParam.value(QStringLiteral("$FUN0")).toString().trimmed().toInt();
}
} // namespace

void DrawToolBar::DetermineIsHave3DMark()
{
    const int features = featureBits();
    // Each feature is one bit of the number: 6 shows both this button and the colour button, 4
    // shows the colour button alone, and 0, which also stands for text that is not a number, hides
    // both.
    setButtonVisible(m_threeDButton, features & 2);
}

void DrawToolBar::DetermineIsHaveColours()
{
    const int features = featureBits();
    setButtonVisible(m_colourButton, features & 4);
}

void DrawToolBar::openThreeDWidget()
{
    emit open3DMarkWidget();
}

// --- Adding shapes ----------------------------------------------------------------

void DrawToolBar::printText()
{
    m_quarvel->addTextToScene(QStringLiteral("HELLO"));
}

bool DrawToolBar::codeFontsListed()
{
    // Asked before each barcode or 2D code is added; false means that the operator has already
    // been told and the caller just returns.
    const QStringList empty = m_quarvel->emptyCodeFontLists();
    if (empty.isEmpty())
        return true;
    // The facade would refuse in its log only: the operator is told which
    // folders hold no font, as the lists are read when the program starts.
    QStringList folders;
    for (const QString &name : empty)
        folders << QDir::toNativeSeparators(FontListRules::fontsRoot() + QLatin1Char('/') + name);
    Prompt::message(this, QMessageBox::Warning, tr("提示"),
                    tr("无法添加条形码或二维码：以下字体文件夹中没有字体文件。\n%1\n请放入字体文件后重新启动软件。")
                        .arg(folders.join(QLatin1Char('\n'))),
                    QMessageBox::Ok);
    return false;
}

void DrawToolBar::printBarCode()
{
    if (!codeFontsListed())
        return;
    m_quarvel->addBCToScene(QStringLiteral("123456"));
}

void DrawToolBar::printTdCode()
{
    qDebug() << "打印二维码";
    if (!codeFontsListed())
        return;
    m_quarvel->addQRToScene(QStringLiteral("HELLO"));
}

void DrawToolBar::printDelay()
{
    m_quarvel->addDelayToScene(2000);
}

void DrawToolBar::printLine()
{
    m_quarvel->addLineToScene();
}

void DrawToolBar::printfoldLine()
{
    m_quarvel->addPLineToScene(true);
}

void DrawToolBar::printbezierCurve()
{
    m_quarvel->addBezierToScene(true);
}

void DrawToolBar::printroundRectang()
{
    m_quarvel->addRectRoundToScene();
}

void DrawToolBar::printrectangleAct()
{
    // The rectangle is a polygon here; the pentagon and the hexagon use the same call with 5 and
    // 6.
    m_quarvel->addPolygonToScene(false, 4);
}

void DrawToolBar::printCircle()
{
    m_quarvel->addEllipseToScene();
}

void DrawToolBar::printPentagon()
{
    m_quarvel->addPolygonToScene(false, 5);
}

void DrawToolBar::printHexagon()
{
    m_quarvel->addPolygonToScene(false, 6);
}

void DrawToolBar::print3DRefile()
{
    // The relief page is optional: without it the action does nothing.
    auto *relief = qobject_cast<QWidget *>(ObjectRegistry::findObject(QStringLiteral("Relief3D")));
    if (!relief) {
        qWarning() << "Relief3D 未注册，跳过 3D 浮雕";
        return;
    }
    // Called by name through the meta-object, so this code needs no more than the page's QWidget
    // side. It comes before the page is opened, so that the page shows up with its source already
    // updated.
    QMetaObject::invokeMethod(relief, "updateSource");
    // Shows the page, or raises it if it is open already.
    PageWindow::open(relief);
}

// --- Files ----------------------------------------------------------------------

QString DrawToolBar::startFolder() const
{
    QString folder;
    if (auto *settings = ObjectRegistry::find<ConfigSettings>(QStringLiteral("ConfigSettings")))
        folder = settings->value(QStringLiteral("System"), QStringLiteral("ImgDirectory")).toString();
    // The remembered folder may have been deleted or sat on a drive that is now gone, so its
    // existence is checked each time and not only whether it is set.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return folder;
}

void DrawToolBar::rememberFolder(const QString &file)
{
    auto *settings = ObjectRegistry::find<ConfigSettings>(QStringLiteral("ConfigSettings"));
    if (!settings)
        return;
    // Must use the same section and key as startFolder(), which reads the value back for the next
    // file dialog.
    settings->setValue(QStringLiteral("System"), QStringLiteral("ImgDirectory"), QFileInfo(file).absolutePath());
    settings->sync();
}

void DrawToolBar::printImgRefile()
{
    // The flag is read in onAddDrawSingleItem(), so an image that arrives while printBitmap() is
    // at work gets the relief settings. printBitmap() then clears it, even when the dialog was
    // cancelled, so a later ordinary picture is not affected.
    m_grayReliefPending = true;
    printBitmap();
}

void DrawToolBar::printBitmap()
{
    if (!m_quarvel) {
        qWarning() << "Quarvel 服务未初始化，无法添加图片";
        return;
    }
    const QString file = Prompt::openFileName(
        this, tr("打开图片"), startFolder(),
        QStringLiteral("*.jpg *.jpeg *.png *.bmp *.gif *.webp *.dxf *.cad *.dwg *.svg *.plt *.ai *.nc"));
    if (!file.isEmpty())
        addFileToScene(file);
    m_grayReliefPending = false;
}

void DrawToolBar::openColourImgWidget()
{
    const QString file = Prompt::openFileName(this, tr("打开图片"), startFolder(), tr("*.jpg *.png *.bmp"));
    if (file.isEmpty())
        return;
    // The count before and after shows whether the facade added anything; only when it did not
    // grow is the refusal text fetched and shown.
    const int before = itemCount();
    m_quarvel->addCImgToScene(file);
    rememberFolder(file);
    if (itemCount() <= before)
        refuseFile(file, m_quarvel->importRefusal());
}

void DrawToolBar::refuseFile(const QString &path, QString reason)
{
    qWarning() << "文件未添加任何对象:" << path << reason;
    if (reason.isEmpty())
        reason = tr("文件中没有可添加的对象");
    const QString name = QFileInfo(path).fileName();
    // Both values go into one arg() call, so a %2 inside a file name is not mistaken for the
    // second place marker.
    Prompt::message(this, QMessageBox::Warning, tr("提示"),
                    tr("未能添加文件 %1：%2").arg(name.isEmpty() ? path : name, reason), QMessageBox::Ok);
}

void DrawToolBar::printpBitmap(QString path)
{
    if (!path.isEmpty())
        m_quarvel->addImgToScene(path);
}

void DrawToolBar::newAddAiToSvg(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    file.close();
    m_quarvel->addShapeToScene(path);
}

int DrawToolBar::itemCount() const
{
    int count = 0;
    // Adds up the items of all layers, since a new item may land on any of them.
    for (const auto &layer : m_quarvel->allGraphicsItems())
        count += int(layer.size());
    return count;
}

bool DrawToolBar::addFileToScene(const QString &path, bool remember)
{
    if (!m_quarvel || path.isEmpty())
        return false;
    // Lower case first, so PLAN.DXF takes the same route as plan.dxf.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (!DropRules::isSupportedFileSuffix(suffix)) {
        qWarning() << "不支持的文件类型:" << path;
        refuseUnsupportedFiles({path});
        return false;
    }
    // Opened once just to see whether it can be read, so that a locked or missing file gets its
    // own message instead of an importer's. It is closed before the importers open the file
    // themselves.
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly)) {
        qWarning() << "无法读取文件:" << path << probe.errorString();
        refuseFile(path, tr("无法读取该文件"));
        return false;
    }
    probe.close();

    const bool drawing =
        suffix == QLatin1String("dxf") || suffix == QLatin1String("cad") || suffix == QLatin1String("dwg");
    const bool outlines =
        suffix == QLatin1String("svg") || suffix == QLatin1String("plt") || suffix == QLatin1String("ai");
    // Taken before any route places something; the difference at the end decides between the
    // refusal message and the one about left-out content.
    const int before = itemCount();
    QString refusal;
    if (drawing) {
        // A large drawing takes seconds to read: off the user-interface
        // thread, with its progress and a Cancel. Cancelled, nothing is
        // placed and nothing needs saying.
        std::optional<DxfDrawing> read;
        const bool finished =
            ImportProgress::run(window(), QFileInfo(path).fileName(), [&read, path](GenerationFeedback &feedback) {
                read = Quarvel::readDxfDrawing(path, &feedback);
            });
        // The optional stays empty until the reader has stored its result, so it is tested before
        // it is dereferenced. This return comes before rememberFolder(), so a cancelled import
        // does not change the start folder either.
        if (!finished || !read || read->cancelled)
            return false;
        m_quarvel->addDxfToScene(path, *read);
        refusal = m_quarvel->importRefusal();
    } else if (outlines) {
        // Read and built off the user-interface thread as a drawing is;
        // placed here in one step, or not at all when cancelled.
        std::optional<VectorDrawing> read;
        const bool finished =
            ImportProgress::run(window(), QFileInfo(path).fileName(), [&read, path](GenerationFeedback &feedback) {
                read = Quarvel::readShapeFile(path, &feedback);
            });
        if (!finished || !read || read->cancelled)
            return false;
        // The facade is handed the finished drawing, so the slow reading is not repeated here on
        // the user-interface thread.
        m_quarvel->addShapeToScene(path, *read);
        refusal = m_quarvel->importRefusal();
    } else if (suffix == QLatin1String("nc")) {
        // This route sets no refusal text, so a file without points ends up with the general
        // reason in refuseFile().
        addNcG(path);
    } else {
        m_quarvel->addImgToScene(path);
        refusal = m_quarvel->importRefusal();
    }
    if (remember)
        rememberFolder(path);
    const bool added = itemCount() > before;
    // Outlines the reader left out, by cause, and the kinds of content it
    // does not read: the operator learns, once for the file, that the
    // canvas holds less than the file, or why it holds nothing of it.
    const ImportLeftOut leftOut = drawing || outlines ? m_quarvel->importLeftOut() : ImportLeftOut();
    QStringList causes;
    if (leftOut.beyondExtent > 0)
        causes << tr("%1 个轮廓超出坐标范围").arg(leftOut.beyondExtent);
    if (leftOut.nonFinite > 0)
        causes << tr("%1 个轮廓含有无效数值").arg(leftOut.nonFinite);
    const QString unread = unreadText(leftOut);
    if (!added) {
        // The reader's reason where it gave one; the operator sees why the
        // canvas did not change.
        QString reason = !causes.isEmpty() ? causes.join(tr("；")) : refusal;
        if (!unread.isEmpty())
            reason += tr("（未读取：%1）").arg(unread);
        refuseFile(path, reason);
    } else if (!causes.isEmpty() || !unread.isEmpty()) {
        qWarning().noquote() << "文件部分内容未添加:" << path << causes.join(QStringLiteral("; "))
                             << (unread.isEmpty() ? QString() : QStringLiteral("未读取: ") + unread);
        const QString name = QFileInfo(path).fileName();
        // The first wording is for a file whose outlines all arrived but which held other content.
        // The second gives the number of omitted outlines, and the unread kinds are then appended
        // if there are some.
        QString told = causes.isEmpty()
            ? tr("已添加文件 %1，以下内容未读取：%2").arg(name, unread)
            : tr("已添加文件 %1，其中 %2 个轮廓被略去：%3").arg(name).arg(leftOut.total()).arg(causes.join(tr("；")));
        if (!causes.isEmpty() && !unread.isEmpty())
            told += tr("；以下内容未读取：%1").arg(unread);
        Prompt::message(this, QMessageBox::Warning, tr("提示"), told, QMessageBox::Ok);
    }
    return added;
}

QString DrawToolBar::unreadText(const ImportLeftOut &leftOut)
{
    QStringList kinds;
    // The kinds are listed in the order of the enumeration and those with a count of 0 are
    // skipped. Two texts and one hatch give "2 个文字、1 个填充图案", and nothing unread gives an empty
    // string, which the caller tests for.
    for (int kind = 0; kind < ImportLeftOut::KindCount; ++kind) {
        const int count = leftOut.unread.at(size_t(kind));
        if (count <= 0)
            continue;
        switch (ImportLeftOut::Kind(kind)) {
        case ImportLeftOut::Text: kinds << tr("%1 个文字").arg(count); break;
        case ImportLeftOut::Image: kinds << tr("%1 个图像").arg(count); break;
        case ImportLeftOut::Reference: kinds << tr("%1 个无法绘制的引用").arg(count); break;
        case ImportLeftOut::Point: kinds << tr("%1 个点").arg(count); break;
        case ImportLeftOut::Hatch: kinds << tr("%1 个填充图案").arg(count); break;
        case ImportLeftOut::Ray: kinds << tr("%1 条射线").arg(count); break;
        case ImportLeftOut::ConstructionLine: kinds << tr("%1 条构造线").arg(count); break;
        case ImportLeftOut::Trace: kinds << tr("%1 个宽线").arg(count); break;
        case ImportLeftOut::Face3d: kinds << tr("%1 个三维面").arg(count); break;
        case ImportLeftOut::Dimension: kinds << tr("%1 个尺寸标注").arg(count); break;
        case ImportLeftOut::Leader: kinds << tr("%1 条引线").arg(count); break;
        // Never reached, as the loop stops before it. It is named so that the switch needs no
        // default, and a compiler can then warn when a new kind has no case.
        case ImportLeftOut::KindCount: break;
        }
    }
    return kinds.join(tr("、"));
}

void DrawToolBar::refuseUnsupportedFiles(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    // A box must fit on the screen however many files were dropped.
    constexpr qsizetype namesShown = 10;
    QStringList names;
    for (const QString &path : paths.mid(0, namesShown)) {
        // A path that ends in a slash has no file name, so the whole path is shown instead.
        const QString name = QFileInfo(path).fileName();
        names << (name.isEmpty() ? path : name);
    }
    QString listed = names.join(tr("、"));
    // With 12 files the box lists the first ten names and then the total of 12; up to ten are
    // listed without a total.
    if (paths.size() > namesShown)
        listed = tr("%1 等 %2 个文件").arg(listed).arg(paths.size());
    Prompt::message(this, QMessageBox::Warning, tr("提示"),
                    tr("未能添加文件 %1：%2").arg(listed, tr("不支持的文件类型")), QMessageBox::Ok);
}

void DrawToolBar::addNcG(QString filePath)
{
    const QList<QPointF> points = GcodeImport::filePoints(filePath);
    // Without points nothing is added, and addFileToScene() notices this by the unchanged item
    // count.
    if (!points.isEmpty())
        m_quarvel->addScenePathItem(GcodeImport::polyline(points), true);
}

bool DrawToolBar::convertAiToPng(QString aiPath, int dpi)
{
    const QString png = AiConversion(m_toolsFolder).toPng(aiPath, dpi);
    // The reason for a failure is in the log only, since this route has no error text to hand
    // back.
    if (png.isEmpty())
        return false;
    m_quarvel->addImgToScene(png);
    return true;
}

bool DrawToolBar::convertAiToSvgSync(QString aiPath, QString *errorMsg)
{
    // On failure errorMsg already holds the reason from toPath(), so nothing is added to it here.
    const QPainterPath path = AiConversion(m_toolsFolder).toPath(aiPath, errorMsg);
    if (path.isEmpty())
        return false;
    m_quarvel->addScenePathItem(path, true);
    qDebug() << "AI 转换并应用变换成功";
    return true;
}

QPainterPath DrawToolBar::parseSvgPathData(QString data)
{
    return PathTextParsers::svgPathData(data);
}

QPainterPath DrawToolBar::parsePolylinePoints(QString points)
{
    return PathTextParsers::polylinePoints(points);
}

QPainterPath DrawToolBar::parse(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "无法打开文件:" << path;
        return QPainterPath();
    }
    // The whole file is read into memory and decoded as UTF-8 before it is parsed. A file that
    // cannot be opened gives the same empty path as one without outlines, and only the log tells
    // them apart.
    const QPainterPath result = PathTextParsers::postScript(QString::fromUtf8(file.readAll()));
    qDebug() << "增强解析完成，路径元素数:" << result.elementCount();
    return result;
}

// --- New items ------------------------------------------------------------------

void DrawToolBar::onAddDrawSingleItem(QGraphicsItem *item)
{
    if (!item || !m_quarvel)
        return;
    const s_itemPropety property = m_quarvel->getItemPropety(item);
    const int id = property.id;
    if (id == shapeText) {
        // A copy is changed and then handed back through the setter, so the item's parameters
        // change in one call. The code branches below work the same way.
        s_textParam text = *m_quarvel->getTextParam(item);
        text.fontpath = QStringLiteral("arial");
        m_quarvel->setTextParam(item, &text);
    } else if (id == shapeImage && m_grayReliefPending) {
        // Only images added through the grey relief action come here. Other pictures match no
        // branch and go straight on to the common settings.
        s_imageParam image = m_quarvel->getImgParam(item);
        image.imgMode = 0;
        image.BLAMINATION = true;
        m_quarvel->setImgParam(item, image);
    } else if (id == shapeCode2D) {
        // "arial" names a TrueType font: a code whose text is drawn in SHX
        // keeps its stroke fonts, which would otherwise draw nothing.
        qrCodeParam code = *m_quarvel->getQRParam(item);
        if (code.textParam.type == 1) {
            code.textParam.fontpath = QStringLiteral("arial");
            m_quarvel->setQRParam(item, &code);
        }
    } else if (id == shapeBarcode) {
        s_barCodeParam code = *m_quarvel->getBCParam(item);
        if (code.textParam.type == 1) {
            code.textParam.fontpath = QStringLiteral("arial");
            m_quarvel->setBCParam(item, &code);
        }
    } else if (id == shapeDelay) {
        item->setFlag(QGraphicsItem::ItemIsMovable, false);
    } else if (id == shapeGroup && !property.keep) {
        // Such a group is only announced through the signal; it gets no speed, source or layer,
        // and addObjSignal is not sent for it.
        emit addTemporaray();
        return;
    }

    qDebug() << "当前选中模式：" << SystemSwitches::mode;
    // Read, changed and written back whole, so the item's other marking parameters keep their
    // values. The speed depends on the current mode and the device's parameters.
    MARK_PARAM mark = m_quarvel->getBaseParam(item);
    mark.MSPEED = NewItemDefaults::motorSpeed(SystemSwitches::mode, CommonApi::GlobaDevParam);
    m_quarvel->setBaseParam(item, mark);

    // Read again after the write, so the source is chosen from what the facade now holds and the
    // speed just set is carried along.
    mark = m_quarvel->getBaseParam(item);
    const NewItemDefaults::SourceChoice choice =
        NewItemDefaults::chooseSource(m_quarvel->getLaserSources(), mark.BLUE_LIGHT, m_defaultRedSource);
    mark.BLUE_LIGHT = choice.blueLight;
    m_quarvel->setBaseParam(item, mark);
    // The layer comes from the same choice as the light setting, so the two must be applied
    // together for the item to sit on the layer that belongs to its source.
    m_quarvel->setIndexLayer(item, choice.layer);
    qDebug().noquote() << choice.note;
    // Sent last, so that receivers find the item with its speed, source and layer already in
    // place.
    emit addObjSignal(id, QString(), choice.lineValue, item);
}

void DrawToolBar::updateSourceLight(QList<int> list)
{
    // The present value is passed in along with the list, so the new default can depend on both.
    // It is used for items added from now on; those already on the canvas are not touched here.
    m_defaultRedSource = NewItemDefaults::redSourceAfter(list, m_defaultRedSource);
}
