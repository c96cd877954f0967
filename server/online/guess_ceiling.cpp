#include "server/online/guess_ceiling.h"

#include <algorithm>
#include <vector>

namespace orvale::server {
namespace {

std::vector<std::string> KeysOf(const Requester& caller) {
    std::vector<std::string> keys{"account " + caller.account};
    if (!caller.origin.isLocal) keys.push_back("origin " + caller.origin.network);
    return keys;
}

}  // namespace

bool GuessCeiling::HoldsBack(const Requester& caller, Time now) const {
    if (_limit.Allows(now)) return false;
    if (_guessers.size() >= _mostRemembered) return true;
    return std::ranges::any_of(KeysOf(caller), [&](const auto& key) { return _guessers.contains(key); });
}

void GuessCeiling::NoteWrongGuess(const Requester& caller, Time now) {
    // Once the lobby has rested, nobody is held back, and nobody need be remembered.
    if (_limit.IsRested(now)) _guessers.clear();
    _limit.Spend(now);
    for (auto& key : KeysOf(caller)) {
        if (_guessers.size() < _mostRemembered) _guessers.insert(std::move(key));
    }
}

}  // namespace orvale::server
