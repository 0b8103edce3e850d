/*
 * Turns the data value of a successful envelope into a signal of the client, storing the token or
 * RSA key there on the way. Where a handler needs a value from data, it checks it first and calls
 * fail instead of the success signal. The JSON conversions give an empty result for a wrong type,
 * so a missing value and a value of the wrong type end the same way.
 */
#include "ApiHandlers.h"

#include "Brenlow.h"
#include "BrenlowText.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace BrenlowText;

QString TokenHandler::apiName() const
{
    return ApiToken;
}

void TokenHandler::handle(const QJsonValue &data)
{
    const QString token = data.toString();
    if (token.isEmpty()) {
        fail(MsgTokenEmpty);
        return;
    }
    // Stored before the signal, so that a listener can start a request needing the token at once.
    m_client->setToken(token);
    emit m_client->tokenGot(token);
}

QString RsaKeyHandler::apiName() const
{
    return ApiRsaKey;
}

void RsaKeyHandler::handle(const QJsonValue &data)
{
    const QJsonObject key = data.toObject();
    const QString modulus = key.value(KeyModulus).toString();
    const QString exponent = key.value(KeyPublicExponent).toString();
    // One half of the key is of no use without the other, so nothing is stored unless both came.
    if (modulus.isEmpty() || exponent.isEmpty()) {
        fail(MsgRsaParamMissing);
        return;
    }
    m_client->setRsaPubKey(modulus, exponent);
    emit m_client->rsaPubKeyGot(m_client->getRsaPubKey());
}

QString LoginHandler::apiName() const
{
    return ApiLogin;
}

void LoginHandler::handle(const QJsonValue &data)
{
    // The successful envelope is the whole answer; whatever data it carries is ignored.
    Q_UNUSED(data)
    emit m_client->loginSuccess();
}

QString RegisterHandler::apiName() const
{
    return ApiRegister;
}

void RegisterHandler::handle(const QJsonValue &data)
{
    Q_UNUSED(data)
    emit m_client->registerSuccess();
}

QString OrderListHandler::apiName() const
{
    return ApiOrderList;
}

void OrderListHandler::handle(const QJsonValue &data)
{
    // A missing or malformed list arrives as an empty array, so the signal is still sent.
    emit m_client->orderListGot(data.toObject().value(KeyDataList).toArray());
}

QString OrderDetailHandler::apiName() const
{
    return ApiOrderDetail;
}

void OrderDetailHandler::handle(const QJsonValue &data)
{
    const QJsonObject order = data.toObject();
    // The id has to be a JSON string: a number reads as empty and counts as no record.
    if (order.value(KeyId).toString().isEmpty()) {
        fail(MsgNoRecord);
        return;
    }
    emit m_client->orderDetailGot(order);
}

QString CreateOrderHandler::apiName() const
{
    return ApiCreateOrder;
}

void CreateOrderHandler::handle(const QJsonValue &data)
{
    const QString orderId = data.toString();
    if (orderId.isEmpty()) {
        fail(MsgCreateNoId);
        return;
    }
    emit m_client->orderCreated(orderId);
}

QString WechatPayCodeHandler::apiName() const
{
    return ApiPayCode;
}

void WechatPayCodeHandler::handle(const QJsonValue &data)
{
    const QString url = data.toString();
    // The case-sensitive prefix keeps any other text from being passed on as a payment code.
    if (url.isEmpty() || !url.startsWith(PayCodePrefix, Qt::CaseSensitive)) {
        fail(MsgPayCodeInvalid);
        return;
    }
    emit m_client->wechatPayCodeGot(url);
}

QString DownloadFileHandler::apiName() const
{
    return ApiDownload;
}

void DownloadFileHandler::handle(const QJsonValue &data)
{
    // Downloads are answered with raw bytes and never reach a handler.
    Q_UNUSED(data)
}

QString LogoutHandler::apiName() const
{
    return ApiLogout;
}

void LogoutHandler::handle(const QJsonValue &data)
{
    // Logging out sends nothing; there is no reply to handle.
    Q_UNUSED(data)
}
