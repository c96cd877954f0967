#pragma once

#include "game/common/stages/master_table.h"

namespace orvale {

struct SalaryBonusRateEntry : MasterEntry<SalaryBonusRateEntry> {
    int64_t Id = 0;

    /// The slowest report that earns this step, in milliseconds from the anomaly's occurrence.
    int64_t Threshold = 0;

    /// In thousandths.
    int64_t Rate = 0;

    ORVALE_RECORD(SalaryBonusRateEntry, Id, Threshold, Rate)
};

using SalaryBonusRateContainer = MasterContainer<SalaryBonusRateEntry>;

/// The factor by which a quick report multiplies its bonus. A report slower than every step earns nothing.
class SalaryBonusRateMaster : public MasterTable<SalaryBonusRateEntry> {
public:
    static constexpr float DefaultRate = 1000;

    using MasterTable::MasterTable;

    /// After loading, and before any lookup.
    void Setup() { CurrentDatas = SortedBy(&SalaryBonusRateEntry::Threshold, GetAll()); }

    const SalaryBonusRateEntry* GetData(int subMillisecond) const {
        const auto step = std::ranges::lower_bound(CurrentDatas, subMillisecond, {}, &SalaryBonusRateEntry::Threshold);
        return step == CurrentDatas.end() ? nullptr : &*step;
    }

    int GetRate(int subMillisecond) const { return static_cast<int>(RateOf(GetData(subMillisecond))); }
    float GetFRate(int subMillisecond) const {
        return static_cast<float>(RateOf(GetData(subMillisecond))) / DefaultRate;
    }

    Rows CurrentDatas;

private:
    static int64_t RateOf(const SalaryBonusRateEntry* step) { return step ? step->Rate : 0; }
};

}  // namespace orvale
