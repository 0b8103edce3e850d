/*
 * Draws a title bar and turns its clicks, double clicks and drags into actions on the window that
 * holds it. The three buttons share one slot, and a double click reaches that slot by emitting the
 * maximise button's own signal. A press just records where it began; the move handler later hands
 * the drag to the window system. Going the other way, the event filter copies the window's title
 * and maximised state back into the bar.
 */
#include "widgets/GeneralTitleWidget.h"

#include "ui_GeneralTitleWidget.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMouseEvent>
#include <QWindow>

namespace {
const char *const maximiseIcon = ":/image/icon_sources/maximization.png";
const char *const restoreIcon = ":/image/icon_sources/recoveryWidget.png";
} // namespace

GeneralTitleWidget::GeneralTitleWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::GeneralTitleWidget)
{
    ui->setupUi(this);
    setFixedHeight(30);
    // Without it a plain QWidget ignores the style sheet's background.
    setAttribute(Qt::WA_StyledBackground, true);

    QFile style(QStringLiteral(":/qss/qss_sources/TitleWidget.qss"));
    // A style sheet that can't be opened leaves the bar working with its default look.
    if (style.open(QIODevice::ReadOnly)) {
        setStyleSheet(QString::fromUtf8(style.readAll()));
        style.close();
    }
    ui->MiniBtn->setIcon(QIcon(QStringLiteral(":/image/icon_sources/minimization.png")));
    ui->MaxiBtn->setIcon(QIcon(QLatin1String(maximiseIcon)));
    ui->CloseBtn->setIcon(QIcon(QStringLiteral(":/image/icon_sources/Close.png")));
    for (QPushButton *button : {ui->MiniBtn, ui->MaxiBtn, ui->CloseBtn}) {
        button->setIconSize(QSize(16, 16));
        connect(button, &QPushButton::clicked, this, &GeneralTitleWidget::onClicked);
    }
    ui->MiniBtn->setToolTip(tr("最小化"));
    ui->MaxiBtn->setToolTip(tr("最大化"));
    ui->CloseBtn->setToolTip(tr("关闭"));
}

GeneralTitleWidget::~GeneralTitleWidget()
{
    // Frees the form object alone; the widgets it points to are children of the bar and go with
    // it.
    delete ui;
}

void GeneralTitleWidget::hideIcon()
{
    ui->IconBtn->hide();
}

QWidget *GeneralTitleWidget::topLevelWindow() const
{
    QWidget *top = window();
    return top && top->isWindow() ? top : nullptr;
}

// Changes the button, not the window, so callers pass the state the window has or was just given.
void GeneralTitleWidget::followMaximised(bool maximised)
{
    ui->MaxiBtn->setIcon(QIcon(QLatin1String(maximised ? restoreIcon : maximiseIcon)));
    ui->MaxiBtn->setProperty("maximizeProperty", maximised ? QStringLiteral("restore") : QStringLiteral("maximize"));
    ui->MaxiBtn->setToolTip(maximised ? tr("还原") : tr("最大化"));
}

void GeneralTitleWidget::onClicked()
{
    // sender() is null on a direct call, and the slot then does nothing.
    auto *button = qobject_cast<QPushButton *>(sender());
    QWidget *top = topLevelWindow();
    if (!button || !top)
        return;
    if (button == ui->MiniBtn) {
        top->showMinimized();
    } else if (button == ui->MaxiBtn) {
        if (top->isMaximized()) {
            top->showNormal();
            followMaximised(false);
        } else {
            top->showMaximized();
            followMaximised(true);
        }
    } else if (button == ui->CloseBtn) {
        top->close();
    }
}

void GeneralTitleWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    m_pressed = false;
    // Emitting the signal makes MaxiBtn the sender(), so onClicked takes the same path as for a
    // real click.
    emit ui->MaxiBtn->clicked(false);
}

void GeneralTitleWidget::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    m_pressPos = event->position().toPoint();
    event->ignore();
}

void GeneralTitleWidget::mouseMoveEvent(QMouseEvent *event)
{
    // The window system drags the frameless window once the mouse really
    // moves: handing it over on the press itself would swallow the second
    // click of a double click on some window systems. Where it refuses
    // (offscreen, some Wayland shells) nothing moves.
    QWidget *top = topLevelWindow();
    // With a start distance of 10, moving 6 right and 4 down (6 + 4 = 10) starts the drag; 5 and 4
    // does not.
    if (m_pressed && (event->buttons() & Qt::LeftButton) && top && top->windowHandle()
        && (event->position().toPoint() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        // Cleared before the hand-over, so one press starts at most one drag.
        m_pressed = false;
        top->windowHandle()->startSystemMove();
    }
    event->ignore();
}

void GeneralTitleWidget::paintEvent(QPaintEvent *event)
{
    // The style sheet paints the bar through the styled-background attribute.
    Q_UNUSED(event)
}

bool GeneralTitleWidget::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // A title set before the bar was watching would otherwise never show.
        if (auto *widget = qobject_cast<QWidget *>(watched))
            ui->titleLabel->setText(widget->windowTitle());
        break;
    case QEvent::WindowTitleChange:
        if (auto *widget = qobject_cast<QWidget *>(watched)) {
            ui->titleLabel->setText(widget->windowTitle());
            // Returning true ends the event here: the watched window's own handling of the title
            // change does not run.
            return true;
        }
        [[fallthrough]];
    // Catches maximising by other ways than the bar's button, such as a system shortcut.
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        if (QWidget *top = topLevelWindow())
            followMaximised(top->isMaximized());
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}
