#include "server/net/arrivals.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <utility>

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
        _before.reset();
        return now;
    }
    tcp_info info{};
    socklen_t size = sizeof info;
    if (getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) return now;
    return ArrivedBy(now, info.tcpi_bytes_received, unread);
}

Time Arrivals::ArrivedBy(Time now, std::uint64_t received, std::uint64_t unread, std::optional<Time> stamp,
                         LoopDelay* loop) {
    const auto pace = Pace(now, received);
    const auto stamped = std::min(stamp.value_or(now), now);
    if (unread == 0) {
        // What comes next arrives after this.
        _readings.clear();
        _before = Reading{now, received};
        return stamped;
    }
    const bool isFirstSinceEmpty = _readings.empty() && _before;
    if (isFirstSinceEmpty) _notBefore.reset();
    // Forgetting the oldest only makes the time later, and so the wait shorter than it was.
    if (_readings.size() == MostReadings) _readings.pop_front();
    _readings.push_back({now, received});
    const auto read = received - std::min(unread, received);
    while (_readings.front().received < read) {
        _before = _readings.front();
        _readings.pop_front();
    }
    const auto latest = std::min(_readings.front().at, stamped);
    // Without the stamp, a wait in an otherwise empty buffer is not seen at all, and nothing is spread over it.
    const bool isSpread = stamp && pace && _before && _before->at < latest;
    auto arrived = latest;
    if (isSpread) {
        const auto behind = std::chrono::duration<double>(static_cast<double>(unread) / *pace);
        arrived = std::clamp(stamped - std::chrono::duration_cast<Clock::duration>(behind), _before->at, latest);
    }
    if (!loop) return arrived;
    // What has come since the connection was found empty came no earlier than the loop's others tell that such a
    // connection waits, from the first of it read on.
    if (isFirstSinceEmpty) {
        if (isSpread) loop->Note(now, now - arrived);
        _notBefore = now - 2 * loop->Lately(now);
    }
    if (!_notBefore) return arrived;
    return std::clamp(arrived, std::min(*_notBefore, latest), latest);
}

std::optional<double> Arrivals::Pace(Time now, std::uint64_t received) {
    if (!_paceTo || now - _paceTo->at >= PaceSpan) {
        _paceFrom = std::exchange(_paceTo, Reading{now, received});
    }
    // A pace from before a silence tells nothing of what comes after it.
    if (!_paceFrom || now - _paceFrom->at > 4 * PaceSpan || received <= _paceFrom->received) return std::nullopt;
    return static_cast<double>(received - _paceFrom->received) /
           std::chrono::duration<double>(now - _paceFrom->at).count();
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

LoopDelay& LoopDelay::OfThisThread() {
    thread_local LoopDelay delay;
    return delay;
}

void LoopDelay::Note(Time now, Clock::duration waited) {
    _noted[_next] = {now, waited};
    _next = (_next + 1) % MostNoted;
    _isFound = false;
}

Clock::duration LoopDelay::Lately(Time now) {
    if (_isFound && now - _foundAt < Kept) return _found;
    std::array<Clock::duration, MostNoted> recent{};
    std::size_t count = 0;
    for (const auto& noted : _noted) {
        if (noted.at != Time{} && now - noted.at <= Span) recent[count++] = noted.waited;
    }
    const auto middle = recent.begin() + static_cast<std::ptrdiff_t>(count / 2);
    if (count > 0) std::nth_element(recent.begin(), middle, recent.begin() + static_cast<std::ptrdiff_t>(count));
    _found = count > 0 ? *middle : Clock::duration{};
    _foundAt = now;
    _isFound = true;
    return _found;
}

}  // namespace orvale::server
