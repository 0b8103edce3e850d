#pragma once

#include <string>

// Whether a camera calibration text has the shape OpenCV's storage writes
// for it: YAML or XML holding only named matrices and numbers. OpenCV's
// own parsers crash on some damaged texts, so a calibration file or the
// controller's calibration bytes reach them only when they pass this.
namespace CalibrationStorageText {
// Calibration files are a few kilobytes; larger texts are refused unread.
constexpr std::size_t MaxBytes = 256 * 1024;

bool isWellFormed(const std::string &text);
} // namespace CalibrationStorageText
