#include "server/net/arrivals.h"

#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace orvale::server {

Time Arrivals::ArrivedBy(int descriptor, Time now) {
    int unread = 0;
    // Without a backlog, as almost always, one call tells enough.
    if (ioctl(descriptor, FIONREAD, &unread) != 0 || unread <= 0) {
        _readings.clear();
        return now;
    }
    tcp_info info{};
    socklen_t size = sizeof info;
    if (getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) return now;
    return ArrivedBy(now, info.tcpi_bytes_received, static_cast<std::uint64_t>(unread));
}

Time Arrivals::ArrivedBy(Time now, std::uint64_t received, std::uint64_t unread) {
    // Forgetting the oldest only makes the time later, and so the wait shorter than it was.
    if (_readings.size() == MostReadings) _readings.pop_front();
    _readings.push_back({now, received});
    const auto read = received - std::min(unread, received);
    while (_readings.front().received < read) _readings.pop_front();
    return _readings.front().at;
}

}  // namespace orvale::server
