#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/base/event.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/video/video_clip.h"

namespace orvale {

class FrameFeed;

enum class VideoRenderMode {
    RenderTexture,  ///< Into the target texture, for others to draw.
    Camera,         ///< Over the whole picture of the target camera, at the player's sorting layer and order.
};
BOOST_DESCRIBE_ENUM(VideoRenderMode, RenderTexture, Camera)

enum class VideoAudioOutputMode {
    None,
    AudioSource,  ///< Through the given source, at its volume.
    Direct,       ///< At full volume.
};
BOOST_DESCRIBE_ENUM(VideoAudioOutputMode, None, AudioSource, Direct)

/// Plays a film in real time, whatever the time scale, while it is active and enabled. The first frame goes into the
/// target texture once it is decoded; later ones are decoded only while the picture is drawn, and late ones are
/// dropped.
class VideoPlayer : public Drawable {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    const Asset<VideoClip>& Clip() const { return _clip; }

    /// Stops what was playing.
    void SetClip(Asset<VideoClip> clip);

    const Asset<RenderTexture>& TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(Asset<RenderTexture> texture);

    /// Decodes the first frame, which then shows; `prepareCompleted` follows in a later frame.
    void Prepare();
    bool IsPrepared() const { return _isPrepared; }

    /// Goes on from where it stands, or from the start after the end. This and `Pause` also prepare.
    void Play();
    void Pause();

    /// Goes back to the start and is no longer prepared. The texture keeps its picture.
    void Stop();
    bool IsPlaying() const { return _playhead.GetState() == Playhead::State::Playing; }

    /// In seconds.
    double Time() const { return _playhead.Seconds(); }
    void SetTime(double seconds);
    double Length() const { return _clip ? _clip->Length() : 0; }

    void Draw(DrawList& list) override;
    DrawSpace Space() const override { return DrawSpace::Camera; }
    const Camera* DrawingCamera() const override { return targetCamera.Get(); }
    Asset<Texture> TextureAhead() const override { return _targetTexture; }

    Event<> prepareCompleted;

    /// At every end: a looping film has just started over, and any other stays on its last frame.
    Event<> loopPointReached;

    bool isLooping = false;

    /// Plays whenever it becomes active.
    bool playOnAwake = false;
    VideoRenderMode renderMode = VideoRenderMode::RenderTexture;
    Ref<Camera> targetCamera;

    /// These two are taken up when playing starts.
    VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::AudioSource;
    Ref<AudioSource> audioSource;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Tick();
    void ShowCurrentFrame();
    void StartSound();
    void StopSound();

    Asset<VideoClip> _clip;
    Asset<RenderTexture> _targetTexture;
    Playhead _playhead;
    std::unique_ptr<FrameFeed> _feed;
    bool _isPrepared = false;
    /// The target texture's revision once it showed this player's last frame.
    uint64_t _shownRevision = 0;
    Ref<AudioSource> _directSource;
    Ref<AudioSource> _soundingSource;
    ScopedSubscription _tick;
    ScopedSubscription _textureUse;

    ORVALE_FIELDS(VideoPlayer, Drawable, _clip, _targetTexture, isLooping, playOnAwake, renderMode, targetCamera,
                  audioOutputMode, audioSource)
};

}  // namespace orvale
