/*
 * Carries a task's outcome to its waiters, and links the living coroutines in a list from `newest`
 * back to the oldest, so that `AbandonAll` can free them.
 */
#include "engine/tasks/task_state.h"

#include "engine/base/log.h"
#include "engine/tasks/cancellation.h"

namespace orvale::detail {
namespace {

RunningCoroutine* newest = nullptr;
bool isAbandoning = false;

}  // namespace

TaskState<void>::~TaskState() {
    // An error counts as seen once `RethrowError` has thrown it to somebody; an unseen one is
    // logged here, unless it is a cancellation.
    if (!_error || _isErrorSeen) return;
    try {
        std::rethrow_exception(_error);
    } catch (const TaskCancelled&) {
    } catch (...) {
        Log::Unhandled(_error);
    }
}

void TaskState<void>::RethrowError() {
    if (!_error) return;
    _isErrorSeen = true;
    std::rethrow_exception(_error);
}

void TaskState<void>::Finish() {
    _isDone = true;
    while (!_waiters.empty() && !isAbandoning) {
        const auto waiter = _waiters.front();
        // Taken off before it resumes, because the resumed coroutine can change this list.
        _waiters.erase(_waiters.begin());
        waiter.resume();
    }
}

RunningCoroutine::RunningCoroutine(std::shared_ptr<const Object> owner) : _owner(std::move(owner)), _older(newest) {
    if (_older) _older->_newer = this;
    newest = this;
}

RunningCoroutine::~RunningCoroutine() {
    if (_older) _older->_newer = _newer;
    (_newer ? _newer->_older : newest) = _older;
}

void RunningCoroutine::AbandonAll() {
    // Cleaning up a coroutine's locals can finish another task; the flag keeps `Finish` from
    // resuming anyone then. Each destroyed frame unlinks itself, which moves `newest` on.
    isAbandoning = true;
    while (newest) newest->_handle.destroy();
    isAbandoning = false;
}

}  // namespace orvale::detail
