#pragma once

#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>

#include "engine/base/subscription.h"

namespace orvale {

/// What a cancelled wait throws. A task that it ends is cancelled, not failed, and nothing is logged.
/// It is deliberately no `std::exception`, so that a handler for failures lets it pass.
struct TaskCancelled {};

namespace detail {
struct CancellationState;
}

/// Lets a wait learn that it is no longer wanted. The default token is never cancelled.
class CancellationToken {
public:
    bool IsCancelled() const;

    void ThrowIfCancelled() const {
        if (IsCancelled()) throw TaskCancelled();
    }

    /// Calls back inside `Cancel`, or at once when that has already happened.
    ScopedSubscription OnCancel(std::function<void()> callback) const;

private:
    friend class CancellationSource;
    std::shared_ptr<detail::CancellationState> _state;
};

/// The cancelling side of a token. Copies share one state, and dropping a source does not cancel it.
class CancellationSource {
public:
    CancellationSource();

    /// A source that is also cancelled by any of `tokens`.
    static CancellationSource LinkedTo(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return _token; }
    bool IsCancelled() const { return _token.IsCancelled(); }
    void Cancel() const;

private:
    CancellationToken _token;
};

}  // namespace orvale
