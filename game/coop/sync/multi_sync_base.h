#pragma once

#include "framework/p2p/eos_p2p_manager.h"
#include "game/common/game_log.h"

namespace orvale {

/// The base of the objects that keep two players' shifts in step. Each exists on both sides, is made with
/// `std::make_shared` once the stage has begun, and asks at every call which side it is on.
class MultiSyncBase : public Object {
public:
    /// The host is the lobby's owner.
    static bool IsHost();
    static bool IsP2PAvailable() { return static_cast<bool>(EOSP2PManager::Instance()); }

    /// From here on it sends and hears nothing, and every `Ref` to it is false.
    void Dispose();

protected:
    /// Who may send a packet. Whatever comes from anyone else is dropped.
    enum class Sender { AnyMember, Host };

    explicit MultiSyncBase(std::string_view logTag) : _log{logTag} {}

    virtual void OnDispose() {}

    bool Broadcast(const P2PPacket& packet) const;

    template <class Self, class Packet>
    void RegisterPacket(Sender allowed, void (Self::*handler)(const ProductUserId&, const Packet&)) {
        const auto p2p = EOSP2PManager::Instance();
        if (!p2p) return;
        p2p->RegisterPacketType<Packet>(Packet::TypeId);
        p2p->RegisterPacketHandler<Packet>(Packet::TypeId, this,
                                           [=, this](const ProductUserId& sender, const Packet& packet) {
                                               if (IsAccepted(allowed, sender, packet))
                                                   (static_cast<Self*>(this)->*handler)(sender, packet);
                                           });
    }

    const GameLog _log;

private:
    bool IsAccepted(Sender allowed, const ProductUserId& sender, const P2PPacket& packet) const;
};

}  // namespace orvale
