/*
 * Turns the set of malfunction flags into one camera situation and registers it for the anomaly's
 * location. The situation is built anew whenever the anomaly becomes valid, and deleted when it
 * becomes invalid or is reverted.
 */
#include "game/anomaly/kinds/anomaly_camera_controller.h"

#include "framework/core/objects/scene_object_ex.h"
#include "framework/presentation/post_effects/drawn_effects.h"

namespace orvale {

namespace {

template <class Volume>
Volume& SwitchOn(CameraSituation& situation) {
    const auto volume = std::make_shared<Volume>();
    volume->active = true;
    // The map is keyed by type, so a situation holds one volume of a kind. It also shares
    // ownership, which keeps the returned reference good after the local pointer is gone.
    situation.volumes[typeid(Volume)] = volume;
    return *volume;
}

}  // namespace

Task<> AnomalyCameraController::InitializeAsync(float deltaTime) {
    co_await BaseAnomalyController::InitializeAsync(deltaTime);
    SetActiveSafe(_anomalyObject, false);
}

bool AnomalyCameraController::IsActive(AnomalyCameraMalfunctionType type) const {
    // With `_types` at 34 (Move and Vignette), Move gives 34 & 2 = 2 and is active, while
    // LensDistortion gives 34 & 8 = 0. Asking for None gives false whatever is set.
    return (static_cast<int32_t>(_types) & static_cast<int32_t>(type)) != 0;
}

CameraSituation AnomalyCameraController::BuildSituation() const {
    using enum AnomalyCameraMalfunctionType;
    CameraSituation situation;
    if (IsActive(Disappeared)) situation.isDisappeared = true;
    if (IsActive(Move)) {
        situation.position = _position;
        situation.rotation = _rotation;
    }
    if (IsActive(AmbientOcclusion)) SwitchOn<AmbientOcclusion2DVolume>(situation);
    if (IsActive(LensDistortion)) SwitchOn<LensDistortionVolume>(situation);
    if (IsActive(DoubleVision)) SwitchOn<DoubleVisionVolume>(situation);
    if (IsActive(Vignette)) SwitchOn<VignetteVolume>(situation);
    if (IsActive(Overlay)) SwitchOn<OverlayVolume>(situation).overlayTex = _overlayTexture;
    return situation;
}

void AnomalyCameraController::ValidAnomaly(bool /*isVisible*/) {
    CameraViewController()->SetSituation(LocationData(), BuildSituation());
    SetActiveSafe(_anomalyObject, true);
}

void AnomalyCameraController::InvalidAnomaly(bool /*isVisible*/) {
    CameraViewController()->DeleteSituation(LocationData(), true);
}

void AnomalyCameraController::RevertAnomaly(bool isVisible) {
    // Invalidating takes away the situation but leaves the object active, so it is hidden
    // separately.
    InvalidAnomaly(isVisible);
    SetActiveSafe(_anomalyObject, false);
}

}  // namespace orvale
