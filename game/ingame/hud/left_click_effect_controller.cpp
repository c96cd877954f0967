/*
 * While the left button is held, a gauge at the pressed point fills with the hold's progress and a
 * sound accompanies it. Click callbacks place the gauge and empty it, while UpdateAsync, called by
 * the HUD during play, does the filling, showing and hiding.
 */
#include "game/ingame/hud/left_click_effect_controller.h"

#include "framework/core/input/click_event_manager.h"
#include "game/ingame/hud/hud_sound.h"
#include "game/ingame/hud/in_game_ui_manager.h"

namespace orvale {

Task<> LeftClickEffectController::InitializeAsync(float /*deltaTime*/) {
    _gaugeImage = _gaugeObject->GetComponent<Image>();
    _gaugeImage->fillAmount = 0;
    _initialColor = _gaugeImage->color;
    Show(false);

    const Ref<ClickEventManager> clicks = ClickEventManager::Instance();
    clicks->RegisterClickStartCallback(PointerButton::Left, this, [this](Vector2 point) { OnClickStart(point); });
    clicks->RegisterClickEndCallback(PointerButton::Left, this, [this](Vector2) { _gaugeImage->fillAmount = 0; });
    return {};
}

Task<> LeftClickEffectController::UpdateAsync(float /*deltaTime*/) {
    const Ref<ClickEventManager> clicks = ClickEventManager::Instance();
    if (!_isGaugeEnabled || !clicks->IsHolding(PointerButton::Left)) {
        // Repeated on each update without a hold, so a sound that finishes loading after the
        // release is stopped by the next one. Clearing the flag lets the next hold play it again.
        StopClickReportSe();
        _isPlaySe = false;
        _gaugeImage->fillAmount = 0;
        Show(false);
        return {};
    }

    const float progress = clicks->GetHoldProgress();
    if (clicks->IsTapLock() || clicks->IsHoldLock() || progress <= 0) return {};

    // The flag lets the sound start once per hold. At progress 0.4 the gauge is shown 0.4 full; at
    // 1 it is hidden and the sound stops, and the flag stays set so that holding on does not
    // restart it.
    if (!std::exchange(_isPlaySe, true)) PlayClickReportSeAsync().Forget();
    _gaugeImage->fillAmount = progress;
    Show(progress < 1);
    if (progress >= 1) StopClickReportSe();
    return {};
}

void LeftClickEffectController::SetEnableGlitching(bool isEnableGlitching) {
    if (_imageGlitchController) _imageGlitchController->isEnableGlitching = isEnableGlitching;
}

void LeftClickEffectController::StopClickReportSe() {
    HudSound::Stop(_clickReportAudioData);
}

void LeftClickEffectController::OnClickStart(Vector2 position) {
    // The offset is in screen units, so it is added before the conversion to the HUD's space.
    _rectTransform->SetAnchoredPosition(InGameUIManager::Instance()->GetUIPosition(position + _offset));
}

void LeftClickEffectController::Show(bool isShown) {
    _gaugeBaseObject->SetActive(isShown);
    _gaugeObject->SetActive(isShown);
}

Task<> LeftClickEffectController::PlayClickReportSeAsync() {
    _clickReportAudioData = co_await HudSound::PlayAsync("IngameClickReport");
}

}  // namespace orvale
