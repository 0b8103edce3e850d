#pragma once

#include "dev_info.h"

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
    // reason, ready to show. A firmware image for another board family
    // would leave the controller unusable.
    static QString refusal(const QString &path, qint64 size, const QString &prefix);
};
