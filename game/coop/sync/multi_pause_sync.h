#pragma once

#include "game/coop/packets/player_packets.h"
#include "game/coop/sync/multi_sync_base.h"

namespace orvale {

/// Either player's pause menu opens and closes the other's.
class MultiPauseSync final : public MultiSyncBase {
public:
    MultiPauseSync() : MultiSyncBase("MultiPauseSync") {}

    void Setup();
    void SendPauseOpen() { Send(true); }
    void SendPauseClose() { Send(false); }

    Event<> OnRemotePauseOpen;
    Event<> OnRemotePauseClose;

private:
    void Send(bool isOpen);
    void OnPauseReceived(const ProductUserId& sender, const MultiPausePacket& packet);
};

}  // namespace orvale
