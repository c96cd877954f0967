/*
 * Connects the title menu's buttons to the popups and tasks behind them. Two buttons depend on
 * saved state: member information needs a stored user name, and sign-out needs the logged-in flag,
 * which is read again once the sign-out popup has closed. Clearing the cache asks first and goes
 * on to a reboot only if the deletion succeeded.
 */
#include "game/frontend/title/title_menu_popup.h"

#include "framework/core/assets/addressable_manager.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/save/save_file.h"
#include "game/accounts/memory/auto_login_gate.h"
#include "game/common/game_log.h"
#include "game/common/names/cmmon_define.h"
#include "game/frontend/title/title_popups.h"
#include "game/options/option_popup.h"
#include "game/widgets/utility.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"TitleController"};

void OnOption() {
    PopupManager::Instance()->ShowPopup("OptionPopupVariantTitle", "TitleOptionPopup", {.isStretch = true},
                                        std::make_shared<OptionPopupReceptionData>());
}

void OnMemberInquiry() {
    PopupManager::Instance()->ShowPopup("MemberInquiryPopup", "TitleMemberInquiryPopup", {.isStretch = true});
}

}  // namespace

void TitleMenuPopup::Setup() {
    CloseOnRelease(_closeButton);
    OnRelease(_optionButton, OnOption);
    OnRelease(_registerMenuButton, OnMemberInquiry);
    OnRelease(_logoutButton, [this] { OnLogout().Forget(); });
    OnRelease(_cacheClearButton, [] { OnCacheClear().Forget(); });
    // Read once at set-up, so a name saved while the menu is open does not change this button.
    _registerMenuButton->SetInteractable(!SaveFile::Instance().GetString(CmmonDefine::UserName).empty());
    RefreshLogoutButton();
}

void TitleMenuPopup::RefreshLogoutButton() const {
    _logoutButton->SetInteractable(AutoLoginGate::IsLoggedInFlag());
}

Task<> TitleMenuPopup::OnLogout() {
    const PopupOption stretched{.isStretch = true};
    co_await PopupManager::Instance()->ShowPopupAndWaitCloseAsync("LogoutPopup", "TitleLogoutPopup", stretched);
    // The menu can be gone by the time the awaited popup closes, so the button is tested before it
    // is touched.
    if (_logoutButton) RefreshLogoutButton();
}

Task<> TitleMenuPopup::OnCacheClear() {
    const auto question = std::make_shared<CacheClearPopupReceptionData>();
    if (!co_await DecisionPopup::AskAsync("CacheClearPopup", "TitleCacheClearPopup", question)) co_return;
    if (!co_await AddressableManager::Instance().ClearDependencyCacheByLabelAsync(AddressableManager::RemoteLabel)) {
        co_return Logger.Warning("Remoteキャッシュの削除に失敗しました");
    }
    co_await Utility::RebootAsync();
}

}  // namespace orvale
