/*
 * Drives the network client and turns its signals into results on apiResult. Construction connects
 * the signals and requests a token; the token's arrival triggers the RSA key request, and the
 * key's arrival opens the wrapper for work. Apart from registration, an operation takes a named
 * lock before calling the client, and the lock is released just before its result goes out, so
 * both sides must build the same key. A batch download first fetches the order detail, then its
 * files, and reports once all have arrived or one has failed.
 */
#include "BrenlowWrapper.h"

#include "clientCore/Brenlow.h"
#include "clientCore/BrenlowSettings.h"
#include "clientCore/BrenlowText.h"
#include "clientCore/OrderParser.h"
#include "PayQrCode.h"

#include <QMutexLocker>
#include <QtDebug>

#include <optional>
#include <utility>

using namespace BrenlowText;

namespace {
constexpr int QrCodeSize = 180;
// A function and not a constant, so the translation is looked up at the time of use, when
// translators may have been installed.
QString msgNotReady()
{
    return BrenlowWrapper::tr("鉴权模块未初始化或正在初始化中");
}

QString msgParseError()
{
    return BrenlowWrapper::tr("内部解析错误，请检查服务端响应内容解析器");
}

// Gives each order its own lock: for order "42" the key is the API name followed by "_42", so
// different orders can be requested side by side.
QString perOrderKey(const QString &apiName, const QString &orderId)
{
    return apiName + QStringLiteral("_%1").arg(orderId);
}
} // namespace

// The wrapper is built on the first call, which also sends the first token request.
BrenlowWrapper &BrenlowWrapper::instance()
{
    static BrenlowWrapper wrapper;
    return wrapper;
}

// Static, so it can be called before instance() builds the wrapper and starts initialisation.
void BrenlowWrapper::setServiceEndpoint(const QUrl &endpoint)
{
    BrenlowSettings::setServiceEndpoint(endpoint);
}

QUrl BrenlowWrapper::serviceEndpoint()
{
    return BrenlowSettings::serviceEndpoint();
}

void BrenlowWrapper::setAppCredentials(const QString &key, const QString &secret)
{
    BrenlowSettings::setAppCredentials(key, secret);
}

QString BrenlowWrapper::settingsFilePath()
{
    return BrenlowSettings::filePath();
}

BrenlowWrapper::BrenlowWrapper()
    : QObject(nullptr)
    , webClient(new Brenlow(this))
{
    qRegisterMetaType<ApiResult>("ApiResult");
    // Connected before the first request, so that a failure reported inside that request already
    // reaches onApiFailed().
    setupConnections();
    startInitialisation();
}

BrenlowWrapper::~BrenlowWrapper() = default;

void BrenlowWrapper::setupConnections()
{
    connect(webClient, &Brenlow::tokenGot, this, &BrenlowWrapper::onTokenGot);
    connect(webClient, &Brenlow::rsaPubKeyGot, this, &BrenlowWrapper::onRsaPubKeyGot);
    connect(webClient, &Brenlow::loginSuccess, this,
            [this] { emitSuccess(ApiLogin, {}, MsgLoginOk(), ApiLogin); });
    // Registration takes no lock; the empty key falls back to the API name, and removing an absent
    // key has no effect.
    connect(webClient, &Brenlow::registerSuccess, this,
            [this] { emitSuccess(ApiRegister, {}, MsgRegisterOk(), QString()); });
    connect(webClient, &Brenlow::orderListGot, this, &BrenlowWrapper::onOrderListGot);
    connect(webClient, &Brenlow::orderCreated, this,
            [this](const QString &orderId) { emitSuccess(ApiCreateOrder, orderId, QString(), ApiCreateOrder); });
    connect(webClient, &Brenlow::wechatPayCodeGot, this, &BrenlowWrapper::onWechatPayCodeGot);
    connect(webClient, &Brenlow::userLogout, this, [this] { emitSuccess(ApiLogout, {}, QString(), ApiLogout); });
    connect(webClient, &Brenlow::apiFailed, this, &BrenlowWrapper::onApiFailed);
    connect(webClient, &Brenlow::orderDetailGot, this, &BrenlowWrapper::onOrderDetailGot);
    connect(webClient, &Brenlow::fileDownloadedToMemory, this, &BrenlowWrapper::onFileDownloaded);
    connect(webClient, &Brenlow::fileDownloadFailed, this, &BrenlowWrapper::onFileDownloadFailed);
}

void BrenlowWrapper::startInitialisation()
{
    // Set before the call: a failure reported synchronously inside it sets NotStarted, which a
    // later assignment would overwrite.
    initState = TokenRequesting;
    webClient->getAccessToken();
}

// ---- operation guard and delivery ----

