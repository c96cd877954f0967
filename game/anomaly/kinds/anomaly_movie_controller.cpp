/*
 * Prepares a video player and its render quad, starts the film at the first sight, and from then
 * on keeps picture, ambience and volume in step with the camera, the display mode and the options.
 * `_isPlayVideo` gates this: before the start and after StopPlaying, SetOnScreen does nothing.
 * Preparation has to come before the view start, which uses the player and audio source made
 * there.
 */
#include "game/anomaly/kinds/anomaly_movie_controller.h"

#include "engine/tasks/wait.h"
#include "framework/core/objects/scene_object_ex.h"
#include "framework/core/state/game_manager.h"
#include "game/anomaly/context/in_game_context.h"
#include "game/common/options/option_manager.h"
#include "game/effects/video/video_quad_render_manager.h"

namespace orvale {

Task<> AnomalyMovieController::InitializeAsync(float deltaTime) {
    co_await BaseAnomalyController::InitializeAsync(deltaTime);
    SetActiveSafe(_anomalyObject, false);
    InGameContext::Instance().AnomalySelector->RegisterMovieAnomalyId(AnomalyId());
}

void AnomalyMovieController::PreparationAnomaly(bool /*isVisible*/) {
    _videoPlayer = GetOrAddComponent<VideoPlayer>(Owner());
    _audioSource = GetOrAddComponent<AudioSource>(Owner());
    _videoPlayer->SetClip(_videoClip);
    _videoPlayer->audioSource = _audioSource;
    _videoPlayer->isLooping = _isLoop;
    _videoPlayer->Pause();

    SetActiveSafe(_anomalyObject, true);
    VideoQuadRenderManager::Instance()->GetOrCreateAndAdapt(_videoPlayer, LocationData().index, RenderTag(), false);
}

void AnomalyMovieController::ViewStartAnomaly(bool /*isVisible*/) {
    OptionManager& options = OptionManager::Instance();
    // The current volume is applied by hand, as the subscription hears only of later changes.
    ApplyVolume(options.SoundOption());
    options.OnSoundApplyNotification.Subscribe(this, &AnomalyMovieController::ApplyVolume);
    // A film that has run out must not be started again when a game pause ends; FollowGamePause
    // checks this flag.
    if (!_isLoop) _videoPlayer->loopPointReached.Subscribe(this, [this] { _isVideoFinished = true; });

    _videoPlayer->Play();
    // Set before SetOnScreen, which would otherwise return without muting the ambience.
    _isPlayVideo = true;
    SetOnScreen(true);
    FollowGamePause(_videoPauseCtsHelper.Token()).Forget();
}

void AnomalyMovieController::UpdateAnomaly(bool isVisible) {
    if (!_isPlayVideo || (_isInfraredNotSee && !isVisible)) return;
    SetOnScreen(!IsDifferentLocation());
    if (_isOnScreen) UpdateThermoFilter(isVisible);
}

void AnomalyMovieController::RevertAnomaly(bool /*isVisible*/) {
    // This has to precede StopPlaying, which clears `_isPlayVideo`; after that the call would do
    // nothing and the ambience would stay muted.
    SetOnScreen(false);
    // Needed for a film that was prepared but never started: preparation activated the object, and
    // SetOnScreen ignores it.
    SetActiveSafe(_anomalyObject, false);
    StopPlaying();
    VideoQuadRenderManager::Instance()->RemoveVideoRender(RenderTag());
}

void AnomalyMovieController::Cleanup() {
    StopPlaying();
    if (const auto player = std::exchange(_videoPlayer, nullptr)) player->DestroyComponent();
    // Called directly because SetOnScreen no longer acts once StopPlaying has run.
    SetAmbienceMuted(false);
}

void AnomalyMovieController::StopPlaying() {
    // The pause watch ends first, so that it cannot call Play on a stopped or destroyed player.
    _videoPauseCtsHelper.Dispose();
    if (std::exchange(_isPlayVideo, false)) OptionManager::Instance().OnSoundApplyNotification.Unsubscribe(this);
    if (!_videoPlayer) return;
    _videoPlayer->loopPointReached.Unsubscribe(this);
    _videoPlayer->Stop();
}

void AnomalyMovieController::SetOnScreen(bool isOnScreen) {
    // The exchange runs only once the film plays, so earlier calls leave `_isOnScreen` untouched.
    // Repeated calls with the same value stop here.
    if (!_isPlayVideo || std::exchange(_isOnScreen, isOnScreen) == isOnScreen) return;
    SetAmbienceMuted(isOnScreen);
    SetActiveSafe(_anomalyObject, isOnScreen);
    VideoQuadRenderManager::Instance()->SetVideoRenderVisible(RenderTag(), isOnScreen);
}

void AnomalyMovieController::SetAmbienceMuted(bool isMuted) const {
    const auto& ambience = AmbienceSoundController();
    if (!ambience) return;
    ambience->SetMuteBgm(isMuted && _isAmbienceBgmStop);
    ambience->SetMuteSe(isMuted && _isAmbienceSeStop);
}

void AnomalyMovieController::UpdateThermoFilter(bool isVisible) const {
    const bool isHeatPicture = isVisible && InGameContext::Instance().IsThermographyMode();
    const bool isMadeOfHeat = AnomalyStageData().anomalyDisplayType == AnomalyDisplayType::Thermography;
    const auto screens = VideoQuadRenderManager::Instance();
    screens->SetThermoBrightness(RenderTag(), isHeatPicture ? _thermoBrightness : 1);
    // An anomaly whose display type is already thermography gets the brightness but not the
    // filter.
    screens->SetFilterVisible(RenderTag(), isHeatPicture && !isMadeOfHeat);
}

void AnomalyMovieController::ApplyVolume(const GameOption::SoundOption& sound) {
    // Both options are percentages: ambience 50 and master 80 give 0.5 * 0.8 = 0.4. The casts
    // matter, since 50 / 100 in integers is 0.
    _audioSource->volume =
        static_cast<float>(sound.ambienceVolume) / 100 * (static_cast<float>(sound.masterVolume) / 100);
}

Task<> AnomalyMovieController::FollowGamePause(CancellationToken token) {
    const auto isPause = [] { return GameManager::Instance().IsPause(); };
    // The loop has no exit of its own; it ends through the token.
    while (true) {
        co_await WaitUntil(isPause, token);
        _videoPlayer->Pause();
        co_await WaitWhile(isPause, token);
        if (!_isVideoFinished) _videoPlayer->Play();
    }
}

}  // namespace orvale
