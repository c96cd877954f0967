#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/subscription.h"

namespace orvale {

/// Something that others can listen to. Handlers run inside `Raise`, in the order they subscribed, and may subscribe,
/// unsubscribe or destroy the event itself: one added meanwhile waits for the next raise, one removed is not called.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Listens until `owner` is destroyed, so the handler may safely capture it.
    Subscription Subscribe(Ref<const Object> owner, Handler handler) {
        auto slots = LiveSlots();
        slots->push_back(std::make_shared<Slot>(Slot{{std::move(owner)}, std::move(handler)}));
        _slots = slots;
        return Subscription(slots->back());
    }

    /// Listens with a member function: `onChanged.Subscribe(this, &Label::Render)`.
    template <class Owner, class Base, class... Parameters>
    Subscription Subscribe(Owner* owner, void (Base::*method)(Parameters...)) {
        return Subscribe(owner, std::bind_front(method, owner));
    }

    /// Listens for as long as the result is kept; for listeners that are not an `Object`.
    ScopedSubscription Subscribe(Handler handler) { return Subscribe(nullptr, std::move(handler)); }

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Object* owner) {
        if (!_slots) return;
        for (const auto& slot : *_slots) slot->isCancelled |= slot->owner.Get() == owner;
    }

    void Clear() {
        if (const auto slots = std::exchange(_slots, nullptr)) {
            for (const auto& slot : *slots) slot->isCancelled = true;
        }
    }

    size_t SubscriberCount() const { return LiveSlots()->size(); }
    bool HasSubscribers() const { return SubscriberCount() > 0; }

    /// An exception from a handler reaches the caller, and the handlers after it do not run.
    void Raise(Args... args) const {
        const auto slots = _slots;
        if (!slots) return;
        for (const auto& slot : *slots) {
            if (slot->IsLive()) slot->handler(args...);
        }
    }

private:
    struct Slot : detail::Subscriber {
        Handler handler;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    std::shared_ptr<Slots> LiveSlots() const {
        auto slots = _slots ? std::make_shared<Slots>(*_slots) : std::make_shared<Slots>();
        std::erase_if(*slots, [](const auto& slot) { return !slot->IsLive(); });
        return slots;
    }

    /// Replaced, never changed, so that a raise under way keeps the list it began with.
    std::shared_ptr<const Slots> _slots;
};

}  // namespace orvale
