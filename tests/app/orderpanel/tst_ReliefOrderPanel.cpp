/*
 * Drives the order panel through its widgets, with the real web client talking to a loopback
 * server where a case needs replies. The client emits apiResult, the suite appends each result to
 * m_results, and the wait helpers count entries there. Two cases take a shorter path and hand
 * made-up results straight to the panel's onApiResult. The client instance is shared by the cases,
 * so init() logs it out, waits until it is ready again and only then clears results, server state
 * and stored settings. Message boxes and file dialogs are answered by a Prompt::Answers object
 * that has to live until the reply has arrived.
 */
#include "Device/ConfigSettings.h"
#include "ObjectRegistry.h"
#include "clientWrapper/BrenlowWrapper.h"
#include "stl3D/OrderDetailDialog.h"
#include "stl3D/OrderListDialog.h"
#include "stl3D/ReliefOrderPanel.h"
#include "stl3D/UserInfoPopup.h"

#include "OrderPanelFixture.h"
#include "OrderTestServer.h"
#include "QrDecode.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QEnterEvent>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include "TestWait.h"
#include <QTextEdit>
#include <QTimer>

#include "TestRegistry.h"

#include <memory>
#include <optional>

namespace {
const QString Account = QStringLiteral("op");
// Later searched for in the log, the Qt messages and the files on disk, so it must be a text that
// would not turn up there for another reason.
const QString Password = QStringLiteral("Pw-9xq7Zk");
// Given to the server in initTestCase and read back from the QR code that the panel draws.
const QString PayUrl = QStringLiteral("weixin://wxpay/bizpayurl?pr=ordnew01");

// A Qt message handler is a plain function pointer and cannot capture anything, so the list it
// fills lives outside the class.
QStringList capturedMessages;
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    capturedMessages << text;
}

// The payment is the text "12.5", which the order table is expected to show with two decimals as
// "12.50". The code follows from the id: A100 gives RO-A100.
QJsonObject orderJson(const QString &id)
{
    return QJsonObject{{"id", id}, {"code", "RO-" + id}, {"startTime", "2026-12-01 10:00:00"},
                       {"clientName", "李四"}, {"payment", "12.5"}, {"clientUpload", QJsonArray{}},
                       {"apiResult", QJsonArray{}}};
}

// A success as the client reports it, with the given payload.
ApiResult successOutcome(const char *apiName, std::any data)
{
    // std::any keeps the exact type, so an OrderInfo and an optional holding one are different
    // payloads. The cases that call onApiResult directly build on that difference.
    ApiResult result;
    result.success = true;
    result.code = 200;
    result.apiName = QLatin1String(apiName);
    result.data = std::move(data);
    return result;
}

// Closes every order-detail dialog that opens while it lives and notes the
// order id each one showed.
class DetailCloser : public QObject
{
public:
    // A modal dialog holds up its caller in an event loop of its own, but timers still fire there.
    // The poll can therefore close the dialog from inside while the test is waiting for the call
    // to return.
    DetailCloser()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // Null when no modal window is open, and null as well for a modal window of another
            // type; both ticks are passed over.
            auto *dialog = qobject_cast<OrderDetailDialog *>(QApplication::activeModalWidget());
            // The mark keeps a dialog from being noted twice if the timer fires again before it is
            // gone.
            if (!dialog || dialog->property("closedByTest").toBool())
                return;
            dialog->setProperty("closedByTest", true);
            auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("orderDetailTable"));
            // Row 0, column 1 shows the order id. A missing item adds an empty string, so the
            // number of ids still equals the number of dialogs closed.
            ids << (table && table->item(0, 1) ? table->item(0, 1)->text() : QString());
            keepPicture(dialog, QStringLiteral("order-detail-from-server"));
            dialog->reject();
        });
        m_timer.start(10);
    }
    // In the order in which the dialogs were closed, one entry each.
    QStringList ids;

private:
    // A member, so the polling ends with the closer's scope.
    QTimer m_timer;
};
} // namespace

// The panel against the web client and its loopback server.
class TestReliefOrderPanel : public QObject
{
    Q_OBJECT
private:
    OrderTestServer m_server;
    // Owned by this object as its parent. Cases change it to prepare what a panel finds, and read
    // it to see what the panel stored.
    ConfigSettings *m_system = nullptr;
    // The client's results since init() last cleared the list, oldest first, successes and
    // failures alike. Results handed directly to onApiResult do not appear here.
    QList<ApiResult> m_results;

