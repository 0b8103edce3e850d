/*
 * Drives the BrenlowWrapper singleton against a local OrderTestServer and compares the stream of
 * ApiResult signals with the expected one. A connection made in the first test function appends
 * each result to m_results, which init() empties before each test function. The facade keeps its
 * token, key and login between functions, so they build on one another and rely on QtTest running
 * them in declared order. A typical step calls the facade, waits for a number of results while the
 * event loop runs, lets late ones settle, then compares their text form.
 */
#include "clientCore/BrenlowSettings.h"
#include "clientWrapper/BrenlowWrapper.h"

#include "OrderTestServer.h"
#include "QrDecode.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPixmap>
#include <QTemporaryDir>
#include "TestWait.h"

#include "TestRegistry.h"

#include <optional>

namespace {
using Reply = OrderTestServer::Reply;

// A file that can't be opened and one that doesn't parse both give a null document. Its array()
// and object() are then empty, so a missing fixture shows up later as missing orders, not here.
QJsonDocument fixture(const QString &name)
{
    QFile file(QStringLiteral(TEST_DATA_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll());
}

// Fields other than status and body keep the defaults of Reply; a test that wants a stalled reply
// sets that flag on the returned value.
Reply statusReply(int status, const QByteArray &body = QByteArray("{}"))
{
    Reply reply;
    reply.status = status;
    reply.body = body;
    return reply;
}

// "name ok|fail code message" for a readable comparison of result streams.
QString describe(const ApiResult &result)
{
    // The two-argument arg() fills %1 and %2 in one pass. An empty message leaves a trailing
    // space, which is why expected texts such as "getOrder ok 200 " end in one.
    return QStringLiteral("%1 %2 %3 %4")
        .arg(result.apiName, result.success ? QStringLiteral("ok") : QStringLiteral("fail"))
        .arg(result.code)
        .arg(result.message);
}
} // namespace

// Results are recorded by a signal connection that lives as long as this object, so the helpers
// below need nothing but m_results.
class TestBrenlowWrapper : public QObject
{
    Q_OBJECT
private:
    BrenlowWrapper &facade() { return BrenlowWrapper::instance(); }

    // One line per result in order of arrival, so a single comparison checks number, order and
    // content together.
    QStringList described() const
    {
        QStringList lines;
        for (const ApiResult &result : m_results)
            lines << describe(result);
        return lines;
    }

    // Spins the event loop in 5 ms steps until enough results are in or the time is up. It
    // succeeds with more than count as well; a test that needs the exact number calls settle() and
    // compares described() afterwards.
    bool waitForCount(int count, int timeoutMs = 5000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (m_results.size() < count && !deadline.hasExpired())
            QTest::qWait(5);
        return m_results.size() >= count;
    }

    // Results that arrive late would show up here.
    void settle() { QTest::qWait(50); }

    // Waits for the end of initialisation and forgets what came before.
    bool waitForReady()
    {
        // The key request is the last step of initialisation that the tests look for, so its
        // success stands for the whole.
        auto ready = [this] {
            return std::any_of(m_results.cbegin(), m_results.cend(),
                               [](const ApiResult &r) { return r.apiName == "getRSAKey" && r.success; });
        };
        QDeadlineTimer deadline(5000);
        while (!ready() && !deadline.hasExpired())
            QTest::qWait(5);
        // Evaluated before the clear below, since ready() searches m_results. The list is emptied
        // on a timeout too.
        const bool ok = ready();
        m_results.clear();
        return ok;
    }

