#pragma once

#include "SolvaneGlobal.h"

#include <cstddef>
#include <vector>

// Asks the system to back a large block not yet written to with large
// pages. Millions of points take hundreds of megabytes whose first writes
// would otherwise fault in one small page at a time, which on some
// machines costs more than the work done in them. Blocks under a few
// megabytes and systems without such pages are left as they are.
SOLVANE_EXPORT void adviseLargePages(void *data, size_t bytes);

// Reserves room for `count` items, backed by large pages where possible;
// only room not yet written to gains from it.
template<typename T>
void reserveLargePages(std::vector<T> &list, size_t count)
{
    list.reserve(count);
    adviseLargePages(list.data(), list.capacity() * sizeof(T));
}
