/*
 * Opens a list by cloning an inactive pattern, laying a transparent backdrop under it, and filling
 * it with one toggle per option. Choosing an option or clicking the backdrop closes it again.
 * `_openList` doubles as the open flag, and the caption follows `_value` through `Show`.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/system/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"

namespace orvale {
namespace {

constexpr int BackdropOrder = 30000;

void Lift(const Ref<SceneObject>& object, int sortingOrder) {
    object->AddComponent<Canvas>()->sortingOrder = sortingOrder;
}

}  // namespace

void Dropdown::OnCreate() {
    Control::OnCreate();
    Show();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::SetValue(int value) {
    // With 3 options, 7 becomes 2; with none, the upper bound is -1 and the outer `max` yields 0.
    value = std::max(0, std::min(value, static_cast<int>(_options.size()) - 1));
    if (std::exchange(_value, value) == value) return;
    Show();
    onValueChanged.Raise(value);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    SetValue(_value);
    // `SetValue` returns early when the index stays the same, though the text at that index may be
    // new.
    Show();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (_openList) {
        Close();
    } else if (IsInteractable()) {
        Open();
    }
}

void Dropdown::Open() {
    if (_openList) return;
    AddBackdrop();
    _openList = _list->Clone(Owner());
    _openList->name = "Dropdown List";
    Lift(_openList, BackdropOrder + 1);
    AddItems();
    _openList->SetActive(true);
}

void Dropdown::Close() {
    for (Ref<SceneObject>* object : {&_openList, &_backdrop}) {
        if (*object) std::exchange(*object, nullptr)->Destroy();
    }
}

void Dropdown::AddBackdrop() {
    // As a child, it hands every click beside the list to the dropdown, which then closes.
    _backdrop = SceneObject::Create("Backdrop", Owner());
    _backdrop->AddComponent<Image>()->color = Color::Clear;
    RectTransform::Of(_backdrop)->SetSizeDelta(Screen::Size() * 2.f);
    Lift(_backdrop, BackdropOrder);
}

void Dropdown::AddItems() {
    // The clone is still inactive here, so the search must include inactive objects.
    const Ref<SceneObject> pattern = _openList->GetComponentInChildren<Toggle>(Inactive::Include)->Owner();
    for (int index = 0; index < std::ssize(_options); ++index) {
        const Ref<Toggle> item = pattern->Clone(pattern->Parent())->GetComponent<Toggle>();
        item->GetComponentInChildren<Text>()->SetText(_options[index]);
        // Set before subscribing, so that marking the current option cannot close the list.
        item->SetIsOn(index == _value);
        item->onValueChanged.Subscribe(this, [this, index](bool) {
            // Closed first, so listeners to `onValueChanged` find no open list.
            Close();
            SetValue(index);
        });
    }
    pattern->SetActive(false);
}

void Dropdown::Show() {
    // `OnCreate` shows the stored value, which may not have passed the limits of `SetValue`.
    if (_caption) _caption->SetText(_value >= 0 && _value < std::ssize(_options) ? _options[_value] : "");
}

}  // namespace orvale
