#pragma once

#include <optional>
#include <string>

#include "engine/animation/animator.h"
#include "framework/core/animation/animation_manager.h"
#include "framework/core/managers/custom_component.h"
#include "framework/media/audio/play_audio_data.h"
#include "framework/presentation/text/text_controller.h"

namespace orvale {

/// One player's mark on one camera of the strip: plain, or calling for help, with a looping animation and a sound.
class PartnerLocationIconData final : public CustomComponent {
public:
    void ChangeHelpMode(bool isHelp);
    void UpdateHelpAnimation(bool isHelp);
    void StartHelpAnimation();
    void StopHelpAnimation();

    /// Does not wait for the sound.
    void PlayHelpEffect() const;

    bool IsHelpShown() const { return _isHelpShown; }

private:
    void OnDestroy() override { StopHelpAnimation(); }

    Ref<SceneObject> _icon, _help;
    Ref<Animator> _helpAnimator;
    std::string _helpAnimationStateName;
    AudioLoadType _helpSeLoadType = AudioLoadType::Key;
    std::string _helpSeKey;

    std::optional<AnimationManager> _helpAnimationManager;
    AnimationObjectPtr _helpAnimationObject;
    bool _isHelpShown = false;

    ORVALE_FIELDS(PartnerLocationIconData, CustomComponent, _icon, _help, _helpAnimator, _helpAnimationStateName,
                  _helpSeLoadType, _helpSeKey)
};

/// One camera of the strip, with the marks of the local player and of the partner.
class PartnerLocationData final : public CustomComponent {
public:
    static constexpr const char* CameraNumberReplacementTag = "%_number_%";

    void Setup(int cameraNumber);

    int CameraNumber() const { return _cameraNumber; }

    /// The mark shows while `isActive`, in its help form while both hold.
    void UpdateUserInfo(bool isActive, bool isHelp);
    void UpdatePartnerInfo(bool isActive, bool isHelp);

    void PlayUserHelpEffect() const;
    void PlayPartnerHelpEffect() const;

    bool IsUserShown() const;
    bool IsPartnerShown() const;
    bool IsUserHelpShown() const { return _userIconData && _userIconData->IsHelpShown(); }
    bool IsPartnerHelpShown() const { return _partnerIconData && _partnerIconData->IsHelpShown(); }

private:
    static void UpdateInfo(const Ref<PartnerLocationIconData>& icon, bool isActive, bool isHelp);

    Ref<TextController> _cameraTextController;
    Ref<PartnerLocationIconData> _userIconData, _partnerIconData;
    int _cameraNumber = 0;

    ORVALE_FIELDS(PartnerLocationData, CustomComponent, _cameraTextController, _userIconData, _partnerIconData)
};

}  // namespace orvale
