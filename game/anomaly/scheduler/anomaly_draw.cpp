/*
 * Finds an anomaly by trying one category after another along the cycle, splitting each category's
 * rows into new and known by `reportedIds` and taking 0 to mean that a try gave nothing.
 */
#include "game/anomaly/scheduler/anomaly_draw.h"

#include "engine/maths/random.h"
#include "game/anomaly/scheduler/selector_log.h"

namespace orvale {

namespace {

int64_t DrawIn(const AnomalyDraw& draw, int64_t category) {
    const bool prefersNew = Random::Value() < draw.newAnomalyRate;
    std::vector<int64_t> fresh;
    std::vector<int64_t> known;
    for (const StageAnomalyListEntry& row : draw.candidatesIn(category)) {
        if (row.CategoryId != category) continue;
        (draw.reportedIds.contains(static_cast<int>(row.AnomalyId)) ? known : fresh).push_back(row.AnomalyId);
    }

    if (fresh.empty()) {
        if (known.empty()) return 0;
        const bool skips = Random::Value() < draw.categorySkipRate;
        SelectorLog.Info("カテゴリ（{}）に新規異常がないのでスキップする？ -> {}", category, skips ? "はい" : "いいえ");
        if (skips) return 0;
    }
    // With both lists filled `prefersNew` decides: at a rate of 0.75, about three draws in four
    // take a new id. With only one filled, that one is used.
    const std::vector<int64_t>& ids = (prefersNew && !fresh.empty()) || known.empty() ? fresh : known;
    return ids[Random::Range(0, static_cast<int>(ids.size()))];
}

}  // namespace

int64_t AnomalyDraw::GetSelectedAnomalyId(int64_t currentCategory) const {
    for (int tries = 0; tries < MaxTries; ++tries) {
        if (const int64_t anomalyId = DrawIn(*this, currentCategory)) return anomalyId;
        // Moves only this by-value copy; the caller's own category stays put.
        currentCategory = cycle.GetNextCategory(currentCategory);
    }
    return 0;
}

}  // namespace orvale
