#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/service.h"
#include "engine/base/subscription.h"
#include "engine/input/input_event.h"
#include "engine/maths/rect.h"

namespace orvale {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    Vector2 position;
    TouchPhase phase;
};

/// A key going down or repeating, with the modifiers that were held at that moment.
struct KeyStroke {
    Key key;
    bool withShift = false;
    bool withControl = false;
};

/// The service that holds one frame's input. The window, the driver and tests all feed it through `Post`.
///
/// Events are taken in order at the start of a frame, but one that would hide an earlier one waits for the next frame.
/// So a click or a key press shorter than a frame is still seen down and then up, each where it happened.
class Input {
public:
    using Typed = std::variant<KeyStroke, TextTyped>;

    Input();

    static Input& Instance() { return Service<Input>(); }

    void Post(InputEvent event) { _queue.push_back(std::move(event)); }
    bool HasPendingEvents() const { return !_queue.empty(); }

    /// The last known place, which lies off the logical screen over the letterbox bars.
    Vector2 PointerPosition() const { return _position; }
    Vector2 PointerDelta() const { return _isPointerClaimed ? Vector2(0) : _frame.movement; }

    /// Whether anything hovers or touches: false until the first move, and after the pointer has left.
    bool HasPointer() const { return _hasPointer && !_isPointerClaimed; }
    Vector2 Wheel() const { return _isPointerClaimed ? Vector2(0) : _frame.wheel; }

    /// The first finger, which the left mouse button also is. Present from its press through the frame of its release.
    std::optional<Touch> FirstTouch() const;

    /// False for a value that is not a member.
    bool IsDown(PointerButton button) const { return StateOf(button).isDown; }
    bool WentDown(PointerButton button) const { return StateOf(button).WentDown(); }
    bool WentUp(PointerButton button) const { return StateOf(button).WentUp(); }

    bool IsDown(Key key) const { return StateOf(key).isDown; }
    bool WentDown(Key key) const { return StateOf(key).WentDown(); }
    bool WentUp(Key key) const { return StateOf(key).WentUp(); }

    /// This frame's text and key strokes in the order they were made, for a field being edited.
    const std::vector<Typed>& Typing() const { return _areKeysClaimed ? _noTyping : _frame.typing; }
    const std::string& Composition() const { return _areKeysClaimed ? _noComposition : _composition; }

    /// Whether it is down even while a claim hides it: for the one who claimed it.
    bool IsDownBeneathClaim(PointerButton button) const;
    bool IsDownBeneathClaim(Key key) const;

    /// Hides the pointer (its buttons, touch, wheel and movement), or the keys and typing, from all who read them later
    /// in this frame: for a window over the game that takes them. A button or key that is down meanwhile stays hidden
    /// until it is released, so no one sees half a press.
    void Claim(bool pointer, bool keys);

    /// Where the field being edited is on the screen, or none. While there is one, the window turns on the input
    /// method or the on-screen keyboard.
    std::optional<Rect> textInputArea;

private:
    struct Switch {
        bool isDown = false;
        bool hasChanged = false;
        bool isHidden = false;

        bool WentDown() const { return hasChanged && isDown; }
        bool WentUp() const { return hasChanged && !isDown; }
    };

    struct Frame {
        Vector2 movement{0};
        Vector2 wheel{0};
        bool hasButtonChanged = false;
        std::vector<Typed> typing;
    };

    Switch StateOf(PointerButton button) const;
    Switch StateOf(Key key) const;
    void BeginFrame();

    /// Each gives false when the event has to wait for the next frame.
    bool Take(const PointerMoved& event);
    bool Take(const PointerLeft& event);
    bool Take(const ButtonChanged& event);
    bool Take(const WheelTurned& event);
    bool Take(const KeyChanged& event);
    bool Take(const TextTyped& event);
    bool Take(const TextComposed& event);

    std::deque<InputEvent> _queue;
    Frame _frame;
    Vector2 _position{0};
    bool _hasPointer = false;
    std::array<Switch, 3> _buttons;
    std::array<Switch, static_cast<size_t>(Key::Count)> _keys;
    std::string _composition;
    bool _isPointerClaimed = false;
    bool _areKeysClaimed = false;
    const std::vector<Typed> _noTyping;
    const std::string _noComposition;
    ScopedSubscription _phase;
};

}  // namespace orvale
