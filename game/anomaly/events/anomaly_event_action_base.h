#pragma once

#include "framework/core/managers/custom_component.h"

namespace orvale {

class BaseAnomalyController;

/// The phases of a scripted event in their order, except `Wait`, which stands for the one whose action is running.
enum class AnomalyEventActionState : int32_t {
    Undefined = 0,
    Wait = 1,
    Prepare = 10,
    ViewStart = 20,
    Update = 30,
    Revert = 40,
    JustBeforeEnd = 998,
    End = 999,
};
BOOST_DESCRIBE_ENUM(AnomalyEventActionState, Undefined, Wait, Prepare, ViewStart, Update, Revert, JustBeforeEnd, End)

/// What a scripted event does in each phase. The event moves on when the task ends, and stays where it is if that
/// fails or is cancelled.
class IAnomalyEventActionHandler {
public:
    virtual ~IAnomalyEventActionHandler() = default;

    virtual Task<> OnPreparationAction(bool isVisible) = 0;
    virtual Task<> OnViewStartAction(bool isVisible) = 0;
    virtual Task<> OnUpdateAction(bool isVisible) = 0;
    virtual Task<> OnRevertAction(bool isVisible) = 0;
};

/// The base of the component that carries one scripted event's sequence.
class AnomalyEventActionBase : public CustomComponent, public IAnomalyEventActionHandler {
public:
    using State = AnomalyEventActionState;
    using Action = Task<> (IAnomalyEventActionHandler::*)(bool isVisible);

    void Setup(Ref<BaseAnomalyController> controller, State target);
    const Ref<BaseAnomalyController>& Controller() const { return _controller; }

    State EventActionState() const { return _state; }
    State LastNonWaitState() const { return _lastNonWaitState; }
    bool IsCheckEventActionState(State target) const { return _state == target; }

    void ChangeEventActionState(State target);
    void ChangeWaitEventActionState() { ChangeEventActionState(State::Wait); }
    void ChangeNextEventActionState();

    /// Waits out one phase's action, then moves to the next phase.
    Task<> RunPhase(Action action, bool isVisible);

    /// Ends the running action at its wait.
    void Cancel() const { _cancellation.Cancel(); }

protected:
    /// Every wait of an action must take this.
    CancellationToken Token() const { return _cancellation.Token(); }
    Task<> WaitMilliseconds(int milliseconds) const;

private:
    void OnDestroy() override { Cancel(); }

    Ref<BaseAnomalyController> _controller;
    State _state = State::Undefined;
    State _lastNonWaitState = State::Undefined;
    CancellationSource _cancellation;

    ORVALE_FIELDS(AnomalyEventActionBase, CustomComponent)
};

}  // namespace orvale
