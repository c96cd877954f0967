/*
 * Runs a list of camera shakes as a detached coroutine timed on the real clock. Starting and
 * stopping share one cancellation, which is how a stop reaches the shakes still waiting.
 */
#include "game/anomaly/linked/linked_shakes.h"

#include "engine/render/camera.h"
#include "engine/tasks/wait.h"
#include "game/anomaly/context/shift_time.h"

namespace orvale {

namespace {

std::optional<Vector3> DirectionOf(const AnomalyCameraShakeData& shake) {
    using enum AnomalyCameraShakeData::ShakeType;
    switch (shake.shakeType) {
        case Forward: return Vector3(0, 0, 1);
        case Horizontal: return Vector3(1, 0, 0);
        case Vertical: return Vector3(0, 1, 0);
        case Custom: return shake.customDirection;
        default: return std::nullopt;
    }
}

Task<> Shake(Ref<CameraShake> camera, std::vector<AnomalyCameraShakeData> shakes, CancellationToken token) {
    const int64_t start = ShiftTime::RealNow();
    for (const AnomalyCameraShakeData& shake : shakes) {
        // Delays count from the common start and do not add up: 500 and 800 fire at 500 and 800,
        // not at 1300. The list is walked as given, so a shorter delay placed after a longer one
        // has to wait for it.
        co_await ShiftTime::WaitForReal(start + shake.millisecond, token);
        // The camera was looked up before the waits, so it is checked again for each shake.
        if (camera)
            camera->ShakeAsync(shake.cameraShakeType, shake.duration, shake.magnitude, DirectionOf(shake)).Forget();
        co_await NextFrame(token);
    }
}

Ref<CameraShake> MainCameraShake() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->GetComponent<CameraShake>() : nullptr;
}

}  // namespace

void LinkedShakes::PlayViewStartAnomalyCameraShak(std::vector<AnomalyCameraShakeData> shakes) {
    if (shakes.empty()) return;
    _cancellation.Reset();
    Shake(MainCameraShake(), std::move(shakes), _cancellation.Token()).Forget();
}

void LinkedShakes::StopShak(const std::vector<AnomalyCameraShakeData>& shakes) {
    if (shakes.empty()) return;
    _cancellation.Dispose();
    if (const auto camera = MainCameraShake()) camera->ForceStop();
}

}  // namespace orvale
