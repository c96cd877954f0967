/*
 * Turns a site's camera settings asset into the run-time list `CurrentDatas`, then looks cameras
 * up in it by number or by name. `Load` hands out numbers in asset order, and the lookups rely on
 * camera n standing at index n - 1. Name lookups go through the number lookup, so they share its
 * range check.
 */
#include "game/anomaly/tables/camera_location_master.h"

#include "framework/core/assets/addressable_manager.h"
#include "framework/presentation/localization/localization_manager.h"
#include "game/common/game_log.h"

namespace orvale {

namespace {
constexpr GameLog Logger{"CameraLocationMaster"};
}

// Levels 0 to 2 read a flag each, and other levels pass only above 9: 10 enables every camera, 3
// enables none.
bool CameraLocationMaster::IsEnable(const SO_CameraLocation::Data& data, int64_t difficultylevel) {
    switch (difficultylevel) {
        case 0: return data.isNormal;
        case 1: return data.isHard;
        case 2: return data.isExtra;
        default: return difficultylevel > 9;
    }
}

Task<> CameraLocationMaster::Load(std::string stageName, int64_t difficultylevel) {
    const std::string address = fmt::format("{}/{}.asset", CameraLocationAddress, stageName);
    const auto settings = co_await AddressableManager::Instance().LoadAssetAsync<SO_CameraLocation>(address);
    if (!settings) throw DataError(address, "the cameras could not be loaded");

    // Clearing waits until the asset has arrived, so a load that throws leaves the previous list
    // and its numbering whole.
    CurrentDatas.clear();
    _maxLocationIndex = 1;
    for (const SO_CameraLocation::Data& camera : settings->cameraLocations) {
        // Cameras that the level disables are added too, so numbers do not shift between levels.
        // Three cameras get 1, 2 and 3, and `_maxLocationIndex` ends at 4.
        CurrentDatas.push_back({
            .isEnable = IsEnable(camera, difficultylevel),
            .isActive = camera.isInitialActive,
            .activeMillisecond = camera.activeMillisecond,
            .rawLocationName = camera.rawLocationName,
            .locationIndex = _maxLocationIndex++,
            .position = camera.position,
            .rotation = camera.eulerAngles,
            .infraredEffectData = camera.infraredEffectData,
            .thermographyEffectData = camera.thermographyEffectData,
        });
    }
}

// The pointer leads into `CurrentDatas`, so it must not be kept across another `Load`.
CameraLocation* CameraLocationMaster::GetLocation(int locationIndex) {
    if (locationIndex >= 1 && locationIndex <= std::ssize(CurrentDatas)) return &CurrentDatas[locationIndex - 1];
    Logger.Warning("Invalid location index: {}", locationIndex);
    return nullptr;
}

std::string CameraLocationMaster::GetLocationName(int locationIndex, bool isRaw) {
    const CameraLocation* location = GetLocation(locationIndex);
    if (!location) return "";
    const std::string name =
        StringEx::Replace(location->rawLocationName, LocationIndexReplaceKey, std::to_string(locationIndex));
    return isRaw ? name : LocalizationManager::Instance().ReplacePlaceholders(name);
}

int CameraLocationMaster::GetLocationIndex(std::string_view locationName) {
    if (_maxLocationIndex == 0) Logger.Warning("Invalid location name: {}", locationName);
    for (int index = 1; index < _maxLocationIndex; ++index) {
        // Cameras are tried in number order, so of two with the same name the lower number wins.
        if (GetLocationName(index, true) == locationName || GetLocationName(index, false) == locationName) return index;
    }
    return 0;
}

}  // namespace orvale
