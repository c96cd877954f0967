#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include "server/base/budget.h"

namespace orvale::server {

/// How many wrong passwords one lobby takes from everybody together. Beyond its rate it holds back only those who
/// have already guessed wrong there a few times, so that strangers who keep guessing never lock out a guest who knows
/// the password, nor one who mistyped it.
class GuessCeiling {
public:
    GuessCeiling(Rate rate, std::size_t heldBackAfter, std::size_t mostRemembered)
        : _limit(rate), _heldBackAfter(heldBackAfter), _mostRemembered(mostRemembered) {}

    /// `hasGuessedLately`: the caller's own budget for guesses has yet to rest, which is all that tells a newcomer
    /// from a stranger who has guessed before once nobody more can be remembered.
    bool HoldsBack(const Requester& caller, bool hasGuessedLately, Time now) const;
    void NoteWrongGuess(const Requester& caller, Time now);

private:
    /// The most wrong guesses here of any of the caller's keys; none if it holds none of them.
    std::size_t WrongGuessesOf(const Requester& caller) const;

    RateLimit _limit;
    std::size_t _heldBackAfter;
    /// Past this, nobody new is remembered.
    std::size_t _mostRemembered;
    /// Wrong guesses here by key.
    std::unordered_map<std::string, std::size_t> _guessers;
};

}  // namespace orvale::server
