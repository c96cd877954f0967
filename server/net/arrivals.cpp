#include "server/net/arrivals.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace orvale::server {

Time Arrivals::ArrivedBy(int descriptor, Time now, std::size_t held, bool isDrained) {
    int waiting = 0;
    const bool counted = isDrained || ioctl(descriptor, FIONREAD, &waiting) == 0;
    const auto unread = static_cast<std::uint64_t>(std::max(waiting, 0)) + held;
    // Without a backlog, as almost always, one call tells enough.
    if (!counted || unread == 0) {
        _readings.clear();
        return now;
    }
    tcp_info info{};
    socklen_t size = sizeof info;
    if (getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) return now;
    return ArrivedBy(now, info.tcpi_bytes_received, unread);
}

Time Arrivals::ArrivedBy(Time now, std::uint64_t received, std::uint64_t unread) {
    // Forgetting the oldest only makes the time later, and so the wait shorter than it was.
    if (_readings.size() == MostReadings) _readings.pop_front();
    _readings.push_back({now, received});
    const auto read = received - std::min(unread, received);
    while (_readings.front().received < read) _readings.pop_front();
    return _readings.front().at;
}

void Arrivals::Stamp(int descriptor) {
    const int on = 1;
    // Without stamps, only the readings above tell of a wait.
    setsockopt(descriptor, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on);
}

ssize_t Arrivals::Receive(int descriptor, void* into, std::size_t size, std::optional<Time>& arrivedBy) {
    iovec piece{.iov_base = into, .iov_len = size};
    alignas(cmsghdr) std::byte control[CMSG_SPACE(sizeof(timespec))];
    msghdr message{};
    message.msg_iov = &piece;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const auto got = recvmsg(descriptor, &message, MSG_DONTWAIT);
    if (got <= 0) return got;

    arrivedBy.reset();
    for (auto* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_TIMESTAMPNS) continue;
        timespec stamp{};
        std::memcpy(&stamp, CMSG_DATA(header), sizeof stamp);
        // The stamp is on the wall clock, so the wait is measured on it too, and never taken as negative. A change of
        // the wall clock misjudges only the waits of what was read across it.
        timespec wall{};
        clock_gettime(CLOCK_REALTIME, &wall);
        const auto waited =
            std::chrono::seconds(wall.tv_sec - stamp.tv_sec) + std::chrono::nanoseconds(wall.tv_nsec - stamp.tv_nsec);
        arrivedBy = Clock::now() - std::max(std::chrono::duration_cast<Clock::duration>(waited), Clock::duration{});
    }
    return got;
}

}  // namespace orvale::server
