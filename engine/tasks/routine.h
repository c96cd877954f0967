#pragma once

#include <coroutine>
#include <utility>

namespace orvale {

/// The smaller kind of coroutine: a sequence that a component runs with `StartRoutine`, and that simply stops where it
/// is when the component's object is disabled or destroyed. It waits by yielding the scaled seconds to wait:
///
///     for (float t = 0; t < 1; t += Time::DeltaTime()) co_yield Routine::NextFrame;
///     co_yield 0.5f;
class [[nodiscard]] Routine {
public:
    static constexpr float NextFrame = 0;

    struct promise_type {
        float secondsLeft = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(float seconds) {
            secondsLeft = seconds;
            return {};
        }
        void await_transform() = delete;
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine();

    bool IsDone() const { return _handle.done(); }

    /// Lets `seconds` pass, and runs to the next yield if that ends the wait.
    void Advance(float seconds);

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

}  // namespace orvale
