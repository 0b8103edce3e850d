/*
 * Puts up the account, order and payment side of the relief page and passes its clicks to the
 * shared BrenlowWrapper. Requests are sent without waiting: each outcome arrives later through one
 * signal at onApiResult, which picks the handler by the call's name and changes the view. Input
 * checks, log lines and message boxes are handled here. The form has to be built before slots are
 * connected by name and before stored settings are loaded, because both work on its widgets. The
 * remembered account lives in an ini file of its own, the other settings in the registered
 * ConfigSettings object.
 */
#include "stl3D/ReliefOrderPanel.h"

#include "Device/ConfigSettings.h"
#include "GeneralWidget/Prompt.h"
#include "ObjectRegistry.h"
#include "clientWrapper/BrenlowWrapper.h"
#include "stl3D/OrderDetailDialog.h"
#include "stl3D/OrderListDialog.h"
#include "stl3D/ReliefOrderRules.h"
#include "stl3D/ReliefOrderText.h"
#include "stl3D/UserInfoPopup.h"

#include <QCheckBox>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <optional>

namespace {
// These strings are the names settings are stored under; changing one loses the values that users
// already have saved.
const QString SystemGroup = QStringLiteral("System");
const QString RememberKey = QStringLiteral("m_isrememberAP");
const QString ImgDirectoryKey = QStringLiteral("ImgDirectory");
const QString LoginGroup = QStringLiteral("Login");
const QString AccountKey = QStringLiteral("Account");

// The object name has two uses: connectSlotsByName matches it to the on_<name>_<signal> slots, and
// the style sheet selects by it. Renaming a widget means changing both with it.
QLineEdit *lineEdit(const QString &name, const QString &placeholder, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMinimumHeight(25);
    edit->setPlaceholderText(placeholder);
    return edit;
}

// A button whose name and on_<name>_clicked slot no longer agree still compiles but does nothing
// when pressed.
QPushButton *button(const QString &name, const QString &text, int minHeight, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setMinimumHeight(minHeight);
    return b;
}

QLabel *label(const QString &name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// The layout that receives the item takes ownership of it.
QSpacerItem *horizontalSpacer(int width)
{
    return new QSpacerItem(width, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// The panel's part of the engraving page's style sheet.
const char *PanelStyleSheet =
    "QPushButton { border: none; border-radius: 3px; background-color: #158cc5; color: #ffffff; }"
    "QPushButton:hover { background-color: #02b5ec; }"
    "QPushButton:pressed { background-color: #106c96; }"
    "QLineEdit { border: 1px solid gray; border-radius: 3px; padding-left: 10; }"
    "QCheckBox::indicator { width: 16px; height: 16px; border: 1px solid gray; border-radius: 2px; }"
    "QCheckBox::indicator:checked { background-color: #158cc5; image: url(:/image/Click.png); }"
    "QPushButton#userInfoBtn { background-color: transparent; font-size: 14px; color: black; }"
    "QPushButton#m_getOrderListBtn, QPushButton#userRegistrationBtn, QPushButton#m_selectImgBtn"
    " { padding: 6px 20px; font-size: 14px; }"
    "QPushButton#m_loginBtn, QPushButton#m_createOrderBtn, QPushButton#m_getWechatPayCodeBtn"
    " { padding: 6px 20px; font-size: 14px; background-color: #FF6347; color: white; border: none; }"
    "QCheckBox#checkBox_rememberPassWord { color: rgb(148, 148, 148); }"
    "QPushButton#ForgetPasswordBtn { border: none; background-color: transparent; color: rgb(148, 148, 148); }"
    "QLabel#m_qrCodeLabel { border: 1px solid #cccccc; background-color: white; }"
    "QTextEdit { background-color: #F8F8F8; border: 1px solid #E0E0E0; }";
} // namespace

// The account path is set in the initialiser list because loadAccount and the order list dialog,
// both reached from the body, need it.
ReliefOrderPanel::ReliefOrderPanel(QWidget *parent)
    : QWidget(parent)
    , m_accountIniPath(accountIniPath())
{
    setObjectName(QStringLiteral("ReliefOrderPanel"));
    buildForm();
    // Finds child widgets by object name, so it has to follow buildForm. From here on a change to
    // a widget can already call a slot, which loadAccount allows for.
    QMetaObject::connectSlotsByName(this);

    loadAccount();
    m_pwdEdit->setEchoMode(QLineEdit::Password);
    m_logoutBtn->hide();
    initUserInfoButton();
    initOrderListDialog();
    // The first use of the web client in the process: the facade starts
    // its own initialisation here.
    connect(&BrenlowWrapper::instance(), &BrenlowWrapper::apiResult, this, &ReliefOrderPanel::onApiResult);
    // Starts logged out: the login group is visible, the order and payment groups are hidden.
    setLoggedInView(false);
}

ReliefOrderPanel::~ReliefOrderPanel()
{
    // The popup has no parent, so no other object deletes it; the other widgets go with the panel
    // as its children.
    delete m_userInfoPopup;
}

QString ReliefOrderPanel::accountIniPath()
{
    // The order list dialog is given this same path, so the two work on one file.
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
           + QStringLiteral("/MarkConfig/IDPassword.ini");
}

ConfigSettings *ReliefOrderPanel::systemSettings()
{
    // Null when the registry holds no ConfigSettings under this name; the callers test for it and
    // go on without stored settings. The object belongs to the registry's side and must not be
    // deleted here.
    return qobject_cast<ConfigSettings *>(ObjectRegistry::findObject(QStringLiteral("ConfigSettings")));
}

// ---- form ----

void ReliefOrderPanel::buildForm()
{
    // Set on the panel, the sheet reaches every child widget, so the build functions need few
    // styles of their own.
    setStyleSheet(QString::fromLatin1(PanelStyleSheet));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_15"));
    grid->setContentsMargins(0, 0, 9, 0);

    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("widget"));
    header->setMinimumHeight(50);
    auto *headerGrid = new QGridLayout(header);
    headerGrid->setObjectName(QStringLiteral("gridLayout_11"));
    headerGrid->addWidget(label(QStringLiteral("label_45"), ReliefOrderText::tr("图片转2.5D图像"), header), 0, 0);
    headerGrid->addItem(horizontalSpacer(40), 0, 1);
    userInfoBtn = button(QStringLiteral("userInfoBtn"), QString(), 36, header);
    userInfoBtn->setIconSize(QSize(24, 16));
    headerGrid->addWidget(userInfoBtn, 0, 2);

    grid->addWidget(header, 0, 0);
    // Each build function creates its group as a child of the panel, fills the widget members and
    // leaves the placing to this grid.
    grid->addWidget(buildLoginGroup(), 1, 0);
    grid->addWidget(buildOrderGroup(), 2, 0);
    grid->addWidget(buildPayGroup(), 4, 0);
    grid->addWidget(buildLogGroup(), 5, 0);
    Engraving3DBtn = button(QStringLiteral("Engraving3DBtn"), ReliefOrderText::tr("3D内雕打标入口"), 31, this);
    grid->addWidget(Engraving3DBtn, 7, 0);
    // The expanding spacer in the last row takes the spare height and keeps the groups together at
    // the top. The unused rows 3 and 6 take up no room of their own.
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 8, 0);
}

// Holds login and registration as two pages of one stack. The order of the addWidget calls fixes
// their indexes, login 0 and registration 1, and the two switching slots rely on those numbers.
QWidget *ReliefOrderPanel::buildLoginGroup()
{
    groupBox_loginGroup = new QGroupBox(ReliefOrderText::tr("用户登录"), this);
    groupBox_loginGroup->setObjectName(QStringLiteral("groupBox_loginGroup"));
    auto *groupGrid = new QGridLayout(groupBox_loginGroup);
    groupGrid->setObjectName(QStringLiteral("gridLayout_10"));
    groupGrid->setHorizontalSpacing(6);
    groupGrid->setVerticalSpacing(10);
    groupGrid->setContentsMargins(0, 0, 0, 9);
    stackedWidget_2 = new QStackedWidget(groupBox_loginGroup);
    stackedWidget_2->setObjectName(QStringLiteral("stackedWidget_2"));
    groupGrid->addWidget(stackedWidget_2, 1, 0);

    auto *login = new QWidget(stackedWidget_2);
    login->setObjectName(QStringLiteral("page_3"));
    auto *loginGrid = new QGridLayout(login);
    loginGrid->setObjectName(QStringLiteral("gridLayout_17"));
    m_accountEdit = lineEdit(QStringLiteral("m_accountEdit"), ReliefOrderText::tr("请输入登录账号"), login);
    m_pwdEdit = lineEdit(QStringLiteral("m_pwdEdit"), ReliefOrderText::tr("请输入登录密码"), login);
    checkBox_rememberPassWord = new QCheckBox(ReliefOrderText::tr("记住我"), login);
    checkBox_rememberPassWord->setObjectName(QStringLiteral("checkBox_rememberPassWord"));
    ForgetPasswordBtn = button(QStringLiteral("ForgetPasswordBtn"), ReliefOrderText::tr("忘记密码"), 28, login);
    m_loginBtn = button(QStringLiteral("m_loginBtn"), ReliefOrderText::tr("登录"), 25, login);
    // A style sheet on the widget itself wins over an inherited one, so the grey shows although
    // the panel's sheet names this button by its id.
    m_loginBtn->setStyleSheet(QStringLiteral("QPushButton:disabled { background-color: rgb(145, 145, 145); }"));
    m_logoutBtn = button(QStringLiteral("m_logoutBtn"), ReliefOrderText::tr("退出登录"), 25, login);
    // Disabled until a login succeeds; setLoggedInView and setOrderControlsEnabled switch it
    // later.
    m_logoutBtn->setEnabled(false);
    userRegistrationBtn = button(QStringLiteral("userRegistrationBtn"), ReliefOrderText::tr("用户注册"), 25, login);
    // Copies the sheet just set on the login button, so it has to come after that call.
    userRegistrationBtn->setStyleSheet(m_loginBtn->styleSheet());
    loginGrid->addWidget(label(QStringLiteral("label_30"), ReliefOrderText::tr("账号："), login), 0, 0);
    loginGrid->addWidget(m_accountEdit, 0, 1, 1, 2);
    loginGrid->addWidget(label(QStringLiteral("label_31"), ReliefOrderText::tr("密码："), login), 1, 0);
    loginGrid->addWidget(m_pwdEdit, 1, 1, 1, 2);
    loginGrid->addWidget(checkBox_rememberPassWord, 2, 0);
    loginGrid->addItem(horizontalSpacer(40), 2, 1);
    loginGrid->addWidget(ForgetPasswordBtn, 2, 2);
    loginGrid->addWidget(m_loginBtn, 3, 1);
    loginGrid->addWidget(m_logoutBtn, 4, 1);
    loginGrid->addWidget(userRegistrationBtn, 6, 1);
    stackedWidget_2->addWidget(login);

    auto *registration = new QWidget(stackedWidget_2);
    registration->setObjectName(QStringLiteral("page_4"));
    auto *regGrid = new QGridLayout(registration);
    regGrid->setObjectName(QStringLiteral("gridLayout_18"));
    m_regAccountEdit =
        lineEdit(QStringLiteral("m_regAccountEdit"), ReliefOrderText::tr("请输入注册账号（唯一）"), registration);
    m_regPwdEdit = lineEdit(QStringLiteral("m_regPwdEdit"), ReliefOrderText::tr("请输入注册密码"), registration);
    m_regConfirmPwdEdit =
        lineEdit(QStringLiteral("m_regConfirmPwdEdit"), ReliefOrderText::tr("请确认注册密码"), registration);
    m_regNicknameEdit =
        lineEdit(QStringLiteral("m_regNicknameEdit"), ReliefOrderText::tr("请输入昵称（可选）"), registration);
    m_regPhoneEdit =
        lineEdit(QStringLiteral("m_regPhoneEdit"), ReliefOrderText::tr("请输入手机号（可选）"), registration);
    // The list pairs each label with its field for the placing loop alone. The widgets already
    // belong to the registration page, so nothing is lost when the list goes out of scope.
    const QList<QPair<QLabel *, QLineEdit *>> rows{
        {label(QStringLiteral("label_32"), ReliefOrderText::tr("注册账号："), registration), m_regAccountEdit},
        {label(QStringLiteral("label_33"), ReliefOrderText::tr("注册密码："), registration), m_regPwdEdit},
        {label(QStringLiteral("label_34"), ReliefOrderText::tr("确认密码："), registration), m_regConfirmPwdEdit},
        {label(QStringLiteral("label_35"), ReliefOrderText::tr("用户昵称："), registration), m_regNicknameEdit},
        {label(QStringLiteral("label_36"), ReliefOrderText::tr("手机号码："), registration), m_regPhoneEdit},
    };
    for (int row = 0; row < rows.size(); ++row) {
        regGrid->addWidget(rows.at(row).first, row, 0);
        regGrid->addWidget(rows.at(row).second, row, 1);
    }
    m_regBtn = button(QStringLiteral("m_regBtn"), ReliefOrderText::tr("完成注册"), 25, registration);
    BackToLoginBtn = button(QStringLiteral("BackToLoginBtn"), ReliefOrderText::tr("已有账号，登录"), 25, registration);
    // Rows 5 and 6 follow the five rows of the list above; another field there means moving both
    // buttons down.
    regGrid->addWidget(m_regBtn, 5, 1);
    regGrid->addWidget(BackToLoginBtn, 6, 1);
    stackedWidget_2->addWidget(registration);
    stackedWidget_2->setCurrentIndex(0);
    return groupBox_loginGroup;
}

QWidget *ReliefOrderPanel::buildOrderGroup()
{
    orderGroup = new QGroupBox(ReliefOrderText::tr("订单操作"), this);
    orderGroup->setObjectName(QStringLiteral("orderGroup"));
    auto *grid = new QGridLayout(orderGroup);
    grid->setObjectName(QStringLiteral("gridLayout_12"));
    auto *imageRow = new QHBoxLayout;
    imageRow->setObjectName(QStringLiteral("horizontalLayout_9"));
    lineEdit_imgPath = lineEdit(QStringLiteral("lineEdit_imgPath"), QString(), orderGroup);
    // Raises the 25 pixels lineEdit() gives, bringing the field closer to the height of the button
    // beside it.
    lineEdit_imgPath->setMinimumHeight(28);
    m_selectImgBtn = button(QStringLiteral("m_selectImgBtn"), ReliefOrderText::tr("选择图片"), 31, orderGroup);
    // No picture can be chosen before login; setOrderControlsEnabled(true) releases the button.
    m_selectImgBtn->setEnabled(false);
    imageRow->addWidget(lineEdit_imgPath);
    imageRow->addWidget(m_selectImgBtn);
    grid->addLayout(imageRow, 0, 0, 1, 2);
    m_createOrderBtn = button(QStringLiteral("m_createOrderBtn"), ReliefOrderText::tr("创建订单"), 31, orderGroup);
    m_getOrderListBtn =
        button(QStringLiteral("m_getOrderListBtn"), ReliefOrderText::tr("获取订单列表"), 31, orderGroup);
    grid->addWidget(m_createOrderBtn, 1, 0);
    grid->addWidget(m_getOrderListBtn, 1, 1);
    auto *progressRow = new QHBoxLayout;
    progressRow->setObjectName(QStringLiteral("horizontalLayout_8"));
    m_progressLabel = label(QStringLiteral("m_progressLabel"), ReliefOrderText::tr("上传进度："), orderGroup);
    m_uploadProgressBar = new QProgressBar(orderGroup);
    m_uploadProgressBar->setObjectName(QStringLiteral("m_uploadProgressBar"));
    m_uploadProgressBar->setValue(0);
    progressRow->addWidget(m_progressLabel);
    progressRow->addWidget(m_uploadProgressBar);
    grid->addLayout(progressRow, 2, 0, 1, 2);
    return orderGroup;
}

QWidget *ReliefOrderPanel::buildPayGroup()
{
    payDownloadGroup = new QGroupBox(ReliefOrderText::tr("支付二维码+文件下载"), this);
    payDownloadGroup->setObjectName(QStringLiteral("payDownloadGroup"));
    auto *grid = new QGridLayout(payDownloadGroup);
    grid->setObjectName(QStringLiteral("gridLayout_14"));
    const QMargins margins = grid->contentsMargins();
    // Top and right margins are dropped, while left and bottom keep what the style gives.
    grid->setContentsMargins(margins.left(), 0, 0, margins.bottom());
    // This field is the one place the current order number is kept. onOrderCreated fills it, the
    // user may type over it, and the payment request reads it from here.
    m_orderIdEdit = lineEdit(QStringLiteral("m_orderIdEdit"),
                             ReliefOrderText::tr("创建订单后自动填充，或手动输入已有订单ID"), payDownloadGroup);
    grid->addWidget(label(QStringLiteral("label_42"), ReliefOrderText::tr("当前订单ID："), payDownloadGroup), 0, 0);
    grid->addWidget(m_orderIdEdit, 0, 1, 1, 3);
    auto *buttons = new QGridLayout;
    buttons->setObjectName(QStringLiteral("gridLayout_13"));
    buttons->setHorizontalSpacing(30);
    m_getWechatPayCodeBtn = button(QStringLiteral("m_getWechatPayCodeBtn"), ReliefOrderText::tr("获取微信支付二维码"),
                                   25, payDownloadGroup);
    buttons->addWidget(m_getWechatPayCodeBtn, 0, 0);
    grid->addLayout(buttons, 1, 0, 1, 4);
    // The text holds the place until the first payment code arrives; setting a pixmap on the label
    // replaces it.
    m_qrCodeLabel = label(QStringLiteral("m_qrCodeLabel"), ReliefOrderText::tr("二维码区域"), payDownloadGroup);
    m_qrCodeLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_qrCodeLabel->setMinimumSize(180, 180);
    m_qrCodeLabel->setAlignment(Qt::AlignCenter);
    // The fixed label cannot stretch, so the spacers on both sides take up the spare width.
    grid->addItem(horizontalSpacer(117), 2, 0, 1, 2);
    grid->addWidget(m_qrCodeLabel, 2, 2);
    grid->addItem(horizontalSpacer(148), 2, 3);
    return payDownloadGroup;
}

QWidget *ReliefOrderPanel::buildLogGroup()
{
    auto *logGroup = new QGroupBox(ReliefOrderText::tr("接口调用日志"), this);
    logGroup->setObjectName(QStringLiteral("logGroup"));
    QFont groupFont = logGroup->font();
    groupFont.setPointSize(9);
    logGroup->setFont(groupFont);
    auto *grid = new QGridLayout(logGroup);
    grid->setObjectName(QStringLiteral("gridLayout_16"));
    // A rich text widget, because appendApiLog hands it lines in HTML.
    m_logTextEdit = new QTextEdit(logGroup);
    m_logTextEdit->setObjectName(QStringLiteral("m_logTextEdit"));
    m_logTextEdit->setFont(QFont(QStringLiteral("Consolas"), 10));
    grid->addWidget(m_logTextEdit, 0, 0);
    return logGroup;
}

// ---- set-up ----

// A password stored in the clear by earlier versions is removed unread; only
// the account is remembered across runs.
void ReliefOrderPanel::loadAccount()
{
    ConfigSettings account(m_accountIniPath);
    if (account.contains(LoginGroup, QStringLiteral("Password"))) {
        account.remove(QStringLiteral("Login/Password"));
        // A password left in the clear is worth saying so.
        const FileWriter::Result written = account.sync();
        if (!written)
            showTipMessage(written.message());
    }
    // Without the settings object m_rememberAccount keeps its initial value.
    if (ConfigSettings *system = systemSettings()) {
        // On the first run the switch is written as off, so the key exists from then on.
        if (!system->contains(SystemGroup, RememberKey)) {
            system->setValue(SystemGroup, RememberKey, false);
            system->sync();
        }
        m_rememberAccount = system->value(SystemGroup, RememberKey).toBool();
    }
    {
        // Not a change of the switch: nothing to store.
        const QSignalBlocker blocker(checkBox_rememberPassWord);
        // The slots are already connected by name, so an unblocked setChecked could run the
        // stateChanged slot and write back the value just read. The braces end the blocking right
        // after this call.
        checkBox_rememberPassWord->setChecked(m_rememberAccount);
    }
    // The account is filled in whatever the switch says; an absent entry leaves the field empty.
    m_accountEdit->setText(account.value(LoginGroup, AccountKey).toString());
}

void ReliefOrderPanel::initUserInfoButton()
{
    userInfoBtn->setIcon(QIcon(QStringLiteral(":/image/user.png")));
    // Each click also flips the button's checked look. eventFilter clears it when the popup hides,
    // however the popup was closed.
    userInfoBtn->setCheckable(true);
    // Hovering has no signal on a QPushButton, so the Enter event is caught through the filter.
    userInfoBtn->installEventFilter(this);
    userInfoBtn->setMouseTracking(true);
    userInfoBtn->hide();
    connect(userInfoBtn, &QPushButton::clicked, this, &ReliefOrderPanel::onUserButtonToggled);

    // Built without a parent, which makes it a window of its own that can reach beyond the panel.
    // The destructor has to delete it.
    m_userInfoPopup = new UserInfoPopup;
    m_userInfoPopup->installEventFilter(this);
    m_popupHideTimer = new QTimer(this);
    m_popupHideTimer->setObjectName(QStringLiteral("m_popupHideTimer"));
    // The timer repeats: once started it looks at the cursor every 200 ms until
    // hidePopupWhenCursorLeft stops it.
    m_popupHideTimer->setInterval(200);
    connect(m_popupHideTimer, &QTimer::timeout, this, &ReliefOrderPanel::hidePopupWhenCursorLeft);
    connect(m_userInfoPopup, &UserInfoPopup::logoutClicked, this, &ReliefOrderPanel::onUserInfoPopupLogout);
}

void ReliefOrderPanel::initOrderListDialog()
{
    // With the panel as parent the dialog is deleted along with it. It is created once and reused
    // for every query.
    m_orderListDialog = new OrderListDialog(m_accountIniPath, this);
    connect(
        m_orderListDialog, &OrderListDialog::queryRequested, this,
        [this](int page, int size, const QString &start, const QString &end) {
            appendApiLog(
                ReliefOrderText::tr("弹窗查询：页码=%1 每页=%2 开始=%3 结束=%4").arg(page).arg(size).arg(start, end),
                false);
            // The dialog leaves talking to the web client to the panel, so its queries are logged
            // like the others and the answer comes in through onApiResult.
            BrenlowWrapper::instance().getOrderList(page, size, start, end);
        });
    connect(m_orderListDialog, &OrderListDialog::orderChosen, this,
            [](const QString &orderId) { BrenlowWrapper::instance().downloadOrderImages(orderId); });
}

// ---- log, message box, view ----

void ReliefOrderPanel::appendApiLog(const QString &text, bool isError)
{
    m_logTextEdit->append(ReliefOrderRules::logLineHtml(QDateTime::currentDateTime(), text, isError));
}

void ReliefOrderPanel::showTipMessage(const QString &text)
{
    // The last argument gets the box itself, so the button can be styled beyond what the plain
    // call offers.
    Prompt::message(this, QMessageBox::Information, ReliefOrderText::tr("提示"), text, QMessageBox::Ok,
                    QMessageBox::NoButton, [](QMessageBox &box) {
                        box.setMinimumSize(500, 100);
                        // Not null, because Ok is among the buttons asked for above.
                        QAbstractButton *ok = box.button(QMessageBox::Ok);
                        // The text is set by hand so that it comes from the panel's own
                        // translations and not from Qt's.
                        ok->setText(ReliefOrderText::tr("确定"));
                        ok->setMinimumSize(40, 25);
                        ok->setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 10));
                        ok->setStyleSheet(QStringLiteral("QPushButton {background-color: #158cc5;color: white;"
                                                         "border-radius: 4px;}"
                                                         "QPushButton:hover{background-color: #02b5ec;}"));
                    });
}

