// Runs the controller simulator on fixed or free loopback ports until killed,
// so the program can be pointed at it by its "Link" settings.
#include "ControllerSimulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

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
    parser.addOptions({telnet, data, discovery, serial});
    parser.process(app);

    QTextStream out(stdout);
    ControllerSimulator simulator;
    if (!simulator.start(quint16(parser.value(telnet).toUInt()), quint16(parser.value(data).toUInt()),
                         quint16(parser.value(discovery).toUInt()))) {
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
    out.flush();
    QObject::connect(&simulator, &ControllerSimulator::commandReceived, [&out](const QByteArray &line) {
        out << "command " << QString::fromUtf8(line.toPercentEncoding(" $=?<>|:.,")) << '\n';
        out.flush();
    });
    QObject::connect(&simulator, &ControllerSimulator::fileReceived, [&out](uint32_t type, const QByteArray &bytes) {
        out << "file type " << type << ", " << bytes.size() << " bytes\n";
        out.flush();
    });
    return app.exec();
}
