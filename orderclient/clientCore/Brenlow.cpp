/*
 * Runs the operations of the order service: checks the input, sends a request through one network
 * manager and reports the outcome by signal. A check that fails emits apiFailed before anything is
 * sent. A sent request is entered in m_replies under its API name, and whichever of onNetworkError
 * and onReplyFinished comes first takes the entry out, so the outcome is reported once. Successful
 * envelopes go to the handler ApiHandlerFactory finds, which may store the token or RSA key here.
 * The calls build on each other: getAccessToken, then getRSAKey, then login or registerUser.
 */
#include "Brenlow.h"

#include "ApiHandlerFactory.h"
#include "ApiResponseHandler.h"
#include "BrenlowSettings.h"
#include "BrenlowText.h"
#include "RSAUtil.h"
#include "SecretRedactor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrl>
#include <QtDebug>

#include <cmath>

using namespace BrenlowText;

namespace {
// Transfer timeouts count the time in which no data moves, not the whole duration, so a slow but
// steady transfer is not cut off.
constexpr int RequestTimeoutMs = 30000;
constexpr int UploadTimeoutMs = 60000;
// Lower case and without the dot, as isSupportImageFormat compares them; the refusal message lists
// them too.
const QStringList ImageSuffixes{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                QStringLiteral("gif"), QStringLiteral("bmp")};
} // namespace

