/*
 * Defaults the constructors and assignments of the engraving request, whose fields are all plain
 * numbers, so copies share nothing.
 */
#include "types/engraveParams.h"

engraveParams::engraveParams() = default;
engraveParams::engraveParams(const engraveParams &other) = default;
engraveParams::engraveParams(engraveParams &&other) noexcept = default;
engraveParams &engraveParams::operator=(const engraveParams &other) = default;
engraveParams &engraveParams::operator=(engraveParams &&other) noexcept = default;
