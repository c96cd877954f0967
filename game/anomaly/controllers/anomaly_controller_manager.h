#pragma once

#include <string>
#include <vector>

#include "framework/core/managers/singleton_component.h"
#include "game/anomaly/controllers/anomaly_branch_controller.h"
#include "game/anomaly/tables/anomaly_settings.h"

namespace orvale {

/// Owns the anomalies placed in a site's scene: binds each to its row of the shift's tables, and drives those that
/// have one. It also keeps the rooms at the player's brightness and plays the failure effect.
class AnomalyControllerManager : public SingletonComponent<AnomalyControllerManager> {
public:
    using Controllers = std::vector<Ref<BaseAnomalyController>>;

    static constexpr std::string_view InGameAnomalySoundAddress =
        "Assets/AddressableAssets/ScriptableObjects/InGameAnomalySound";

    /// What is placed in one room. It is an anomaly's row, not this list, that says which camera shows it.
    struct AnomalyList {
        std::string locationName;
        Controllers anomalyControllers;
        std::vector<Ref<BaseAnomalyBranchController>> anomalyBranchControllers;

        ORVALE_RECORD(AnomalyList, locationName, anomalyControllers, anomalyBranchControllers)
    };

    /// After the scheduler, the camera view and the HUD. A row whose camera the scene lacks is logged and skipped.
    Task<> SetupAsync(Ref<IAmbienceSound> ambienceSoundController, Ref<ICameraView> cameraViewController,
                      std::string stageName, float deltaTime);
    Task<> UpdateAsync(float deltaTime);
    void Dispose();

    /// To be called when the display mode has changed.
    void RefreshAllDisplays() const;
    Task<> PlayFailureEffectAsync() const;

    /// In the order they are updated.
    const Controllers& BoundControllers() const { return _controllers; }
    Ref<BaseAnomalyController> GetAnomalyController(int anomalyId) const;
    Ref<BaseAnomalyController> GetControllerByReportAnomalyId(int reportAnomalyId) const;

    /// Whether only one of two players would see the anomaly.
    bool IsRoleDependent(int anomalyId) const;

private:
    bool IsDontDestroy() const override { return false; }

    /// Settles the room's branches, and gives its controllers ready and in the order of their ids.
    static Task<Controllers> InitializeRoom(AnomalyList room, float deltaTime);
    void BindAll(const Controllers& placed);
    void Bind(const Controllers& placed, const SO_NonMasterAnomalyData::AnomalyEntry& entry);
    void OnAnomalySelectedAssignRole(int64_t anomalyId, std::optional<AnomalyTargetRole> role) const;

    /// One for each camera, in their order.
    std::vector<Ref<IBackground>> _backgroundControllerList;
    std::vector<AnomalyList> _anomalyList;
    Ref<IFailureEffect> _failureEffectController;
    Asset<SO_NonMasterAnomalyData> _nonMasterAnomalyData;

    Controllers _controllers;
    Ref<IAmbienceSound> _ambienceSoundController;
    Ref<ICameraView> _cameraViewController;
    Asset<SO_InGameAnomalySound> _anomalySound;

    ORVALE_FIELDS(AnomalyControllerManager, Component, _backgroundControllerList, _anomalyList,
                  _failureEffectController, _nonMasterAnomalyData)
};

}  // namespace orvale
