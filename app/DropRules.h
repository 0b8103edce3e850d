#pragma once

#include <QString>

class QUrl;

// Which dropped files the main window imports as artwork, and how a dropped
// URL becomes a local path. Projects are never opened by dropping them.
class DropRules
{
public:
    // Suffixes the drawing tool bar takes, compared in lower case: the ones
    // it imports, and "dwg", whose refusal it explains.
    static bool isSupportedFileSuffix(const QString &suffix);
    static bool isSupportedFile(const QString &path);

    // The path a drag-enter considers: local files only.
    static QString enterPath(const QUrl &url);
    // The path a drop imports; empty when the URL names no usable path.
    static QString dropPath(const QUrl &url);
};
