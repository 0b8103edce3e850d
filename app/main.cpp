#include "AppTranslation.h"
#include "CrashHandler.h"
#include "FileAssociation.h"
#include "FontFallback.h"
#include "GeneralWidget/MaterialDepot/CuttingParams.h"
#include "HeapPolicy.h"
#include "LaserApplication.h"
#include "StyleSheets.h"
#include "LogHandler.h"
#include "TerminationSignals.h"
#include "TolvicWidget.h"
#include "facade/Quarvel.h"

#include <QDebug>
#include <QFileInfo>
#include <QFont>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

// Start-up order matters: later steps rely on earlier ones (the translators
// must exist before any widget text is made, the main window registers the
// components everything else looks up).
int main(int argc, char *argv[])
{
    HeapPolicy::returnFreedMemory();
    LaserApplication app(argc, argv);
    TerminationSignals terminationSignals;

    // The per-user store holds only "FileTypeRegistered"; it lives under the
    // executable's own name like every other per-user folder.
    QSettings settings(QSettings::UserScope, QCoreApplication::applicationName());
    FileAssociation::ensureRegistered(settings,
                                      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                                      QCoreApplication::applicationFilePath());

    // Variants holding a material-library record work everywhere.
    qRegisterMetaType<CuttingParams>("CuttingParams");

    applyTranslation(&app);
    StyleSheets::applyProgramWide();

    TolvicWidget window;
    app.setWidget(&window);
    if (window.quarvel())
        window.quarvel()->setOpenStopFlag(TerminationSignals::quitRequested());
    window.showMaximized();

    // The family stays as named; an installed CJK font stands in for it.
    FontFallback::substitute(QStringLiteral("微软雅黑"));
    FontFallback::substitute(QStringLiteral("Microsoft YaHei UI"));
    QApplication::setFont(QFont(QStringLiteral("微软雅黑"), 10, QFont::Normal));

    LogHandler::instance().installMessageHandler();
    CrashHandler::install(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    qInfo() << "[main] Veltrane started";

    if (argc > 1) {
        QString path = QString::fromLocal8Bit(argv[1]);
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // Opened from the event loop: a refusal waits for the operator in a
        // modal box, and a quit asked for meanwhile must end the program,
        // which it cannot before the loop runs.
        QTimer::singleShot(0, &window, [&window, path] { window.DoubleClickedPrj(path); });
    }

    const int result = app.exec();
    LogHandler::flush();
    return result;
}
