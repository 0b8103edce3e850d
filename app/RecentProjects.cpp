#include "RecentProjects.h"

#include "Device/ConfigSettings.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString projectGroup = QStringLiteral("Project");
const QString listKey = QStringLiteral("recentFileList");
} // namespace

QStringList RecentProjects::read(const ConfigSettings &settings)
{
    // The INI store writes a one-entry list as a plain string, so a string
    // counts as a list of one; anything else yields no entries.
    QStringList list = settings.value(projectGroup, listKey).toStringList();
    list.removeAll(QString());
    return list;
}

QStringList RecentProjects::withPathFirst(QStringList list, const QString &path)
{
    list.removeAll(path);
    list.prepend(path);
    while (list.size() > maxCount)
        list.removeLast();
    return list;
}

QStringList RecentProjects::add(ConfigSettings &settings, const QString &path)
{
    // Another program may have added its projects since this one read the
    // list: they stay, behind this one.
    settings.reread();
    const QStringList list = withPathFirst(read(settings), path);
    settings.setValue(projectGroup, listKey, list);
    settings.sync();
    return list;
}

QString RecentProjects::elideProjectPath(const QString &path)
{
    if (path.size() <= 60)
        return path;
    const QFileInfo info(path);
    const QString name = info.fileName();
    const QString dir = info.path();
    const int room = 56 - int(name.size());
    if (room <= 0)
        return QStringLiteral("...") + name;
    const QString left = dir.left(int(room * 0.4));
    QString right = dir.right(int(room * 0.6));
    const int separator = right.lastIndexOf(QDir::separator());
    if (separator >= 0)
        right = right.mid(separator);
    // The folder part carries no trailing separator; without one here the
    // last folder and the file name would run together.
    return QStringLiteral("%1...%2%3%4").arg(left, right, QDir::separator(), name);
}
