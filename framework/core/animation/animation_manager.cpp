/*
 * Starts, tracks and ends animator plays for a manager, giving each start a run number. Calls go
 * to a shared `Plays`, where `MakeNewest` cancels the play before and stores the new one, and
 * `ApplyAndPlay` poses it, runs its actions and passes, and removes its entry. Entry and state
 * both answer to the run number, so a play that ends late cannot disturb a newer one. `MakeNewest`
 * has to come before activation, or the play has no entry or place in the history.
 */
#include "framework/core/animation/animation_manager.h"

#include <cstdint>
#include <deque>
#include <map>

#include <fmt/format.h>

#include "engine/base/finally.h"
#include "engine/tasks/wait.h"
#include "framework/core/animation/animation_controller.h"
#include "framework/core/text/value_text.h"

namespace orvale {
namespace {

// The animator and the actions are not part of the key, so plays that differ only in those share
// one entry and the later replaces the earlier.
std::string CreateAnimationObjectKey(const Ref<SceneObject>& obj, const std::string& stateName, bool isLoop) {
    return fmt::format("{}_{}_{}", obj->InstanceId(), stateName, ToText(isLoop));
}

Ref<Animator> AnimatorOf(const Ref<SceneObject>& obj, const Ref<Animator>& chosen) {
    return chosen ? chosen : obj->GetComponent<Animator>();
}

AnimationObjectPtr MakePlay(const Ref<SceneObject>& obj, const std::string& stateName, const Ref<Animator>& animator,
                            bool isLoop, AnimationAction beforeAction, AnimationAction afterAction) {
    return std::make_shared<AnimationObject>(CreateAnimationObjectKey(obj, stateName, isLoop), obj,
                                             AnimatorOf(obj, animator), stateName, isLoop, isLoop,
                                             std::move(beforeAction), std::move(afterAction));
}

// Plays at least one pass and asks after each whether to go on, so clearing `isCurrentLoop` ends
// the loop once the current pass returns.
Task<> RunPasses(AnimationObjectPtr play, CancellationToken token) {
    // A loop of a state that the animator lacks ends with its first pass, as a single play does.
    const auto repeats = [&] {
        return play->isCurrentLoop && AnimationController::HasState(play->animator, play->stateName);
    };
    do {
        const Task<> pass = AnimationController::Play(play->animator, play->stateName, token);
        // A loop on a hidden object idles until the object is shown.
        co_await (pass.IsDone() && repeats() ? NextFrame() : pass);
    } while (repeats() && !token.IsCancelled());
}

}  // namespace

/// The manager's state, which its running plays share.
class AnimationManager::Plays : public Object {
public:
    AnimationObjectPtr Find(const std::string& key) const {
        const auto entry = entries.find(key);
        return entry == entries.end() ? nullptr : entry->second.play;
    }

    /// 0 is the newest.
    AnimationObjectPtr FindInHistory(size_t age) const {
        // Null when the history is shorter than `age`, and also when the play under that key has
        // lost its entry.
        return age < _keyHistory.size() ? Find(_keyHistory[age]) : nullptr;
    }

    void MakeNewest(const AnimationObjectPtr& play) {
        // This comes before the setup: when the newest play is started again, both act on the same
        // helper, and the reverse order would dispose the new one.
        if (const auto newest = FindInHistory(0)) CtsHelperEx::TryDispose(newest->ctsHelper);
        play->isCurrentLoop = play->isLoop;
        CtsHelperEx::Setup(play->ctsHelper);
        // The run goes back to 0, so an earlier run still unwinding under this key no longer
        // matches and cannot erase the entry.
        entries[play->key] = {play};
        _keyHistory.push_front(play->key);
        if (_keyHistory.size() > MaxCapacity) _keyHistory.pop_back();
    }

    Task<> ApplyAndPlay(AnimationObjectPtr play) {
        const uint64_t run = BeginRun();
        // A preloaded play may have lost its key to a newer one before its activation; it then
        // runs without claiming the entry.
        if (const auto entry = entries.find(play->key); entry != entries.end() && entry->second.play == play)
            entry->second.run = run;
        // If a play started as run 3 is started again as run 4, its entry holds 4: the end of run
        // 3 leaves the entry alone, and its state write is dropped.
        const Finally end([&] {
            // A newer play may have taken this key, or this very play may have been started again.
            if (const auto entry = entries.find(play->key); entry != entries.end() && entry->second.run == run)
                entries.erase(entry);
            Write(run, AnimationState::EndAfter);
        });
        Write(run, AnimationState::Undefined);
        AnimationController::ApplyProperties(play->animator, play->stateName, 0);
        Write(run, AnimationState::StartBefore);
        co_await Play(play, run);
    }

    Task<> Play(AnimationObjectPtr play, uint64_t run) {
        if (!play->ctsHelper) play->ctsHelper.emplace();
        // Taken once, so this run keeps the token it began with even if a restart gives the play a
        // new helper.
        const CancellationToken token = play->ctsHelper->Token();
        // Read before any action runs, because an action may start another play and shift the
        // history. Both actions get this same value.
        const AnimationObjectPtr previous = FindInHistory(1);
        std::exception_ptr failure;
        try {
            if (play->beforeAction) play->beforeAction(previous, play);
            Write(run, AnimationState::StartAfter);
            co_await RunPasses(play, token);
        } catch (const std::exception&) {
            // Held back so that `afterAction` still runs, and then thrown on to whoever awaits the
            // play.
            failure = std::current_exception();
        }

        // Not in a `Finally`: when the run ends with this play pending, no action must be raised.
        Write(run, AnimationState::EndBefore);
        if (play->afterAction && hasManager) play->afterAction(previous, play);
        if (failure) std::rethrow_exception(failure);
    }

