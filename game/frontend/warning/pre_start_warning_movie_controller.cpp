#include "game/frontend/warning/pre_start_warning_movie_controller.h"

#include "engine/tasks/wait.h"
#include "framework/core/objects/scene_object_ex.h"
#include "game/common/options/option_manager.h"
#include "game/effects/video/video_canvas_render_manager.h"

namespace orvale {
namespace {

constexpr const char* RenderTag = "PreStartWarningMovie";
constexpr int VideoGroup = 1;

}  // namespace

Task<> PreStartWarningMovieController::SetupAsync(Ref<DownloadController> downloadController, float deltaTime) {
    const auto renders = VideoCanvasRenderManager::Instance();
    co_await renders->SetupAsync(1);
    renders->GetOrCreateAndAdapt(_videoPlayer, VideoGroup, RenderTag, true, 1920, 1080);
    renders->SetVideoGroup(VideoGroup);
    SetupSkip(downloadController);

    const auto& sound = OptionManager::Instance().SoundOption();
    _audioSource->volume = static_cast<float>(sound.musicVolume * sound.masterVolume) / (100 * 100);
    _videoPlayer->loopPointReached.Subscribe(this, &PreStartWarningMovieController::OnLoopPointReached);
    _videoPlayer->Prepare();

    if (_endElementAnimation) co_await _endElementAnimation->InitializeAsync(deltaTime);
    if (_autoTranslationController) co_await _autoTranslationController->InitializeAsync(deltaTime);
    if (_endAutoTranslationController) co_await _endAutoTranslationController->InitializeAsync(deltaTime);
}

Task<> PreStartWarningMovieController::PlayAsync(std::function<void()> onStartAction) {
    if (onStartAction) onStartAction();
    if (_autoTranslationController) _autoTranslationController->PlayAsync().Forget();
    _videoPlayer->Play();
    co_await WaitUntil([this] { return _isVideoOver; }, DestroyToken());

    if (_endAutoTranslationController) _endAutoTranslationController->PlayAsync().Forget();
    if (_endElementAnimation) {
        SetActiveSafe(_endElementAnimation, true);
        co_await _endElementAnimation->PlayAsync();
    }
    if (_endAutoTranslationController) _endAutoTranslationController->Stop();
}

void PreStartWarningMovieController::OnLoopPointReached() {
    if (!IsDownloading()) return EndAction();
    if (_autoTranslationController) _autoTranslationController->PlayAsync().Forget();
}

void PreStartWarningMovieController::EndAction() {
    if (std::exchange(_isVideoOver, true)) return;
    _videoPlayer->Stop();
    VideoCanvasRenderManager::Instance()->RemoveVideoRender(RenderTag);
    if (_autoTranslationController) _autoTranslationController->Stop();
}

}  // namespace orvale