Brenlow::Brenlow(QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
{
    // Registered so that these types can pass through queued connections.
    qRegisterMetaType<QNetworkReply *>("QNetworkReply*");
    qRegisterMetaType<QNetworkReply::NetworkError>("QNetworkReply::NetworkError");
    qRegisterMetaType<RsaPublicKey>("RsaPublicKey");
    // One slot gets every reply of this manager; m_replies tells them apart.
    connect(m_manager, &QNetworkAccessManager::finished, this, &Brenlow::onReplyFinished);
    // The first client builds the shared table as its own child, so the table goes when that
    // client does.
    if (!ApiHandlerFactory::hasInstance())
        ApiHandlerFactory::instance(this, this);
}

Brenlow::~Brenlow() = default;

QString Brenlow::apiBaseUrl()
{
    // Without an endpoint just the path remains; hasEndpoint stops the requests before such an
    // address is used.
    const QUrl endpoint = BrenlowSettings::serviceEndpoint();
    return endpoint.isEmpty() ? QStringLiteral("/restApi/sys/")
                              : endpoint.toString() + QStringLiteral("/restApi/sys/");
}

QString Brenlow::appKey()
{
    return BrenlowSettings::appKey();
}

QString Brenlow::appSecret()
{
    return BrenlowSettings::appSecret();
}

QString Brenlow::getToken() const
{
    return m_token;
}

void Brenlow::setToken(const QString &token)
{
    // Counts for requests built from now on; one already sent keeps the token in its URL.
    m_token = token;
}

void Brenlow::clearToken()
{
    // Unlike logout, keeps the RSA key and emits nothing.
    m_token.clear();
}

const RsaPublicKey &Brenlow::getRsaPubKey() const
{
    return m_rsaPubKey;
}

void Brenlow::setRsaPubKey(const QString &modulus, const QString &publicExponent)
{
    m_rsaPubKey.modulus = modulus;
    m_rsaPubKey.publicExponent = publicExponent;
}

void Brenlow::logout()
{
    // Token and key are gone before the signal, so a listener already sees the logged-out state.
    // No request is sent.
    m_token.clear();
    m_rsaPubKey.modulus.clear();
    m_rsaPubKey.publicExponent.clear();
    emit userLogout();
}

QString Brenlow::replyOrderId() const
{
    // Has a value just while a reply is being reported, so it has to be read in a slot called
    // directly, not through a queued connection. Replies of operations that set no order id give
    // an empty string.
    return m_currentReply ? m_currentReply->property("orderId").toString() : QString();
}

// ---- operations ----

void Brenlow::getAccessToken()
{
    // Asked first, so with endpoint and credentials both missing only the endpoint is reported.
    if (!hasEndpoint(ApiToken))
        return;
    const QString key = appKey();
    const QString secret = appSecret();
    if (key.isEmpty() || secret.isEmpty()) {
        qWarning() << "[API] 应用密钥未配置:" << BrenlowSettings::filePath();
        emit apiFailed(ApiToken, MsgNoAppCredentials(), 200);
        return;
    }
    // Sent without a token, since this request is the one that fetches it.
    postJson(ApiToken, QJsonObject{{KeyAppKey, key}, {KeyAppSecret, secret}}, false);
}

void Brenlow::getRSAKey()
{
    if (m_token.isEmpty()) {
        emit apiFailed(ApiRsaKey, MsgTokenInvalid(), 200);
        return;
    }
    get(ApiRsaKey, ApiRsaKey, {}, true);
}

// Returns the request body with both fields encrypted. An empty result means the failure has
// already been reported, so callers simply return.
std::optional<QJsonObject> Brenlow::encryptedCredentials(const QString &apiName, const QString &account,
                                                         const QString &password)
{
    // These two checks report under the caller's API name, while a failure in rsaEncryptToHex goes
    // out as ApiRsaEncrypt.
    if (m_token.isEmpty()) {
        emit apiFailed(apiName, MsgTokenInvalid(), 200);
        return std::nullopt;
    }
    if (m_rsaPubKey.modulus.isEmpty() || m_rsaPubKey.publicExponent.isEmpty()) {
        emit apiFailed(apiName, MsgRsaNotReady(), 200);
        return std::nullopt;
    }
    // Both are always tried so that each empty field is reported.
    const QByteArray encAccount = rsaEncryptToHex(account);
    const QByteArray encPassword = rsaEncryptToHex(password);
    if (encAccount.isEmpty() || encPassword.isEmpty())
        return std::nullopt;
    return QJsonObject{{KeyAccount, QString::fromLatin1(encAccount)},
                       {KeyPassword, QString::fromLatin1(encPassword)}};
}

void Brenlow::login(const QString &account, const QString &password)
{
    if (const auto body = encryptedCredentials(ApiLogin, account, password))
        postJson(ApiLogin, *body, true);
}

void Brenlow::registerUser(const QString &account, const QString &password, const QString &nickName,
                           const QString &phone)
{
    std::optional<QJsonObject> body = encryptedCredentials(ApiRegister, account, password);
    if (!body)
        return;
    // An optional field left empty is omitted from the body, not sent as an empty string.
    if (!nickName.isEmpty())
        body->insert(KeyNickName, nickName);
    if (!phone.isEmpty())
        body->insert(KeyPhone, phone);
    postJson(ApiRegister, *body, true);
}

void Brenlow::getOrderList(int pageNo, int pageSize, const QString &startTime, const QString &endTime)
{
    if (m_token.isEmpty()) {
        emit apiFailed(ApiOrderList, MsgTokenInvalid(), 200);
        return;
    }
    // Pages count from 1, with 1 to 100 orders each: page 0 or a size of 101 is refused here.
    if (!isValidPageNum(pageNo) || !isValidPageSize(pageSize)) {
        emit apiFailed(ApiOrderList, MsgPageInvalid(), 200);
        return;
    }
    if (!isValidTimeFormat(startTime, endTime)) {
        emit apiFailed(ApiOrderList, MsgTimeFormat(), 200);
        return;
    }
    QUrlQuery query;
    query.addQueryItem(KeyPageNo, QString::number(pageNo));
    query.addQueryItem(KeyPageSize, QString::number(pageSize));
    // An empty bound is left out of the query, so start, end, both or neither can be given.
    if (!startTime.trimmed().isEmpty())
        query.addQueryItem(KeyStartTime, startTime.trimmed());
    if (!endTime.trimmed().isEmpty())
        query.addQueryItem(KeyEndTime, endTime.trimmed());
    get(ApiOrderList, ApiOrderList, query, true);
}

void Brenlow::getOrderDetail(const QString &orderId)
{
    if (m_token.isEmpty()) {
        emit apiFailed(ApiOrderDetail, MsgTokenInvalid(), 200);
        return;
    }
    if (orderId.isEmpty()) {
        emit apiFailed(ApiOrderDetail, MsgParamMissing(), 200);
        return;
    }
    // The id is part of the path, so order 17 is tracked as "getOrder/17". getHandler recognises
    // that form, and a failed reply is reported under it, not under ApiOrderDetail.
    if (QNetworkReply *reply = postJson(QStringLiteral("%1/%2").arg(ApiOrderList, orderId), {}, true))
        reply->setProperty("orderId", orderId);
}

void Brenlow::createOrder(const QString &payment, const QStringList &files)
{
    if (m_token.isEmpty()) {
        emit apiFailed(ApiCreateOrder, MsgTokenInvalid(), 200);
        return;
    }
    // Just the token is checked here; payment, files and endpoint are checked by postMultipart.
    postMultipart(ApiCreateOrder, payment, files);
}

void Brenlow::getWechatPayCodeUrl(const QString &orderId)
{
    if (m_token.isEmpty()) {
        emit apiFailed(ApiPayCode, MsgTokenInvalid(), 200);
        return;
    }
    if (orderId.isEmpty()) {
        emit apiFailed(ApiPayCode, MsgOrderIdMissing(), 200);
        return;
    }
    QUrlQuery query;
    query.addQueryItem(KeyOrderId, orderId);
    // The id stays on the reply for replyOrderId. The pointer is null when no endpoint is set,
    // which get has then reported.
    if (QNetworkReply *reply = get(ApiPayCode, ApiPayCode, query, true))
        reply->setProperty("orderId", orderId);
}

void Brenlow::downloadFile(const QString &fileId)
{
    // A refusal here goes out as apiFailed; once the request runs, failures go out as
    // fileDownloadFailed with the file's id.
    if (m_token.isEmpty() || fileId.isEmpty()) {
        emit apiFailed(ApiDownload, MsgParamMissing(), 200);
        return;
    }
    if (!hasEndpoint(ApiDownload))
        return;
    QUrl url(apiBaseUrl() + ApiDownload + QLatin1Char('/') + fileId);
    QUrlQuery query;
    query.addQueryItem(KeyToken, m_token);
    url.setQuery(query);
    QNetworkRequest request(url);
    // A download that stops delivering data fails after this long, so that a
    // batch waiting for it ends.
    request.setTransferTimeout(BrenlowSettings::downloadTimeoutMs());
    QNetworkReply *reply = m_manager->get(request);
    // The body is raw bytes that do not name the file, so the id travels on the reply and tells
    // parallel downloads apart.
    reply->setProperty("fileId", fileId);
    track(reply, ApiDownload);
    emit fileDownloadStarted(fileId);
}

// ---- checks ----

bool Brenlow::isValidPageNum(int n)
{
    // There is no upper limit, as the number of pages is not known here.
    return n >= 1;
}

bool Brenlow::isValidPageSize(int n)
{
    return n >= 1 && n <= 100;
}

bool Brenlow::isValidTimeFormat(const QString &startTime, const QString &endTime)
{
    // Compiled once and shared by all calls. The form is yyyy-MM-dd hh:mm:ss with every digit
    // present; an empty bound passes.
    static const QRegularExpression pattern(QStringLiteral(
        "^[0-9]{4}-(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01]) ([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]$"));
    auto ok = [](const QString &text) { return text.isEmpty() || pattern.match(text).hasMatch(); };
    return ok(startTime) && ok(endTime);
}

std::optional<QString> Brenlow::validPaymentAmount(const QString &text)
{
    static const QRegularExpression pattern(PaymentPattern);
    // The text is returned unchanged, so what is sent is exactly what was checked.
    if (text.isEmpty() || !pattern.match(text).hasMatch())
        return std::nullopt;
    return text;
}

bool Brenlow::isSupportImageFormat(const QString &suffix)
{
    // "PNG" and "png" both pass, ".png" with its dot does not.
    return ImageSuffixes.contains(suffix.toLower());
}

QString Brenlow::getImageMimeType(const QString &suffix)
{
    const QString s = suffix.toLower();
    if (s == QLatin1String("jpg") || s == QLatin1String("jpeg"))
        return QStringLiteral("image/jpeg");
    if (s == QLatin1String("png"))
        return QStringLiteral("image/png");
    if (s == QLatin1String("gif"))
        return QStringLiteral("image/gif");
    if (s == QLatin1String("bmp"))
        return QStringLiteral("image/bmp");
    // Covers suffixes outside the list; postMultipart refuses those before it asks for a type.
    return QStringLiteral("application/octet-stream");
}

// ---- transport ----

bool Brenlow::hasEndpoint(const QString &apiName)
{
    // Reports the missing endpoint itself, so a caller that gets false has nothing more to do than
    // return.
    if (!BrenlowSettings::serviceEndpoint().isEmpty())
        return true;
    qWarning() << "[API] 服务地址未配置:" << BrenlowSettings::filePath();
    emit apiFailed(apiName, MsgNoEndpoint(), 200);
    return false;
}

void Brenlow::track(QNetworkReply *reply, const QString &apiName)
{
    // Each request has to pass through here: a reply without an entry is deleted by
    // onReplyFinished without being reported.
    m_replies.insert(reply, apiName);
    connect(reply, &QNetworkReply::errorOccurred, this, &Brenlow::onNetworkError);
}

QString Brenlow::buildUrlWithToken(const QString &path, bool withToken) const
{
    QUrl url(apiBaseUrl() + path, QUrl::TolerantMode);
    // An empty token adds no query item, even when one was asked for.
    if (withToken && !m_token.isEmpty()) {
        QUrlQuery query;
        query.addQueryItem(KeyToken, m_token);
        url.setQuery(query);
    }
    return url.toString();
}

QNetworkReply *Brenlow::get(const QString &apiName, const QString &path, const QUrlQuery &query,
                            bool withToken)
{
    if (!hasEndpoint(apiName))
        return nullptr;
    QUrl url(buildUrlWithToken(path, withToken));
    // Starts from the query that already holds the token; setting the caller's query alone would
    // drop it.
    QUrlQuery full(url);
    for (const auto &item : query.queryItems(QUrl::FullyEncoded))
        full.addQueryItem(item.first, item.second);
    url.setQuery(full);
    QNetworkRequest request(url);
    request.setTransferTimeout(RequestTimeoutMs);
    QNetworkReply *reply = m_manager->get(request);
    track(reply, apiName);
    return reply;
}

QNetworkReply *Brenlow::postJson(const QString &path, const QJsonObject &body, bool withToken)
{
    // The path doubles as the API name for the reports and for m_replies.
    if (!hasEndpoint(path))
        return nullptr;
    QNetworkRequest request(QUrl(buildUrlWithToken(path, withToken)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json;charset=utf-8"));
    request.setTransferTimeout(RequestTimeoutMs);
    // An empty object is still sent, as the body "{}"; getOrderDetail relies on this.
    QNetworkReply *reply = m_manager->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    track(reply, path);
    return reply;
}

void Brenlow::postMultipart(const QString &apiName, const QString &payment, const QStringList &files)
{
    // Amount, file list and endpoint are checked before the form exists, so these exits have
    // nothing to release.
    const std::optional<QString> amount = validPaymentAmount(payment);
    if (!amount) {
        emit apiFailed(apiName, MsgPaymentInvalid(), 200);
        return;
    }
    if (files.isEmpty()) {
        emit apiFailed(apiName, MsgNoImage(), 200);
        return;
    }
    if (!hasEndpoint(apiName))
        return;

    // Owned by the client until the reply exists and can take it over.
    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType, this);
    QHttpPart paymentPart;
    paymentPart.setHeader(QNetworkRequest::ContentDispositionHeader,
                          QStringLiteral("form-data; name=\"payment\""));
    paymentPart.setBody(amount->toUtf8());
    form->append(paymentPart);

    // The first bad file ends the whole order; nothing has been sent by then.
    for (const QString &path : files) {
        QString message;
        const QFileInfo info(QDir::toNativeSeparators(path));
        if (!info.exists() || !info.isFile()) {
            message = tr("文件不存在：%1").arg(path);
        } else if (!isSupportImageFormat(info.suffix())) {
            message = tr("上传图片格式不支持：%1（仅支持 %2）").arg(path, ImageSuffixes.join(QLatin1Char(',')));
        } else {
            // As a child of the form the file stays open for as long as the form lives and is
            // closed and freed with it.
            auto *file = new QFile(info.absoluteFilePath(), form);
            if (!file->open(QIODevice::ReadOnly)) {
                message = tr("文件打开失败：%1，原因：%2").arg(path, file->errorString());
            } else {
                QHttpPart filePart;
                filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                                   QStringLiteral("form-data; name=\"files\"; filename=\"%1\"").arg(info.fileName()));
                filePart.setHeader(QNetworkRequest::ContentTypeHeader, getImageMimeType(info.suffix()));
                // The part reads the file while sending and does not own it, so the file has to
                // outlive the upload.
                filePart.setBodyDevice(file);
                form->append(filePart);
            }
        }
        if (!message.isEmpty()) {
            qWarning().noquote() << "[API] " + message;
            // Frees the files opened in earlier rounds along with the form.
            form->deleteLater();
            emit apiFailed(apiName, message, 200);
            return;
        }
    }

    QNetworkRequest request(QUrl(buildUrlWithToken(apiName, true)));
    // Uploads get twice the idle time of the JSON requests.
    request.setTransferTimeout(UploadTimeoutMs);
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Connection", "keep-alive");
    QNetworkReply *reply = m_manager->post(request, form);
    // The manager does not take ownership of the form. Under the reply, form and files last
    // through the upload and go when the reply is deleted.
    form->setParent(reply);
    track(reply, apiName);
    connect(reply, &QNetworkReply::uploadProgress, this, &Brenlow::onUploadProgress);
}

// Returns the encrypted text as hex digits, or an empty array once the failure has been reported.
QByteArray Brenlow::rsaEncryptToHex(const QString &text)
{
    if (text.isEmpty()) {
        emit apiFailed(ApiRsaEncrypt, MsgParamMissing(), 200);
        return {};
    }
    if (m_rsaPubKey.modulus.isEmpty() || m_rsaPubKey.publicExponent.isEmpty()) {
        emit apiFailed(ApiRsaEncrypt, MsgRsaNotReady(), 200);
        return {};
    }
    // The text is encrypted as UTF-8; the key's two parts are passed on in their textual form.
    const QByteArray cipher = RSAUtil::encryptByPublicKey(text.toUtf8(), m_rsaPubKey.modulus.toLatin1(),
                                                          m_rsaPubKey.publicExponent.toLatin1());
    if (cipher.isEmpty()) {
        qWarning() << "[RSA] 加密失败：OpenSSL运算异常";
        emit apiFailed(ApiRsaEncrypt, MsgRsaVerifyFailed(), 200);
        return {};
    }
    // Two digits per byte, so a cipher of 128 bytes becomes 256 characters that fit into a JSON
    // string.
    return cipher.toHex();
}

// ---- replies ----

QString Brenlow::redacted(const QString &text) const
{
    // Error texts can quote the request's URL, which carries the token, or the raw reply body, so
    // these three values are removed before logging and reporting.
    return SecretRedactor::redact(text, {m_token, appKey(), appSecret()});
}

bool Brenlow::parseApiResponse(QNetworkReply *reply, QString &message, QJsonValue &data, int &code)
{
    // Leaves code as the caller set it, since there is no envelope to read one from.
    if (reply->error() != QNetworkReply::NoError) {
        message = tr("网络错误: ") + reply->errorString();
        return false;
    }
    return parseEnvelope(reply->readAll(), message, data, code);
}

// Reads success, code, message and data from the envelope. When the body is no JSON object, code
// and data are left untouched.
bool Brenlow::parseEnvelope(const QByteArray &body, QString &message, QJsonValue &data, int &code)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        message = tr("JSON解析失败: ") + error.errorString();
        return false;
    }
    if (!doc.isObject()) {
        message = tr("响应不是JSON对象");
        return false;
    }
    const QJsonObject envelope = doc.object();
    // A missing success flag, or one that is not a boolean, counts as failure.
    const bool success = envelope.value(KeySuccess).toBool(false);
    code = envelope.value(KeyCode).toInt(0);
    message = envelope.value(KeyMessage).toString().trimmed();
    // A failure needs some text, so the raw body stands in for a missing message; a success may go
    // without.
    if (message.isEmpty() && !success)
        message = tr("服务端未返回错误信息，原始响应：") + QString::fromUtf8(body);
    data = envelope.value(KeyData);
    // Handlers get JSON null in place of an absent value.
    if (data.isUndefined())
        data = QJsonValue();
    return success;
}

