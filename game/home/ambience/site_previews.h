#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"
#include "engine/tasks/task.h"

namespace orvale {

/// The pictures of a site that the home screens show, one for each camera. They are found by their addresses, so a new
/// site needs no change to any scene.
namespace SitePreviews {

using Pictures = std::vector<Asset<Sprite>>;

Task<Pictures> LoadRoomsAsync(int64_t groupId);

/// Transparent layers to lay over the rooms of the same index; empty where a room has none.
Task<Pictures> LoadHauntingsAsync(int64_t groupId);

}  // namespace SitePreviews

}  // namespace orvale
