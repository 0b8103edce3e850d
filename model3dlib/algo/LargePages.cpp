#include "algo/LargePages.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
#include <unordered_map>

#ifdef __linux__
#include <sys/mman.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
// The size of a large page on x86-64 and most arm64 systems.
constexpr uintptr_t LargePageBytes = uintptr_t(2) << 20;
// From this size a block is mapped on its own and kept when given back.
constexpr size_t LargeBlockBytes = size_t(4) << 20;

// Blocks mapped here: in use (by address, with their mapped size) and kept
// for reuse (by size).
struct LargeBlocks
{
    std::mutex mutex;
    std::unordered_map<void *, size_t> sizes;
    std::multimap<size_t, void *> kept;
};

LargeBlocks &largeBlocks()
{
    static LargeBlocks *blocks = new LargeBlocks;
    return *blocks;
}

void *mapLargeBlock(size_t bytes)
{
#ifdef __linux__
    // Aligned to a large page, so every part of it can be one.
    const size_t mapped = bytes + LargePageBytes;
    void *raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const uintptr_t begin = (uintptr_t(raw) + LargePageBytes - 1) & ~(LargePageBytes - 1);
    if (begin > uintptr_t(raw))
        munmap(raw, begin - uintptr_t(raw));
    const uintptr_t end = begin + bytes;
    if (uintptr_t(raw) + mapped > end)
        munmap(reinterpret_cast<void *>(end), uintptr_t(raw) + mapped - end);
    adviseLargePages(reinterpret_cast<void *>(begin), bytes);
    return reinterpret_cast<void *>(begin);
#else
    return std::malloc(bytes);
#endif
}

void unmapLargeBlock(void *block, size_t bytes)
{
#ifdef __linux__
    munmap(block, bytes);
#else
    (void)bytes;
    std::free(block);
#endif
}
} // namespace

void adviseLargePages(void *data, size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (!data || bytes < 2 * LargePageBytes)
        return;
    // Only whole large pages inside the block.
    const uintptr_t begin = (uintptr_t(data) + LargePageBytes - 1) & ~(LargePageBytes - 1);
    const uintptr_t end = (uintptr_t(data) + bytes) & ~(LargePageBytes - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

void *allocateLargeBlock(size_t bytes)
{
    if (bytes < LargeBlockBytes) {
        void *block = std::malloc(bytes > 0 ? bytes : 1);
        if (!block)
            throw std::bad_alloc();
        return block;
    }
    LargeBlocks &blocks = largeBlocks();
    {
        std::lock_guard<std::mutex> lock(blocks.mutex);
        // The smallest kept block that holds it, unless it is far larger.
        const auto fit = blocks.kept.lower_bound(bytes);
        if (fit != blocks.kept.end() && fit->first <= 2 * bytes) {
            void *block = fit->second;
            blocks.sizes.emplace(block, fit->first);
            blocks.kept.erase(fit);
            return block;
        }
    }
    const size_t rounded = (bytes + LargePageBytes - 1) & ~size_t(LargePageBytes - 1);
    void *block = mapLargeBlock(rounded);
    if (!block)
        throw std::bad_alloc();
    std::lock_guard<std::mutex> lock(blocks.mutex);
    blocks.sizes.emplace(block, rounded);
    return block;
}

void freeLargeBlock(void *block, size_t bytes)
{
    if (!block)
        return;
    if (bytes < LargeBlockBytes) {
        std::free(block);
        return;
    }
    LargeBlocks &blocks = largeBlocks();
    std::lock_guard<std::mutex> lock(blocks.mutex);
    const auto found = blocks.sizes.find(block);
    if (found == blocks.sizes.end())
        return;
    blocks.kept.emplace(found->second, block);
    blocks.sizes.erase(found);
}

void releaseLargeBlocks()
{
    LargeBlocks &blocks = largeBlocks();
    std::multimap<size_t, void *> kept;
    {
        std::lock_guard<std::mutex> lock(blocks.mutex);
        kept.swap(blocks.kept);
    }
    for (const auto &[size, block] : kept)
        unmapLargeBlock(block, size);
#ifdef __GLIBC__
    // The smaller lists the run freed stay resident in the allocator until
    // it is told to hand their pages back.
    malloc_trim(0);
#endif
}
