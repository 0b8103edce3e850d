#pragma once

#include "BrenlowGlobal.h"

#include <QByteArray>
#include <QString>

// One image file of an order; `data` stays empty until a download fills it.
struct BRENLOW_EXPORT ImageFileInfo
{
    ImageFileInfo();
    ImageFileInfo(const ImageFileInfo &other);
    ImageFileInfo(ImageFileInfo &&other) noexcept;
    ImageFileInfo &operator=(const ImageFileInfo &other);
    ImageFileInfo &operator=(ImageFileInfo &&other) noexcept;
    ~ImageFileInfo();

    QString fileId;
    QString fileName;
    QString filePath;
    QByteArray data;
};
