/*
 * Joins a playhead, a frame feed, a texture and a sound source into one player. `Prepare` makes
 * the feed and subscribes `Tick`, which moves the playhead and deals with the end of the film.
 * Pictures take another path: use of the target texture calls `ShowCurrentFrame`, which asks the
 * feed for the frame at the playhead's time. `Stop` undoes all of this, so `_feed` is there
 * whenever `Tick` runs.
 */
#include "engine/video/video_player.h"

#include "engine/base/log.h"
#include "engine/system/screen.h"
#include "engine/time/phase.h"
#include "engine/video/private/frame_feed.h"

namespace orvale {

// These stand here because the header only declares `FrameFeed`, and the owning pointer needs the
// whole type.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClip(Asset<VideoClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void VideoPlayer::SetTargetTexture(Asset<RenderTexture> texture) {
    _targetTexture = std::move(texture);
    // The revision belonged to the old texture. Forgetting the shown span as well makes even a
    // paused film give the new texture a picture.
    _shownRevision = 0;
    _textureUse =
        _targetTexture ? _targetTexture->onUse.Subscribe(this, &VideoPlayer::ShowCurrentFrame) : Subscription();
    if (_feed) _feed->ForgetShown();
}

void VideoPlayer::Prepare() {
    if (_feed || !_clip || !IsActiveAndEnabled()) return;
    _feed = std::make_unique<FrameFeed>(_clip->File());
    _tick = OnPhase(Phase::Media).Subscribe(this, [this] { Log::Guard([this] { Tick(); }); });
}

void VideoPlayer::Play() {
    Prepare();
    if (!_feed || IsPlaying()) return;
    if (Time() >= Length()) _playhead.MoveTo(0);
    _playhead.Play();
    StartSound();
}

void VideoPlayer::Pause() {
    Prepare();
    _playhead.Pause();
    StopSound();
}

void VideoPlayer::Stop() {
    _playhead.Stop();
    StopSound();
    // This waits for a decode under way.
    _feed.reset();
    _isPrepared = false;
    _tick.Cancel();
}

void VideoPlayer::SetTime(double seconds) {
    _playhead.MoveTo(std::clamp(seconds, 0.0, Length()));
    // A paused film stays silent here, as `Play` starts the sound from the new time.
    if (IsPlaying()) StartSound();
}

void VideoPlayer::Draw(DrawList& list) {
    if (renderMode != VideoRenderMode::Camera || !_isPrepared) return;
    if (!_targetTexture) SetTargetTexture(MakeAsset<RenderTexture>(_clip->Size()));
    Mesh mesh;
    mesh.AddQuad({0, 0, Screen::Width, Screen::Height}, {0, 0, 1, 1}, Color::White);
    list.Add(mesh, Matrix(1), {.texture = _targetTexture});
}

void VideoPlayer::OnCreate() {
    // The field may have been filled without the setter, which is what subscribes to the texture's
    // use.
    SetTargetTexture(_targetTexture);
}

void VideoPlayer::OnEnable() {
    if (playOnAwake) Play();
}

void VideoPlayer::Tick() {
    if (!_isPrepared && _feed->IsReady()) {
        _isPrepared = true;
        // Into the texture at once, so that a renderer can upload it before the film is first seen.
        if (_targetTexture) ShowCurrentFrame();
        prepareCompleted.Raise();
    }
    if (!_playhead.Advance(Length(), isLooping)) return;
    if (isLooping) {
        // The source does not loop by itself, so each round starts it again at the playhead's
        // time.
        StartSound();
    } else {
        _playhead.Pause();
    }
    loopPointReached.Raise();
}

void VideoPlayer::ShowCurrentFrame() {
    // A frame's time is rounded to its file's clock, and must not come a frame late for that.
    constexpr double RoundingSlack = 1e-3;
    // With a millisecond clock, a frame due at 0.0167 is stored as 0.017; asking for 0.0177 still
    // finds it on time.
    auto frame = _feed ? _feed->Take(Time() + RoundingSlack) : std::nullopt;
    if (!frame) return;
    // Only over the frame that this player showed last do its changed rows tell what the texture lacks.
    if (frame->changed && _targetTexture->Stored().revision == _shownRevision) {
        _targetTexture->ShowChanged(std::move(frame->picture), frame->format, RowOrder::FromBottom, *frame->changed);
    } else {
        _targetTexture->Show(std::move(frame->picture), frame->format, RowOrder::FromBottom);
    }
    // If anything else changes the texture after this, the revisions differ and the next frame is
    // sent whole.
    _shownRevision = _targetTexture->Stored().revision;
}

void VideoPlayer::StartSound() {
    StopSound();
    if (!_clip->Sound() || audioOutputMode == VideoAudioOutputMode::None) return;
    const bool isDirect = audioOutputMode == VideoAudioOutputMode::Direct;
    if (isDirect && !_directSource) _directSource = Owner()->AddComponent<AudioSource>();
    // Kept apart from the settings, so that `StopSound` stops the source that was started even if
    // the mode or source has changed since.
    _soundingSource = isDirect ? _directSource : audioSource;
    if (!_soundingSource) return;
    _soundingSource->clip = _clip->Sound();
    _soundingSource->loop = false;
    _soundingSource->Play(Time());
}

void VideoPlayer::StopSound() {
    if (const auto source = std::exchange(_soundingSource, nullptr)) source->Stop();
}

}  // namespace orvale
