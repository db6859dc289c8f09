#include "cli/process_memory.h"

#include <cstdlib>  // defines __GLIBC__ with the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace torqlet {

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // Blocks up to the library's largest threshold (32 MB) come from the heap rather than a
    // mapping of their own, and a freed heap is never given back while the program runs.
    constexpr int kLargestMmapThreshold = 32 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargestMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, -1);
#endif
}

}  // namespace torqlet
