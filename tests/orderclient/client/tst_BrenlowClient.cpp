/*
 * Drives a Brenlow client against a local OrderTestServer and checks the requests it sends and the
 * signals it emits. initTestCase starts the server and points the static settings at it, and init
 * resets the server before each row. A test gets a client from readyClient or sets token and key
 * directly, calls an operation, watches it with QSignalSpy and then looks at what the server
 * recorded. API failures arrive as operation, message and code, which describe joins into one
 * string, while a download that fails after its start has a signal of its own. Settings and the
 * message handler are global, so a test that changes them has to put them back.
 */
#include "clientCore/Brenlow.h"
#include "clientCore/BrenlowSettings.h"
#include "clientCore/SecretRedactor.h"

#include "OrderTestServer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "TestWait.h"

#include "TestRegistry.h"

#include <memory>
#include <optional>

namespace {
using Reply = OrderTestServer::Reply;

// Fixtures are written with single quotes to keep them readable here.
QByteArray json(const char *text)
{
    // Replaces each single quote, so a fixture cannot hold an apostrophe. A backslash before the
    // quote survives and yields an escaped double quote inside a JSON string, which one redaction
    // row uses.
    return QByteArray(text).replace('\'', '"');
}

// Leaves the remaining members of Reply at their defaults. The body is not checked, so
// replyFailures can also send text that is no JSON.
Reply jsonReply(const QByteArray &body, int status = 200)
{
    Reply reply;
    reply.status = status;
    reply.body = body;
    return reply;
}

// A Qt message handler is a plain function without user data, so its target has to be global. One
// capture may live at a time: a second would store captureLog as its own previous handler, and
// forwarding would never end.
QStringList *s_logLines = nullptr;
QtMessageHandler s_previousHandler = nullptr;

void captureLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (s_logLines)
        s_logLines->append(message);
    // Forwarding keeps QTest in the chain, so its output and ignoreMessage go on working during a
    // capture.
    s_previousHandler(type, context, message);
}

// Collects the log lines written while it lives.
struct LogCapture
{
    LogCapture()
    {
        // Set before the handler is installed, so the first message already has a list to go to.
        s_logLines = &lines;
        s_previousHandler = qInstallMessageHandler(captureLog);
    }
    ~LogCapture()
    {
        // The reverse of the constructor: the old handler is back before the list pointer is
        // cleared and the list is destroyed.
        qInstallMessageHandler(s_previousHandler);
        s_logLines = nullptr;
    }
    QString text() const { return lines.join(QLatin1Char('\n')); }

    // Dies with the capture, so the tests copy the lines or the joined text before they reset it.
    QStringList lines;
};

QString describe(const QList<QVariant> &failure)
{
    // value() gives an empty string for an argument that is not there, where at() would assert.
    // The three-argument arg() fills all markers in one pass, so a percent sign inside a message
    // is not mistaken for a marker.
    return QStringLiteral("apiFailed(%1, %2, %3)")
        .arg(failure.value(0).toString(), failure.value(1).toString(), failure.value(2).toString());
}
} // namespace

class TestBrenlowClient : public QObject
{
    Q_OBJECT
private:
    // A client holding a token and the server's key.
    std::unique_ptr<Brenlow> readyClient()
    {
        auto client = std::make_unique<Brenlow>();
        QSignalSpy keys(client.get(), &Brenlow::rsaPubKeyGot);
        // Chains the two requests: the token's arrival triggers the key request, and the spy on
        // the key therefore waits for both. The connection stays, so another getAccessToken on
        // this client would fetch the key again.
        connect(client.get(), &Brenlow::tokenGot, client.get(), &Brenlow::getRSAKey);
        client->getAccessToken();
        // Gives null on a timeout and leaves the failure to the caller's QVERIFY(client). QVERIFY
        // cannot be used here, because it expands to a return without a value.
        if (!keys.wait(5000))
            return nullptr;
        // Drops the token and key requests, so a test counts from its own first call.
        m_server.clearRequests();
        return client;
    }

