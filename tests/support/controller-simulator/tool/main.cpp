// Runs the controller simulator on fixed or free loopback ports until killed,
// so the program can be pointed at it by its "Link" settings.
#include "ControllerSimulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

// Brings up one simulator from the command-line options, prints where it can be reached, arms the
// requested faults, then logs received commands and files from the event loop. The ports are
// opened before the faults are applied, so the printed numbers are known even when a fault then
// refuses connections on one of them. A failed start or an unknown fault name ends the run with
// exit code 1 before the event loop begins.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Laser controller simulator on 127.0.0.1"));
    parser.addHelpOption();
    const QCommandLineOption telnet(QStringLiteral("telnet-port"), QStringLiteral("command channel port"),
                                    QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption data(QStringLiteral("data-port"), QStringLiteral("data channel port"),
                                  QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption discovery(QStringLiteral("discovery-port"), QStringLiteral("discovery port"),
                                       QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption serial(QStringLiteral("serial"), QStringLiteral("also open two pseudo-terminals"));
    const QCommandLineOption fault(
        QStringLiteral("fault"),
        QStringLiteral("a fault to play, may be given more than once: error-once, close-after-1, drop-once, "
                       "refuse-command, refuse-data, dump-cut=<lines>, dump-silent=<lines>, drop-after=<command>, "
                       "drop-mid-transfer"),
        QStringLiteral("fault"));
    parser.addOptions({telnet, data, discovery, serial, fault});
    // Prints the help or a parse error and exits by itself, so nothing has been opened yet when
    // the options are bad.
    parser.process(app);

    QTextStream out(stdout);
    ControllerSimulator simulator;
    // Text that is not a number converts to 0, the same as the default, and so picks a free port.
    if (!simulator.start(quint16(parser.value(telnet).toUInt()), quint16(parser.value(data).toUInt()),
                         quint16(parser.value(discovery).toUInt()))) {
        // No explicit flush is needed on the early returns: the stream writes out its buffer when
        // it is destroyed.
        out << "cannot listen on the given ports\n";
        return 1;
    }
    out << "telnet " << simulator.telnetPort() << "\ndata " << simulator.dataPort() << "\ndiscovery "
        << simulator.discoveryPort() << '\n';
    if (parser.isSet(serial)) {
        if (!simulator.startSerial()) {
            out << "cannot open pseudo-terminals\n";
            return 1;
        }
        out << "command port " << simulator.commandPtyPath() << "\ndata port " << simulator.dataPtyPath() << '\n';
    }
    // Faults met by a file's second frame, after its first went through; a
    // fault queued while a frame is announced meets that frame.
    QList<ControllerSimulator::Fault> afterFirstFrame;
    for (const QString &name : parser.values(fault)) {
        // Takes everything after the first "=", later ones included: "drop-after=$FS=5" gives
        // "$FS=5", and a name without "=" gives an empty value.
        const QString value = name.section(QLatin1Char('='), 1);
        if (name == QLatin1String("error-once"))
            simulator.queueFault(ControllerSimulator::Fault::ErrorText, "IndexError\n");
        else if (name == QLatin1String("drop-once"))
            simulator.queueFault(ControllerSimulator::Fault::DropAck);
        else if (name == QLatin1String("close-after-1"))
            afterFirstFrame << ControllerSimulator::Fault::CloseConnection;
        else if (name == QLatin1String("drop-mid-transfer"))
            afterFirstFrame << ControllerSimulator::Fault::DropLink;
        else if (name == QLatin1String("refuse-command"))
            simulator.setTelnetRefused(true);
        else if (name == QLatin1String("refuse-data"))
            simulator.setDataRefused(true);
        else if (name.startsWith(QLatin1String("dump-cut=")))
            simulator.setDumpFault(ControllerSimulator::DumpFault::CutAndClose, value.toInt());
        else if (name.startsWith(QLatin1String("dump-silent=")))
            simulator.setDumpFault(ControllerSimulator::DumpFault::CutAndSilent, value.toInt());
        else if (name.startsWith(QLatin1String("drop-after=")))
            simulator.dropLinkAfter(value.toLatin1());
        else {
            out << "unknown fault " << name << '\n';
            return 1;
        }
        out << "fault " << name << '\n';
    }
    if (!afterFirstFrame.isEmpty()) {
        // The connection is direct, so the faults are queued before the signal's emission returns,
        // in time for the frame being announced. Index 0 passes untouched and index 1 queues them.
        QObject::connect(&simulator, &ControllerSimulator::frameReceived,
                         [&simulator, &afterFirstFrame](uint32_t index) {
                             if (index != 1)
                                 return;
                             for (ControllerSimulator::Fault one : std::as_const(afterFirstFrame))
                                 simulator.queueFault(one);
                             // Emptied so the faults are queued once: frame 1 of a later file
                             // finds nothing left to add.
                             afterFirstFrame.clear();
                         });
    }
    // The event loop blocks from here on, so without this flush a program reading the output
    // through a pipe could wait for the port numbers until the first command was logged.
    out.flush();
    QObject::connect(&simulator, &ControllerSimulator::commandReceived, [&out](const QByteArray &line) {
        // Encoding keeps each command on one printable line: "$FS=3.5" appears as it is, while a
        // tab becomes "%09" and a literal "%" becomes "%25".
        out << "command " << QString::fromUtf8(line.toPercentEncoding(" $=?<>|:.,")) << '\n';
        out.flush();
    });
    QObject::connect(&simulator, &ControllerSimulator::fileReceived, [&out](uint32_t type, const QByteArray &bytes) {
        out << "file type " << type << ", " << bytes.size() << " bytes\n";
        out.flush();
    });
    // The handlers hold references to locals of this function, which stay alive because it does
    // not return until the loop ends.
    return app.exec();
}
