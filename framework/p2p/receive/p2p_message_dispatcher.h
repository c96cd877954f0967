#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <typeinfo>

#include "engine/base/ref.h"
#include "framework/p2p/connection/p2p_session.h"
#include "framework/p2p/wire/p2p_packet.h"

namespace orvale {

template <class Packet = P2PPacket>
using PacketHandler = std::function<void(const ProductUserId& sender, const Packet& packet)>;

/// Hands each packet to the one handler of its type number. A handler that throws is logged and stops nothing.
/// Handlers outlast the scene that set them, so each has an owner, and falls silent once that is destroyed.
class P2PMessageDispatcher {
public:
    void RegisterHandler(uint8_t packetType, Ref<const Object> owner, PacketHandler<> handler);

    template <std::derived_from<P2PPacket> T>
    void RegisterHandler(uint8_t packetType, Ref<const Object> owner, PacketHandler<T> handler) {
        const auto checked = [handler](const ProductUserId& sender, const P2PPacket& packet) {
            const auto* typed = dynamic_cast<const T*>(&packet);
            typed ? handler(sender, *typed) : ReportMismatch(typeid(T), packet);
        };
        RegisterHandler(packetType, std::move(owner), handler ? PacketHandler<>(checked) : nullptr);
    }

    void UnregisterHandler(uint8_t packetType);

    /// Sees every packet, before the handler of its type.
    void RegisterGlobalHandler(Ref<const Object> owner, PacketHandler<> handler);
    void UnregisterGlobalHandler();
    void ClearAllHandlers();

    void Dispatch(const ProductUserId& sender, const P2PPacket& packet) const;

    size_t GetHandlerCount() const { return _handlers.size(); }
    bool HasHandler(uint8_t packetType) const { return _handlers.contains(packetType); }
    void LogRegisteredHandlers() const;

private:
    struct Registration {
        Ref<const Object> owner;
        PacketHandler<> handler;
    };

    static void ReportMismatch(const std::type_info& expected, const P2PPacket& packet);

    std::map<uint8_t, Registration> _handlers;
    Registration _global;
};

}  // namespace orvale
