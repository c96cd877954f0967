#pragma once

#include "framework/presentation/controls/button_ex.h"
#include "framework/presentation/controls/button_mode.h"

namespace orvale {

/// A button that flips a mark.
class CheckBoxButton final : public CustomComponent {
public:
    /// Only the first call counts, and it raises nothing.
    void Setup(ButtonMode buttonMode, bool isInitialCheck);
    bool IsSetup() const { return _isSetup; }

    bool IsChecked() const { return _isChecked; }

    /// Raises `onClicked` even when nothing changes.
    void SetChecked(bool isChecked);

    const Ref<ButtonEx>& Button() const { return _button; }

    Event<bool> onClicked;

private:
    void Show(bool isChecked);

    Ref<ButtonEx> _button;
    Ref<SceneObject> _checkImageObject;
    bool _isSetup = false;
    bool _isChecked = false;

    ORVALE_FIELDS(CheckBoxButton, CustomComponent, _button, _checkImageObject)
};

}  // namespace orvale
