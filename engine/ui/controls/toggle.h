#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/ui/controls/control.h"

namespace orvale {

class Toggle;

/// Lets at most one of the toggles that name it be on.
class ToggleGroup final : public Component {
public:
    /// Whether the toggle that is on can be switched off without another going on.
    bool allowSwitchOff = false;

    /// Active or not, oldest first.
    std::vector<Ref<Toggle>> Toggles() const;
    Ref<Toggle> ActiveToggle() const;

private:
    ORVALE_FIELDS(ToggleGroup, Component, allowSwitchOff)
};

/// A switch that a click flips. Its mark is active while it is on.
class Toggle : public Control {
public:
    bool IsOn() const { return _isOn; }

    /// A change raises `onValueChanged` inside the call, after the rest of the group has been switched off and has
    /// raised its own. Switching off the one that a group needs leaves it on, and raises the event with true.
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }

    const Ref<ToggleGroup>& Group() const { return _group; }
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(const PointerEvent& event) override;

    Event<bool> onValueChanged;

protected:
    void OnCreate() override;
    void OnFieldsChanged() override { Show(); }

private:
    void Set(bool isOn, bool notifies);
    void SwitchOthersOff(bool notifies);
    void Show();

    bool _isOn = false;
    Ref<SceneObject> _mark;
    Ref<ToggleGroup> _group;

    ORVALE_FIELDS(Toggle, Control, _isOn, _mark, _group)
};

}  // namespace orvale
