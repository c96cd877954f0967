#pragma once

#include <set>

#include "engine/scene/component.h"
#include "game/anomaly/tables/camera_location_master.h"
#include "game/common/records/anomaly_types.h"

namespace orvale {

/// Switches infrared and thermography, for all cameras together: their look, and which anomalies show.
/// Both may be on at once. Every `maxIndex` is one past the last camera's number.
class DisplayModeController final : public Component {
public:
    /// Leaves every mode off.
    void Setup(Asset<CameraLocationMaster> cameraLocationMaster, int maxIndex);

    bool IsDisplayMode(AnomalyDisplayType anomalyDisplayType) const { return _modesOn.contains(anomalyDisplayType); }

    /// Toggles the mode at once. Only the HUD's image waits for the sound to start.
    void Change(int maxIndex, AnomalyDisplayType anomalyDisplayType);

    /// Does nothing when the mode is so already. Thermography is forced in silence.
    void ChangeForce(int maxIndex, AnomalyDisplayType anomalyDisplayType, bool isActive);

    void SetInfraredPEVolumes(int maxIndex, bool isInfraredMode) const;
    void SetThermographyPEVolumes(int maxIndex, bool isThermographyMode) const;

private:
    void Switch(int maxIndex, AnomalyDisplayType type, bool isOn);
    Task<> AnnounceAsync(bool isOn, bool hasSound) const;

    Ref<SceneObject> _onImageObject;

    std::set<AnomalyDisplayType> _modesOn;
    Asset<CameraLocationMaster> _cameraLocationMaster;

    ORVALE_FIELDS(DisplayModeController, Component, _onImageObject)
};

}  // namespace orvale
