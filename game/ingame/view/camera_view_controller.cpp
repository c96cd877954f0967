/*
 * Moves the view between the site's cameras and remembers, by location, what anomalies have done
 * to them. A switch by Change waits for its sound to start, brings the timed cameras up to date
 * and then goes through SetLocation, which adds any stored offset to the table's position and
 * rotation. Setup must come first, since nearly everything here reads the table it fetches.
 * Location numbers start at 1.
 */
#include "game/ingame/view/camera_view_controller.h"

#include "framework/media/audio/audio_manager.h"
#include "game/anomaly/context/shift_time.h"
#include "game/anomaly/tables/in_game_master_manager.h"
#include "game/common/game_log.h"
#include "game/effects/video/video_quad_render_manager.h"
#include "game/ingame/view/in_game_effect_manager.h"

namespace orvale {

namespace {

constexpr GameLog Logger{"CameraViewController"};

Task<AudioManager::Sound> PlayChangeSound() {
    return AudioManager::Instance()->PlayAsync(AudioKind::Se, AudioLoadType::Key, "IngameCameraChange");
}

/// A camera that has disappeared stays so, and an effect that it has keeps its place.
void Merge(CameraSituation& stored, const CameraSituation& added) {
    // Adding false to a camera that has already disappeared leaves it so; an unset value changes
    // nothing.
    if (added.isDisappeared && stored.isDisappeared != true) stored.isDisappeared = added.isDisappeared;
    if (added.position) stored.position = added.position;
    if (added.rotation) stored.rotation = added.rotation;
    // Position and rotation are replaced by newer values, but a volume is stored only if its type
    // is not there yet.
    for (const auto& [type, volume] : added.volumes) {
        if (!stored.volumes.contains(type)) stored.volumes[type] = volume;
    }
}

}  // namespace

void CameraViewController::Setup(int locationIndex) {
    _situations.clear();
    _cameraLocationMaster = InGameMasterManager::Instance().CameraLocationMaster;
    _maxLocationIndex = _cameraLocationMaster->MaxLocationIndex();
    CheckTimeValidity();
    // The maximum is one past the last number, so with cameras 1 to 5 it is 6 and 5 is passed on.
    VideoQuadRenderManager::Instance()->SetupAsync(_maxLocationIndex - 1).Forget();
    SetLocation(locationIndex);
}

void CameraViewController::SetLocation(int locationIndex) {
    const CameraLocation* location = _cameraLocationMaster->GetLocation(locationIndex);
    // An unknown number leaves the view and _locationIndex as they were.
    if (!location) return;
    _locationIndex = locationIndex;

    Vector3 position = location->position;
    Vector3 rotation = location->rotation;
    if (const auto situation = _situations.find(locationIndex); situation != _situations.end()) {
        // The stored values are offsets from the table's, and an unset one counts as zero.
        position += situation->second.position.value_or(Vector3(0));
        rotation += situation->second.rotation.value_or(Vector3(0));
    }
    Owner()->SetWorldPosition(position);
    Owner()->transform.rotation = rotation;

    // The video is placed one unit further along z than the camera, with the offset included, so
    // it moves along with a displaced view.
    VideoQuadRenderManager::Instance()->SetVideoGroup(locationIndex, position + Vector3(0, 0, 1));
    _location = _cameraLocationMaster->GetLocationName(locationIndex, false);
}

void CameraViewController::Change(bool isPrev) {
    StepAsync(isPrev).Forget();
}

void CameraViewController::Change(int locationIndex) {
    JumpAsync(locationIndex).Forget();
}

Task<> CameraViewController::StepAsync(bool isPrev) {
    co_await PlayChangeSound();
    // The controller may have been destroyed during the wait, and nothing below may touch it then.
    if (IsDestroyed()) co_return;
    // Done before the choice, so that a camera whose time has just come can be the next one.
    CheckTimeValidity();
    SetLocation(NextAvailableIndex(isPrev));
}

Task<> CameraViewController::JumpAsync(int locationIndex) {
    co_await PlayChangeSound();
    if (IsDestroyed()) co_return;
    CheckTimeValidity();
    SetLocation(locationIndex);
}

void CameraViewController::SetActiveLocation(int locationIndex, bool isActive) {
    if (CameraLocation* location = _cameraLocationMaster->GetLocation(locationIndex)) location->isActive = isActive;
}

void CameraViewController::SetSituation(const AnomalyLocationData& locationData, CameraSituation situation) {
    Merge(_situations[locationData.index], situation);
    for (const auto& [type, volume] : situation.volumes) {
        InGameEffectManager::Instance()->UpdateEffect(locationData.index, type, volume);
    }

    if (locationData.index != _locationIndex) return;
    // The change waits for its sound, so the vanished camera stays on screen a little longer. It
    // has already been marked in _situations, so the search will pass over it.
    if (situation.isDisappeared == true) return Change(false);
    CheckTimeValidity();
    SetLocation(_locationIndex);
}

void CameraViewController::DeleteSituation(const AnomalyLocationData& locationData, bool /*isReset*/) {
    // Taking the entry out of the map keeps its volumes at hand for the loop, while SetLocation
    // below no longer finds an offset and returns the view to the table's position.
    const auto removed = _situations.extract(locationData.index);
    if (!removed) return;
    for (const auto& [type, volume] : removed.mapped().volumes) {
        // Switched off first, so that UpdateEffect is handed an inactive volume.
        volume->active = false;
        InGameEffectManager::Instance()->UpdateEffect(locationData.index, type, volume);
    }
    if (locationData.index == _locationIndex) SetLocation(_locationIndex);
}

std::string CameraViewController::LocationViewIndex() const {
    const bool hasCameras = _cameraLocationMaster && !_cameraLocationMaster->CurrentDatas.empty();
    return std::to_string(hasCameras ? _locationIndex : 1);
}

void CameraViewController::CheckTimeValidity() const {
    for (CameraLocation& location : _cameraLocationMaster->CurrentDatas) {
        // A time of zero or less means that the clock never switches this camera on. One that is
        // already active is left alone, so this method switches none off.
        if (location.isActive || location.activeMillisecond <= 0) continue;
        location.isActive = ShiftTime::HasGameReached(ShiftTime::ToGame(location.activeMillisecond));
    }
}

bool CameraViewController::IsAvailable(const CameraLocation& location) const {
    const auto situation = _situations.find(location.locationIndex);
    const bool isDisappeared = situation != _situations.end() && situation->second.isDisappeared == true;
    return location.isEnable && location.isActive && !isDisappeared;
}

int CameraViewController::NextAvailableIndex(bool isPrev) const {
    const std::vector<CameraLocation>& locations = _cameraLocationMaster->CurrentDatas;
    const int count = static_cast<int>(locations.size());
    // Steps round numbers that start at 1. With five cameras, forward from 5 gives 5 % 5 + 1 = 1,
    // and back from 1 gives (1 + 5 - 2) % 5 + 1 = 5.
    const auto neighbourOf = [&](int index) { return (isPrev ? index + count - 2 : index) % count + 1; };

    int index = _locationIndex;
    // The last one examined is the current camera, which is returned if it alone is available. An
    // empty table skips the loop, and with it the division by zero.
    for (int examined = 0; examined < count; ++examined) {
        index = neighbourOf(index);
        // Needs the table in order, with camera 1 in the first row.
        if (IsAvailable(locations[index - 1])) return index;
    }
    Logger.Error("No active cameras available.");
    // With none available the view still moves to the plain neighbour; with no cameras it stays
    // where it is.
    return count > 0 ? neighbourOf(_locationIndex) : _locationIndex;
}

}  // namespace orvale
