#pragma once

#include <memory>
#include <utility>

/// Services are the things of which a run has exactly one. They are made on first use and end with the `Runtime`,
/// newest first, so nothing leaks at exit and nothing carries over from one test to the next. State that lasts a run
/// belongs in a service, never in a static variable. Main loop only.
namespace orvale {

namespace detail {

template <class T>
inline T* service = nullptr;

void KeepService(std::shared_ptr<void> instance, void (*forget)());
void EndServices();

}  // namespace detail

/// Makes `instance` the run's `T`. This is how a test replaces the clock or the file system.
template <class T>
T& Provide(std::shared_ptr<T> instance) {
    detail::service<T> = instance.get();
    detail::KeepService(std::move(instance), [] { detail::service<T> = nullptr; });
    return *detail::service<T>;
}

/// The run's `T`, or null when none has been made yet.
template <class T>
T* FindService() {
    return detail::service<T>;
}

template <class T>
T& Service() {
    return detail::service<T> ? *detail::service<T> : Provide(std::make_shared<T>());
}

}  // namespace orvale
