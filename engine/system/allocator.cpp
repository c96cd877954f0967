#include "engine/system/allocator.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace orvale::Allocator {

void ReturnLargeBlocks() {
#if defined(__GLIBC__)
    // A fixed threshold keeps every block of a megabyte or more in a mapping of its own, unmapped when freed. Left
    // to itself the threshold rises to the largest block freed so far, a whole picture, and pictures then fill the
    // heap with holes that the next scene's pictures rarely fit.
    constexpr int LargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    // Every thread that decodes would otherwise get an arena of its own, each keeping what it freed.
    constexpr int Arenas = 2;
    mallopt(M_ARENA_MAX, Arenas);
#endif
}

}  // namespace orvale::Allocator
