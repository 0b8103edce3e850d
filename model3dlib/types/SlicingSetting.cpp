/*
 * Defaults the constructors and assignments out of line; the fields are plain numbers, so a move
 * costs as much as a copy.
 */
#include "types/SlicingSetting.h"

SlicingSetting::SlicingSetting() = default;
SlicingSetting::SlicingSetting(const SlicingSetting &other) = default;
SlicingSetting::SlicingSetting(SlicingSetting &&other) noexcept = default;
SlicingSetting &SlicingSetting::operator=(const SlicingSetting &other) = default;
SlicingSetting &SlicingSetting::operator=(SlicingSetting &&other) noexcept = default;
