#pragma once

#include <cstdint>
#include <utility>

#include "engine/tasks/task.h"

namespace orvale {

/// Lets one run of a set-up be in progress at a time, for the managers that load once per run of the game:
///
///     const auto turn = co_await _loading.Enter();
///     if (_loaded) co_return;
///
/// A caller that comes while another holds its turn waits, testing once a frame, until that turn ends, and then
/// looks again for itself: after a run that succeeded it returns at once, and after one that failed it tries anew.
/// A caller that finds nobody running takes its turn without waiting a frame.
class OneAtATime {
public:
    /// Held while its run goes on; the next caller's turn begins at the first frame after it is dropped.
    class [[nodiscard]] Turn {
    public:
        explicit Turn(OneAtATime& gate) : _gate(&gate), _number(++gate._turns) { gate._running = true; }
        Turn(Turn&& other) noexcept : _gate(std::exchange(other._gate, nullptr)), _number(other._number) {}
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        Turn& operator=(Turn&&) = delete;
        ~Turn() {
            if (_gate && _gate->_turns == _number) _gate->_running = false;
        }

    private:
        OneAtATime* _gate;
        int64_t _number;
    };

    /// Ends once nobody else holds a turn, and gives this caller's.
    Task<Turn> Enter();

    bool Running() const { return _running; }

    /// Lets the next caller in at once, as when what was loading is no longer wanted; the turn in progress still runs
    /// to its end, which then changes nothing here.
    void Abandon() { _running = false; }

private:
    bool _running = false;
    int64_t _turns = 0;
};

}  // namespace orvale
