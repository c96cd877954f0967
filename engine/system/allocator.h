#pragma once

#include <cstdint>
#include <span>
#include <thread>

/// Sets the C library's allocator up for a game whose pictures are large, come and go with its scenes, and are
/// decoded on threads of their own: what they free goes back to the system rather than being kept for later.
namespace orvale::Allocator {

/// Once, at start-up, before the first load.
void ReturnLargeBlocks();

/// Gives the system back the whole pages of free memory that the allocator holds, wherever they lie. By itself it
/// returns only the top of its heaps, so what a scene frees below what is still in use stays resident. It takes about
/// a millisecond.
void ReturnFreePages();

/// Gives the whole pages within `bytes` back to the system while they stay allocated: for memory that will not be read
/// again before it is freed, and reads as zeros if it is.
void ReturnPages(std::span<uint8_t> bytes);

/// Calls `ReturnFreePages` once a second on a thread of its own, for as long as it lives, so that what a shift frees as
/// it goes on is not held for the rest of it, however busy the frames are.
class FreePageReturner {
public:
    FreePageReturner();

private:
    std::jthread _thread;
};

}  // namespace orvale::Allocator
