/*
 * Keeps preset files in a folder of its own under a temporary directory, with helpers to write,
 * read and list them and to name a path that cannot be written.
 */
#include "PresetFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

// m_parent is declared before m_path, so it already exists when this initialiser asks it for a
// path.
PresetFolder::PresetFolder()
    : m_path(m_parent.filePath(QStringLiteral("MaterialPreset")))
{
    QDir().mkpath(m_path);
}

QString PresetFolder::filePath(const QString &name) const
{
    return m_path + QLatin1Char('/') + name;
}

QStringList PresetFolder::treeBelowParent() const
{
    QStringList entries;
    // Hidden entries count, since a name such as ".._.._x.ini" starts with a dot.
    QDirIterator it(m_parent.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir parent(m_parent.path());
    while (it.hasNext())
        entries << parent.relativeFilePath(it.next());
    entries.sort();
    return entries;
}

void PresetFolder::writeText(const QString &name, const QByteArray &text) const
{
    QFile file(filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
}

QByteArray PresetFolder::readText(const QString &name) const
{
    QFile file(filePath(name));
    // A file that cannot be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString PresetFolder::unwritableFolder() const
{
    const QString blocker = m_parent.filePath(QStringLiteral("not-a-folder"));
    QFile file(blocker);
    if (file.open(QIODevice::WriteOnly))
        file.write("x");
    return blocker + QStringLiteral("/MaterialPreset");
}
