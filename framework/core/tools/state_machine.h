#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/base/type_name.h"

namespace orvale {

class IState {
public:
    virtual ~IState() = default;

    virtual void EnterState() = 0;
    virtual void UpdateState() = 0;
    virtual void ExitState() = 0;
};

/// Holds one state object of each class, of which at most one is current. Its owner calls `Update`.
template <std::derived_from<IState> T>
class StateMachine {
public:
    T* CurrentState() const { return _currentState; }

    /// A second state of the same class is ignored.
    void AddState(std::shared_ptr<T> state) {
        const T& added = *state;
        _states.try_emplace(typeid(added), std::move(state));
    }

    /// Throws when no `TState` was added; the current state has then been exited, but stays current.
    template <std::derived_from<T> TState>
    void ChangeState() {
        if (_currentState) _currentState->ExitState();
        const auto found = _states.find(typeid(TState));
        if (found == _states.end()) throw std::invalid_argument("State " + TypeName<TState>() + " not found.");
        _currentState = found->second.get();
        _currentState->EnterState();
    }

    void Update() {
        if (_currentState) _currentState->UpdateState();
    }

private:
    T* _currentState = nullptr;
    std::unordered_map<std::type_index, std::shared_ptr<T>> _states;
};

}  // namespace orvale