// Decides what is visible, while setOrderControlsEnabled decides what can be used. Both set the
// login and logout buttons, so they have to be given the same state, as the login and logout
// handlers do.
void ReliefOrderPanel::setLoggedInView(bool loggedIn)
{
    groupBox_loginGroup->setVisible(!loggedIn);
    orderGroup->setVisible(loggedIn);
    payDownloadGroup->setVisible(loggedIn);
    m_loginBtn->setEnabled(!loggedIn);
    userRegistrationBtn->setEnabled(!loggedIn);
    m_logoutBtn->setEnabled(loggedIn);
}

void ReliefOrderPanel::setOrderControlsEnabled(bool enabled)
{
    // The casts bring different pointer types to one type; a braced list in a range-based for
    // needs that.
    for (QWidget *control : {static_cast<QWidget *>(m_getWechatPayCodeBtn), static_cast<QWidget *>(m_orderIdEdit),
                             static_cast<QWidget *>(m_getOrderListBtn), static_cast<QWidget *>(m_selectImgBtn),
                             static_cast<QWidget *>(m_createOrderBtn)})
        control->setEnabled(enabled);
    m_loginBtn->setEnabled(!enabled);
    m_logoutBtn->setEnabled(enabled);
}

// ---- account ----

void ReliefOrderPanel::on_m_loginBtn_clicked()
{
    // Spaces at the ends are dropped here and at registration alike, so a password entered with a
    // trailing space still matches.
    const QString account = m_accountEdit->text().trimmed();
    const QString password = m_pwdEdit->text().trimmed();
    if (account.isEmpty() || password.isEmpty()) {
        showTipMessage(ReliefOrderText::tr("账号、密码不能为空!"));
        return;
    }
    // The account goes into the log, the password does not.
    appendApiLog(ReliefOrderText::tr("发起请求：登录，账号：%1").arg(account), false);
    // The view stays as it is until onApiResult reports success and calls onLoginSucceeded.
    BrenlowWrapper::instance().login(account, password);
}

