/*
 * Turns queued input events into a state that holds still for a frame. `BeginFrame` runs in the
 * input phase, clears what belonged to the last frame and feeds the queue to the `Take` overloads.
 * A `Take` that returns false leaves its event and all later ones for the next frame, so the order
 * is kept and a quick press and release are both seen. `Claim` hides switches from ordinary
 * queries until they are released.
 */
#include "engine/input/input.h"

#include "engine/time/phase.h"

namespace orvale {

Input::Input() : _phase(OnPhase(Phase::Input).Subscribe([this] { BeginFrame(); })) {}

std::optional<Touch> Input::FirstTouch() const {
    const Switch left = StateOf(PointerButton::Left);
    // A change comes before movement, so the frame of a press or release reports `Began` or
    // `Ended` even if the pointer also moved.
    if (left.hasChanged) return Touch{_position, left.isDown ? TouchPhase::Began : TouchPhase::Ended};
    if (!left.isDown) return std::nullopt;
    return Touch{_position, _frame.movement == Vector2(0) ? TouchPhase::Stationary : TouchPhase::Moved};
}

void Input::Claim(bool pointer, bool keys) {
    const auto hide = [](auto& switches) {
        // Only switches that are held or have just changed are hidden.
        for (Switch& held : switches) held.isHidden |= held.isDown || held.hasChanged;
    };
    if (pointer) hide(_buttons);
    if (keys) hide(_keys);
    _isPointerClaimed |= pointer;
    _areKeysClaimed |= keys;
}

bool Input::IsDownBeneathClaim(PointerButton button) const {
    const auto index = static_cast<size_t>(button);
    // Ignores `isHidden`, so it tells the real state even after a claim. An index outside the
    // array counts as not pressed.
    return index < _buttons.size() && _buttons[index].isDown;
}

bool Input::IsDownBeneathClaim(Key key) const {
    const auto index = static_cast<size_t>(key);
    return index < _keys.size() && _keys[index].isDown;
}

Input::Switch Input::StateOf(PointerButton button) const {
    const auto index = static_cast<size_t>(button);
    return index < _buttons.size() && !_buttons[index].isHidden ? _buttons[index] : Switch();
}

Input::Switch Input::StateOf(Key key) const {
    const auto index = static_cast<size_t>(key);
    return index < _keys.size() && !_keys[index].isHidden ? _keys[index] : Switch();
}

void Input::BeginFrame() {
    _frame = {};
    _isPointerClaimed = _areKeysClaimed = false;
    const auto begin = [](Switch& held) {
        held.hasChanged = false;
        // This runs before new events are taken, so a hidden switch stays hidden through the frame
        // of its release and is visible again in the one after.
        held.isHidden &= held.isDown;
    };
    std::ranges::for_each(_buttons, begin);
    std::ranges::for_each(_keys, begin);

    const auto take = [this](const auto& event) { return Take(event); };
    while (!_queue.empty() && std::visit(take, _queue.front())) _queue.pop_front();
}

bool Input::Take(const PointerMoved& event) {
    // Later movement waits, so that `_position` remains where the button changed for this whole
    // frame.
    if (_frame.hasButtonChanged) return false;
    // The first position after the pointer appears has nothing to be measured from, so it adds no
    // movement.
    if (_hasPointer) _frame.movement += event.position - _position;
    _position = event.position;
    _hasPointer = true;
    return true;
}

bool Input::Take(const PointerLeft&) {
    if (_frame.hasButtonChanged) return false;
    _hasPointer = false;
    return true;
}

bool Input::Take(const ButtonChanged& event) {
    Switch& button = _buttons.at(static_cast<size_t>(event.button));
    // A repeated state is consumed without marking a change.
    if (button.isDown == event.isDown) return true;

    // A flick has to be seen at its far end while still pressed, or it would pass for a tap.
    const bool endsDrag = !event.isDown && _frame.movement != Vector2(0);
    // A second change of the same button also waits. After a move and a release in one batch, this
    // frame shows the move and the next one the release.
    if (button.hasChanged || endsDrag) return false;

    button.isDown = event.isDown;
    button.hasChanged = true;
    _frame.hasButtonChanged = true;
    return true;
}

bool Input::Take(const WheelTurned& event) {
    _frame.wheel += event.notches;
    return true;
}

bool Input::Take(const KeyChanged& event) {
    Switch& key = _keys.at(static_cast<size_t>(event.key));
    if (key.isDown != event.isDown) {
        // A press and release in one batch are spread over two frames, as with buttons.
        if (key.hasChanged) return false;
        key.isDown = event.isDown;
        key.hasChanged = true;
    }
    // Reached for repeats of a held key too, so each one counts as a stroke though `hasChanged`
    // stays unset.
    if (event.isDown) _frame.typing.push_back(KeyStroke{event.key, IsDown(Key::Shift), IsDown(Key::Control)});
    return true;
}

bool Input::Take(const TextTyped& event) {
    // Finished text replaces whatever was being composed.
    _composition.clear();
    _frame.typing.push_back(event);
    return true;
}

bool Input::Take(const TextComposed& event) {
    _composition = event.text;
    return true;
}

}  // namespace orvale
