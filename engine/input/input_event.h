#pragma once

#include <string>
#include <variant>

#include "engine/input/key.h"
#include "engine/maths/vector.h"

/// What the devices tell `Input`. Positions are points of the logical screen, from its bottom left.
namespace orvale {

enum class PointerButton { Left, Right, Middle };
BOOST_DESCRIBE_ENUM(PointerButton, Left, Right, Middle)

struct PointerMoved {
    Vector2 position;
};

/// The mouse left the window, or the finger was lifted.
struct PointerLeft {};

struct ButtonChanged {
    PointerButton button;
    bool isDown;
};

/// In notches; positive is up and to the right.
struct WheelTurned {
    Vector2 notches;
};

/// A key that is reported down while it is down is repeating.
struct KeyChanged {
    Key key;
    bool isDown;
};

struct TextTyped {
    std::string text;
};

/// What an input method shows while the player is still choosing; empty once that is over.
struct TextComposed {
    std::string text;
};

using InputEvent =
    std::variant<PointerMoved, PointerLeft, ButtonChanged, WheelTurned, KeyChanged, TextTyped, TextComposed>;

}  // namespace orvale
