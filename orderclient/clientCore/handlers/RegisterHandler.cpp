/*
 * Treats the arrival of a registration reply here as success and ignores its data.
 */
#include "RegisterHandler.h"

#include "clientCore/Brenlow.h"
#include "clientCore/BrenlowText.h"

using namespace BrenlowText;

QString RegisterHandler::apiName() const
{
    return ApiRegister;
}

void RegisterHandler::handle(const QJsonValue &data)
{
    Q_UNUSED(data)
    emit m_client->registerSuccess();
}