void ReliefOrderPanel::on_m_regBtn_clicked()
{
    const QString account = m_regAccountEdit->text().trimmed();
    const QString password = m_regPwdEdit->text().trimmed();
    const QString confirmation = m_regConfirmPwdEdit->text().trimmed();
    const QString nickname = m_regNicknameEdit->text().trimmed();
    const QString phone = m_regPhoneEdit->text().trimmed();
    if (account.isEmpty() || password.isEmpty()) {
        showTipMessage(ReliefOrderText::tr("账号、密码不能为空!"));
        return;
    }
    // Both texts are already trimmed, so a difference in outer spaces is no mismatch.
    if (confirmation != password) {
        showTipMessage(ReliefOrderText::tr("两次输入的密码不一致!"));
        return;
    }
    appendApiLog(ReliefOrderText::tr("发起请求：注册，账号：%1").arg(account), false);
    // Nickname and phone are optional and go out as empty strings when left blank.
    BrenlowWrapper::instance().registerUser(account, password, nickname, phone);
}

void ReliefOrderPanel::on_userRegistrationBtn_clicked()
{
    // Both pages share one group box, so its title has to change together with the page.
    groupBox_loginGroup->setTitle(ReliefOrderText::tr("用户注册"));
    stackedWidget_2->setCurrentIndex(1);
}

