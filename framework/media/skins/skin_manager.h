#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/task.h"
#include "framework/core/managers/singleton.h"
#include "framework/core/objects/identifier_helper.h"

namespace orvale {

/// Remembers which skin is selected and which are unlocked. A skin is a numbered folder of pictures.
class SkinManager : public Singleton<SkinManager> {
public:
    static constexpr std::string_view SelectSkinIdKey = "SelectSkinId";

    /// The save key of a skin's unlock flag, with `ReleaseSkinName` for the skin's name.
    static constexpr std::string_view ReleaseSkinName = "_SkinName_";
    static constexpr std::string_view ReleaseSkinKey = "ReleaseSkin__SkinName_";

    /// A skin picture's address, whose placeholders are filled in this order.
    static constexpr std::string_view FolderTag = "_folder_";
    static constexpr std::string_view NameTag = "_name_";
    static constexpr std::string_view IdentifierTag = "_identifier_";
    static constexpr std::string_view Address = "Assets/Texture/InGame/Skins/_folder_/_name__identifier_";

    int64_t SelectSkinId() const { return _selectSkinId; }
    std::string SelectSkinIdStr() const { return std::to_string(_selectSkinId); }

    /// No picture changes until `ChangeSkin`.
    void SetSelectSkinId(int64_t selectSkinId);

    bool GetReleaseSkin(std::string_view skinName, bool isDefaultValue) const;
    void SetReleaseSkin(std::string_view skinName, bool isRelease);

    /// Within the selected skin's folder.
    std::string GetSkinAddress(std::string_view targetName, IdentifierType identifierType) const;

    void RegistrationChangeSkinAction(std::function<Task<>()> action) {
        _onChangeSkinAsync.push_back(std::move(action));
    }
    void ResetChangeSkinAction() { _onChangeSkinAsync.clear(); }

    /// Dresses the scene's coins, if it has any, and then runs every registered action at once.
    Task<> ChangeSkin();

private:
    void Initialize() override;

    std::vector<std::function<Task<>()>> _onChangeSkinAsync;
    int64_t _selectSkinId = 0;
};

}  // namespace orvale
