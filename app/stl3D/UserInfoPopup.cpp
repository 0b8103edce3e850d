/*
 * Builds a fixed-width column of three labels and a button, fills in the account texts, and places
 * itself near a given point. Call setUserInfo() before showAt(), because the placement relies on
 * the height that the new texts produce. A click on the button only emits logoutClicked(); the
 * logout itself is left to whoever is connected.
 */
#include "stl3D/UserInfoPopup.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

UserInfoPopup::UserInfoPopup(QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
{
    // The frame rule matches by object name, so it applies to the inner container named "popup"
    // and not to the labels or the button.
    setStyleSheet(QStringLiteral("QWidget#popup { background-color: white; border: 1px solid #cccccc; border-radius: 6px; }"
                                 "QLabel { color: #333333; font-size: 13px; }"
                                 "QPushButton { background-color: #f0f0f0; border: 1px solid #d0d0d0;"
                                 " border-radius: 3px; padding: 4px 8px; }"
                                 "QPushButton:hover { background-color: #e0e0e0; }"));

    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("popup"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(container);

    auto *layout = new QVBoxLayout(container);
    layout->setSpacing(8);
    layout->setContentsMargins(12, 12, 12, 12);
    m_accountLabel = new QLabel(tr("账户："), container);
    m_accountLabel->setObjectName(QStringLiteral("m_accountLabel"));
    m_nicknameLabel = new QLabel(tr("昵称："), container);
    m_nicknameLabel->setObjectName(QStringLiteral("m_nicknameLabel"));
    m_emailLabel = new QLabel(tr("邮箱："), container);
    m_emailLabel->setObjectName(QStringLiteral("m_emailLabel"));
    m_logoutButton = new QPushButton(tr("退出登录"), container);
    m_logoutButton->setObjectName(QStringLiteral("m_logoutButton"));
    m_logoutButton->setMouseTracking(true);
    m_logoutButton->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(m_accountLabel);
    layout->addWidget(m_nicknameLabel);
    layout->addWidget(m_emailLabel);
    layout->addWidget(m_logoutButton);
    connect(m_logoutButton, &QPushButton::clicked, this, &UserInfoPopup::logoutClicked);

    // With the width fixed, adjustSize() can change only the height.
    setFixedWidth(220);
    adjustSize();
}

void UserInfoPopup::setUserInfo(const QString &account, const QString &nickname, const QString &email)
{
    m_accountLabel->setText(tr("账户：%1").arg(account));
    // An empty nickname falls back to the account: account "u1" without a nickname shows "u1" in
    // both lines.
    m_nicknameLabel->setText(tr("昵称：%1").arg(nickname.isEmpty() ? account : nickname));
    m_emailLabel->setText(tr("邮箱：%1").arg(email.isEmpty() ? tr("未设置") : email));
    adjustSize();
}

void UserInfoPopup::showAt(const QPoint &anchor)
{
    QPoint pos = anchor + QPoint(0, 1);
    // screenAt() returns null for a point outside every screen, hence the fallback to the primary
    // one.
    QScreen *screen = QGuiApplication::screenAt(pos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        // Edges as coordinates just past the last pixel, so the popup can
        // end exactly where the screen does.
        const QRect area = screen->availableGeometry();
        // Too low: the popup moves up by its height less 5. With height 150 and a screen ending at
        // 1000, y 901 becomes 756.
        if (pos.y() + height() > area.y() + area.height())
            pos.ry() -= height() - 5;
        // Too far right: with width 220 and a screen ending at 1920, x 1800 becomes 1700.
        if (pos.x() + width() > area.x() + area.width())
            pos.rx() = area.x() + area.width() - width();
    }
    move(pos);
    show();
}
