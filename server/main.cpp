/*
 * Turns the command line into options, raises the descriptor limit, and runs the server until
 * SIGINT or SIGTERM. The options begin with defaults that parsing overwrites, and the server is
 * built only after both steps. A standard exception that reaches `main` is logged and ends the
 * program with 1.
 */
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/resource.h>

#include "server/server.h"

namespace {

using namespace orvale;

// Goes up from the running binary's directory: /opt/orvale/bin/orvale-server leads to
// /opt/orvale/share/orvale/content. Throws if the link cannot be read.
std::filesystem::path InstalledContent() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/orvale/content";
}

void DeclareOptions(CLI::App& app, server::Options& options) {
    // The scheme is put in front so that the parser for whole addresses can read a bare HOST:PORT.
    // The reference means `options` must outlive the parsing.
    const auto readListen = [&options](const std::string& text) {
        const auto address = protocol::ServerAddress::Parse("https://" + text);
        if (!address) throw CLI::ValidationError("--listen", "expected HOST:PORT");
        options.host = address->host;
        options.port = address->port;
    };
    app.add_option("--data-dir", options.dataDir, "Where the database and the operator's files are")->required();
    app.add_option_function<std::string>("--listen", readListen, "HOST:PORT; port 0 takes a free one")->required();
    auto* cert = app.add_option("--cert", options.certificateFile, "Certificate chain (PEM)")->check(CLI::ExistingFile);
    auto* key = app.add_option("--key", options.keyFile, "Its private key (PEM)")->check(CLI::ExistingFile);
    // Either file without the other is an error on the command line; leaving out both is accepted.
    cert->needs(key);
    key->needs(cert);
    app.add_option("--developer", options.developers, "A user id that may use the debug options");
    app.add_option("--content", options.contentDir, "The content to serve, in place of the installed one")
        ->check(CLI::ExistingDirectory);
    app.add_option("--threads", options.threads, "Threads for the players' connections; one for each core by default")
        ->check(CLI::Range(1, 256));
    app.add_option("--connections", options.limits.connections, "The most connections held at once")
        ->check(CLI::Range(1, 10'000'000));
}

/// Every player needs a descriptor, and the usual soft limit is about a thousand.
void AllowManySockets() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    // A process may raise its soft limit to the hard one without privileges. If that fails, the
    // server runs with the limit it has.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

void ServeUntilStopped(const server::Options& options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    // A new thread inherits the mask of the one that starts it, so this must come before the
    // server is made.
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    server::Server server(options);
    server.OpenStore();
    fmt::print("listening on {}\n", server.Address().ToString());
    // Standard output to a pipe or file is buffered, and without this the line could stay unseen
    // until the program ends.
    std::fflush(stdout);

    int received = 0;
    // A signal that came during startup has stayed pending and is taken here at once.
    sigwait(&stop, &received);
    server::LogToStandardError(server.Status());
}

}  // namespace

int main(int argc, char** argv) try {
    // `hardware_concurrency` may give 0 when the number is unknown, hence at least one thread.
    server::Options options{.contentDir = InstalledContent(),
                            .tls = true,
                            .threads = std::max(std::thread::hardware_concurrency(), 1U),
                            .status = server::LogToStandardError};
    CLI::App app("Serves Orvale's web API, content, accounts, lobbies and relay.", "orvale-server");
    DeclareOptions(app, options);
    // Returns from `main` by itself after `--help` or a bad argument, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    AllowManySockets();
    ServeUntilStopped(options);
    return 0;
} catch (const std::exception& error) {
    server::LogToStandardError(error.what());
    return 1;
}
