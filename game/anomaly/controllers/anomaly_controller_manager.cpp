/*
 * Settles which controllers a site uses, ties them to the shift's data, and then passes each frame
 * and the final disposal on to them. SetupAsync first makes the controllers of every room ready,
 * and BindAll then matches them by anomaly id to the table rows and the extra entries. The
 * controllers that found a match form _controllers, which the updates, the lookups by id and
 * Dispose all work from. The camera view, ambience and stage sounds are stored before binding,
 * because Bind hands the sounds to each controller.
 */
#include "game/anomaly/controllers/anomaly_controller_manager.h"

#include "engine/base/stable_sort.h"
#include "engine/render/camera.h"
#include "framework/core/assets/addressable_manager.h"
#include "framework/core/objects/scene_object_ex.h"
#include "game/anomaly/context/in_game_context.h"
#include "game/anomaly/tables/in_game_master_manager.h"
#include "game/common/game_log.h"
#include "game/common/options/option_manager.h"
#include "game/effects/video/video_quad_render_manager.h"

namespace orvale {

namespace {

constexpr GameLog Logger{"AnomalyControllerManager"};

using Controllers = AnomalyControllerManager::Controllers;

// Drops null and repeated controllers, and keeps the order in which they were first added.
void AddOnce(Controllers& controllers, const Ref<BaseAnomalyController>& controller) {
    if (controller && std::ranges::count(controllers, controller) == 0) controllers.push_back(controller);
}

// Uses the getter as the search key, so one function serves both kinds of id. When several
// controllers share an id the first in the list wins; with no match the result is null.
Ref<BaseAnomalyController> FindBy(const Controllers& controllers, int (BaseAnomalyController::*idOf)() const, int id) {
    const auto found = std::ranges::find(controllers, id, idOf);
    return found == controllers.end() ? nullptr : *found;
}

}  // namespace

Task<> AnomalyControllerManager::SetupAsync(Ref<IAmbienceSound> ambienceSoundController,
                                            Ref<ICameraView> cameraViewController, std::string stageName,
                                            float deltaTime) {
    _ambienceSoundController = ambienceSoundController;
    _cameraViewController = cameraViewController;
    _anomalySound = co_await AddressableManager::Instance().LoadAssetAsync<SO_InGameAnomalySound>(
        fmt::format("{}/{}.asset", InGameAnomalySoundAddress, stageName));

    if (_failureEffectController) _failureEffectController->Setup();
    // The list may have empty places. They must stay in it, because a location id is turned into a
    // position here.
    for (const auto& background : _backgroundControllerList) {
        if (background) background->Setup(OptionManager::Instance().BrightnessPercent());
    }

    Controllers placed;
    // Rooms are made ready one after another, so the result runs by room and, within a room, by
    // anomaly id.
    for (const AnomalyList& room : _anomalyList) {
        for (const auto& controller : co_await InitializeRoom(room, deltaTime)) placed.push_back(controller);
    }
    // Binding waits for all the rooms, since a row is matched against every placed controller and
    // not against one room's.
    BindAll(placed);
    Logger.Info("セットアップ完了: {}個のコントローラー", _controllers.size());

    // The subscription is keyed by this object, which is how Dispose finds it again.
    if (const auto selector = InGameContext::Instance().AnomalySelector) {
        selector->OnAnomalySelected.Subscribe(
            this, std::bind_front(&AnomalyControllerManager::OnAnomalySelectedAssignRole, this));
    }
}

// Takes the room by value, so that the coroutine keeps its own lists while it is suspended.
Task<Controllers> AnomalyControllerManager::InitializeRoom(AnomalyList room, float deltaTime) {
    Controllers controllers;
    for (const auto& controller : room.anomalyControllers) AddOnce(controllers, controller);
    for (const auto& branch : room.anomalyBranchControllers) {
        if (!branch) continue;
        co_await branch->InitializeAsync(deltaTime);
        // The choice is read after the branch's own InitializeAsync. A chosen form that is already
        // in the room's list is not added again, so it is initialized once here.
        for (const auto& other : branch->UnselectedControllers()) SetActiveSafe(other, false);
        const auto selected = branch->SelectedController();
        if (!selected || std::ranges::count(controllers, selected) > 0) continue;
        SetActiveSafe(selected, true);
        controllers.push_back(selected);
    }

    // Sorting comes before initialization, so ids are also registered in ascending order. Equal
    // ids keep their places: 7, 3, 7 becomes 3, 7, 7 with the two sevens in their former order.
    StableSortBy(controllers, &BaseAnomalyController::AnomalyId);
    for (const auto& controller : controllers) co_await controller->InitializeAsync(deltaTime);
    co_return controllers;
}

// The order of the rows becomes the order of updates. The extra entries come last, so one that
// repeats an anomaly id from the tables replaces that controller's stage data but leaves its place
// in the order unchanged.
void AnomalyControllerManager::BindAll(const Controllers& placed) {
    _controllers.clear();
    for (const StageAnomalyListEntry& row : InGameMasterManager::Instance().StageAnomalyListMaster->CurrentDatas()) {
        Bind(placed, {.anomalyId = static_cast<int>(row.AnomalyId),
                      .locationId = static_cast<int>(row.LocationId),
                      .anomalyDisplayType = static_cast<AnomalyDisplayType>(row.AnomalyDisplayType),
                      .priority = row.Priority,
                      .salaryBonusId = static_cast<int>(row.SalaryBonusId)});
    }
    if (!_nonMasterAnomalyData) return;
    for (const auto& entry : _nonMasterAnomalyData->anomalyEntries) Bind(placed, entry);
}

void AnomalyControllerManager::Bind(const Controllers& placed, const SO_NonMasterAnomalyData::AnomalyEntry& entry) {
    const InGameMasterManager& masters = InGameMasterManager::Instance();
    // Location ids count from 1. With six backgrounds, ids 1 to 6 pass the first two tests and 0
    // or 7 is refused; the id must also lie below the master's MaxLocationIndex.
    if (entry.locationId < 1 || entry.locationId > std::ssize(_backgroundControllerList) ||
        entry.locationId >= masters.CameraLocationMaster->MaxLocationIndex()) {
        return Logger.Error("Anomaly {} is skipped: the site has no location {}.", entry.anomalyId, entry.locationId);
    }

    const AnomalyStageData stageData{entry.anomalyId, entry.anomalyDisplayType, entry.priority, entry.salaryBonusId,
                                     masters.GetLocationData(entry.locationId)};
    // An entry that matches no placed controller changes nothing, and one that matches several
    // binds them all.
    for (const auto& controller : placed) {
        if (controller->AnomalyId() != entry.anomalyId) continue;
        // Location 3 takes element 2 of the list.
        controller->Setup(stageData, _backgroundControllerList[entry.locationId - 1], _ambienceSoundController,
                          _anomalySound);
        AddOnce(_controllers, controller);
    }
}

// Brightness is read anew each frame, so a changed option shows without another setup. Controllers
// run strictly in turn, each finishing before the next begins.
Task<> AnomalyControllerManager::UpdateAsync(float deltaTime) {
    const bool isThermographyMode = InGameContext::Instance().IsThermographyMode();
    for (const auto& background : _backgroundControllerList) {
        if (background) background->UpdateBrightness(OptionManager::Instance().BrightnessPercent(), isThermographyMode);
    }
    if (const auto screens = VideoQuadRenderManager::Instance()) screens->RefreshFilterAlpha();

    for (const auto& controller : _controllers) co_await controller->UpdateAsync(deltaTime);
}

// The subscription goes first, so no role is assigned to a controller that has been disposed of.
// Controllers also dispose of themselves when destroyed, so their Dispose has to bear a second
// call.
void AnomalyControllerManager::Dispose() {
    if (const auto selector = InGameContext::Instance().AnomalySelector) selector->OnAnomalySelected.Unsubscribe(this);
    for (const auto& controller : _controllers) {
        if (controller) controller->Dispose();
    }
}

void AnomalyControllerManager::RefreshAllDisplays() const {
    const InGameContext& context = InGameContext::Instance();
    const bool isInfraredMode = context.IsInfraredMode();
    const bool isThermographyMode = context.IsThermographyMode();
    // The rooms as placed: a branch's choice catches up with its own next step.
    for (const AnomalyList& room : _anomalyList) {
        for (const auto& controller : room.anomalyControllers) {
            // Before the occurrence and after the report there is no change to show. This also
            // passes over unbound controllers, which are never updated and so never occur.
            if (!controller || !controller->IsAnomaly() || controller->IsReported()) continue;
            controller->DisplayAnomaly(controller->IsVisible(isInfraredMode, isThermographyMode));
        }
    }
}

Task<> AnomalyControllerManager::PlayFailureEffectAsync() const {
    // The videos are hidden even when the scene has no failure effect.
    if (const auto screens = VideoQuadRenderManager::Instance()) screens->SetAllVideoRenderVisible(false);
    if (!_failureEffectController) return {};
    // Needs the camera view that SetupAsync stored, and reads the camera's position and location
    // at the moment of the call.
    return _failureEffectController->PlayAsync(Camera::Main()->Owner()->WorldPosition().x,
                                               _cameraViewController->LocationIndex());
}

Ref<BaseAnomalyController> AnomalyControllerManager::GetAnomalyController(int anomalyId) const {
    return FindBy(_controllers, &BaseAnomalyController::AnomalyId, anomalyId);
}

// Anomalies may share a report id; the one updated first is returned.
Ref<BaseAnomalyController> AnomalyControllerManager::GetControllerByReportAnomalyId(int reportAnomalyId) const {
    return FindBy(_controllers, &BaseAnomalyController::ReportAnomalyId, reportAnomalyId);
}

// An id that is not bound counts as not dependent on a role.
bool AnomalyControllerManager::IsRoleDependent(int anomalyId) const {
    const auto controller = GetAnomalyController(anomalyId);
    return controller && controller->HasMultiAdditionalSettings<RoleDependentSettings>();
}

void AnomalyControllerManager::OnAnomalySelectedAssignRole(int64_t anomalyId,
                                                           std::optional<AnomalyTargetRole> role) const {
    // A selection without a role leaves the controller's present role as it was.
    if (!role) return;
    const auto controller = GetAnomalyController(static_cast<int>(anomalyId));
    if (!controller) {
        return Logger.Warning("OnAnomalySelectedAssignRole: コントローラーが見つかりません AnomalyId={}", anomalyId);
    }
    controller->AssignedRole = *role;
    Logger.Info("ロール割当: AnomalyId={}, Role={}", anomalyId, EnumName(*role));
}

}  // namespace orvale
