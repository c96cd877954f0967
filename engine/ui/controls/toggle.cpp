/*
 * Keeps a group exclusive without a list of members: the group searches for the toggles that name
 * it, and a toggle going on switches the others off.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/scene/world.h"

namespace orvale {

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
    auto toggles = FindComponents<Toggle>(Inactive::Include);
    std::erase_if(toggles, [this](const Ref<Toggle>& toggle) { return toggle->Group().Get() != this; });
    return toggles;
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    for (const auto& toggle : Toggles()) {
        if (toggle->IsOn()) return toggle;
    }
    return nullptr;
}

void Toggle::OnCreate() {
    Control::OnCreate();
    Show();
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    _group = std::move(group);
    if (_group && _isOn) SwitchOthersOff(/*notifies=*/true);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::Set(bool isOn, bool notifies) {
    // The new state is stored first, so the `ActiveToggle` search below does not count a toggle
    // that is going off, and does find one that is going on and switching this one off.
    if (std::exchange(_isOn, isOn) == isOn) return;
    // Also entered when the last toggle that is on goes off in a group that needs one; it is then
    // put back on.
    if (_group && (_isOn || (!_group->allowSwitchOff && !_group->ActiveToggle()))) {
        _isOn = true;
        SwitchOthersOff(notifies);
    }
    Show();
    if (notifies) onValueChanged.Raise(_isOn);
}

void Toggle::SwitchOthersOff(bool notifies) {
    for (const auto& other : _group->Toggles()) {
        if (other.Get() != this) other->Set(false, notifies);
    }
}

void Toggle::Show() {
    if (_mark) _mark->SetActive(_isOn);
}

}  // namespace orvale
