/*
 * Keeps the phase of a scripted event and steps it forward. RunPhase sets the state to Wait while
 * an action runs, and _lastNonWaitState remembers which phase that was, so that the next step
 * starts from there.
 */
#include "game/anomaly/events/anomaly_event_action_base.h"

#include "engine/tasks/wait.h"
#include "game/common/game_log.h"

namespace orvale {

namespace {
constexpr GameLog Logger{"AnomalyEventActionBase"};
}

void AnomalyEventActionBase::Setup(Ref<BaseAnomalyController> controller, State target) {
    _controller = std::move(controller);
    ChangeEventActionState(target);
}

void AnomalyEventActionBase::ChangeEventActionState(State target) {
    Logger.Info("ChangeEventActionState: {} -> {}", EnumName(_state), EnumName(target));
    if (_state != State::Wait) _lastNonWaitState = _state;
    _state = target;
}

void AnomalyEventActionBase::ChangeNextEventActionState() {
    const auto& phases = Enumerators<State>();
    auto phase =
        std::ranges::find(phases, _state == State::Wait ? _lastNonWaitState : _state, &Enumerator<State>::value);
    // From Wait after Prepare, the search finds Prepare and the increment gives ViewStart. At End
    // nothing follows, so the state stays.
    if (phase == phases.end() || ++phase == phases.end()) return Logger.Info("Already at end state");
    ChangeEventActionState(phase->value);
}

Task<> AnomalyEventActionBase::RunPhase(Action action, bool isVisible) {
    ChangeWaitEventActionState();
    co_await (this->*action)(isVisible);
    ChangeNextEventActionState();
}

Task<> AnomalyEventActionBase::WaitMilliseconds(int milliseconds) const {
    // The cast keeps the fraction: 250 becomes 0.25 seconds, where integer division would give 0.
    return Delay(static_cast<float>(milliseconds) / 1000, Token());
}

}  // namespace orvale
