/*
 * Treats the arrival of a login reply here as success and ignores its data.
 */
#include "LoginHandler.h"

#include "clientCore/Brenlow.h"
#include "clientCore/BrenlowText.h"

using namespace BrenlowText;

QString LoginHandler::apiName() const
{
    return ApiLogin;
}

void LoginHandler::handle(const QJsonValue &data)
{
    Q_UNUSED(data)
    emit m_client->loginSuccess();
}
