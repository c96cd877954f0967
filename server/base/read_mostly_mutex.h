#pragma once

#include <array>
#include <cstddef>
#include <shared_mutex>

namespace orvale::server {

/// A lock that many threads take shared at once, for each datagram, and that is taken alone only now and then. A
/// `std::shared_mutex` keeps one count of its readers, which every reader changes, so the memory that holds it moves
/// between the readers' processors at each lock and unlock. This one has a share for each of several threads: a
/// reader locks only its own thread's, which no other reader touches unless more threads read than there are shares,
/// and a writer locks them all, always in the same order. Meets the standard's SharedMutex requirements but for
/// `try_lock` and `try_lock_shared`.
class ReadMostlyMutex {
public:
    void lock() {
        for (auto& share : _shares) share.mutex.lock();
    }

    void unlock() {
        for (auto& share : _shares) share.mutex.unlock();
    }

    /// A thread's shared lock is unlocked on that thread, as the standard asks, so it finds the same share.
    void lock_shared() { _shares[ThisThreadsShare()].mutex.lock_shared(); }
    void unlock_shared() { _shares[ThisThreadsShare()].mutex.unlock_shared(); }

    static constexpr std::size_t Shares = 32;

    /// Which share the calling thread takes: threads are numbered as they first lock one of these.
    static std::size_t ThisThreadsShare();

private:
    /// Each on a cache line of its own.
    struct alignas(64) Share {
        std::shared_mutex mutex;
    };

    std::array<Share, Shares> _shares;
};

}  // namespace orvale::server