void ReliefOrderPanel::on_BackToLoginBtn_clicked()
{
    groupBox_loginGroup->setTitle(ReliefOrderText::tr("用户登录"));
    stackedWidget_2->setCurrentIndex(0);
}

void ReliefOrderPanel::on_checkBox_rememberPassWord_stateChanged(int state)
{
    // In this panel the switch decides whether onLogoutSucceeded leaves the password in its field.
    // The account is written to the ini file after each login regardless of it.
    m_rememberAccount = state == Qt::Checked;
    if (ConfigSettings *system = systemSettings()) {
        system->setValue(SystemGroup, RememberKey, m_rememberAccount);
        system->sync();
    }
}

void ReliefOrderPanel::on_m_logoutBtn_clicked()
{
    // The order view stays until the logout is confirmed through onApiResult; a failed call leaves
    // the user logged in here.
    BrenlowWrapper::instance().logout();
}

void ReliefOrderPanel::on_Engraving3DBtn_clicked()
{
    // The panel does not open the engraving page itself; whoever holds the panel connects to this
    // signal.
    emit engravingPageRequested();
}

// ---- orders ----

void ReliefOrderPanel::on_m_selectImgBtn_clicked()
{
    ConfigSettings *system = systemSettings();
    QString folder = system ? system->value(SystemGroup, ImgDirectoryKey).toString() : QString();
    // The stored folder may have been deleted or lie on a drive no longer present, so it is used
    // only while it exists.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString path = Prompt::openFileName(
        this, ReliefOrderText::tr("选择图片"), folder,
        ReliefOrderText::tr("图片文件 (%1)").arg(QStringLiteral("*.jpg *.jpeg *.png *.gif *.bmp")));
    // An empty path means the dialog was cancelled; the earlier choice stays.
    if (path.isEmpty())
        return;
    // The dialog's filter goes by the file name alone, so a file with a picture's suffix can still
    // be something else. A refused file changes neither the earlier choice nor the stored folder.
    if (!ReliefOrderRules::isImageFile(path)) {
        showTipMessage(ReliefOrderText::tr("选择的文件不是真实图片，请重新选择!"));
        return;
    }
    if (system) {
        system->setValue(SystemGroup, ImgDirectoryKey, QFileInfo(path).absolutePath());
        system->sync();
    }
    // The new picture replaces the former one, so the list holds one at most. createOrder is given
    // this list; the line edit shows the path.
    m_selectedImages = {path};
    lineEdit_imgPath->setText(path);
    appendApiLog(ReliefOrderText::tr("已选择图片：%1").arg(path), false);
}

