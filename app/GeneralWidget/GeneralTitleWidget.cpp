/*
 * Draws a window's title bar and turns clicks, presses and double clicks on it into actions on the
 * window that holds it. The three window buttons share onClicked, which finds its target through
 * hostWindow and tells the buttons apart by sender(). State flows back through eventFilter, which
 * has to be installed on the host window: it copies the window's title into the label and keeps
 * the maximise button's tooltip in step with the window's state. The label stays hidden until
 * showTitle is called.
 */
#include "GeneralWidget/GeneralTitleWidget.h"

#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

namespace {
QPushButton *windowButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(30, 30);
    button->setIconSize(QSize(16, 16));
    return button;
}
} // namespace

GeneralTitleWidget::GeneralTitleWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GeneralTitleWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(379, 35);
    setMinimumSize(0, 33);
    setMaximumSize(5000, 5000);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    auto *left = new QHBoxLayout;
    left->setSpacing(0);
    left->setContentsMargins(3, 0, 0, 0);
    m_btnWidget = new QWidget(this);
    m_btnWidget->setObjectName(QStringLiteral("BtnWidget"));
    m_btnWidget->setFixedSize(28, 28);
    auto *iconLayout = new QHBoxLayout(m_btnWidget);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    m_iconBtn = new QPushButton(m_btnWidget);
    m_iconBtn->setObjectName(QStringLiteral("IconBtn"));
    m_iconBtn->setFixedSize(24, 24);
    m_iconBtn->setIconSize(QSize(25, 25));
    m_iconBtn->setEnabled(false);
    iconLayout->addWidget(m_iconBtn);
    m_titleLabel = new QLabel(QStringLiteral("Title"), this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setMinimumSize(85, 31);
    m_titleLabel->setMaximumSize(100, 31);
    m_titleLabel->setStyleSheet(QStringLiteral("padding-left:5px;\nfont: 12pt \"Microsoft YaHei UI\";"));
    left->addWidget(m_btnWidget);
    left->addWidget(m_titleLabel);
    auto *right = new QHBoxLayout;
    m_miniBtn = windowButton(this, "MiniBtn");
    m_miniBtn->setStyleSheet(
        QStringLiteral("QPushButton::indicato{\n\timage: url(:/image/minimization.png);\n\tHeight: 10px;\n\tWidth: 20px;\n}"));
    m_maxiBtn = windowButton(this, "MaxiBtn");
    m_closeBtn = windowButton(this, "CloseBtn");
    right->addWidget(m_miniBtn);
    right->addWidget(m_maxiBtn);
    right->addWidget(m_closeBtn);
    grid->addLayout(left, 0, 0);
    grid->addItem(new QSpacerItem(136, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    grid->addLayout(right, 0, 2);

    // A QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    m_titleLabel->setText(QStringLiteral("Veltrane"));

    // If the resource can't be opened, the bar simply keeps its default look.
    QFile style(QStringLiteral(":/image/OTitleWidget.qss"));
    if (style.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(style.readAll()));
    // The text set above stays unseen until showTitle shows the label; eventFilter may change it
    // meanwhile.
    m_titleLabel->hide();
    m_btnWidget->setMinimumWidth(110);
    m_iconBtn->setMinimumWidth(110);
    // The logo is wider than the 28-pixel slot the form gives it.
    m_btnWidget->setMaximumWidth(110);
    // Only the widths are overridden. The heights fixed earlier remain, so the slot ends up 110 by
    // 28 and the button 110 by 24.
    m_iconBtn->setMaximumWidth(110);
    m_iconBtn->setIcon(QIcon(QStringLiteral(":/image/Title/LeftTopLogo.png")));
    m_iconBtn->setIconSize(QSize(100, 100));
    m_miniBtn->setIcon(QIcon(QStringLiteral(":/image/Title/w_minimization.png")));
    // The starting icon and tooltip are those of a maximised host.
    m_maxiBtn->setIcon(QIcon(QStringLiteral(":/image/Title/w_recoveryWidget.png")));
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/image/Title/w_close.png")));
    m_miniBtn->setToolTip(tr("最小化"));
    m_maxiBtn->setToolTip(tr("向下还原"));
    m_closeBtn->setToolTip(tr("关闭"));

    for (QPushButton *button : {m_miniBtn, m_maxiBtn, m_closeBtn})
        connect(button, &QPushButton::clicked, this, &GeneralTitleWidget::onClicked);
    m_iconBtn->setEnabled(true);
}

// Lifts the 100-pixel limit from the constructor so that long titles can use the free room; the
// tooltip holds the full text where the label is cut.
void GeneralTitleWidget::showTitle(const QString &title)
{
    m_titleLabel->setMaximumWidth(QWIDGETSIZE_MAX);
    m_titleLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_titleLabel->setToolTip(title);
    m_titleLabel->setText(title);
    m_titleLabel->show();
}

// isVisible() also depends on the ancestors, so the result is empty while the bar or its window is
// hidden, even after showTitle.
QString GeneralTitleWidget::shownTitle() const
{
    return m_titleLabel->isVisible() ? m_titleLabel->text() : QString();
}

QWidget *GeneralTitleWidget::hostWindow() const
{
    QWidget *host = window();
    return (host != this && host->isWindow()) ? host : nullptr;
}

void GeneralTitleWidget::onClicked()
{
    QWidget *host = hostWindow();
    if (!host)
        return;
    // Relies on being called through a signal: a direct call has no sender and matches none of the
    // buttons.
    const QObject *button = sender();
    if (button == m_miniBtn) {
        host->showMinimized();
    } else if (button == m_maxiBtn) {
        // The window is asked for its state at each click instead of keeping a flag here, since it
        // can also be maximised by other means. The icon then shows what the next click will do.
        if (host->isMaximized()) {
            host->showNormal();
            m_maxiBtn->setIcon(QIcon(QStringLiteral(":/image/Title/w_maximization.png")));
        } else {
            host->showMaximized();
            m_maxiBtn->setIcon(QIcon(QStringLiteral(":/image/Title/w_recoveryWidget.png")));
        }
    } else if (button == m_closeBtn) {
        host->close();
    }
}

void GeneralTitleWidget::mousePressEvent(QMouseEvent *event)
{
    // The native handle is null until the window has been created on the platform, hence the
    // second test.
    QWidget *host = hostWindow();
    // The platform moves the window until the button goes up.
    if (host && host->windowHandle())
        host->windowHandle()->startSystemMove();
    // Ignored, the press travels on to the parent widget.
    event->ignore();
}

// Emits the maximise button's own signal, so onClicked runs with that button as its sender and
// both ways of toggling share one path.
void GeneralTitleWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    emit m_maxiBtn->clicked(false);
}

bool GeneralTitleWidget::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    // Taken from whichever widget is watched, not just the host. Returning true ends the event
    // here, so the watched widget doesn't handle it itself.
    if (widget && event->type() == QEvent::WindowTitleChange) {
        m_titleLabel->setText(widget->windowTitle());
        return true;
    }
    // Unlike a title change, these events are passed on, because the window still has to handle
    // its own resize.
    if (widget && widget == window() && (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange)) {
        const bool maximized = widget->isMaximized();
        m_maxiBtn->setProperty("maximizeProperty", maximized ? QStringLiteral("restore") : QStringLiteral("maximize"));
        m_maxiBtn->setToolTip(maximized ? tr("向下还原") : tr("最大化"));
    }
    return QWidget::eventFilter(watched, event);
}
