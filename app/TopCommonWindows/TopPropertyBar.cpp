/*
 * Builds the tool bar, keeps its buttons in step with the selection and carries out what they
 * start. A selection change asks TopBarRules which buttons to enable; a click opens a dialog, and
 * the outline dialog's values come back through setOutLine. Visual focusing runs in two parts:
 * lightPointsOverlap measures, sends a trial move and leaves m_focus armed, then
 * SecondaryAutofocus consumes that state, measures again and sends the final height. Both parts
 * share getRBpointsDistance and sendHeight, and need a connected controller.
 */
#include "TopCommonWindows/TopPropertyBar.h"

#include "AppMessageBox.h"
#include "Device/ComNetwork.h"
#include "Device/DeviceState.h"
#include "DeviceInfo/VisionConfig.h"
#include "MainWindow.h"
#include "ObjectRegistry.h"
#include "RedDotDetector.h"
#include "ScreenScaleManager.h"
#include "TopCommonWindows/FillWidget.h"
#include "TopCommonWindows/ItemArrayDialog.h"
#include "TopCommonWindows/OutlineLayers.h"
#include "TopCommonWindows/OutlineParamWidget.h"
#include "TopCommonWindows/SpotResultWindow.h"
#include "TopCommonWindows/TopBarRules.h"
#include "facade/Quarvel.h"
#include "text/TextParam.h"

#include <QAction>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

TopPropertyBar::TopPropertyBar(QWidget *parent)
    : QToolBar(parent)
{
    setObjectName(QStringLiteral("TopPropertyBar"));
    m_facade = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
    m_fillWidget = new FillWidget(this);
    ObjectRegistry::registerObject(m_fillWidget, QStringLiteral("FillWidget"));
    m_outlineWidget = new OutlineParamWidget(this);

    setOrientation(Qt::Horizontal);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The order of the entries must match the Button enum, because m_buttons is filled in this
    // order and later indexed with Fill, Array, Outline and Focus.
    const struct
    {
        QString text;
        const char *icon;
        void (TopPropertyBar::*slot)();
        bool hidden = false;
    } buttons[] = {
        {tr("填充"), ":/image/Menu/top_ico17.png", &TopPropertyBar::showFillWidget},
        {tr("阵列"), ":/image/Menu/top_ico18.png", &TopPropertyBar::showArrayWidget},
        {tr("轮廓"), ":/image/Menu/top_ico19.png", &TopPropertyBar::showOutlineWidget},
        // Never shown; clicked, it runs the first focusing shot.
        {tr("视觉对焦"), nullptr, &TopPropertyBar::lightPointsOverlap, true},
    };
    for (const auto &b : buttons) {
        auto *button = new QToolButton(this);
        button->setText(b.text);
        if (b.icon)
            button->setIcon(QIcon(QString::fromLatin1(b.icon)));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        QAction *action = addWidget(button);
        // Visibility is set on the action, since a tool bar shows and hides an added widget
        // through its action and not through the widget itself.
        action->setVisible(!b.hidden);
        connect(button, &QToolButton::clicked, this, b.slot);
        m_buttons.append(button);
    }
    applyStyleSheet();
    disableObjectButtons();

    connect(m_outlineWidget, &OutlineParamWidget::sendOutLineParam, this, &TopPropertyBar::setOutLine);
    if (m_facade)
        connect(m_facade, &Quarvel::itemSelected, this, &TopPropertyBar::onSelectionChanged);
    ScreenScaleManager::instance()->registerWidget(this);
}

TopPropertyBar::~TopPropertyBar()
{
    // Pairs with registerWidget in the constructor, so that the manager is not left with a pointer
    // to a destroyed bar.
    ScreenScaleManager::instance()->unregisterWidget(this);
}

void TopPropertyBar::disableObjectButtons()
{
    for (QToolButton *button : std::as_const(m_buttons))
        button->setEnabled(false);
}