bool BrenlowWrapper::checkInitReady(const QString &apiName)
{
    if (initState == Ready)
        return true;
    emitError(apiName, msgNotReady(), QString());
    // Nothing is on its way after a failed token or key request or a
    // rejected token: start again, so the client does not stay dead.
    if (initState == NotStarted)
        startInitialisation();
    // The refused call is not queued. A restart only prepares the client for a later call, which
    // the user of the wrapper has to make.
    return false;
}

// Test and insertion happen under one mutex lock, so of two simultaneous calls with the same key
// only one gets true. Whoever gets true relies on emitSuccess() or emitError() being called later
// with that key; otherwise the operation stays blocked.
bool BrenlowWrapper::tryLockOperation(const QString &key)
{
    QMutexLocker locker(&operationMutex);
    if (runningOperations.contains(key)) {
        qWarning().noquote() << "[并发拦截] 操作正在执行中，已忽略重复调用:" << key;
        return false;
    }
    runningOperations.insert(key);
    return true;
}

void BrenlowWrapper::unlockOperation(const QString &key)
{
    QMutexLocker locker(&operationMutex);
    runningOperations.remove(key);
}

// Unlocks before emitting, so a receiver can start the same operation again from its slot. An
// empty operationKey stands for the API name, hence operations locked per order have to pass their
// own key or their lock would remain.
void BrenlowWrapper::emitSuccess(const QString &apiName, const std::any &payload, const QString &message,
                                 const QString &operationKey, int code)
{
    unlockOperation(operationKey.isEmpty() ? apiName : operationKey);
    ApiResult result;
    result.success = true;
    result.apiName = apiName;
    result.data = payload;
    result.message = message;
    result.code = code;
    emit apiResult(result);
}

// Releases and reports in the same order as emitSuccess(), but leaves the result's data at its
// default.
void BrenlowWrapper::emitError(const QString &apiName, const QString &message, const QString &operationKey,
                               int code)
{
    unlockOperation(operationKey.isEmpty() ? apiName : operationKey);
    ApiResult result;
    result.success = false;
    result.apiName = apiName;
    result.message = message;
    result.code = code;
    emit apiResult(result);
}

// Marks the operation as current while the client call runs, so failedOperationKey() can match a
// synchronous failure to its lock. The earlier key is restored and not cleared, because a receiver
// may start operation B during the call of A; once B returns, A is current again. The callable
// runs before this returns, so it may capture by reference.
template<typename Call>
void BrenlowWrapper::callClient(const QString &operationKey, Call call)
{
    const QString previous = m_callKey;
    m_callKey = operationKey;
    call();
    m_callKey = previous;
}

// ---- public operations ----

void BrenlowWrapper::login(const QString &account, const QString &password)
{
    // Readiness comes first: the short circuit keeps a refused call from taking a lock that no
    // result would release.
    if (!checkInitReady(ApiLogin) || !tryLockOperation(ApiLogin))
        return;
    callClient(ApiLogin, [&] { webClient->login(account, password); });
}

void BrenlowWrapper::logout()
{
    if (!checkInitReady(ApiLogout))
        return;
    // Not ready any more before the "logout" result goes out, so a receiver
    // calling back from its slot is refused instead of meeting a client
    // without token.
    initState = TokenRequesting;
    if (tryLockOperation(ApiLogout))
        webClient->logout();
    // Runs even if the lock was refused, because the state has already left Ready and only a new
    // token and key bring it back.
    startInitialisation();
}

void BrenlowWrapper::registerUser(const QString &account, const QString &password, const QString &nickName,
                                  const QString &phone)
{
    if (!checkInitReady(ApiRegister))
        return;
    // Without a lock, several registrations may be under way at once.
    webClient->registerUser(account, password, nickName, phone);
}

void BrenlowWrapper::getOrderList(int pageNum, int pageSize, const QString &startTime, const QString &endTime)
{
    if (!checkInitReady(ApiOrderList) || !tryLockOperation(ApiOrderList))
        return;
    callClient(ApiOrderList, [&] { webClient->getOrderList(pageNum, pageSize, startTime, endTime); });
}

void BrenlowWrapper::getOrderDetail(const QString &orderId)
{
    const QString key = perOrderKey(ApiOrderDetail, orderId);
    if (!checkInitReady(ApiOrderDetail) || !tryLockOperation(key))
        return;
    callClient(key, [&] { webClient->getOrderDetail(orderId); });
}

void BrenlowWrapper::createOrder(const QString &payment, const QStringList &files)
{
    if (!checkInitReady(ApiCreateOrder) || !tryLockOperation(ApiCreateOrder))
        return;
    callClient(ApiCreateOrder, [&] { webClient->createOrder(payment, files); });
}

void BrenlowWrapper::getWechatPayQRCode(const QString &orderId)
{
    const QString key = perOrderKey(ApiPayCode, orderId);
    if (!checkInitReady(ApiPayCode) || !tryLockOperation(key))
        return;
    callClient(key, [&] { webClient->getWechatPayCodeUrl(orderId); });
}

