#pragma once

#include <utility>

#include "engine/base/log.h"

namespace orvale {

/// Runs an action when its scope is left, whether by return, exception or cancellation:
/// `const Finally unlock([this] { _isBusy = false; });`
template <class Action>
class [[nodiscard]] Finally {
public:
    explicit Finally(Action action) : _action(std::move(action)) {}
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    ~Finally() { Log::Guard(_action); }

private:
    Action _action;
};

}  // namespace orvale
