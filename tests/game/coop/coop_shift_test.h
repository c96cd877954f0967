#pragma once

#include <memory>
#include <vector>

#include "engine/base/subscription.h"
#include "framework/online/lobby/eos_lobby_manager.h"
#include "framework/p2p/wire/p2p_packet_deserializer.h"
#include "game/common/records/in_game_scene_data.h"
#include "game/coop/packets/shift_packets.h"
#include "tests/game/frontend/screen_test.h"
#include "tests/support/memory_server.h"

namespace orvale {

/// The co-op shift on the farmhouse, with the partner as a bare client of the same server: the test decides what it
/// says and sees all that it is sent. While it is `isAlive` it moves its cursor, as a player does, and answers
/// requests for the host's state with `stateToAnswer`. The scenes around the shift are empty stand-ins.
class CoopShiftTest : public ScreenTest {
protected:
    static constexpr int64_t Farmhouse = 100001;

    CoopShiftTest();
    ~CoopShiftTest() override;

    void EnterAsHost(int64_t level = 10);
    void EnterAsGuest(InGameSceneData record = {});

    void PartnerSends(const P2PPacket& packet);
    void PartnerWritesLobby(online::Attributes attributes);

    /// Those of the type received so far, oldest first.
    template <class T>
    std::vector<const T*> Received() const {
        std::vector<const T*> found;
        for (const auto& packet : received) {
            if (const auto* typed = dynamic_cast<const T*>(packet.get())) found.push_back(typed);
        }
        return found;
    }

    static bool IsIn(const std::string& scene);
    /// Whether a text on screen holds these words.
    static bool Says(std::string_view words);
    static bool IsPlaying();
    static std::string LobbyAttribute(std::string_view key);

    MemoryServer server;
    online::Client& local = server.AddLocalClient();
    online::Client& partner = server.AddClient();
    ProductUserId localId = server.SignIn(local);
    ProductUserId partnerId = server.SignIn(partner);

    bool isAlive = true;

    /// While it is not alive: its transport still answers, as a game that hangs with its connection up.
    bool keepsLink = false;
    /// While it is alive: a host whose answers to requests for its state are lost on the way when false.
    bool answersState = true;
    MultiGameStateResponsePacket stateToAnswer;
    std::vector<std::unique_ptr<P2PPacket>> received;

private:
    void Enter(std::shared_ptr<InGameSceneData> record);
    void PlayPartner();

    P2PPacketDeserializer _frames;
    ScopedSubscription _partnerFrame;
    float _sinceCursor = 0;
};

}  // namespace orvale
