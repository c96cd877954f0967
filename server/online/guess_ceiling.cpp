#include "server/online/guess_ceiling.h"

#include <algorithm>
#include <vector>

namespace orvale::server {
namespace {

std::vector<std::string> KeysOf(const Requester& caller) {
    std::vector<std::string> keys{"account " + caller.account};
    if (caller.origin.isLocal) return keys;
    keys.push_back("origin " + caller.origin.network);
    // Its /64s and accounts are cheap to multiply, so an IPv6 site is remembered as one guesser.
    if (!caller.origin.site.empty()) keys.push_back("site " + caller.origin.site);
    return keys;
}

}  // namespace

bool GuessCeiling::HoldsBack(const Requester& caller, Time now) const {
    if (_limit.Allows(now)) return false;
    return _guessers.size() >= _mostRemembered || Remembers(caller);
}

void GuessCeiling::NoteWrongGuess(const Requester& caller, Time now) {
    // Once the lobby has rested, nobody is held back, and nobody need be remembered.
    if (_limit.IsRested(now)) _guessers.clear();
    _limit.Spend(now);
    // One of its keys holds a caller back, so the new accounts and /64s of one already known fill up nothing.
    if (Remembers(caller)) return;
    for (auto& key : KeysOf(caller)) {
        if (_guessers.size() < _mostRemembered) _guessers.insert(std::move(key));
    }
}

bool GuessCeiling::Remembers(const Requester& caller) const {
    return std::ranges::any_of(KeysOf(caller), [&](const auto& key) { return _guessers.contains(key); });
}

}  // namespace orvale::server
