#include "GeneralWidget/LaserProgressDialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString workingText()
{
    return LaserProgressDialog::tr("正在处理中...");
}
} // namespace

LaserProgressDialog::LaserProgressDialog(QWidget *parent)
    : QDialog(parent)
{
    // As wide as always; a failure's reason may take more lines.
    setFixedWidth(300);
    setMinimumHeight(80);
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "QDialog { background-color: white; }"
        "QProgressBar { border: 2px solid grey; border-radius: 5px; text-align: center; color: #ff0000; }"
        "QProgressBar::chunk { background-color: #05B8CC; width: 20px; margin: 0.5px; }"));

    m_messageLabel = new QLabel(workingText(), this);
    QFont font = m_messageLabel->font();
    font.setWeight(QFont::Bold);
    font.setItalic(true);
    m_messageLabel->setFont(font);
    m_messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_messageLabel->setWordWrap(true);

    m_cancelBtn = new QPushButton(tr("取消"), this);
    m_cancelBtn->setMinimumHeight(25);
    m_cancelBtn->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: white; color: black; border: 1px solid #158cc5; border-radius: 3px; }"
        "QPushButton:hover { border: none; background-color: #158cc5; color: white; }"
        "QPushButton:pressed { border: none; background-color: #106c96; color: white; }"));
    connect(m_cancelBtn, &QPushButton::clicked, this, &LaserProgressDialog::cancelRequested);

    m_progressBar = new QProgressBar(this);
    m_progressBar->setRange(0, 0);
    m_percentLabel = new QLabel(QStringLiteral("0%"), this);
    // The busy bar would otherwise squeeze the text to "42" in the fixed width.
    m_percentLabel->setMinimumWidth(m_percentLabel->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 4);
    m_percentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(m_messageLabel, 4);
    top->addWidget(m_cancelBtn, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_progressBar);
    bottom->addWidget(m_percentLabel);
    layout->addLayout(top);
    layout->addLayout(bottom);

    installEventFilter(this);
}

void LaserProgressDialog::showWithTitle(const QString &title, bool cancelVisible)
{
    setWindowTitle(title);
    m_messageLabel->setText(workingText());
    m_cancelBtn->setText(tr("取消"));
    m_progressBar->show();
    m_percentLabel->show();
    resize(width(), minimumHeight());
    m_cancelBtn->setVisible(cancelVisible);
    present();
}

void LaserProgressDialog::present()
{
    m_open = true;
    if (m_heldBack)
        return;
    // Minimised with the window it stood over, the dialog keeps that state
    // while hidden; shown so, the window manager would minimise that window
    // again with it.
    if (isHidden())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
}

void LaserProgressDialog::showFailure(const QString &title, const QString &reason)
{
    setWindowTitle(title);
    // A percentage or a busy bar would tell of work that is going on; a
    // failure says only why it ended.
    m_messageLabel->setText(reason.isEmpty() ? title : reason);
    m_progressBar->hide();
    m_percentLabel->hide();
    m_percentLabel->setText(QStringLiteral("0%"));
    m_cancelBtn->setText(tr("关闭"));
    m_cancelBtn->setVisible(true);
    adjustSize();
    // Held back with a page put away, the failure waits for the page.
    present();
}

QString LaserProgressDialog::messageText() const
{
    return m_messageLabel->text();
}

void LaserProgressDialog::setHeldBack(bool held)
{
    if (m_heldBack == held)
        return;
    m_heldBack = held;
    if (held)
        hide();
    else if (m_open)
        present();
}

void LaserProgressDialog::setPercentText(const QString &text)
{
    m_percentLabel->setText(text);
}

QString LaserProgressDialog::percentText() const
{
    return m_percentLabel->text();
}

void LaserProgressDialog::setCancelVisible(bool visible)
{
    m_cancelBtn->setVisible(visible);
}

void LaserProgressDialog::hideAndReset()
{
    m_open = false;
    hide();
    m_percentLabel->setText(QStringLiteral("0%"));
}

void LaserProgressDialog::reject()
{
    emit cancelRequested();
}

bool LaserProgressDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::Close) {
        // The window stays until the owner has stopped the work.
        event->ignore();
        emit cancelRequested();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
