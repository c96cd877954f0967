#pragma once

#include <map>

#include "engine/base/log.h"
#include "engine/online/types.h"

namespace orvale {

/// Keeps a partner's packets, however many and however wrong, from filling the log. Of the warnings that one peer's
/// datagrams cause, or those that sending to it causes, the first few of each second are written; the rest are counted,
/// and the count is written once the second is over.
class PeerWarnings {
public:
    static constexpr int WrittenPerSecond = 10;

    /// `about` says what the warnings concern, before the peer: "packets from", "packets to".
    explicit PeerWarnings(const char* about) : _about(about) {}

    /// Lets through, of what this thread warns while the filter lives, what is due to `peer`'s share.
    Log::Filter Watch(const online::ProductUserId& peer);

    /// Writes the counts of the seconds that are over.
    void Flush();

private:
    struct Tally {
        double since = 0;
        int written = 0;
        int held = 0;
    };

    void Report(const online::ProductUserId& peer, const Tally& tally) const;

    const char* _about;
    std::map<online::ProductUserId, Tally> _tallies;
};

}  // namespace orvale
