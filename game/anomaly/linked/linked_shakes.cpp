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
        co_await ShiftTime::WaitForReal(start + shake.millisecond, token);
        camera->ShakeAsync(shake.cameraShakeType, shake.duration, shake.magnitude, DirectionOf(shake)).Forget();
        co_await NextFrame(token);
    }
}

}  // namespace

void LinkedShakes::PlayViewStartAnomalyCameraShak(std::vector<AnomalyCameraShakeData> shakes) {
    if (shakes.empty()) return;
    _camera = Camera::Main()->GetComponent<CameraShake>();
    _cancellation.Reset();
    Shake(_camera, std::move(shakes), _cancellation.Token()).Forget();
}

void LinkedShakes::StopShak() {
    _cancellation.Dispose();
    if (const auto camera = std::exchange(_camera, nullptr)) camera->ForceStop();
}

}  // namespace orvale