// Only the first entry of the selection decides, however many objects are selected. With an empty
// selection the states keep their defaults and all four buttons are disabled.
void TopPropertyBar::onSelectionChanged()
{
    const auto selected = m_facade->selectedItems();
    TopBarRules::ButtonStates states;
    if (!selected.isEmpty()) {
        QGraphicsItem *item = selected.firstKey();
        const int shapeId = selected.first().id;
        std::optional<int> textType;
        if (shapeId == TextShapeId) {
            // The facade hands out a new record for anything but a text;
            // for a text it is the text's own.
            if (s_textParam *text = m_facade->getTextParam(item))
                textType = text->type;
        }
        states = TopBarRules::forSelection(false, shapeId, m_facade->getItemArrayParam(item), textType);
    }
    m_buttons[Fill]->setEnabled(states.fill);
    m_buttons[Array]->setEnabled(states.array);
    m_buttons[Outline]->setEnabled(states.outline);
    m_buttons[Focus]->setEnabled(states.focus);
}

void TopPropertyBar::setFill()
{
    showFillWidget();
}

void TopPropertyBar::showFillWidget()
{
    // The contents are refreshed before the dialog appears. Raising and activating matter when it
    // is already open behind another window, where show() alone would change nothing.
    m_fillWidget->updateComboBox();
    m_fillWidget->showForSelection();
    m_fillWidget->show();
    m_fillWidget->raise();
    m_fillWidget->activateWindow();
}

void TopPropertyBar::setArray()
{
    showArrayWidget();
}

void TopPropertyBar::showArrayWidget()
{
    ItemArrayDialog::runForSelection(m_facade, this);
}

void TopPropertyBar::showOutlineWidget()
{
    if (m_facade->selectedItems().isEmpty())
        return;
    m_outlineWidget->initWidget();
    m_outlineWidget->show();
    m_outlineWidget->raise();
    m_outlineWidget->activateWindow();
}

// Needs at least four values; a shorter list is ignored. The second and third are cut to whole
// numbers, the first and last stay fractional. The selection is read again here because it may
// have changed while the dialog was open.
void TopPropertyBar::setOutLine(QList<double> o_list)
{
    const auto selected = m_facade->selectedItems();
    if (selected.isEmpty() || o_list.size() < 4)
        return;
    QGraphicsItem *item = selected.firstKey();
    const s_itemPropety source = selected.first();
    QGraphicsItem *outline =
        m_facade->setItemOffset(item, nullptr, o_list[0], int(o_list[1]), int(o_list[2]), o_list[3]);
    if (!outline) {
        qWarning() << "轮廓无法生成：对象不是图形、轮廓宽或高为 0，或偏移后为空" << item;
        return;
    }
    // The outline gets its layer from the source object's light, then becomes selected, and only
    // then is sendOutObj emitted, so listeners find it complete.
    OutlineLayers::assign(*m_facade, outline, source.markParam.BLUE_LIGHT);
    m_facade->setSelected(outline, true);
    emit sendOutObj();
}

void TopPropertyBar::applyStyleSheet()
{
    // The sheet depends on the primary screen's available area and not on the scale factor.
    // Without a screen the previous sheet stays.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setStyleSheet(TopBarRules::styleSheet(TopBarRules::styleMetricsFor(screen->availableGeometry().size())));
}

void TopPropertyBar::applyScale(double factor)
{
    m_scale = factor;
    // Only the buttons scale: the fill and outline dialogs are children of
    // the bar but windows of their own. Labels stay readable on small
    // screens, as on the shortcut bar.
    for (QToolButton *button : std::as_const(m_buttons)) {
        // The unscaled font size is remembered on the first call and each later scaling starts
        // from it. Otherwise factors would pile up: 12 points scaled by 1.5 twice would give 27
        // instead of 18.
        if (!button->property("baseFontSize").isValid())
            button->setProperty("baseFontSize", button->font().pointSizeF());
        QFont font = button->font();
        font.setPointSize(std::max(10, int(factor * button->property("baseFontSize").toDouble())));
        button->setFont(font);
    }
    applyStyleSheet();
    setIconSize(TopBarRules::iconSizeFor(factor));
}

namespace {
// Gives null both when no link is registered and when the link is down, so callers need a single
// test.
ComNetwork *connectedLink()
{
    auto *link = ObjectRegistry::find<ComNetwork>(QStringLiteral("ComNetwork"));
    return link && link->isTelnetConnected() ? link : nullptr;
}

MainWindow *cameraWindow()
{
    return qobject_cast<MainWindow *>(ObjectRegistry::findObject(QStringLiteral("MainWindow")));
}
} // namespace

