#pragma once

#include "engine/online/types.h"
#include "framework/core/popups/base_popup_controller.h"
#include "framework/presentation/controls/button_ex.h"
#include "game/common/scene_leaving.h"

namespace orvale {

/// The road to co-op: the player chooses to host or to join, signs in if need be, and makes or finds a lobby in that
/// role's popup. This popup stays open through every attempt that does not end in a lobby.
class RoleSelectPopupController final : public BasePopupController {
public:
    /// Once a lobby's game has started, only those who were there at the start may come in.
    static bool ShouldRejectJoin(const online::Attributes& lobbyAttributes, const online::ProductUserId& localUserId);

private:
    std::string PauseTag() const override { return "RoleSelectPopup"; }
    void Setup() override;
    Task<> OnMultiHostMode();
    Task<> OnMultiGuestMode();

    /// Gives whether the player has ended up in a lobby.
    static Task<bool> EnterLobbyAsync(bool isHost);
    Task<> GoToMultiHomeAsync(std::string_view handlerName);
    Task<> CloseAndGoToMultiHomeAsync();

    Ref<ButtonEx> _closeButton;
    Ref<ButtonEx> _hostButton;
    Ref<ButtonEx> _guestButton;
    SceneLeaving _leaving;

    ORVALE_FIELDS(RoleSelectPopupController, BasePopupController, _closeButton, _hostButton, _guestButton)
};

}  // namespace orvale
