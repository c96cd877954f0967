/*
 * Wraps one blocking socket, which is closed with its owner. Reads end at a byte count, at a mark
 * or when the other side closes, and a time limit set on construction keeps a silent peer from
 * hanging the test.
 */
#include "tests/support/raw_socket.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orvale {

RawSocket RawSocket::ConnectTo(std::uint16_t port, const char* from) {
    RawSocket connection(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in source{.sin_family = AF_INET};
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (inet_pton(AF_INET, from, &source.sin_addr) != 1 || (ntohl(source.sin_addr.s_addr) >> 24) != 127 ||
        bind(connection._descriptor, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
        connect(connection._descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("cannot connect");
    }
    return connection;
}

RawSocket::RawSocket(int descriptor) : _descriptor(descriptor) {
    const timeval patience{.tv_sec = 60};
    setsockopt(_descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
}

RawSocket::~RawSocket() {
    if (_descriptor >= 0) close(_descriptor);
}

bool RawSocket::Write(std::string_view bytes) const {
    // Without `MSG_NOSIGNAL`, writing to a closed connection would raise SIGPIPE and end the test
    // program.
    return send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

std::string RawSocket::Read(std::size_t count) const {
    std::string bytes(count, '\0');
    // An error gives -1, which is raised to 0 and so yields an empty string.
    bytes.resize(std::max<ssize_t>(0, recv(_descriptor, bytes.data(), count, MSG_WAITALL)));
    return bytes;
}

std::string RawSocket::ReadUntil(std::string_view end) const {
    std::string text;
    // With a mark to look for, reads byte by byte, so that whatever follows the mark is left for
    // the next read.
    std::string block(end.empty() ? 64 * 1024 : 1, '\0');
    while (end.empty() || !text.ends_with(end)) {
        const auto count = recv(_descriptor, block.data(), block.size(), 0);
        if (count < 0 && errno == EAGAIN) throw std::runtime_error("the other side neither wrote nor closed");
        if (count <= 0) break;
        text.append(block, 0, count);
    }
    return text;
}

}  // namespace orvale
