#pragma once

#include <QString>

class QSettings;

// Per-user association of ".pvkx" projects with the program: a shared-MIME
// type and a desktop entry in the user's XDG data folder, written once.
class FileAssociation
{
public:
    static constexpr const char *mimeType = "application/x-veltrane-project";
    static constexpr const char *desktopFileName = "veltrane-project.desktop";

    // Runs the registration when "FileTypeRegistered" is false and sets it.
    // Returns true when it wrote the association this time.
    static bool ensureRegistered(QSettings &settings, const QString &dataHome,
                                 const QString &executablePath);

    // Writes "mime/packages/<type>.xml" and "applications/<entry>" under
    // dataHome and asks the desktop databases to refresh.
    static bool registerFileAssociation(const QString &dataHome, const QString &executablePath);

    static QString mimePackageXml();
    static QString desktopEntry(const QString &executablePath);
    // Quotes a path for a desktop entry's Exec key.
    static QString quoteExecArgument(const QString &path);
};
