/*
 * Keeps the selected skin's id in memory and in the save file, and turns it into picture
 * addresses. Selecting and dressing are separate steps: `ChangeSkin` and the actions it runs build
 * their addresses from the id held at that moment, so the selection has to be made first.
 */
#include "framework/media/skins/skin_manager.h"

#include "engine/tasks/wait.h"
#include "framework/core/save/save_file.h"
#include "framework/core/text/string_ex.h"
#include "framework/media/coins/get_coin_manager.h"

namespace orvale {
namespace {

constexpr int64_t DefaultSkinId = 10001;

// For a skin named "Cat", "ReleaseSkin__SkinName_" becomes "ReleaseSkin_Cat"; the first underscore
// is not part of the placeholder and stays.
std::string ReleaseSkinKeyOf(std::string_view skinName) {
    return StringEx::Replace(SkinManager::ReleaseSkinKey, SkinManager::ReleaseSkinName, skinName);
}

}  // namespace

void SkinManager::Initialize() {
    _selectSkinId = SaveFile::Instance().GetLong(SelectSkinIdKey, DefaultSkinId);
}

void SkinManager::SetSelectSkinId(int64_t selectSkinId) {
    _selectSkinId = selectSkinId;
    SaveFile::Instance().SetLong(SelectSkinIdKey, selectSkinId);
}

bool SkinManager::GetReleaseSkin(std::string_view skinName, bool isDefaultValue) const {
    return SaveFile::Instance().GetBool(ReleaseSkinKeyOf(skinName), isDefaultValue);
}

void SkinManager::SetReleaseSkin(std::string_view skinName, bool isRelease) {
    SaveFile::Instance().SetBool(ReleaseSkinKeyOf(skinName), isRelease);
}

std::string SkinManager::GetSkinAddress(std::string_view targetName, IdentifierType identifierType) const {
    // With skin 10001 and "Img_coin" the address becomes
    // "Assets/Texture/InGame/Skins/10001/Img_coin", followed directly by the text for the
    // identifier type.
    std::string address = StringEx::Replace(Address, FolderTag, SelectSkinIdStr());
    address = StringEx::Replace(address, NameTag, targetName);
    return StringEx::Replace(address, IdentifierTag, IdentifierHelper::GetIdentifier(identifierType));
}

Task<> SkinManager::ChangeSkin() {
    if (const auto coins = GetCoinManager::Instance())
        co_await coins->ChangeSkin(GetSkinAddress("Img_coin", IdentifierType::Png));

    std::vector<Task<>> changes;
    // Loops over a copy, so an action that registers another or clears the list cannot invalidate
    // the iteration.
    for (const auto& action : std::vector(_onChangeSkinAsync)) {
        if (action) changes.push_back(action());
    }
    co_await WhenAll(std::move(changes));
}

}  // namespace orvale
