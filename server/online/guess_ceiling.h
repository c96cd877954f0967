#pragma once

#include <cstddef>
#include <string>
#include <unordered_set>

#include "server/base/budget.h"

namespace orvale::server {

/// How many wrong passwords one lobby takes from everybody together. It holds back only those who have already
/// guessed wrong there, so that strangers who keep guessing never lock out a guest who knows the password.
class GuessCeiling {
public:
    GuessCeiling(Rate rate, std::size_t mostRemembered) : _limit(rate), _mostRemembered(mostRemembered) {}

    bool HoldsBack(const Requester& caller, Time now) const;
    void NoteWrongGuess(const Requester& caller, Time now);

private:
    bool Remembers(const Requester& caller) const;

    /// Past `_mostRemembered`, nobody new is remembered and everybody is held back.
    RateLimit _limit;
    std::size_t _mostRemembered;
    std::unordered_set<std::string> _guessers;
};

}  // namespace orvale::server
