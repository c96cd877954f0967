#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "protocol/messages.h"
#include "server/base/rate_limit.h"

namespace orvale::server {

/// Paces each member's lobby notices, so that others who come and go, or write, as fast as they may cannot flood it.
/// What others change reaches a member at its rate; beyond that the notices are held and merged, and go out together
/// once the rate allows, saying in the order it happened what changed since the member was last told: who left, who
/// joined, whose attributes and the lobby's. Each then carries the lobby as it stands, so that the last leaves the
/// member with the lobby as it is. A notice of the member's own request goes out at once when nothing is held for the
/// member, and otherwise waits for its rate like the rest; the one that puts it out of its lobby goes at once, and
/// brings all that is held along first.
class NoticePace {
public:
    using User = protocol::ProductUserId;

    struct Letter {
        User recipient;
        protocol::LobbyNotice notice;
    };

    explicit NoticePace(Rate rate) : _rate(rate) {}

    /// Adds to `out` what may go out now. `isOwn`: the notice comes of the recipient's own request.
    void Add(const User& recipient, protocol::LobbyNotice notice, bool isOwn, Time now, std::vector<Letter>& out);
    /// Adds to `out` what was held for the members whose rate now allows it, which may concern a lobby that the
    /// member has since left.
    void Release(Time now, std::vector<Letter>& out);
    /// Adds to `out` all that is held for the member, whatever its rate.
    void Empty(const User& recipient, Time now, std::vector<Letter>& out);
    /// Whether the notice that `member` joined is among those held for the recipient.
    bool HoldsJoin(const User& recipient, const User& member) const;
    /// Lets go of what is held for the member, and of its rate.
    void Forget(const User& recipient);
    /// The members whose rate or notices are held.
    std::size_t Count() const { return _boxes.size(); }

private:
    /// A change that the member has yet to hear of; the attributes are a member's, as they stand.
    struct Held {
        protocol::LobbyChange change;
        User member;
        protocol::LobbyMemberStatus status{};
        protocol::Attributes memberAttributes;
    };

    struct Box {
        RateLimit rate;
        std::string lobbyId;
        /// As the last change held left it.
        std::optional<protocol::LobbyDetails> latest;
        std::vector<Held> held;
        std::optional<std::multimap<Time, User>::iterator> due;
    };

    static void Hold(Box& box, protocol::LobbyNotice notice);
    static void HoldStatus(Box& box, const User& member, protocol::LobbyMemberStatus status);
    /// Sends all that is held, whatever the rate.
    void Empty(const User& recipient, Box& box, Time now, std::vector<Letter>& out);
    void Drop(Box& box);

    Rate _rate;
    std::unordered_map<User, Box> _boxes;
    std::multimap<Time, User> _due;
    Time _nextPruning;
};

}  // namespace orvale::server
