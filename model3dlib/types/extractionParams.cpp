/*
 * Defaults the special members of the extraction input; copies share the triangle, edge and vertex
 * lists until one side writes to them.
 */
#include "types/extractionParams.h"

extractionParams::extractionParams() = default;
extractionParams::extractionParams(const extractionParams &other) = default;
extractionParams::extractionParams(extractionParams &&other) noexcept = default;
extractionParams &extractionParams::operator=(const extractionParams &other) = default;
extractionParams &extractionParams::operator=(extractionParams &&other) noexcept = default;
extractionParams::~extractionParams() = default;
