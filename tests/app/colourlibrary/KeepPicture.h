#pragma once

#include <QDir>
#include <QWidget>

// Saves a picture for a person to look at when VELTRANE_GRAB_DIR names a
// folder; the tests never compare whole pictures.
inline void keepPicture(QWidget *w, const QString &name)
{
    const QString folder = qEnvironmentVariable("VELTRANE_GRAB_DIR");
    if (!folder.isEmpty())
        w->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}
