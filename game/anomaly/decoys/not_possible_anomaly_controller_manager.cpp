/*
 * Draws decoys at random intervals and keeps them until they expire or Dispose is called.
 * UpdateAsync first spawns an appearance that was held back, then makes a new draw if one is due,
 * and last updates the live decoys, so that one spawned in a pass is also updated in it. An
 * appearance is only an index into _anomalyDataList and a location id until Spawn turns it into an
 * object. SetupAsync must run first, since it hides the templates and sets the first spawn time.
 */
#include "game/anomaly/decoys/not_possible_anomaly_controller_manager.h"

#include "engine/tasks/wait.h"
#include "framework/core/objects/scene_object_ex.h"
#include "game/anomaly/context/shift_time.h"
#include "game/anomaly/tables/in_game_master_manager.h"
#include "game/common/game_log.h"
#include "game/common/weighted_pick.h"

namespace orvale {

namespace {
constexpr GameLog Logger{"NotPossibleAnomaly"};
}

Task<> NotPossibleAnomalyControllerManager::SetupAsync(Ref<IAmbienceSound> ambienceSoundController,
                                                       float /*deltaTime*/) {
    _ambienceSoundController = std::move(ambienceSoundController);
    _activeControllers.clear();
    for (const NotPossibleAnomalyData& data : _anomalyDataList) SetActiveSafe(data._template, false);
    ScheduleNextSpawn();
    return NextFrame();
}

Task<> NotPossibleAnomalyControllerManager::UpdateAsync(float deltaTime) {
    // Cleared before Spawn starts to wait, so that the same appearance cannot spawn twice.
    if (_pending && !IsWatched(*_pending)) co_await Spawn(*std::exchange(_pending, std::nullopt), deltaTime);

    if (ShiftTime::HasGameReached(_nextSpawnGameMilliseconds)) {
        const std::optional<Appearance> appearance = DrawAppearance();
        // Done even when nothing was drawn; otherwise the time would stay reached and every update
        // would draw again.
        ScheduleNextSpawn();
        if (appearance && IsWatched(*appearance)) {
            _pending = appearance;
        } else if (appearance) {
            co_await Spawn(*appearance, deltaTime);
        }
    }

    // Walks a copy, newest first, since the list may change while an update is awaited.
    for (const auto& decoy : Decoys(_activeControllers.rbegin(), _activeControllers.rend())) {
        if (!decoy) continue;
        co_await decoy->UpdateAsync(deltaTime);
        if (decoy->IsExpired()) decoy->Owner()->Destroy();
    }
    std::erase_if(_activeControllers, [](const auto& decoy) { return !decoy || decoy->IsExpired(); });
}

void NotPossibleAnomalyControllerManager::ScheduleNextSpawn() {
    const int pause = Random::Range(ShiftTime::ToGame(_minSpawnTimeRealMilliseconds),
                                    ShiftTime::ToGame(_maxSpawnTimeRealMilliseconds));
    _nextSpawnGameMilliseconds = int64_t{ShiftTime::GameNow()} + pause;
}

auto NotPossibleAnomalyControllerManager::DrawAppearance() const -> std::optional<Appearance> {
    if (_anomalyDataList.empty()) return std::nullopt;
    // Falls back to the first entry when the pick gives none.
    const size_t index = PickByWeight(_anomalyDataList, &NotPossibleAnomalyData::weight).value_or(0);
    const NotPossibleAnomalyData& data = _anomalyDataList[index];
    // An entry without a template or locations uses up its turn; there is no second pick.
    if (!data._template || data.locationIds.empty()) return std::nullopt;
    return Appearance{index, data.locationIds[Random::Range(0, static_cast<int>(data.locationIds.size()))]};
}

bool NotPossibleAnomalyControllerManager::IsWatched(const Appearance& appearance) const {
    return ICameraView::Main()->LocationIndex() == appearance.locationId;
}

Task<> NotPossibleAnomalyControllerManager::Spawn(Appearance appearance, float deltaTime) {
    const int locationId = appearance.locationId;
    // Ids count from 1: with three rooms, 1 to 3 are valid and 3 means _locationList[2]. A
    // rejected appearance is dropped, not tried again.
    if (locationId < 1 || locationId > std::ssize(_locationList)) {
        co_return Logger.Error("無効なロケーションID: {}", locationId);
    }
    const Ref<SceneObject> room = _locationList[locationId - 1];
    if (!room) co_return Logger.Error("ロケーションオブジェクトが見つかりません: {}", locationId);

    const auto decoy = _anomalyDataList[appearance.index]
                           ._template->Owner()
                           ->Clone(room)
                           ->GetComponent<NotPossibleAnomalyController>();
    co_await decoy->InitializeAsync(deltaTime);
    decoy->Setup({.LocationData = InGameMasterManager::Instance().GetLocationData(locationId)},
                 room->GetComponentInChildren<IBackground>(), _ambienceSoundController);
    // IsVisible reads the stage data, so Setup has to come before it.
    decoy->Activate(decoy->IsVisible());
    _activeControllers.push_back(decoy);
    Logger.Info("報告できない異常(id: {})を生成: ロケーション{}", appearance.index, locationId);
}

void NotPossibleAnomalyControllerManager::Dispose() {
    // The list is emptied first, so that nothing run by the destruction meets it half cleared.
    for (const auto& decoy : std::exchange(_activeControllers, {})) {
        if (decoy) decoy->Owner()->Destroy();
    }
}

void NotPossibleAnomalyControllerManager::RefreshAllDisplays() const {
    for (const auto& decoy : _activeControllers) {
        if (decoy && decoy->IsAnomaly()) decoy->DisplayAnomaly(decoy->IsVisible());
    }
}

}  // namespace orvale
