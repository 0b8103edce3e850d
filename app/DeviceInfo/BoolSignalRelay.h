#pragma once

#include <QObject>

#include <functional>

// Receives a bool signal of an object known only by name (connected with
// its signature) and hands the value to a function. Owned by the receiver,
// so the connection ends with it.
class BoolSignalRelay : public QObject
{
    Q_OBJECT
public:
    BoolSignalRelay(std::function<void(bool)> handler, QObject *parent)
        : QObject(parent)
        , m_handler(std::move(handler))
    {
    }

public slots:
    void relay(bool value) { m_handler(value); }

private:
    std::function<void(bool)> m_handler;
};
