/*
 * Ties one `Session` to the account, lobby and peer interfaces. Requests go down through those
 * interfaces, which share the session; what the session hears on its own comes back through
 * `Router`, which passes it to the interface concerned. `Tick` hands the session the current time.
 */
#include "engine/online/client.h"

#include "engine/online/link.h"
#include "engine/online/private/session.h"

namespace orvale::online {

/// Hands what the session hears to the interface that it concerns.
class Client::Router final : public Session::Listener {
public:
    // Runs while the `Client` is still being built, so it may store the reference but not use it.
    explicit Router(Client& client) : _client(client) {}

    void LobbyCached() override { _client._peers.DropStrangers(); }
    void Noticed(const protocol::LobbyNotice& notice) override { _client._lobbies.Raise(notice); }
    void Relayed(protocol::PeerMessage message) override { _client._peers.Take(std::move(message)); }
    void MemberLinkChanged(const protocol::MemberLink& link) override {
        if (link.isUp) return _client._peers.LinkBack(link.member);
        _client._peers.LinkLost(link.member);
    }
    // An empty id in place of a member's tells `_peers` that this client's own link has changed.
    void OwnLinkChanged(bool isUp) override {
        if (isUp) return _client._peers.LinkBack({});
        _client._peers.LinkLost({});
    }
    void Expired() override { _client._accounts.onAuthExpiration.Raise(); }

private:
    Client& _client;
};

Client::Client(const ClientSettings& settings) : Client(settings, SocketConnector(settings.server)) {}

// The order of the members matters: the session takes a reference to the router, and the three
// interfaces take one to the session. Destruction runs the other way, so the session outlives its
// users.
Client::Client(const ClientSettings& settings, std::unique_ptr<Connector> connector)
    : _router(std::make_unique<Router>(*this)),
      _session(std::make_unique<Session>(std::move(connector), settings.callTimeout, *_router)),
      _accounts(*_session, settings.deviceFile, settings.server),
      _lobbies(*_session),
      _peers(*_session) {}

// Defined here because the `unique_ptr` members need `Router` and `Session` to be complete types.
Client::~Client() {
    // Signs out in the body, while the router and the interfaces it reaches still exist.
    _session->SignOut();
}

const ProductUserId& Client::LocalUserId() const {
    return _session->User();
}

void Client::Tick(Clock::time_point now) {
    _session->Tick(now);
}

bool Client::IsServerReachable() const {
    return _session->IsUp();
}

bool Client::HasCallsInFlight() const {
    return _session->HasCallsInFlight();
}

void Client::SetVerbosity(Verbosity verbosity) {
    _session->verbosity = verbosity;
}

}  // namespace orvale::online