    void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        // A failure here ends this helper and is recorded, but the calling test runs on. The file
        // is closed on return, so the bytes are on disk for the client.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Keep the settings file out of the user's folders.
        qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
        QVERIFY(m_server.start());
        // The settings are static and last through all test functions. The tests that change one
        // restore it before their first check.
        BrenlowSettings::setServiceEndpoint(m_server.endpoint());
        BrenlowSettings::setAppCredentials(OrderTestServer::AppKey, OrderTestServer::AppSecret);
        // Short, so that the stalled download in downloads() ends well within its wait of 5000 ms.
        BrenlowSettings::setDownloadTimeoutMs(400);
        // Chinese characters and a blank in the credentials make the login test cover the UTF-8
        // step before encryption as well.
        m_server.setAccount(QStringLiteral("操作员01"), QStringLiteral("p@ss 密码"));
    }

    // Runs before each row. Checks for an empty request list rely on it to drop what earlier rows
    // left behind, while the account from initTestCase has to survive it for the login tests.
    void init() { m_server.reset(); }

    void endpointIsASetting()
    {
        // initTestCase has already called the setters, so this holds only if they have written the
        // file by now and do not wait until exit.
        QVERIFY(QFile::exists(BrenlowSettings::filePath()));
        QCOMPARE(Brenlow::apiBaseUrl(), m_server.endpoint().toString() + QStringLiteral("/restApi/sys/"));
        // A scheme such as ftp yields an empty QUrl. An accepted address keeps scheme, host and
        // port and loses its path and query, since the client appends its own API path.
        QCOMPARE(BrenlowSettings::normalisedEndpoint(QUrl(QStringLiteral("ftp://host"))), QUrl());
        QCOMPARE(BrenlowSettings::normalisedEndpoint(QUrl(QStringLiteral("HTTPS://svc.example:8443/x?y=1"))),
                 QUrl(QStringLiteral("https://svc.example:8443")));
    }

    void missingEndpointIsRefused()
    {
        BrenlowSettings::setServiceEndpoint(QUrl());
        Brenlow client;
        QSignalSpy failed(&client, &Brenlow::apiFailed);
        // Also a check: the test fails if this warning does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("服务地址未配置")));
        client.getAccessToken();
        // Restored before the first check, because a failed QCOMPARE returns at once and would
        // leave later tests without an address. This works because the client refuses inside the
        // call and does not need the event loop.
        BrenlowSettings::setServiceEndpoint(m_server.endpoint());
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("token"));
        QCOMPARE(failed.first().at(1).toString(), QStringLiteral("服务地址未配置"));
        QVERIFY(m_server.requests().isEmpty());
    }

    void missingCredentialsAreRefused_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("secret");
        QTest::newRow("neither") << "" << "";
        QTest::newRow("no key") << "" << OrderTestServer::AppSecret;
        QTest::newRow("no secret") << OrderTestServer::AppKey << "";
        // Blanks count as missing: a secret of three spaces is refused like an empty one.
        QTest::newRow("blank secret") << OrderTestServer::AppKey << "   ";
    }

    void missingCredentialsAreRefused()
    {
        QFETCH(QString, key);
        QFETCH(QString, secret);
        BrenlowSettings::setAppCredentials(key, secret);
        Brenlow client;
        QSignalSpy failed(&client, &Brenlow::apiFailed);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("应用密钥未配置")));
        client.getAccessToken();
        BrenlowSettings::setAppCredentials(OrderTestServer::AppKey, OrderTestServer::AppSecret);
        QCOMPARE(failed.size(), 1);
        // The code is 200 although no reply exists. The client reports the same code for its other
        // refusals before sending, as preconditionsSendNothing shows.
        QCOMPARE(describe(failed.first()), QStringLiteral("apiFailed(token, 应用密钥未配置, 200)"));
        QVERIFY(m_server.requests().isEmpty());
    }

    void tokenThenKey()
    {
        auto client = std::make_unique<Brenlow>();
        QSignalSpy tokens(client.get(), &Brenlow::tokenGot);
        client->getAccessToken();
        QVERIFY(tokens.wait(5000));
        QCOMPARE(client->getToken(), OrderTestServer::Token);

        const auto tokenRequests = m_server.requestsFor(QStringLiteral("token"));
        QCOMPARE(tokenRequests.size(), 1);
        QCOMPARE(tokenRequests.first().method, QByteArray("POST"));
        // Compared byte by byte, so the test also pins compact JSON with appKey ahead of
        // appSecret.
        QCOMPARE(tokenRequests.first().body,
                 QByteArray(json("{'appKey':'test-app-key-0001','appSecret':'test-app-secret-0001'}")));
        QCOMPARE(tokenRequests.first().headers.value("content-type"), QByteArray("application/json;charset=utf-8"));
        // The token request carries its data in the body alone. From the key request on, the token
        // travels in the query.
        QVERIFY(tokenRequests.first().query.isEmpty());

        QSignalSpy keys(client.get(), &Brenlow::rsaPubKeyGot);
        client->getRSAKey();
        QVERIFY(keys.wait(5000));
        QCOMPARE(m_server.requestsFor(QStringLiteral("getRSAKey")).first().query.toString(),
                 QStringLiteral("token=") + OrderTestServer::Token);
        QCOMPARE(client->getRsaPubKey().modulus, m_server.modulusHex());
        QCOMPARE(client->getRsaPubKey().publicExponent, m_server.exponentHex());
    }

    void loginFieldsDecryptToTheCredentials()
    {
        auto client = readyClient();
        QVERIFY(client);
        QSignalSpy ok(client.get(), &Brenlow::loginSuccess);
        QSignalSpy failed(client.get(), &Brenlow::apiFailed);
        client->login(QStringLiteral("操作员01"), QStringLiteral("p@ss 密码"));
        QVERIFY(ok.wait(5000));
        QCOMPARE(failed.size(), 0);

        const auto login = m_server.requestsFor(QStringLiteral("login"));
        QCOMPARE(login.size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(login.first().body).object();
        const QString account = body.value(QStringLiteral("account")).toString();
        QCOMPARE(account.size(), 512); // one 256-byte block of a 2048-bit key
        QCOMPARE(account, account.toLower());
        // The cipher text is not compared with a fixed value. Decrypting it with the server's key
        // shows that the plain UTF-8 text went in, neither trimmed nor altered.
        QCOMPARE(QString::fromUtf8(m_server.decryptHex(account)), QStringLiteral("操作员01"));
        QCOMPARE(QString::fromUtf8(m_server.decryptHex(body.value(QStringLiteral("password")).toString())),
                 QStringLiteral("p@ss 密码"));

        client->login(QStringLiteral("操作员01"), QStringLiteral("wrong"));
        QVERIFY(failed.wait(5000));
        // This 500 is the code inside the reply's envelope. An HTTP status of 500 would be
        // reported as a network error with the code 200, as replyFailures shows.
        QCOMPARE(describe(failed.first()), QStringLiteral("apiFailed(login, 账号或密码错误, 500)"));
    }

    void secretsStayOutOfTheLog()
    {
        // The optional lets the capture end before the checks start, and still restores the
        // handler if a check returns early. in_place builds the object where it stays, which
        // matters because LogCapture publishes the address of its own list and must not be moved.
        std::optional<LogCapture> capture(std::in_place);
        auto client = readyClient();
        QVERIFY(client);
        QSignalSpy failed(client.get(), &Brenlow::apiFailed);
        client->login(QStringLiteral("操作员01"), QStringLiteral("wrong-密码"));
        QVERIFY(failed.wait(5000));
        // A modulus that is not hexadecimal makes the next login fail inside the client and write
        // to the log. With an empty log, the search for secrets below would prove nothing.
        client->setRsaPubKey(QStringLiteral("zz"), QStringLiteral("10001"));
        client->login(QStringLiteral("操作员01"), QStringLiteral("wrong-密码"));
        const QStringList lines = capture->lines;
        capture.reset();

        QVERIFY(!lines.isEmpty()); // the broken key was logged
        const QString log = lines.join(QLatin1Char('\n'));
        // The first login is the one that reached the server, so its body holds the cipher text to
        // look for. The login with the broken key fails before sending.
        const QByteArray body = m_server.requestsFor(QStringLiteral("login")).first().body;
        const QString cipher = QJsonDocument::fromJson(body).object().value(QStringLiteral("password")).toString();
        // The first 32 of the 512 hex digits are enough to recognise the cipher text, even if a
        // log line had cut it short.
        for (const QString &secret : {OrderTestServer::Token, OrderTestServer::AppSecret, QStringLiteral("wrong-密码"),
                                      cipher.left(32)})
            QVERIFY2(!log.contains(secret), qPrintable(secret));
    }

    void redaction_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("token in a query")
            << "Error transferring http://h:80/restApi/sys/getOrder?token=tok-1234&pageNo=1 - server replied: Bad"
            << "Error transferring http://h:80/restApi/sys/getOrder?token=***&pageNo=1 - server replied: Bad";
        // Covers names other than token, a capital letter in Password and a percent escape inside
        // a value. The ordinary page parameter must come through unchanged.
        QTest::newRow("other credential names")
            << "x?access_token=a1b2c3&appKey=K9&sign=5f&Password=p%20w&page=2"
            << "x?access_token=***&appKey=***&sign=***&Password=***&page=2";
        // The first value contains an escaped quote, so masking must not stop there and leave the
        // tail readable. The number and the blank after the second colon stay as they are.
        QTest::newRow("json body") << QString::fromLatin1(json("{'appSecret':'s\\'3cr','code':401,'token': 't0k'}"))
                                   << QString::fromLatin1(json("{'appSecret':'***','code':401,'token': '***'}"));
        // No parameter name announces the token here, so it can be found only by its value, which
        // the test hands over.
        QTest::newRow("known value in a path") << "GET /download/tok-1234/x failed" << "GET /download/***/x failed";
        QTest::newRow("nothing secret") << "网络错误：Connection refused (pageNo=1)" << "网络错误：Connection refused (pageNo=1)";
    }

    void redaction()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The known value is passed in each row, so the first row could pass by value alone. The
        // rows with other credentials show that the name is enough.
        QCOMPARE(SecretRedactor::redact(text, {QStringLiteral("tok-1234")}), expected);
    }

    // Qt's error text names the request URL, which carries the token.
    void networkErrorsHideTheToken()
    {
        std::optional<LogCapture> capture(std::in_place);
        auto client = readyClient();
        QVERIFY(client);
        QSignalSpy failed(client.get(), &Brenlow::apiFailed);
        QSignalSpy downloadFailed(client.get(), &Brenlow::fileDownloadFailed);
        m_server.setOverride("getOrder", jsonReply("{}", 500));
        m_server.setOverride("download/f9", jsonReply("gone", 404));
        client->getOrderList(1, 20, QString(), QString());
        client->downloadFile(QStringLiteral("f9"));
        // The two replies can arrive in either order. If the download fails during the first wait,
        // waiting for it again would run into the timeout, so its spy is checked before the second
        // wait.
        const bool bothFailed = failed.wait(5000) && (!downloadFailed.isEmpty() || downloadFailed.wait(5000));
        const QString log = capture->text();
        capture.reset();
        QVERIFY(bothFailed);

        const QStringList messages{failed.first().at(1).toString(), downloadFailed.first().at(1).toString()};
        for (const QString &message : messages) {
            QVERIFY2(message.startsWith(QStringLiteral("网络错误：")), qPrintable(message));
            QVERIFY2(!message.contains(OrderTestServer::Token), qPrintable(message));
            // The mask has to be present, which shows that the value was replaced and the
            // parameter not simply cut out.
            QVERIFY2(message.contains(QStringLiteral("token=***")), qPrintable(message));
        }
        // The rest of Qt's text stays: what was asked for and how it ended.
        QVERIFY2(messages.at(0).contains(QStringLiteral("getOrder")) && messages.at(0).contains(QStringLiteral("pageNo=1")),
                 qPrintable(messages.at(0)));
        QVERIFY2(messages.at(1).contains(QStringLiteral("download/f9")), qPrintable(messages.at(1)));

        // The log holds the same masked text the signals carry, so a user's report can be matched
        // with it.
        QVERIFY2(log.contains(messages.at(0)) && log.contains(messages.at(1)), qPrintable(log));
        QVERIFY2(!log.contains(OrderTestServer::Token), qPrintable(log));
    }

    // Each list holds describe() strings in the order the signals come. withToken installs the
    // server's key together with the token, so such a row fails for its own reason and not for a
    // missing session.
    void preconditionsSendNothing_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("withToken");
        QTest::addColumn<QStringList>("failures");

        QTest::newRow("key request without token") << "rsa" << false << QStringList{"apiFailed(getRSAKey, token验证失败, 200)"};
        QTest::newRow("login without token") << "login" << false << QStringList{"apiFailed(login, token验证失败, 200)"};
        QTest::newRow("login with empty account")
            << "loginEmptyAccount" << true << QStringList{"apiFailed(RSA加密, 参数缺失, 200)"};
        // Login encrypts account and password separately and does not stop after the first
        // failure, so two unusable values give two reports and one empty account gives one.
        QTest::newRow("login with both empty") << "loginEmpty" << true
                                               << QStringList{"apiFailed(RSA加密, 参数缺失, 200)",
                                                              "apiFailed(RSA加密, 参数缺失, 200)"};
        QTest::newRow("login with unusable key")
            << "loginBadKey" << true
            << QStringList{"apiFailed(RSA加密, RSA公钥验证失败, 200)", "apiFailed(RSA加密, RSA公钥验证失败, 200)"};
        QTest::newRow("register without key") << "registerNoKey" << true
                                              << QStringList{"apiFailed(register, RSA公钥未初始化, 200)"};
        QTest::newRow("page 0") << "page0" << true << QStringList{"apiFailed(getOrder, 分页参数不合法, 200)"};
        QTest::newRow("page size 101") << "size101" << true << QStringList{"apiFailed(getOrder, 分页参数不合法, 200)"};
        QTest::newRow("bad time") << "badTime" << true << QStringList{"apiFailed(getOrder, 时间格式错误, 200)"};
        QTest::newRow("detail without id") << "detailNoId" << true
                                           << QStringList{"apiFailed(getOrderDetail, 参数缺失, 200)"};
        QTest::newRow("pay code without id") << "payNoId" << true
                                             << QStringList{"apiFailed(getWechatPayCodeUrl, 订单ID缺失, 200)"};
        QTest::newRow("download without id") << "downloadNoId" << true
                                             << QStringList{"apiFailed(download, 参数缺失, 200)"};
        QTest::newRow("create with bad amount") << "createBadAmount" << true
                                                << QStringList{"apiFailed(createOrder, 支付金额格式非法, 200)"};
        QTest::newRow("create without files") << "createNoFiles" << true
                                              << QStringList{"apiFailed(createOrder, 未上传图片, 200)"};
    }

    void preconditionsSendNothing()
    {
        QFETCH(QString, operation);
        QFETCH(bool, withToken);
        QFETCH(QStringList, failures);

        Brenlow client;
        if (withToken) {
            // Token and key are set directly. Fetching them would leave two requests on the server
            // and spoil the final check for an empty list.
            client.setToken(OrderTestServer::Token);
            client.setRsaPubKey(m_server.modulusHex(), m_server.exponentHex());
        }
        QSignalSpy failed(&client, &Brenlow::apiFailed);
        if (operation == "rsa") {
            client.getRSAKey();
        } else if (operation == "login") {
            client.login("a", "b");
        } else if (operation == "loginEmptyAccount") {
            client.login("", "b");
        } else if (operation == "loginEmpty") {
            client.login("", "");
        } else if (operation == "loginBadKey") {
            client.setRsaPubKey("zz", "10001");
            // One ignoreMessage call uses up one message. Both fields are tried with the broken
            // key, so each warning is expected twice.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("RSA Create Key Error:.*Invalid Modulus"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("RSA Create Key Error:.*Invalid Modulus"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("加密失败"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("加密失败"));
            client.login("a", "b");
        } else if (operation == "registerNoKey") {
            // Takes away the key that withToken installed and leaves the token in place.
            client.setRsaPubKey("", "");
            client.registerUser("a", "b", "n", "p");
        } else if (operation == "page0") {
            client.getOrderList(0, 10, "", "");
        } else if (operation == "size101") {
            client.getOrderList(1, 101, "", "");
        } else if (operation == "badTime") {
            client.getOrderList(1, 10, "2024-13-01 00:00:00", "");
        } else if (operation == "detailNoId") {
            client.getOrderDetail("");
        } else if (operation == "payNoId") {
            client.getWechatPayCodeUrl("");
        } else if (operation == "downloadNoId") {
            client.downloadFile("");
        } else if (operation == "createBadAmount") {
            // The amount is checked ahead of the files: a.png need not exist, and the amount is
            // the one failure reported.
            client.createOrder("12.505", {"a.png"});
        } else if (operation == "createNoFiles") {
            client.createOrder("12", {});
        }
        // The complete list is compared, so an extra report fails the row just like a missing or
        // misplaced one.
        QStringList seen;
        for (const auto &failure : failed)
            seen << describe(failure);
        QCOMPARE(seen, failures);
        // Lets the event loop run, so a request that was queued by mistake gets the chance to
        // reach the server before the list is judged.
        QTest::qWait(20);
        QVERIFY(m_server.requests().isEmpty());
    }

    // Each field is checked for width and range on its own but not against the others: month 13
    // and hour 24 fail, while 30 February passes. An empty time passes because either bound may be
    // left out.
    void timeFormat_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("plain") << "2024-05-01 08:30:00" << true;
        QTest::newRow("day not checked against month") << "2024-02-30 10:00:00" << true;
        QTest::newRow("month 13") << "2024-13-01 00:00:00" << false;
        QTest::newRow("one-digit month") << "2024-1-01 00:00:00" << false;
        QTest::newRow("leading blank") << " 2024-05-01 08:30:00" << false;
        QTest::newRow("hour 24") << "2024-05-01 24:00:00" << false;
    }

    void timeFormat()
    {
        QFETCH(QString, start);
        QFETCH(bool, valid);
        // Each value is tried as start and as end with the other one empty, so both parameters
        // have to follow the same rule.
        QCOMPARE(Brenlow::isValidTimeFormat(start, QString()), valid);
        QCOMPARE(Brenlow::isValidTimeFormat(QString(), start), valid);
    }

    void paymentAmount_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("valid");
        // Digits with an optional point and one or two decimals are accepted, and zero counts as
        // an amount.
        for (const char *ok : {"0", "12.5", "12.50"})
            QTest::newRow(ok) << ok << true;
        // A point needs digits on both sides, and signs, separators and blanks are refused. The
        // last entry is 12 in Arabic-Indic digits, which a test with QChar::isDigit would let
        // through.
        for (const char *bad : {"12.505", ".5", "12.", "-1", "1,000", "12 ", "", "١٢"})
            QTest::newRow(bad) << QString::fromUtf8(bad) << false;
    }

    void paymentAmount()
    {
        QFETCH(QString, amount);
        QFETCH(bool, valid);
        QCOMPARE(Brenlow::validPaymentAmount(amount).has_value(), valid);
    }

    void orderListQuery()
    {
        auto client = readyClient();
        QVERIFY(client);
        QSignalSpy lists(client.get(), &Brenlow::orderListGot);
        QSignalSpy failed(client.get(), &Brenlow::apiFailed);
        // Null times are left out of the query altogether and are not sent as empty parameters.
        client->getOrderList(1, 10, QString(), QString());
        QVERIFY(lists.wait(5000));
        client->getOrderList(2, 100, QStringLiteral(" 2024-05-01 00:00:00"), QString());
        QCOMPARE(failed.size(), 1); // the blank makes it malformed
        client->getOrderList(2, 100, QStringLiteral("2024-05-02 00:00:00"), QStringLiteral("2024-05-01 00:00:00"));
        QVERIFY(lists.wait(5000));

        // Three calls but two requests: the malformed time was refused before anything was sent.
        const auto requests = m_server.requestsFor(QStringLiteral("getOrder"));
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).method, QByteArray("GET"));
        QCOMPARE(requests.at(0).query.toString(), QStringLiteral("token=%1&pageNo=1&pageSize=10").arg(OrderTestServer::Token));
        // An end before the start is the service's business.
        QCOMPARE(requests.at(1).query.toString(QUrl::FullyDecoded),
                 QStringLiteral("token=%1&pageNo=2&pageSize=100&startTime=2024-05-02 00:00:00&endTime=2024-05-01 00:00:00")
                     .arg(OrderTestServer::Token));
    }

    // The code tells how far the reply got: the envelope's own code once it was parsed, 0 if it
    // has none, -1 if the body is no JSON object, and 200 if the HTTP status already reported an
    // error.
    void replyFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("code");

        // A message of blanks counts as no message, and the raw body takes its place so that the
        // report still says something.
        const QByteArray blank = json("{'success':false,'code':401,'message':'   ','data':null}");
        QTest::newRow("envelope 401 with blank message")
            << 200 << blank << QStringLiteral("服务端未返回错误信息，原始响应：") + QString::fromUtf8(blank) << 401;
        QTest::newRow("envelope failure with message")
            << 200 << QByteArray(json("{'success':false,'code':503,'message':' 维护中 '}")) << "维护中" << 503;
        // Without a success member the reply counts as failed, even though data is present. The
        // missing code reads as 0.
        QTest::newRow("no success member") << 200 << QByteArray(json("{'message':'x','data':{}}")) << "x" << 0;
        QTest::newRow("array body") << 200 << QByteArray("[1,2]") << "响应不是JSON对象" << -1;
        // Texts that end in a colon are beginnings: the test compares with startsWith, since the
        // detail after them comes from Qt.
        QTest::newRow("no JSON") << 200 << QByteArray("<html>") << "JSON解析失败: " << -1;
        // The HTTP status wins over the body. The envelopes in these two rows carry 401 and 500,
        // yet both report 200, and status 401 has a text of its own.
        QTest::newRow("HTTP 401") << 401 << OrderTestServer::envelope(false, 401, "x", QJsonValue())
                                  << "token失效，请重新登录" << 200;
        QTest::newRow("HTTP 500 with an envelope body")
            << 500 << OrderTestServer::envelope(false, 500, "boom", QJsonValue()) << "网络错误：" << 200;
    }

    void replyFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QFETCH(int, code);

        auto client = readyClient();
        QVERIFY(client);
        m_server.setOverride(QStringLiteral("getOrder"), jsonReply(body, status));
        QSignalSpy failed(client.get(), &Brenlow::apiFailed);
        QSignalSpy lists(client.get(), &Brenlow::orderListGot);
        client->getOrderList(1, 20, QString(), QString());
        QVERIFY(failed.wait(5000));
        QTest::qWait(50); // a second report would come from the finished path
        QCOMPARE(failed.size(), 1);
        QCOMPARE(lists.size(), 0);
        const auto failure = failed.first();
        QVERIFY2(failure.at(1).toString().startsWith(message), qPrintable(describe(failure)));
        QCOMPARE(failure.at(0).toString(), QStringLiteral("getOrder"));
        QCOMPARE(failure.at(2).toInt(), code);
        QCOMPARE(client->getToken(), OrderTestServer::Token); // no failure clears the token
    }

    void successWithBlankMessageReachesHandler()
    {
        auto client = readyClient();
        QVERIFY(client);
        // success alone decides. Blanks in the message, which replyFailures sees replaced by the
        // raw body, must not turn a good reply into a failure.
        m_server.setOverride(QStringLiteral("getOrder"),
                             jsonReply(json("{'success':true,'code':200,'message':'  ','data':{'dataList':[{'id':'1'}]}}")));
        QSignalSpy lists(client.get(), &Brenlow::orderListGot);
        client->getOrderList(1, 20, QString(), QString());
        QVERIFY(lists.wait(5000));
        QCOMPARE(lists.first().first().toJsonArray().size(), 1);
    }

    // The replies are all successful envelopes, so each failure comes from the operation's own
    // check of data. The path selects both the server override and the call to make.
    void handlerChecks_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("data");
        QTest::addColumn<QString>("failure");

        // A number is not converted: 5 counts as no token, just as the numeric id 42 below counts
        // as no record.
        QTest::newRow("token as number") << "token" << QJsonValue(5) << "apiFailed(token, Token为空, 200)";
        QTest::newRow("key without exponent") << "getRSAKey" << QJsonValue(QJsonObject{{"modulus", "AB"}})
                                              << "apiFailed(getRSAKey, RSA公钥参数缺失, 200)";
        QTest::newRow("detail with numeric id") << "getOrder/42" << QJsonValue(QJsonObject{{"id", 42}})
                                                << "apiFailed(getOrderDetail, 查无记录, 200)";
        QTest::newRow("creation without id") << "createOrder" << QJsonValue("")
                                             << "apiFailed(createOrder, 订单创建失败，未返回订单ID, 200)";
        // The scheme is compared with regard to case, so the same link in capitals is refused.
        QTest::newRow("pay link in capitals") << "getWechatPayCodeUrl" << QJsonValue("WEIXIN://wxpay/x")
                                              << "apiFailed(getWechatPayCodeUrl, 支付二维码链接无效, 200)";
        QTest::newRow("pay link not weixin") << "getWechatPayCodeUrl" << QJsonValue("https://pay.example/x")
                                             << "apiFailed(getWechatPayCodeUrl, 支付二维码链接无效, 200)";
    }

    void handlerChecks()
    {
        QFETCH(QString, path);
        QFETCH(QJsonValue, data);
        QFETCH(QString, failure);

        Brenlow client;
        // The token is set directly because some rows override the very replies that readyClient
        // depends on.
        client.setToken(OrderTestServer::Token);
        m_server.setOverride(path, jsonReply(OrderTestServer::envelope(true, 200, QString(), data)));
        QSignalSpy failed(&client, &Brenlow::apiFailed);
        if (path == "token")
            client.getAccessToken();
        else if (path == "getRSAKey")
            client.getRSAKey();
        else if (path == "getOrder/42")
            client.getOrderDetail("42");
        else if (path == "createOrder") {
            // The folder is deleted at the end of this block, before the reply is awaited, so
            // createOrder has to have opened or read the file by the time it returns.
            QTemporaryDir dir;
            writeFile(dir.filePath("a.png"), "png");
            client.createOrder("1", {dir.filePath("a.png")});
        } else
            client.getWechatPayCodeUrl("o1");
        QVERIFY(failed.wait(5000));
        QCOMPARE(describe(failed.first()), failure);
        // An unusable reply must not overwrite the token the client already holds.
        if (path == "token")
            QCOMPARE(client.getToken(), OrderTestServer::Token);
    }

    void orderDetailIsAPostToItsPath()
    {
        auto client = readyClient();
        QVERIFY(client);
        m_server.setOrderDetail("42", QJsonObject{{"id", "42"}});
        QSignalSpy details(client.get(), &Brenlow::orderDetailGot);
        client->getOrderDetail("42");
        QVERIFY(details.wait(5000));
        const auto requests = m_server.requestsFor("getOrder/42");
        QCOMPARE(requests.size(), 1);
        // Although it only reads, the call is a POST. The id travels in the path, and the body is
        // an empty JSON object.
        QCOMPARE(requests.first().method, QByteArray("POST"));
        QCOMPARE(requests.first().body, QByteArray("{}"));
    }

    void multipartUpload()
    {
        QTemporaryDir dir;
        // The suffix in capitals has to be accepted and still give image/jpeg, while the file name
        // is sent as it is.
        writeFile(dir.filePath("photo.JPG"), QByteArray(3000, 'j'));
        // The hex escape ends before P, which is no hex digit. That makes one byte 0x89 and nine
        // characters, the ten bytes expected below, and they are not valid UTF-8, so any text
        // conversion would show.
        writeFile(dir.filePath("b.png"), "\x89PNG-bytes");
        auto client = readyClient();
        QVERIFY(client);
        QSignalSpy created(client.get(), &Brenlow::orderCreated);
        QSignalSpy progress(client.get(), &Brenlow::uploadProgress);
        client->createOrder("12.50", {dir.filePath("photo.JPG"), dir.filePath("b.png")});
        QVERIFY(created.wait(5000));
        QCOMPARE(created.first().first().toString(), QStringLiteral("ord-new"));
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().first().toInt(), 100);

        const auto requests = m_server.requestsFor("createOrder");
        QCOMPARE(requests.size(), 1);
        const auto &request = requests.first();
        QCOMPARE(request.query.toString(), QStringLiteral("token=") + OrderTestServer::Token);
        QCOMPARE(request.headers.value("accept"), QByteArray("application/json"));
        QVERIFY(request.headers.value("content-type").startsWith("multipart/form-data"));
        // Joins name, file name, type and size of each part, so one comparison covers number,
        // order and headers. The payment part has neither file name nor type, and its size 5 is
        // the length of 12.50.
        QStringList parts;
        for (const auto &part : request.parts)
            parts << QString::fromUtf8(part.name + '|' + part.fileName + '|' + part.contentType + '|'
                                       + QByteArray::number(part.body.size()));
        QCOMPARE(parts, (QStringList{"payment|||5", "files|photo.JPG|image/jpeg|3000", "files|b.png|image/png|10"}));
        QCOMPARE(request.parts.at(0).body, QByteArray("12.50"));
        // Compared in full, because a file name in this header would make the server treat the
        // amount as a file.
        QCOMPARE(request.parts.at(0).disposition, QByteArray(json("form-data; name='payment'")));
        QCOMPARE(request.parts.at(2).body, QByteArray("\x89PNG-bytes"));
    }

    void multipartRefusals_data()
    {
        // The message holds %1 for the temporary folder, whose path is known only when the test
        // function runs.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("message");
        QTest::newRow("unsupported suffix") << QStringList{"scan.tiff"}
                                            << "上传图片格式不支持：%1/scan.tiff（仅支持 jpg,jpeg,png,gif,bmp）";
        // The entry exists and has an accepted suffix but is a folder, so existence alone is not
        // enough.
        QTest::newRow("folder") << QStringList{"folder.png"} << "文件不存在：%1/folder.png";
        // One bad file refuses the whole order, and the good one before it is not uploaded.
        QTest::newRow("second missing") << QStringList{"a.png", "missing.png"} << "文件不存在：%1/missing.png";
    }

    void multipartRefusals()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, message);
        QTemporaryDir dir;
        writeFile(dir.filePath("scan.tiff"), "tiff");
        writeFile(dir.filePath("a.png"), "png");
        QVERIFY(QDir(dir.path()).mkdir("folder.png"));
        QStringList paths;
        for (const QString &name : names)
            paths << dir.filePath(name);

        Brenlow client;
        client.setToken(OrderTestServer::Token);
        QSignalSpy failed(&client, &Brenlow::apiFailed);
        const QString expected = message.arg(dir.path());
        // This overload compares the whole text and not a pattern, so the prefix has to be
        // included.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("[API] ") + expected));
        client.createOrder("3", paths);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(describe(failed.first()), QStringLiteral("apiFailed(createOrder, %1, 200)").arg(expected));
        QTest::qWait(20);
        QVERIFY(m_server.requests().isEmpty());
    }

    void mimeTypes()
    {
        // The suffix is matched without regard to case. An unknown one gives the generic binary
        // type and no error, since createOrder refuses such files by itself.
        QCOMPARE(Brenlow::getImageMimeType("JPEG"), QStringLiteral("image/jpeg"));
        QCOMPARE(Brenlow::getImageMimeType("gif"), QStringLiteral("image/gif"));
        QCOMPARE(Brenlow::getImageMimeType("Bmp"), QStringLiteral("image/bmp"));
        QCOMPARE(Brenlow::getImageMimeType("tiff"), QStringLiteral("application/octet-stream"));
    }

    // Percentages are rounded to the nearest number: 2 of 3 is 66.7 and gives 67, 1 of 3 is 33.3
    // and gives 33. In this column -1 means that no signal is emitted.
    void uploadProgressRounding_data()
    {
        QTest::addColumn<qlonglong>("sent");
        QTest::addColumn<qlonglong>("total");
        QTest::addColumn<int>("percent");
        QTest::newRow("1 of 3") << 1LL << 3LL << 33;
        QTest::newRow("2 of 3") << 2LL << 3LL << 67;
        QTest::newRow("1 of 2") << 1LL << 2LL << 50;
        // A total of 0 would divide by zero, and Qt reports -1 when it does not know the total.
        // Neither may produce a percentage.
        QTest::newRow("no total") << 1LL << 0LL << -1;
        QTest::newRow("unknown total") << 1LL << -1LL << -1;
    }

    void uploadProgressRounding()
    {
        QFETCH(qlonglong, sent);
        QFETCH(qlonglong, total);
        QFETCH(int, percent);
        Brenlow client;
        QSignalSpy progress(&client, &Brenlow::uploadProgress);
        // The slot is looked up by name at run time, so a rename still compiles and shows up here
        // as a failed QVERIFY.
        QVERIFY(QMetaObject::invokeMethod(&client, "onUploadProgress", Q_ARG(qlonglong, sent), Q_ARG(qlonglong, total)));
        QCOMPARE(progress.isEmpty() ? -1 : progress.first().first().toInt(), percent);
    }

    void downloads_data()
    {
        QTest::addColumn<QString>("fileId");
        QTest::addColumn<QString>("failure");
        QTest::newRow("file") << "f1" << "";
        // An empty body counts as a failure even though the request itself succeeded.
        QTest::newRow("empty file") << "empty" << "文件数据为空";
        QTest::newRow("unknown file") << "nope" << "网络错误：";
        QTest::newRow("stalled") << "slow" << "网络错误：";
    }

    void downloads()
    {
        QFETCH(QString, fileId);
        QFETCH(QString, failure);
        // Set again for each row, because init has reset the server in between.
        m_server.setFile("f1", "file-one");
        m_server.setFile("empty", QByteArray());
        // Carries 1000 bytes but stalls, so the 400 ms download timeout has to end it. What had
        // arrived by then must not be delivered as a file.
        Reply stall;
        stall.contentType = "application/octet-stream";
        stall.body = QByteArray(1000, 's');
        stall.stall = true;
        m_server.setOverride("download/slow", stall);

        Brenlow client;
        client.setToken(OrderTestServer::Token);
        QSignalSpy started(&client, &Brenlow::fileDownloadStarted);
        QSignalSpy arrived(&client, &Brenlow::fileDownloadedToMemory);
        QSignalSpy failed(&client, &Brenlow::fileDownloadFailed);
        QSignalSpy apiFailed(&client, &Brenlow::apiFailed);
        // Limited to its row, since an expected message that never comes would fail the others.
        if (fileId == "empty")
            QTest::ignoreMessage(QtWarningMsg, "[API] 文件数据为空");
        client.downloadFile(fileId);
        QCOMPARE(started.size(), 1);
        // Success and failure fill different spies, so the wait watches the sum and ends with
        // whichever comes first. The short pause after it would reveal a second report.
        QTRY_VERIFY_WITH_TIMEOUT(arrived.size() + failed.size() > 0, 5000);
        QTest::qWait(20);
        // Once a download has started, its failures go through fileDownloadFailed alone. A missing
        // id is different: it is refused before the start and reported as apiFailed.
        QCOMPARE(apiFailed.size(), 0);
        if (failure.isEmpty()) {
            QCOMPARE(failed.size(), 0);
            QCOMPARE(arrived.first().at(1).toByteArray(), QByteArray("file-one"));
        } else {
            QCOMPARE(arrived.size(), 0);
            QCOMPARE(failed.size(), 1);
            QCOMPARE(failed.first().at(0).toString(), fileId);
            QVERIFY2(failed.first().at(1).toString().startsWith(failure), qPrintable(failed.first().at(1).toString()));
        }
        const auto request = m_server.requestsFor("download/" + fileId).first();
        QCOMPARE(request.query.toString(), QStringLiteral("token=") + OrderTestServer::Token);
    }

    void logoutForgetsTokenAndKey()
    {
        Brenlow client;
        QSignalSpy out(&client, &Brenlow::userLogout);
        // Logging out without a session is allowed and still announces itself once.
        client.logout();
        QCOMPARE(out.size(), 1);
        client.setToken("t");
        client.setRsaPubKey("AB", "3");
        // The key goes together with the token, so the next login has to fetch both again.
        client.logout();
        QVERIFY(client.getToken().isEmpty());
        QVERIFY(client.getRsaPubKey().modulus.isEmpty());
        QVERIFY(client.getRsaPubKey().publicExponent.isEmpty());
    }

private:
    // A member, so the folder holding the settings file lives as long as the tests that use it.
    QTemporaryDir m_home;
    // One server for the whole run. It is reset between rows but not restarted, so the address
    // stored in the settings stays valid.
    OrderTestServer m_server;
};

VELTRANE_TEST(TestBrenlowClient)
#include "tst_BrenlowClient.moc"
