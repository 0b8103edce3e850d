#pragma once

#include "dev_info.h"

#include <QByteArray>
#include <QString>

// Where firmware files are looked for and which of them fits a controller.
class FirmwareFiles
{
public:
    // Application directory + "/firmware", created when missing; empty when
    // it cannot be created.
    static QString folder();

    // "VK-AN" for a "VK-A" board, otherwise "VK-Bq" for a "VK-B" board,
    // otherwise nothing.
    static QString prefixFor(const dev_info &device);

    // The first file by name in `folder` matching prefix + "*.zz", letter
    // case ignored; empty when none.
    static QString preselect(const QString &folder, const QString &prefix);

    // Empty when the file may go to a controller with this prefix, else the
    // reason, ready to show. A firmware image for another board family, or
    // a file that is no image at all, would leave the controller unusable.
    static QString refusal(const QString &path, const QByteArray &image, const QString &prefix);

    // True when the bytes read as plain text: UTF-8 without a zero byte
    // and without control characters other than tab, line feed, carriage
    // return and form feed. A firmware image is machine code and never
    // does; a renamed note, log or listing does.
    static bool isText(const QByteArray &bytes);
};