void BrenlowWrapper::downloadOrderImages(const QString &orderId)
{
    if (!checkInitReady(ApiBatchDownload))
        return;
    const QString key = perOrderKey(ApiBatchDownload, orderId);
    if (!tryLockOperation(key)) {
        qDebug().noquote() << QStringLiteral("订单") << orderId << QStringLiteral("正在批量下载中，忽略重复点击");
        return;
    }
    // A detail reply does not show whether a batch asked for it, so the id is noted for
    // onOrderDetailGot(). This has to precede the call, since a synchronous failure looks the id
    // up as well.
    pendingBatchOrders.insert(orderId);
    callClient(key, [&] { webClient->getOrderDetail(orderId); });
}

// ---- client signals ----

void BrenlowWrapper::onTokenGot(const QString &token)
{
    Q_UNUSED(token)
    initState = TokenReceived;
    initState = RsaKeyRequesting;
    // The client stored the token before signalling, so the key request can follow directly.
    webClient->getRSAKey();
}

void BrenlowWrapper::onRsaPubKeyGot(const RsaPublicKey &key)
{
    Q_UNUSED(key)
    initState = Ready;
    // Tells receivers that operations are accepted from now on; the state is already Ready, so one
    // may log in from its slot.
    emitSuccess(ApiRsaKey, {}, QString(), QString());
}

void BrenlowWrapper::onOrderListGot(const QJsonArray &orderList)
{
    // An array always parses, so the optional is engaged even for no orders.
    emitSuccess(ApiOrderList, parseOrderList(orderList), QString(), ApiOrderList);
}

void BrenlowWrapper::onOrderDetailGot(const QJsonObject &orderDetail)
{
    const OrderInfo order = parseOrderInfo(orderDetail);
    // Locks and batch marks use the id the caller asked with. If "42" was requested and the reply
    // calls the order "A42", the entries are under "42"; the order's own id serves only when the
    // client names none.
    const QString requested = webClient->replyOrderId();
    const QString orderId = requested.isEmpty() ? order.id : requested;
    // Removing the mark also tests for it, so one batch request claims one reply. If a plain
    // detail request for the same order is running too, the next reply finds no mark and completes
    // that one.
    if (pendingBatchOrders.remove(orderId)) {
        startBatchDownload(orderId, order);
        return;
    }
    // The payload is an optional here but a bare OrderInfo for a batch; std::any_cast needs the
    // exact type.
    emitSuccess(ApiOrderDetail, std::optional<OrderInfo>(order), QString(), perOrderKey(ApiOrderDetail, orderId));
}

void BrenlowWrapper::onWechatPayCodeGot(const QString &payCodeUrl)
{
    const QString key = perOrderKey(ApiPayCode, webClient->replyOrderId());
    emitSuccess(ApiPayCode, generateQRCode(payCodeUrl, QrCodeSize), QString(), key);
}

// Finds the lock held by a failed request. Sources are tried from the most specific: the batch
// mark for detail requests, then the key of the client call running now, then a key rebuilt from
// the API name and the reply's order id.
QString BrenlowWrapper::failedOperationKey(const QString &apiName)
{
    // A detail failure may also be named by the list API, a slash and the order id; a name ending
    // in "/42" then yields "42" if the client gives no id.
    const bool detail = apiName == ApiOrderDetail || apiName.startsWith(ApiOrderList + QLatin1Char('/'));
    if (detail) {
        QString orderId = webClient->replyOrderId();
        if (orderId.isEmpty() && apiName != ApiOrderDetail)
            orderId = apiName.mid(ApiOrderList.size() + 1);
        // The id leaves the batch list with its failed request; left there it
        // would turn a later plain detail request into a batch nobody holds.
        if (pendingBatchOrders.remove(orderId))
            return perOrderKey(ApiBatchDownload, orderId);
        // Consulted after the batch marks: a batch's own call sets this key too, and returning it
        // earlier would leave the mark behind.
        if (!m_callKey.isEmpty())
            return m_callKey;
        return perOrderKey(ApiOrderDetail, orderId);
    }
    if (!m_callKey.isEmpty())
        return m_callKey;
    if (apiName == ApiPayCode)
        return perOrderKey(ApiPayCode, webClient->replyOrderId());
    // Fits the operations whose lock is the bare API name, such as login or order creation.
    return apiName;
}

