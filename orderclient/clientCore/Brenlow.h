#pragma once

#include "RsaPublicKey.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QStringList>
#include <QUrlQuery>

#include <optional>

class QNetworkAccessManager;

// HTTP client of the relief-order service. Never blocks: every operation
// returns at once and ends in one later signal; failures all go through
// apiFailed (code 200 for our own checks and network errors, the service's
// code for an unsuccessful envelope, -1 for a body that is no JSON object).
class Brenlow : public QObject
{
    Q_OBJECT
public:
    explicit Brenlow(QObject *parent = nullptr);
    ~Brenlow() override;

    static QString apiBaseUrl();
    static QString appKey();
    static QString appSecret();

    QString getToken() const;
    void setToken(const QString &token);
    void clearToken();
    const RsaPublicKey &getRsaPubKey() const;
    void setRsaPubKey(const QString &modulus, const QString &publicExponent);
    void logout();

    void getAccessToken();
    void getRSAKey();
    void login(const QString &account, const QString &password);
    void registerUser(const QString &account, const QString &password, const QString &nickName,
                      const QString &phone);
    void getOrderList(int pageNo, int pageSize, const QString &startTime, const QString &endTime);
    void getOrderDetail(const QString &orderId);
    void createOrder(const QString &payment, const QStringList &files);
    void getWechatPayCodeUrl(const QString &orderId);
    void downloadFile(const QString &fileId);

    // The order id of the request whose outcome is being reported right now
    // (order detail and payment code), empty outside such a report. The
    // signals themselves carry no id; the facade needs it to end the right
    // per-order operation.
    QString replyOrderId() const;

    // Checks, public so the tables of cases can reach them.
    static bool isValidPageNum(int n);
    static bool isValidPageSize(int n);
    static bool isValidTimeFormat(const QString &startTime, const QString &endTime);
    static std::optional<QString> validPaymentAmount(const QString &text);
    static bool isSupportImageFormat(const QString &suffix);
    static QString getImageMimeType(const QString &suffix);

    // The service's envelope {"success", "code", "message", "data"}: true for
    // a successful one, whose "data" (null when absent) then goes to the
    // operation's handler; otherwise message says why.
    static bool parseEnvelope(const QByteArray &body, QString &message, QJsonValue &data, int &code);

signals:
    void tokenGot(const QString &token);
    void rsaPubKeyGot(const RsaPublicKey &key);
    void loginSuccess();
    void registerSuccess();
    void userLogout();
    void apiFailed(const QString &apiName, const QString &msg, int code = 200);
    void orderListGot(const QJsonArray &orderList);
    void orderDetailGot(const QJsonObject &orderDetail);
    void orderCreated(const QString &orderId);
    void uploadProgress(int progress);
    void wechatPayCodeGot(const QString &payCodeUrl);
    void fileDownloadStarted(const QString &fileId);
    void fileDownloadFailed(const QString &fileId, const QString &msg);
    void fileDownloadedToMemory(const QString &fileId, const QByteArray &fileData);

private slots:
    void onReplyFinished(QNetworkReply *reply);
    void onUploadProgress(qlonglong sent, qlonglong total);
    void onNetworkError(QNetworkReply::NetworkError code);

private:
    QString buildUrlWithToken(const QString &path, bool withToken) const;
    QNetworkReply *get(const QString &apiName, const QString &path, const QUrlQuery &query, bool withToken);
    QNetworkReply *postJson(const QString &path, const QJsonObject &body, bool withToken);
    void postMultipart(const QString &apiName, const QString &payment, const QStringList &files);
    bool parseApiResponse(QNetworkReply *reply, QString &message, QJsonValue &data, int &code);
    bool handleDownloadFileReply(QNetworkReply *reply, const QString &fileId);
    QByteArray rsaEncryptToHex(const QString &text);
    // The token and key checks and the encrypted "account" and "password"
    // of login and registration; no value after a reported failure.
    std::optional<QJsonObject> encryptedCredentials(const QString &apiName, const QString &account,
                                                    const QString &password);
    bool hasEndpoint(const QString &apiName);
    // The text without the token, the application credentials or any other
    // secret-looking value: every failure text goes through it before it is
    // logged or reported.
    QString redacted(const QString &text) const;
    void track(QNetworkReply *reply, const QString &apiName);

    QString m_token;
    RsaPublicKey m_rsaPubKey;
    QNetworkAccessManager *m_manager = nullptr;
    QMap<QNetworkReply *, QString> m_replies;
    QNetworkReply *m_currentReply = nullptr;
};
