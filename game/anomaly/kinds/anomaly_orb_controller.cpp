/*
 * Fills a pool with clones of the template, then runs a frame loop from the first sight that moves
 * the flying orbs and sends out at most one more a frame. `_orbs` holds the flights and `_pool`
 * the objects they borrow; an object's active flag tells whether it is taken. The loop runs until
 * its token is cancelled, and merely idles while the orbs are not watched.
 */
#include "game/anomaly/kinds/anomaly_orb_controller.h"

#include "engine/render/camera.h"
#include "engine/tasks/wait.h"
#include "engine/time/time.h"
#include "framework/core/objects/scene_object_ex.h"
#include "game/common/weighted_pick.h"

namespace orvale {

namespace {

constexpr float RoomDistance = 10;

/// In the viewport, just beyond one of its four sides.
Vector2 DrawSpawnPoint() {
    const int side = Random::Range(0, 4);
    const float along = Random::Value();
    // With side 0 and along 0.3 the point is (0.3, 1.1), a tenth of the picture past the edge at y
    // = 1. The index must stay within 0 to 3.
    const Vector2 points[] = {{along, 1.1f}, {along, -0.1f}, {-0.1f, along}, {1.1f, along}};
    return points[side];
}

}  // namespace

Task<> AnomalyOrbController::InitializeAsync(float deltaTime) {
    co_await BaseAnomalyController::InitializeAsync(deltaTime);
    SetActiveSafe(_anomalyObject, false);
}

void AnomalyOrbController::PreparationAnomaly(bool /*isVisible*/) {
    // The pool is the cap on orbs in flight, as SpawnOrb makes no objects.
    for (int count = 0; count < _maxCount; ++count) {
        const Ref<SceneObject> orb = _anomalyObject->Owner()->Clone(Owner());
        orb->GetComponent<AnomalyObject>()->SetDummy(*_anomalyObject);
        _pool.push_back(orb);
    }
}

void AnomalyOrbController::UpdateAnomaly(bool isVisible) {
    for (OrbInstance& orb : _orbs) orb.IsInfraredMode = !isVisible;
}

void AnomalyOrbController::ValidAnomaly(bool /*isVisible*/) {
    _isInvalid = false;
    ShowOrbs(true);
}

void AnomalyOrbController::InvalidAnomaly(bool /*isVisible*/) {
    // Hiding alone would not last: FlyOrbs sets the visibility again every frame and reads this
    // flag to do so.
    _isInvalid = true;
    ShowOrbs(false);
}

void AnomalyOrbController::RevertAnomaly(bool isVisible) {
    InvalidAnomaly(isVisible);
    _cts.Dispose();
}

Task<> AnomalyOrbController::FlyOrbs(CancellationToken token) {
    while (true) {
        const Ref<Camera> camera = Camera::Main();
        const bool isWatched = !_isInvalid && !IsDifferentLocation();
        // This must come before MoveOrbs, which drops every inactive orb. Orbs hidden while
        // unwatched would otherwise all be lost on return.
        ShowOrbs(isWatched);
        if (isWatched) {
            MoveOrbs(*camera);
            SpawnOrb(*camera);
        }
        co_await NextFrame(token);
    }
}

void AnomalyOrbController::MoveOrbs(const Camera& camera) {
    // Orbs whose object is gone are dropped first, since the loop below dereferences it.
    std::erase_if(_orbs, [](const OrbInstance& orb) { return !orb.Object(); });
    for (OrbInstance& orb : _orbs) {
        orb.Update(Time::DeltaTime());
        if (orb.IsExpired(camera)) orb.Object()->SetActive(false);
    }
    // Ends the flights just expired; their objects are free for SpawnOrb in the same frame.
    std::erase_if(_orbs, [](const OrbInstance& orb) { return !orb.Object()->IsActiveSelf(); });
}

void AnomalyOrbController::SpawnOrb(const Camera& camera) {
    const auto free = std::ranges::find_if(_pool, [](const auto& object) { return object && !object->IsActiveSelf(); });
    if (free == _pool.end() || _behaviorParameters.empty()) return;

    // If no sort is picked, the first one serves; the list is known not to be empty here.
    const size_t sort = PickByWeight(_behaviorParameters, &OrbBehaviorParameter::weight).value_or(0);
    _orbs.emplace_back(*free, _behaviorParameters[sort], camera);
    (*free)->SetWorldPosition(camera.ViewportToWorldPoint({DrawSpawnPoint(), RoomDistance}));
}

void AnomalyOrbController::ShowOrbs(bool isShown) const {
    for (const OrbInstance& orb : _orbs) SetActiveSafe(orb.Object(), isShown);
}

}  // namespace orvale
