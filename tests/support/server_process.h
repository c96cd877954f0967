/*
 * Starts the server program as a child and learns from its first line of output which address it
 * listens on. That line also serves as the sign that it is ready, so the constructor blocks until
 * it comes or the output ends. The child's id is 0 whenever there is no child to stop, which lets
 * `Stop` be called more than once.
 */
#pragma once

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "protocol/server_address.h"

namespace orvale {

/// `orvale-server` on loopback, in a process of its own, ready once constructed and killed when destroyed.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& dataDir, std::vector<std::string> options = {},
                           std::uint16_t port = 0) {
        // Looks beside the running test program, so the working directory does not matter.
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("orvale-server");
        options.insert(options.begin(),
                       {program, "--data-dir", dataDir, "--listen", "127.0.0.1:" + std::to_string(port)});
        const auto line = SpawnAndReadLine(options);

        const std::string_view greeting = "listening on ";
        if (!line.starts_with(greeting)) {
            // A constructor that throws gets no destructor call, so the child has to be ended
            // here. If none was started, this does nothing.
            Stop(SIGKILL);
            throw std::runtime_error("orvale-server did not start");
        }
        _address = protocol::ServerAddress::Parse(line.substr(greeting.size())).value();
    }

    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess() { Stop(SIGKILL); }

    const protocol::ServerAddress& Address() const { return _address; }
    pid_t Id() const { return _id; }

    /// Sends the signal and waits. True when the server then exited by itself with status 0.
    bool Stop(int signal) {
        if (_id == 0) return false;
        int status = 0;
        kill(_id, signal);
        // Clears the id as it waits. Once reaped, the number may pass to another process, which a
        // second `Stop` must not signal.
        waitpid(std::exchange(_id, 0), &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    std::string SpawnAndReadLine(std::vector<std::string> arguments) {
        std::vector<char*> argv;
        // The pointers lead into `arguments`, which must stay unchanged until the spawn.
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        int output[2];
        // Both ends close when the child's program starts; only the copy made as its standard
        // output stays open.
        if (pipe2(output, O_CLOEXEC) != 0) return {};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        if (posix_spawn(&_id, argv[0], &actions, nullptr, argv.data(), environ) != 0) _id = 0;
        posix_spawn_file_actions_destroy(&actions);
        // While this end stayed open here, a child that died without a word would leave the read
        // below waiting for ever.
        close(output[1]);

        std::string line;
        for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
        close(output[0]);
        return line;
    }

    pid_t _id = 0;
    protocol::ServerAddress _address;
};

}  // namespace orvale