    // Counts failures too; a case that needs a success checks last() afterwards.
    int count(const QString &apiName) const
    {
        return int(std::count_if(m_results.cbegin(), m_results.cend(),
                                 [&](const ApiResult &r) { return r.apiName == apiName; }));
    }
    // Searches from the newest entry back. Without a match a default-built result is returned, so
    // wait for the result before relying on its fields.
    ApiResult last(const QString &apiName) const
    {
        for (auto it = m_results.crbegin(); it != m_results.crend(); ++it) {
            if (it->apiName == apiName)
                return *it;
        }
        return {};
    }
    // atLeast is a total, not an increase. After init() has cleared the list, 1 means the first
    // reply; where earlier replies may be present, pass the count taken before the request plus
    // one.
    bool waitFor(const QString &apiName, int atLeast)
    {
        return TestWait::until([&] { return count(apiName) >= atLeast; }, 5000);
    }
    // Initialisation ends with the RSA key, also after every logout.
    bool waitReady(int before)
    {
        // before has to be read with readyCount() ahead of the logout. With 2 keys fetched so far,
        // only a third successful one ends the wait, so an old key is not mistaken for the new
        // one.
        return TestWait::until(
            [&] {
                int ok = 0;
                // A bool adds 0 or 1, so failed key requests leave the sum unchanged and the wait
                // goes on.
                for (const ApiResult &r : m_results)
                    ok += r.apiName == QLatin1String("getRSAKey") && r.success;
                return ok > before;
            },
            5000);
    }
    int readyCount() const
    {
        return int(std::count_if(m_results.cbegin(), m_results.cend(), [](const ApiResult &r) {
            return r.apiName == QLatin1String("getRSAKey") && r.success;
        }));
    }

    template<typename T>
    static T *child(QObject *parent, const char *name)
    {
        // The search goes through all descendants, not only direct children. A missing name is
        // logged before null is returned, so a crash or failure right after it can be traced to
        // the widget.
        T *found = parent->findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning("no child %s", name);
        return found;
    }

    // The ini file with the account and the page size of the order list; init() deletes it before
    // each case.
    static QString idPasswordPath() { return ReliefOrderPanel::accountIniPath(); }
    static QString logText(ReliefOrderPanel &panel) { return child<QTextEdit>(&panel, "m_logTextEdit")->toPlainText(); }

    // The panel is shown because isVisible() on a child is true only while its window is shown
    // too. A case that wants stored settings to count writes them before calling this.
    std::unique_ptr<ReliefOrderPanel> makePanel()
    {
        auto panel = std::make_unique<ReliefOrderPanel>();
        panel->move(20, 60);
        panel->resize(480, 900);
        panel->show();
        return panel;
    }

    // Types the account as " op " with a space on either side, while the log and the stored file
    // are later expected to hold plain "op". A failing QVERIFY returns only from this helper, so
    // callers have to ask QTest::currentTestFailed() before going on.
    void logIn(ReliefOrderPanel &panel)
    {
        child<QLineEdit>(&panel, "m_accountEdit")->setText(QStringLiteral(" %1 ").arg(Account));
        child<QLineEdit>(&panel, "m_pwdEdit")->setText(Password);
        // Has to outlive the wait below, because the success box is asked only when the reply
        // comes in.
        Prompt::Answers answers({});
        const int before = count("login");
        child<QPushButton>(&panel, "m_loginBtn")->click();
        QVERIFY(waitFor("login", before + 1));
        QVERIFY(last("login").success);
        QCOMPARE(messageTexts(answers), QStringList{"登录成功!"});
        QVERIFY(child<QGroupBox>(&panel, "orderGroup")->isVisible());
        QVERIFY(child<QPushButton>(&panel, "userInfoBtn")->isVisible());
    }

    // Answers the image dialog with the path and returns the message texts.
    QStringList chooseImage(ReliefOrderPanel &panel, const QString &path, QString *folderAsked = nullptr)
    {
        // Lives for this one choice, so the texts returned cannot include boxes from an earlier
        // step. An empty path stands for a cancelled dialog.
        Prompt::Answers answers({path});
        child<QPushButton>(&panel, "m_selectImgBtn")->click();
        // Left untouched when no dialog was asked, so the caller's string then still holds its
        // former value.
        if (folderAsked && !answers.requests().isEmpty())
            *folderAsked = answers.requests().first().text;
        return messageTexts(answers);
    }

    // The name may contain folders: "other/text.png" ends up as pictures/other/text.png below the
    // temporary home, with the folders made on the way. The file is closed on return, so its bytes
    // are written out before the caller uses the path.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = temporaryHome().path() + QStringLiteral("/pictures/") + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }

private slots:
    // The order matters. The home folder is moved before the settings path is taken from
    // QStandardPaths, the server runs before its endpoint is read, and endpoint and credentials
    // are set before instance() is first called here.
    void initTestCase()
    {
        temporaryHome();
        QVERIFY(m_server.start());
        BrenlowWrapper::setServiceEndpoint(m_server.endpoint());
        BrenlowWrapper::setAppCredentials(OrderTestServer::AppKey, OrderTestServer::AppSecret);
        m_server.setAccount(Account, Password);
        m_server.setPayUrl(PayUrl);
        m_system = new ConfigSettings(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                                          + QStringLiteral("/MarkConfig/SystemSeting.ini"),
                                      this);
        ObjectRegistry::registerObject(m_system, QStringLiteral("ConfigSettings"));
        // Connected before the wait below, which looks only at m_results and would miss a key
        // reported earlier.
        connect(&BrenlowWrapper::instance(), &BrenlowWrapper::apiResult, this,
                [this](const ApiResult &r) { m_results.append(r); });
        QVERIFY(waitReady(0));
    }

