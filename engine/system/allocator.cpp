#include "engine/system/allocator.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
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

void ReturnFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void ReturnPages(std::span<uint8_t> bytes) {
#if defined(__linux__)
    static const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(bytes.data()) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(bytes.data()) + bytes.size()) & ~(page - 1);
    if (begin < end) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
#endif
}

FreePageReturner::FreePageReturner()
    : _thread([](std::stop_token stop) {
          std::mutex mutex;
          std::condition_variable_any wake;
          std::unique_lock lock(mutex);
          while (!wake.wait_for(lock, stop, std::chrono::seconds(1), [&stop] { return stop.stop_requested(); })) {
              ReturnFreePages();
          }
      }) {}

}  // namespace orvale::Allocator
