/*
 * Declares the handler that checks an order-detail reply and forwards it to the client's signal.
 */
#pragma once

#include "clientCore/ApiResponseHandler.h"

class OrderDetailHandler : public ApiResponseHandler
{
public:
    using ApiResponseHandler::ApiResponseHandler;
    QString apiName() const override;
    void handle(const QJsonValue &data) override;
};
