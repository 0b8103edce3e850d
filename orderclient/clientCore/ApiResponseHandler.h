#pragma once

#include <QJsonValue>
#include <QObject>
#include <QString>

class Brenlow;

// Turns the data value of a successful envelope into one of the client's
// signals; one handler per API name.
class ApiResponseHandler : public QObject
{
    Q_OBJECT
public:
    ApiResponseHandler(Brenlow *client, QObject *parent);

    virtual QString apiName() const = 0;
    virtual void handle(const QJsonValue &data) = 0;

protected:
    void fail(const QString &message);

    Brenlow *m_client;
};
