/*
 * Holds the player at an update popup until the version check passes, and compares version texts
 * number by number. `CheckAsync` drives this by repeating the check and closing the popup at the
 * end. The popup is tracked through a weak handle, which tells `OpenPopup` whether one is still
 * alive and gives `ClosePopup` its target.
 */
#include "framework/core/lifecycle/app_version_manager.h"

#include "engine/system/url_opener.h"
#include "engine/tasks/wait.h"
#include "framework/core/log/custom_logger.h"
#include "framework/core/popups/base_popup_controller.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/settings/project_settings.h"
#include "framework/core/text/string_ex.h"

namespace orvale {
namespace {

void LogInfo(std::string_view message) {
    CustomLogger::Info("FrameworkInfo", "AppVersionManager", message);
}

}  // namespace

void AppVersionManager::Initialize() {
    if (const auto settings = ProjectSettings::Instance().Settings()) GooglePlayStoreUrl = settings->storeUrl;
    LogInfo("アプリの最低バージョンは、解析サービスのリモート設定で管理してください。");
}

Task<> AppVersionManager::CheckAsync() {
    // The first check runs at once. The delay follows each check, including the one that passes,
    // so the popup closes one delay after success.
    for (bool isLatestVersion = false; !isLatestVersion; co_await Delay(1)) isLatestVersion = Check();
    ClosePopup();
}

std::optional<std::vector<int>> AppVersionManager::ParseVersion(std::string_view text) {
    std::vector<int> parts;
    for (const std::string& piece : StringEx::Split(text, ".")) {
        // -1 stands for a piece that is not a number, so one test rejects both that and negative
        // numbers.
        parts.push_back(ParseText<int>(piece).value_or(-1));
        if (parts.back() < 0) return std::nullopt;
    }
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    return parts;
}

bool AppVersionManager::IsVersionOlder(std::string_view latest, std::string_view min) {
    const auto latestParts = ParseVersion(latest), minParts = ParseVersion(min);
    // Vectors compare element by element as numbers: "1.9" gives {1, 9} and "1.10" gives {1, 10},
    // so 1.9 is older, though as text it would sort after.
    if (latestParts && minParts) return *latestParts < *minParts;
    LogInfo("バージョン解析に失敗しました。");
    // A version that cannot be read counts as not older.
    return false;
}

void AppVersionManager::OpenStorePage() const {
    const auto settings = ProjectSettings::Instance().Settings();
    const std::string id = StringEx::Replace(settings->applicationId, DebugMode, "");
    const std::string url = StringEx::Replace(GooglePlayStoreUrl, BundleId, id);
    if (!url.empty()) UrlOpener::Instance().Open(url);
}

void AppVersionManager::OpenPopup() {
    if (!_appVersionUpdatePopupData.expired()) return;
    PopupManager::Instance()->ShowPopup({.name = "AppVersionUpdatePopup",
                                         .completeAction = [this](auto shown) { _appVersionUpdatePopupData = shown; }});
}

void AppVersionManager::ClosePopup() {
    // Empties the handle before closing, so a repeated call finds nothing to close.
    const auto shown = std::exchange(_appVersionUpdatePopupData, {}).lock();
    if (shown && shown->popupController) shown->popupController->ClosePopup();
}

}  // namespace orvale
