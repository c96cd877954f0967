#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "protocol/server_address.h"
#include "server/base/limits.h"
#include "server/base/log.h"

namespace orvale::server {

struct Options {
    /// Holds the database, the server's own certificate and the files that the operator edits.
    std::filesystem::path dataDir;
    /// The game's content, whose remote part is served. When empty, there is none.
    std::filesystem::path contentDir;

    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    std::uint16_t port = 0;
    /// Plain HTTP is refused anywhere but on loopback.
    bool tls = false;
    /// PEM files. Without them the server makes a certificate of its own, which its address then pins.
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;

    std::vector<std::string> developers;
    unsigned threads = 1;
    Limits limits;
    /// Takes a line on what the server holds and what it could not deliver, once a minute when that has changed.
    Log status;
    Log log = LogToStandardError;
};

/// The whole server, running on threads of its own from construction to destruction. It starts at once: the database
/// is opened and the content hashed when a request first needs them. Throws `std::exception` if it cannot listen.
class Server {
public:
    explicit Server(const Options& options);
    ~Server();

    /// What a client needs to reach this server and to know it.
    const protocol::ServerAddress& Address() const;

    /// Opens the database now, and throws if it cannot be used.
    void OpenStore();
    /// What it holds, and what it could not deliver since it started.
    std::string Status() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace orvale::server
