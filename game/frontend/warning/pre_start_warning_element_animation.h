#pragma once

#include "framework/core/animation/animation_manager.h"
#include "framework/media/audio/audio_data.h"
#include "game/frontend/warning/auto_translation_controller.h"
#include "game/frontend/warning/pre_start_warning_element_base.h"

namespace orvale {

/// Plays an animator state once, with timed sounds and perhaps a subtitle. Its sounds take over the music channel,
/// and stop when it ends.
class PreStartWarningElementAnimation final : public PreStartWarningElementBase {
public:
    Task<> InitializeAsync(float deltaTime) override;
    Task<> PlayAsync() override;
    void Skip() override;
    void ResetToInitialState() override;
    bool IsComplete() const override;

private:
    void OnDestroy() override { _playCtsHelper.Dispose(); }
    Task<> PlaySound(CancellationToken token);
    void StopSounds();

    /// This object, unless one is named.
    Ref<SceneObject> _targetObject;
    std::string _stateName;
    std::vector<PreStartWarningSound> _soundDataList;
    bool _isWaitAutoTranslationComplete = false;
    Ref<AutoTranslationController> _autoTranslationController;

    Ref<Animator> _animator;
    AnimationManager _animationManager;
    AnimationObjectPtr _animationObject;
    std::vector<Ref<AudioData>> _seList;
    CtsHelper _playCtsHelper;

    ORVALE_FIELDS(PreStartWarningElementAnimation, PreStartWarningElementBase, _targetObject, _stateName,
                  _soundDataList, _isWaitAutoTranslationComplete, _autoTranslationController)
};

}  // namespace orvale
