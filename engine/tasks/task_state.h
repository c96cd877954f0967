#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/object.h"

/// The machinery behind `Task`.
namespace orvale::detail {

template <class T>
class TaskState;

/// How a task ended, shared between whoever ends it and whoever waits for it.
template <>
class TaskState<void> {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;

    /// Logs a failure that nobody asked about.
    ~TaskState();

    bool IsDone() const { return _isDone; }
    void SetError(std::exception_ptr error) { _error = std::move(error); }
    void RethrowError();

    /// Resumes the waiting coroutines, in the order they began to wait.
    void Finish();

    void AddWaiter(std::coroutine_handle<> waiter) { _waiters.push_back(waiter); }
    void RemoveWaiter(std::coroutine_handle<> waiter) { std::erase(_waiters, waiter); }

private:
    std::vector<std::coroutine_handle<>> _waiters;
    std::exception_ptr _error;
    bool _isDone = false;
    bool _isErrorSeen = false;
};

template <class T>
class TaskState : public TaskState<void> {
public:
    std::optional<T> value;
};

/// A coroutine that has not ended. They are all linked together, so that the end of the run can free them.
class RunningCoroutine {
public:
    RunningCoroutine(const RunningCoroutine&) = delete;

    /// Destroys every one of them where it waits: locals are cleaned up, but no coroutine resumes.
    static void AbandonAll();

protected:
    explicit RunningCoroutine(std::shared_ptr<const Object> owner);
    ~RunningCoroutine();

    std::coroutine_handle<> _handle;

private:
    std::shared_ptr<const Object> _owner;
    RunningCoroutine* _older;
    RunningCoroutine* _newer = nullptr;
};

template <class T>
class TaskResult {
public:
    void return_value(T value) { _state->value.emplace(std::move(value)); }

protected:
    std::shared_ptr<TaskState<T>> _state = std::make_shared<TaskState<T>>();
};

template <>
class TaskResult<void> {
public:
    void return_void() {}

protected:
    std::shared_ptr<TaskState<void>> _state = std::make_shared<TaskState<void>>();
};

}  // namespace orvale::detail
