/*
 * Each update lets a one-time event skip preparation where allowed, runs the action of the phase
 * the event is in, and closes the event at its end. The state lives in the event action, so
 * InitializeAsync has to hand it a controller and a starting state before the first update.
 */
#include "game/anomaly/events/anomaly_event_controller.h"

#include "framework/core/objects/scene_object_ex.h"
#include "game/anomaly/context/in_game_context.h"

namespace orvale {

namespace {

using State = AnomalyEventActionState;

constexpr std::pair<State, AnomalyEventActionBase::Action> Phases[] = {
    {State::Prepare, &IAnomalyEventActionHandler::OnPreparationAction},
    {State::ViewStart, &IAnomalyEventActionHandler::OnViewStartAction},
    {State::Update, &IAnomalyEventActionHandler::OnUpdateAction},
    {State::Revert, &IAnomalyEventActionHandler::OnRevertAction},
};

}  // namespace

Task<> AnomalyEventController::InitializeAsync(float deltaTime) {
    co_await BaseAnomalyController::InitializeAsync(deltaTime);
    SetActiveSafe(_anomalyObject, false);
    _anomalyEventAction->Setup(this, State::Prepare);
}

void AnomalyEventController::UpdateAnomaly(bool isVisible) {
    AnomalyEventActionBase& event = *_anomalyEventAction;
    if (event.IsCheckEventActionState(State::Prepare) && SkipsPreparation()) event.ChangeNextEventActionState();
    for (const auto& [phase, action] : Phases) {
        // The state is read afresh for each row, so if one action moves it on at once, a later row
        // can match in the same update.
        if (event.IsCheckEventActionState(phase)) event.RunPhase(action, isVisible).Forget();
    }
    if (event.IsCheckEventActionState(State::JustBeforeEnd)) {
        InGameContext::Instance().AnomalyReporter->AddAlreadyWatchedEvent(AnomalyId(), LocationData().index);
        // Leaving the state here keeps the next update from adding the event again.
        event.ChangeNextEventActionState();
    }
}

bool AnomalyEventController::SkipsPreparation() const {
    return _isOneTimeEvent && AnomalyStageData().IsCanSkip &&
           InGameContext::Instance().AnomalyReporter->IsAlreadyWatchedEvent(AnomalyId());
}

void AnomalyEventController::Cleanup() {
    // Cleanup accepts a missing action; InitializeAsync and UpdateAnomaly need one.
    if (_anomalyEventAction) _anomalyEventAction->Cancel();
}

}  // namespace orvale
