#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/task.h"
#include "framework/core/managers/singleton.h"
#include "framework/core/popups/popup_data.h"

namespace orvale {

/// Compares versions, and leads the player to the store when theirs is too old.
class AppVersionManager : public Singleton<AppVersionManager> {
public:
    static constexpr std::string_view BundleId = "%_bundle_id_%";
    static constexpr std::string_view DebugMode = ".debug";

    /// The store page's address with `BundleId` for the application's identifier; the project settings give it.
    std::string GooglePlayStoreUrl;

    /// Whether the installed version counts as current. The framework knows no source of versions, so it always does.
    bool Check() const { return true; }

    /// Checks once a second until it does, then closes the update popup.
    Task<> CheckAsync();

    /// A version is two to four numbers with dots between. They compare as lists, so "1.2" comes before "1.2.0".
    static std::optional<std::vector<int>> ParseVersion(std::string_view text);

    /// A text that is no version is logged and false.
    static bool IsVersionOlder(std::string_view latest, std::string_view min);

    /// Nothing when there is no address.
    void OpenStorePage() const;

    void OpenPopup();
    void ClosePopup();

private:
    void Initialize() override;

    /// Not kept alive, so that one that went with its scene is forgotten.
    std::weak_ptr<PopupData> _appVersionUpdatePopupData;
};

}  // namespace orvale
