/*
 * Tests the gate once a frame; nothing suspends between the last test and the making of the
 * `Turn`, so two callers cannot both pass.
 */
#include "engine/tasks/one_at_a_time.h"

#include "engine/tasks/wait.h"

namespace orvale {

Task<OneAtATime::Turn> OneAtATime::Enter() {
    while (_running) co_await NextFrame();
    co_return Turn(*this);
}

}  // namespace orvale
