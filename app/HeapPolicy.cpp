#include "HeapPolicy.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

void HeapPolicy::returnFreedMemory()
{
#ifdef __GLIBC__
    // glibc's own starting value, kept from then on. Measured on the
    // extraction of a 20 mm cube: no slower, and the same peak.
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
}
