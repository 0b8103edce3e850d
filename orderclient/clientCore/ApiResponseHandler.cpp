/*
 * Ties a handler to its client and reports its failures through the client's apiFailed.
 */
#include "ApiResponseHandler.h"

#include "Brenlow.h"

ApiResponseHandler::ApiResponseHandler(Brenlow *client, QObject *parent)
    : QObject(parent)
    , m_client(client)
{
}

void ApiResponseHandler::fail(const QString &message)
{
    emit m_client->apiFailed(apiName(), message, 200);
}
