/*
 * Passes on the payment URL only if it begins with PayCodePrefix, compared case-sensitively;
 * empty, non-string or other text goes to fail().
 */
#include "WechatPayCodeHandler.h"

#include "clientCore/Brenlow.h"
#include "clientCore/BrenlowText.h"

using namespace BrenlowText;

QString WechatPayCodeHandler::apiName() const
{
    return ApiPayCode;
}

void WechatPayCodeHandler::handle(const QJsonValue &data)
{
    const QString url = data.toString();
    if (url.isEmpty() || !url.startsWith(PayCodePrefix, Qt::CaseSensitive)) {
        fail(MsgPayCodeInvalid());
        return;
    }
    emit m_client->wechatPayCodeGot(url);
}
