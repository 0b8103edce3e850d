/*
 * Declares the lookup from API name to reply handler, with a shared table reached through
 * instance.
 */
#pragma once

#include <QMap>
#include <QObject>
#include <QString>

class ApiResponseHandler;
class Brenlow;

// The process's one table from API name to reply handler.
class ApiHandlerFactory : public QObject
{
    Q_OBJECT
public:
    ApiHandlerFactory(Brenlow *client, QObject *parent);
    ~ApiHandlerFactory() override;

    static ApiHandlerFactory *instance(Brenlow *client, QObject *parent);
    static bool hasInstance();

    void registerHandler(ApiResponseHandler *handler);
    ApiResponseHandler *getHandler(const QString &apiName) const;

private:
    Brenlow *m_client;
    // Keyed by each handler's apiName(); the destructor deletes what is in here.
    QMap<QString, ApiResponseHandler *> m_handlers;
    static ApiHandlerFactory *s_instance;
};
