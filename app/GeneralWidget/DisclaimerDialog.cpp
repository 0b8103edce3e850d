/*
 * Builds a modal window with a scrollable text and two buttons, and reports the user's choice as
 * the dialog result. Everything is set up in the constructor; the buttons lead straight to
 * accept() and reject(), so a caller reads the answer from exec() or the finished signal. Pressing
 * Escape or closing the window also ends in a rejection, through QDialog's own handling.
 */
#include "GeneralWidget/DisclaimerDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Setting the colors alone is not enough: a plain child widget fills its background from the
// palette only with autoFillBackground on.
void paintWhite(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(0xff, 0xff, 0xff));
    palette.setColor(QPalette::Base, QColor(0xff, 0xff, 0xff));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
} // namespace

DisclaimerDialog::DisclaimerDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("免责声明"));
    setModal(true);
    setMinimumSize(600, 500);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(16);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setFrameShape(QFrame::StyledPanel);
    // Has no parent here because setWidget() below takes ownership. As the scroll area is
    // widget-resizable, inner follows the viewport's width, which lets the label wrap its lines.
    auto *inner = new QWidget;
    auto *innerLayout = new QVBoxLayout(inner);
    innerLayout->setContentsMargins(14, 14, 14, 14);
    innerLayout->setSpacing(10);
    auto *body = new QLabel(tr("<p>1</p>"), inner);
    body->setTextFormat(Qt::RichText);
    body->setWordWrap(true);
    body->setTextInteractionFlags(Qt::TextSelectableByMouse);
    body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    body->setStyleSheet(QStringLiteral("background: transparent; color: #333333;"));
    innerLayout->addWidget(body);
    innerLayout->addStretch();
    m_scrollArea->setWidget(inner);
    layout->addWidget(m_scrollArea, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_refuseBtn = new QPushButton(tr("拒绝"), this);
    m_agreeBtn = new QPushButton(tr("同意"), this);
    for (QPushButton *button : {m_refuseBtn, m_agreeBtn}) {
        button->setMinimumSize(120, 36);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    // The style rule below selects by this name, so both must change together; the name keeps the
    // rule from matching child widgets.
    setObjectName(QStringLiteral("DisclaimerDialog"));
    setStyleSheet(QStringLiteral("QWidget#DisclaimerDialog { background-color: #ffffff;}"));
    m_scrollArea->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea QWidget { background-color: #ffffff; }"));
    paintWhite(m_scrollArea->viewport());
    paintWhite(inner);
    m_agreeBtn->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: #158cc5; color: white; font-weight: bold; border: none; border-radius: 4px; }"
        "QPushButton:hover { background-color: #02b5ec; }"
        "QPushButton:pressed { background-color: #106c96; }"));
    m_refuseBtn->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: #f0f0f0; color: #333333; border: 1px solid #d0d0d0; border-radius: 4px; }"
        "QPushButton:hover { background-color: #e0e0e0; }"));

    // Enter refuses by default. Push buttons in a dialog are auto-default and would become the
    // default on gaining focus, so this is switched off for the agree button.
    m_refuseBtn->setDefault(true);
    m_agreeBtn->setAutoDefault(false);
    connect(m_agreeBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_refuseBtn, &QPushButton::clicked, this, &QDialog::reject);
}
