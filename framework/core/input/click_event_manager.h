#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/input/input_event.h"
#include "engine/maths/rect.h"
#include "framework/core/input/hold_thresholds.h"
#include "framework/core/input/swipe_direction.h"
#include "framework/core/managers/singleton_component.h"
#include "framework/core/state/tagged_flag.h"

namespace orvale {

class Camera;

/// Bits.
enum class ClickEventType : int32_t { None = 0, Tap = 1, Swipe = 2, Hold = 4, All = 7 };
BOOST_DESCRIBE_ENUM(ClickEventType, None, Tap, Swipe, Hold, All)

constexpr ClickEventType operator|(ClickEventType a, ClickEventType b) {
    return static_cast<ClickEventType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

/// Recognises taps, swipes and holds for one scene, from `Setup` on.
///
/// A press that is not on the UI starts a hold. If the pointer travels far enough within the short detection phase,
/// the hold is a swipe; otherwise hold time builds up, wherever the pointer goes, until it reaches the target.
/// Times are scaled seconds, and screen positions are points of the logical screen.
class ClickEventManager : public SingletonComponent<ClickEventManager> {
public:
    using Callback = Event<Vector2>::Handler;

    static constexpr std::string_view InvalidClickEventDebugTag = "InvalidClickEvent";

    /// Forgets every callback and whatever was under way, but not the locks.
    void Setup();

    /// The tap lock swallows the release of a short press, the swipe lock ends a hold that turns into a swipe, and the
    /// hold lock ends one at the moment it would complete.
    bool IsTapLock() const { return _tapLockTaggedFlag.IsActive(); }
    bool IsSwipeLock() const { return _swipeLockTaggedFlag.IsActive(); }
    bool IsHoldLock() const { return _holdLockTaggedFlag.IsActive(); }
    bool IsClickLock() const { return IsTapLock() || IsSwipeLock() || IsHoldLock(); }

    void SetClickLock(std::string_view tag, bool isClickLock, ClickEventType eventType = ClickEventType::All);
    void SetTapLock(std::string_view tag, bool isLock);
    void SetSwipeLock(std::string_view tag, bool isLock);
    void SetHoldLock(std::string_view tag, bool isLock);
    void ResetClickLock(ClickEventType eventType = ClickEventType::All);

    TaggedFlag& GetTapLockTaggedFlag() { return _tapLockTaggedFlag; }
    TaggedFlag& GetSwipeLockTaggedFlag() { return _swipeLockTaggedFlag; }
    TaggedFlag& GetHoldLockTaggedFlag() { return _holdLockTaggedFlag; }

    /// While set, presses and releases go unseen; a hold under way goes on.
    void SetDebugInvalidClickEvent(bool isInvalid);
    bool IsDebugInvalidClickEvent() const;

    void SetHoldTime(float holdTime);
    void SetDetectionRadius(float viewportRadius);
    void SetSwipeDetectionRadius(float radius);
    void SetSwipeDetectionTime(float time);

    /// The button went down in this frame, went up in it, or is down; false outside the limit area.
    bool IsClickDown(PointerButton button) const;
    bool IsClickUp(PointerButton button) const;
    bool IsClick(PointerButton button) const;
    bool IsIdle() const;

    /// Where the pointer is. The world position lies on the plane z = 0, or at the origin without a main camera.
    Vector2 GetScreenPosition() const;
    Vector2 GetViewportPosition() const;
    Vector3 GetWorldPosition() const;
    Ref<Camera> MainCamera() const;

    /// True from the press, so also during the detection phase, unless the hold has become a swipe.
    bool IsHolding() const { return _hold && !_swipe; }
    bool IsHolding(PointerButton button) const { return IsHoldOf(button) && !_isStartedOnUI; }
    bool IsHoldCompleted(PointerButton button) const { return IsHoldOf(button) && _hold->time >= _targetHoldTime; }

    /// True for one frame of a hold.
    bool IsHoldCompletedOnce(PointerButton button) const { return IsHoldOf(button) && _hold->hasJustCompleted; }

    /// True for one call, once a completed hold has ended.
    bool IsHoldCompletedAndReleased(PointerButton button);

    /// 0 until the detection phase is over; the time stops at the target.
    float GetHoldProgress() const;
    float GetCurrentHoldTime() const { return IsValidHold() ? _hold->time : 0; }
    int64_t GetCurrentHoldTimeMilliseconds() const;

    bool IsHoldTimeThreshold(float seconds) const { return GetCurrentHoldTime() >= seconds; }
    bool IsHoldTimeThreshold(int64_t milliseconds) const { return GetCurrentHoldTimeMilliseconds() >= milliseconds; }

    /// True for one call after the hold has passed the threshold. Poll it: only what was asked about is watched.
    bool IsHoldTimeThresholdOnce(float seconds);
    bool IsHoldTimeThresholdOnce(int64_t milliseconds);

    void CancelHold() { _hold.reset(); }

    /// Where the latest hold started, also after it has ended.
    Vector2 GetHoldStartScerrnPosition() const { return _holdStartScerrnPosition; }
    Vector2 GetHoldStartViewportPosition() const { return _holdStartViewportPosition; }
    Vector3 GetHoldStartWorldPosition() const { return _holdStartWorldPosition; }
    Vector2 GetHoldStartWorldPosition2D() const { return _holdStartWorldPosition; }

    /// In viewport units, around the start.
    Rect GetHoldStartRect(float width, float height) const;
    bool IsInHoldDetectionArea(Vector2 viewportPos) const;
    bool IsCurrentMouseInHoldDetectionArea() const { return IsInHoldDetectionArea(GetViewportPosition()); }
    bool HasMouseMovedDuringHold() const;

    /// A swipe stays recorded after its release, until it is consumed or the next hold starts.
    bool IsSwipeDetected() const { return _swipe.has_value(); }
    SwipeDirection GetSwipeDirection(bool invertHorizontal = false, bool invertVertical = false) const;
    SwipeDirection GetInvertedSwipeDirection() const { return GetSwipeDirection(true, true); }
    bool IsSwipeDirection(const std::vector<SwipeDirection>& directions) const;
    bool IsInvertedSwipeDirection(const std::vector<SwipeDirection>& directions) const;

    /// Consumes a swipe that has been released.
    bool IsSwipeCompletedAndReleased();

    /// The callbacks get the screen position, until their owner is destroyed or unregisters them all.
    Subscription RegisterClickStartCallback(PointerButton button, Ref<const Object> owner, Callback callback);
    Subscription RegisterClickEndCallback(PointerButton button, Ref<const Object> owner, Callback callback);
    void UnregisterClickStartCallback(PointerButton button, const Object* owner);
    void UnregisterClickEndCallback(PointerButton button, const Object* owner);

private:
    struct ButtonState {
        bool wasPressed = false;
        bool hasUnreportedCompletion = false;
        Event<Vector2> onClickStart;
        Event<Vector2> onClickEnd;
    };

    struct Hold {
        PointerButton button;
        bool isSwipeDetectionPhase = true;
        float swipeDetectionTimer = 0;
        float time = 0;
        bool hasCompleted = false;
        bool hasJustCompleted = false;
        HoldThresholds<float> secondThresholds;
        HoldThresholds<int64_t> millisecondThresholds;
    };

    bool IsDontDestroy() const override { return false; }
    void OnUpdate() override;

    void HandlePress(PointerButton button);
    void HandleRelease(PointerButton button);
    void StartHold(PointerButton button);
    void DetectSwipe(float deltaTime);
    void AdvanceHold(float deltaTime);

    bool IsHoldOf(PointerButton button) const { return IsHolding() && _hold->button == button; }
    bool IsValidHold() const { return IsHolding() && !_hold->isSwipeDetectionPhase; }
    bool IsPointerWithinLimit() const;
    ButtonState& StateOf(PointerButton button) { return _buttons.at(static_cast<size_t>(button)); }

    /// Presses count only within `_limitSize`, centred in the reference frame, which is fitted into the screen.
    bool _isEnableLimit = false;
    Vector2 _limitSize{0};
    Vector2 _referenceResolution{1920, 1080};

    float _targetHoldTime = 0.5f;
    float _holdMoveToleranceRadius = 0.03f;
    float _swipeDetectionRadius = 50;
    float _swipeDetectionTime = 0.1f;

    TaggedFlag _tapLockTaggedFlag;
    TaggedFlag _swipeLockTaggedFlag;
    TaggedFlag _holdLockTaggedFlag;

    bool _isSetup = false;
    bool _isStartedOnUI = false;
    std::array<ButtonState, 3> _buttons;
    std::optional<Hold> _hold;
    std::optional<SwipeDirection> _swipe;
    Vector2 _holdStartScerrnPosition{0};
    Vector2 _holdStartViewportPosition{0};
    Vector3 _holdStartWorldPosition{0};

    ORVALE_FIELDS(ClickEventManager, Component, _isEnableLimit, _limitSize, _referenceResolution, _targetHoldTime,
                  _holdMoveToleranceRadius, _swipeDetectionRadius, _swipeDetectionTime)
};

}  // namespace orvale