void ReliefOrderPanel::on_m_createOrderBtn_clicked()
{
    // onOrderCreated hides the bar and its label, so each new order has to reset and show them
    // again.
    m_uploadProgressBar->setValue(0);
    m_uploadProgressBar->show();
    m_progressLabel->show();
    appendApiLog(ReliefOrderText::tr("发起请求：创建订单，支付金额：%1").arg(m_paymentAmount), false);
    BrenlowWrapper::instance().createOrder(m_paymentAmount, m_selectedImages);
}

void ReliefOrderPanel::on_m_getWechatPayCodeBtn_clicked()
{
    // Read from the field, so a typed number of an existing order works as well as one filled in
    // by onOrderCreated.
    const QString orderId = m_orderIdEdit->text().trimmed();
    if (orderId.isEmpty()) {
        showTipMessage(ReliefOrderText::tr("订单ID不能为空!"));
        return;
    }
    appendApiLog(ReliefOrderText::tr("发起请求：获取微信支付二维码，订单ID：%1").arg(orderId), false);
    BrenlowWrapper::instance().getWechatPayQRCode(orderId);
}

void ReliefOrderPanel::on_m_getOrderListBtn_clicked()
{
    // Queries from the dialog reach the web client through its queryRequested signal, wired in
    // initOrderListDialog.
    m_orderListDialog->openAndQuery();
}

