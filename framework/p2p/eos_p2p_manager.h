#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/tasks/task.h"
#include "framework/core/managers/singleton_component.h"
#include "framework/p2p/receive/p2p_receive_loop.h"
#include "framework/p2p/send/p2p_heartbeat_sender.h"

namespace orvale {

/// Messages between the members of a lobby, for the length of one stay in it. It owns the whole transport and drives it
/// once a frame. Without an online client or a signed-in user it stays idle.
class EOSP2PManager final : public SingletonComponent<EOSP2PManager> {
public:
    enum class PolicyPreset { Default, PvP, Coop };
    BOOST_DESCRIBE_NESTED_ENUM(PolicyPreset, Default, PvP, Coop)

    /// When absent, the defaults of the packet's channel.
    using Options = std::optional<P2PSendOptions>;

    const P2PSession& Session() const { return _session; }
    P2PEventDispatcher& Events() { return _events; }
    bool IsSessionActive() const { return _session.IsSessionActive(); }
    int PeerCount() const { return _session.PeerCount(); }
    bool IsBatchingEnabled() const { return _enableBatching; }
    const orvale::BatchStatistics& BatchStatistics() { return _batchSender.GetStatistics(); }

    /// True when the packet was queued or sent; for a broadcast, to at least one peer.
    bool SendPacket(const ProductUserId& target, const P2PPacket& packet, Options options = {});
    bool SendPacketImmediate(const ProductUserId& target, const P2PPacket& packet, Options options = {});
    bool BroadcastPacket(const P2PPacket& packet, Options options = {});
    bool BroadcastPacket(std::span<const ProductUserId> targets, const P2PPacket& packet, Options options = {});
    void FlushSendQueue();
    static int GetPriorityFromChannel(P2PConstants::Channel channel);

    /// Numbers outside 32 to 254 are refused with a warning.
    template <std::derived_from<P2PPacket> T>
    void RegisterPacketType(uint8_t packetType) {
        if (IsOpenToGame(packetType, "RegisterPacketType")) _frames.RegisterPacketType<T>(packetType);
    }

    template <std::derived_from<P2PPacket> T = P2PPacket>
    void RegisterPacketHandler(uint8_t packetType, Ref<const Object> owner,
                               std::type_identity_t<PacketHandler<T>> handler) {
        if (!IsOpenToGame(packetType, "RegisterPacketHandler")) return;
        _dispatcher.RegisterHandler<T>(packetType, std::move(owner), std::move(handler));
    }

    void RegisterGlobalHandler(Ref<const Object> owner, PacketHandler<> handler);

    /// What every received packet is handed to, with the sender that the relay vouched for.
    const P2PMessageDispatcher& Dispatcher() const { return _dispatcher; }

    /// Takes all the members, the local user among them. Calling it again is safe.
    void ConnectToLobbyMembers(std::span<const ProductUserId> members);
    void DisconnectFromPeer(ProductUserId peer);
    void DisconnectFromAllPeers(bool raiseEvents);

    /// Those that have answered.
    std::vector<ProductUserId> GetConnectedPeers() const { return _tracker.GetConnectedPeers(); }

    /// Also true for a peer that has only been sent a handshake.
    bool IsConnectedToPeer(const ProductUserId& peer) const { return _session.IsConnectedToPeer(peer); }

    /// Forgets the listeners, handlers and queued packets of the stage before; the connections stay.
    void BeginStage();
    void ResetAll();
    void StartSession();

    /// Sends what is queued, closes the connections, and throws away what still arrives for `settleSeconds`.
    Task<> ShutdownAsync(float settleSeconds);

private:
    enum class State { Running, ShuttingDown, ShutDown };

    static constexpr size_t MaxQueuedPackets = 1000;
    static constexpr float PacketLifetimeSeconds = 5;
    static constexpr float TimeoutCheckInterval = 1;
    static constexpr int TimeoutGraceFrames = 3;

    bool IsDontDestroy() const override { return false; }
    void Initialize() override;
    void OnUpdate() override;
    void OnPause(bool isInBackground) override;
    void OnFocus(bool hasFocus) override;
    void OnDestroy() override;

    static bool IsOpenToGame(uint8_t packetType, std::string_view api);
    void RegisterHeartbeat();
    void ResetHandlers();

    void StartP2PSession();
    void EnsureRelayControl();
    void QueryNatTypeForDiagnostics();
    void SubscribeToConnectionRequests();
    void UnsubscribeFromConnectionNotifications();
    void OnConnectionRequested(const online::PeerSocket& remote);
    void OnConnectionEstablished(const online::PeerSocket& remote, online::ConnectionEstablishedType type);
    void OnConnectionClosed(const online::PeerSocket& remote, online::ConnectionClosedReason reason);

    void CheckTimeouts();
    bool DetectAndAbsorbHitch();
    void AbsorbResumeGap(std::string_view source);
    size_t ForgiveSilence();

    void CloseQuietly();
    void StopReceiving();

    PolicyPreset _policyPreset = PolicyPreset::Default;
    online::RelayControl _relayControl = online::RelayControl::AllowRelays;
    bool _enableBatching = true;

    P2PEventDispatcher _events;
    P2PConnectionPolicy _policy;
    P2PSession _session;
    P2PConnectionTracker _tracker;
    P2PConnectionHandler _connections{_session, _policy, _tracker, _events};

    P2PPacketDeserializer _frames;
    P2PMessageDispatcher _dispatcher;
    P2PMessageReceiver _receiver{_frames, _dispatcher, _tracker, _connections};
    P2PReceiveLoop _receiveLoop{_session, _receiver};

    PeerWarnings _sendWarnings{"packets to"};
    P2PMessageSender _directSender{_session, _events, _sendWarnings};
    P2PSendQueue _queue{MaxQueuedPackets, PacketLifetimeSeconds};
    P2PBatchSender _batchSender{_queue, _session, _sendWarnings};
    P2PHeartbeatSender _heartbeat{_directSender, _batchSender, _session, _policy};

    std::vector<ScopedSubscription> _notices;
    State _state = State::Running;
    float _timeoutCheckElapsed = 0;
    int _timeoutGraceFramesRemaining = 0;

    ORVALE_FIELDS(EOSP2PManager, SingletonComponent<EOSP2PManager>, _policyPreset, _relayControl, _enableBatching)
};

}  // namespace orvale