    // Every case starts logged out, with a ready client and no remembered
    // account. A logout asked while the client is still starting up is
    // refused; it is asked again once the start is over.
    void init()
    {
        for (int attempt = 0; attempt < 2; ++attempt) {
            // Both counts are taken before the logout, so that a quick reply is still seen as a
            // new one.
            const int ready = readyCount();
            const int logouts = count("logout");
            BrenlowWrapper::instance().logout();
            QVERIFY(waitFor("logout", logouts + 1));
            // Noted at once, but acted on only after the key has arrived: a refused logout also
            // has to wait for the start to end before it is asked again.
            const bool loggedOut = last("logout").success;
            QVERIFY(waitReady(ready));
            if (loggedOut)
                break;
        }
        // Cleared only after the waits; otherwise the logout and key results of this preparation
        // would count as replies in the case.
        m_results.clear();
        m_server.reset();
        QFile::remove(idPasswordPath());
        m_system->setValue(QStringLiteral("System"), QStringLiteral("m_isrememberAP"), false);
        m_system->setValue(QStringLiteral("System"), QStringLiteral("ImgDirectory"), QString());
        // Writes the changes out, since cases also look at the file itself.
        m_system->sync();
    }

    void startsLoggedOut()
    {
        // init() has just stored the switch as off, so it is taken out again to let the panel
        // start without one.
        m_system->remove(QStringLiteral("System/m_isrememberAP"));
        m_system->sync();
        auto panel = makePanel();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
        QVERIFY(child<QGroupBox>(panel.get(), "groupBox_loginGroup")->isVisible());
        // isHidden() tells whether the widget itself is hidden. A negated isVisible() would also
        // pass when merely a parent is hidden.
        for (const char *hidden : {"orderGroup", "payDownloadGroup", "userInfoBtn", "m_logoutBtn"})
            QVERIFY2(child<QWidget>(panel.get(), hidden)->isHidden(), hidden);
        QVERIFY(!child<QPushButton>(panel.get(), "m_selectImgBtn")->isEnabled());
        QCOMPARE(child<QLineEdit>(panel.get(), "m_pwdEdit")->echoMode(), QLineEdit::Password);
        // A missing switch is stored as off.
        QVERIFY(m_system->contains(QStringLiteral("System"), QStringLiteral("m_isrememberAP")));
        QCOMPARE(m_system->value(QStringLiteral("System"), QStringLiteral("m_isrememberAP")).toBool(), false);
        QSignalSpy back(panel.get(), &ReliefOrderPanel::engravingPageRequested);
        child<QPushButton>(panel.get(), "Engraving3DBtn")->click();
        QCOMPARE(back.size(), 1);
        keepPicture(panel.get(), QStringLiteral("panel-logged-out"));
    }

    // Local checks end with a box and send nothing: every request is
    // preceded by its log line.
    void localChecksSendNothing_data()
    {
        QTest::addColumn<bool>("registration");
        QTest::addColumn<QStringList>("fields"); // account, password[, confirmation]
        QTest::addColumn<QString>("tip");
        QTest::newRow("login, spaces as account") << false << QStringList{"   ", "pw"} << "账号、密码不能为空!";
        QTest::newRow("login, spaces as password") << false << QStringList{"op", "  "} << "账号、密码不能为空!";
        // Both password fields hold the same spaces, so a comparison of the two would let them
        // through; only the check for emptiness can stop this row.
        QTest::newRow("register, spaces as password")
            << true << QStringList{"new", "  ", "  "} << "账号、密码不能为空!";
        // Differs only in the S, so the passwords have to be compared with regard to case.
        QTest::newRow("register, confirmation in other case")
            << true << QStringList{"new", "Secret1", "secret1"} << "两次输入的密码不一致!";
    }
    void localChecksSendNothing()
    {
        QFETCH(bool, registration);
        QFETCH(QStringList, fields);
        QFETCH(QString, tip);
        auto panel = makePanel();
        Prompt::Answers answers({});
        if (registration) {
            // The registration fields sit on another page, which this button opens.
            child<QPushButton>(panel.get(), "userRegistrationBtn")->click();
            child<QLineEdit>(panel.get(), "m_regAccountEdit")->setText(fields.at(0));
            child<QLineEdit>(panel.get(), "m_regPwdEdit")->setText(fields.at(1));
            child<QLineEdit>(panel.get(), "m_regConfirmPwdEdit")->setText(fields.at(2));
            child<QPushButton>(panel.get(), "m_regBtn")->click();
        } else {
            child<QLineEdit>(panel.get(), "m_accountEdit")->setText(fields.at(0));
            child<QLineEdit>(panel.get(), "m_pwdEdit")->setText(fields.at(1));
            child<QPushButton>(panel.get(), "m_loginBtn")->click();
        }
        // Exactly one box: the first failed check ends the attempt.
        QCOMPARE(messageTexts(answers), QStringList{tip});
        QCOMPARE(logText(*panel), QString());
        // No wait comes before this, so a reply might simply not be there yet. The empty log above
        // is the stronger proof that nothing was sent.
        QVERIFY(m_results.isEmpty());
    }

