#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/graphics/text.h"

namespace orvale {

/// A choice among texts. A click opens a copy of its inactive list, as a child named "Dropdown List" above all else,
/// in which the list's one toggle is repeated for every option.
class Dropdown : public Control {
public:
    int Value() const { return _value; }

    /// Holds the value within the options, and raises `onValueChanged` at once if that changes it.
    void SetValue(int value);

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);

    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;

    Event<int> onValueChanged;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void AddBackdrop();
    void AddItems();
    void Show();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Text> _caption;
    Ref<SceneObject> _list;

    Ref<SceneObject> _openList;
    Ref<SceneObject> _backdrop;

    ORVALE_FIELDS(Dropdown, Control, _options, _value, _caption, _list)
};

}  // namespace orvale