void ReliefOrderPanel::showOrderDetailDialog(const OrderInfo &order)
{
    // Lives on the stack for the length of exec(); its connections end with it.
    OrderDetailDialog dialog(order, this);
    connect(&dialog, &OrderDetailDialog::tipRequested, this, &ReliefOrderPanel::showTipMessage);
    connect(&dialog, &OrderDetailDialog::imageSaved, this, [this](const QString &path) {
        appendApiLog(ReliefOrderText::tr("下载生成图片成功: %1").arg(path), false);
    });
    // Blocks this function until the dialog closes, yet events go on being handled, so another
    // result can reach onApiResult meanwhile. The order passed in has to stay valid for that long.
    dialog.exec();
}

// ---- outcomes ----

void ReliefOrderPanel::onApiResult(const ApiResult &result)
{
    // A failed call of any kind ends here with a red-flagged log entry; no handler runs, and login
    // state and order fields stay as they were.
    if (!result.success) {
        appendApiLog(ReliefOrderText::tr("接口 [%1] 调用失败：%2").arg(result.apiName, result.message), true);
        return;
    }
    // The names compared below have to match those the client reports. A successful call with a
    // name not listed passes without a trace.
    const QString &name = result.apiName;
    if (name == QLatin1String("login")) {
        onLoginSucceeded();
    } else if (name == QLatin1String("logout")) {
        onLogoutSucceeded();
    } else if (name == QLatin1String("register")) {
        appendApiLog(ReliefOrderText::tr("=== 注册成功!可使用新账号登录 ==="), false);
        showTipMessage(ReliefOrderText::tr("注册成功!请使用新账号登录~"));
    } else if (name == QLatin1String("getOrderDetail")) {
        // Given a pointer, any_cast returns null for another type instead of throwing. The type
        // has to match exactly: a plain OrderInfo without the optional would not be found here.
        const auto *order = std::any_cast<std::optional<OrderInfo>>(&result.data);
        if (order && order->has_value()) {
            showOrderDetailDialog(**order);
            // Logged after the detail dialog has been closed, because showOrderDetailDialog waits
            // for it.
            appendApiLog(ReliefOrderText::tr("=== 订单详情获取成功 ==="), false);
        }
    } else if (name == QLatin1String("getOrder")) {
        const auto *orders = std::any_cast<std::optional<QList<OrderInfo>>>(&result.data);
        // An empty list that is present still counts as a result: it is logged with 0 orders and
        // shown as an empty table. The other branch is for data that is absent or of another type.
        if (orders && orders->has_value()) {
            appendApiLog(ReliefOrderText::tr("=== 订单列表获取成功，共%1条订单 ===").arg((*orders)->size()), false);
            m_orderListDialog->updateOrderTable(**orders);
            // A query made from the open dialog just refreshes its table; a hidden dialog is
            // brought up.
            if (m_orderListDialog->isHidden())
                m_orderListDialog->show();
        } else {
            appendApiLog(ReliefOrderText::tr("=== 订单列表为空 ==="), false);
        }
    } else if (name == QLatin1String("createOrder")) {
        const auto *orderId = std::any_cast<QString>(&result.data);
        // Data of another type becomes an empty order number, for which the payment step shows a
        // message and sends nothing.
        onOrderCreated(orderId ? *orderId : QString());
    } else if (name == QLatin1String("getWechatPayCodeUrl")) {
        const auto *code = std::any_cast<QPixmap>(&result.data);
        // A null picture leaves the label as it is and logs no success.
        if (code && !code->isNull()) {
            m_qrCodeLabel->setPixmap(*code);
            appendApiLog(ReliefOrderText::tr("=== 微信支付二维码生成成功 ==="), false);
        }
    } else if (name == QLatin1String("batchDownload")) {
        const auto *order = std::any_cast<OrderInfo>(&result.data);
        // The dialog opens in either case, with a default OrderInfo when the data holds none.
        showOrderDetailDialog(order ? *order : OrderInfo());
    }
}