bool Brenlow::handleDownloadFileReply(QNetworkReply *reply, const QString &fileId)
{
    if (reply->error() != QNetworkReply::NoError) {
        emit fileDownloadFailed(fileId, MsgFileEmpty());
        return false;
    }
    const QByteArray body = reply->readAll();
    // A reply without error but also without bytes still counts as a failed download.
    if (body.isEmpty()) {
        qWarning().noquote() << "[API] 文件数据为空";
        emit fileDownloadFailed(fileId, MsgFileEmpty());
        return false;
    }
    emit fileDownloadedToMemory(fileId, body);
    return true;
}

void Brenlow::onReplyFinished(QNetworkReply *reply)
{
    // An empty name means onNetworkError has already reported this reply, or it was never tracked;
    // it is then just deleted.
    const QString name = m_replies.take(reply);
    if (name.isEmpty()) {
        reply->deleteLater();
        return;
    }
    // Set while the signals go out, so that replyOrderId can answer the slots they call.
    m_currentReply = reply;
    if (name == ApiDownload) {
        handleDownloadFileReply(reply, reply->property("fileId").toString());
    } else {
        QString message;
        QJsonValue data;
        // Remains -1 when the body could not be read as an envelope, so such failures differ from
        // codes the service sent.
        int code = -1;
        if (parseApiResponse(reply, message, data, code)) {
            // The table normally exists since the constructor; the arguments matter only if it has
            // to be made anew.
            ApiResponseHandler *handler = ApiHandlerFactory::instance(this, nullptr)->getHandler(name);
            if (handler) {
                handler->handle(data);
            } else {
                qWarning().noquote() << "[API] 未找到处理器：" + name;
                emit apiFailed(name, MsgNoHandler(), code);
            }
        } else {
            // Done before both the log line and the signal, so neither gets the unredacted text.
            message = redacted(message);
            qWarning().noquote() << "[API]" << name << message;
            emit apiFailed(name, message, code);
        }
    }
    m_currentReply = nullptr;
    // Deferred, because the reply is still in use by the code that emitted the signal.
    reply->deleteLater();
}

