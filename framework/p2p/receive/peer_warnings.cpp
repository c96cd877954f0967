/*
 * Keeps a tally per peer with the start of its current second and the warnings written and held
 * back since. Watch opens or renews the tally and returns a filter that counts into it, while
 * Flush reports and removes the tallies that are a second old or more.
 */
#include "framework/p2p/receive/peer_warnings.h"

#include "engine/base/service.h"
#include "engine/time/clock.h"
#include "framework/online/online_log.h"

namespace orvale {
namespace {

constexpr OnlineLog Logger{"PeerWarnings"};

double Now() {
    return Service<Clock>().Seconds();
}

}  // namespace

Log::Filter PeerWarnings::Watch(const online::ProductUserId& peer) {
    const double now = Now();
    auto& tally = _tallies.try_emplace(peer, Tally{now}).first->second;
    if (now >= tally.since + 1) {
        Report(peer, tally);
        tally = {now};
    }
    // The filter refers to the tally inside the map. Adding other peers does not move it, but
    // Flush may erase it, so a filter must be gone before Flush runs. Of 13 warnings in one
    // second, 10 pass and 3 are held for Report; Info messages pass uncounted.
    return Log::Filter([&tally](Log::Severity severity, std::string_view) {
        if (severity == Log::Severity::Info) return true;
        if (tally.written < WrittenPerSecond) return ++tally.written, true;
        return ++tally.held, false;
    });
}

void PeerWarnings::Flush() {
    const double now = Now();
    std::erase_if(_tallies, [this, now](const auto& entry) {
        const auto& [peer, tally] = entry;
        if (now < tally.since + 1) return false;
        Report(peer, tally);
        return true;
    });
}

void PeerWarnings::Report(const online::ProductUserId& peer, const Tally& tally) const {
    if (tally.held > 0) Logger.Warning("{} more warnings about {} {} were not written", tally.held, _about, peer);
}

}  // namespace orvale
