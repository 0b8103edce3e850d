#pragma once

#include <QStringList>

class ConfigSettings;

// The list of recently used projects: full paths, newest first, no
// duplicates, at most six, kept as "recentFileList" in group "Project" of the
// system settings.
class RecentProjects
{
public:
    static constexpr int maxCount = 6;

    static QStringList read(const ConfigSettings &settings);
    // Moves the path to the front of the list as it is on disk now (another
    // program's additions included) and writes it at once.
    static QStringList add(ConfigSettings &settings, const QString &path);
    static QStringList withPathFirst(QStringList list, const QString &path);

    // Paths longer than 60 characters are shortened around the middle of
    // their folder part so the file name stays readable in the menu.
    static QString elideProjectPath(const QString &path);
};
