#pragma once

#include "game/common/stages/master_table.h"

namespace orvale {

/// When a scripted event happens, in real milliseconds from the start of the shift.
struct EventListEntry : MasterEntry<EventListEntry> {
    int64_t Id = 0;
    int64_t StageId = 0;
    int64_t GroupId = 0;
    int64_t AnomalyId = 0;

    /// The lowest level at which it is scheduled.
    int64_t DifficultyLevel = 0;
    int64_t OccurrenceMinAt = 0;
    int64_t OccurrenceMaxAt = 0;

    /// When above 0, its fixed time until the player has once watched it.
    int64_t OccurrenceFirstTimeAt = 0;
    int64_t EventMinAt = 0;
    bool IsRequiredFirstTime = false;
    bool IsCanSkip = false;
    int64_t LocationId = 0;

    ORVALE_RECORD(EventListEntry, Id, StageId, GroupId, AnomalyId, DifficultyLevel, OccurrenceMinAt, OccurrenceMaxAt,
                  OccurrenceFirstTimeAt, EventMinAt, IsRequiredFirstTime, IsCanSkip, LocationId)
};

using EventListContainer = MasterContainer<EventListEntry>;

/// The scripted events of every site.
class EventListMaster : public MasterTable<EventListEntry> {
public:
    using MasterTable::GetAll;
    using MasterTable::MasterTable;

    void Setup(int64_t groupId, int64_t stageDifficulty) { _currentDatas = GetAll(groupId, stageDifficulty); }
    const Rows& CurrentDatas() const { return _currentDatas; }

    Rows GetAll(int64_t groupId, int64_t stageDifficulty) const {
        return Where([&](const EventListEntry& row) {
            return row.GroupId == groupId && row.DifficultyLevel <= stageDifficulty;
        });
    }
    Rows GetEventsByAnomalyId(int64_t anomalyId) const { return With(&EventListEntry::AnomalyId, anomalyId); }
    Rows GetEventsByLocation(int64_t locationId) const { return With(&EventListEntry::LocationId, locationId); }

private:
    Rows _currentDatas;
};

}  // namespace orvale
