/*
 * Raises events whose handlers come and go, and checks which of them are called. A subscription
 * lasts until its handle is cancelled or leaves scope, its owner dies, or it is unsubscribed.
 */
#include "engine/base/event.h"

#include <gmock/gmock.h>

namespace orvale {
namespace {

TEST(Event, MayBeChangedAndDestroyedWhileRaised) {
    auto event = std::make_unique<Event<int>>();
    std::string calls;
    ScopedSubscription second, late;
    // The cancelled handler and the one added during the raise are both skipped, yet the third
    // still runs after the event itself is gone.
    const auto first = event->Subscribe([&](int) {
        calls += "1";
        second.Cancel();
        late = event->Subscribe([&](int) { calls += "L"; });
        event.reset();
    });
    second = event->Subscribe([&](int) { calls += "2"; });
    const auto third = event->Subscribe([&](int value) { calls += std::to_string(value); });

    event->Raise(3);
    EXPECT_EQ(calls, "13");
}

TEST(Event, DropsASubscriberWithItsOwnerOrItsScope) {
    Event<> event;
    int calls = 0;
    auto leaving = std::make_shared<Object>();
    const auto unsubscribed = std::make_shared<Object>();
    event.Subscribe(leaving, [&] { ++calls; });
    event.Subscribe(unsubscribed, [&] { ++calls; });
    {
        const auto scoped = event.Subscribe([&] { ++calls; });
        event.Raise();
    }
    leaving.reset();
    event.Unsubscribe(unsubscribed.get());
    event.Raise();

    // The first raise reaches all three, the second none.
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(event.HasSubscribers());
}

}  // namespace
}  // namespace orvale
