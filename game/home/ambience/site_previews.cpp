/*
 * Finds a site's pictures by building numbered addresses and asking the catalogue which exist. The
 * plain room pictures set the length of both lists.
 */
#include "game/home/ambience/site_previews.h"

#include <fmt/format.h>

#include "engine/assets/catalogue.h"
#include "framework/core/assets/addressable_manager.h"

namespace orvale::SitePreviews {
namespace {

std::string Address(int64_t groupId, int room, std::string_view suffix = "") {
    return fmt::format("Assets/Texture/Home/StageInfo/{}_{}{}.png", groupId, room, suffix);
}

bool Exists(const std::string& address) {
    return Catalogue::Instance().Locate(address).has_value();
}

// Takes the address by value, so the coroutine owns it after the caller's temporary is gone.
Task<Asset<Sprite>> LoadIfPresent(std::string address) {
    if (!Exists(address)) co_return nullptr;
    co_return co_await AddressableManager::Instance().LoadAssetAsync<Sprite>(address);
}

Task<Pictures> LoadEachRoom(int64_t groupId, std::string suffix) {
    std::vector<Task<Asset<Sprite>>> loads;
    // Rooms count from 1 and end at the first gap. With three rooms and a haunting for the second
    // alone, the result is {null, picture, null}, so index 1 still means room 2.
    for (int room = 1; Exists(Address(groupId, room)); ++room)
        loads.push_back(LoadIfPresent(Address(groupId, room, suffix)));
    Pictures pictures;
    for (const auto& load : loads) pictures.push_back(co_await load);
    co_return pictures;
}

}  // namespace

Task<Pictures> LoadRoomsAsync(int64_t groupId) {
    return LoadEachRoom(groupId, "");
}

Task<Pictures> LoadHauntingsAsync(int64_t groupId) {
    return LoadEachRoom(groupId, "_haunting");
}

}  // namespace orvale::SitePreviews
