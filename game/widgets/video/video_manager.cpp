/*
 * Drives one video player: takes a clip directly or by address, prepares it, plays it and reports
 * its end. The finish callback sits in a single slot, which `PlayAsync` and `Play` fill and
 * `Finish` empties. `Finish` is reached from the player's end event, or from a `Stop` that asks
 * for it.
 */
#include "game/widgets/video/video_manager.h"

#include <algorithm>

#include "engine/tasks/wait.h"
#include "framework/core/assets/addressable_manager.h"
#include "game/common/game_log.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"VideoManager"};

}  // namespace

void VideoManager::Initialize() {
    if (!_videoPlayer) return Logger.Error("VideoPlayerが未設定です");
    _videoPlayer->loopPointReached.Subscribe(this, [this] { Finish(); });
}

void VideoManager::Setup(Asset<VideoClip> clip, const Settings& settings) {
    _videoPlayer->playOnAwake = settings.isPlayOnAwake;
    _videoPlayer->renderMode = settings.renderMode;
    _videoPlayer->targetCamera = settings.targetCamera;
    _videoPlayer->audioOutputMode = settings.audioOutputMode;
    _videoPlayer->SetClip(std::move(clip));
    if (settings.audioOutputMode == VideoAudioOutputMode::AudioSource && _audioSource) {
        _videoPlayer->audioSource = _audioSource;
    }
}

Task<> VideoManager::LoadAsync(std::string address, Settings settings) {
    const auto clip = co_await AddressableManager::Instance().LoadAssetAsync<VideoClip>(address);
    // Checked after the wait, as the player may be gone by the time the clip arrives.
    if (_videoPlayer) Setup(clip, settings);
}

Task<> VideoManager::PlayAsync(Callback onFinish) {
    if (!CheckClip()) co_return;
    _onFinishedCallback = std::move(onFinish);
    if (!IsPrepared()) {
        _videoPlayer->Prepare();
        // The token ties the wait to this object, whose player the condition reads.
        co_await WaitUntil([this] { return IsPrepared(); }, DestroyToken());
    }
    _videoPlayer->Play();
}

void VideoManager::Play(Callback onFinish) {
    _onFinishedCallback = std::move(onFinish);
    if (!CheckClip()) return;
    if (!IsPrepared()) return Logger.Warning("Prepare が未完了です。PlayAsync を推奨");
    _videoPlayer->Play();
}

void VideoManager::Pause() {
    if (IsPlaying()) _videoPlayer->Pause();
}

void VideoManager::Stop(bool isExecutionFinishedCallback) {
    if (!IsPlaying()) return;
    _videoPlayer->Stop();
    if (isExecutionFinishedCallback) Finish();
}

void VideoManager::SeekRelative(double seconds) {
    if (!_videoPlayer->Clip() || !IsPrepared()) return Logger.Warning("動画が未準備です");
    // Kept within the film: 10 seconds back from 5 gives 0, and 10 forward from 55 in a film of 60
    // gives 60.
    _videoPlayer->SetTime(std::clamp(CurrentTime() + seconds, 0.0, Duration()));
}

bool VideoManager::CheckClip() const {
    if (_videoPlayer->Clip()) return true;
    Logger.Warning("クリップが設定されていません");
    return false;
}

void VideoManager::Finish() {
    // The slot is emptied before the call, so the callback can start another film with a callback
    // of its own without losing it.
    if (const Callback callback = std::exchange(_onFinishedCallback, nullptr)) callback();
}

}  // namespace orvale