void TopPropertyBar::lightPointsOverlap()
{
    if (!connectedLink()) {
        qInfo() << "网络未连接";
        return;
    }
    VisionConfig::getPreferredCameraId();
    MainWindow *camera = cameraWindow();
    if (!camera) {
        qWarning() << "相机窗口不存在，无法视觉对焦";
        return;
    }
    // The camera is opened only in this first shot; SecondaryAutofocus relies on it still running.
    camera->OpenCamera();
    const QImage frame = camera->ReturnOneFullImg();
    if (frame.isNull()) {
        qInfo() << "图像是空的";
        return;
    }
    double distance = -1;
    // getRBpointsDistance writes the direction only on success, so this reset keeps a failed
    // measurement from using the side found in an earlier run.
    m_direction = 0;
    const bool measured = getRBpointsDistance(frame, distance, m_direction);
    qInfo() << "电机原始位置高度：" << CommonApi::GlobaDevParam.value(QStringLiteral("$M206")).toString()
            << ", 红蓝光点之间的位置：" << distance << ", 方向：" << m_direction;

    // Read after the measurement, because the result window can stay open for a while and the
    // target should start from the latest known height.
    const double h = VisualFocusSteps::currentHeight(CommonApi::GlobaDevParam);
    const VisualFocusSteps::Outcome outcome = m_focus.firstShot(measured, distance, m_direction, h);
    // A move that never went out must not arm the second shot.
    if (!sendHeight(outcome) && outcome.send)
        m_focus.takeArmed();
}

void TopPropertyBar::SecondaryAutofocus()
{
    // Disarms before anything else. Measuring opens a modal window during which further replies
    // can arrive, and those must not start another second shot. It also means that a failure below
    // ends the sequence, and focusing has to begin again with the first shot.
    if (!m_focus.takeArmed())
        return;
    qInfo() << "-------现在进行二次自动对焦-------";
    if (!connectedLink()) {
        qInfo() << "网络未连接";
        return;
    }
    MainWindow *camera = cameraWindow();
    if (!camera)
        return;
    // The camera is running since the first shot.
    const QImage frame = camera->ReturnOneImg();
    double distance = -1;
    const bool measured = getRBpointsDistance(frame, distance, m_direction);
    qInfo() << "移动的距离move_pixel：" << distance;

    const double h = VisualFocusSteps::currentHeight(CommonApi::GlobaDevParam);
    // A distance of -1 makes secondShot refuse with a reason, so the direction left over from the
    // first shot is not used after a failed measurement.
    const VisualFocusSteps::Outcome outcome = m_focus.secondShot(measured ? distance : -1, m_direction, h);
    qInfo() << "当前电机高度：" << h;
    sendHeight(outcome);
}

bool TopPropertyBar::sendHeight(const VisualFocusSteps::Outcome &outcome)
{
    // An outcome can be silent, with neither a height nor a reason; then nothing is logged and the
    // result is false.
    if (!outcome.reason.isEmpty())
        qWarning().noquote() << outcome.reason;
    if (!outcome.send)
        return false;
    // A result window may have stood open while the link dropped.
    ComNetwork *link = connectedLink();
    if (!link) {
        qInfo() << "网络未连接";
        return false;
    }
    qInfo() << "发送指令，目标高度：" << outcome.height;
    link->sendTelnet(VisualFocusSteps::heightCommand(outcome.height));
    return true;
}

bool TopPropertyBar::getRBpointsDistance(const QImage &image, double &distance, int &direction)
{
    RedDotDetector detector;
    QImage annotated;
    // On failure the operator gets a warning box and the direction is left as the caller set it.
    if (!detector.detectRedBlueLaserDots(image, annotated, distance)) {
        qWarning() << "Failed to detect both laser dots";
        AppMessageBox::warning(this, tr("检测失败"), tr("未能检测到红蓝光点"));
        return false;
    }
    qInfo() << "Red-Blue laser dots distance:" << distance << "pixels";
    SpotResultWindow window(annotated, distance);
    const QString side = detector.relativePosition();
    qInfo() << "方向：" << side;
    direction = VisualFocusSteps::directionFor(side);
    // Blocks until the operator closes the window, so the caller computes and sends the next
    // height only after that.
    window.exec();
    return true;
}
