#pragma once

/// Sets the C library's allocator up for a game whose pictures are large, come and go with its scenes, and are
/// decoded on threads of their own: what they free goes back to the system rather than being kept for later. Once, at
/// start-up, before the first load.
namespace orvale::Allocator {

void ReturnLargeBlocks();

}  // namespace orvale::Allocator
