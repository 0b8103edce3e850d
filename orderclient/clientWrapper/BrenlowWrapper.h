#pragma once

#include "clientCore/ApiResult.h"
#include "BatchTask.h"
#include "BrenlowGlobal.h"

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

class Brenlow;
class QJsonArray;
class QJsonObject;
struct RsaPublicKey;

// The one object through which the program uses the relief-order service.
// Brings the client to a usable state (token, then RSA key), refuses work
// until then, refuses a second call of a running operation, and reports
// every outcome as one ApiResult on apiResult.
class BRENLOW_EXPORT BrenlowWrapper : public QObject
{
    Q_OBJECT
public:
    enum InitState { NotStarted = 0, TokenRequesting = 1, TokenReceived = 2, RsaKeyRequesting = 3, Ready = 4 };

    static BrenlowWrapper &instance();

    // The service endpoint (scheme, host, port) is kept in the settings file
    // named by settingsFilePath(), group "Service", key "Endpoint", and the
    // application credentials the service issued to the site beside it
    // ("AppKey", "AppSecret"). None is built in: the program stores them here
    // (or the file is edited) before the service is used; a failed
    // initialisation is retried by the next operation.
    static void setServiceEndpoint(const QUrl &endpoint);
    static QUrl serviceEndpoint();
    static void setAppCredentials(const QString &key, const QString &secret);
    static QString settingsFilePath();

    Q_INVOKABLE void login(const QString &account, const QString &password);
    Q_INVOKABLE void logout();
    Q_INVOKABLE void registerUser(const QString &account, const QString &password, const QString &nickName,
                                  const QString &phone);
    Q_INVOKABLE void getOrderList(int pageNum = 1, int pageSize = 20, const QString &startTime = QString(),
                                  const QString &endTime = QString());
    Q_INVOKABLE void getOrderDetail(const QString &orderId);
    Q_INVOKABLE void createOrder(const QString &payment, const QStringList &files);
    Q_INVOKABLE void getWechatPayQRCode(const QString &orderId);
    Q_INVOKABLE void downloadOrderImages(const QString &orderId);

signals:
    void apiResult(const ApiResult &result);

private:
    BrenlowWrapper();
    ~BrenlowWrapper() override;
    Q_DISABLE_COPY_MOVE(BrenlowWrapper)

    bool checkInitReady(const QString &apiName);
    bool tryLockOperation(const QString &key);
    void unlockOperation(const QString &key);
    void emitSuccess(const QString &apiName, const std::any &payload, const QString &message,
                     const QString &operationKey, int code = 200);
    void emitError(const QString &apiName, const QString &message, const QString &operationKey, int code = 500);
    void setupConnections();
    void startInitialisation();
    template<typename Call>
    void callClient(const QString &operationKey, Call call);

    void onTokenGot(const QString &token);
    void onRsaPubKeyGot(const RsaPublicKey &key);
    void onApiFailed(const QString &apiName, const QString &msg, int code);
    void onOrderListGot(const QJsonArray &orderList);
    void onOrderDetailGot(const QJsonObject &orderDetail);
    void onWechatPayCodeGot(const QString &payCodeUrl);
    void onFileDownloaded(const QString &fileId, const QByteArray &fileData);
    void onFileDownloadFailed(const QString &fileId, const QString &msg);
    QString failedOperationKey(const QString &apiName);

    // Keyed by the id the batch was requested with: the detail reply may
    // name the order differently.
    void startBatchDownload(const QString &orderId, const OrderInfo &order);
    static void applyFileDataToOrder(OrderInfo &order, const QString &fileId, const QByteArray &data);
    static QPixmap generateQRCode(const QString &text, int size);

    Brenlow *webClient = nullptr;
    InitState initState = NotStarted;
    QSet<QString> pendingBatchOrders;
    QMap<QString, BatchTask> batchTasks;
    QMutex operationMutex;
    QSet<QString> runningOperations;
    // Key of the operation whose client call is running right now: the
    // client reports failed preconditions synchronously, inside that call.
    QString m_callKey;
};
