#include "server/net/doorway.h"

#include <sys/socket.h>
#include <unistd.h>

namespace orvale::server {

Doorway::Ticket::~Ticket() {
    const std::scoped_lock lock(_doorway._mutex);
    _doorway.Forget(*this);
    --_doorway._open;
    if (--_doorway._openPerOrigin[origin.network] == 0) _doorway._openPerOrigin.erase(origin.network);
}

void Doorway::Ticket::Settle() {
    const std::scoped_lock lock(_doorway._mutex);
    _doorway.Forget(*this);
}

std::unique_ptr<Doorway::Ticket> Doorway::Admit(const Origin& origin, int socket) {
    const std::scoped_lock lock(_mutex);
    if (_open >= _most) return nullptr;
    auto& fromOrigin = _openPerOrigin[origin.network];
    if (!origin.isLocal && fromOrigin >= _mostPerOrigin) return nullptr;
    if (_strangerCount >= _mostStrangers) {
        // Shutting the socket down ends whatever waits on it, on whichever thread that is.
        auto& oldest = *_strangersPerCrowd.at(_crowds.begin()->crowd).front();
        shutdown(oldest._descriptor, SHUT_RDWR);
        Forget(oldest);
    }
    ++fromOrigin;
    ++_open;
    auto ticket = std::make_unique<Ticket>(*this, origin);
    ticket->_descriptor = dup(socket);
    Enter(*ticket);
    return ticket;
}

std::size_t Doorway::OpenCount() {
    const std::scoped_lock lock(_mutex);
    return _open;
}

void Doorway::Enter(Ticket& stranger) {
    const auto& crowd = CrowdOf(stranger.origin);
    auto& strangers = _strangersPerCrowd[crowd];
    Unrank(crowd, strangers);
    stranger._arrival = _arrivals++;
    stranger._place = strangers.insert(strangers.end(), &stranger);
    Rank(crowd, strangers);
    ++_strangerCount;
}

void Doorway::Forget(Ticket& stranger) {
    if (!stranger._isStranger) return;
    stranger._isStranger = false;
    if (stranger._descriptor >= 0) close(stranger._descriptor);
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