void Brenlow::onUploadProgress(qlonglong sent, qlonglong total)
{
    // The total is -1 while unknown and can be 0, which would divide by zero.
    if (total <= 0)
        return;
    // Rounded to whole percent: 50 of 200 bytes give 25, and 1 of 8 gives 13.
    emit uploadProgress(int(std::round(double(sent) / double(total) * 100.0)));
}

void Brenlow::onNetworkError(QNetworkReply::NetworkError code)
{
    // The signal carries just the error code, so the reply is found through sender().
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    // Taking the entry out makes the finished signal that follows find no name, so the error is
    // not reported twice.
    const QString name = m_replies.take(reply);
    // A reply that demands authentication is told as an expired token; other errors keep the
    // network's own text, redacted.
    const QString text = code == QNetworkReply::AuthenticationRequiredError
                             ? tr("token失效，请重新登录")
                             : redacted(tr("网络错误：") + reply->errorString());
    qWarning().noquote() << "[API]" << name << text;
    // The reply is not deleted here; onReplyFinished does that when it finds no name.
    m_currentReply = reply;
    if (name == ApiDownload) {
        // Reported per file so that a batch waiting for this file ends.
        emit fileDownloadFailed(reply->property("fileId").toString(), text);
    } else {
        emit apiFailed(name, text, 200);
    }
    m_currentReply = nullptr;
}
