#include "game/home/menu/home_menu_popup.h"

#include "engine/system/application.h"
#include "engine/tasks/wait.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/media/audio/audio_manager.h"
#include "game/options/option_popup.h"

namespace orvale {

void HomeMenuPopup::Setup() {
    CloseOnRelease(_closeButton);
    OnRelease(_optionButton, [this] { OnOpenOption(); });
    OnRelease(_quitButton, [this] { QuitAsync().Forget(); });
}

void HomeMenuPopup::OnOpenOption() {
    const auto menu = GetReceptionData<HomeMenuPopupReceptionData>();
    const auto options = std::make_shared<OptionPopupReceptionData>();
    if (menu) options->onApplyAction = menu->onApplyAction;
    const char* variant = menu && menu->isMulti ? "OptionPopupVariantMultiHome" : "OptionPopupVariantHome";
    PopupManager::Instance()->ShowPopup(variant, "HomeOptionPopup", {.isStretch = true}, options);
}

Task<> HomeMenuPopup::QuitAsync() {
    constexpr float SoundSeconds = 0.3f;
    co_await AudioManager::Instance()->PlayAsync(AudioKind::Se, AudioLoadType::Key, "CommonButton");
    co_await Delay(SoundSeconds);
    Application::Instance().Quit();
}

}  // namespace orvale
