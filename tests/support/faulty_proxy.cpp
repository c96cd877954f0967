/*
 * Accepts connections on a loopback port of its own and passes each request on to the real server,
 * on a thread that serves one connection at a time. A request is read whole, sent over a fresh
 * connection, and its answer is read to the end before any of it goes back, which is what lets the
 * answer be cut or altered. The fault is looked up per request, so a test can change it while the
 * proxy runs.
 */
#include "tests/support/faulty_proxy.h"

#include <stdexcept>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/support/raw_socket.h"

namespace orvale {
namespace {

/// The next request, made to ask for its connection to be closed after the answer; empty if none comes.
std::string ReadRequest(const RawSocket& client) {
    auto request = client.ReadUntil("\r\n\r\n");
    if (!request.ends_with("\r\n\r\n")) return {};
    // Goes in before the blank line that ends the headers. `Serve` reads the answer until the
    // server closes, so a connection kept alive would hold it up.
    request.insert(request.size() - 2, "Connection: close\r\n");
    // Every body that the game sends is one flat JSON object.
    return request.starts_with("POST") ? request + client.ReadUntil("}") : request;
}

}  // namespace

FaultyProxy::FaultyProxy(const protocol::ServerAddress& server, std::string spoiledTarget)
    : _serverPort(server.port),
      _spoiledTarget(std::move(spoiledTarget)),
      _listening(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)),
      _address(server) {
    // The port stays 0, so the system picks a free one, and `getsockname` reads it back.
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof local;
    auto* generic = reinterpret_cast<sockaddr*>(&local);
    if (bind(_listening, generic, size) != 0 || listen(_listening, 64) != 0 ||
        getsockname(_listening, generic, &size) != 0) {
        throw std::runtime_error("cannot listen");
    }
    _address.port = ntohs(local.sin_port);
    _thread = std::thread([this] { Serve(); });
}

FaultyProxy::~FaultyProxy() {
    // Wakes the thread from `accept`, which then fails and ends the loop. The descriptor is closed
    // only after the join, so its number cannot be reused under the thread.
    shutdown(_listening, SHUT_RDWR);
    _thread.join();
    close(_listening);
}

void FaultyProxy::Serve() const {
    // Holds silenced connections open until the proxy ends; dropping one would close it, which the
    // client would notice.
    std::vector<RawSocket> keptWaiting;
    for (int accepted = 0; (accepted = accept(_listening, nullptr, nullptr)) >= 0;) {
        RawSocket client(accepted);
        const auto request = ReadRequest(client);
        if (request.empty()) continue;
        const auto applied = request.find(_spoiledTarget) == request.npos ? Fault::None : fault.load();
        if (applied == Fault::Silence) {
            keptWaiting.push_back(std::move(client));
            continue;
        }

        const auto server = RawSocket::ConnectTo(_serverPort);
        server.Write(request);
        auto answer = server.ReadToEnd();
        // Keeps the headers and half the body: with 100 bytes of headers and 900 of body, (100 +
        // 1000) / 2 leaves 550.
        if (applied == Fault::CutHalfway) answer.resize((answer.find("\r\n\r\n") + 4 + answer.size()) / 2);
        // Flips the lowest bit, so `}` becomes `|` and the length stays right.
        if (applied == Fault::ChangeLastByte) answer.back() ^= 1;
        client.Write(answer);
    }
}

}  // namespace orvale
