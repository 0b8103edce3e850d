#include "LaserApplication.h"
#include "TolvicWidget.h"

#include <QFileOpenEvent>
#include <QTimer>

#include <cstdio>

// Posts file-open events before and after the main window is handed over,
// the way the desktop may deliver them, then quits. Every argument is one
// event; "--widget" marks where setWidget runs.
int main(int argc, char *argv[])
{
    LaserApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    TolvicWidget *window = nullptr;
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--widget")) {
            window = new TolvicWidget;
            app.setWidget(window);
        } else {
            QCoreApplication::postEvent(&app, new QFileOpenEvent(argument));
        }
        // Let the zero-delay single shots of the events fire.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    const int result = app.exec();
    delete window;
    std::fflush(stderr);
    return result;
}
