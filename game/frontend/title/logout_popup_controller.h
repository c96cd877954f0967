#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics/image.h"
#include "framework/presentation/text/text_controller.h"
#include "game/widgets/popups/button_popup.h"

namespace orvale {

struct PlatformIcon {
    std::string platform;
    Asset<Sprite> icon;

    ORVALE_RECORD(PlatformIcon, platform, icon)
};

/// Names the platform that the player signed in with, and signs them out. It stays open if that fails.
class LogoutPopupController final : public ButtonPopup {
public:
    static constexpr const char* PlatformTag = "%_platform_%";

    /// Empty when all that is remembered is a sign-in by device id.
    static std::string GetLoginPlatform();
    void OnLogout();

private:
    std::string PauseTag() const override { return "LogoutPopup"; }
    void Setup() override;
    void ShowPlatform(const std::string& platform) const;
    void SetButtonsInteractable(bool isInteractable) const;

    Ref<TextController> _statusTextController;
    Ref<Image> _platformIconImage;
    std::vector<PlatformIcon> _platformIconList;
    Ref<ButtonEx> _logoutButton;
    Ref<ButtonEx> _cancelButton;

    ORVALE_FIELDS(LogoutPopupController, ButtonPopup, _statusTextController, _platformIconImage, _platformIconList,
                  _logoutButton, _cancelButton)
};

}  // namespace orvale