// Only the account is remembered; the password stays in its field for the
// life of the program.
void ReliefOrderPanel::onLoginSucceeded()
{
    appendApiLog(ReliefOrderText::tr("=== 登录成功 ==="), false);
    // Enabling the controls and showing their groups are two separate steps, and both are needed:
    // the picture button was disabled when the form was built.
    setOrderControlsEnabled(true);
    showTipMessage(ReliefOrderText::tr("登录成功!"));
    setLoggedInView(true);
    userInfoBtn->show();

    ConfigSettings account(m_accountIniPath);
    // Trimmed like the account that was sent, so the stored name is the one that logged in,
    // provided the field was not edited since.
    account.setValue(LoginGroup, AccountKey, m_accountEdit->text().trimmed());
    const FileWriter::Result written = account.sync();
    // A failed write is reported but does not undo the login; the account is just not remembered.
    if (!written)
        showTipMessage(written.message());
}

void ReliefOrderPanel::onLogoutSucceeded()
{
    appendApiLog(ReliefOrderText::tr("=== 登出成功 ==="), false);
    setOrderControlsEnabled(false);
    showTipMessage(ReliefOrderText::tr("登出成功!"));
    setLoggedInView(false);
    userInfoBtn->hide();
    // With the switch on, the password stays in its field and the next login needs no typing. The
    // account stays in both cases.
    if (!m_rememberAccount)
        m_pwdEdit->clear();
}

