/*
 * Announces a new order through orderCreated, taking the reply's data as its id; an empty or
 * non-string value goes to fail() instead.
 */
#include "CreateOrderHandler.h"

#include "clientCore/Brenlow.h"
#include "clientCore/BrenlowText.h"

using namespace BrenlowText;

QString CreateOrderHandler::apiName() const
{
    return ApiCreateOrder;
}

void CreateOrderHandler::handle(const QJsonValue &data)
{
    const QString orderId = data.toString();
    if (orderId.isEmpty()) {
        fail(MsgCreateNoId());
        return;
    }
    emit m_client->orderCreated(orderId);
}
