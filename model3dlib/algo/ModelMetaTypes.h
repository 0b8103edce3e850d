#pragma once

#include "SolvaneGlobal.h"

// Registers the list types the extraction and relief signals carry, so they
// can cross threads through queued connections. Safe to call repeatedly.
SOLVANE_EXPORT void registerModelMetaTypes();
