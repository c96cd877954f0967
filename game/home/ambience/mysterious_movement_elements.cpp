/*
 * Shows and hides the objects of single events, and plays their animator state when they have one.
 * Initialisation must come first, since it finds the target and records the active state that Stop
 * restores. A room element stops itself when its animation ends, while a monitor element stays
 * until its controller stops it. Static elements have no playback and simply switch objects on or
 * off.
 */
#include "game/home/ambience/mysterious_movement_elements.h"

#include "game/home/ambience/mysterious_movement_log.h"

namespace orvale {

Task<> MysteriousMovementElementBase::InitializeAsync(float /*deltaTime*/) {
    _targetObject = _animationObject ? _animationObject : Owner();
    _animator = _targetObject->GetComponent<Animator>();
    // Has to be read before Stop, which writes this value back to the object.
    _isActiveOnInitialize = _targetObject->IsActiveSelf();
    Stop();
    return {};
}

void MysteriousMovementElementBase::Play() {
    _isPlaying = true;
    _targetObject->SetActive(true);
    if (!HasAnimation()) return;
    // A cancelled play reports its end too, perhaps when the next one has already begun.
    const auto onEnd = [this](const AnimationObjectPtr& /*previous*/, const AnimationObjectPtr& ended) {
        if (Owner() && ended == _playingAnimation) OnAnimationFinished();
    };
    _playingAnimation = _animationManager.AddAnimationObject(_targetObject, _stateName, _animator, false, {}, onEnd);
}

void MysteriousMovementElementBase::Stop() {
    _isPlaying = false;
    ResetAnimation();
    _targetObject->SetActive(_isActiveOnInitialize);
}

void MysteriousMovementElementBase::ResetAnimation() {
    if (!HasAnimation()) return;
    // The field is emptied before the cancel, so an end reported during it no longer equals the
    // playing animation and is ignored.
    if (_playingAnimation) _animationManager.CancelAnimation(std::exchange(_playingAnimation, nullptr));
    _animationManager.ApplyAnimationProperties(_targetObject, _stateName, _animator, 0);
}

Task<> MysteriousMovementCommonElement::InitializeAsync(float deltaTime) {
    co_await MysteriousMovementElementBase::InitializeAsync(deltaTime);
    // Without an animation no end is ever reported, so IsPlaying stays true and the room
    // controller makes no further draws while it lasts.
    if (HasAnimation()) co_return;
    MysteriousMovementLog::Warning("共通エレメントにアニメが設定されていません(出したら消えなくなります): " +
                                   Owner()->name);
}

void MysteriousMovementCommonElement::OnAnimationFinished() {
    if (IsPlaying()) Stop();
}

auto MysteriousMovementMonitorElement::ToFlags(DisplayMode mode) -> DisplayModeFlags {
    switch (mode) {
        case DisplayMode::Normal: return Normal;
        case DisplayMode::NightVision: return NightVision;
        case DisplayMode::Thermo: return Thermo;
    }
    // A value outside the cases gives no flag, so Matches fails for it.
    return None;
}

Task<> MysteriousMovementMonitorElement::InitializeAsync(float deltaTime) {
    co_await MysteriousMovementElementBase::InitializeAsync(deltaTime);
    // Without a mode, Matches and IsVisibleForAltMode are false for every input, so the element is
    // never drawn.
    if (!CanAppear())
        MysteriousMovementLog::Warning("モニターエレメントに表示モードが設定されていません: " + Owner()->name);
}

void MysteriousMovementMonitorElement::SetPicture(int spriteIndex, Asset<Sprite> layer) {
    _spriteIndex = spriteIndex;
    GetComponent<Image>()->sprite = std::move(layer);
}

void MysteriousMovementMonitorElement::SetDisplayMode(DisplayMode mode) {
    if (_crtController) _crtController->SetDisplayMode(mode);
}

void MysteriousMovementStaticCommonElement::Apply() {
    // Entries apply in order, so the last one wins if an object is listed twice.
    for (const auto& [isActive, target] : _datas) {
        if (target) target->SetActive(isActive);
    }
}

}  // namespace orvale
