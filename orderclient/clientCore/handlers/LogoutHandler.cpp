#include "LogoutHandler.h"

#include "clientCore/Brenlow.h"
#include "clientCore/BrenlowText.h"

using namespace BrenlowText;

QString LogoutHandler::apiName() const
{
    return ApiLogout;
}

void LogoutHandler::handle(const QJsonValue &data)
{
    // Logging out sends nothing; there is no reply to handle.
    Q_UNUSED(data)
}
