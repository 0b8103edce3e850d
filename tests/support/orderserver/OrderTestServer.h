#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

class QTcpServer;
class QTcpSocket;
typedef struct evp_pkey_st EVP_PKEY;

// Plays the relief-order web service on a loopback port: issues a token for
// the right application credentials, serves its own RSA public key, decrypts
// and checks the login fields, and serves orders, details, payment links and
// files. Any path can be given a canned answer (HTTP 401, broken JSON, a
// delay, a download that stalls) to provoke the client's failure paths.
class OrderTestServer : public QObject
{
    Q_OBJECT
public:
    struct Part
    {
        QByteArray disposition;
        QByteArray name;
        QByteArray fileName;
        QByteArray contentType;
        QByteArray body;
    };

    struct Request
    {
        QByteArray method;
        QString path; // below "/restApi/sys/"
        QUrlQuery query;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        QList<Part> parts; // multipart/form-data bodies only
    };

    struct Reply
    {
        int status = 200;
        QByteArray contentType = "application/json";
        QByteArray body;
        int delayMs = 0;
        bool stall = false; // headers and half the body, then silence
    };

    static const QString Token;
    static const QString AppKey;
    static const QString AppSecret;

    explicit OrderTestServer(QObject *parent = nullptr);
    ~OrderTestServer() override;

    bool start();
    QUrl endpoint() const;

    void setAccount(const QString &account, const QString &password);
    void setOrders(const QJsonArray &orders);
    void setOrderDetail(const QString &orderId, const QJsonObject &order);
    void setFile(const QString &fileId, const QByteArray &bytes);
    void setPayUrl(const QString &url);
    void setCreatedOrderId(const QString &orderId);
    void setOverride(const QString &path, const Reply &reply);
    void clearOverride(const QString &path);
    void reset(); // forgets requests, overrides and delays; keeps the key

    static QByteArray envelope(bool success, int code, const QString &message, const QJsonValue &data);

    const QList<Request> &requests() const { return m_requests; }
    QList<Request> requestsFor(const QString &path) const;
    void clearRequests() { m_requests.clear(); }

    QString modulusHex() const { return m_modulusHex; }
    QString exponentHex() const { return m_exponentHex; }
    // Private-key decryption of the client's hex text, block by block.
    QByteArray decryptHex(const QString &hex) const;

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    Reply answer(const Request &request);
    void send(QTcpSocket *socket, const Reply &reply);
    static QList<Part> parseMultipart(const QByteArray &contentType, const QByteArray &body);

    QTcpServer *m_server;
    EVP_PKEY *m_key = nullptr;
    QString m_modulusHex;
    QString m_exponentHex;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<Request> m_requests;
    QMap<QString, Reply> m_overrides;
    QString m_account;
    QString m_password;
    QJsonArray m_orders;
    QMap<QString, QJsonObject> m_details;
    QMap<QString, QByteArray> m_files;
    QString m_payUrl;
    QString m_createdOrderId = QStringLiteral("ord-new");
};
