#pragma once

#include "ControllerSimulator.h"

#include <QObject>
#include <QTemporaryDir>

#include <functional>

class ComNetwork;
class Quarvel;
class QWidget;

// Runs `answer` on the next application-modal window of the given class
// once it shows.
void answerNextModal(const char *className, std::function<void(QWidget *)> answer);
class ConfigSettings;

// Stands in for the marking-tip dialog, which the panel reaches only by name:
// records what it is told and lets a test press its buttons.
class TipDialogProbe : public QObject
{
    Q_OBJECT
public:
    QList<double> times;
    QList<double> estimates;
    int closeDialogCalls = 0;
    int closeCalls = 0;

public slots:
    void setTimingTime(double seconds) { times.append(seconds); }
    void setEstimatedTime(double seconds) { estimates.append(seconds); }
    void CloseDialog() { ++closeDialogCalls; }
    bool close()
    {
        ++closeCalls;
        return true;
    }

signals:
    void pauseTiming(bool paused);
    void confirmBtnClicked();
};

// One simulator, link, settings file and tip dialog for the whole test
// program: the registry keeps the first object of a name for the process.
// The link reaches the simulator over loopback and over two pseudo-terminals.
class ExchangeFixture
{
public:
    static ExchangeFixture &instance();

    // Clears the shared device state, the switches and the records, and puts
    // the link back on the network with both sockets closed.
    void reset();
    // Opens the telnet and data sockets to the simulator.
    bool connectNetwork();
    // Opens the command link alone, on the network.
    bool connectCommandLink();
    // Every line the simulator has received. With the command link up, a
    // marker line is sent first and its answer awaited, so nothing sent
    // before is still on its way and every earlier answer has come back;
    // the marker's answer holds neither "ok" nor "error".
    QList<QByteArray> sentLines();
    // Reopens the two serial ports and selects the USB link.
    bool useUsb();
    // Waits for the whole opening exchange: "$AI", "$$A", the login after
    // the dump, "?", "$$H" and the login after the status reply.
    bool waitForHandshake();

    // The controller's login key as the core library reads it.
    static QByteArray loginKey() { return QByteArrayLiteral("k3Y-for-tests_0123456789abcdef"); }

    ControllerSimulator simulator;
    QTemporaryDir dir;
    ConfigSettings *settings = nullptr;
    ComNetwork *link = nullptr;
    TipDialogProbe *tip = nullptr;
    Quarvel *quarvel = nullptr;

private:
    ExchangeFixture();
    // The simulator holds the link's own socket of the channel (data or
    // command), not one of an earlier case.
    bool heldBySimulator(bool data) const;
};
