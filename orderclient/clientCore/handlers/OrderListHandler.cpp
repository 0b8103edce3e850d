/*
 * Emits the array nested in the reply's data; a missing or mistyped list becomes an empty array
 * and not a failure.
 */
#include "OrderListHandler.h"

#include "clientCore/Brenlow.h"
#include "clientCore/BrenlowText.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace BrenlowText;

QString OrderListHandler::apiName() const
{
    return ApiOrderList;
}

void OrderListHandler::handle(const QJsonValue &data)
{
    emit m_client->orderListGot(data.toObject().value(KeyDataList).toArray());
}
