/*
 * Speaks just enough HTTP over a loopback socket to answer a client from data held in memory.
 * Bytes gather per socket until a whole request is there; it is then parsed, recorded, matched to
 * a reply and sent back at once or after a delay. Canned data is looked up when the request is
 * answered, so a setter affects requests that complete after it. The work is driven by signals on
 * the Qt event loop, so that loop must run for requests to be served. Call start() before
 * endpoint(), because the port is known only once the server listens.
 */
#include "OrderTestServer.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

const QString OrderTestServer::Token = QStringLiteral("tok-7f3a");
const QString OrderTestServer::AppKey = QStringLiteral("test-app-key-0001");
const QString OrderTestServer::AppSecret = QStringLiteral("test-app-secret-0001");

namespace {
const QByteArray BasePath = "/restApi/sys/";

// Passing a null BIGNUM makes OpenSSL allocate one, so both it and the hex string are freed here.
// The text is big-endian hex in whole bytes: the exponent 65537 becomes "010001". A parameter that
// cannot be read gives an empty string.
QString bnParamHex(EVP_PKEY *key, const char *name)
{
    BIGNUM *bn = nullptr;
    if (!EVP_PKEY_get_bn_param(key, name, &bn))
        return {};
    char *hex = BN_bn2hex(bn);
    const QString text = QString::fromLatin1(hex);
    OPENSSL_free(hex);
    BN_free(bn);
    return text;
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    // Clients act on the number, so other status codes in an override get a placeholder phrase.
    default: return "Status";
    }
}
} // namespace

OrderTestServer::OrderTestServer(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    // Key generation can fail; the key then stays null and start() returns false.
    m_key = EVP_RSA_gen(2048);
    if (m_key) {
        m_modulusHex = bnParamHex(m_key, OSSL_PKEY_PARAM_RSA_N);
        m_exponentHex = bnParamHex(m_key, OSSL_PKEY_PARAM_RSA_E);
    }
    connect(m_server, &QTcpServer::newConnection, this, &OrderTestServer::onNewConnection);
}

OrderTestServer::~OrderTestServer()
{
    EVP_PKEY_free(m_key);
}

bool OrderTestServer::start()
{
    // Port 0 lets the system pick a free port, so several servers can run side by side.
    return m_key && m_server->listen(QHostAddress::LocalHost, 0);
}

QUrl OrderTestServer::endpoint() const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_server->serverPort());
    return url;
}

void OrderTestServer::setAccount(const QString &account, const QString &password)
{
    m_account = account;
    m_password = password;
}

void OrderTestServer::setOrders(const QJsonArray &orders)
{
    m_orders = orders;
}

void OrderTestServer::setOrderDetail(const QString &orderId, const QJsonObject &order)
{
    m_details.insert(orderId, order);
}

void OrderTestServer::setFile(const QString &fileId, const QByteArray &bytes)
{
    m_files.insert(fileId, bytes);
}

void OrderTestServer::setPayUrl(const QString &url)
{
    m_payUrl = url;
}

void OrderTestServer::setCreatedOrderId(const QString &orderId)
{
    m_createdOrderId = orderId;
}

// The path is the part below the base path, without the query, and must match exactly: an override
// for "getOrder" leaves "getOrder/17" alone. It stays in force until cleared, and a second one for
// the same path replaces the first.
void OrderTestServer::setOverride(const QString &path, const Reply &reply)
{
    m_overrides.insert(path, reply);
}

void OrderTestServer::clearOverride(const QString &path)
{
    m_overrides.remove(path);
}

// Account, orders, details and files stay as they were set.
void OrderTestServer::reset()
{
    m_requests.clear();
    m_overrides.clear();
}

QList<OrderTestServer::Request> OrderTestServer::requestsFor(const QString &path) const
{
    QList<Request> found;
    for (const Request &request : m_requests) {
        if (request.path == path)
            found.append(request);
    }
    return found;
}

