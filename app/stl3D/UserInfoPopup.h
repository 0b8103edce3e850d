#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The small frameless popup under the relief-order panel's user button:
// account, nickname and e-mail of the logged-in account, and a logout button.
class UserInfoPopup : public QWidget
{
    Q_OBJECT
public:
    explicit UserInfoPopup(QWidget *parent = nullptr);

    void setUserInfo(const QString &account, const QString &nickname, const QString &email);
    // Below the anchor (screen coordinates), kept on the anchor's screen.
    void showAt(const QPoint &anchor);

signals:
    void logoutClicked();

private:
    QLabel *m_accountLabel = nullptr;
    QLabel *m_nicknameLabel = nullptr;
    QLabel *m_emailLabel = nullptr;
    QPushButton *m_logoutButton = nullptr;
};
