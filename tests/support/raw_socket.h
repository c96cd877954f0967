#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace orvale {

/// A blocking TCP connection on loopback, for saying what no well-behaved peer would.
class RawSocket {
public:
    /// From any address of the loopback network.
    static RawSocket ConnectTo(std::uint16_t port, const char* from = "127.0.0.1");

    explicit RawSocket(int descriptor);
    RawSocket(RawSocket&& other) : _descriptor(std::exchange(other._descriptor, -1)) {}
    ~RawSocket();

    /// False once the other side has gone.
    bool Write(std::string_view bytes) const;
    /// Fewer bytes only if the other side closes.
    std::string Read(std::size_t count) const;
    /// Up to and including `end`, or all that came before the other side closed.
    std::string ReadUntil(std::string_view end) const;
    /// Everything until the other side closes. Throws if it stays silent for a minute instead.
    std::string ReadToEnd() const { return ReadUntil({}); }

private:
    int _descriptor;
};

}  // namespace orvale
