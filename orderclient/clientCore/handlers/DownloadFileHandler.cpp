#include "DownloadFileHandler.h"

#include "clientCore/Brenlow.h"
#include "clientCore/BrenlowText.h"

using namespace BrenlowText;

QString DownloadFileHandler::apiName() const
{
    return ApiDownload;
}

void DownloadFileHandler::handle(const QJsonValue &data)
{
    // Downloads are answered with raw bytes and never reach a handler.
    Q_UNUSED(data)
}
