#pragma once

// How the program's allocator gives freed memory back to the system.
class HeapPolicy
{
public:
    // Called first thing in main(), before any thread starts. glibc raises
    // its trim threshold each time a large block is freed, and malloc_trim
    // leaves the tops of other threads' arenas alone; so the memory a 3D
    // run's workers freed stayed resident (hundreds of megabytes after a
    // 20 mm cube) and the next run peaked that much higher. A fixed
    // threshold lets every arena shrink as its blocks are freed.
    static void returnFreedMemory();
};