    // Counts from 1, so no run matches the 0 of an entry that has not been started.
    uint64_t BeginRun() { return ++_lastRun; }

    /// A stored play, and the run that holds its entry: 0 until it is started.
    struct Entry {
        AnimationObjectPtr play;
        uint64_t run = 0;
    };

    std::map<std::string, Entry> entries;
    orvale::AnimationState state = AnimationState::Undefined;
    bool hasManager = true;

private:
    /// Only the play started last tells the manager's state, so that one it replaced cannot report an end early.
    void Write(uint64_t run, orvale::AnimationState written) {
        // When run 2 starts while run 1 still plays, the `EndBefore` of run 1 is ignored here.
        if (run == _lastRun) state = written;
    }

    std::deque<std::string> _keyHistory;
    uint64_t _lastRun = 0;
};

AnimationManager::AnimationManager() : _plays(std::make_shared<Plays>()) {}

// The swap leaves the old plays in `other`, whose destructor marks them as without a manager, so
// their `afterAction` is not raised.
AnimationManager& AnimationManager::operator=(AnimationManager other) {
    std::swap(_plays, other._plays);
    return *this;
}

AnimationManager::~AnimationManager() {
    if (_plays) _plays->hasManager = false;
}

AnimationObjectPtr AnimationManager::AddAnimationObject(Ref<SceneObject> obj, std::string stateName,
                                                        Ref<Animator> animator, bool isLoop,
                                                        AnimationAction beforeAction, AnimationAction afterAction) {
    return AddAnimationObject(
        MakePlay(obj, stateName, animator, isLoop, std::move(beforeAction), std::move(afterAction)));
}

AnimationObjectPtr AnimationManager::AddAnimationObject(AnimationObjectPtr animationObject) {
    _plays->MakeNewest(animationObject);
    ActivatePreloadedAnimation(animationObject);
    return animationObject;
}

AnimationObjectPtr AnimationManager::PreloadAddAnimationObject(Ref<SceneObject> obj, std::string stateName,
                                                               Ref<Animator> animator, bool isLoop,
                                                               AnimationAction beforeAction,
                                                               AnimationAction afterAction) {
    const auto play = MakePlay(obj, stateName, animator, isLoop, std::move(beforeAction), std::move(afterAction));
    _plays->MakeNewest(play);
    ApplyAnimationProperties(play, 0);
    return play;
}

void AnimationManager::ActivatePreloadedAnimation(AnimationObjectPtr animationObject) {
    _plays->ApplyAndPlay(std::move(animationObject)).Forget();
}

void AnimationManager::ApplyAnimationProperties(const Ref<SceneObject>& obj, const std::string& stateName,
                                                Ref<Animator> animator, float ratio) const {
    AnimationController::ApplyProperties(AnimatorOf(obj, animator), stateName, ratio);
}

void AnimationManager::ApplyAnimationProperties(const AnimationObjectPtr& animationObject, float ratio) const {
    if (animationObject)
        AnimationController::ApplyProperties(animationObject->animator, animationObject->stateName, ratio);
}

void AnimationManager::StopLoopAnimation(const AnimationObjectPtr& animationObject) const {
    if (animationObject) animationObject->isCurrentLoop = false;
    CancelAnimation(animationObject);
}

void AnimationManager::CancelAnimation(const AnimationObjectPtr& animationObject) const {
    if (animationObject) CtsHelperEx::TryDispose(animationObject->ctsHelper);
}

void AnimationManager::CancelAnimation() {
    // The map is emptied before the walk, so a play that ends meanwhile erases nothing from under
    // the loop. The history keeps its keys, which then find nothing.
    for (const auto& [key, entry] : std::exchange(_plays->entries, {})) CancelAnimation(entry.play);
}

Task<> AnimationManager::PlayAnimation(AnimationObjectPtr animationObject) {
    // The new run number takes the state over from the play that had it. This path stops at
    // `EndBefore`, since `EndAfter` is written in `ApplyAndPlay`.
    return _plays->Play(std::move(animationObject), _plays->BeginRun());
}

float AnimationManager::GetAnimationTime(const AnimationObjectPtr& animationObject) const {
    return animationObject
               ? AnimationController::GetAnimationTime(animationObject->animator, animationObject->stateName)
               : 0;
}

AnimationObjectPtr AnimationManager::SafeGetAnimationObject(const Ref<SceneObject>& obj, const std::string& stateName,
                                                            bool isLoop) const {
    return _plays->Find(CreateAnimationObjectKey(obj, stateName, isLoop));
}

AnimationState AnimationManager::AnimationState() const {
    return _plays->state;
}

void AnimationManager::SetAnimationState(orvale::AnimationState state) {
    _plays->state = state;
}

}  // namespace orvale
