#include "server/net/doorway.h"

namespace orvale::server {

Doorway::Ticket::~Ticket() {
    const std::scoped_lock lock(_doorway._mutex);
    --_doorway._open;
    if (--_doorway._openPerOrigin[origin.network] == 0) _doorway._openPerOrigin.erase(origin.network);
}

std::unique_ptr<Doorway::Ticket> Doorway::Admit(const Origin& origin) {
    const std::scoped_lock lock(_mutex);
    if (_open >= _most) return nullptr;
    auto& fromOrigin = _openPerOrigin[origin.network];
    if (!origin.isLocal && fromOrigin >= _mostPerOrigin) return nullptr;
    ++fromOrigin;
    ++_open;
    return std::make_unique<Ticket>(*this, origin);
}

}  // namespace orvale::server
