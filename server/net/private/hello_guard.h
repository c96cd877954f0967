#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include <openssl/types.h>

namespace orvale::server {

/// Stands between OpenSSL and a client's socket while the client's hello is awaited, and fails the read that brings a
/// hello declaring more than `most` bytes, or more than the record that it begins can hold. OpenSSL makes room at once
/// for all that a hello declares, up to 128 KB, and holds it for as long as the rest does not come; nine bytes would
/// ask for it. A client says its hello again when the server asks it for another key share, so the guard stays for the
/// whole handshake, and then lets OpenSSL read the socket directly as before.
class HelloGuard {
public:
    HelloGuard(SSL* tls, std::size_t most);
    HelloGuard(const HelloGuard&) = delete;
    ~HelloGuard();

private:
    struct Filter;

    /// Whether the bytes, which come next from the client, may be read.
    bool Passes(std::span<const std::uint8_t> bytes);
    /// OpenSSL's account of each handshake message that it has read or written.
    static void Heard(int written, int version, int type, const void* message, std::size_t size, SSL* tls, void* self);

    SSL* const _tls;
    BIO* const _socket;
    const std::size_t _most;
    bool _awaitsHello = true;
    /// The head of the record that is coming, followed by that of the hello that it begins if it may hold one.
    std::array<std::uint8_t, 9> _head{};
    std::size_t _headBytes = 0;
    /// What is still to come of the body of a record whose head has come, beyond the part that is checked.
    std::size_t _bodyLeft = 0;
};

}  // namespace orvale::server