// The code travels in the body, apart from the HTTP status: a wrong service token is answered with
// HTTP 200 and code 401 in here.
QByteArray OrderTestServer::envelope(bool success, int code, const QString &message, const QJsonValue &data)
{
    QJsonObject object{{QStringLiteral("success"), success},
                       {QStringLiteral("code"), code},
                       {QStringLiteral("message"), message},
                       {QStringLiteral("data"), data}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray OrderTestServer::decryptHex(const QString &hex) const
{
    const QByteArray cipher = QByteArray::fromHex(hex.toLatin1());
    const int blockSize = EVP_PKEY_get_size(m_key);
    // A 2048-bit key means blocks of 256 bytes, or 512 hex digits; 1024 digits are two blocks.
    // Input that is empty or not a whole number of blocks gives an empty result.
    if (cipher.isEmpty() || blockSize <= 0 || cipher.size() % blockSize != 0)
        return {};
    EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new(m_key, nullptr);
    QByteArray plain;
    bool ok = ctx && EVP_PKEY_decrypt_init(ctx) > 0 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) > 0;
    for (int offset = 0; ok && offset < cipher.size(); offset += blockSize) {
        QByteArray out(blockSize, '\0');
        // OpenSSL reads this as the room available and overwrites it with the plain length, so it
        // is set afresh for each block.
        size_t outLength = size_t(out.size());
        ok = EVP_PKEY_decrypt(ctx, reinterpret_cast<unsigned char *>(out.data()), &outLength,
                              reinterpret_cast<const unsigned char *>(cipher.constData() + offset),
                              size_t(blockSize))
             > 0;
        if (ok)
            plain.append(out.constData(), qsizetype(outLength));
    }
    EVP_PKEY_CTX_free(ctx);
    // One failed block discards the text already decrypted, so callers never get a partial value.
    return ok ? plain : QByteArray();
}

void OrderTestServer::onNewConnection()
{
    // Several connections may be waiting when the signal arrives, so the queue is drained.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // The buffer is keyed by the socket's address, which a later socket could reuse;
            // without the removal it would inherit stale bytes.
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

// Runs for each arriving piece of a request and returns early until the headers and then the whole
// body are there. The headers are parsed again from the start each time.
void OrderTestServer::onReadyRead(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    Request request;
    qsizetype contentLength = 0;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        request.headers.insert(name, line.mid(colon + 1).trimmed());
        if (name == "content-length")
            contentLength = line.mid(colon + 1).trimmed().toLongLong();
    }
    // The 4 is the blank line's CRLF CRLF: with headers ending at 120 and a length of 50, 174
    // bytes are needed. Without a Content-Length the body counts as empty.
    if (buffer.size() < headerEnd + 4 + contentLength)
        return;
    request.body = buffer.mid(headerEnd + 4, contentLength);
    // Emptied so that more data on this socket does not record the same request again.
    buffer.clear();

    const QList<QByteArray> startLine = lines.first().trimmed().split(' ');
    request.method = startLine.value(0);
    const QUrl target(QString::fromLatin1(startLine.value(1)));
    const QByteArray path = target.path(QUrl::FullyEncoded).toLatin1();
    // "/restApi/sys/getOrder/17?token=x" is stored as "getOrder/17". Percent escapes stay encoded,
    // and a path outside the base keeps its leading slash.
    request.path = QString::fromUtf8(path.startsWith(BasePath) ? path.mid(BasePath.size()) : path);
    request.query = QUrlQuery(target);
    if (request.headers.value("content-type").startsWith("multipart/form-data"))
        request.parts = parseMultipart(request.headers.value("content-type"), request.body);
    // Recorded before it is answered, so refused and overridden requests are listed too.
    m_requests.append(request);

    const Reply reply = answer(request);
    // The client may hang up during the delay, which deletes the socket; the guarded pointer then
    // turns null and the reply is dropped.
    QPointer<QTcpSocket> guarded(socket);
    if (reply.delayMs > 0) {
        QTimer::singleShot(reply.delayMs, this, [this, guarded, reply] {
            if (guarded)
                send(guarded, reply);
        });
    } else {
        send(socket, reply);
    }
}

void OrderTestServer::send(QTcpSocket *socket, const Reply &reply)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    head += "Content-Type: " + reply.contentType + "\r\n";
    // Gives the full size even for a stalled reply, which is what keeps the client waiting for the
    // rest.
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    if (reply.status == 401)
        head += "WWW-Authenticate: Bearer\r\n";
    head += "Connection: close\r\n\r\n";
    if (reply.stall) {
        // Promise the whole body, deliver half, then keep the line open.
        socket->write(head + reply.body.left(reply.body.size() / 2));
        return;
    }
    socket->write(head + reply.body);
    // Qt closes the socket only after the pending bytes are written, so the reply is not cut
    // short.
    socket->disconnectFromHost();
}

