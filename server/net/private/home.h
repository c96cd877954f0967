#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/asio/execution.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include "server/net/private/asio.h"

namespace orvale::server {

/// The event loop on which all of one connection's work runs. It can change while the connection is open, so that the
/// members of a lobby can share a loop, and a datagram between them is relayed on one thread without waking another.
/// Work given to a home runs on its loop of the moment: work that was already on its way to a former loop follows it.
class Home : public std::enable_shared_from_this<Home> {
public:
    explicit Home(asio::io_context& loop) : _loop(&loop) {}
    Home(const Home&) = delete;

    asio::io_context& Loop() const { return *_loop.load(std::memory_order_acquire); }

    /// True on the loop's own thread, unless a move is under way.
    bool IsHere() const {
        // The loop first: a move marks itself under way before it names the new loop, so a thread that finds its own
        // loop named finds the move marked too, until it is over.
        auto& loop = Loop();
        return !_isMoving.load(std::memory_order_acquire) && loop.get_executor().running_in_this_thread();
    }

    /// Runs `task` on the loop, later; never at once.
    template <class Task>
    void Post(Task task) {
        Forward(Homing<Task>{shared_from_this(), std::move(task)});
    }

    /// On the loop's own thread: makes `loop` the home, with `move` run in between, before any work runs there. What
    /// is given to the home meanwhile waits, and then goes to the new loop in the order given.
    template <class Move>
    void MoveTo(asio::io_context& loop, Move move) {
        _isMoving.store(true, std::memory_order_release);
        _loop.store(&loop, std::memory_order_release);
        move();
        const std::scoped_lock lock(_mutex);
        _isMoving.store(false, std::memory_order_release);
        for (auto& task : _held) asio::post(loop, [task = std::move(task)] { task->Run(); });
        _held.clear();
    }

private:
    /// Work that runs only on its home's loop of the moment, and that moves on if it finds itself elsewhere.
    template <class Task>
    struct Homing {
        std::shared_ptr<Home> home;
        Task task;

        void operator()() {
            if (home->IsHere()) return task();
            auto& forwarder = *home;
            forwarder.Forward(std::move(*this));
        }
    };

    struct Held {
        virtual ~Held() = default;
        virtual void Run() = 0;
    };

    template <class Task>
    struct HeldTask final : Held {
        explicit HeldTask(Task task) : task(std::move(task)) {}
        void Run() override { task(); }
        Task task;
    };

    template <class Task>
    void Forward(Homing<Task> homing) {
        if (_isMoving.load(std::memory_order_acquire)) {
            const std::scoped_lock lock(_mutex);
            if (_isMoving.load(std::memory_order_relaxed)) {
                _held.push_back(std::make_unique<HeldTask<Homing<Task>>>(std::move(homing)));
                return;
            }
        }
        asio::post(Loop(), std::move(homing));
    }

    std::atomic<asio::io_context*> _loop;
    std::atomic<bool> _isMoving = false;
    std::mutex _mutex;
    std::vector<std::unique_ptr<Held>> _held;
};

/// Runs a connection's work at its home: what its sockets, timers and handlers are made with.
class HomeExecutor {
public:
    explicit HomeExecutor(std::shared_ptr<Home> home, bool mayRunAtOnce = true) noexcept
        : _home(std::move(home)), _mayRunAtOnce(mayRunAtOnce) {}

    Home& GetHome() const noexcept { return *_home; }

    asio::execution_context& query(asio::execution::context_t) const noexcept { return _home->Loop(); }

    asio::execution::blocking_t query(asio::execution::blocking_t) const noexcept {
        if (_mayRunAtOnce) return asio::execution::blocking.possibly;
        return asio::execution::blocking.never;
    }

    HomeExecutor require(asio::execution::blocking_t::never_t) const noexcept { return HomeExecutor(_home, false); }
    HomeExecutor require(asio::execution::blocking_t::possibly_t) const noexcept { return HomeExecutor(_home, true); }

    template <class Task>
    void execute(Task&& task) const {
        if (_mayRunAtOnce && _home->IsHere()) {
            std::decay_t<Task> copy(std::forward<Task>(task));
            return copy();
        }
        _home->Post(std::decay_t<Task>(std::forward<Task>(task)));
    }

    bool operator==(const HomeExecutor& other) const noexcept {
        return _home == other._home && _mayRunAtOnce == other._mayRunAtOnce;
    }
    bool operator!=(const HomeExecutor& other) const noexcept { return !(*this == other); }

private:
    std::shared_ptr<Home> _home;
    bool _mayRunAtOnce;
};

}  // namespace orvale::server
