// Everything that travels on a player's WebSocket, one message to a binary frame.
// Fields and alternatives are written in the order they are declared, so a change here needs a new `SocketPath`.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <boost/describe.hpp>

#include "protocol/account.h"
#include "protocol/lobby.h"
#include "protocol/result.h"

namespace orvale::protocol {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::string_view SocketPath = "/online/2";
inline constexpr std::size_t MaxClientMessageBytes = 16 * 1024;
inline constexpr std::size_t MaxServerMessageBytes = 384 * 1024;
inline constexpr std::size_t MaxDatagramBytes = 1170;
inline constexpr std::size_t MaxSocketNameBytes = 32;

/// Makes this socket the account's. A seat that the account holds is kept only if it is in the lobby named here.
struct SignIn {
    Credential credential;
    bool createAccount = false;
    std::string lobbyId;
};

struct SignOut {};

/// Asks whose credential this is, without signing in with it.
struct Identify {
    Credential credential;
};

/// Makes the credential lead to the signed-in account, wherever it led before.
struct LinkCredential {
    Credential credential;
};

/// Makes the credential lead to the signed-in account in place of `former`, which must lead there and then leads
/// nowhere. It moves an account to the token that a newer game shows the server.
struct ReplaceCredential {
    Credential former;
    Credential credential;
};

struct CreateLobby {
    LobbySettings settings;
};

struct FindLobbies {
    LobbySearch search;
};

struct CheckPassword {
    std::string lobbyId;
    std::string password;
};

struct JoinLobby {
    std::string lobbyId;
    std::string password;
};

struct LeaveLobby {
    std::string lobbyId;
};

struct DestroyLobby {
    std::string lobbyId;
};

struct UpdateLobby {
    std::string lobbyId;
    LobbyModification modification;
};

struct KickMember {
    std::string lobbyId;
    ProductUserId member;
};

using Call = std::variant<SignIn, SignOut, Identify, LinkCredential, CreateLobby, FindLobbies, CheckPassword, JoinLobby,
                          LeaveLobby, DestroyLobby, UpdateLobby, KickMember, ReplaceCredential>;

struct Request {
    std::uint32_t id = 0;
    Call call;
};

/// The one answer to a request. It comes before any notice that the request causes.
struct Reply {
    std::uint32_t id = 0;
    Result result = Result::Success;
    ProductUserId user;                 ///< Of `SignIn` and `Identify`.
    std::optional<LobbyDetails> lobby;  ///< The caller's lobby as it now stands, whatever was asked.
    std::vector<LobbyDetails> found;    ///< Of `FindLobbies`.
    bool wasKicked = false;             ///< Of `SignIn`: why the seat went while the socket was broken.
};

enum class LobbyChange : std::uint8_t { Lobby, MemberAttributes, MemberStatus };
BOOST_DESCRIBE_ENUM(LobbyChange, Lobby, MemberAttributes, MemberStatus)

/// One change to the recipient's lobby. A change of a member's attributes carries only what that member now has, so
/// that one member's writes cost the others no more than their own size.
struct LobbyNotice {
    std::string lobbyId;
    LobbyChange change = LobbyChange::Lobby;
    ProductUserId member;
    LobbyMemberStatus status = LobbyMemberStatus::Joined;
    /// As it stands after the change; none when the recipient is out of it, and for `MemberAttributes`.
    std::optional<LobbyDetails> lobby;
    /// Of `MemberAttributes`: all of the member's attributes as they now stand.
    Attributes memberAttributes;
};

enum class PeerMessageKind : std::uint8_t { Reliable, Unreliable, Accepted, Closed };
BOOST_DESCRIBE_ENUM(PeerMessageKind, Reliable, Unreliable, Accepted, Closed)

/// A datagram, or a word about the connection that carries them, relayed between two members of one lobby.
struct PeerMessage {
    ProductUserId peer;  ///< The recipient on the way to the server, which puts the sender in its place.
    PeerMessageKind kind = PeerMessageKind::Reliable;
    std::string socket;
    std::uint8_t channel = 0;
    Bytes data;

    bool IsDatagram() const { return kind == PeerMessageKind::Reliable || kind == PeerMessageKind::Unreliable; }
    bool IsWellFormed() const;
};

/// A client's peer message as it lies in the bytes received, which must outlive it: what the server needs to pass it on
/// without decoding it into a `PeerMessage` of its own.
struct PeerMessageView {
    std::string_view peer;
    PeerMessageKind kind = PeerMessageKind::Reliable;
    std::string_view socket;
    std::uint8_t channel = 0;
    std::span<const std::uint8_t> data;

    bool IsDatagram() const { return kind == PeerMessageKind::Reliable || kind == PeerMessageKind::Unreliable; }
    bool IsWellFormed() const;
};

/// The account has signed in on another socket. This one is about to close, and must not fight back.
struct Superseded {};

/// A member of the recipient's lobby lost its socket, and keeps its seat for a while; or it is back in time.
struct MemberLink {
    ProductUserId member;
    bool isUp = false;
};

using ClientMessage = std::variant<Request, PeerMessage>;
using ServerMessage = std::variant<Reply, LobbyNotice, PeerMessage, Superseded, MemberLink>;

Bytes EncodeClientMessage(const ClientMessage& message);
Bytes EncodeServerMessage(const ServerMessage& message);

/// The server's message that passes `message` on from `sender`: as `EncodeServerMessage` of the `PeerMessage` with the
/// sender in the recipient's place.
Bytes EncodeRelayed(std::string_view sender, const PeerMessageView& message);

/// The peer message that the bytes are, if they are exactly one whole client message and it is a peer message; where
/// `DecodeClientMessage` gives a `PeerMessage`, this gives the same, and nothing for anything else.
std::optional<PeerMessageView> ViewClientPeerMessage(std::span<const std::uint8_t> bytes);

/// Both give nothing unless the bytes are exactly one whole message.
std::optional<ClientMessage> DecodeClientMessage(std::span<const std::uint8_t> bytes);
std::optional<ServerMessage> DecodeServerMessage(std::span<const std::uint8_t> bytes);

}  // namespace orvale::protocol
