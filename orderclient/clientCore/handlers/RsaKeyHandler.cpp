/*
 * Takes modulus and exponent from the reply and requires both to be non-empty strings before the
 * client's key is replaced.
 */
#include "RsaKeyHandler.h"

#include "clientCore/Brenlow.h"
#include "clientCore/BrenlowText.h"

#include <QJsonObject>

using namespace BrenlowText;

QString RsaKeyHandler::apiName() const
{
    return ApiRsaKey;
}

void RsaKeyHandler::handle(const QJsonValue &data)
{
    const QJsonObject key = data.toObject();
    const QString modulus = key.value(KeyModulus).toString();
    const QString exponent = key.value(KeyPublicExponent).toString();
    if (modulus.isEmpty() || exponent.isEmpty()) {
        fail(MsgRsaParamMissing());
        return;
    }
    // Stored before the signal, because a receiver may use the client at once.
    m_client->setRsaPubKey(modulus, exponent);
    emit m_client->rsaPubKeyGot(m_client->getRsaPubKey());
}
