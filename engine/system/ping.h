#pragma once

#include <memory>
#include <optional>
#include <string>

namespace orvale {

/// One ping under way. Dropping it gives up.
class Ping {
public:
    static constexpr float Failed = -1;

    virtual ~Ping() = default;

    /// Nothing until it has finished; then the round trip, or `Failed`. It has no time limit of its own.
    virtual std::optional<float> Milliseconds() const = 0;
};

/// The service that pings IPv4 addresses: by ICMP where the system lets any user do that, else by timing how long the
/// host takes to accept or refuse a TCP connection.
class Pinger {
public:
    virtual ~Pinger() = default;

    virtual std::unique_ptr<Ping> Start(const std::string& address);
};

}  // namespace orvale
