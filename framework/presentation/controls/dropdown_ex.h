#pragma once

#include <functional>

#include "engine/ui/controls/dropdown.h"
#include "framework/core/objects/scene_object_ex.h"

namespace orvale {

/// A dropdown that tells, within a frame, when its list opens and closes.
class DropdownEx final : public Dropdown {
public:
    std::function<void()> onDropdownOpened;
    std::function<void()> onDropdownClosed;

    bool IsDropdownOpen() const { return _isDropdownOpen; }

private:
    void OnUpdate() override {
        const bool isOpen = static_cast<bool>(FindChildByName(Owner(), "Dropdown List"));
        if (std::exchange(_isDropdownOpen, isOpen) == isOpen) return;
        if (const auto notify = isOpen ? onDropdownOpened : onDropdownClosed) notify();
    }

    bool _isDropdownOpen = false;

    ORVALE_FIELDS(DropdownEx, Dropdown)
};

}  // namespace orvale
