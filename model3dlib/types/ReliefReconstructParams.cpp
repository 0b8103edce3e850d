/*
 * Defaults the special members of the relief input out of line. Copies and moves go field by
 * field, and copied images share their bytes until one side writes to them.
 */
#include "types/ReliefReconstructParams.h"

ReliefReconstructParams::ReliefReconstructParams() = default;
ReliefReconstructParams::ReliefReconstructParams(const ReliefReconstructParams &other) = default;
ReliefReconstructParams::ReliefReconstructParams(ReliefReconstructParams &&other) noexcept = default;
ReliefReconstructParams &ReliefReconstructParams::operator=(const ReliefReconstructParams &other) = default;
ReliefReconstructParams &ReliefReconstructParams::operator=(ReliefReconstructParams &&other) noexcept = default;
ReliefReconstructParams::~ReliefReconstructParams() = default;
