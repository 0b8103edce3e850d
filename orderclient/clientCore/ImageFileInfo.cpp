#include "ImageFileInfo.h"

// Defined here so that the special members leave the library with the type.
ImageFileInfo::ImageFileInfo() = default;
ImageFileInfo::ImageFileInfo(const ImageFileInfo &other) = default;
ImageFileInfo::ImageFileInfo(ImageFileInfo &&other) noexcept = default;
ImageFileInfo &ImageFileInfo::operator=(const ImageFileInfo &other) = default;
ImageFileInfo &ImageFileInfo::operator=(ImageFileInfo &&other) noexcept = default;
ImageFileInfo::~ImageFileInfo() = default;