void BrenlowWrapper::onApiFailed(const QString &apiName, const QString &msg, int code)
{
    // NotStarted is the one state from which checkInitReady() restarts, so a failed initialisation
    // has to return to it.
    if ((apiName == ApiToken || apiName == ApiRsaKey) && initState != Ready)
        initState = NotStarted;
    // Looked up once per failure, because the lookup also removes the batch mark; a second one
    // could yield the plain detail key.
    const QString key = failedOperationKey(apiName);
    // Only 401 reaches receivers unchanged. Every other code becomes 500, and -1 also has its
    // message replaced.
    if (code == -1) {
        emitError(apiName, msgParseError(), key, 500);
    } else if (code == 401) {
        // Token and key are gone; the next operation starts over.
        initState = NotStarted;
        webClient->logout();
        emitError(apiName, msg, key, 401);
    } else {
        emitError(apiName, msg, key, 500);
    }
}

// ---- batch download ----

void BrenlowWrapper::startBatchDownload(const QString &orderId, const OrderInfo &order)
{
    // A set, so a file listed twice is fetched once: uploads 7 and 8 with result 8 make two
    // downloads.
    QSet<QString> fileIds;
    for (const ImageFileInfo &file : order.clientUpload)
        fileIds.insert(file.fileId);
    for (const QList<ImageFileInfo> &group : order.apiResult) {
        for (const ImageFileInfo &file : group)
            fileIds.insert(file.fileId);
    }
    // A record without id cannot be fetched; waiting for it would never end.
    fileIds.remove(QString());
    // With nothing to fetch the batch succeeds at once, which also releases its lock.
    if (fileIds.isEmpty()) {
        emitSuccess(ApiBatchDownload, order, QString(), perOrderKey(ApiBatchDownload, orderId));
        return;
    }
    // Registered before the first request, so a download that fails synchronously finds the task.
    // The loop uses the local set because a slot may erase the task meanwhile.
    batchTasks.insert(orderId, BatchTask{order, fileIds});
    for (const QString &fileId : fileIds)
        webClient->downloadFile(fileId);
}

// Fills every record with this id, since a file listed several times is downloaded only once.
void BrenlowWrapper::applyFileDataToOrder(OrderInfo &order, const QString &fileId, const QByteArray &data)
{
    for (ImageFileInfo &file : order.clientUpload) {
        if (file.fileId == fileId)
            file.data = data;
    }
    for (QList<ImageFileInfo> &group : order.apiResult) {
        for (ImageFileInfo &file : group) {
            if (file.fileId == fileId)
                file.data = data;
        }
    }
}

void BrenlowWrapper::onFileDownloaded(const QString &fileId, const QByteArray &fileData)
{
    // One download can serve several batches: the bytes go to each task still waiting for the id.
    // For a task waiting for 7 and 8, the arrival of 7 leaves 8 pending and reports nothing; 8
    // then completes it.
    bool inBatch = false;
    QList<std::pair<QString, OrderInfo>> completed; // requested id, order
    for (auto it = batchTasks.begin(); it != batchTasks.end();) {
        if (!it->pendingFileIds.contains(fileId)) {
            ++it;
            continue;
        }
        inBatch = true;
        applyFileDataToOrder(it->order, fileId, fileData);
        it->pendingFileIds.remove(fileId);
        if (it->pendingFileIds.isEmpty()) {
            // Copied out before the entry is erased and emitted only after the loop, because a
            // receiver may start another batch and change batchTasks during the iteration.
            completed.append({it.key(), it->order});
            it = batchTasks.erase(it);
        } else {
            ++it;
        }
    }
    // A file taken by a batch is not reported singly, even if no batch is complete yet.
    if (inBatch) {
        for (const auto &[orderId, order] : completed)
            emitSuccess(ApiBatchDownload, order, tr("批量下载完成"),
                        perOrderKey(ApiBatchDownload, orderId));
        return;
    }
    ImageFileInfo file;
    file.fileId = fileId;
    file.data = fileData;
    emitSuccess(ApiDownload, file, QString(), QString());
}

void BrenlowWrapper::onFileDownloadFailed(const QString &fileId, const QString &msg)
{
    // One failed file ends each batch waiting for it, and the bytes gathered so far go with the
    // entry. Files of that batch arriving later find no task and, unless another batch wants them,
    // are reported as single downloads.
    QStringList interrupted;
    for (auto it = batchTasks.begin(); it != batchTasks.end();) {
        if (it->pendingFileIds.contains(fileId)) {
            interrupted.append(it.key());
            it = batchTasks.erase(it);
        } else {
            ++it;
        }
    }
    // Entries go before the results: a receiver may restart the batch at once.
    for (const QString &orderId : interrupted)
        emitError(ApiBatchDownload, tr("订单批量下载中断：%1").arg(msg),
                  perOrderKey(ApiBatchDownload, orderId), 500);
    // No batch was waiting for the file, so the failure belongs to a single download.
    if (interrupted.isEmpty())
        emitError(ApiDownload, msg, QString(), 500);
}

// A null image from the renderer becomes a null pixmap, which a receiver can detect with isNull().
QPixmap BrenlowWrapper::generateQRCode(const QString &text, int size)
{
    const QImage image = PayQrCode::render(text, size);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}
