/*
 * Draws one camera's entry: its number, and for each player an icon that switches between a plain
 * and a help look. Marks reach the icons through UpdateInfo, while the help sound is played by
 * separate calls, so redrawing the marks makes no noise.
 */
#include "game/coop/hud/partner_location_data.h"

#include <fmt/format.h>

#include "framework/core/objects/scene_object_ex.h"
#include "framework/media/audio/audio_manager.h"

namespace orvale {

void PartnerLocationIconData::ChangeHelpMode(bool isHelp) {
    SetActiveSafe(_icon, !isHelp);
    SetActiveSafe(_help, isHelp);
    UpdateHelpAnimation(isHelp);
}

void PartnerLocationIconData::UpdateHelpAnimation(bool isHelp) {
    // The strip redraws all entries on any change, so the same value arrives often; without this
    // test each redraw would start another animation.
    if (isHelp == _isHelpShown) return;
    _isHelpShown = isHelp;
    if (isHelp) {
        StartHelpAnimation();
    } else {
        StopHelpAnimation();
    }
}

void PartnerLocationIconData::StartHelpAnimation() {
    if (!_helpAnimator || _helpAnimationStateName.empty()) return;
    // Created on first use, so an icon that never shows help has no manager.
    if (!_helpAnimationManager) _helpAnimationManager.emplace();
    _helpAnimationObject =
        _helpAnimationManager->AddAnimationObject(_helpAnimator->Owner(), _helpAnimationStateName, _helpAnimator, true);
}

void PartnerLocationIconData::StopHelpAnimation() {
    // There is no handle when StartHelpAnimation found no animator or state name, and then nothing
    // needs stopping.
    if (!_helpAnimationManager || !_helpAnimationObject) return;
    _helpAnimationManager->StopLoopAnimation(_helpAnimationObject);
    _helpAnimationObject = nullptr;
}

void PartnerLocationIconData::PlayHelpEffect() const {
    const auto audio = AudioManager::Instance();
    if (_helpSeKey.empty() || !audio) return;
    audio->PlayAsync(AudioKind::Se, _helpSeLoadType, _helpSeKey).Forget();
}

void PartnerLocationData::Setup(int cameraNumber) {
    _cameraNumber = cameraNumber;
    if (_cameraTextController) {
        _cameraTextController->Setup(true);
        _cameraTextController->SetReplacement(CameraNumberReplacementTag, fmt::format("{}", cameraNumber));
    }
    // Camera 3 gives an object named "Cam3".
    Owner()->name = fmt::format("Cam{}", cameraNumber);
    UpdateUserInfo(false, false);
    UpdatePartnerInfo(false, false);
}

void PartnerLocationData::UpdateInfo(const Ref<PartnerLocationIconData>& icon, bool isActive, bool isHelp) {
    if (!icon) return;
    // The object is switched on before the help look is applied, so the animation starts on an
    // active object.
    SetActiveSafe(icon->Owner(), isActive);
    // An inactive mark gets help off whatever the caller passes, which also stops its loop when
    // the player moves on.
    icon->ChangeHelpMode(isActive && isHelp);
}

void PartnerLocationData::UpdateUserInfo(bool isActive, bool isHelp) {
    UpdateInfo(_userIconData, isActive, isHelp);
}

void PartnerLocationData::UpdatePartnerInfo(bool isActive, bool isHelp) {
    UpdateInfo(_partnerIconData, isActive, isHelp);
}

void PartnerLocationData::PlayUserHelpEffect() const {
    if (_userIconData) _userIconData->PlayHelpEffect();
}

void PartnerLocationData::PlayPartnerHelpEffect() const {
    if (_partnerIconData) _partnerIconData->PlayHelpEffect();
}

bool PartnerLocationData::IsUserShown() const {
    // Reads back the flag that UpdateInfo sets on the icon's own object; a missing icon counts as
    // not shown.
    return _userIconData && _userIconData->Owner()->IsActiveSelf();
}

bool PartnerLocationData::IsPartnerShown() const {
    return _partnerIconData && _partnerIconData->Owner()->IsActiveSelf();
}

}  // namespace orvale