    // Must be called before the duplicate call. QtTest also fails the function if the announced
    // warning doesn't come, so this checks that the second call was noticed, not just that the
    // output stays quiet.
    void ignoreDuplicateWarning(const QString &key)
    {
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("[并发拦截] 操作正在执行中，已忽略重复调用: ") + key));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Set before the first use of the facade, so that data kept under the XDG data directory
        // lands in the temporary one.
        qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
        QVERIFY(m_server.start());
        // Endpoint and credentials go in through static setters while no instance has been asked
        // for yet; the first facade() call comes in the first test function.
        BrenlowWrapper::setServiceEndpoint(m_server.endpoint());
        QCOMPARE(BrenlowWrapper::serviceEndpoint(), m_server.endpoint());
        BrenlowWrapper::setAppCredentials(OrderTestServer::AppKey, OrderTestServer::AppSecret);
        // Short enough for the stalled download in batchInterruptedByAFile() to fail well within
        // the 5000 ms that waitForCount() allows.
        BrenlowSettings::setDownloadTimeoutMs(400);
        m_server.setAccount(QStringLiteral("op"), QStringLiteral("secret"));
        m_server.setOrders(fixture(QStringLiteral("orders.json")).array());
        m_server.setOrderDetail(QStringLiteral("B200"), fixture(QStringLiteral("order_B200.json")).object());
        // An order with an id and no files, for the batch that has nothing to fetch.
        m_server.setOrderDetail(QStringLiteral("E1"), QJsonObject{{"id", "E1"}});
        // The three contents differ, so that batchOfThreeFiles() can tell which file ended up in
        // which place.
        m_server.setFile(QStringLiteral("f1"), "one");
        m_server.setFile(QStringLiteral("f2"), "two");
        m_server.setFile(QStringLiteral("f3"), "three");
    }

    // Runs before each test function and each data row, so results left by the previous one don't
    // count.
    void init() { m_results.clear(); }

    // Has to stay the first test function: it needs a facade that hasn't been initialised, and it
    // makes the connection that fills m_results for the functions after it.
    void initialisationRetriesAfterAFailure()
    {
        // The service is down when the facade first starts.
        m_server.setOverride(QStringLiteral("token"), statusReply(500));
        // Made once and not undone. As the earliest connection it also runs before the slots that
        // single tests add later, so a result is recorded before such a slot reacts to it.
        connect(&facade(), &BrenlowWrapper::apiResult, this, [this](const ApiResult &r) { m_results.append(r); });

        facade().getWechatPayQRCode(QStringLiteral("o1"));
        facade().downloadOrderImages(QStringLiteral("o1"));
        facade().registerUser("a", "b", "", "");
        facade().login("a", "b");
        // Compared without waiting: a refused call reports from within the call, under the name of
        // the operation that was asked for.
        QCOMPARE(described(), (QStringList{"getWechatPayCodeUrl fail 500 鉴权模块未初始化或正在初始化中",
                                           "batchDownload fail 500 鉴权模块未初始化或正在初始化中",
                                           "register fail 500 鉴权模块未初始化或正在初始化中",
                                           "login fail 500 鉴权模块未初始化或正在初始化中"}));
        m_results.clear();
        // The failure of initialisation itself comes later, through the event loop, and is
        // reported under the name of the failed request.
        QVERIFY(waitForCount(1));
        QCOMPARE(m_results.first().apiName, QStringLiteral("token"));
        QCOMPARE(m_results.first().code, 500);
        QVERIFY(m_results.first().message.startsWith(QStringLiteral("网络错误：")));

        // The service is back; the next operation starts initialisation again.
        m_server.reset();
        m_results.clear();
        facade().getOrderList();
        // The call that sets off the new attempt is itself refused and isn't repeated once the key
        // has arrived; the caller has to ask again.
        QCOMPARE(described(), QStringList{"getOrder fail 500 鉴权模块未初始化或正在初始化中"});
        QVERIFY(waitForReady());
        // One request each: the attempt after the failure fetched token and key without repeating
        // either.
        QCOMPARE(m_server.requestsFor("token").size(), 1);
        QCOMPARE(m_server.requestsFor("getRSAKey").size(), 1);
    }

    // The second call while the first is running is dropped with a warning and gives no result of
    // its own, so two calls make one result and one request.
    void loginOneAtATime()
    {
        ignoreDuplicateWarning(QStringLiteral("login"));
        facade().login(QStringLiteral("op"), QStringLiteral("secret"));
        facade().login(QStringLiteral("op"), QStringLiteral("secret"));
        QVERIFY(waitForCount(1));
        // waitForCount(1) would also be content with the first of two results; the pause gives a
        // wrong second one time to arrive.
        settle();
        QCOMPARE(described(), QStringList{"login ok 200 登录成功"});
        QVERIFY(!m_results.first().data.has_value());
        QCOMPARE(m_server.requestsFor("login").size(), 1);

        // Also shows that the finished login gave up its guard; otherwise this call would be
        // ignored and the wait would time out.
        m_results.clear();
        facade().login(QStringLiteral("op"), QStringLiteral("wrong"));
        QVERIFY(waitForCount(1));
        QCOMPARE(described(), QStringList{"login fail 500 账号或密码错误"});

        // An encryption failure ends the login too.
        m_results.clear();
        facade().login(QString(), QStringLiteral("secret"));
        // An empty account fails inside the call, before anything is sent, and is reported under
        // the name of the encryption step instead of "login".
        QCOMPARE(described(), QStringList{"RSA加密 fail 500 参数缺失"});
        m_results.clear();
        // Would be ignored as a duplicate if the failed encryption had left the login guard set.
        facade().login(QStringLiteral("op"), QStringLiteral("secret"));
        QVERIFY(waitForCount(1));
        QCOMPARE(described(), QStringList{"login ok 200 登录成功"});
    }

    // Unlike login, two registrations may run side by side: both are sent and both are answered.
    void registrationsAreNotGuarded()
    {
        m_server.clearRequests();
        facade().registerUser("new", "pw", QStringLiteral("小王"), "13800000000");
        facade().registerUser("new2", "pw", "", "");
        QVERIFY(waitForCount(2));
        QCOMPARE(described(), (QStringList{"register ok 200 注册成功", "register ok 200 注册成功"}));
        const auto requests = m_server.requestsFor("register");
        QCOMPARE(requests.size(), 2);
        // The nickname travels as plain text and the account encrypted as hex, which the test
        // server can decrypt with its own key.
        const QJsonObject first = QJsonDocument::fromJson(requests.at(0).body).object();
        QCOMPARE(first.value("nickName").toString(), QStringLiteral("小王"));
        QCOMPARE(QString::fromUtf8(m_server.decryptHex(first.value("account").toString())), QStringLiteral("new"));
        // An empty nickname is left out of the body altogether instead of being sent as an empty
        // string.
        QVERIFY(!QJsonDocument::fromJson(requests.at(1).body).object().contains("nickName"));
    }

    // Follows a page of orders from the query string through the parser to the typed payload of
    // the result.
    void orderListFromFixture()
    {
        m_server.clearRequests();
        facade().getOrderList();
        QVERIFY(waitForCount(1));
        // Called without arguments, so the query shows the default page 1 and size 20 along with
        // the token.
        QCOMPARE(m_server.requestsFor("getOrder").first().query.toString(),
                 QStringLiteral("token=%1&pageNo=1&pageSize=20").arg(OrderTestServer::Token));
        const ApiResult &result = m_results.first();
        QCOMPARE(describe(result), QStringLiteral("getOrder ok 200 "));
        // any_cast needs the exact stored type, the optional included; asking for the bare list
        // would throw.
        const auto orders = std::any_cast<std::optional<QList<OrderInfo>>>(result.data);
        QVERIFY(orders.has_value());
        QCOMPARE(orders->size(), 2);
        const OrderInfo &a = orders->at(0);
        QCOMPARE(a.id, QStringLiteral("A100"));
        QCOMPARE(a.clientName, QStringLiteral("李四"));
        QCOMPARE(a.payment, 12.5);
        QCOMPARE(a.statusName, QStringLiteral("待支付"));
        QCOMPARE(a.clientUpload.size(), 1);
        QCOMPARE(a.clientUpload.first().fileName, QStringLiteral("face.png"));
        QCOMPARE(a.apiResult.size(), 1);
        QCOMPARE(a.apiResult.first().first().fileId, QStringLiteral("res1"));
        const OrderInfo &b = orders->at(1);
        QCOMPARE(b.payment, 30.0);
        QVERIFY(b.clientUpload.isEmpty());
        // One result group that has no files in it: the outer list has size 1 and its first entry
        // is empty. The group isn't dropped.
        QCOMPARE(b.apiResult.size(), 1);
        QVERIFY(b.apiResult.first().isEmpty());

        // A page without orders still carries an engaged, empty list.
        m_results.clear();
        // The data object has no list of orders at all, which must read as "no orders" and not as
        // a parse failure.
        m_server.setOverride("getOrder", statusReply(200, OrderTestServer::envelope(true, 200, "", QJsonObject{})));
        facade().getOrderList(3, 50);
        QVERIFY(waitForCount(1));
        const auto none = std::any_cast<std::optional<QList<OrderInfo>>>(m_results.first().data);
        QVERIFY(none.has_value());
        QVERIFY(none->isEmpty());
        m_server.clearOverride("getOrder");
    }

    // The payload here is an optional holding a single OrderInfo, where the list call delivers an
    // optional list.
    void orderDetail()
    {
        facade().getOrderDetail(QStringLiteral("B200"));
        QVERIFY(waitForCount(1));
        QCOMPARE(describe(m_results.first()), QStringLiteral("getOrderDetail ok 200 "));
        const auto order = std::any_cast<std::optional<OrderInfo>>(m_results.first().data);
        QCOMPARE(order->id, QStringLiteral("B200"));
        QCOMPARE(order->clientUpload.size(), 2);

        // Unknown order: the failure ends that order's operation only.
        m_results.clear();
        facade().getOrderDetail(QStringLiteral("nope"));
        QVERIFY(waitForCount(1));
        QCOMPARE(described(), QStringList{"getOrderDetail fail 500 查无记录"});
        m_results.clear();
        // Asking for the same unknown order again gets an answer only if the failure released that
        // order's key; a key still held would let the wait run out.
        facade().getOrderDetail(QStringLiteral("nope"));
        QVERIFY(waitForCount(1));
    }

    // Each row pairs an HTTP status and a body with the one line expected from describe().
    void failuresOfTheReply_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");

        // The message "x" in the body doesn't reach the expected text: on an HTTP 401 the facade
        // gives its own wording.
        QTest::newRow("HTTP 401: one failure, no logout")
            << 401 << OrderTestServer::envelope(false, 401, "x", QJsonValue()) << "getOrder fail 500 token失效，请重新登录";
        QTest::newRow("malformed JSON") << 200 << QByteArray("{\"success\":tru")
                                        << "getOrder fail 500 内部解析错误，请检查服务端响应内容解析器";
        QTest::newRow("array body") << 200 << QByteArray("[]")
                                    << "getOrder fail 500 内部解析错误，请检查服务端响应内容解析器";
        // The service's message is passed on but its code isn't: 503 in the envelope is reported
        // as 500.
        QTest::newRow("service failure code") << 200 << OrderTestServer::envelope(false, 503, "维护中", QJsonValue())
                                              << "getOrder fail 500 维护中";
    }

    // For each kind of bad reply there must be exactly one failure, no logout, and a working
    // facade afterwards.
    void failuresOfTheReply()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        m_server.setOverride("getOrder", statusReply(status, body));
        facade().getOrderList();
        QVERIFY(waitForCount(1));
        // Gives a logout or a second failure the chance to appear before the exact comparison.
        settle();
        m_server.clearOverride("getOrder");
        QCOMPARE(described(), QStringList{expected});

        // Still logged in, and the operation is free again.
        m_results.clear();
        // With the override gone the same call succeeds without a new login or initialisation, so
        // the failure cost neither the token nor the guard.
        facade().getOrderList();
        QVERIFY(waitForCount(1));
        QCOMPARE(describe(m_results.first()), QStringLiteral("getOrder ok 200 "));
    }

    // Only the prefix of the message is fixed; what follows it is left open.
    void networkErrorText()
    {
        m_server.setOverride("getOrder", statusReply(500));
        facade().getOrderList();
        QVERIFY(waitForCount(1));
        m_server.clearOverride("getOrder");
        QCOMPARE(m_results.first().code, 500);
        QVERIFY2(m_results.first().message.startsWith(QStringLiteral("网络错误：")), qPrintable(describe(m_results.first())));
    }

    // Here the HTTP status is 200 and the 401 stands in the envelope. That is what separates it
    // from the HTTP 401 row above, which reports a failure but keeps the session.
    void envelope401LogsOut()
    {
        m_server.setOverride("getOrder", statusReply(200, OrderTestServer::envelope(false, 401, "token无效", QJsonValue())));
        facade().getOrderList();
        // Two results are due for one call, and their order matters: the logout is announced
        // before the failure of the operation that caused it.
        QVERIFY(waitForCount(2));
        settle();
        m_server.clearOverride("getOrder");
        QCOMPARE(described(), (QStringList{"logout ok 200 ", "getOrder fail 401 token无效"}));

        // Token and key are gone: the next call is refused and starts over.
        m_results.clear();
        facade().getOrderList();
        QCOMPARE(described(), QStringList{"getOrder fail 500 鉴权模块未初始化或正在初始化中"});
        QVERIFY(waitForReady());
        // Initialisation alone is enough for the order list to succeed again; no login is made in
        // between.
        facade().getOrderList();
        QVERIFY(waitForCount(1));
        QCOMPARE(describe(m_results.first()), QStringLiteral("getOrder ok 200 "));
    }

    // The order names four places for three different files: f1 and f2 as uploads, f2 and f3 as
    // results. One result must come back with all four filled.
    void batchOfThreeFiles()
    {
        m_server.clearRequests();
        // The guard's key carries the order id, so a second batch for B200 is dropped while it
        // runs.
        QTest::ignoreMessage(QtWarningMsg, "[并发拦截] 操作正在执行中，已忽略重复调用: batchDownload_B200");
        facade().downloadOrderImages(QStringLiteral("B200"));
        facade().downloadOrderImages(QStringLiteral("B200"));
        QVERIFY(waitForCount(1));
        settle();
        // The separate downloads don't show up as results of their own; a complete batch reports
        // once.
        QCOMPARE(described(), QStringList{"batchDownload ok 200 批量下载完成"});
        const auto order = std::any_cast<OrderInfo>(m_results.first().data);
        QCOMPARE(order.id, QStringLiteral("B200"));
        QCOMPARE(order.clientUpload.at(0).data, QByteArray("one"));
        QCOMPARE(order.clientUpload.at(1).data, QByteArray("two"));
        // The same bytes as the second upload: one fetched file is written to each place that
        // names it.
        QCOMPARE(order.apiResult.first().at(0).data, QByteArray("two"));
        QCOMPARE(order.apiResult.first().at(1).data, QByteArray("three"));
        // The file named twice is fetched once; the detail once.
        QCOMPARE(m_server.requestsFor("download/f2").size(), 1);
        QCOMPARE(m_server.requestsFor("getOrder/B200").size(), 1);
    }

    // With nothing to fetch the batch ends as soon as the detail is in. It succeeds with an empty
    // message, where a batch with files says that it is complete.
    void batchWithoutFiles()
    {
        facade().downloadOrderImages(QStringLiteral("E1"));
        QVERIFY(waitForCount(1));
        QCOMPARE(described(), QStringList{"batchDownload ok 200 "});
        QCOMPARE(std::any_cast<OrderInfo>(m_results.first().data).id, QStringLiteral("E1"));
    }

    // The detail reply may name the order differently from the request; the
    // batch still belongs to the requested order and ends with it, so the
    // order can be downloaded again.
    void batchKeyedByTheRequestedId_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QJsonObject>("detail");
        QTest::addColumn<QString>("expected");
        QTest::newRow("with files") << "R1"
                                    << QJsonObject{{"id", "R1-other"},
                                                   {"clientUpload", QJsonArray{QJsonObject{{"fileId", "f1"}}}}}
                                    << "batchDownload ok 200 批量下载完成";
        QTest::newRow("without files") << "R2" << QJsonObject{{"id", "R2-other"}} << "batchDownload ok 200 ";
    }

    void batchKeyedByTheRequestedId()
    {
        QFETCH(QString, requested);
        QFETCH(QJsonObject, detail);
        QFETCH(QString, expected);
        m_server.setOrderDetail(requested, detail);
        // The first round could pass even if the batch were filed under the id in the reply. The
        // second would then find the requested id still busy, get no result and time out.
        for (int round = 1; round <= 2; ++round) {
            m_results.clear();
            facade().downloadOrderImages(requested);
            QVERIFY2(waitForCount(1), qPrintable(QStringLiteral("round %1").arg(round)));
            settle();
            QCOMPARE(described(), QStringList{expected});
            // The delivered order keeps the id from the reply, here "R1-other" for a request of
            // "R1".
            QCOMPARE(std::any_cast<OrderInfo>(m_results.first().data).id, detail.value("id").toString());
        }
    }

    // Two ways for a file to fail: an immediate 404, and a reply that begins and then stops.
    void batchInterruptedByAFile_data()
    {
        QTest::addColumn<bool>("stall");
        QTest::newRow("missing file") << false;
        QTest::newRow("stalled file") << true;
    }

    void batchInterruptedByAFile()
    {
        QFETCH(bool, stall);
        Reply broken = statusReply(404, "gone");
        if (stall) {
            // The reply stalls, so the failure comes from the 400 ms download timeout set in
            // initTestCase().
            broken = statusReply(200, QByteArray(4000, 'x'));
            broken.stall = true;
        }
        m_server.setOverride("download/f3", broken);
        facade().downloadOrderImages(QStringLiteral("B200"));
        QVERIFY(waitForCount(1));
        settle();
        QVERIFY(!m_results.isEmpty());
        // Taken out of the list, so that what is left are the results that came after the failure.
        const ApiResult failure = m_results.takeFirst();
        QVERIFY2(failure.message.startsWith(QStringLiteral("订单批量下载中断：网络错误：")), qPrintable(describe(failure)));
        QCOMPARE(failure.apiName, QStringLiteral("batchDownload"));
        QCOMPARE(failure.code, 500);
        // Files of the broken batch that arrive later come as plain downloads.
        for (const ApiResult &late : std::as_const(m_results))
            QCOMPARE(late.apiName, QStringLiteral("download"));

        // The batch can be started again.
        m_server.clearOverride("download/f3");
        m_results.clear();
        facade().downloadOrderImages(QStringLiteral("B200"));
        // Waits by name instead of by count, because plain downloads left over from the broken
        // batch may still arrive before the new batch's result.
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(m_results.cbegin(), m_results.cend(),
                                             [](const ApiResult &r) { return r.apiName == "batchDownload"; }),
                                 5000);
    }

    // When the detail request fails there is no batch result: the failure carries the name of the
    // request, "getOrder/B200".
    void failedDetailEndsTheBatch()
    {
        m_server.setOverride("getOrder/B200", statusReply(500));
        facade().downloadOrderImages(QStringLiteral("B200"));
        QVERIFY(waitForCount(1));
        m_server.clearOverride("getOrder/B200");
        QCOMPARE(m_results.first().apiName, QStringLiteral("getOrder/B200"));
        QCOMPARE(m_results.first().code, 500);

        // A plain detail request afterwards is answered as a detail, not
        // swallowed by the abandoned batch.
        m_results.clear();
        facade().getOrderDetail(QStringLiteral("B200"));
        QVERIFY(waitForCount(1));
        QCOMPARE(describe(m_results.first()), QStringLiteral("getOrderDetail ok 200 "));
        m_results.clear();
        // And the batch itself can be started again after the abandoned one.
        facade().downloadOrderImages(QStringLiteral("B200"));
        QVERIFY(waitForCount(1));
        QCOMPARE(describe(m_results.first()), QStringLiteral("batchDownload ok 200 批量下载完成"));
    }

    // The pixmap is read back with a QR decoder, so the test checks what a phone would see and not
    // how the image was made.
    void paymentQrCode()
    {
        const QString url = QStringLiteral("weixin://wxpay/bizpayurl?pr=Qm3x9LpWc2");
        m_server.setPayUrl(url);
        ignoreDuplicateWarning(QStringLiteral("getWechatPayCodeUrl_o1"));
        facade().getWechatPayQRCode(QStringLiteral("o1"));
        facade().getWechatPayQRCode(QStringLiteral("o1"));
        // A different order has its own key, so three calls lead to two results: one for o1 and
        // one for o2.
        facade().getWechatPayQRCode(QStringLiteral("o2"));
        QVERIFY(waitForCount(2));
        settle();
        QCOMPARE(described(), (QStringList{"getWechatPayCodeUrl ok 200 ", "getWechatPayCodeUrl ok 200 "}));
        // Both orders get the same link from the server, so it doesn't matter which of the two
        // results came first.
        const QPixmap pixmap = std::any_cast<QPixmap>(m_results.first().data);
        QCOMPARE(pixmap.size(), QSize(180, 180));
        QCOMPARE(decodeQrCodes(pixmap.toImage()), QStringList{url});

        // Delivered, so the same order may ask again.
        m_results.clear();
        facade().getWechatPayQRCode(QStringLiteral("o1"));
        QVERIFY(waitForCount(1));

        // A bad link fails and frees the order's key as well.
        m_results.clear();
        m_server.setPayUrl(QStringLiteral("https://pay.example/x"));
        // The link reaches the facade in a good reply but isn't a WeChat payment link, so no image
        // is made from it.
        facade().getWechatPayQRCode(QStringLiteral("o1"));
        QVERIFY(waitForCount(1));
        QCOMPARE(described(), QStringList{"getWechatPayCodeUrl fail 500 支付二维码链接无效"});
        m_results.clear();
        facade().getWechatPayQRCode(QStringLiteral("o1"));
        // An answer of whatever kind is enough here; a key still held would give none.
        QVERIFY(waitForCount(1));
    }

    // The guard must be released before the result is emitted. Otherwise the call made from inside
    // the slot would count as a duplicate and the second result would be missing.
    void createOrderAgainFromTheSlot()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("a.png"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("png-bytes");
        // Closing writes the buffered bytes to disk, so they are there when the upload reads the
        // file by name.
        file.close();
        const QStringList files{file.fileName()};
        bool again = true;
        auto connection = connect(&facade(), &BrenlowWrapper::apiResult, this, [&](const ApiResult &r) {
            if (r.apiName == "createOrder" && r.success && again) {
                // Cleared before the nested call, so the success of the second order doesn't start
                // a third.
                again = false;
                facade().createOrder("8", files);
            }
        });
        facade().createOrder("8", files);
        QVERIFY(waitForCount(2));
        disconnect(connection);
        QCOMPARE(described(), (QStringList{"createOrder ok 200 ", "createOrder ok 200 "}));
        QCOMPARE(std::any_cast<QString>(m_results.first().data), QStringLiteral("ord-new"));

        m_results.clear();
        // Three decimals are refused inside the call, without a request; "8" above passed.
        facade().createOrder("8.505", files);
        QCOMPARE(described(), QStringList{"createOrder fail 500 支付金额格式非法"});
    }

    // Logout drops token and key and reports at once; the next operation has to bring up a new
    // session.
    void logoutStartsOver()
    {
        // A receiver calling back from its slot for the logout is refused.
        auto connection = connect(&facade(), &BrenlowWrapper::apiResult, this, [this](const ApiResult &r) {
            if (r.apiName == "logout")
                facade().getOrderList();
        });
        facade().logout();
        disconnect(connection);
        // The logout comes first because the recording connection is older than the one made here.
        // The refusal from the nested call follows, all before logout() returns.
        QCOMPARE(described(), (QStringList{"logout ok 200 ", "getOrder fail 500 鉴权模块未初始化或正在初始化中"}));
        facade().getOrderList();
        QCOMPARE(described(), (QStringList{"logout ok 200 ", "getOrder fail 500 鉴权模块未初始化或正在初始化中",
                                           "getOrder fail 500 鉴权模块未初始化或正在初始化中"}));
        QVERIFY(waitForReady());
        // A new login works with the freshly fetched key.
        facade().login(QStringLiteral("op"), QStringLiteral("secret"));
        QVERIFY(waitForCount(1));
        QCOMPARE(described(), QStringList{"login ok 200 登录成功"});
    }

private:
    // The temporary home is declared first and so destroyed last, after the server and the
    // results.
    QTemporaryDir m_home;
    OrderTestServer m_server;
    QList<ApiResult> m_results;
};

// Q_OBJECT is used inside a .cpp file, so the moc output has to be included here, after the class
// definition.
VELTRANE_TEST(TestBrenlowWrapper)
#include "tst_BrenlowWrapper.moc"
