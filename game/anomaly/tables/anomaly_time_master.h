#pragma once

#include "game/common/stages/master_table.h"

namespace orvale {

/// One band of a shift, with the pause between two draws while it lasts. Times are real milliseconds.
struct AnomalyTimeEntry : MasterEntry<AnomalyTimeEntry> {
    int64_t Id = 0;
    int64_t DifficultyLevel = 0;

    /// Its place among the bands of its level, from 0. A gap ends the sequence.
    int64_t SwitchingId = 0;

    /// When it ends, from the start of the shift.
    int64_t SwitchingTime = 0;
    int64_t MinTime = 0;
    int64_t MaxTime = 0;

    ORVALE_RECORD(AnomalyTimeEntry, Id, DifficultyLevel, SwitchingId, SwitchingTime, MinTime, MaxTime)
};

using AnomalyTimeContainer = MasterContainer<AnomalyTimeEntry>;

/// How the pace of anomalies changes through a shift.
class AnomalyTimeMaster : public MasterTable<AnomalyTimeEntry> {
public:
    using MasterTable::MasterTable;

    /// Keeps the bands of exactly this level, and makes the first one current.
    void Setup(int64_t difficultyLevel);
    const Rows& CurrentDatas() const { return _currentDatas; }

    /// Null past the last band.
    const AnomalyTimeEntry* CurrentData() const { return _currentData; }
    void SwitchingNext();
    bool IsSwitchingTime(int64_t currentTime) const;

private:
    Rows _currentDatas;
    const AnomalyTimeEntry* _currentData = nullptr;
};

}  // namespace orvale
