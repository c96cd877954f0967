/*
 * Works out where an arrow should stand and takes it there, either at once or by a task that runs
 * over several frames. Both ways share `TargetFor`, which remembers the arrow's first place, and
 * both end a running move before they write a position.
 */
#include "game/effects/hud/select_arrow_controller.h"

#include "engine/maths/scalar.h"
#include "engine/tasks/wait.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/objects/scene_object_ex.h"
#include "game/common/game_log.h"

namespace orvale {
namespace {

constexpr GameLog Logger{"SelectArrowController"};

std::string Describe(Vector3 point) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

}  // namespace

void SelectArrowController::SetVisible(bool isVisible) {
    Owner()->SetActive(true);
    const Ref<CanvasGroup> group = GetOrAddComponent<CanvasGroup>(Owner());
    group->alpha = isVisible ? 1 : 0;
    group->blocksRaycasts = isVisible;
}

void SelectArrowController::SetPosition(Vector3 position, Vector3 offset) {
    if (!_arrowRectTransform) return;
    _arrowMoveCtsHelper.Reset();
    MoveAsync(TargetFor(position, offset), _arrowMoveCtsHelper.Token()).Forget();
}

void SelectArrowController::SetPositionImmediate(Vector3 position, Vector3 offset) {
    if (!_arrowRectTransform) return CustomLogger::Warning("UI", Logger.header, "_arrowRectTransform is null");

    const Vector3 target = TargetFor(position, offset);
    // True within 0.00001 of the origin. This only warns; the arrow still moves.
    if (glm::dot(position, position) < 1e-10f) {
        Logger.Warning("SetPositionImmediate received zero position. Current arrow pos: {}, Target pos: {}",
                       Describe(ArrowPosition()), Describe(target));
    }
    // A move still running would overwrite the new position in a later frame.
    _arrowMoveCtsHelper.Cancel();
    ArrowPosition() = target;
}

void SelectArrowController::SetFlag(MoveType flag, bool isEnabled) {
    // Takes the flag out first, so that both cases build on the rest: Both (3) without X (1)
    // leaves Y (2).
    const int others = static_cast<int>(_moveType) & ~static_cast<int>(flag);
    _moveType = static_cast<MoveType>(isEnabled ? others | static_cast<int>(flag) : others);
}

Vector3 SelectArrowController::TargetFor(Vector3 position, Vector3 offset) {
    // Must be read before the first move, as the axes that do not follow go back to it.
    if (!_initialPosition) _initialPosition = ArrowPosition();
    const float x = IsMoveTypeEnabled(MoveType::X) ? position.x : _initialPosition->x;
    const float y = IsMoveTypeEnabled(MoveType::Y) ? position.y : _initialPosition->y;
    return Vector3(x, y, ArrowPosition().z) + offset;
}

Task<> SelectArrowController::MoveAsync(Vector3 target, CancellationToken token) {
    // Starting from the present place keeps an interrupted move free of jumps. With a duration of
    // 0 the loop is skipped and the arrow lands at once.
    const Vector3 start = ArrowPosition();
    for (float elapsed = 0; elapsed < _duration;) {
        elapsed += Time::DeltaTime();
        ArrowPosition() = Lerp(start, target, _arrowMoveCurve.Evaluate(Clamp01(elapsed / _duration)));
        co_await NextFrame(token);
    }
    ArrowPosition() = target;
}

}  // namespace orvale
