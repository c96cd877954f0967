#pragma once

#include <memory>
#include <utility>

#include "engine/base/ref.h"

namespace orvale {

namespace detail {

struct Subscriber {
    Ref<const Object> owner;
    bool isCancelled = false;

    bool IsLive() const { return !isCancelled && (!owner.IsSet() || owner); }
};

}  // namespace detail

/// A handle on one subscription to an `Event`. Dropping the handle does not end the subscription.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::Subscriber> subscriber) : _subscriber(std::move(subscriber)) {}

    void Cancel() {
        if (const auto subscriber = _subscriber.lock()) subscriber->isCancelled = true;
    }

private:
    std::weak_ptr<detail::Subscriber> _subscriber;
};

/// A subscription that ends when this is destroyed or assigned to.
class [[nodiscard]] ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(Subscription subscription) : _subscription(std::move(subscription)) {}
    ScopedSubscription(ScopedSubscription&&) = default;
    ScopedSubscription& operator=(ScopedSubscription other) {
        std::swap(_subscription, other._subscription);
        return *this;
    }
    ~ScopedSubscription() { Cancel(); }

    void Cancel() { _subscription.Cancel(); }

private:
    Subscription _subscription;
};

}  // namespace orvale