void ReliefOrderPanel::onOrderCreated(const QString &orderId)
{
    // Has to come before the payment step at the end, which reads the order number from this
    // field.
    m_orderIdEdit->setText(orderId);
    appendApiLog(ReliefOrderText::tr("=== 订单创建成功，订单ID：%1 ===").arg(orderId), false);
    m_uploadProgressBar->hide();
    m_progressLabel->hide();
    // Emptied so that the next order does not send the same picture again.
    m_selectedImages.clear();
    showTipMessage(ReliefOrderText::tr("订单创建完成!"));
    // The payment code follows without a further click.
    on_m_getWechatPayCodeBtn_clicked();
}

// ---- account popup ----

QPoint ReliefOrderPanel::popupAnchor() const
{
    // The lower left corner of the button in screen coordinates, which a window without a parent
    // needs for its position.
    return userInfoBtn->mapToGlobal(QPoint(0, userInfoBtn->height()));
}

bool ReliefOrderPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The visibility test keeps the popup from being placed again each time the cursor returns to
    // the button while it is open.
    if (watched == userInfoBtn && event->type() == QEvent::Enter && !m_userInfoPopup->isVisible()) {
        m_userInfoPopup->showAt(popupAnchor());
        // From here the timer, not a Leave event, decides when the popup closes, so the cursor can
        // move from the button into the popup without closing it.
        m_popupHideTimer->start();
    } else if (watched == m_userInfoPopup && event->type() == QEvent::Hide) {
        userInfoBtn->setChecked(false);
    }
    // Passing the result of the base class on lets the events still reach the button and the
    // popup; returning true would swallow them.
    return QWidget::eventFilter(watched, event);
}

void ReliefOrderPanel::onUserButtonToggled()
{
    // Hovering usually has the popup open already, so a click on the button then closes it.
    if (m_userInfoPopup->isVisible())
        m_userInfoPopup->hide();
    else
        m_userInfoPopup->showAt(popupAnchor());
}

void ReliefOrderPanel::hidePopupWhenCursorLeft()
{
    const QPoint cursor = QCursor::pos();
    // The button's rectangle is in its own coordinates, so the cursor is mapped into them; the
    // popup is a window and its geometry is already in screen coordinates. While the cursor is
    // over either, the timer keeps running.
    if (userInfoBtn->rect().contains(userInfoBtn->mapFromGlobal(cursor))
        || m_userInfoPopup->geometry().contains(cursor))
        return;
    m_userInfoPopup->hide();
    // Nothing is left to watch once the popup is hidden; the next Enter event starts the timer
    // again.
    m_popupHideTimer->stop();
}

void ReliefOrderPanel::onUserInfoPopupLogout()
{
    m_userInfoPopup->hide();
    BrenlowWrapper::instance().logout();
    // The button text and the popup's user data are reset at once, without waiting for the
    // outcome. Swapping the groups and hiding the button is left to onLogoutSucceeded.
    userInfoBtn->setText(ReliefOrderText::tr("未登录"));
    m_userInfoPopup->setUserInfo(QString(), QString(), QString());
}
