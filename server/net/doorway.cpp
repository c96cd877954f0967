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
    if (_strangers.size() >= _mostStrangers) {
        // Shutting the socket down ends whatever waits on it, on whichever thread that is.
        auto& oldest = *_strangers.front();
        shutdown(oldest._descriptor, SHUT_RDWR);
        Forget(oldest);
    }
    ++fromOrigin;
    ++_open;
    auto ticket = std::make_unique<Ticket>(*this, origin);
    ticket->_descriptor = dup(socket);
    ticket->_place = _strangers.insert(_strangers.end(), ticket.get());
    return ticket;
}

std::size_t Doorway::OpenCount() {
    const std::scoped_lock lock(_mutex);
    return _open;
}

void Doorway::Forget(Ticket& stranger) {
    if (!stranger._isStranger) return;
    stranger._isStranger = false;
    if (stranger._descriptor >= 0) close(stranger._descriptor);
    _strangers.erase(stranger._place);
}

}  // namespace orvale::server
