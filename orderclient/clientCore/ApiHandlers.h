/*
 * Declares the handlers that ApiHandlerFactory registers. Each one names its API through apiName,
 * the key it is found by, and receives the data of a successful reply in handle.
 */
#pragma once

#include "ApiResponseHandler.h"

// The handler of each API name.

class TokenHandler : public ApiResponseHandler
{
public:
    using ApiResponseHandler::ApiResponseHandler;
    QString apiName() const override;
    void handle(const QJsonValue &data) override;
};

// Needs modulus and exponent together; the client keeps them for encrypting credentials.
class RsaKeyHandler : public ApiResponseHandler
{
public:
    using ApiResponseHandler::ApiResponseHandler;
    QString apiName() const override;
    void handle(const QJsonValue &data) override;
};

// Success of the envelope is enough; the data is not read.
class LoginHandler : public ApiResponseHandler
{
public:
    using ApiResponseHandler::ApiResponseHandler;
    QString apiName() const override;
    void handle(const QJsonValue &data) override;
};

// Like LoginHandler, reads no data.
class RegisterHandler : public ApiResponseHandler
{
public:
    using ApiResponseHandler::ApiResponseHandler;
    QString apiName() const override;
    void handle(const QJsonValue &data) override;
};

// Passes the list on as raw JSON, empty when there is none.
class OrderListHandler : public ApiResponseHandler
{
public:
    using ApiResponseHandler::ApiResponseHandler;
    QString apiName() const override;
    void handle(const QJsonValue &data) override;
};

// Its replies are tracked under a path with the order id, which getHandler maps to this handler's
// name.
class OrderDetailHandler : public ApiResponseHandler
{
public:
    using ApiResponseHandler::ApiResponseHandler;
    QString apiName() const override;
    void handle(const QJsonValue &data) override;
};

// Expects data to be the new order's id itself.
class CreateOrderHandler : public ApiResponseHandler
{
public:
    using ApiResponseHandler::ApiResponseHandler;
    QString apiName() const override;
    void handle(const QJsonValue &data) override;
};

// Expects data to be the code's text, with the required prefix.
class WechatPayCodeHandler : public ApiResponseHandler
{
public:
    using ApiResponseHandler::ApiResponseHandler;
    QString apiName() const override;
    void handle(const QJsonValue &data) override;
};

// Registered, yet its handle does nothing.
class DownloadFileHandler : public ApiResponseHandler
{
public:
    using ApiResponseHandler::ApiResponseHandler;
    QString apiName() const override;
    void handle(const QJsonValue &data) override;
};

// Has nothing to do either, as logout makes no request.
class LogoutHandler : public ApiResponseHandler
{
public:
    using ApiResponseHandler::ApiResponseHandler;
    QString apiName() const override;
    void handle(const QJsonValue &data) override;
};
