/*
 * Runs timed changes, each calling a function with an eased ratio once a frame until its end.
 * `Tween` shows the start itself and hands the rest to the `Tweens` service, whose tick in the
 * animation phase advances the tweens in the order they were added. Each one finishes its task
 * with a result, a cancellation or an exception, and is removed after that tick.
 */
#include "engine/animation/tween.h"

#include <deque>

#include "engine/base/service.h"
#include "engine/time/phase.h"
#include "engine/time/time.h"

namespace orvale {
namespace {

struct RunningTween {
    Ref<const Object> owner;
    TweenOptions options;
    std::function<void(float)> apply;
    int64_t frameBegun = Time::FrameCount();
    // Time starts below zero by the delay, and nothing is shown until it gets to 0. The
    // initialiser reads `options`, which must therefore be declared earlier.
    double elapsed = -options.delay;
    CompletionSource<> end;

    void Show(double loop, float ratio) const {
        const bool isBackwards = options.isYoyo && std::fmod(loop, 2) == 1;
        apply(Eased(options.ease, isBackwards ? 1 - ratio : ratio));
    }

    /// Gives whether the tween has reached its end.
    bool Advance() {
        constexpr double Slack = 1e-6;
        elapsed += options.isUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        if (elapsed < 0) return false;

        // With 0.5 s a loop, 1.25 s make 2.5 loops: the loop with index 2, half done. The slack
        // lets a sum that rounding left just short of the end count as finished.
        const double loopsDone = (elapsed + Slack) / options.seconds;
        if (options.seconds <= 0 || (options.loops != TweenOptions::Forever && loopsDone >= options.loops)) {
            // The ratio of 1 still passes through `Show`, so a yoyo of two loops ends at 0, where
            // it began.
            Show(options.loops - 1, 1);
            return true;
        }
        Show(std::floor(loopsDone), static_cast<float>(loopsDone - std::floor(loopsDone)));
        return false;
    }
};

class Tweens {
public:
    Task<> Add(RunningTween tween) { return _running.emplace_back(std::move(tween)).end.GetTask(); }

    void Stop(const Object* owner) {
        for (RunningTween& tween : _running) {
            // Only marks the tween, which is cancelled when next advanced. Erasing it here would
            // upset `AdvanceAll` when `apply` itself calls this.
            if (tween.owner.Get() == owner) tween.owner = nullptr;
        }
    }

private:
    static void Advance(RunningTween& tween) {
        try {
            // Checked before each step, so `apply` is not called once the owner is gone.
            if (!tween.owner || tween.options.token.IsCancelled()) {
                tween.end.SetCancelled();
            } else if (tween.Advance()) {
                tween.end.SetResult();
            }
        } catch (...) {
            tween.end.SetException(std::current_exception());
        }
    }

    void AdvanceAll() {
        const int64_t frame = Time::FrameCount();
        // An index, because `apply` or an awaiter may add tweens during the loop. New ones go to
        // the back, so the first that began this frame ends the loop, and it advances from the
        // next frame on.
        for (size_t index = 0; index < _running.size() && _running[index].frameBegun < frame; ++index) {
            Advance(_running[index]);
        }
        std::erase_if(_running, [](const RunningTween& tween) { return tween.end.IsDone(); });
    }

    /// A deque, because the awaiter of a tween starts the next while the one that ended is still in use.
    std::deque<RunningTween> _running;
    ScopedSubscription _tick = OnPhase(Phase::Animation).Subscribe([this] { AdvanceAll(); });
};

}  // namespace

Task<> Tween(Ref<const Object> owner, TweenOptions options, std::function<void(float)> apply) {
    // Without an owner nothing is shown, and the task is cancelled when the tween is first
    // advanced.
    if (owner) apply(0);
    return Service<Tweens>().Add({std::move(owner), std::move(options), std::move(apply)});
}

void StopTweens(const Object* owner) {
    Service<Tweens>().Stop(owner);
}

}  // namespace orvale
