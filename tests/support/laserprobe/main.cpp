#include "GeneralWidget/Prompt.h"
#include "LaserApplication.h"
#include "TolvicWidget.h"

#include <QFileOpenEvent>
#include <QTimer>

#include <cstdio>

// Posts file-open events before and after the main window is handed over,
// the way the desktop may deliver them, then quits. Every argument is one
// event; "--widget" marks where setWidget runs. The messages the window
// would show are answered and written to the log instead.
int main(int argc, char *argv[])
{
    LaserApplication app(argc, argv);
    Prompt::Answers answers({});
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
    for (const Prompt::Request &request : answers.requests())
        std::fprintf(stderr, "[probe] message: %s\n", qUtf8Printable(request.text));
    delete window;
    std::fflush(stderr);
    return result;
}
