/*
 * Passes connection events on to their listeners and logs each one. The listeners run first and
 * the log line follows, so anything a listener sets off is logged ahead of the event itself.
 */
#include "framework/p2p/connection/p2p_event_dispatcher.h"

#include "framework/online/online_log.h"

namespace orvale {
namespace {
constexpr OnlineLog Logger{"P2PEventDispatcher"};
}

// By value, so the id stays good for the log line even if a listener removes the peer from the
// list it came from.
void P2PEventDispatcher::RaisePeerConnected(ProductUserId peer) const {
    OnPeerConnected._event.Raise(peer);
    Logger.Info("Event: Peer connected - {}", peer);
}

void P2PEventDispatcher::RaisePeerDisconnected(ProductUserId peer) const {
    OnPeerDisconnected._event.Raise(peer);
    Logger.Info("Event: Peer disconnected - {}", peer);
}

void P2PEventDispatcher::RaiseConnectionRequested(ProductUserId peer) const {
    OnConnectionRequested._event.Raise(peer);
    Logger.Info("Event: Connection requested - {}", peer);
}

void P2PEventDispatcher::RaiseError(const std::string& message) const {
    OnError._event.Raise(message);
    Logger.Warning("Error: {}", message);
}

// The one list that clearing and counting go through; an event left out here would keep its
// listeners in `ClearAllListeners`. `visit` is generic because the events carry different
// arguments.
void P2PEventDispatcher::ForEachEvent(auto&& visit) {
    visit(OnPeerConnected);
    visit(OnPeerDisconnected);
    visit(OnConnectionRequested);
    visit(OnError);
}

void P2PEventDispatcher::ClearAllListeners() {
    ForEachEvent([](auto& listeners) { listeners._event.Clear(); });
    Logger.Info("All event listeners cleared");
}

void P2PEventDispatcher::LogSubscriberCounts() {
    Logger.Info("Event Subscriber Counts:");
    ForEachEvent([](auto& listeners) { Logger.Info(" {}: {}", listeners._name, listeners._event.SubscriberCount()); });
}

void P2PEventDispatcher::ReportListenerFailure(std::string_view event, const std::exception_ptr& error) {
    // Turns the exception into text and does not rethrow it.
    Logger.Warning("{} listener threw: {}", event, DescribeFailure(error));
}

}  // namespace orvale
