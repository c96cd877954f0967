/*
 * Keeps one event per phase in a shared service, indexed by the phase's number, so `Phase::Count`
 * is no valid argument.
 */
#include "engine/time/phase.h"

#include <array>

#include "engine/base/service.h"

namespace orvale {
namespace {

struct PhaseEvents : std::array<Event<>, static_cast<size_t>(Phase::Count)> {};

}  // namespace

Event<>& OnPhase(Phase phase) {
    return Service<PhaseEvents>()[static_cast<size_t>(phase)];
}

}  // namespace orvale
