#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "protocol/server_address.h"

namespace orvale {

/// Stands between a client and a plain-HTTP server, and spoils the answers whose target holds `spoiledTarget`.
class FaultyProxy {
public:
    enum class Fault {
        None,
        CutHalfway,
        ChangeLastByte,
        Silence,
    };

    FaultyProxy(const protocol::ServerAddress& server, std::string spoiledTarget);
    ~FaultyProxy();

    const protocol::ServerAddress& Address() const { return _address; }

    std::atomic<Fault> fault = Fault::None;

private:
    void Serve() const;

    const std::uint16_t _serverPort;
    const std::string _spoiledTarget;
    const int _listening;
    protocol::ServerAddress _address;
    std::thread _thread;
};

}  // namespace orvale
