/*
 * Admission and eviction of connections, under one mutex. `Admit` checks the limits, cuts a
 * stranger if need be, and hands out a ticket whose destructor gives the place back. Tickets of
 * strangers also stand in a list per crowd, and `_crowds` ranks those lists, so the next one to
 * cut is found at the front without a search.
 */
#include "server/net/doorway.h"

#include <utility>

#include <sys/socket.h>
#include <unistd.h>

namespace orvale::server {
namespace {

// Erasing a count at zero keeps the map from growing with origins that have no connection left.
void Leave(std::unordered_map<std::string, std::size_t>& counts, const std::string& key) {
    if (--counts[key] == 0) counts.erase(key);
}

}  // namespace

Doorway::Ticket::~Ticket() {
    const std::scoped_lock lock(_doorway._mutex);
    _doorway.Forget(*this);
    --_doorway._open;
    Leave(_doorway._openPerOrigin, origin.network);
    if (!origin.site.empty()) Leave(_doorway._openPerSite, origin.site);
}

void Doorway::Ticket::Settle() {
    const std::scoped_lock lock(_doorway._mutex);
    _doorway.Forget(*this);
}

void Doorway::Ticket::Unsettle() {
    const std::scoped_lock lock(_doorway._mutex);
    // Entering a second time would put the ticket in its crowd's list twice.
    if (_isStranger) return;
    _doorway.MakeRoom();
    _doorway.Enter(*this);
}

std::unique_ptr<Doorway::Ticket> Doorway::Admit(const Origin& origin, int socket) {
    const std::scoped_lock lock(_mutex);
    if (_open >= _most) return nullptr;
    // Looking up a count creates it at zero if it is new, which is why a refusal below erases
    // counts still at zero. The references stay valid, since an `unordered_map` does not move its
    // elements.
    auto& fromOrigin = _openPerOrigin[origin.network];
    auto* fromSite = origin.site.empty() ? nullptr : &_openPerSite[origin.site];
    // A local origin is spared these two limits, but not the one on all connections.
    if (!origin.isLocal && (fromOrigin >= _mostPerOrigin || (fromSite && *fromSite >= _mostPerSite))) {
        if (fromOrigin == 0) _openPerOrigin.erase(origin.network);
        if (fromSite && *fromSite == 0) _openPerSite.erase(origin.site);
        return nullptr;
    }
    MakeRoom();
    ++fromOrigin;
    if (fromSite) ++*fromSite;
    ++_open;
    auto ticket = std::make_unique<Ticket>(*this, origin, socket);
    Enter(*ticket);
    return ticket;
}

std::size_t Doorway::OpenCount() {
    const std::scoped_lock lock(_mutex);
    return _open;
}

void Doorway::MakeRoom() {
    if (_strangerCount < _mostStrangers) return;
    // Shutting the socket down ends whatever waits on it, on whichever thread that is.
    auto& oldest = *_strangersPerCrowd.at(_crowds.begin()->crowd).front();
    shutdown(oldest._descriptor, SHUT_RDWR);
    // This frees a stranger's place only. The cut connection still counts in `_open` until its
    // ticket is destroyed.
    Forget(oldest);
}

void Doorway::Enter(Ticket& stranger) {
    const auto& crowd = CrowdOf(stranger.origin);
    auto& strangers = _strangersPerCrowd[crowd];
    // A crowd's standing is made of its size and its oldest arrival, so it must be taken out
    // before the list changes and put back after. A crowd of 3 whose oldest is arrival 7 leaves as
    // {3, 7} and returns as {4, 7}.
    Unrank(crowd, strangers);
    stranger._isStranger = true;
    stranger._descriptor = dup(stranger._socket);
    stranger._arrival = _arrivals++;
    stranger._place = strangers.insert(strangers.end(), &stranger);
    Rank(crowd, strangers);
    ++_strangerCount;
}

void Doorway::Forget(Ticket& stranger) {
    // Settling, being cut and being destroyed all come here, so a ticket may already be forgotten.
    if (!stranger._isStranger) return;
    stranger._isStranger = false;
    if (stranger._descriptor >= 0) close(std::exchange(stranger._descriptor, -1));
    const auto& crowd = CrowdOf(stranger.origin);
    const auto found = _strangersPerCrowd.find(crowd);
    auto& strangers = found->second;
    Unrank(crowd, strangers);
    strangers.erase(stranger._place);
    if (strangers.empty()) {
        _strangersPerCrowd.erase(found);
    } else {
        Rank(crowd, strangers);
    }
    --_strangerCount;
}

void Doorway::Unrank(const std::string& crowd, const std::list<Ticket*>& strangers) {
    if (!strangers.empty()) _crowds.erase({strangers.size(), strangers.front()->_arrival, crowd});
}

void Doorway::Rank(const std::string& crowd, const std::list<Ticket*>& strangers) {
    _crowds.insert({strangers.size(), strangers.front()->_arrival, crowd});
}

}  // namespace orvale::server
