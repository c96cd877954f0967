#pragma once

#include <concepts>
#include <coroutine>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task_state.h"

namespace orvale {

/// Work on the main loop that may span frames: the result type of every coroutine.
///
/// A task starts inside the call and runs to its first real wait; awaiting a finished one costs no frame. It goes on
/// whether or not this handle is kept, and several may await it. An exception reaches the awaiters, or the log when
/// there are none. A member coroutine of an `Object` keeps that object in memory until it ends.
/// Coroutines take their parameters by value and are never capturing lambdas.
template <class T = void>
class [[nodiscard]] Task {
    using State = detail::TaskState<T>;

public:
    class promise_type;

    /// Already finished: `return {};` ends a `Task<>` function that had nothing to wait for.
    Task()
        requires std::is_void_v<T>
    = default;

    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    /// The same task, without its result.
    template <class U>
        requires std::is_void_v<T>
    Task(const Task<U>& other) : _state(other._state) {}

    bool IsDone() const { return !_state || _state->IsDone(); }

    /// What a finished task gave; rethrows what it threw.
    T Result() const {
        if (!IsDone()) throw std::logic_error("The task has not finished.");
        if (_state) _state->RethrowError();
        if constexpr (std::is_copy_constructible_v<T>) {
            return *_state->value;
        } else if constexpr (!std::is_void_v<T>) {
            return std::move(*_state->value);
        }
    }

    /// Says that nobody will wait for this task.
    void Forget() const {}

    auto operator co_await() const {
        struct Awaiter {
            Task task;
            std::coroutine_handle<> waiter;

            ~Awaiter() {
                if (waiter) task._state->RemoveWaiter(waiter);
            }
            bool await_ready() const { return task.IsDone(); }
            void await_suspend(std::coroutine_handle<> handle) { task._state->AddWaiter(waiter = handle); }
            T await_resume() const { return task.Result(); }
        };
        return Awaiter{*this};
    }

private:
    template <class>
    friend class Task;

    std::shared_ptr<State> _state;
};

template <class T>
class Task<T>::promise_type : public detail::RunningCoroutine, public detail::TaskResult<T> {
    using Handle = std::coroutine_handle<promise_type>;

public:
    promise_type() : RunningCoroutine(nullptr) {}

    template <std::derived_from<Object> Self>
    explicit promise_type(Self& self, auto&...) : RunningCoroutine(self.shared_from_this()) {}

    Task get_return_object() {
        _handle = Handle::from_promise(*this);
        return Task(this->_state);
    }

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() { this->_state->SetError(std::current_exception()); }

    auto final_suspend() noexcept {
        struct FreeThenFinish : std::suspend_always {
            void await_suspend(Handle handle) noexcept {
                const auto state = std::move(handle.promise()._state);
                handle.destroy();
                state->Finish();
            }
        };
        return FreeThenFinish();
    }
};

/// Ends a task from outside, such as from a callback. Copies share the task; only the first outcome counts, and the
/// awaiters resume inside the call that gives it.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsDone() const { return _state->IsDone(); }

    template <class... Value>
    bool SetResult(Value&&... value) const {
        if (IsDone()) return false;
        if constexpr (!std::is_void_v<T>) _state->value.emplace(std::forward<Value>(value)...);
        return Finish();
    }

    bool SetException(std::exception_ptr error) const {
        if (IsDone()) return false;
        _state->SetError(std::move(error));
        return Finish();
    }

    bool SetCancelled() const { return SetException(std::make_exception_ptr(TaskCancelled())); }

private:
    bool Finish() const {
        // An awaiter may well destroy this source.
        const auto state = _state;
        state->Finish();
        return true;
    }

    std::shared_ptr<detail::TaskState<T>> _state = std::make_shared<detail::TaskState<T>>();
};

}  // namespace orvale