OrderTestServer::Reply OrderTestServer::answer(const Request &request)
{
    // Checked before the token, so an override also works for "token" itself and for requests with
    // no valid token.
    if (m_overrides.contains(request.path))
        return m_overrides.value(request.path);

    Reply reply;
    const QString path = request.path;
    if (path == QLatin1String("token")) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        if (body.value(QStringLiteral("appKey")).toString() == AppKey
            && body.value(QStringLiteral("appSecret")).toString() == AppSecret)
            reply.body = envelope(true, 200, QString(), Token);
        else
            reply.body = envelope(false, 403, QStringLiteral("应用凭据错误"), QJsonValue());
        return reply;
    }
    // From here on each route needs the issued token as a query item; the request for the token
    // was handled above.
    if (request.query.queryItemValue(QStringLiteral("token")) != Token) {
        reply.body = envelope(false, 401, QStringLiteral("token无效"), QJsonValue());
        return reply;
    }
    if (path == QLatin1String("getRSAKey")) {
        reply.body = envelope(true, 200, QString(),
                              QJsonObject{{QStringLiteral("modulus"), m_modulusHex},
                                          {QStringLiteral("publicExponent"), m_exponentHex}});
    } else if (path == QLatin1String("login") || path == QLatin1String("register")) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const QString account = QString::fromUtf8(decryptHex(body.value(QStringLiteral("account")).toString()));
        const QString password = QString::fromUtf8(decryptHex(body.value(QStringLiteral("password")).toString()));
        // Registering accepts whatever was sent and does not store it: a later login is still
        // compared with the values from setAccount().
        const bool ok = path == QLatin1String("register") || (account == m_account && password == m_password);
        reply.body = ok ? envelope(true, 200, QString(), QJsonValue())
                        : envelope(false, 500, QStringLiteral("账号或密码错误"), QJsonValue());
    } else if (path == QLatin1String("getOrder")) {
        reply.body = envelope(true, 200, QString(),
                              QJsonObject{{QStringLiteral("dataList"), m_orders},
                                          {QStringLiteral("total"), m_orders.size()}});
    } else if (path.startsWith(QLatin1String("getOrder/"))) {
        // "getOrder/" has nine characters, so "getOrder/17" yields "17". An unknown id is still a
        // success, with null as its data.
        const QString id = path.mid(9);
        reply.body = envelope(true, 200, QString(),
                              m_details.contains(id) ? QJsonValue(m_details.value(id)) : QJsonValue());
    } else if (path == QLatin1String("createOrder")) {
        reply.body = envelope(true, 200, QString(), m_createdOrderId);
    } else if (path == QLatin1String("getWechatPayCodeUrl")) {
        reply.body = envelope(true, 200, QString(), m_payUrl);
    } else if (path.startsWith(QLatin1String("download/")) && m_files.contains(path.mid(9))) {
        // Files go out as raw bytes without the JSON envelope; an unknown file id falls through to
        // the 404 below.
        reply.contentType = "application/octet-stream";
        reply.body = m_files.value(path.mid(9));
    } else {
        reply.status = 404;
        reply.contentType = "text/plain";
        reply.body = "not found";
    }
    return reply;
}

// Walks from delimiter to delimiter and returns the parts in body order. Without a boundary in the
// content type the list is empty.
QList<OrderTestServer::Part> OrderTestServer::parseMultipart(const QByteArray &contentType, const QByteArray &body)
{
    QList<Part> parts;
    const int at = contentType.indexOf("boundary=");
    if (at < 0)
        return parts;
    QByteArray boundary = contentType.mid(at + 9).trimmed();
    // The boundary may be quoted in the header, but the body uses it without quotes.
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        // Two dashes right after a delimiter mark the end of the whole body.
        if (body.mid(pos, 2) == "--")
            break;
        pos += 2; // CRLF after the delimiter
        // The CRLF before a delimiter belongs to the delimiter, so searching for both together
        // keeps it out of the part's bytes. A part with no delimiter after it is left out.
        const qsizetype next = body.indexOf("\r\n" + delimiter, pos);
        if (next < 0)
            break;
        const QByteArray chunk = body.mid(pos, next - pos);
        const int headerEnd = chunk.indexOf("\r\n\r\n");
        Part part;
        for (const QByteArray &line : chunk.left(headerEnd).split('\n')) {
            const int colon = line.indexOf(':');
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-disposition")
                part.disposition = value;
            else if (name == "content-type")
                part.contentType = value;
        }
        // The word boundary stops this from matching inside filename="a.png", where "name" follows
        // a letter.
        static const QRegularExpression nameRe(QStringLiteral("\\bname=\"([^\"]*)\""));
        static const QRegularExpression fileRe(QStringLiteral("filename=\"([^\"]*)\""));
        part.name = nameRe.match(QString::fromUtf8(part.disposition)).captured(1).toUtf8();
        part.fileName = fileRe.match(QString::fromUtf8(part.disposition)).captured(1).toUtf8();
        part.body = chunk.mid(headerEnd + 4);
        parts.append(part);
        // Skips the CRLF so that the position is again at the start of a delimiter, as the top of
        // the loop expects.
        pos = next + 2;
    }
    return parts;
}
