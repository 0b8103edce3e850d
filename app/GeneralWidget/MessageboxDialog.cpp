/*
 * Builds a small application-modal dialog in code, with a message text and one or two buttons. The
 * constructor lays out the widgets, wires the buttons by object name and then adapts flags and
 * captions to the mode. The caller sets the text, runs the dialog and reads the result code that
 * the button slots pass to done().
 */
#include "GeneralWidget/MessageboxDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

MessageboxDialog::MessageboxDialog(QWidget *parent, int mode, int kind)
    : QDialog(parent)
    , m_mode(mode)
    , m_kind(kind)
{
    setObjectName(QStringLiteral("MessageboxDialog"));
    resize(251, 184);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    // Expanding spacers above and below, and to the left and right of the row, keep the message
    // centred when the dialog grows.
    column->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *messageRow = new QHBoxLayout;
    messageRow->setObjectName(QStringLiteral("horizontalLayout"));
    messageRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(QStringLiteral("IconLabel"));
    m_iconLabel->setFixedSize(64, 64);
    m_tipLabel = new QLabel(this);
    m_tipLabel->setObjectName(QStringLiteral("TipLabel"));
    m_tipLabel->setMinimumSize(50, 30);
    messageRow->addWidget(m_iconLabel);
    messageRow->addWidget(m_tipLabel);
    messageRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(messageRow);
    column->addSpacerItem(new QSpacerItem(20, 28, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttonRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_confirmBtn = new QPushButton(tr("是"), this);
    m_confirmBtn->setObjectName(QStringLiteral("ConfirmBtn"));
    m_confirmBtn->setMinimumSize(50, 30);
    m_closeBtn = new QPushButton(tr("否"), this);
    m_closeBtn->setObjectName(QStringLiteral("CloseBtn"));
    m_closeBtn->setMinimumSize(50, 30);
    buttonRow->addWidget(m_confirmBtn);
    buttonRow->addSpacerItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    buttonRow->addWidget(m_closeBtn);
    column->addLayout(buttonRow);
    grid->addLayout(column, 0, 0);
    // Needs the children to exist with their final object names: "ConfirmBtn" and "CloseBtn" lead
    // to on_ConfirmBtn_clicked and on_CloseBtn_clicked. Connecting these by hand as well would run
    // each slot twice per click.
    QMetaObject::connectSlotsByName(this);

    // Modality takes effect when a window is shown, so it is set here, before the caller can show
    // the dialog.
    setWindowModality(Qt::ApplicationModal);
    // The dialog type stays: with only the hint a box with a parent would
    // become a child widget inside that parent.
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Veltrane"));

    m_confirmBtn->setText(tr("确定"));
    // Only mode 1 offers a choice. With any other value the second button stays a child of the
    // dialog but is hidden, so no click can produce result 2.
    if (mode == 1)
        m_closeBtn->setText(tr("取消"));
    else
        m_closeBtn->hide();

    QString icon;
    switch (kind) {
    case 0: icon = tr(":/Message/成功.png"); break;
    case 1: icon = tr(":/Message/失败.png"); break;
    case 2: icon = tr(":/Message/警告.png"); break;
    case 3: icon = tr(":/Message/提示.png"); break;
    default: break;
    }
    if (!icon.isEmpty()) {
        const QPixmap pixmap(icon);
        if (!pixmap.isNull())
            m_iconLabel->setPixmap(pixmap.scaled(50, 50, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    m_iconLabel->hide();
}

void MessageboxDialog::on_ConfirmBtn_clicked()
{
    // 1 equals QDialog::Accepted, so callers may compare with either.
    done(1);
}

void MessageboxDialog::on_CloseBtn_clicked()
{
    // 2 differs from QDialog::Rejected, which is 0 and is what Escape or the title bar's close
    // button gives. A caller can thus tell "取消" from a dismissed box, but must not test for
    // Rejected to catch both.
    done(2);
}

void MessageboxDialog::setTipText(const QString &text)
{
    // The label keeps Qt's automatic text format, so text that looks like HTML is shown as rich
    // text.
    m_tipLabel->setText(text);
}
