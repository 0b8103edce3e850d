#include "TopCommonWindows/TopPropertyBar.h"

#include "ObjectRegistry.h"
#include "ScreenScaleManager.h"
#include "TopCommonWindows/FillWidget.h"
#include "TopCommonWindows/ItemArrayDialog.h"
#include "TopCommonWindows/OutlineLayers.h"
#include "TopCommonWindows/OutlineParamWidget.h"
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
    const struct
    {
        QString text;
        const char *icon;
        void (TopPropertyBar::*slot)();
    } buttons[] = {
        {tr("填充"), ":/image/Menu/top_ico17.png", &TopPropertyBar::showFillWidget},
        {tr("阵列"), ":/image/Menu/top_ico18.png", &TopPropertyBar::showArrayWidget},
        {tr("轮廓"), ":/image/Menu/top_ico19.png", &TopPropertyBar::showOutlineWidget},
        // Visual focusing is started elsewhere; the button stays hidden.
        {tr("视觉对焦"), nullptr, nullptr},
    };
    for (const auto &b : buttons) {
        auto *button = new QToolButton(this);
        button->setText(b.text);
        if (b.icon)
            button->setIcon(QIcon(QString::fromLatin1(b.icon)));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        QAction *action = addWidget(button);
        if (!b.slot)
            action->setVisible(false);
        else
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
    ScreenScaleManager::instance()->unregisterWidget(this);
}

void TopPropertyBar::disableObjectButtons()
{
    for (QToolButton *button : std::as_const(m_buttons))
        button->setEnabled(false);
}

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
    OutlineLayers::assign(*m_facade, outline, source.markParam.BLUE_LIGHT);
    m_facade->setSelected(outline, true);
    emit sendOutObj();
}

void TopPropertyBar::applyStyleSheet()
{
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
        if (!button->property("baseFontSize").isValid())
            button->setProperty("baseFontSize", button->font().pointSizeF());
        QFont font = button->font();
        font.setPointSize(std::max(10, int(factor * button->property("baseFontSize").toDouble())));
        button->setFont(font);
    }
    applyStyleSheet();
    setIconSize(TopBarRules::iconSizeFor(factor));
}
