#pragma once

#include <functional>
#include <string>

#include "framework/core/managers/custom_component.h"
#include "framework/presentation/text/text_controller.h"
#include "game/frontend/maintenance/eos_maintenance_helper.h"

namespace orvale {

/// An id of 0 leaves its line empty.
struct EosMaintenanceLocalizationData {
    TextId mainTextId;
    TextId subTextId;

    ORVALE_RECORD(EosMaintenanceLocalizationData, mainTextId, subTextId)
};

/// The title's banner for a maintenance of the online service that is under way or near. It blocks nothing.
class EosMaintenanceController final : public CustomComponent {
public:
    using InfoList = EosMaintenanceHelper::InfoList;

    static constexpr const char* MaintenanceDateTimeReplacementTag = "%_date_time_%";

    Task<> InitializeAsync(float deltaTime) override;
    Task<> UpdateAsync(float deltaTime) override;

    /// False, leaving the banner as it is, while another refresh runs and when neither list could be read.
    Task<bool> RefreshAsync();
    bool IsFetchSucceeded() const { return _isFetchSucceeded; }

    const InfoList& ActiveList() const { return _activeList; }
    const InfoList& UpcomingList() const { return _upcomingList; }
    bool IsUnderMaintenance() const { return !_activeList.empty(); }
    bool HasUpcomingMaintenance() const { return !_upcomingList.empty(); }
    const EosMaintenanceInfo* NextUpcoming() const { return HasUpcomingMaintenance() ? &_upcomingList[0] : nullptr; }
    const EosMaintenanceInfo* CurrentInfo() const { return IsUnderMaintenance() ? &_activeList[0] : NextUpcoming(); }

    /// Runs after each refresh that succeeds.
    std::function<void(EosMaintenanceController&)> OnUpdatedAction;

private:
    void ApplyDisplay() const;

    Ref<SceneObject> _root;
    Ref<TextController> _mainTextController;
    Ref<TextController> _subTextController;
    bool _isFetchOnInitialize = true;
    std::string _componentKeyword = EosMaintenanceDefine::TargetComponentKeyword;
    float _upcomingWithinDays = EosMaintenanceDefine::DefaultUpcomingWithinDays;

    /// 0 is never.
    float _autoRefreshIntervalSeconds = 0;
    EosMaintenanceLocalizationData _activeLocalizationData;
    EosMaintenanceLocalizationData _upcomingLocalizationData;

    InfoList _activeList;
    InfoList _upcomingList;
    bool _isFetching = false;
    bool _isFetchSucceeded = false;
    float _elapsedTime = 0;

    ORVALE_FIELDS(EosMaintenanceController, CustomComponent, _root, _mainTextController, _subTextController,
                  _isFetchOnInitialize, _componentKeyword, _upcomingWithinDays, _autoRefreshIntervalSeconds,
                  _activeLocalizationData, _upcomingLocalizationData)
};

}  // namespace orvale
