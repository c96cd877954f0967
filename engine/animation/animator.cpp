/*
 * Moves one clip along in time and writes its tracks to the objects they drive. `Play` binds the
 * tracks once into `_playing`; the subscription made on enabling then calls `Advance`, which turns
 * elapsed time into a moment of the clip. Disabling only cancels that subscription, so the state
 * and its time are kept.
 */
#include "engine/animation/animator.h"

#include "engine/base/log.h"
#include "engine/time/phase.h"
#include "engine/time/time.h"

namespace orvale {

Asset<AnimationClip> Animator::FindClip(const std::string& state) const {
    return controller ? controller->Find(state) : nullptr;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    const Asset<AnimationClip> clip = FindClip(state);
    if (!clip) return;
    _state = state;
    _normalizedTime = normalizedTime;
    _playing = std::make_shared<Playing>(clip);
    for (const Track& track : clip->tracks) _playing->targets.push_back(track.Bind(Owner()));
}

void Animator::Advance(float seconds) {
    // This share keeps the clip and its targets alive if a write below leads to `Play`, which
    // replaces `_playing`.
    const auto playing = _playing;
    if (!playing) return;
    const AnimationClip& clip = *playing->clip;
    const float length = clip.Length();

    // Without the slack, rounding would make nine frames of 1/30 s fall short of 0.3 s.
    constexpr double Slack = 1e-6;
    _normalizedTime = length > 0 ? _normalizedTime + seconds / double{length} : 1;
    if (std::abs(_normalizedTime - 1) < Slack) _normalizedTime = 1;
    // Time has already moved on above, so it goes on counting after the last pose is written.
    if (playing->hasEnded) return;
    playing->hasEnded = !clip.loop && _normalizedTime >= 1;

    // Exactly 1 stays 1, so a loop shows its last key there, while 2.25 wraps to 0.25.
    const double ratio =
        clip.loop && _normalizedTime > 1 ? std::fmod(_normalizedTime, 1) : std::min(_normalizedTime, 1.0);
    for (size_t index = 0; index < clip.tracks.size() && playing == _playing; ++index) {
        clip.tracks[index].Apply(playing->targets[index], static_cast<float>(ratio) * length, clip.ease);
    }
}

void Animator::OnEnable() {
    // The default state starts afresh on each enabling; another state goes on from where it was.
    if (controller && (_state.empty() || _state == controller->defaultState)) Play(controller->defaultState);
    _tick = OnPhase(Phase::Animation).Subscribe(this, [this] {
        Log::Guard([this] { Advance(speed * (isUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime())); });
    });
}

void Animator::OnDisable() {
    _tick.Cancel();
}

}  // namespace orvale
