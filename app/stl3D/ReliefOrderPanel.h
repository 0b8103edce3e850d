#pragma once

#include "clientCore/ApiResult.h"
#include "clientCore/OrderInfo.h"

#include <QStringList>
#include <QWidget>

class ConfigSettings;
class OrderListDialog;
class QCheckBox;
class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTextEdit;
class QTimer;
class UserInfoPopup;

// The engraving page's second page: the operator's panel for the
// relief-order web service. Each button checks its inputs, logs a request
// line and calls one operation of BrenlowWrapper; the outcomes come back
// through onApiResult. The password is kept in its field only for the life
// of the program, never on disk.
class ReliefOrderPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ReliefOrderPanel(QWidget *parent = nullptr);
    ~ReliefOrderPanel() override;

    static QString accountIniPath();

    void appendApiLog(const QString &text, bool isError);
    void showTipMessage(const QString &text);
    void setLoggedInView(bool loggedIn);

signals:
    // The operator asks for the engraving page again.
    void engravingPageRequested();

public slots:
    void onApiResult(const ApiResult &result);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_m_loginBtn_clicked();
    void on_m_regBtn_clicked();
    void on_userRegistrationBtn_clicked();
    void on_BackToLoginBtn_clicked();
    void on_checkBox_rememberPassWord_stateChanged(int state);
    void on_m_logoutBtn_clicked();
    void on_m_selectImgBtn_clicked();
    void on_m_createOrderBtn_clicked();
    void on_m_getWechatPayCodeBtn_clicked();
    void on_m_getOrderListBtn_clicked();
    void on_Engraving3DBtn_clicked();
    void onUserButtonToggled();
    void onUserInfoPopupLogout();

private:
    void buildForm();
    QWidget *buildLoginGroup();
    QWidget *buildOrderGroup();
    QWidget *buildPayGroup();
    QWidget *buildLogGroup();
    void loadAccount();
    void initUserInfoButton();
    void initOrderListDialog();
    void onLoginSucceeded();
    void onLogoutSucceeded();
    void onOrderCreated(const QString &orderId);
    void showOrderDetailDialog(const OrderInfo &order);
    void hidePopupWhenCursorLeft();
    void setOrderControlsEnabled(bool enabled);
    QPoint popupAnchor() const;
    static ConfigSettings *systemSettings();

    // Form controls, named as the engraving page's form names them.
    QPushButton *userInfoBtn = nullptr;
    QGroupBox *groupBox_loginGroup = nullptr;
    QStackedWidget *stackedWidget_2 = nullptr;
    QLineEdit *m_accountEdit = nullptr;
    QLineEdit *m_pwdEdit = nullptr;
    QCheckBox *checkBox_rememberPassWord = nullptr;
    QPushButton *ForgetPasswordBtn = nullptr;
    QPushButton *m_loginBtn = nullptr;
    QPushButton *m_logoutBtn = nullptr;
    QPushButton *userRegistrationBtn = nullptr;
    QLineEdit *m_regAccountEdit = nullptr;
    QLineEdit *m_regPwdEdit = nullptr;
    QLineEdit *m_regConfirmPwdEdit = nullptr;
    QLineEdit *m_regNicknameEdit = nullptr;
    QLineEdit *m_regPhoneEdit = nullptr;
    QPushButton *m_regBtn = nullptr;
    QPushButton *BackToLoginBtn = nullptr;
    QGroupBox *orderGroup = nullptr;
    QLineEdit *lineEdit_imgPath = nullptr;
    QPushButton *m_selectImgBtn = nullptr;
    QPushButton *m_createOrderBtn = nullptr;
    QPushButton *m_getOrderListBtn = nullptr;
    QLabel *m_progressLabel = nullptr;
    QProgressBar *m_uploadProgressBar = nullptr;
    QGroupBox *payDownloadGroup = nullptr;
    QLineEdit *m_orderIdEdit = nullptr;
    QPushButton *m_getWechatPayCodeBtn = nullptr;
    QLabel *m_qrCodeLabel = nullptr;
    QTextEdit *m_logTextEdit = nullptr;
    QPushButton *Engraving3DBtn = nullptr;

    QString m_accountIniPath;
    bool m_rememberAccount = false;
    QStringList m_selectedImages; // at most one path
    const QString m_paymentAmount = QStringLiteral("0.01");

    UserInfoPopup *m_userInfoPopup = nullptr; // a window of its own, deleted with the panel
    QTimer *m_popupHideTimer = nullptr;
    OrderListDialog *m_orderListDialog = nullptr;
};
