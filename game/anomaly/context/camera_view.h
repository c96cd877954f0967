#pragma once

#include <memory>
#include <optional>
#include <typeindex>

#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "engine/maths/vector.h"
#include "framework/presentation/post_effects/pe_volume.h"
#include "game/common/records/anomaly_stage_data.h"

namespace orvale {

/// What an anomaly does to one camera.
struct CameraSituation {
    std::optional<bool> isDisappeared;

    /// Offsets, the second in degrees.
    std::optional<Vector3> position;
    std::optional<Vector3> rotation;

    /// By the class of each set.
    OrderedMap<std::type_index, std::shared_ptr<PEVolume>> volumes;
};

/// The player's view of the site, one camera at a time. It is a component of the main camera.
class ICameraView {
public:
    virtual ~ICameraView() = default;

    /// The main camera's; empty when it has none.
    static Ref<ICameraView> Main();

    /// The camera on screen, counted from 1.
    virtual int LocationIndex() const = 0;

    virtual void SetActiveLocation(int locationIndex, bool isActive) = 0;
    virtual void SetSituation(const AnomalyLocationData& locationData, CameraSituation situation) = 0;
    virtual void DeleteSituation(const AnomalyLocationData& locationData, bool isReset) = 0;
};

/// The post effects that each camera has. One component of the in-game scene implements this.
class ILocationEffects {
public:
    virtual ~ILocationEffects() = default;

    /// Replaces the camera's set of that class, or removes it for null.
    virtual void UpdateEffect(int locationIndex, std::type_index volumeType, std::shared_ptr<PEVolume> volume) = 0;
};

}  // namespace orvale
