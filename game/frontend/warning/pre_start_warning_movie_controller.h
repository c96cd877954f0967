#pragma once

#include "engine/audio/audio_source.h"
#include "engine/video/video_player.h"
#include "game/frontend/warning/pre_start_warning_controller_base.h"
#include "game/frontend/warning/pre_start_warning_element_animation.h"

namespace orvale {

/// The warning as a film that loops until it ends with the download done, and then a closing animation.
/// The subtitles and the closing animation are optional; the scene needs a `VideoCanvasRenderManager`.
class PreStartWarningMovieController final : public PreStartWarningControllerBase {
public:
    Task<> SetupAsync(Ref<DownloadController> downloadController, float deltaTime) override;
    Task<> PlayAsync(std::function<void()> onStartAction) override;

private:
    void OnSkip() override { EndAction(); }
    void OnLoopPointReached();
    void EndAction();

    Ref<VideoPlayer> _videoPlayer;
    Ref<AudioSource> _audioSource;
    Ref<AutoTranslationController> _autoTranslationController;
    Ref<PreStartWarningElementAnimation> _endElementAnimation;
    Ref<AutoTranslationController> _endAutoTranslationController;
    bool _isVideoOver = false;

    ORVALE_FIELDS(PreStartWarningMovieController, PreStartWarningControllerBase, _videoPlayer, _audioSource,
                  _autoTranslationController, _endElementAnimation, _endAutoTranslationController)
};

}  // namespace orvale
