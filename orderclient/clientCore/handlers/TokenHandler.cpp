/*
 * Stores a non-empty token in the client and then announces it; the order matters because the
 * receiver requests the RSA key straight away.
 */
#include "TokenHandler.h"

#include "clientCore/Brenlow.h"
#include "clientCore/BrenlowText.h"

using namespace BrenlowText;

QString TokenHandler::apiName() const
{
    return ApiToken;
}

void TokenHandler::handle(const QJsonValue &data)
{
    const QString token = data.toString();
    if (token.isEmpty()) {
        fail(MsgTokenEmpty());
        return;
    }
    m_client->setToken(token);
    emit m_client->tokenGot(token);
}
