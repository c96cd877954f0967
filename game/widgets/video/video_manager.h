#pragma once

#include <functional>
#include <string>

#include "engine/tasks/task.h"
#include "engine/video/video_player.h"
#include "framework/core/managers/singleton_component.h"

namespace orvale {

/// A scene's remote control for one video player, with a callback that runs once when the film ends.
class VideoManager final : public SingletonComponent<VideoManager> {
public:
    using Callback = std::function<void()>;

    struct Settings {
        bool isPlayOnAwake = false;
        VideoRenderMode renderMode = VideoRenderMode::RenderTexture;
        VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::AudioSource;
        Ref<Camera> targetCamera;
    };

    void Setup(Asset<VideoClip> clip, const Settings& settings);

    /// Returns before the film has loaded. One that cannot be loaded leaves the player without a clip.
    void Setup(std::string address, const Settings& settings) { LoadAsync(std::move(address), settings).Forget(); }

    /// Prepares the film if need be, and ends once it is playing.
    Task<> PlayAsync(Callback onFinish = {});

    /// Only warns if the film is not prepared.
    void Play(Callback onFinish = {});

    /// These two do nothing unless the film is playing.
    void Pause();
    void Stop(bool isExecutionFinishedCallback);

    void SeekRelative(double seconds);

    bool IsPrepared() const { return _videoPlayer->IsPrepared(); }
    bool IsPlaying() const { return _videoPlayer->IsPlaying(); }
    double CurrentTime() const { return _videoPlayer->Time(); }
    double Duration() const { return _videoPlayer->Length(); }

private:
    bool IsDontDestroy() const override { return false; }
    void Initialize() override;
    Task<> LoadAsync(std::string address, Settings settings);
    bool CheckClip() const;
    void Finish();

    Ref<VideoPlayer> _videoPlayer;
    Ref<AudioSource> _audioSource;

    Callback _onFinishedCallback;

    ORVALE_FIELDS(VideoManager, SingletonComponent, _videoPlayer, _audioSource)
};

}  // namespace orvale
