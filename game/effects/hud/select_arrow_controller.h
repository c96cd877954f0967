#pragma once

#include <optional>

#include "engine/animation/curve.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/managers/custom_component.h"
#include "framework/core/state/cts_helper.h"

namespace orvale {

/// Moves an arrow to the selected entry of a list. Positions are in the space of the arrow's parent; a new one ends
/// the move to the last.
class SelectArrowController final : public CustomComponent {
public:
    /// Flags: the axes along which the arrow follows. On the others it keeps the place where it first stood.
    enum class MoveType { None = 0, X = 1, Y = 2, Both = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(MoveType, None, X, Y, Both)

    /// A hidden arrow stays active, but is transparent and lets the pointer through.
    void SetVisible(bool isVisible);

    void SetPosition(Vector3 position, Vector3 offset = Vector3(0));
    void SetPositionImmediate(Vector3 position, Vector3 offset = Vector3(0));

    void SetDuration(float duration) { _duration = duration; }
    void SetCurve(Curve curve) { _arrowMoveCurve = std::move(curve); }
    void SetMoveType(MoveType moveType) { _moveType = moveType; }
    void SetMoveTypeX(bool isEnabled) { SetFlag(MoveType::X, isEnabled); }
    void SetMoveTypeY(bool isEnabled) { SetFlag(MoveType::Y, isEnabled); }
    bool IsMoveTypeEnabled(MoveType flags) const { return static_cast<int>(_moveType) & static_cast<int>(flags); }

private:
    void OnDestroy() override { _arrowMoveCtsHelper.Dispose(); }

    void SetFlag(MoveType flag, bool isEnabled);
    Vector3& ArrowPosition() const { return _arrowRectTransform->Owner()->transform.position; }
    Vector3 TargetFor(Vector3 position, Vector3 offset);
    Task<> MoveAsync(Vector3 target, CancellationToken token);

    Ref<RectTransform> _arrowRectTransform;
    float _duration = 0;
    Curve _arrowMoveCurve;
    MoveType _moveType = MoveType::None;

    std::optional<Vector3> _initialPosition;
    CtsHelper _arrowMoveCtsHelper;

    ORVALE_FIELDS(SelectArrowController, CustomComponent, _arrowRectTransform, _duration, _arrowMoveCurve, _moveType)
};

}  // namespace orvale
