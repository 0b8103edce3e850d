#include "LogHandler.h"
#include "TerminationSignals.h"
#include "TolvicWidget.h"

#include <QApplication>
#include <QDebug>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TerminationSignals terminationSignals;

    TolvicWidget window;
    window.showMaximized();

    LogHandler::instance().installMessageHandler();
    qInfo() << "[main] Veltrane started";

    const int result = app.exec();
    LogHandler::flush();
    return result;
}
