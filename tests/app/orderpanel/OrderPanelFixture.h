#pragma once

#include "GeneralWidget/Prompt.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

// HOME and the data folders of this executable live in one temporary folder,
// set before anything asks QStandardPaths.
inline const QTemporaryDir &temporaryHome()
{
    static QTemporaryDir home;
    static const bool set = [] {
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
        QDir(home.path()).mkpath(QStringLiteral("Desktop"));
        return true;
    }();
    Q_UNUSED(set);
    return home;
}

inline QByteArray pngBytes(const QSize &size = QSize(8, 6), QColor colour = Qt::darkCyan)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The texts of the message boxes asked while the answers lived.
inline QStringList messageTexts(const Prompt::Answers &answers)
{
    QStringList texts;
    for (const Prompt::Request &request : answers.requests()) {
        if (request.kind == Prompt::Kind::Message)
            texts << request.text;
    }
    return texts;
}

// VELTRANE_GRAB_DIR=<dir> keeps pictures of the panel and its windows.
inline void keepPicture(QWidget *widget, const QString &name)
{
    const QString dir = qEnvironmentVariable("VELTRANE_GRAB_DIR");
    if (!dir.isEmpty())
        widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
