#include "FileAssociation.h"

#include "FileWriter.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

namespace {
bool writeFile(const QString &path, const QString &text)
{
    // The writer logs the file and the reason of a failure; the next start
    // tries again.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return FileWriter::write(path, text.toUtf8()).ok();
}

// The desktop picks up new types and entries only after its caches are
// rebuilt; the tools are optional, so a missing one is no error.
void refreshDatabase(const char *tool, const QString &folder)
{
    const QString program = QStandardPaths::findExecutable(QLatin1String(tool));
    if (!program.isEmpty())
        QProcess::startDetached(program, {folder});
}
} // namespace

QString FileAssociation::mimePackageXml()
{
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <mime-type type=\"%1\">\n"
               "    <comment>Veltrane project</comment>\n"
               "    <glob pattern=\"*.pvkx\"/>\n"
               "  </mime-type>\n"
               "</mime-info>\n")
        .arg(QLatin1String(mimeType));
}

QString FileAssociation::quoteExecArgument(const QString &path)
{
    // Inside double quotes the Exec key needs '"', '`', '$' and '\' escaped
    // by a backslash; '%' is doubled so it is no field code.
    QString quoted;
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    // The entry file itself escapes backslashes once more.
    quoted.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString FileAssociation::desktopEntry(const QString &executablePath)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Veltrane\n"
                          "Exec=%1 %f\n"
                          "MimeType=%3;\n"
                          "NoDisplay=true\n"
                          "Terminal=false\n")
        .arg(quoteExecArgument(executablePath), QLatin1String(mimeType));
}

bool FileAssociation::registerFileAssociation(const QString &dataHome, const QString &executablePath)
{
    const QString mimeFolder = dataHome + QStringLiteral("/mime");
    const QString appFolder = dataHome + QStringLiteral("/applications");
    const bool ok = writeFile(mimeFolder + QStringLiteral("/packages/x-veltrane-project.xml"), mimePackageXml())
        && writeFile(appFolder + QLatin1Char('/') + QLatin1String(desktopFileName), desktopEntry(executablePath));
    if (ok) {
        refreshDatabase("update-mime-database", mimeFolder);
        refreshDatabase("update-desktop-database", appFolder);
    }
    return ok;
}

bool FileAssociation::ensureRegistered(QSettings &settings, const QString &dataHome, const QString &executablePath)
{
    if (settings.value(QStringLiteral("FileTypeRegistered"), false).toBool())
        return false;
    // Marked as registered only once its files are written, so a failed
    // start tries again next time.
    if (!registerFileAssociation(dataHome, executablePath))
        return false;
    const FileWriter::Result marked = FileWriter::writeSettings(
        settings.fileName(), [](QSettings &store) { store.setValue(QStringLiteral("FileTypeRegistered"), true); },
        true);
    // The store reads the file again.
    settings.sync();
    return marked.ok();
}
