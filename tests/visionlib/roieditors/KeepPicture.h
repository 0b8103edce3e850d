#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

// Saves a picture of the widget for a person to look at when
// VELTRANE_GRAB_DIR names a folder; the tests never compare these pictures.
inline void keepPicture(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("VELTRANE_GRAB_DIR");
    if (!folder.isEmpty())
        widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}