    void registrationWithoutOptionalFields()
    {
        auto panel = makePanel();
        child<QPushButton>(panel.get(), "userRegistrationBtn")->click();
        QCOMPARE(child<QGroupBox>(panel.get(), "groupBox_loginGroup")->title(), QStringLiteral("用户注册"));
        child<QLineEdit>(panel.get(), "m_regAccountEdit")->setText(QStringLiteral("new"));
        child<QLineEdit>(panel.get(), "m_regPwdEdit")->setText(QStringLiteral("Secret1"));
        // The trailing space is on purpose: "Secret1 " has to pass as equal to "Secret1", so
        // spaces at the ends do not count as a mismatch.
        child<QLineEdit>(panel.get(), "m_regConfirmPwdEdit")->setText(QStringLiteral("Secret1 "));
        Prompt::Answers answers({});
        child<QPushButton>(panel.get(), "m_regBtn")->click();
        QVERIFY(waitFor("register", 1));
        QVERIFY(last("register").success);
        // Asked of the server, to show that one click sent one request.
        QCOMPARE(m_server.requestsFor(QStringLiteral("register")).size(), 1);
        QCOMPARE(messageTexts(answers), QStringList{"注册成功!请使用新账号登录~"});
        QVERIFY(logText(*panel).contains(QStringLiteral("发起请求：注册，账号：new")));
        QVERIFY(logText(*panel).contains(QStringLiteral("=== 注册成功!可使用新账号登录 ===")));
        // Success leaves the registration page open; the way back to page 0 and the login title is
        // the user's click.
        QCOMPARE(child<QStackedWidget>(panel.get(), "stackedWidget_2")->currentIndex(), 1);
        child<QPushButton>(panel.get(), "BackToLoginBtn")->click();
        QCOMPARE(child<QStackedWidget>(panel.get(), "stackedWidget_2")->currentIndex(), 0);
        QCOMPARE(child<QGroupBox>(panel.get(), "groupBox_loginGroup")->title(), QStringLiteral("用户登录"));
    }

