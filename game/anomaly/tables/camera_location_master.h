#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/task.h"
#include "game/anomaly/tables/camera_location.h"

namespace orvale {

/// The cameras of a shift, numbered from 1.
class CameraLocationMaster : public Object {
public:
    static constexpr std::string_view CameraLocationAddress =
        "Assets/AddressableAssets/ScriptableObjects/CameraLocation";
    static constexpr std::string_view LocationIndexReplaceKey = "%_index_%";

    static bool IsEnable(const SO_CameraLocation::Data& data, int64_t difficultylevel);

    /// Throws when the site has no camera settings.
    Task<> Load(std::string stageName, int64_t difficultylevel);

    /// One past the last camera's number; 0 until loaded.
    int MaxLocationIndex() const { return _maxLocationIndex; }

    /// For a number that no camera has, these two warn and give null or an empty text.
    CameraLocation* GetLocation(int locationIndex);
    std::string GetLocationName(int locationIndex, bool isRaw);

    /// By its raw name or by that name in the current language; 0 when there is none.
    int GetLocationIndex(std::string_view locationName);

    /// The camera view switches them on and off here.
    std::vector<CameraLocation> CurrentDatas;

private:
    int _maxLocationIndex = 0;
};

}  // namespace orvale
