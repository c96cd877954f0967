/*
 * Works in two passes over one list: arming a moment gives its entries a due time, and later
 * passes hand over those whose time has come. Both marks stay on the entry, so neither step
 * repeats until the list is set up again.
 */
#include "game/anomaly/linked/linked_inserts.h"

#include "engine/maths/random.h"
#include "game/anomaly/context/shift_time.h"

namespace orvale {

void LinkedInserts::Setup(const std::vector<AnomalyInsertData>& inserts) {
    _entries.clear();
    for (const AnomalyInsertData& insert : inserts) {
        if (insert.anomalyId >= 1) _entries.push_back({insert});
    }
}

void LinkedInserts::Arm(AnomalyIgnitionType type) {
    for (Entry& entry : _entries) {
        if (entry.type != type || entry.ignitionTiming) continue;
        const int delay = Random::Range(entry.minMillisecond, entry.maxMillisecond);
        // A delay of 500 is kept as 500 for `Reporting`, to be measured against the hold, and
        // otherwise becomes a point on the game clock.
        entry.ignitionTiming = type == AnomalyIgnitionType::Reporting ? delay : ShiftTime::GameAfter(delay);
    }
}

void LinkedInserts::FireDue(const std::function<bool(int64_t)>& hasHoldReached,
                            const std::function<void(const AnomalyInsertData&)>& fire) {
    for (Entry& entry : _entries) {
        if (entry.isInsert || !entry.ignitionTiming) continue;
        entry.isInsert = entry.type == AnomalyIgnitionType::Reporting
                             ? hasHoldReached(*entry.ignitionTiming)
                             : ShiftTime::HasGameReached(*entry.ignitionTiming);
        if (entry.isInsert) fire(entry);
    }
}

}  // namespace orvale
