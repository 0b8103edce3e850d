#include "algo/LargePages.h"

#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {
// The size of a large page on x86-64 and most arm64 systems.
constexpr uintptr_t LargePageBytes = uintptr_t(2) << 20;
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
