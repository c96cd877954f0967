/*
 * Gives each transport event its own Listeners object, so game code can subscribe and unsubscribe,
 * while raising stays with P2PEventDispatcher through the private _event and the friend
 * declaration. Subscribe wraps each listener in a try block and reports what it throws under the
 * event's name.
 */
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "framework/p2p/connection/p2p_session.h"

namespace orvale {

/// What the transport tells the game about its peers. A listener that throws is logged, and the next is still called.
class P2PEventDispatcher {
public:
    template <class Value>
    class Listeners {
    public:
        explicit Listeners(std::string_view name) : _name(name) {}

        Subscription Subscribe(Ref<const Object> owner, std::function<void(const Value&)> listener) {
            return _event.Subscribe(std::move(owner),
                                    [name = _name, listener = std::move(listener)](const Value& value) {
                                        try {
                                            listener(value);
                                        } catch (...) {
                                            ReportListenerFailure(name, std::current_exception());
                                        }
                                    });
        }

        void Unsubscribe(const Object* owner) { _event.Unsubscribe(owner); }

    private:
        friend class P2PEventDispatcher;

        std::string_view _name;
        Event<const Value&> _event;
    };

    Listeners<ProductUserId> OnPeerConnected{"OnPeerConnected"};
    Listeners<ProductUserId> OnPeerDisconnected{"OnPeerDisconnected"};
    Listeners<ProductUserId> OnConnectionRequested{"OnConnectionRequested"};
    Listeners<std::string> OnError{"OnError"};

    // The id is taken by value, so it stays good when a listener removes that peer from the list
    // it came from.
    void RaisePeerConnected(ProductUserId peer) const;
    void RaisePeerDisconnected(ProductUserId peer) const;
    void RaiseConnectionRequested(ProductUserId peer) const;
    void RaiseError(const std::string& message) const;

    void ClearAllListeners();
    void LogSubscriberCounts();

private:
    static void ReportListenerFailure(std::string_view event, const std::exception_ptr& error);
    void ForEachEvent(auto&& visit);
};

}  // namespace orvale
