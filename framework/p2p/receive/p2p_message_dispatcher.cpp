/*
 * Keeps one handler for each packet type and one global handler, and calls them for each packet
 * the receiver passes in. The global handler runs first, then the one found by type number, each
 * in its own try block so that a failure in one does not keep the other from running.
 * Registrations stay until they are replaced, unregistered or cleared, even when their owner is
 * gone.
 */
#include "framework/p2p/receive/p2p_message_dispatcher.h"

#include "engine/base/type_name.h"
#include "framework/online/online_log.h"

namespace orvale {
namespace {
constexpr OnlineLog Logger{"P2PMessageDispatcher"};
}

void P2PMessageDispatcher::RegisterHandler(uint8_t packetType, Ref<const Object> owner, PacketHandler<> handler) {
    if (!handler) return Logger.Warning("Cannot register null handler for PacketType {}", packetType);
    if (HasHandler(packetType))
        Logger.Warning("Handler for PacketType {} is already registered. Overwriting.", packetType);
    _handlers[packetType] = {std::move(owner), std::move(handler)};
    Logger.Info("Registered handler for PacketType {}", packetType);
}

void P2PMessageDispatcher::UnregisterHandler(uint8_t packetType) {
    if (_handlers.erase(packetType)) Logger.Info("Unregistered handler for PacketType {}", packetType);
}

void P2PMessageDispatcher::RegisterGlobalHandler(Ref<const Object> owner, PacketHandler<> handler) {
    // Replaces any earlier global handler without a warning. An empty handler is accepted too, and
    // Dispatch then skips it.
    _global = {std::move(owner), std::move(handler)};
    Logger.Info("Registered global handler");
}

void P2PMessageDispatcher::UnregisterGlobalHandler() {
    _global = {};
    Logger.Info("Unregistered global handler");
}

void P2PMessageDispatcher::ClearAllHandlers() {
    Logger.Info("Cleared all handlers. Count: {}", _handlers.size());
    _handlers.clear();
    _global = {};
}

void P2PMessageDispatcher::Dispatch(const ProductUserId& sender, const P2PPacket& packet) const {
    if (!sender.IsValid()) return Logger.Warning("Cannot dispatch null sender or packet");

    // By value, because a handler may unregister itself.
    const auto call = [&](Registration registration) {
        // A destroyed owner leaves its entry in the map, so HasHandler stays true and the packet
        // is dropped without the missing handler warning.
        if (registration.owner && registration.handler) registration.handler(sender, packet);
    };
    try {
        call(_global);
    } catch (...) {
        Logger.Warning("Global handler threw exception: {}", DescribeFailure(std::current_exception()));
    }

    const uint8_t type = packet.PacketType();
    // Looked up only after the global handler has run, since that handler may add or remove the
    // entry for this type.
    if (!HasHandler(type)) return Logger.Warning("No handler registered for PacketType {}", type);
    try {
        call(_handlers.at(type));
    } catch (...) {
        Logger.Warning("Handler for PacketType {} threw exception: {}", type,
                       DescribeFailure(std::current_exception()));
    }
}

void P2PMessageDispatcher::LogRegisteredHandlers() const {
    Logger.Info("Registered Handlers:");
    for (const auto& [type, registration] : _handlers) Logger.Info(" PacketType {}", type);
    Logger.Info(" Global Handler: {}", _global.handler ? "Yes" : "No");
}

void P2PMessageDispatcher::ReportMismatch(const std::type_info& expected, const P2PPacket& packet) {
    // typeid on the reference names the packet's actual class, not P2PPacket.
    Logger.Warning("PacketType mismatch. Expected: {}, Actual: {}", TypeName(expected), TypeName(typeid(packet)));
}

}  // namespace orvale
