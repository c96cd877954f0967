/*
 * Starts the peer session, drives it once a frame and closes it. Outgoing packets pass through
 * _batchSender and _queue, or through _directSender when batching is off; incoming datagrams go
 * from _receiveLoop to _receiver and on to _dispatcher. Connection notices from the online layer
 * are handed to _connections, and _tracker knows which peers have answered. _state gates the work:
 * frame updates and resume handling act only while Running, and ShutdownAsync moves it through
 * ShuttingDown to ShutDown. StartP2PSession must store the sockets before relay control, the NAT
 * query and the subscriptions use them.
 */
#include "framework/p2p/eos_p2p_manager.h"

#include "engine/maths/scalar.h"
#include "engine/online/service.h"
#include "engine/tasks/wait.h"
#include "engine/time/time.h"
#include "framework/online/login/eos_auth_expiration_observer.h"
#include "framework/online/online_log.h"

namespace orvale {
namespace {

using namespace P2PConstants;
using online::Result;

constexpr OnlineLog Logger{"EOSP2PManager"};

P2PSendOptions OptionsFor(const P2PPacket& packet, const EOSP2PManager::Options& options) {
    return options ? *options : ChannelSettings::GetDefaultOptions(packet.Channel);
}

P2PConnectionPolicy PolicyOf(EOSP2PManager::PolicyPreset preset) {
    switch (preset) {
        case EOSP2PManager::PolicyPreset::PvP: return P2PConnectionPolicy::PvP();
        case EOSP2PManager::PolicyPreset::Coop: return P2PConnectionPolicy::Coop();
        default: return P2PConnectionPolicy::Default();
    }
}

}  // namespace

// The policy and the heartbeat are set up even when nobody is logged in. StartP2PSession then
// gives up with a warning, and a later StartSession has only that part to repeat.
void EOSP2PManager::Initialize() {
    Logger.Info("Initializing dependencies...");
    _policy = PolicyOf(_policyPreset);
    RegisterHeartbeat();
    Logger.Info("Dependencies initialized");
    StartP2PSession();
}

void EOSP2PManager::StartSession() {
    // A finished shutdown leaves the user id in _session, so IsSessionActive is still true then;
    // the state test lets the restart through. While ShuttingDown, an active session makes the
    // call a no-op.
    if (IsSessionActive() && _state != State::ShutDown)
        return Logger.Info("StartSession skipped: session is already active");
    StartP2PSession();
}

void EOSP2PManager::StartP2PSession() {
    online::Client* client = online::LocalClient();
    if (!client) return Logger.Warning("Failed to get P2PInterface");
    if (!client->LocalUserId().IsValid()) return Logger.Warning("LocalUserId is null. Please log in first.");

    EOSAuthExpirationObserver::Register();
    _state = State::Running;
    _session.Initialize(client->Peers(), client->LocalUserId());
    _receiveLoop.Initialize();
    // Throws away datagrams left from before this start, so they do not reach the handlers.
    _receiveLoop.DrainAll();
    EnsureRelayControl();
    QueryNatTypeForDiagnostics();
    SubscribeToConnectionRequests();
    Logger.Info("P2P session started. LocalUserId: {}", _session.LocalUserId());
}

void EOSP2PManager::EnsureRelayControl() {
    const auto current = _session.Sockets()->GetRelayControl();
    Logger.Info("RelayControl is {} (configured: {})", EnumName(current), EnumName(_relayControl));
    if (current == _relayControl) return;
    if (const Result result = _session.Sockets()->SetRelayControl(_relayControl); result != Result::Success) {
        return Logger.Warning("SetRelayControl to {} failed: {}", EnumName(_relayControl), EnumName(result));
    }
    Logger.Info("RelayControl changed: {} -> {}", EnumName(current), EnumName(_relayControl));
}

void EOSP2PManager::QueryNatTypeForDiagnostics() {
    // The callback captures nothing, so it may arrive after this object is gone.
    _session.Sockets()->QueryNatType([](Result result, online::NatType type) {
        if (result != Result::Success) return Logger.Warning("QueryNATType failed: {}", EnumName(result));
        Logger.Info("NAT type is {}", EnumName(type));
    });
}

void EOSP2PManager::SubscribeToConnectionRequests() {
    // Drops the subscriptions of an earlier start; otherwise a restart would handle each notice
    // twice.
    _notices.clear();
    const auto subscribe = [this](std::string_view name, auto& notice, auto handler) {
        _notices.emplace_back(
            notice.Subscribe(this, [this, handler](const online::PeerSocket& remote, auto... details) {
                // Notices for a socket of another name are dropped here. The pack carries what a
                // notice adds to the peer: nothing for a request, a type or a reason for the other
                // two.
                if (remote.socket == _session.SocketId()) (this->*handler)(remote, details...);
            }));
        Logger.Info("Subscribed {} (id: {})", name, _notices.size());
    };
    online::Peers& sockets = *_session.Sockets();
    subscribe("PeerConnectionRequest", sockets.onConnectionRequest, &EOSP2PManager::OnConnectionRequested);
    subscribe("PeerConnectionEstablished", sockets.onConnectionEstablished, &EOSP2PManager::OnConnectionEstablished);
    subscribe("PeerConnectionClosed", sockets.onConnectionClosed, &EOSP2PManager::OnConnectionClosed);
    Logger.Info("Subscribed to P2P connection notifications on socket '{}'", _session.SocketId());
}

void EOSP2PManager::UnsubscribeFromConnectionNotifications() {
    if (!_session.Sockets()) return;
    _notices.clear();
    Logger.Info("Unsubscribed from P2P connection notifications");
}

void EOSP2PManager::OnConnectionRequested(const online::PeerSocket& remote) {
    Logger.Info("Connection request from: {}", remote.peer);
    _connections.AcceptConnectionWithoutEvent(remote.peer);
    _events.RaiseConnectionRequested(remote.peer);
}

void EOSP2PManager::OnConnectionEstablished(const online::PeerSocket& remote, online::ConnectionEstablishedType type) {
    Logger.Info("Connection ESTABLISHED with: {}, Type: {}", remote.peer, EnumName(type));
    _connections.MarkPeerConnected(remote.peer);
}

void EOSP2PManager::OnConnectionClosed(const online::PeerSocket& remote, online::ConnectionClosedReason reason) {
    Logger.Info("Connection CLOSED with: {}, Reason: {}", remote.peer, EnumName(reason));
    // DisconnectFromPeer and DisconnectFromAllPeers do their own bookkeeping, so a close that
    // began on this side needs no second pass.
    if (reason == online::ConnectionClosedReason::ClosedByLocalUser) return;
    if (_tracker.IsConnected(remote.peer)) return _connections.MarkPeerDisconnected(remote.peer, true);
    Logger.Warning(
        "Ignored close notification for a peer that was never connected: {} (Reason: {}). Handshake retries continue.",
        remote.peer, EnumName(reason));
}

void EOSP2PManager::OnUpdate() {
    if (_state != State::Running) return;
    _receiveLoop.Tick();
    FlushSendQueue();
    _heartbeat.Tick();
    _sendWarnings.Flush();
    _connections.TickPendingHandshakes();
    if (!DetectAndAbsorbHitch()) CheckTimeouts();
    if (_timeoutGraceFramesRemaining > 0) --_timeoutGraceFramesRemaining;
}

void EOSP2PManager::CheckTimeouts() {
    _timeoutCheckElapsed += Time::UnscaledDeltaTime();
    if (_timeoutCheckElapsed < TimeoutCheckInterval) return;
    // Subtracting keeps the remainder, so checks do not drift: 1.25 s elapsed leaves 0.25 s
    // towards the next one.
    _timeoutCheckElapsed -= TimeoutCheckInterval;
    // The grace frames hold back only the disconnects; expired packets are purged all the same.
    if (_timeoutGraceFramesRemaining <= 0) {
        _connections.DisconnectTimedOutPeers();
        _connections.HandleConnectionTimeouts();
    }
    _queue.PurgeExpired();
}

bool EOSP2PManager::DetectAndAbsorbHitch() {
    // Half the detection time, at most one second: 1.2 s gives 0.6 s, and 5 s gives 1 s. The cap
    // also keeps frame times that reach CheckTimeouts below its interval, so one subtraction there
    // is enough.
    const float threshold = std::min(1.f, _policy.DisconnectDetectionTime * 0.5f);
    if (Time::UnscaledDeltaTime() < threshold) return false;
    // ForgiveSilence does its work inside the argument list, here and in AbsorbResumeGap, so the
    // timers are pushed forward only as long as this call remains.
    Logger.Warning(
        "Long frame detected ({:.2f}s >= {:.2f}s). Timeout timers pushed forward for {} peer(s) to avoid a false "
        "disconnect",
        Time::UnscaledDeltaTime(), threshold, ForgiveSilence());
    return true;
}

void EOSP2PManager::OnPause(bool isInBackground) {
    if (!isInBackground) AbsorbResumeGap("pause");
}

void EOSP2PManager::OnFocus(bool hasFocus) {
    if (hasFocus) AbsorbResumeGap("focus");
}

void EOSP2PManager::AbsorbResumeGap(std::string_view source) {
    if (_state != State::Running) return;
    Logger.Info("Resumed ({}). Timeout timers pushed forward for {} peer(s)", source, ForgiveSilence());
}

size_t EOSP2PManager::ForgiveSilence() {
    _timeoutCheckElapsed = 0;
    // After a long frame the same OnUpdate already counts one down: the 3 set here ends that frame
    // as 2, and the third frame after it is the first to find 0 and may disconnect again.
    _timeoutGraceFramesRemaining = TimeoutGraceFrames;
    return _tracker.TouchAllTimestamps();
}

bool EOSP2PManager::SendPacket(const ProductUserId& target, const P2PPacket& packet, Options options) {
    if (!_enableBatching) return _directSender.SendPacket(target, packet, OptionsFor(packet, options));
    return _batchSender.QueuePacket(target, packet, OptionsFor(packet, options),
                                    GetPriorityFromChannel(packet.Channel));
}

bool EOSP2PManager::SendPacketImmediate(const ProductUserId& target, const P2PPacket& packet, Options options) {
    if (!_enableBatching) return SendPacket(target, packet, options);
    return _batchSender.SendImmediate(target, packet, OptionsFor(packet, options));
}

bool EOSP2PManager::BroadcastPacket(const P2PPacket& packet, Options options) {
    if (!_enableBatching) return _directSender.BroadcastPacket(packet, OptionsFor(packet, options));
    return BroadcastPacket(_session.GetAllPeerIds(), packet, options);
}

bool EOSP2PManager::BroadcastPacket(std::span<const ProductUserId> targets, const P2PPacket& packet, Options options) {
    if (!_enableBatching) return _directSender.BroadcastPacket(targets, packet, OptionsFor(packet, options));
    // Counting visits every target. A search that stopped at the first success, such as any_of,
    // would leave the remaining peers without the packet. An empty list gives false.
    return std::ranges::count_if(targets,
                                 [&](const ProductUserId& target) { return SendPacket(target, packet, options); }) > 0;
}

void EOSP2PManager::FlushSendQueue() {
    _batchSender.Flush();
}

int EOSP2PManager::GetPriorityFromChannel(Channel channel) {
    return channel <= Channel::Chat ? static_cast<int>(channel) : Batching::Priority::Normal;
}

bool EOSP2PManager::IsOpenToGame(uint8_t packetType, std::string_view api) {
    // 31 fails this test and 255 the marker test below, while 32 passes both. RegisterHeartbeat
    // calls _frames and _dispatcher directly, so the framework's own type is not held to these
    // limits.
    if (packetType <= PacketTypes::ReservedMax) {
        Logger.Warning(
            "{}: PacketType {} はフレームワーク予約範囲（0-{}）です。{} 以上を使用してください。登録をスキップします。",
            api, packetType, PacketTypes::ReservedMax, PacketTypes::UserDefinedMin);
        return false;
    }
    if (packetType == Batching::BatchMarker) {
        Logger.Warning(
            "{0}: PacketType {1} (0x{1:02X}) はバッチマーカーと衝突するため使用できません。"
            "別の値を使用してください。登録をスキップします。",
            api, packetType);
        return false;
    }
    return true;
}

void EOSP2PManager::RegisterGlobalHandler(Ref<const Object> owner, PacketHandler<> handler) {
    _dispatcher.RegisterGlobalHandler(std::move(owner), std::move(handler));
}

void EOSP2PManager::RegisterHeartbeat() {
    _frames.RegisterPacketType<P2PHeartbeatPacket>(P2PHeartbeatPacket::TypeId);
    // The handler is empty because the receiver has noted the sign of life before dispatching.
    // Without one, Dispatch would warn about each heartbeat, so ResetHandlers must register it
    // again after clearing.
    _dispatcher.RegisterHandler(P2PHeartbeatPacket::TypeId, this, [](const ProductUserId&, const P2PPacket&) {});
}

void EOSP2PManager::ConnectToLobbyMembers(std::span<const ProductUserId> members) {
    if (members.empty()) return Logger.Warning("No members to connect to");
    Logger.Info("Connecting to {} lobby members...", members.size());
    for (const ProductUserId& member : members) {
        if (member == _session.LocalUserId()) continue;
        // Listed peers are skipped even if they have not answered yet. Of four members, with the
        // local user and one listed peer among them, two are contacted.
        if (IsConnectedToPeer(member)) {
            Logger.Info("Already connected to {}", member);
        } else {
            _tracker.AddPeer(member);
            _connections.InitiateConnection(member);
        }
    }
}

// By value, since the caller may pass an element of Session().ConnectedPeers(): the id must still
// be good for the tracker after closing has changed that list.
void EOSP2PManager::DisconnectFromPeer(ProductUserId peer) {
    if (!peer.IsValid()) return;
    _connections.CloseConnection(peer, true);
    _tracker.RemovePeer(peer);
}

void EOSP2PManager::DisconnectFromAllPeers(bool raiseEvents) {
    _connections.CloseAllConnections(raiseEvents);
    _connections.CloseAllConnectionsOnSocket();
    _tracker.Clear();
}

void EOSP2PManager::BeginStage() {
    ResetHandlers();
    Logger.Info("Stage begun. Handlers cleared, connection kept. Connected peers: {}", GetConnectedPeers().size());
}

void EOSP2PManager::ResetAll() {
    DisconnectFromAllPeers(false);
    // Comes after the disconnects, because it empties the peer list and the user id. StartSession
    // then sees no active session and starts anew.
    _session.Reset();
    ResetHandlers();
    _batchSender.ResetStatistics();
    Logger.Info("Reset complete");
}

void EOSP2PManager::ResetHandlers() {
    _events.ClearAllListeners();
    _dispatcher.ClearAllHandlers();
    RegisterHeartbeat();
    _queue.ClearAll();
}

Task<> EOSP2PManager::ShutdownAsync(float settleSeconds) {
    if (_state != State::Running) co_return;
    // Set before anything is closed: OnUpdate stops ticking at once, and a second call returns at
    // the check above while this one is still waiting.
    _state = State::ShuttingDown;
    Logger.Info("Shutdown started");
    CloseQuietly();

    const float frameLimit = settleSeconds * 120;
    // Allows 120 frames for each second and at least one: 0.5 s gives 60. The limit ends the wait
    // when the frame time stays at zero; above 120 frames a second it is reached before
    // settleSeconds. With zero seconds the loop does not run.
    const int maxFrames = std::isinf(frameLimit) ? 1 : std::max(1, CeilToInt(frameLimit));
    float elapsed = 0;
    for (int frames = 0; elapsed < settleSeconds && frames < maxFrames; ++frames) {
        _receiveLoop.DrainAll();
        // Cancelled by destruction, this returns without touching a member. _state is still
        // ShuttingDown, so OnDestroy does the remaining cleanup.
        if (co_await WasCancelled(NextFrame(DestroyToken()))) co_return;
        elapsed += Time::UnscaledDeltaTime();
    }

    StopReceiving();
    _state = State::ShutDown;
    Logger.Info("Shutdown complete");
}

void EOSP2PManager::OnDestroy() {
    if (_state != State::ShutDown) {
        CloseQuietly();
        StopReceiving();
        Logger.Info("Cleanup complete");
    }
    SingletonComponent::OnDestroy();
}

void EOSP2PManager::CloseQuietly() {
    // The flush must come first, while the peers are still connected. Listeners go before the
    // disconnects, so none of them hears of the closing.
    FlushSendQueue();
    _events.ClearAllListeners();
    DisconnectFromAllPeers(false);
}

void EOSP2PManager::StopReceiving() {
    _receiveLoop.DrainAll();
    UnsubscribeFromConnectionNotifications();
    _receiveLoop.Cleanup();
    _queue.ClearAll();
}

}  // namespace orvale
