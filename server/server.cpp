/*
 * Builds the store, web interface, hub and listener from the options and owns them as one block
 * behind Server, whose methods pass straight through to them.
 */
#include "server/server.h"

#include <array>
#include <optional>
#include <stdexcept>

#include <unistd.h>

#include "server/base/store.h"
#include "server/net/certificate.h"
#include "server/net/listener.h"
#include "server/online/hub.h"
#include "server/web/content_library.h"
#include "server/web/web_api.h"

namespace orvale::server {
namespace {

std::optional<Certificate> CertificateFor(const Options& options) {
    if (!options.tls) {
        // Without TLS a host that is not loopback fails the whole construction, before the
        // listener exists.
        if (!protocol::IsLoopbackHost(options.host)) throw std::invalid_argument("Plain HTTP is for loopback only");
        return std::nullopt;
    }
    if (options.certificateFile.empty()) return OwnCertificate(options.dataDir / "certificate.pem");
    return Certificate{.chainFile = options.certificateFile, .keyFile = options.keyFile};
}

// A wildcard address is good for listening but not for connecting, so the machine's own name
// stands in for it.
std::string NameToReach(const std::string& host) {
    if (host != "0.0.0.0" && host != "::") return host;
    std::array<char, 256> name{};
    // The last byte is left out of the size and stays zero, so even a truncated name is
    // terminated.
    return gethostname(name.data(), name.size() - 1) == 0 ? name.data() : "localhost";
}

}  // namespace

struct Server::Parts {
    explicit Parts(const Options& options)
        : store(options.dataDir / "orvale.sqlite"),
          content(options.contentDir),
          web(options.dataDir, options.developers, store, content, options.limits, options.log),
          hub(store, options.limits, options.log),
          certificate(CertificateFor(options)),
          listener({options.host, options.port, certificate, options.threads, options.limits, options.status}, web,
                   hub),
          address{options.tls, NameToReach(options.host), listener.Port(), certificate ? certificate->pin : ""} {}

    // The order matters: the listener uses the web interface, hub and certificate, and the address
    // asks the listener for its port. Destruction runs backwards, so the listener goes before what
    // it uses.
    Store store;
    ContentLibrary content;
    WebApi web;
    Hub hub;
    std::optional<Certificate> certificate;
    Listener listener;
    protocol::ServerAddress address;
};

Server::Server(const Options& options) : _parts(std::make_unique<Parts>(options)) {}

// Defined here because Parts is a complete type only in this place.
Server::~Server() = default;

const protocol::ServerAddress& Server::Address() const {
    return _parts->address;
}

void Server::OpenStore() {
    _parts->store.Open();
}

std::string Server::Status() const {
    return _parts->listener.Status();
}

}  // namespace orvale::server
