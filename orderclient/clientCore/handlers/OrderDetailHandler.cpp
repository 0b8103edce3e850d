/*
 * Forwards the order as unparsed JSON through orderDetailGot, provided its id is a non-empty
 * string; any other reply ends in fail() as a missing record.
 */
#include "OrderDetailHandler.h"

#include "clientCore/Brenlow.h"
#include "clientCore/BrenlowText.h"

#include <QJsonObject>

using namespace BrenlowText;

QString OrderDetailHandler::apiName() const
{
    return ApiOrderDetail;
}

void OrderDetailHandler::handle(const QJsonValue &data)
{
    const QJsonObject order = data.toObject();
    if (order.value(KeyId).toString().isEmpty()) {
        fail(MsgNoRecord());
        return;
    }
    emit m_client->orderDetailGot(order);
}
