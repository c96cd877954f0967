#pragma once

#include <map>
#include <string>

#include "framework/media/camera/base_camera_component.h"
#include "game/anomaly/context/camera_view.h"
#include "game/anomaly/tables/camera_location_master.h"

namespace orvale {

/// Puts the game's camera where one of the site's cameras stands, and keeps what anomalies have done to each of them.
class CameraViewController final : public BaseCameraComponent, public ICameraView {
public:
    /// Begins a shift at that camera. The shift's tables must have loaded.
    void Setup(int locationIndex);

    /// At once and in silence, whether or not the camera is available. One that the site lacks is logged and not shown.
    void SetLocation(int locationIndex);

    /// To the next available camera or the one before, once the switch has begun to sound.
    void Change(bool isPrev);

    /// The same to any camera, available or not.
    void Change(int locationIndex);

    /// A camera that is switched off stays on screen until the next change.
    void SetActiveLocation(int locationIndex, bool isActive) override;

    /// Adds to what the camera already suffers. If that makes the one on screen disappear, the view moves on.
    void SetSituation(const AnomalyLocationData& locationData, CameraSituation situation) override;
    void DeleteSituation(const AnomalyLocationData& locationData, bool isReset) override;

    int LocationIndex() const override { return _locationIndex; }
    std::string LocationViewIndex() const;

    /// One past the last camera's number.
    int MaxLocationIndex() const { return _maxLocationIndex; }

    /// The name of the camera on screen, in the language of the moment it was switched to.
    const std::string& Location() const { return _location; }
    const Asset<orvale::CameraLocationMaster>& CameraLocationMaster() const { return _cameraLocationMaster; }

private:
    Task<> StepAsync(bool isPrev);
    Task<> JumpAsync(int locationIndex);

    /// Switches on the cameras whose time has come.
    void CheckTimeValidity() const;
    bool IsAvailable(const CameraLocation& location) const;
    int NextAvailableIndex(bool isPrev) const;

    int _locationIndex = 1;
    int _maxLocationIndex = 0;
    std::string _location;
    Asset<orvale::CameraLocationMaster> _cameraLocationMaster;
    std::map<int, CameraSituation> _situations;

    ORVALE_FIELDS(CameraViewController, BaseCameraComponent)
};

}  // namespace orvale
