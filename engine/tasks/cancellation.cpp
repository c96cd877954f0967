/*
 * Keeps the one state that a source, its copies and its tokens share; cancelling sets the flag
 * first and then runs the callbacks, so they already see it set.
 */
#include "engine/tasks/cancellation.h"

#include "engine/base/event.h"

namespace orvale {

struct detail::CancellationState : Object {
    bool isCancelled = false;
    Event<> onCancel;

    void Cancel() {
        // A second call, even from inside a callback, does nothing.
        if (std::exchange(isCancelled, true)) return;
        // A callback may drop the last source or token, which would otherwise free this state
        // during `Raise`.
        const auto keepAlive = shared_from_this();
        onCancel.Raise();
        onCancel.Clear();
    }
};

bool CancellationToken::IsCancelled() const {
    return _state && _state->isCancelled;
}

ScopedSubscription CancellationToken::OnCancel(std::function<void()> callback) const {
    if (!_state) return {};
    if (!_state->isCancelled) return _state->onCancel.Subscribe(std::move(callback));
    callback();
    return {};
}

CancellationSource::CancellationSource() {
    _token._state = std::make_shared<detail::CancellationState>();
}

CancellationSource CancellationSource::LinkedTo(std::initializer_list<CancellationToken> tokens) {
    CancellationSource linked;
    for (const CancellationToken& token : tokens) {
        if (token._state)
            token._state->onCancel.Subscribe(linked._token._state.get(), &detail::CancellationState::Cancel);
        // A token cancelled earlier will not raise its event again, so its cancellation is passed
        // on here.
        if (token.IsCancelled()) linked.Cancel();
    }
    return linked;
}

void CancellationSource::Cancel() const {
    _token._state->Cancel();
}

}  // namespace orvale
