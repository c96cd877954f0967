/*
 * Times one exchange with an IPv4 host on another thread and hands the figure over without
 * blocking. `Pinger::Start` makes a `SocketPing`, whose `std::async` call runs `Measure`; that
 * opens a socket and lets `AnswersEcho` or `AnswersConnection` do the exchange. The eventfd
 * `_giveUp` leads the other way: `WaitFor` polls it beside the socket, so the destructor can end a
 * wait that has no timeout.
 */
#include "engine/system/ping.h"

#include <cerrno>
#include <chrono>
#include <future>

#include <arpa/inet.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "engine/base/finally.h"

namespace orvale {
namespace {

constexpr uint16_t DnsPort = 53;

/// Blocks until the socket is ready, or gives false when `giveUp` becomes readable first.
bool WaitFor(int socket, short events, int giveUp) {
    pollfd watched[] = {{socket, events, 0}, {giveUp, POLLIN, 0}};
    while (poll(watched, 2, -1) < 0) {
        // A signal that interrupts the poll decides nothing, so the wait starts again.
        if (errno != EINTR) return false;
    }
    // Giving up wins when both are ready. A socket error also ends the wait, and the caller's next
    // call on the socket finds it.
    return watched[1].revents == 0;
}

// Gives the errno rather than a bool, because EINPROGRESS and ECONNREFUSED are not failures to
// `AnswersConnection`.
int Connect(int socket, const sockaddr_in& host) {
    return connect(socket, reinterpret_cast<const sockaddr*>(&host), sizeof host) == 0 ? 0 : errno;
}

bool AnswersEcho(int socket, const sockaddr_in& host, int giveUp) {
    icmphdr message{.type = ICMP_ECHO};
    if (Connect(socket, host) != 0 || send(socket, &message, sizeof message, 0) < 0) return false;
    return WaitFor(socket, POLLIN, giveUp) && recv(socket, &message, sizeof message, 0) > 0 &&
           message.type == ICMP_ECHOREPLY;
}

bool AnswersConnection(int socket, const sockaddr_in& host, int giveUp) {
    int error = Connect(socket, host);
    // When the wait is given up, `error` keeps EINPROGRESS, which counts as no answer below.
    if (error == EINPROGRESS && WaitFor(socket, POLLOUT, giveUp)) {
        socklen_t size = sizeof error;
        // Writable only means that the attempt is over; this replaces EINPROGRESS with how it
        // ended, 0 for success.
        getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size);
    }
    // A refusal has also travelled to the host and back, so it times the trip as well as an
    // acceptance does.
    return error == 0 || error == ECONNREFUSED;
}

float Measure(const std::string& address, int giveUp) {
    sockaddr_in host{.sin_family = AF_INET, .sin_port = htons(DnsPort)};
    if (inet_pton(AF_INET, address.c_str(), &host.sin_addr) != 1) return Ping::Failed;

    constexpr int Flags = SOCK_NONBLOCK | SOCK_CLOEXEC;
    const int icmp = socket(AF_INET, SOCK_DGRAM | Flags, IPPROTO_ICMP);
    const int used = icmp >= 0 ? icmp : socket(AF_INET, SOCK_STREAM | Flags, 0);
    if (used < 0) return Ping::Failed;
    const Finally closing([used] { close(used); });

    const auto start = std::chrono::steady_clock::now();
    if (!(icmp >= 0 ? AnswersEcho : AnswersConnection)(used, host, giveUp)) return Ping::Failed;
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Waits on a thread of its own, since a frame is longer than most round trips.
class SocketPing final : public Ping {
public:
    explicit SocketPing(const std::string& address)
        : _result(std::async(std::launch::async, Measure, address, _giveUp)) {}

    ~SocketPing() override {
        // The order matters: the write wakes the thread from its poll, the wait lets it finish,
        // and only then may the descriptor it polls be closed.
        eventfd_write(_giveUp, 1);
        _result.wait();
        close(_giveUp);
    }

    std::optional<float> Milliseconds() const override {
        if (_result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
        return _result.get();
    }

private:
    // Must stay above `_result`, whose initialiser starts the thread with this descriptor.
    int _giveUp = eventfd(0, EFD_CLOEXEC);
    std::shared_future<float> _result;
};

}  // namespace

std::unique_ptr<Ping> Pinger::Start(const std::string& address) {
    return std::make_unique<SocketPing>(address);
}

}  // namespace orvale
