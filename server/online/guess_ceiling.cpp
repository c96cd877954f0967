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

bool GuessCeiling::HoldsBack(const Requester& caller, bool hasGuessedLately, Time now) const {
    if (_limit.Allows(now)) return false;
    const auto wrong = WrongGuessesOf(caller);
    if (wrong > 0) return wrong >= _heldBackAfter;
    // Whoever is not remembered once the memory is full may still be the guest, unless it has guessed just now.
    return _guessers.size() >= _mostRemembered && hasGuessedLately;
}

void GuessCeiling::NoteWrongGuess(const Requester& caller, Time now) {
    // Once the lobby has rested, nobody is held back, and nobody need be remembered.
    if (_limit.IsRested(now)) _guessers.clear();
    _limit.Spend(now);
    // The keys that it is known by count the guess, so the new accounts and /64s of one already known fill up nothing.
    if (WrongGuessesOf(caller) > 0) {
        for (const auto& key : KeysOf(caller)) {
            if (const auto known = _guessers.find(key); known != _guessers.end()) ++known->second;
        }
        return;
    }
    for (auto& key : KeysOf(caller)) {
        if (_guessers.size() < _mostRemembered) _guessers.try_emplace(std::move(key), 1);
    }
}

std::size_t GuessCeiling::WrongGuessesOf(const Requester& caller) const {
    std::size_t most = 0;
    for (const auto& key : KeysOf(caller)) {
        if (const auto known = _guessers.find(key); known != _guessers.end()) most = std::max(most, known->second);
    }
    return most;
}

}  // namespace orvale::server