    // Whatever the switch, only the account reaches the disk; the switch
    // decides whether a logout keeps the typed password.
    void loginRemembersOnlyTheAccount_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::newRow("switch off") << false;
        QTest::newRow("switch on") << true;
    }
    void loginRemembersOnlyTheAccount()
    {
        QFETCH(bool, remember);
        capturedMessages.clear();
        // Installed before the panel is made, so messages written during its construction are
        // collected too. While it is in place they are not printed.
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        QString log;
        {
            // The panel lives only in this block. It is gone before the former handler returns and
            // before the files are read, so whatever it writes while closing is checked as well.
            auto panel = makePanel();
            child<QCheckBox>(panel.get(), "checkBox_rememberPassWord")->setChecked(remember);
            // Checked before the login: the switch is stored when it is set, not when the account
            // is used.
            QCOMPARE(m_system->value(QStringLiteral("System"), QStringLiteral("m_isrememberAP")).toBool(), remember);
            logIn(*panel);
            log = logText(*panel);
            QVERIFY(log.contains(QStringLiteral("发起请求：登录，账号：op")));
            QVERIFY(log.contains(QStringLiteral("=== 登录成功 ===")));

            Prompt::Answers answers({});
            child<QPushButton>(panel.get(), "m_logoutBtn")->click();
            QVERIFY(waitFor("logout", 1));
            QCOMPARE(messageTexts(answers), QStringList{"登出成功!"});
            // Concerns the field on screen alone. Even with the switch on, the password is kept
            // only as long as this panel lives, as the new panel below shows.
            QCOMPARE(child<QLineEdit>(panel.get(), "m_pwdEdit")->text(), remember ? Password : QString());
            // Trimmed because the field may still hold the spaces that logIn() typed.
            QCOMPARE(child<QLineEdit>(panel.get(), "m_accountEdit")->text().trimmed(), Account);
            QVERIFY(child<QGroupBox>(panel.get(), "groupBox_loginGroup")->isVisible());
            QVERIFY(child<QPushButton>(panel.get(), "userInfoBtn")->isHidden());
            log += logText(*panel);
        }
        qInstallMessageHandler(previous);

        QSettings stored(idPasswordPath(), QSettings::IniFormat);
        // Comparing the full list of keys makes an extra entry fail, under whatever name it is
        // stored.
        QCOMPARE(stored.allKeys(), QStringList{"Login/Account"});
        QCOMPARE(stored.value(QStringLiteral("Login/Account")).toString(), Account);
        // Reads the raw bytes of both settings files, so the password would be found under any key
        // and in any section.
        for (const QString &path : {idPasswordPath(), m_system->fileName()}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!file.readAll().contains(Password.toUtf8()), qPrintable(path));
        }
        QVERIFY(!log.contains(Password));
        QVERIFY(!capturedMessages.join('\n').contains(Password));

        // A second panel sees only what reached the disk: the account and the switch come back,
        // the password field stays empty.
        auto again = makePanel();
        QCOMPARE(child<QLineEdit>(again.get(), "m_accountEdit")->text(), Account);
        QCOMPARE(child<QLineEdit>(again.get(), "m_pwdEdit")->text(), QString());
        QCOMPARE(child<QCheckBox>(again.get(), "checkBox_rememberPassWord")->isChecked(), remember);
    }

    void storedPasswordIsRemovedUnread()
    {
        {
            // The inner block ends the life of this QSettings, whose destructor writes the values
            // out before the panel opens the same file.
            QSettings old(idPasswordPath(), QSettings::IniFormat);
            old.setValue(QStringLiteral("Login/Account"), QStringLiteral("older"));
            old.setValue(QStringLiteral("Login/Password"), QStringLiteral("plain-old"));
            // Has nothing to do with the login and must survive when the password entry is
            // removed.
            old.setValue(QStringLiteral("OrderList/PageSize"), 7);
        }
        m_system->setValue(QStringLiteral("System"), QStringLiteral("m_isrememberAP"), true);
        m_system->sync();
        auto panel = makePanel();
        QCOMPARE(child<QLineEdit>(panel.get(), "m_accountEdit")->text(), QStringLiteral("older"));
        QCOMPARE(child<QLineEdit>(panel.get(), "m_pwdEdit")->text(), QString());
        QVERIFY(child<QCheckBox>(panel.get(), "checkBox_rememberPassWord")->isChecked());
        QSettings stored(idPasswordPath(), QSettings::IniFormat);
        // Creating the panel is enough to drop the password; no login or logout comes before this
        // check.
        QCOMPARE(stored.allKeys(), (QStringList{"Login/Account", "OrderList/PageSize"}));
        QFile file(idPasswordPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The key being gone is not enough, the old value must not linger elsewhere in the file
        // either.
        QVERIFY(!file.readAll().contains("plain-old"));
    }

    void imageChoiceOrderAndPaymentCode()
    {
        const QString text = writeFile(QStringLiteral("other/text.png"), "just some words\n");
        // PNG bytes under a .bmp name are accepted, while words under a .png name are refused: the
        // content decides, not the suffix.
        const QString pngAsBmp = writeFile(QStringLiteral("first.bmp"), pngBytes());
        const QString second = writeFile(QStringLiteral("second.png"), pngBytes(QSize(4, 4), Qt::red));
        auto panel = makePanel();
        logIn(*panel);
        // A failure inside logIn() ends only the helper, so the case has to stop itself here.
        QVERIFY(!QTest::currentTestFailed());
        auto *imgPath = child<QLineEdit>(panel.get(), "lineEdit_imgPath");
        const QString imgDirectory = QStringLiteral("ImgDirectory");

        QString folder;
        QCOMPARE(chooseImage(*panel, pngAsBmp, &folder), QStringList{});
        // init() left ImgDirectory empty, so the first dialog falls back to the local data folder
        // of the application.
        QCOMPARE(folder, QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
        QCOMPARE(imgPath->text(), pngAsBmp);
        const QString pictures = QFileInfo(pngAsBmp).absolutePath();
        // An accepted picture makes its folder the starting point of the next dialog, which the
        // following choice confirms.
        QCOMPARE(m_system->value(QStringLiteral("System"), imgDirectory).toString(), pictures);

        // A text file named like a picture: the folder and the choice stay.
        QCOMPARE(chooseImage(*panel, text, &folder), QStringList{"选择的文件不是真实图片，请重新选择!"});
        QCOMPARE(folder, pictures);
        QCOMPARE(imgPath->text(), pngAsBmp);
        QCOMPARE(m_system->value(QStringLiteral("System"), imgDirectory).toString(), pictures);
        QCOMPARE(chooseImage(*panel, QString()), QStringList{}); // cancelled
        QCOMPARE(chooseImage(*panel, second), QStringList{});
        QCOMPARE(imgPath->text(), second);

        auto *progress = child<QProgressBar>(panel.get(), "m_uploadProgressBar");
        {
            // Lives until the payment code has been reported, because the box about the new order
            // is asked between the two replies.
            Prompt::Answers answers({});
            child<QPushButton>(panel.get(), "m_createOrderBtn")->click();
            // Only the create button was clicked; the request for the payment code follows from
            // the created order.
            QVERIFY(waitFor("getWechatPayCodeUrl", 1));
            QCOMPARE(messageTexts(answers), QStringList{"订单创建完成!"});
        }
        const QList<OrderTestServer::Request> created = m_server.requestsFor(QStringLiteral("createOrder"));
        QCOMPARE(created.size(), 1);
        QStringList sent;
        for (const OrderTestServer::Part &part : created.first().parts) {
            // Parts without a file name are plain form fields. Among the files only the last
            // accepted picture may go out, not first.bmp as well.
            if (!part.fileName.isEmpty())
                sent << QString::fromUtf8(part.fileName);
        }
        QCOMPARE(sent, QStringList{"second.png"});
        QCOMPARE(child<QLineEdit>(panel.get(), "m_orderIdEdit")->text(), QStringLiteral("ord-new"));
        QVERIFY(progress->isHidden());
        // The path stays on display although the picture is used up, so the text does not tell
        // whether the next order has an image.
        QCOMPARE(imgPath->text(), second);

        auto *code = child<QLabel>(panel.get(), "m_qrCodeLabel");
        QVERIFY2(last("getWechatPayCodeUrl").success, qPrintable(last("getWechatPayCodeUrl").message));
        QVERIFY(!code->pixmap().isNull());
        keepPicture(panel.get(), QStringLiteral("panel-logged-in"));
        // Decodes the label as it is painted, so scaling and margins that make the code unreadable
        // would fail here too.
        QCOMPARE(decodeQrCodes(code->grab().toImage()), QStringList{PayUrl});

        // Without a new choice the next order goes out with no image and
        // fails in the client; the bar stays up.
        child<QPushButton>(panel.get(), "m_createOrderBtn")->click();
        // Two in total: the successful order above and this failed one.
        QVERIFY(waitFor("createOrder", 2));
        QVERIFY(!last("createOrder").success);
        QVERIFY(progress->isVisible());
        QCOMPARE(progress->value(), 0);
        // The server still knows only the first order, which shows that the second never left the
        // client.
        QCOMPARE(m_server.requestsFor(QStringLiteral("createOrder")).size(), 1);
        // Plain text carries no colour, so the red of the error line has to be looked up in the
        // HTML.
        const QString html = child<QTextEdit>(panel.get(), "m_logTextEdit")->toHtml();
        QVERIFY(html.contains(QStringLiteral("#ff0000")));
        QVERIFY(logText(*panel).contains(QStringLiteral("接口 [createOrder] 调用失败：")));
    }

    // Outcomes handed to the panel directly: what each one leaves alone.
    void outcomesThatChangeLittle()
    {
        auto panel = makePanel();
        auto *orderId = child<QLineEdit>(panel.get(), "m_orderIdEdit");
        auto *code = child<QLabel>(panel.get(), "m_qrCodeLabel");
        orderId->setText(QStringLiteral("old"));

        // Three successes without any visible effect. The third brings a null pixmap, and the
        // label must keep its placeholder text instead of going blank.
        panel->onApiResult(successOutcome("download", QString("x")));
        panel->onApiResult(successOutcome("getRSAKey", {}));
        panel->onApiResult(successOutcome("getWechatPayCodeUrl", QPixmap()));
        QCOMPARE(logText(*panel), QString());
        QCOMPARE(code->text(), QStringLiteral("二维码区域"));
        QCOMPARE(orderId->text(), QStringLiteral("old"));

        {
            Prompt::Answers answers({});
            // The payload is an int where an order id is expected, so the id field is emptied. The
            // success box still comes first, then the request for the payment code stops at the
            // empty id with the second box.
            panel->onApiResult(successOutcome("createOrder", 42));
            QCOMPARE(orderId->text(), QString());
            QCOMPARE(messageTexts(answers), (QStringList{"订单创建完成!", "订单ID不能为空!"}));
        }

        auto *list = panel->findChild<OrderListDialog *>();
        QVERIFY(list && list->isHidden());
        // An optional that holds an empty list is an answer with 0 orders and opens the dialog.
        // The empty optional further down holds no list at all, leaves the dialog hidden and is
        // logged in other words.
        panel->onApiResult(successOutcome("getOrder", std::optional<QList<OrderInfo>>(QList<OrderInfo>{})));
        QVERIFY(list->isVisible());
        QVERIFY(logText(*panel).contains(QStringLiteral("=== 订单列表获取成功，共0条订单 ===")));
        list->hide();
        panel->onApiResult(successOutcome("getOrder", std::optional<QList<OrderInfo>>()));
        QVERIFY(list->isHidden());
        QVERIFY(logText(*panel).endsWith(QStringLiteral("=== 订单列表为空 ===")));
    }

    // Detail outcomes open the modal dialog; the detail's log line follows
    // only once the dialog is closed.
    void detailOutcomesOpenTheDialog()
    {
        auto panel = makePanel();
        OrderInfo order;
        order.id = QStringLiteral("D1");
        // Has to exist before the call below, which does not return until the modal dialog is
        // closed.
        DetailCloser closer;
        panel->onApiResult(successOutcome("getOrderDetail", std::optional<OrderInfo>(order)));
        QCOMPARE(closer.ids, QStringList{"D1"});
        QVERIFY(logText(*panel).endsWith(QStringLiteral("=== 订单详情获取成功 ===")));
        // Neither an empty optional nor a bare OrderInfo opens a dialog; only an optional that
        // holds an order does, so the ids stay as they were.
        panel->onApiResult(successOutcome("getOrderDetail", std::optional<OrderInfo>()));
        panel->onApiResult(successOutcome("getOrderDetail", order));
        QCOMPARE(closer.ids, QStringList{"D1"});
        // A download payload of another kind shows an empty order.
        panel->onApiResult(successOutcome("batchDownload", 5));
        QCOMPARE(closer.ids, (QStringList{"D1", ""}));
    }

    void serverMessageShowsLiterally()
    {
        OrderTestServer::Reply reply;
        // A refusal whose message looks like markup. It is set before the login is clicked, so it
        // answers that request.
        reply.body = OrderTestServer::envelope(false, 500, QStringLiteral("<b>x</b>"), QJsonValue());
        m_server.setOverride(QStringLiteral("login"), reply);
        auto panel = makePanel();
        child<QLineEdit>(panel.get(), "m_accountEdit")->setText(Account);
        child<QLineEdit>(panel.get(), "m_pwdEdit")->setText(Password);
        Prompt::Answers answers({});
        child<QPushButton>(panel.get(), "m_loginBtn")->click();
        QVERIFY(waitFor("login", 1));
        // A refused login is reported in the log alone, without a box.
        QCOMPARE(messageTexts(answers), QStringList{});
        // Had the message been inserted as HTML, the plain text would end in a bare x with the
        // tags swallowed.
        QVERIFY(logText(*panel).endsWith(QStringLiteral("接口 [login] 调用失败：<b>x</b>")));
        QVERIFY(child<QGroupBox>(panel.get(), "groupBox_loginGroup")->isVisible());
    }

    void orderListPaging()
    {
        // One order at a page size of 1 makes a full page, which is what enables the next button
        // below.
        m_server.setOrders(QJsonArray{orderJson("A100")});
        auto panel = makePanel();
        logIn(*panel);
        QVERIFY(!QTest::currentTestFailed());
        auto *dialog = panel->findChild<OrderListDialog *>();
        QSignalSpy queries(dialog, &OrderListDialog::queryRequested);
        auto *pageBox = child<QSpinBox>(dialog, "m_pageSpinBox");
        auto *sizeBox = child<QSpinBox>(dialog, "m_pageSizeSpinBox");
        auto *next = child<QPushButton>(dialog, "m_nextPageBtn");
        auto *prev = child<QPushButton>(dialog, "m_prevPageBtn");
        auto *label = child<QLabel>(dialog, "m_pageLabel");
        auto *table = child<QTableWidget>(dialog, "m_orderTable");
        QCOMPARE(sizeBox->value(), 1); // nothing stored yet
        // Number of getOrder replies expected so far. answer() raises it by one, so it has to be
        // called exactly once for each query, otherwise a later wait is met by an earlier reply.
        int answered = 0;
        // -1 stands for no query yet and cannot be mixed up with a page number, which starts at 1.
        auto lastQuery = [&] { return queries.isEmpty() ? -1 : queries.last().at(0).toInt(); };
        auto answer = [&] { return waitFor("getOrder", ++answered) && last("getOrder").success; };

        child<QPushButton>(panel.get(), "m_getOrderListBtn")->click();
        QVERIFY(dialog->isVisible());
        QVERIFY(answer());
        const QUrlQuery query = m_server.requestsFor(QStringLiteral("getOrder")).last().query;
        QCOMPARE(query.queryItemValue("pageNo"), QStringLiteral("1"));
        QCOMPARE(query.queryItemValue("pageSize"), QStringLiteral("1"));
        const QDateTime start = QDateTime::fromString(query.queryItemValue("startTime"), "yyyy-MM-dd hh:mm:ss");
        // The default period begins 30 days back. Up to 120 seconds of difference are allowed,
        // because time passes between the query and this check.
        QVERIFY(qAbs(start.secsTo(QDateTime::currentDateTime().addDays(-30))) < 120);
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("12.50"));
        QVERIFY(next->isEnabled());
        QVERIFY(!prev->isEnabled());
        // click() on a disabled button does nothing, so the number of queries stays at 1.
        prev->click();
        QCOMPARE(queries.size(), 1);

        // A full page offers a next one, which may come back empty.
        m_server.setOrders({});
        next->click();
        QCOMPARE(lastQuery(), 2);
        QVERIFY(answer());
        // The page number still moves to 2 although the page is empty, so the way back has to stay
        // open while the way forward closes.
        QCOMPARE(label->text(), QStringLiteral("第 2 页 / 0 条"));
        QCOMPARE(table->rowCount(), 0);
        QVERIFY(!next->isEnabled());
        QVERIFY(prev->isEnabled());
        next->click();
        QCOMPARE(queries.size(), 2);

        // The page box only shows the page.
        pageBox->setValue(5);
        child<QPushButton>(dialog, "queryBtn")->click();
        // The box was set to 5, yet the query button asks for page 2 again.
        QCOMPARE(lastQuery(), 2);
        QVERIFY(answer());

        m_server.setOrders(QJsonArray{orderJson("A100")});
        // From page 2 the clicks lead to 1, then 2, then 3; each reply is awaited because it
        // decides whether the next button is enabled.
        prev->click();
        QCOMPARE(lastQuery(), 1);
        QVERIFY(answer());
        next->click();
        QVERIFY(answer());
        next->click();
        QCOMPARE(lastQuery(), 3);
        QVERIFY(answer());
        QCOMPARE(pageBox->value(), 3);

        // Reopened, the list asks for the page shown last.
        dialog->hide();
        child<QPushButton>(panel.get(), "m_getOrderListBtn")->click();
        QVERIFY(dialog->isVisible());
        QCOMPARE(lastQuery(), 3);
        QVERIFY(answer());

        // Each change of size sends a query at once, returns to page 1 and is stored. A fresh
        // QSettings reads the value, so it is known to have left the dialog.
        for (const int size : {10, 20}) {
            sizeBox->setValue(size);
            QCOMPARE(lastQuery(), 1);
            QCOMPARE(queries.last().at(1).toInt(), size);
            QCOMPARE(pageBox->value(), 1);
            QCOMPARE(QSettings(idPasswordPath(), QSettings::IniFormat).value("OrderList/PageSize").toInt(), size);
            QVERIFY(answer());
        }
        // One order on a page of 20 is not a full page, so no further one is offered.
        QVERIFY(!next->isEnabled());
        keepPicture(dialog, QStringLiteral("order-list"));
    }

    void anyColumnOpensTheOrder()
    {
        m_server.setOrders(QJsonArray{orderJson("A100"), orderJson("A101")});
        // The detail reply names the files only by id; the bytes set below under up1 and res1 are
        // served for those ids.
        m_server.setOrderDetail(QStringLiteral("A101"),
                                QJsonObject{{"id", "A101"},
                                            {"clientUpload", QJsonArray{QJsonObject{{"fileId", "up1"},
                                                                                    {"fileName", "face.png"}}}},
                                            {"apiResult", QJsonArray{QJsonObject{{"fileId", "res1"},
                                                                                 {"fileName", "relief.png"}}}}});
        m_server.setFile(QStringLiteral("up1"), pngBytes(QSize(40, 30), Qt::darkYellow));
        m_server.setFile(QStringLiteral("res1"), pngBytes(QSize(30, 40), Qt::darkGray));
        auto panel = makePanel();
        logIn(*panel);
        QVERIFY(!QTest::currentTestFailed());
        child<QPushButton>(panel.get(), "m_getOrderListBtn")->click();
        QVERIFY(waitFor("getOrder", 1));
        auto *dialog = panel->findChild<OrderListDialog *>();
        // The click needs real cell positions, so the dialog has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto *table = child<QTableWidget>(dialog, "m_orderTable");
        QCOMPARE(table->rowCount(), 2);

        // Made before the first click, since each detail dialog is modal and would hold up the
        // loop.
        DetailCloser closer;
        for (int column : {1, 0}) {
            // Row 1 is the second order, A101. The rectangle is in viewport coordinates, so the
            // click goes to the viewport and not to the table.
            const QRect cell = table->visualItemRect(table->item(1, column));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
            // The dialog opens only after the replies are in, so the count is polled: 1 after the
            // first column, 2 after the second.
            QTRY_COMPARE(closer.ids.size(), column == 1 ? 1 : 2);
        }
        QCOMPARE(closer.ids, (QStringList{"A101", "A101"}));
    }

    // Hover opens the popup and starts the hide timer, which closes it once
    // the cursor is outside button and popup; its logout closes it at once.
    void accountPopup()
    {
        auto panel = makePanel();
        logIn(*panel);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
        auto *button = child<QPushButton>(panel.get(), "userInfoBtn");
        UserInfoPopup *popup = nullptr;
        // The popup is searched for among the top-level windows, not below the panel; the loop
        // keeps the first match.
        for (QWidget *window : QApplication::topLevelWidgets())
            popup = popup ? popup : qobject_cast<UserInfoPopup *>(window);
        QVERIFY(popup);
        auto *timer = child<QTimer>(panel.get(), "m_popupHideTimer");
        QVERIFY(timer);
        QSignalSpy ticks(timer, &QTimer::timeout);

        const QPoint inButton = button->mapToGlobal(button->rect().center());
        QCursor::setPos(inButton);
        // The hover is made of two parts: the cursor is really moved, because the hide timer goes
        // by its position, and the enter event is sent by hand so that the case does not depend on
        // the window system delivering it.
        QEnterEvent enter(button->rect().center(), button->rect().center(), inButton);
        QApplication::sendEvent(button, &enter);
        QVERIFY(popup->isVisible());
        // The popup starts one pixel below the button at its left edge: for a button 30 high that
        // is an offset of (0, 31).
        QCOMPARE(popup->pos(), button->mapToGlobal(QPoint(0, button->height() + 1)));
        button->click(); // hides
        QVERIFY(!popup->isVisible());
        QVERIFY(!button->isChecked());
        button->click(); // shows again, checked
        QVERIFY(popup->isVisible());
        QVERIFY(button->isChecked());

        // With the cursor over the popup a tick of the timer must leave it open.
        QCursor::setPos(popup->geometry().center());
        QVERIFY(ticks.wait());
        QVERIFY(popup->isVisible());
        // Up and to the left of the panel, so outside both button and popup; the next tick has to
        // close it and release the button.
        QCursor::setPos(panel->geometry().topLeft() - QPoint(100, 100));
        QVERIFY(ticks.wait());
        QVERIFY(!popup->isVisible());
        QVERIFY(!button->isChecked());

        button->click();
        QVERIFY(popup->isVisible());
        Prompt::Answers answers({});
        // The checks right after this come before the wait for the reply: popup, button text and
        // mail label go back to their logged-out state at once.
        child<QPushButton>(popup, "m_logoutButton")->click();
        QVERIFY(!popup->isVisible());
        QVERIFY(!button->isChecked());
        QCOMPARE(button->text(), QStringLiteral("未登录"));
        QCOMPARE(child<QLabel>(popup, "m_emailLabel")->text(), QStringLiteral("邮箱：未设置"));
        QVERIFY(waitFor("logout", 1));
        QCOMPARE(messageTexts(answers), QStringList{"登出成功!"});
        // Checked only after the reply, since the successful logout is what hides the button.
        QVERIFY(button->isHidden());
    }
};

VELTRANE_TEST(TestReliefOrderPanel)
#include "tst_ReliefOrderPanel.moc"
