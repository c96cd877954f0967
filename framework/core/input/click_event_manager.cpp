/*
 * Turns the polled state of the pointer into presses, releases, timed holds and swipes. Once Setup
 * has run, OnUpdate compares each button with its state in the update before, passes changes to
 * HandlePress and HandleRelease, and then advances swipe detection and hold time. The buttons
 * share one hold and one swipe, while callbacks and unreported completions are kept per button.
 * Other code subscribes to callbacks or polls; the polling methods that are not const may use up
 * what they report.
 */
#include "framework/core/input/click_event_manager.h"

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/maths/scalar.h"
#include "engine/render/camera.h"
#include "engine/system/screen.h"
#include "engine/time/time.h"
#include "framework/core/collections/bit_flag.h"
#include "framework/core/input/gui_helper.h"
#include "framework/core/input/main_camera_source.h"
#include "framework/core/log/custom_logger.h"
#include "framework/core/state/game_manager.h"
#include "framework/core/text/value_text.h"

namespace orvale {
namespace {

constexpr std::array Buttons{PointerButton::Left, PointerButton::Right, PointerButton::Middle};

void LogInfo(std::string_view message) {
    CustomLogger::Info("FrameworkInfo", "ClickEventManager", message);
}

/// A member's name, or the names of the kinds in a mixture.
std::string Describe(ClickEventType type) {
    using enum ClickEventType;
    // These two have names of their own; the loop would give an empty text for None and a list for
    // All.
    if (type == None || type == All) return EnumName(type);

    std::vector<std::string> names;
    for (const ClickEventType kind : {Tap, Swipe, Hold}) {
        if (BitFlag::IsCheck(type, kind)) names.push_back(EnumName(kind));
    }
    return fmt::format("{}", fmt::join(names, ", "));
}

void SetLock(TaggedFlag& lock, ClickEventType kind, std::string_view tag, bool isLock) {
    LogInfo(fmt::format("is{}Lock: {} -> {}", EnumName(kind), tag, ToText(isLock)));
    lock.Set(tag, isLock);
}

int64_t ToMilliseconds(float seconds) {
    return Truncate<int64_t>(seconds * 1000);
}

}  // namespace

// Drops all click callbacks, so subscribe after this call. Locks and detection settings stay as
// they are. A button that is already down counts as a new press in the next update, because its
// earlier state is cleared.
void ClickEventManager::Setup() {
    for (ButtonState& button : _buttons) {
        button.wasPressed = false;
        button.onClickStart.Clear();
        button.onClickEnd.Clear();
    }
    _hold.reset();
    _swipe.reset();
    _isStartedOnUI = false;
    _isSetup = true;
}

void ClickEventManager::SetClickLock(std::string_view tag, bool isClickLock, ClickEventType eventType) {
    LogInfo(fmt::format("isClickLock: {} -> {}, type: {}", tag, ToText(isClickLock), Describe(eventType)));
    // A mixture sets several locks under the same tag: Tap with Hold changes two and leaves the
    // swipe lock alone.
    if (BitFlag::IsCheck(eventType, ClickEventType::Tap)) _tapLockTaggedFlag.Set(tag, isClickLock);
    if (BitFlag::IsCheck(eventType, ClickEventType::Swipe)) _swipeLockTaggedFlag.Set(tag, isClickLock);
    if (BitFlag::IsCheck(eventType, ClickEventType::Hold)) _holdLockTaggedFlag.Set(tag, isClickLock);
}

void ClickEventManager::SetTapLock(std::string_view tag, bool isLock) {
    SetLock(_tapLockTaggedFlag, ClickEventType::Tap, tag, isLock);
}

void ClickEventManager::SetSwipeLock(std::string_view tag, bool isLock) {
    SetLock(_swipeLockTaggedFlag, ClickEventType::Swipe, tag, isLock);
}

void ClickEventManager::SetHoldLock(std::string_view tag, bool isLock) {
    SetLock(_holdLockTaggedFlag, ClickEventType::Hold, tag, isLock);
}

void ClickEventManager::ResetClickLock(ClickEventType eventType) {
    const auto reset = [eventType](TaggedFlag& lock, ClickEventType kind) {
        if (!BitFlag::IsCheck(eventType, kind)) return;
        // Logged before the reset, while the lock still has its tags to show.
        LogInfo(fmt::format("Reset{}Lock: {}", EnumName(kind), lock.ToString()));
        lock.Reset();
    };
    reset(_tapLockTaggedFlag, ClickEventType::Tap);
    reset(_swipeLockTaggedFlag, ClickEventType::Swipe);
    reset(_holdLockTaggedFlag, ClickEventType::Hold);
}

void ClickEventManager::SetDebugInvalidClickEvent(bool isInvalid) {
    LogInfo("isDebugInvalid: " + ToText(isInvalid));
    GameManager::Instance().Debug(InvalidClickEventDebugTag, isInvalid);
}

bool ClickEventManager::IsDebugInvalidClickEvent() const {
    return GameManager::Instance().IsDebug(InvalidClickEventDebugTag);
}

void ClickEventManager::SetHoldTime(float holdTime) {
    // The minimum keeps holds completable: with a target of 0, the test `previous <
    // _targetHoldTime` in AdvanceHold could not be true.
    _targetHoldTime = std::max(holdTime, 0.001f);
}

void ClickEventManager::SetDetectionRadius(float viewportRadius) {
    _holdMoveToleranceRadius = std::max(viewportRadius, 0.001f);
}

void ClickEventManager::SetSwipeDetectionRadius(float radius) {
    // Compared with distances between screen positions, whereas the hold tolerance is compared
    // with viewport positions. The two radii are therefore on different scales.
    _swipeDetectionRadius = std::max(radius, 1.f);
}

void ClickEventManager::SetSwipeDetectionTime(float time) {
    _swipeDetectionTime = std::max(time, 0.01f);
}

bool ClickEventManager::IsClickDown(PointerButton button) const {
    return Input::Instance().WentDown(button) && IsPointerWithinLimit();
}

bool ClickEventManager::IsClickUp(PointerButton button) const {
    return Input::Instance().WentUp(button) && IsPointerWithinLimit();
}

bool ClickEventManager::IsClick(PointerButton button) const {
    return Input::Instance().IsDown(button) && IsPointerWithinLimit();
}

bool ClickEventManager::IsIdle() const {
    const auto isDown = [](PointerButton button) { return Input::Instance().IsDown(button); };
    // A swipe outlasts the release of its button, so the manager is not idle until
    // IsSwipeCompletedAndReleased takes the swipe or another reset clears it.
    return !_hold && !_swipe && std::ranges::none_of(Buttons, isDown);
}

Vector2 ClickEventManager::GetScreenPosition() const {
    return Input::Instance().PointerPosition();
}

Vector2 ClickEventManager::GetViewportPosition() const {
    return GetScreenPosition() / Screen::Size();
}

Vector3 ClickEventManager::GetWorldPosition() const {
    const Ref<Camera> camera = MainCamera();
    if (!camera) return Vector3(0);
    // The third value is a depth: a camera at z = -10 passes 10, its distance to the plane z = 0.
    return camera->ScreenToWorldPoint({GetScreenPosition(), -camera->Owner()->WorldPosition().z});
}

Ref<Camera> ClickEventManager::MainCamera() const {
    const auto source = FindComponent<MainCameraSource>();
    return source ? source->MainCamera() : nullptr;
}

bool ClickEventManager::IsHoldCompletedAndReleased(PointerButton button) {
    // The order counts: while a hold runs, the exchange is skipped and the completion stays
    // unreported. Afterwards the first call returns true and clears it.
    return !_hold && std::exchange(StateOf(button).hasUnreportedCompletion, false);
}

float ClickEventManager::GetHoldProgress() const {
    return InverseLerp(0, _targetHoldTime, GetCurrentHoldTime());
}

int64_t ClickEventManager::GetCurrentHoldTimeMilliseconds() const {
    return ToMilliseconds(GetCurrentHoldTime());
}

bool ClickEventManager::IsHoldTimeThresholdOnce(float seconds) {
    return IsValidHold() && _hold->secondThresholds.TakePassed(seconds);
}

bool ClickEventManager::IsHoldTimeThresholdOnce(int64_t milliseconds) {
    return IsValidHold() && _hold->millisecondThresholds.TakePassed(milliseconds);
}

Rect ClickEventManager::GetHoldStartRect(float width, float height) const {
    return {_holdStartViewportPosition.x - width / 2, _holdStartViewportPosition.y - height / 2, width, height};
}

bool ClickEventManager::IsInHoldDetectionArea(Vector2 viewportPos) const {
    // False without a hold, although the start position of the last one is still stored.
    return _hold && glm::distance(_holdStartViewportPosition, viewportPos) <= _holdMoveToleranceRadius;
}

bool ClickEventManager::HasMouseMovedDuringHold() const {
    // The small tolerance ignores jitter; on a screen 1920 wide, it amounts to 1.92 horizontally.
    return _hold && glm::distance(_holdStartViewportPosition, GetViewportPosition()) > 0.001f;
}

SwipeDirection ClickEventManager::GetSwipeDirection(bool invertHorizontal, bool invertVertical) const {
    return Mirrored(_swipe.value_or(SwipeDirection::None), invertHorizontal, invertVertical);
}

bool ClickEventManager::IsSwipeDirection(const std::vector<SwipeDirection>& directions) const {
    return MatchesAny(GetSwipeDirection(), directions);
}

bool ClickEventManager::IsInvertedSwipeDirection(const std::vector<SwipeDirection>& directions) const {
    return MatchesAny(GetInvertedSwipeDirection(), directions);
}

bool ClickEventManager::IsSwipeCompletedAndReleased() {
    // Takes the swipe, so a second call returns false and GetSwipeDirection then reads None.
    // During a hold nothing is taken.
    return !_hold && std::exchange(_swipe, std::nullopt).has_value();
}

Subscription ClickEventManager::RegisterClickStartCallback(PointerButton button, Ref<const Object> owner,
                                                           Callback callback) {
    return StateOf(button).onClickStart.Subscribe(std::move(owner), std::move(callback));
}

Subscription ClickEventManager::RegisterClickEndCallback(PointerButton button, Ref<const Object> owner,
                                                         Callback callback) {
    return StateOf(button).onClickEnd.Subscribe(std::move(owner), std::move(callback));
}

void ClickEventManager::UnregisterClickStartCallback(PointerButton button, const Object* owner) {
    StateOf(button).onClickStart.Unsubscribe(owner);
}

void ClickEventManager::UnregisterClickEndCallback(PointerButton button, const Object* owner) {
    StateOf(button).onClickEnd.Unsubscribe(owner);
}

void ClickEventManager::OnUpdate() {
    if (!_isSetup) return;

    // While the flag is set, wasPressed is frozen and a running hold goes on advancing. A button
    // whose state still differs when the flag is cleared is handled then.
    if (!IsDebugInvalidClickEvent()) {
        for (const PointerButton button : Buttons) {
            const bool isPressed = Input::Instance().IsDown(button);
            // Stores the new state and compares the old one in a single step, so a button that
            // stays down is handled once.
            if (std::exchange(StateOf(button).wasPressed, isPressed) == isPressed) continue;
            isPressed ? HandlePress(button) : HandleRelease(button);
        }
    }

    if (_hold && _hold->isSwipeDetectionPhase) DetectSwipe(Time::DeltaTime());
    // Checked anew after DetectSwipe, which may have cancelled the hold.
    if (IsValidHold()) AdvanceHold(Time::DeltaTime());
}

void ClickEventManager::HandlePress(PointerButton button) {
    _isStartedOnUI = GUIHelper::IsUIInteractionActive();
    if (_isStartedOnUI || !IsPointerWithinLimit()) return;
    // A second button pressed during a hold does not restart or take over that hold, but its own
    // start callback still runs.
    if (!_hold) StartHold(button);
    StateOf(button).onClickStart.Raise(GetScreenPosition());
}

void ClickEventManager::HandleRelease(PointerButton button) {
    // Worked out before CancelHold because it reads the running hold. With a target of 0.5
    // seconds, a release at 0.2 is a tap, and a tap lock silences its end callback; a release at
    // 0.5 is not.
    const bool isLockedTap = IsHolding() && _hold->time < _targetHoldTime && IsTapLock();
    CancelHold();
    if (!isLockedTap) StateOf(button).onClickEnd.Raise(GetScreenPosition());
}

void ClickEventManager::StartHold(PointerButton button) {
    _hold = Hold{.button = button};
    // A swipe that nobody has taken is discarded here, so it cannot be mistaken for part of the
    // new gesture.
    _swipe.reset();
    _holdStartScerrnPosition = GetScreenPosition();
    _holdStartViewportPosition = GetViewportPosition();
    _holdStartWorldPosition = GetWorldPosition();
}

void ClickEventManager::DetectSwipe(float deltaTime) {
    _hold->swipeDetectionTimer += deltaTime;
    const Vector2 movement = GetScreenPosition() - _holdStartScerrnPosition;
    // Uses straight-line distance: with a radius of 50, a movement of (30, 45) is about 54 long
    // and counts.
    if (glm::length(movement) > _swipeDetectionRadius) {
        // The swipe lock ends the whole hold, so the gesture cannot go on to complete as a hold
        // either. Returning at once also keeps the last line from reading a cancelled hold.
        if (IsSwipeLock()) return CancelHold();
        _swipe = SwipeDirectionOf(movement);
    }
    // Detection ends with a swipe or when its time is up; later movement makes no swipe in this
    // hold. The distance is tested first, so the update in which time runs out still counts.
    _hold->isSwipeDetectionPhase = !_swipe && _hold->swipeDetectionTimer < _swipeDetectionTime;
}

void ClickEventManager::AdvanceHold(float deltaTime) {
    Hold& hold = *_hold;
    const float previous = hold.time;
    // Capped at the target: from 0.49 with a step of 0.02 and a target of 0.5, the time becomes
    // 0.5.
    hold.time = std::min(previous + deltaTime, _targetHoldTime);

    // True in the one update that reaches the target. `hasCompleted` prevents a second completion
    // when SetHoldTime raises the target during the hold.
    hold.hasJustCompleted = previous < _targetHoldTime && hold.time >= _targetHoldTime && !hold.hasCompleted;
    if (hold.hasJustCompleted) {
        // The hold lock is consulted at this moment, not at the press, so a lock lifted before
        // completion has no effect. `hold` refers into `_hold` and must not be used after the
        // cancellation.
        if (IsHoldLock()) return CancelHold();
        hold.hasCompleted = true;
        // Kept with the button, not in the hold, because IsHoldCompletedAndReleased reads it when
        // the hold is gone.
        StateOf(hold.button).hasUnreportedCompletion = true;
    }

    // Both sets receive the span covered in this update, not just its end, since a threshold will
    // usually fall between two updates.
    hold.secondThresholds.Advance(previous, hold.time);
    hold.millisecondThresholds.Advance(ToMilliseconds(previous), ToMilliseconds(hold.time));
}

bool ClickEventManager::IsPointerWithinLimit() const {
    if (!_isEnableLimit) return true;

    const Vector2 fit = Screen::Size() / _referenceResolution;
    // The smaller scale factor applies to both axes, which keeps the area's proportions. With a
    // reference of 1920 by 1080, a screen of 3840 by 2160 and a limit of 1000 by 800, the factor
    // is 2 and the pointer may be up to 1000 and 800 from the centre.
    const Vector2 reach = glm::min(_limitSize, _referenceResolution) * std::min(fit.x, fit.y) / 2.f;
    return glm::all(glm::lessThanEqual(glm::abs(GetScreenPosition() - Screen::Size() / 2.f), reach));
}

}  // namespace orvale
