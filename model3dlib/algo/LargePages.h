#pragma once

#include "SolvaneGlobal.h"

#include <cstddef>
#include <new>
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

// Blocks of several megabytes, in large pages, kept when given back so the
// next such list of a run reuses memory already written to instead of
// fresh memory: an index's lists become the depth sort's. Smaller blocks
// come from the ordinary heap. releaseLargeBlocks() returns the kept blocks
// and the heap the run freed to the system; each extraction calls it when
// it ends.
SOLVANE_EXPORT void *allocateLargeBlock(size_t bytes);
SOLVANE_EXPORT void freeLargeBlock(void *block, size_t bytes);
SOLVANE_EXPORT void releaseLargeBlocks();

// Releases the kept blocks when a run ends, however it ends.
struct LargeBlocksOfRun
{
    LargeBlocksOfRun() = default;
    LargeBlocksOfRun(const LargeBlocksOfRun &) = delete;
    LargeBlocksOfRun &operator=(const LargeBlocksOfRun &) = delete;
    ~LargeBlocksOfRun() { releaseLargeBlocks(); }
};

template<typename T>
struct LargeBlockAllocator
{
    using value_type = T;
    LargeBlockAllocator() = default;
    template<typename U>
    LargeBlockAllocator(const LargeBlockAllocator<U> &)
    {}
    T *allocate(size_t count) { return static_cast<T *>(allocateLargeBlock(count * sizeof(T))); }
    void deallocate(T *block, size_t count) { freeLargeBlock(block, count * sizeof(T)); }
    template<typename U>
    bool operator==(const LargeBlockAllocator<U> &) const
    {
        return true;
    }
    template<typename U>
    bool operator!=(const LargeBlockAllocator<U> &) const
    {
        return false;
    }
};

// A list of millions of items that lives within one run.
template<typename T>
using LargeList = std::vector<T, LargeBlockAllocator<T>>;
